/*
 * Table-driven checks of the opening call North makes from a given hand. Each row builds a table
 * and applies named switches. It runs the evaluation, optionally overrides hand points, losers or
 * shape class, sets how many calls came before, and asks the engine for North's call. The row then
 * checks the call, the opening type in the bidding state, the point range North is shown to hold,
 * the help key and the phase, and that the exit guard never fired. Two further tests check the
 * suit and length inferences an opening records.
 */
#include <gtest/gtest.h>

#include "bidding/routines.h"
#include "bidding_fixture.h"

namespace quorv::test {
namespace {

// One scenario: North's hand, the system number used for both sides, switch overrides, evaluation
// overrides, and the expected call, opening type, shown range and help key.
struct OpeningRow {
    const char* name;
    const char* north;  // North's hand, "spades.hearts.diamonds.clubs"
    int system;
    std::vector<std::pair<const char*, bool>> switches;
    // Calls already made before North acts: 3 makes North fourth hand and 0 first hand, as the
    // first two rows show with the same hand at 10 points.
    int callCount = 0;
    bool vulnerable = false;
    // Any negative value leaves the computed figure in place; the test overwrites only when the
    // value is zero or more.
    float handPoints = -1;  // overrides of the evaluation; -1 keeps it
    float losers = -1;
    // Kept as an int so rows can use kTri and kBal; -1 keeps the evaluated class.
    int shape = -1;
    // Expected.
    Call call;
    int openingType;
    int shownMin;
    int shownMax;
    // Most rows expect the generic key; rows that open with a conventional call name their own
    // key.
    const char* helpKey = "OPENING";
};

const Call kPassCall = Call::Pass();
// ShapeClass values are cast to int to fit the row's int shape field.
constexpr int kTri = static_cast<int>(ShapeClass::ThreeSuited);
constexpr int kBal = static_cast<int>(ShapeClass::Balanced);

// Strain codes used here are 0 notrump, 1 spades, 2 hearts, 3 diamonds and 4 clubs, so
// Call::Bid(2, 4) is 2C and Call::Bid(1, 0) is 1NT; every passing row expects the range 0 to 11.
const OpeningRow kRows[] = {
    {"fourth hand opens ten points", "KQ984.A52.972.73", 2, {}, 3, false, 10, -1, -1,
     Call::Bid(1, 1), opening::OneSuit, 10, 40},
    {"first hand passes ten points", "KQ984.A52.972.73", 2, {}, 0, false, 10, -1, -1,
     kPassCall, opening::None, 0, 11},
    {"no loser balanced: 7NT", "AKQ2.AKQ.AKQ.AKQ", 0, {}, 0, false, -1, -1, -1,
     Call::Bid(7, 0), opening::SevenLevel, 0, 40},
    {"no loser one-suited: seven of the suit", "AKQJT98765432...", 0, {}, 0, false, -1, -1, -1,
     Call::Bid(7, 1), opening::SevenLevel, 0, 40},
    {"four losers, natural twos", "AKQ982.AK3.K72.3", 0, {{"twoBidsNatural", true}}, 0, false,
     -1, -1, -1, Call::Bid(2, 1), opening::StrongTwo, 21, 40},
    {"four losers, strong 2C system", "AKQ982.AK3.K72.3", 2, {}, 0, false, -1, -1, -1,
     Call::Bid(2, 4), opening::StrongTwoClubs, 21, 40, "strong 2 clubs"},
    {"four losers, CRODO system", "AKQ982.AK3.K72.3", 0,
     {{"twoDiamondsRoman", false}, {"twoClubsCrodo", true}}, 0, false, -1, -1, -1,
     Call::Bid(2, 1), opening::StrongTwo, 21, 40},
    {"three losers, CRODO system", "AKQ982.AK3.AK2.3", 0,
     {{"twoDiamondsRoman", false}, {"twoClubsCrodo", true}}, 0, false, -1, -1, -1,
     Call::Bid(2, 4), opening::Crodo, 23, 40, "CRODO"},
    {"six clubs, four losers, CRODO system", "3.AK3.K72.AKQ982", 0,
     {{"twoDiamondsRoman", false}, {"twoClubsCrodo", true}}, 0, false, -1, -1, -1,
     Call::Bid(1, 4), opening::OneSuit, 12, 40},
    {"Flannery 14 points", "KQ52.AJ843.K2.J2", 1, {}, 0, false, -1, -1, -1, Call::Bid(2, 3),
     opening::Flannery, 12, 15, "FLANNERY"},
    {"Flannery hand with 16 points", "AQ52.AJ843.K2.Q2", 1, {}, 0, false, -1, -1, -1,
     Call::Bid(1, 2), opening::OneSuit, 12, 40},
    {"canape, spades and hearts, 16", "AQ852.KJ43.K2.32", 0, {}, 0, false, 14, -1, -1,
     Call::Bid(1, 2), opening::OneSuit, 12, 40},
    {"canape, spades and hearts, 14", "AQ852.KJ43.K2.32", 0, {}, 0, false, 12, -1, -1,
     Call::Bid(1, 1), opening::OneSuit, 12, 40},
    {"canape, hearts and spades", "KJ43.AQ852.K2.32", 0, {}, 0, false, 12, -1, -1,
     Call::Bid(1, 1), opening::OneSuit, 12, 40},
    {"4-4-4-1 with 17, Roman 2D", "AQ52.KQ43.AJ32.2", 0, {}, 0, false, 17, -1, kTri,
     Call::Bid(2, 3), opening::RomanThreeSuiter, 16, 40, "roman 2 diamonds"},
    {"4-4-4-1 with 13, five-card majors, both minors", "2.KQ43.AJ32.AQ52", 2, {}, 0, false, 13,
     -1, kTri, Call::Bid(1, 3), opening::OneSuit, 12, 40},
    {"balanced 16 with 15-17", "AQ52.KQ4.A32.J52", 2, {}, 0, false, -1, -1, -1, Call::Bid(1, 0),
     opening::OneNT, 15, 17},
    {"balanced 18 with 15-17", "AQ52.KQ4.A32.Q52", 2, {}, 0, false, 18, -1, -1, Call::Bid(1, 4),
     opening::OneSuit, 12, 40},
    {"balanced 14.5 with 15-17: the suit range", "AQ52.KQ4.A32.J52", 2, {}, 0, false, 14.5f,
     -1, -1, Call::Bid(1, 4), opening::OneSuit, 12, 40},
    {"balanced 15.5 with 16-18: the suit range", "AQ52.KQ4.A32.J52", 0, {}, 0, false, 15.5f,
     -1, -1, Call::Bid(1, 4), opening::OneSuit, 12, 40, "ROMANCLUBS"},
    {"24 balanced, CRODO system without Gambling", "AKQ2.KQ4.AK2.Q52", 1,
     {{"twoDiamondsFlannery", false}, {"twoClubsCrodo", true}, {"gambling3NT", false}}, 0, false,
     24, -1, -1, Call::Bid(3, 0), opening::ThreeNT, 24, 40},
    {"24 balanced, CRODO system with Gambling", "AKQ2.KQ4.AK2.Q52", 1,
     {{"twoDiamondsFlannery", false}, {"twoClubsCrodo", true}}, 0, false, 24, -1, -1,
     Call::Bid(2, 0), opening::TwoNT, 20, 23},
    {"six weak clubs: no weak two", "3.K52.762.KJ9832", 2, {}, 0, false, 9, -1, -1, kPassCall,
     opening::None, 0, 11},
    {"weak two not vulnerable", "32.J98432.AK2.Q2", 2, {}, 0, false, 10, -1, -1, Call::Bid(2, 2),
     opening::WeakTwo, 9, 40, "Weak 2-bids"},
    {"weak two vulnerable needs a better suit", "32.J98432.AK2.Q2", 2, {}, 0, true, 10, -1, -1,
     kPassCall, opening::None, 0, 11},
    {"preempt, 7 losers not vulnerable", "KQJ9832.2.432.32", 0, {}, 0, false, -1, 7, -1,
     Call::Bid(3, 1), opening::Preempt, 12, 40, "PREEMPT"},
    {"preempt, 6 losers not vulnerable", "KQJ9832.2.432.32", 0, {}, 0, false, -1, 6, -1,
     Call::Bid(4, 1), opening::Preempt, 12, 40, "PREEMPT"},
    {"preempt, 6 losers vulnerable", "KQJ9832.2.432.32", 0, {}, 0, true, -1, 6, -1,
     Call::Bid(3, 1), opening::Preempt, 12, 40, "PREEMPT"},
    {"Gambling 3NT", "32.Q3.J52.KQJ9873", 1, {}, 0, false, 10, -1, -1, Call::Bid(3, 0),
     opening::Preempt, 10, 12, "GAMBLING3NT"},
    {"balanced, suit range, no five-card majors: lowest four-card suit", "AQ52.K4.AJ32.852", 1,
     {}, 0, true, 13, -1, kBal, Call::Bid(1, 3), opening::OneSuit, 12, 40},
};

class Opening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(Opening, CallTypeAndRanges) {
    const OpeningRow& row = GetParam();
    // The deal string gives North's hand and a dash for each other hand; the system number is
    // passed for both sides.
    BiddingTable t(std::string("N:") + row.north + " - - -", North, row.vulnerable, false,
                   row.system, row.system);
    // Switches go in before the evaluation and the call so every later step sees them.
    for (auto& [name, on] : row.switches) t.setSwitch(0, name, on);
    Game& g = t.g;
    // Overrides follow the evaluation so they replace the computed values instead of being
    // replaced by them.
    EvaluateForTest(g);
    HandEvaluation& e = g.eval[North];
    if (row.handPoints >= 0) e.handPoints = row.handPoints;
    if (row.losers >= 0) e.losers = row.losers;
    if (row.shape >= 0) e.shapeClass = static_cast<ShapeClass>(row.shape);
    g.callCount = row.callCount;

