/*
 * Checks the opener's rebid with a strong hand, one table row per case. Each StrongRow gives
 * North's hand and the first calls through a RebidSetup. AskRebid produces North's call on a fresh
 * BiddingTable, and the test compares that call, the help key and what the Game records North as
 * having shown. A row turns off any optional check by leaving it at -1, so one row can pin only
 * the call while another also pins a point range and one suit length. Two standalone tests drive
 * the table through PrepareRebid and ask: one checks the fit and slam trump recorded after a
 * raise, the other that a two-level response with a fit is not taken by the strong-rebid rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "bidding/routines.h"
#include "rebid_setup.h"
#include "robustness_support.h"

namespace quorv::test {
namespace {

// Rows fill fields in order, so a row that stops early leaves every later field at its default.
struct StrongRow {
    const char* name;
    RebidSetup setup;
    Call want;
    int shownMin = -1;  // -1: not checked
    int shownMax = -1;
    // Unlike the other checks this one has no -1 escape: it is always compared, so a row that
    // omits it expects the auction to stay OneSuit.
    int openingTypeAfter = opening::OneSuit;
    SuitIndex lengthSuit = -1;  // a shown length to check
    // The length bounds are checked only when lengthSuit is also set; a row can give just a
    // minimum or just a maximum, as the six-heart rows do with -1, 3.
    int minLength = -1;
    int maxLength = -1;
};

constexpr Call kPass = Call::Pass();
constexpr Call Bid(int level, StrainCode strain) { return Call::Bid(level, strain); }

// Rows are grouped by partner's response: a one-level suit, 1NT, 2NT, a raise and a two-level
// suit.
const StrongRow kStrongRows[] = {
    // A new suit at the one level.
    {"1H 1S, four spades, 17: jump raise",
     {"AQ32.AKJ32.K2.32", Bid(1, 2), Bid(1, 1), 6, 4, 1},
     Bid(3, 1),
     16,
     18},
    {"1H 1S, four spades, 19: double jump raise",
     {"AQ32.AKJ32.KQ.32", Bid(1, 2), Bid(1, 1), 6, 4, 1},
     Bid(4, 1),
     19,
     -1},
    {"1D 1H, balanced 19 without four hearts: 2NT becomes a 2NT auction",
     {"AQ3.K32.AKJ2.Q32", Bid(1, 3), Bid(1, 2), 6, 4, 0},
     Bid(2, 0),
     19,
     20,
     opening::TwoNT,
     Diamonds,
     3,
     4},
    {"1S 1H, five-card majors, 5-3-3-2 with 17: 2NT",
     {"AKQ32.K32.KQ2.32", Bid(1, 1), Bid(1, 2), 6, 4, 2},
     Bid(2, 0),
     16,
     -1,
     opening::OneSuit,
     Clubs,
     2,
     3},
    {"1S 1H, five-card majors, 5-3-3-2 with 19: 3NT",
     {"AKQ32.KQ2.KQ2.32", Bid(1, 1), Bid(1, 2), 6, 4, 2},
     Bid(3, 0),
     19,
     -1},
    {"Roman 1C 1H, five-card majors, 5-3-3-2 with 17: 2NT shows 19",
     {"AKQ32.K32.KQ2.32", Bid(1, 4), Bid(1, 2), 6, 4, 0, "fiveCardMajors"},
     Bid(2, 0),
     19},
    {"1H 1S, six hearts one-suited, 16: jump rebid",
     {"A32.AKQ832.K2.32", Bid(1, 2), Bid(1, 1), 6, 4, 1},
     Bid(3, 2),
     16,
     18,
     opening::OneSuit,
     Spades,
     -1,
     3},
    // 1NT.
    {"1S 1NT, 5-3-3-2 with 17, five-card majors: three of the slot 2 suit",
     {"AKQ32.K32.KQ2.32", Bid(1, 1), Bid(1, 0), 6, 0, 2},
     Bid(3, 3),
     16,
     -1,
     opening::OneSuit,
     Diamonds,
     4,
     -1},
    {"1S 1NT, balanced 19 with four spades: 3NT",
     {"AQ32.KQ2.AJ2.K32", Bid(1, 1), Bid(1, 0), 6, 0, 0},
     Bid(3, 0),
     19,
     20,
     opening::OneSuit,
     Hearts,
     -1,
     4},
    // 2NT.
    {"1H, Jacoby 2NT, a singleton club: shortness",
     {"A32.AKJ32.KQ32.2", Bid(1, 2), Bid(2, 0), 13, 4, 1},
     Bid(3, 4),
     16,
     -1,
     opening::OneSuit,
     Clubs,
     -1,
     1},
    {"1H, Jacoby 2NT, no shortness: three of the suit",
     {"A32.AKJ32.KQ2.32", Bid(1, 2), Bid(2, 0), 13, 4, 1},
     Bid(3, 2),
     16},
    {"1S, natural 2NT, six spades one-suited, 16: jump rebid",
     {"AKQ832.A32.K2.32", Bid(1, 1), Bid(2, 0), 12, 0, 0},
     Bid(3, 1),
     16,
     18},
    // A raise.
    {"1S 2S showing 6, 17: re-raise",
     {"AKJ32.K32.KQ2.32", Bid(1, 1), Bid(2, 1), 6, 3, 1},
     Bid(3, 1),
     16,
     18},
    {"1S 2S showing 6, 19: 3NT",
     {"AKQ32.KJ2.KQ2.32", Bid(1, 1), Bid(2, 1), 6, 3, 1},
     Bid(3, 0),
     18,
     -1},
    {"1D 2D showing 10, 17: game in the minor",
     {"J32.K32.AKJ32.KQ", Bid(1, 3), Bid(2, 3), 10, 4, 1},
     Bid(5, 3),
     16,
     -1},
    {"1D 2D showing 10, 19: 3NT",
     {"Q32.K32.AKJ32.AQ", Bid(1, 3), Bid(2, 3), 10, 4, 1},
     Bid(3, 0),
     18,
     -1},
    // A new suit at the two level.
    {"1H 2C, balanced 17 and safe for notrump: 3NT shows 19",
     {"AQ2.KQ32.KJ2.Q32", Bid(1, 2), Bid(2, 4), 10, 4, 0},
     Bid(3, 0),
     19,
     -1,
     opening::OneSuit,
     Spades,
     -1,
     4},
    {"1H 2C, six hearts one-suited, 16: jump rebid",
     {"A32.AKQ832.K2.32", Bid(1, 2), Bid(2, 4), 10, 4, 1},
     Bid(3, 2),
     16},
    {"1H 2H showing 13, 17: game in the major",
     {"AK2.KQJ32.K32.32", Bid(1, 2), Bid(2, 2), 13, 3, 1},
     Bid(4, 2),
     14,
     -1},
};

class StrongRebid : public ::testing::TestWithParam<StrongRow> {};

TEST_P(StrongRebid, CallAndWhatItShows) {
    const StrongRow& r = GetParam();
    // Only North's cards are given, with the other three seats written as "-". The row's system
    // number is passed for both sides.
    BiddingTable t(std::string("N:") + r.setup.north + " - - -", North, false, false,
                   r.setup.system, r.setup.system);
    const Call got = AskRebid(t, r.setup);
    Game& g = t.g;
    // On failure the message shows the call produced and the rule that chose it.
    EXPECT_EQ(got, r.want) << CallText(got) << " by " << g.bid.rule;
    EXPECT_EQ(g.helpKey, "REBID");
    // Every point and length check reads North's inference, since North is the seat rebidding.
    const SeatInference& me = g.shown[North];
    if (r.shownMin >= 0) {
        EXPECT_EQ(me.shownMinPoints, r.shownMin);
    }
    if (r.shownMax >= 0) {
        EXPECT_EQ(me.shownMaxPoints, r.shownMax);
    }
    // For example, the balanced-19 row over 1D 1H expects opening::TwoNT here, while the row
    // ranges and lengths are still read from North's inference.
    EXPECT_EQ(g.bid.openingType, r.openingTypeAfter);
    // Both the suit and the bound must be set, otherwise shownMinLength would be indexed with -1.
    if (r.lengthSuit >= 0 && r.minLength >= 0) {
        EXPECT_EQ(me.shownMinLength[r.lengthSuit], r.minLength);
    }
    if (r.lengthSuit >= 0 && r.maxLength >= 0) {
        EXPECT_EQ(me.shownMaxLength[r.lengthSuit], r.maxLength);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StrongRebid, ::testing::ValuesIn(kStrongRows), QUORV_ROW_NAMES);

TEST(StrongRebid, RaiseWithSlamValuesInvestigatesInTheSuit) {
    const RebidSetup setup{"AK2.AQJ32.K32.32", Bid(1, 2), Bid(2, 2), 13, 3, 1};
    // Unlike the row tests, this fixes the system number at 1 for both sides instead of taking it
    // from the setup.
    BiddingTable t(std::string("N:") + setup.north + " - - -", North, false, false, 1, 1);
    // PrepareRebid followed by ask is used instead of AskRebid, so the Game state after the call
    // can be inspected directly.
    PrepareRebid(t, setup);
    t.ask();
    Game& g = t.g;
    // A guard hit means the engine tripped a consistency check; the report is printed to say
    // which.
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    EXPECT_TRUE(g.bid.fitAgreed);
    EXPECT_EQ(g.bid.slamTrumpSuit, Hearts);
    // 31 together less partner's 13, less two.
    EXPECT_EQ(g.shown[North].shownMinPoints, 16);
}

TEST(StrongRebid, TwoLevelSuitWithAFitAndNoSafeNotrumpIsPlaced) {
    const RebidSetup setup{"32.AKQ2.KQ2.AQ32", Bid(1, 2), Bid(2, 4), 10, 4, 0};
    // System 0 is used for both sides here.
    BiddingTable t(std::string("N:") + setup.north + " - - -", North, false, false, 0, 0);
    PrepareRebid(t, setup);
    const Call got = t.ask();
    Game& g = t.g;
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // rfind with position 0 only matches at the start, so npos means the rule name does not begin
    // with StrongOpenerRebid and another routine placed the contract.
    EXPECT_EQ(std::string(g.bid.rule).rfind("StrongOpenerRebid", 0), std::string::npos)
        << CallText(got) << " by " << g.bid.rule;
    // The hand must still make a bid rather than pass, whichever routine produced it.
    EXPECT_TRUE(got.isBid()) << CallText(got) << " by " << g.bid.rule;
}

}  // namespace
}  // namespace quorv::test
