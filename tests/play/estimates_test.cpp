// The partnership views, the sure tricks and the owners of the top cards, read
// straight from the hands in play, checked against a plain rebuild of the same
// tables at every card of whole deals (tricks in progress included).
#include "play/estimates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play/analysis.h"
#include "play/play_driver.h"
#include "support/engine_rig.h"

namespace quorv {
namespace {

using play::PartnershipSuit;

// Both hands' cards of the suit, sorted; the longer length.
PartnershipSuit PlainView(const Game& g, Seat seat, SuitIndex x) {
    std::vector<int> ranks;
    for (Seat h : {seat, PartnerOf(seat)})
        for (int p = 0; p < g.lengthInPlay(h, x) && p < 13; ++p)
            if (g.handsInPlay[h][x][p].has()) ranks.push_back(g.handsInPlay[h][x][p].value());
    std::sort(ranks.begin(), ranks.end());
    PartnershipSuit v;
    for (size_t i = 0; i < ranks.size() && i < 13; ++i) v.cards[i] = MaybeRank(ranks[i]);
    v.length = std::max(g.lengthInPlay(seat, x), g.lengthInPlay(PartnerOf(seat), x));
    return v;
}

bool SameView(const PartnershipSuit& a, const PartnershipSuit& b) {
    if (a.length != b.length) return false;
    for (int i = 0; i < 13; ++i)
        if (!a.cards[i].same(b.cards[i])) return false;
    return true;
}

// The side-suit table of SideSuitSureTricks, built whole: the cards of the
// trick in progress out, the cards below each lose a place.
float PlainSureTricks(const Game& g, Seat seat, SuitIndex x) {
    const PartnershipSuit v = PlainView(g, seat, x);
    if (x == play::TrumpSuit(g)) return play::TrumpSuitSureTricks(g, x, v.length, v.cards);
    return play::SideSuitSureTricks(g, x, v.length, v.cards);
}

play::CardOwners PlainOwners(const Game& g) {
    play::CardOwners o;
    const int rhoMark = g.rhoSeat == g.dummySeat && g.trickNumber > 1 ? -2 : -1;
    const std::pair<Seat, int> marks[] = {
        {g.lhoSeat, -1}, {g.rhoSeat, rhoMark}, {g.partnerSeat, 2}, {g.currentSeat, 1}};
    for (SuitIndex x = 0; x < 4; ++x) {
        o.opponentsSuitLength[x] = g.cardsLeftInSuit[x] - g.lengthInPlay(g.currentSeat, x) -
                                   g.lengthInPlay(g.partnerSeat, x);
        for (const auto& [seat, mark] : marks)
            for (int p = 0; p < g.lengthInPlay(seat, x); ++p) {
                const int rel = g.relativeRank[x][g.handsInPlay[seat][x][p].value()];
                if (rel >= 0 && rel < std::min(g.cardsLeftInSuit[x], 13))
                    o.topCardOwner[x][rel] = mark;
            }
    }
    return o;
}

// The kept sets of ranks against sets made again from the hands in play.
void ExpectRanksAsRebuilt(const Game& g, const char* where) {
    Game fresh = g;
    fresh.syncRanksInPlay();
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex x = 0; x < 4; ++x) {
            unsigned ranks = 0;
            for (int p = 0; p < g.lengthInPlay(seat, x); ++p) {
                const unsigned bit = 1u << g.handsInPlay[seat][x][p].value();
                if (ranks & bit) ranks |= Game::kRanksTwice;
                ranks |= bit;
            }
            ASSERT_EQ(fresh.ranksInPlay[seat][x], ranks) << where;
            ASSERT_EQ(g.ranksInPlay[seat][x], ranks)
                << where << " seat " << seat << " suit " << x << " trick " << g.trickNumber;
        }
}

// Every seat and suit of the position: the kept ranks, the views, the
// estimates and the owners.
void ExpectTablesAsRebuilt(const Game& g, const char* where) {
    ExpectRanksAsRebuilt(g, where);
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex x = 0; x < 4; ++x) {
            ASSERT_TRUE(SameView(play::PartnershipSuitView(g, seat, x), PlainView(g, seat, x)))
                << where << " seat " << seat << " suit " << x;
            ASSERT_EQ(play::SureTricksInSuit(g, seat, x), PlainSureTricks(g, seat, x))
                << where << " seat " << seat << " suit " << x;
            const PartnershipSuit v = PlainView(g, seat, x);
            ASSERT_EQ(play::PossibleTricksInSuit(g, seat, x),
                      static_cast<float>(v.length) - HoldingLosersInPlay(g, x, v.length, v.cards))
                << where;
        }
    const play::CardOwners fast = play::OwnersForCurrentSeat(g), plain = PlainOwners(g);
    ASSERT_EQ(fast.topCardOwner, plain.topCardOwner) << where;
    ASSERT_EQ(fast.opponentsSuitLength, plain.opponentsSuitLength) << where;
}

TEST(Estimates, EveryCardOfWholeDealsReadsAsAPlainRebuild) {
    test::EngineRig rig;
    int positions = 0;
    for (uint32_t seed = 4400; seed < 4460; ++seed) {
        test::SetUpPlay(rig.ctx, test::MakeRandomDeal(seed));
        rig.rng.seed(seed);
        const int cards = test::PlayDeal(rig.ctx, [&](EngineContext& s, int&, int&) {
            ++positions;
            ExpectTablesAsRebuilt(s.game, "before a card");
            return !::testing::Test::HasFatalFailure();
        });
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "deal " << seed;
        ASSERT_EQ(cards, 52) << "deal " << seed;
    }
    EXPECT_EQ(positions, 60 * 52);
}

// The trick in progress counts: its cards leave the side suit's table and
// the cards below them move up, in any order they were played.
TEST(Estimates, TrickInProgressTakesItsCardsOut) {
    test::EngineRig rig;
    Game& g = rig.game;
    for (uint32_t seed = 7; seed < 27; ++seed) {
        test::SetUpPlay(rig.ctx, test::MakeRandomDeal(seed));
        g.contractStrain = StrainNotrump;
        g.trickNumber = 1;
        // Three seats play their highest spade, or any card, to trick 1.
        TrickRecord& t = g.trickRecords[0];
        for (Seat q = 0; q < 3; ++q) {
            SuitIndex x = 0;
            while (g.lengthInPlay(q, x) == 0) ++x;
            const int rank = g.handsInPlay[q][x][0].value();
            ASSERT_TRUE(ApplyPlayedCard(g, q, x, rank));
            ASSERT_EQ(t.rankBySeat[q], rank);
        }
        for (Seat seat = 0; seat < 4; ++seat) {
            g.setSeatRing(seat);
            g.play.opponentsSuitLength = play::OwnersForCurrentSeat(g).opponentsSuitLength;
            ExpectTablesAsRebuilt(g, "trick 1");
        }
    }
}

// A rank in both hands, or twice in one hand, never comes from a deal; the
// view lists it twice and the estimates read that view.
TEST(Estimates, RankHeldTwiceIsListedTwice) {
    struct Case {
        const char* name;
        std::vector<int> north, south;  // spades
        std::vector<int> view;
    };
    const Case cases[] = {
        {"in both hands", {Ace, King}, {Ace, King}, {Ace, Ace, King, King}},
        {"twice in one hand", {Ace, Ace, Jack}, {King}, {Ace, Ace, King, Jack}},
    };
    for (const Case& c : cases) {
        test::EngineRig rig;
        test::SetUpPlay(rig.ctx, test::MakeRandomDeal(3));
        Game& g = rig.game;
        g.contractStrain = StrainNotrump;
        g.trickNumber = 1;
        for (const auto& [seat, ranks] : {std::pair{North, c.north}, std::pair{South, c.south}}) {
            g.handsInPlay[seat][Spades] = {};
            for (size_t p = 0; p < ranks.size(); ++p)
                g.handsInPlay[seat][Spades][p] = MaybeRank(ranks[p]);
            g.lengthInPlayBySlot[seat][g.slotOfSuit[seat][Spades]] = static_cast<int>(ranks.size());
        }
        g.syncRanksInPlay();
        const PartnershipSuit v = play::PartnershipSuitView(g, North, Spades);
        EXPECT_EQ(v.length, std::max(c.north.size(), c.south.size())) << c.name;
        for (size_t i = 0; i < 13; ++i)
            EXPECT_TRUE(i < c.view.size() ? v.cards[i] == c.view[i] : !v.cards[i].has())
                << c.name << " place " << i;
        g.setSeatRing(North);
        g.play.opponentsSuitLength = play::OwnersForCurrentSeat(g).opponentsSuitLength;
        ExpectTablesAsRebuilt(g, c.name);
    }
}

}  // namespace
}  // namespace quorv