    EXPECT_EQ(t.ask(), row.call);
    EXPECT_EQ(g.bid.openingType, row.openingType);
    EXPECT_EQ(g.shown[North].shownMinPoints, row.shownMin);
    EXPECT_EQ(g.shown[North].shownMaxPoints, row.shownMax);
    EXPECT_EQ(g.helpKey, row.helpKey);
    // A pass leaves the auction unopened at phase 0; any opening bid moves it to phase 1.
    EXPECT_EQ(g.bid.phase, row.call.isPass() ? 0 : 1);
    // The guard report is streamed so a failing row shows which rule the guard stopped.
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
}

INSTANTIATE_TEST_SUITE_P(Rows, Opening, ::testing::ValuesIn(kRows), QUORV_ROW_NAMES);

TEST(Opening, RecordsSuitsAndLengths) {
    // Five-card majors: 1S shows five; the suit is the opener's and the first bid suit.
    BiddingTable t("N:AQ852.K43.K2.Q32 - - -", North, false, false, 2, 2);
    // Set directly, without EvaluateForTest; 13 points with five spades opens 1S in system 2.
    t.g.eval[North].handPoints = 13;
    EXPECT_EQ(t.ask(), Call::Bid(1, 1));
    EXPECT_EQ(t.g.bid.openerSuit, Spades);
    EXPECT_EQ(t.g.shown[North].firstBidSuit, Spades);
    EXPECT_EQ(t.g.shown[North].shownMinLength[Spades], 5);
    EXPECT_EQ(t.g.openerSeat, North);
    EXPECT_EQ(t.g.declarerSeat, North);
}

TEST(Opening, BalancedMinorChoiceWithFiveCardMajors) {
    // 1C with three clubs caps diamonds at three; the balanced frame is 2-4 in every suit.
    BiddingTable t("N:AQ52.KQ4.A32.Q52 - - -", North, false, false, 2, 2);
    // 18 is above the 15-17 notrump range of system 2, so the hand opens 1C, as the balanced 18
    // row in the table also expects.
    t.g.eval[North].handPoints = 18;
    EXPECT_EQ(t.ask(), Call::Bid(1, 4));
    const SeatInference& me = t.g.shown[North];
    EXPECT_EQ(me.shownMinLength[Clubs], 3);
    EXPECT_EQ(me.shownMaxLength[Diamonds], 3);
    EXPECT_EQ(me.shownMinLength[Spades], 2);
    EXPECT_EQ(me.shownMaxLength[Hearts], 4);
}

}  // namespace
}  // namespace quorv::test
