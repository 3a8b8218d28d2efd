/*
 * Checks single engine calls with the auction state set by hand instead of bid: South's response
 * to North's one-level suit opening, and North's rebid after South's answer. Each row asks the
 * engine once and compares the call with the row. It also compares the ranges the call shows,
 * skipping any field left at -1. Every case also requires that no guard was hit, and a failure
 * prints the guard report.
 */
#include <gtest/gtest.h>

#include <string>

#include "bidding/routines.h"
#include "rebid_setup.h"
#include "robustness_support.h"

namespace quorv::test {
namespace {

// Strain 0 is notrump and 1 to 4 are spades, hearts, diamonds and clubs, the order CallText spells
// as NSHDC.
constexpr Call Bid(int level, StrainCode strain) { return Call::Bid(level, strain); }

// North opened; South, the engine, responds with only its hand dealt.
struct ResponseRow {
    const char* name;
    const char* south;
    Call opening;
    int openerLength;
    int system;
    Call want;
    int shownMin = -1;  // -1: not checked
    int shownMax = -1;
    // Used with minLength and maxLength. A length is checked only when both the suit and that
    // bound are set, so the splinter rows pass -1 to skip the minimum and check a maximum of 1.
    SuitIndex lengthSuit = -1;
    int minLength = -1;
    int maxLength = -1;
};

const ResponseRow kResponseRows[] = {
    {"1S, count 8 with five spades and a singleton: 4S", "Q8765.2.K432.432", Bid(1, 1), 5, 2,
     Bid(4, 1), 8, 9, Spades, 5},
    {"1S, count 7 with five spades and a void: 2S", "Q8765..5432.5432", Bid(1, 1), 5, 2, Bid(2, 1),
     6, 9},
    {"1S, count 8 with four spades and a singleton: 2S", "Q876.2.J5432.K32", Bid(1, 1), 5, 2,
     Bid(2, 1), 6, 9},
    {"1H, fit, 14 with a singleton club: 4C splinter", "K32.QJ2.AJ5432.2", Bid(1, 2), 5, 1,
     Bid(4, 4), 13, -1, Clubs, -1, 1},
    {"1H, fit, 14 with a singleton spade: 3S splinter", "2.QJ2.AJ432.K432", Bid(1, 2), 5, 1,
     Bid(3, 1), 13, -1, Spades, -1, 1},
};

class ResponseRows : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(ResponseRows, CallAndWhatItShows) {
    const ResponseRow& r = GetParam();
    // Only South's hand is dealt, the other seats are dashes, and both sides play the row's
    // system.
    BiddingTable t(std::string("S:") + r.south + " - - -", North, false, false, r.system, r.system);
    Game& g = t.g;
    g.lastCallBySeat[North] = g.contract = r.opening;
    g.lastCallBySeat[East] = Call::Pass();
    g.lastBidder = g.openerSeat = g.declarerSeat = North;
    g.bid.phase = BiddingPhase::Opened;
    g.bid.openingType = opening::OneSuit;
    // Strain minus one turns the opened strain into a suit index; every row opens a suit, so the
    // index is never negative.
    g.shown[North].shownMinLength[r.opening.strain - 1] = r.openerLength;
    g.shown[North].shownMinPoints = 12;
    // North's opening and East's pass are the two calls so far, so South is next.
    g.callCount = 2;
    g.setSeatRing(South);
    const Call got = t.ask();
    EXPECT_EQ(got, r.want) << CallText(got) << " by " << g.bid.rule;
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    const SeatInference& me = g.shown[South];
    if (r.shownMin >= 0) {
        EXPECT_EQ(me.shownMinPoints, r.shownMin);
    }
    if (r.shownMax >= 0) {
        EXPECT_EQ(me.shownMaxPoints, r.shownMax);
    }
    if (r.lengthSuit >= 0 && r.minLength >= 0) {
        EXPECT_EQ(me.shownMinLength[r.lengthSuit], r.minLength);
    }
    if (r.lengthSuit >= 0 && r.maxLength >= 0) {
        EXPECT_EQ(me.shownMaxLength[r.lengthSuit], r.maxLength);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ResponseRows, ::testing::ValuesIn(kResponseRows), QUORV_ROW_NAMES);

// North's rebid: the split between the minimum and the strong rebid, and the
// three-card minor over a forcing 1NT.
struct RebidRow {
    const char* name;
    RebidSetup setup;
    Call want;
    SuitIndex lengthSuit = -1;
    int minLength = -1;
};

// The first three rows share 1H 1S and differ only in North's hand, pinning the boundary: 14.5 and
// exactly 15 rebid points give 2S, and 15.5 gives the jump to 3S.
const RebidRow kRebidRows[] = {
    // 1H 1S with four spades: the minimum raises, the strong rebid jumps.
    {"exactly 15 rebid points: minimum raise",
     {"AQ32.KJ432.K2.32", Bid(1, 2), Bid(1, 1), 6, 4, 1},
     Bid(2, 1)},
    {"15.5 rebid points: strong jump raise",
     {"AQ32.AQJ32.J2.32", Bid(1, 2), Bid(1, 1), 6, 4, 1},
     Bid(3, 1)},
    {"14.5 rebid points: minimum raise",
     {"AQ32.KQJ32.J2.32", Bid(1, 2), Bid(1, 1), 6, 4, 1},
     Bid(2, 1)},
    {"1S 1NT forcing, 5-3-3-2 with 13: 2C from slot 2 first",
     {"AKJ32.32.Q32.K32", Bid(1, 1), Bid(1, 0), 6, 0, 2, "forcingOneNT"},
     Bid(2, 4),
     Clubs,
     3},
};

class RebidRows : public ::testing::TestWithParam<RebidRow> {};

TEST_P(RebidRows, Call) {
    const RebidRow& r = GetParam();
    BiddingTable t(std::string("N:") + r.setup.north + " - - -", North, false, false,
                   r.setup.system, r.setup.system);
    // AskRebid fills in the state, asks, and itself checks that no guard was hit.
    const Call got = AskRebid(t, r.setup);
    Game& g = t.g;
    EXPECT_EQ(got, r.want) << CallText(got) << " by " << g.bid.rule;
    // Only the forcing 1NT row names a suit: its 2C must show at least three clubs.
    if (r.lengthSuit >= 0) {
        EXPECT_EQ(g.shown[North].shownMinLength[r.lengthSuit], r.minLength);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RebidRows, ::testing::ValuesIn(kRebidRows), QUORV_ROW_NAMES);

}  // namespace
}  // namespace quorv::test
