// Deals drawn straight into bit sets and evaluated from them must give what
// the deck, the hand tables and EvaluateRows give.
#include "model/hand_masks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/game.h"
#include "model/random.h"
#include "support/deals.h"

using namespace quorv;
using quorv::test::HandText;

namespace {

// The hands as the hand tables hold them.
HandMasks MasksOfTables(const Game& g) {
    HandMasks hands{};
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (const MaybeRank& r : g.hands[seat][suit])
                if (r.has()) hands[seat] |= MaskOf(CardCodeOf(r.value(), suit));
    return hands;
}

std::string DealText(const Game& g) {
    std::string out;
    for (Seat seat = 0; seat < 4; ++seat) out += HandText(g, seat) + (seat < 3 ? " " : "");
    return out;
}

TEST(HandMasks, CountsTheSuitsOfAHand) {
    Game g;
    quorv::test::SetHands(g, {"AKQJT98765432...", "", "", ""});
    const uint64_t north = MasksOfTables(g)[North];
    EXPECT_EQ(SuitLength(north, Spades), 13);
    EXPECT_EQ(SuitLength(north, Clubs), 0);
    EXPECT_EQ(SuitBits(north, Spades), 0x1FFFu);
    EXPECT_EQ(CardCount(north), 13);
    quorv::test::SetHands(g, {"A.KQ.J5432.T9876", "", "", ""});
    const uint64_t other = MasksOfTables(g)[North];
    EXPECT_EQ(SuitLength(other, Spades), 1);
    EXPECT_EQ(SuitLength(other, Hearts), 2);
    EXPECT_EQ(SuitLength(other, Diamonds), 5);
    EXPECT_EQ(SuitLength(other, Clubs), 5);
    EXPECT_EQ(SuitBits(other, Hearts), 0b110u);
    EXPECT_EQ(CardCount(~uint64_t{0}), 64);
}

TEST(DrawHands, GivesTheHandsOfTheDeckForEveryStartCell) {
    // Deals 1..10000 start at every cell of the table once; each dealer lays
    // the blocks out to other seats.
    RandomTable table;
    table.fill();
    const DeckDrawer drawer(table);
    Game g;
    for (int n = 1; n <= kRandomTableSize; ++n) {
        g.dealer = n % 4;
        ASSERT_GE(drawer.draw(n, g.deck), 0);
        ASSERT_TRUE(FillHandTables(g));
        HandMasks hands{};
        drawer.drawHands(n, g.dealer, hands);
        ASSERT_EQ(hands, MasksOfTables(g)) << "deal " << n << " dealer " << g.dealer;
        EXPECT_EQ(hands, HandMasksOfDeck(g.deck, g.dealer)) << "deal " << n;
    }
    for (int n : {0, -1, -12345, INT_MAX, INT_MIN}) {
        for (Seat dealer = 0; dealer < 4; ++dealer) {
            g.dealer = dealer;
            drawer.draw(n, g.deck);
            ASSERT_TRUE(FillHandTables(g));
            HandMasks hands{};
            drawer.drawHands(n, dealer, hands);
            EXPECT_EQ(hands, MasksOfTables(g)) << "deal " << n << " dealer " << dealer;
        }
    }
}

TEST(DrawHands, FollowsTheDeckOnTablesThatMissCards) {
    // Tables reaching only some cards: the deck fills in the missing ones in
    // order, and the hands must follow it whether the walk completes three
    // blocks (40 or 51 cards) or not (one card, 20 or 39 cards).
    for (int distinct : {1, 20, 39, 40, 51}) {
        RandomTable table;
        Rng rng(77u + static_cast<uint32_t>(distinct));
        for (float& v : table.values)
            v = static_cast<float>(rng.below(distinct)) / 52.0f + 0.5f / 52.0f;
        const DeckDrawer drawer(table);
        for (int n : {1, 2, 5000}) {
            Game g;
            drawer.draw(n, g.deck);
            ASSERT_TRUE(FillHandTables(g));
            HandMasks hands{};
            drawer.drawHands(n, g.dealer, hands);
            EXPECT_EQ(hands, MasksOfTables(g)) << distinct << " cards, deal " << n;
        }
    }
}

void ExpectSameRows(const Game& g, const std::array<HandEvaluation, 4>& rows,
                    const std::string& what) {
    for (Seat seat = 0; seat < 4; ++seat) {
        const HandEvaluation& want = g.eval[seat];
        const HandEvaluation& got = rows[seat];
        const std::string where = what + " seat " + std::to_string(seat) + " " + DealText(g);
        EXPECT_EQ(got.handPoints, want.handPoints) << where;
        EXPECT_EQ(got.distributionPoints, want.distributionPoints) << where;
        EXPECT_EQ(got.losers, want.losers) << where;
        EXPECT_EQ(ShapeToken(got.shapeClass), std::string(ShapeToken(want.shapeClass))) << where;
    }
}

TEST(EvaluateHands, GivesTheRowsOfTheHandTables) {
    // Random deals, half of them from a deck sorted by suit and shuffled only
    // a little (long suits, voids, honours together), with random shown
    // lengths, fit, Roman two diamonds and extra-values threshold.
    Rng rng(4401u);
    Game g;
    for (int deal = 0; deal < 4000; ++deal) {
        Deck deck;
        for (int i = 0; i < 52; ++i)
            deck[i] = static_cast<int8_t>(CardCodeOf(i % 13, i / 13));  // suit by suit
        if (deal % 2 == 0) {
            for (int i = 51; i > 0; --i) std::swap(deck[i], deck[rng.below(i + 1)]);
        } else {
            for (int k = rng.below(25); k > 0; --k)
                std::swap(deck[rng.below(52)], deck[rng.below(52)]);
        }
        g.deck = deck;
        g.dealer = rng.below(4);
        ASSERT_TRUE(FillHandTables(g));
        for (Seat s = 0; s < 4; ++s)
            for (SuitIndex suit = 0; suit < 4; ++suit)
                g.shown[s].shownMinLength[suit] = rng.below(3) == 0 ? rng.below(6) : 0;
        const bool withFit = rng.below(2) == 1;
        g.bid.active.twoDiamondsRoman = rng.below(2) == 1;
        g.bid.thresholds.extraValuesPoints = rng.below(22);
        EvaluateRows(g, withFit);
        std::array<HandEvaluation, 4> rows{};
        EvaluateHands(g, MasksOfTables(g), withFit, rows);
        ExpectSameRows(g, rows, "deal " + std::to_string(deal) + (withFit ? " fit" : ""));
        if (HasFailure()) return;
    }
}

TEST(EvaluateHands, GivesTheRowsOfTheHandTablesForEverySpadeHolding) {
    // Every set of spades North can hold, under each signal column and with
    // and without a fit; the rest of the hand is small cards of the other suits.
    Game g;
    g.bid.active.twoDiamondsRoman = true;
    g.bid.thresholds.extraValuesPoints = 9;
    for (unsigned spades = 0; spades < (1u << 13); ++spades) {
        std::string north;
        for (int r = 0; r < 13; ++r)
            if ((spades >> r) & 1u) north += "AKQJT98765432"[r];
        const int rest = 13 - static_cast<int>(north.size());
        // The other suits from their small cards up: hearts, then diamonds, then clubs.
        const int h = std::min(rest, 6), d = std::min(rest - h, 4);
        north += "." + std::string("765432").substr(6 - h) + "." +
                 std::string("5432").substr(4 - d) + "." +
                 std::string("5432").substr(4 - (rest - h - d));
        quorv::test::SetHands(g, {north, "", "", ""});
        for (int column = 0; column < 3; ++column) {
            for (auto& s : g.shown) s.resetRanges();
            if (column == 1) g.shown[South].shownMinLength[Spades] = 3;
            if (column == 2) g.shown[East].shownMinLength[Spades] = 4;
            for (bool withFit : {false, true}) {
                EvaluateRows(g, withFit);
                std::array<HandEvaluation, 4> rows{};
                EvaluateHands(g, MasksOfTables(g), withFit, rows);
                ExpectSameRows(g, rows, "column " + std::to_string(column));
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace
