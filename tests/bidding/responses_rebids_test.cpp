/*
 * Checks single engine calls with the auction state set by hand: South's response to North's
 * opening, North's rebid after South's answer, and South placing the contract. Response and rebid
 * cases run as parameter rows, and each asks the engine once and requires no guard hit. The
 * placement tests call PlaceContract directly on a table with North's shown lengths and points
 * filled in. They check the suit it settles on or the call it writes for South.
 */
#include <gtest/gtest.h>

#include "bidding/routines.h"
#include "bidding_fixture.h"

namespace quorv::test {
namespace {

// North has opened; South, the engine, responds. Only South's hand is dealt.
struct ResponseRow {
    const char* name;
    const char* south;
    Call opening;
    int openingType;
    int openerLength;  // North's shown length in the opened suit
    int system;
    Call want;
    int shownMin = -1;  // -1: not checked
    int shownMax = -1;
};

// Pass rows leave shownMin and shownMax at -1, so no range is checked. The seven-level row uses
// its own opening type rather than a one-suit opening.
const ResponseRow kResponses[] = {
    {"1D, four hearts and four spades: up the line", "KJ32.Q432.432.32", Call::Bid(1, 3),
     opening::OneSuit, 3, 1, Call::Bid(1, 2), 6},
    {"1C, five spades and four hearts", "KJ432.Q432.32.32", Call::Bid(1, 4), opening::OneSuit, 3, 1,
     Call::Bid(1, 1), 6},
    {"1S, eight with five spades and a singleton: game raise", "Q8765.2.J432.K32", Call::Bid(1, 1),
     opening::OneSuit, 5, 2, Call::Bid(4, 1), 8, 9},
    {"1S, six with four spades: single raise", "Q876.32.K432.932", Call::Bid(1, 1),
     opening::OneSuit, 5, 2, Call::Bid(2, 1), 6, 9},
    {"1S, nineteen, hearts: jump shift", "2.AKQ95.AK32.K32", Call::Bid(1, 1), opening::OneSuit, 5,
     2, Call::Bid(3, 2), 18},
    {"1S, nineteen, clubs: jump shift", "2.K32.AK3.AKQ952", Call::Bid(1, 1), opening::OneSuit, 5, 2,
     Call::Bid(3, 4), 18},
    {"balanced 13, no fit, Jacoby off: natural 2NT", "32.KQ4.AJ32.K932", Call::Bid(1, 1),
     opening::OneSuit, 4, 0, Call::Bid(2, 0), 12, 14},
    {"too weak to respond", "32.J432.5432.432", Call::Bid(1, 1), opening::OneSuit, 4, 0,
     Call::Pass()},
    {"seven-level opening: pass", "AKQ2.KQ4.AJ32.K9", Call::Bid(7, 1), opening::SevenLevel, 4, 0,
     Call::Pass()},
};

class Responses : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(Responses, CallAndRange) {
    const ResponseRow& r = GetParam();
    BiddingTable t(std::string("S:") + r.south + " - - -", North, false, false, r.system, r.system);
    Game& g = t.g;
    g.lastCallBySeat[North] = r.opening;
    g.lastCallBySeat[East] = Call::Pass();
    g.contract = r.opening;
    g.lastBidder = North;
    g.openerSeat = g.declarerSeat = North;
    g.bid.phase = BiddingPhase::Opened;
    g.bid.openingType = r.openingType;
    // A notrump opening has strain 0, which would give index -1, so no length is recorded for it.
    if (r.opening.strain >= 1) g.shown[North].shownMinLength[r.opening.strain - 1] = r.openerLength;
    g.shown[North].shownMinPoints = 12;
    // North's opening and East's pass are the two calls so far.
    g.callCount = 2;
    g.setSeatRing(South);
    EXPECT_EQ(t.ask(), r.want);
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // A pass leaves the phase at Opened, and any other response moves it to OpenerRebid and sets
    // the help key for a response.
    EXPECT_EQ(g.bid.phase, r.want.isPass() ? BiddingPhase::Opened : BiddingPhase::OpenerRebid);
    if (!r.want.isPass()) {
        EXPECT_EQ(g.helpKey, "RESPONSE");
    }
    if (r.shownMin >= 0) {
        EXPECT_EQ(g.shown[South].shownMinPoints, r.shownMin);
    }
    if (r.shownMax >= 0) {
        EXPECT_EQ(g.shown[South].shownMaxPoints, r.shownMax);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Responses, ::testing::ValuesIn(kResponses), QUORV_ROW_NAMES);

// Sets less state than the rows, with no call count and no pass by East. It checks only what 1S
// over 1C shows, whatever South holds: at least four spades, and at most three in each of hearts
// and diamonds, the suits skipped.
TEST(Responses, FiveSpadesOverClubsCapsTheSuitsBetween) {
    BiddingTable t("S:KJ432.Q432.32.32 - - -", North, false, false, 1, 1);
    Game& g = t.g;
    g.lastCallBySeat[North] = g.contract = Call::Bid(1, 4);
    g.openerSeat = g.declarerSeat = g.lastBidder = North;
    g.bid.phase = BiddingPhase::Opened;
    g.bid.openingType = opening::OneSuit;
    g.setSeatRing(South);
    t.ask();
    EXPECT_EQ(g.shown[South].shownMaxLength[Hearts], 3);
    EXPECT_EQ(g.shown[South].shownMaxLength[Diamonds], 3);
    EXPECT_EQ(g.shown[South].shownMinLength[Spades], 4);
}

// North opened and South answered; North, the engine, rebids.
struct RebidRow {
    const char* name;
    const char* north;
    Call opening;
    int openingType;
    Call answer;
    int answerMinPoints;
    int answerLength;  // South's shown length in the suit answered
    int system;
    Call want;
};

// The two quantitative rows share North's hand and differ only in South's shown minimum, 17
// against 16. That one point moves North from 6NT to pass.
const RebidRow kRebids[] = {
    {"1C, partner 1H, four spades: 1S", "KJ32.32.A32.KJ32", Call::Bid(1, 4), opening::OneSuit,
     Call::Bid(1, 2), 6, 4, 1, Call::Bid(1, 1)},
    {"1D, partner 1S, four spades: raise", "KJ32.32.AK32.J32", Call::Bid(1, 3), opening::OneSuit,
     Call::Bid(1, 1), 6, 4, 1, Call::Bid(2, 1)},
    {"1H, partner 2H showing 6: pass", "A2.KJ432.K32.J32", Call::Bid(1, 2), opening::OneSuit,
     Call::Bid(2, 2), 6, 3, 1, Call::Pass()},
    {"1NT, quantitative 4NT with 33 together: 6NT", "AK2.KJ3.KQ32.J32", Call::Bid(1, 0),
     opening::OneNT, Call::Bid(4, 0), 17, 0, 1, Call::Bid(6, 0)},
    {"1NT, quantitative 4NT with 32.5 together: pass", "AK2.KJ3.KQ32.J32", Call::Bid(1, 0),
     opening::OneNT, Call::Bid(4, 0), 16, 0, 1, Call::Pass()},
    {"3NT opening: nothing to add", "AKQ.KQ3.AK32.K32", Call::Bid(3, 0), opening::ThreeNT,
     Call::Bid(4, 2), 6, 0, 1, Call::Pass()},
    {"repeated pass by partner goes to placement", "KJ32.32.A32.KJ32", Call::Bid(1, 4),
     opening::OneSuit, Call::RepeatedPass(), 0, 0, 1, Call::Pass()},
};

class Rebids : public ::testing::TestWithParam<RebidRow> {};

TEST_P(Rebids, Call) {
    const RebidRow& r = GetParam();
    BiddingTable t(std::string("N:") + r.north + " - - -", North, false, false, r.system, r.system);
    Game& g = t.g;
    SetUpOpenerRebid(t, r.opening, r.answer, r.openingType);
    // A notrump opening has no suit, so North's first suit and length stay unset.
    if (r.opening.strain >= 1) {
        g.shown[North].firstBidSuit = r.opening.strain - 1;
        g.shown[North].shownMinLength[r.opening.strain - 1] = 4;
    }
    g.shown[North].shownMinPoints = 12;
    g.shown[South].shownMinPoints = r.answerMinPoints;
    // Only a bid in a suit records South's length; the notrump answers and the repeated pass skip
    // it.
    if (r.answer.isBid() && r.answer.strain >= 1)
        g.shown[South].shownMinLength[r.answer.strain - 1] = r.answerLength;
    g.callCount = 4;
    g.setSeatRing(North);
    EXPECT_EQ(t.ask(), r.want);
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
}

INSTANTIATE_TEST_SUITE_P(Rows, Rebids, ::testing::ValuesIn(kRebids), QUORV_ROW_NAMES);

// South places the contract over partner's bid.
TEST(PlaceContract, NineCardClubFitBeatsEightCardHeartFit) {
    // Partner showed four hearts and four clubs. With six clubs and four hearts, clubs must be
    // chosen, and with seven hearts and four clubs, hearts. The choice follows the longer combined
    // fit, not the suit partner bid.
    struct Case {
        const char* south;
        SuitIndex want;
    } cases[] = {{"32.Q432.2.AKJ432", Clubs}, {"2.AQJ8432.2.K432", Hearts}};
    for (const Case& c : cases) {
        BiddingTable t(std::string("S:") + c.south + " - - -", North, false, false, 1, 1);
        Game& g = t.g;
        g.setSeatRing(South);
        g.shown[North].shownMinLength[Hearts] = 4;
        g.shown[North].shownMinLength[Clubs] = 4;
        g.shown[North].shownMinPoints = 12;
        g.shown[North].shownMaxPoints = 15;
        g.contract = Call::Bid(1, 2);
        g.lastBidder = g.declarerSeat = North;
        g.lastCallBySeat[North] = Call::Bid(1, 2);
        PlaceContract(t.s);
        // Only the suit PlaceContract settles on is checked, not any call it writes.
        EXPECT_EQ(g.bid.workSuit, c.want) << c.south;
    }
}

TEST(PlaceContract, SacrificeAtTheFiveLevel) {
    struct Case {
        Call opponents;
        Call want;
    } cases[] = {{Call::Bid(5, 1), Call::Pass()}, {Call::Bid(5, 3), Call::Bid(5, 2)}};
    for (const Case& c : cases) {
        BiddingTable t("S:2.QJ98432.32.432 - - -", North, false, true, 1, 1);
        Game& g = t.g;
        g.setSeatRing(South);
        g.shown[North].shownMinLength[Hearts] = 4;
        g.shown[North].shownMaxPoints = 2;
        g.contract = c.opponents;
        g.lastBidder = g.declarerSeat = East;
        g.callWasBid = true;
        g.bid.callWritten = false;
        PlaceContract(t.s);
        EXPECT_EQ(g.lastCallBySeat[South], c.want);
    }
}

TEST(PlaceContract, SixNotrumpWithThirtyThreeTogether) {
    BiddingTable t("S:AKQ2.AK3.KQ3.Q32 - - -", North, false, false, 1, 1);
    Game& g = t.g;
    g.setSeatRing(South);
    g.shown[North].shownMinPoints = 12;
    g.shown[North].shownMaxPoints = 14;
    // North's shown shape is balanced, two to four cards in every suit, with 12 to 14 points.
    g.shown[North].shownMinLength = {2, 2, 2, 2};
    g.shown[North].shownMaxLength = {4, 4, 4, 4};
    g.contract = g.lastCallBySeat[North] = Call::Bid(1, 0);
    g.lastBidder = g.declarerSeat = North;
    g.callWasBid = true;
    PlaceContract(t.s);
    EXPECT_EQ(g.lastCallBySeat[South], Call::Bid(6, 0));
}

}  // namespace
}  // namespace quorv::test
