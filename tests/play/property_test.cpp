// Random positions reached by random legal play: every routine whose
// preconditions hold gives a card the seat holds, in the suit led when it must,
// changes only the tables it owns and draws the documented number of values.
// QUORV_PLAY_POSITIONS=20000 runs a larger sweep.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "play/analysis.h"
#include "play/choose_card.h"
#include "play/leads.h"
#include "play/play_driver.h"
#include "play/suit_card.h"
#include "play/void_play.h"
#include "support/engine_rig.h"

namespace quorv {
namespace {

using namespace play;

// Plays random legal cards up to card `stop` (0..51) of the deal.
void PlayRandomly(EngineContext& s, std::mt19937& gen, int stop) {
    // `cards` counts the observer's calls, one per card about to be played. When it reaches `stop`
    // the observer returns false, so PlayDeal ends with exactly `stop` cards played. Example: stop
    // 0 ends before the opening lead, and stop 5 ends with West… or whoever is next, to play the
    // second card of trick two.
    int cards = 0;
    test::PlayDeal(s, [&](EngineContext& ss, int& suit, int& rank) {
        if (cards++ == stop) return false;
        Game& g = ss.game;
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        // A seat on lead may choose any suit. A seat that follows is held to the suit led while it
        // still has a card there, and may use every suit only when void.
        const bool leading = CardsPlayed(g) == 0;
        std::vector<std::pair<int, int>> legal;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (!leading && Len(g, g.currentSeat, t.suitLed) > 0 && x != t.suitLed) continue;
            // Every card of each allowed suit goes in as (suit, rank), so ChooseCard's own choice
            // is replaced by one drawn evenly from the legal cards.
            for (int p = 0; p < Len(g, g.currentSeat, x); ++p)
                legal.emplace_back(x, CardAt(g, g.currentSeat, x, p).value());
        }
        // The pick comes from the test's `gen`, shared by all positions of the run, not from the
        // engine's `rng`.
        auto pick = legal[gen() % legal.size()];
        suit = pick.first;
        rank = pick.second;
        return true;
    });
}

// What the engine may write: the analysis, the comment, the seat's own bounds,
// its first bid suit and partner's signal. Everything else must stay.
void ExpectOnlyOwnTablesChanged(const Game& before, const Game& after, const std::string& where) {
    // The seat to play before the routine is the one seat whose own length bounds may move.
    const Seat me = before.currentSeat;
    // SameHands compares card by card, so any card added, removed or moved in either table fails
    // here.
    EXPECT_TRUE(test::SameHands(after.handsInPlay, before.handsInPlay)) << where;
    EXPECT_TRUE(test::SameHands(after.hands, before.hands)) << where;
    EXPECT_EQ(after.lengthInPlayBySlot, before.lengthInPlayBySlot) << where;
    EXPECT_EQ(after.relativeRank, before.relativeRank) << where;
    EXPECT_EQ(after.cardsLeftInSuit, before.cardsLeftInSuit) << where;
    EXPECT_EQ(after.trickNumber, before.trickNumber) << where;
    EXPECT_EQ(after.trickRuffed, before.trickRuffed) << where;
    EXPECT_EQ(after.tricksNS + after.tricksEW, before.tricksNS + before.tricksEW) << where;
    // All thirteen trick records must keep their ranks and winners, including those of tricks not
    // yet played.
    for (int t = 0; t < 13; ++t) {
        EXPECT_EQ(after.trickRecords[t].rankBySeat, before.trickRecords[t].rankBySeat) << where;
        EXPECT_EQ(after.trickRecords[t].winningSeat, before.trickRecords[t].winningSeat) << where;
    }
    // Other seats keep their in-play bounds and first bid suit. signalledSuit may change only for
    // the partner seat. shownMinLength and secondBidSuit stay for every seat, the seat to play
    // included.
    for (Seat q = 0; q < 4; ++q) {
        if (q != me) {
            EXPECT_EQ(after.minSuitLengthInPlay[q], before.minSuitLengthInPlay[q]) << where;
            EXPECT_EQ(after.maxSuitLengthInPlay[q], before.maxSuitLengthInPlay[q]) << where;
            EXPECT_EQ(after.shown[q].firstBidSuit, before.shown[q].firstBidSuit) << where;
        }
        if (q != before.partnerSeat) {
            EXPECT_EQ(after.signalledSuit[q], before.signalledSuit[q]) << where;
        }
        EXPECT_EQ(after.shown[q].shownMinLength, before.shown[q].shownMinLength) << where;
        EXPECT_EQ(after.shown[q].secondBidSuit, before.shown[q].secondBidSuit) << where;
    }
    // A bound only ever tightens to what the seat shows, never past its real length.
    for (SuitIndex x = 0; x < 4; ++x) {
        // A moved upper bound must be at most one and a moved lower bound exactly four, as when
        // showing out sets a maximum of 0 or a fourth-best lead sets a minimum of 4.
        if (after.maxSuitLengthInPlay[me][x] != before.maxSuitLengthInPlay[me][x]) {
            EXPECT_LE(after.maxSuitLengthInPlay[me][x], 1) << where;
        }
        if (after.minSuitLengthInPlay[me][x] != before.minSuitLengthInPlay[me][x]) {
            EXPECT_EQ(after.minSuitLengthInPlay[me][x], 4) << where;
        }
    }
}

TEST(PlayProperties, RoutinesAtRandomPositions) {
    // The default is 400 positions, and QUORV_PLAY_POSITIONS overrides it when set to a positive
    // number.
    const int positions = test::SizeFromEnv("QUORV_PLAY_POSITIONS", 400);
    test::EngineRig rig;
    EngineContext& s = rig.ctx;
    // Seeding `gen` with 77 makes both the stopping points and the random cards repeat from run to
    // run.
    std::mt19937 gen(77);
    for (int i = 0; i < positions; ++i) {
        // The deal seed also labels failures and seeds the engine's `rng` for the routines below,
        // so a failing position can be found again.
        const uint32_t seed = 90000u + static_cast<uint32_t>(i);
        test::SetUpPlay(s, test::MakeRandomDeal(seed));
        // The stop is drawn from 0 to 51, so positions run from the opening lead to the last card.
        PlayRandomly(s, gen, static_cast<int>(gen() % 52));
        Game& g = s.game;
        // A play that went past trick thirteen leaves no seat to play, so that position is
        // skipped.
        if (g.trickNumber > 13) continue;
        const std::string where = "position " + std::to_string(seed);
        const Seat me = g.currentSeat;
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        const int played = CardsPlayed(g);
        // The copy lets each routine below start from the same position without writes from an
        // earlier check.
        const Game start = g;

        // ChooseCard: a held card, of the suit led when the seat holds it.
        const auto [suit, rank] = ChooseCard(s);
        EXPECT_TRUE(HoldsCard(g, me, suit, rank)) << where;
        // The follow check reads the suit length from `start`, the position as it stood before
        // ChooseCard ran.
        if (played > 0 && Len(start, me, t.suitLed) > 0) {
            EXPECT_EQ(suit, t.suitLed) << where;
        }
        EXPECT_STRNE(g.play.rule, "fallback") << where;
        ExpectOnlyOwnTablesChanged(start, g, where);

        // The routines one by one, on a fresh copy of the position.
        g = start;
        // AnalyseHand runs once, and its result in `analysed` is the base each later routine is
        // restored to.
        AnalyseHand(s);
        const Game analysed = g;
        // The opening lead is tried only when no card has been played and this is trick one.
        if (played == 0 && g.trickNumber == 1) {
            s.rng.seed(seed);
            SuitIndex x = -1;
            int pos = -1;
            ChooseOpeningLead(s, x, pos);
            const std::string rule = g.play.rule;
            // Each rule has its own number of draws: lead.1 none, lead.14 and lead.17 three, and
            // every other rule two. For example, lead.6 must draw twice.
            const uint64_t want = rule == "lead.1"                           ? 0
                                  : (rule == "lead.14" || rule == "lead.17") ? 3
                                                                             : 2;
            EXPECT_EQ(s.rng.draws(), want) << where << " " << rule;
            EXPECT_TRUE(CardAt(g, me, x, pos).has()) << where << " " << rule;
            ExpectOnlyOwnTablesChanged(analysed, g, where);
        }
        // For each suit the seat holds, the game is restored and `rng` reseeded, so the draw count
        // starts at zero.
        for (SuitIndex x = 0; x < 4; ++x) {
            if (Len(g, me, x) == 0) continue;
            g = analysed;
            s.rng.seed(seed);
            int pos = ChooseLowCard(s, me, x);
            EXPECT_EQ(s.rng.draws(), 1u) << where;
            EXPECT_TRUE(CardAt(g, me, x, pos).has()) << where;
            g = analysed;
            int lead = PickLeadCardFromSuit(g, x);
            // Position 0 is the highest card, because ranks index "AKQJT98765432" from the ace. So
            // these routines may give only the top card or the bottom one.
            EXPECT_TRUE(lead == 0 || lead == Len(g, me, x) - 1) << where;
            int cash = PickCashingCard(g, x);
            EXPECT_TRUE(cash == 0 || cash == Len(g, me, x) - 1) << where;
            int first = 0, last = 0;
            EqualRangeFromTop(g, x, first, last);
            EXPECT_LE(first, last) << where;
            EqualRangeFromBottom(g, x, first, last);
            EXPECT_GE(first, last) << where;
        }
        if (played > 0) {
            const SuitIndex led = t.suitLed;
            g = analysed;
            if (Len(g, me, led) > 0) {
                // Each of the three kinds runs on a fresh copy. Kind 0 is ThirdHandPlay and kind 1
                // the signal card. Kind 2 calls PlayToWinCheaply only when the top card outranks
                // the trick's winning rank (a lower index is higher), and otherwise takes position
                // 0.
                for (int kind = 0; kind < 3; ++kind) {
                    g = analysed;
                    int pos = kind == 0   ? ThirdHandPlay(s)
                              : kind == 1 ? ChooseDefenderSignalCard(s, led)
                                          : (CardAt(g, me, led, 0) < t.winningRank
                                                 ? PlayToWinCheaply(s, -1, -1, -1)
                                                 : 0);
                    EXPECT_TRUE(CardAt(g, me, led, pos).has()) << where << " kind " << kind;
                }
            } else {
                // PlayWhenVoid takes the suit and position by reference. The suit goes in as the
                // suit led and comes back as the suit it chose.
                SuitIndex x = led;
                int pos = -1;
                PlayWhenVoid(s, x, pos);
                EXPECT_TRUE(CardAt(g, me, x, pos).has()) << where << " " << g.play.rule;
                ExpectOnlyOwnTablesChanged(analysed, g, where);
                // Only the trump suit's upper bound may differ from what the analysis left.
                for (SuitIndex y = 0; y < 4; ++y) {
                    if (y != TrumpSuit(g)) {
                        EXPECT_EQ(g.maxSuitLengthInPlay[me][y], analysed.maxSuitLengthInPlay[me][y])
                            << where;
                    }
                }
            }
        }
        g = start;
    }
}

}  // namespace
}  // namespace quorv
