/*
 * Checks how responses to openings are read, and how the 1NT opener's answer to Stayman narrows
 * its shape and range. Response cases run through RunReadCases, and the Lengths helper compares
 * both length arrays at once, in spades, hearts, diamonds, clubs order. The Stayman test reads 1NT
 * P 2C P and snapshots North's inference. It then reads the answer and compares the result with
 * the snapshot and the thresholds under basic or extended Stayman.
 */
#include "interpret_fixture.h"

namespace quorv::test {
namespace {

// An empty switch list, so cases using it run with no switch overrides.
const Switches kNone = {};

// Index order is spades, hearts, diamonds, clubs; for example, 1H 1NT caps indices 0 and 1, the
// majors.
void Lengths(const SeatInference& me, std::array<int, 4> min, std::array<int, 4> max) {
    EXPECT_EQ(me.shownMinLength, min);
    EXPECT_EQ(me.shownMaxLength, max);
}

TEST(InterpretResponse, ResponsesShowWhatTheEngineWouldHaveShown) {
    const std::vector<ReadCase> cases = {
        {"1H 1NT limits hearts and spades", kNone, "1H P 1NT",
         [](const Game& g, Seat s) {
             // 1NT over 1H caps both majors at three and leaves the minors at 9. Points run from
             // minResponsePoints to one below twoOverOnePoints.
             Lengths(g.shown[s], {0, 0, 0, 0}, {3, 3, 9, 9});
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.minResponsePoints);
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.twoOverOnePoints - 1);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
         }},
        {"1C 1NT limits every suit", kNone, "1C P 1NT",
         [](const Game& g, Seat s) {
             // Over 1C the cap of three extends to the minors as well.
             Lengths(g.shown[s], {0, 0, 0, 0}, {3, 3, 3, 3});
         }},
        {"1H 3S splinter",
         {{"splinters", false}},
         "1H P 3S",
         [](const Game& g, Seat s) {
             // 3S over 1H is read as a splinter even with the switch off: 13 points and at most
             // one spade. Hearts must reach eight together with opener's shown hearts; if the
             // opener showed five, 8 - 5 = 3.
             const SeatInference& me = g.shown[s];
             EXPECT_EQ(me.shownMinPoints, 13);
             EXPECT_EQ(me.shownMinLength[Spades], 0);
             EXPECT_EQ(me.shownMaxLength[Spades], 1);
             EXPECT_EQ(me.shownMinLength[Hearts], 8 - g.shown[North].shownMinLength[Hearts]);
             EXPECT_TRUE(g.bid.fitAgreed);
             EXPECT_EQ(g.helpKey, "SPLINTERS");
             EXPECT_EQ(g.bid.phase, BiddingPhase::LaterRounds);
         }},
        {"1S 4D splinter with the switch off",
         {{"splinters", false}},
         "1S P 4D",
         [](const Game& g, Seat s) {
             // 4D over 1S is likewise read as a splinter, with at most one diamond.
             EXPECT_EQ(g.shown[s].shownMaxLength[Diamonds], 1);
             EXPECT_EQ(g.shown[s].shownMinPoints, 13);
         }},
        {"1S 3H jump shift", kNone, "1S P 3H",
         [](const Game& g, Seat s) {
             // A jump shift needs two points above twoOverOnePoints and shows four or more hearts
             // with no cap.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.twoOverOnePoints + 2);
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 4);
             EXPECT_EQ(g.shown[s].shownMaxLength[Hearts], 9);
         }},
        {"1S 2D two over one", kNone, "1S P 2D",
         [](const Game& g, Seat s) {
             // A two-over-one response shows twoOverOnePoints and moves the phase to the opener's
             // rebid.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.twoOverOnePoints);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
         }},
        {"1H 2NT Jacoby",
         {{"jacoby2NT", true}, {"fiveCardMajors", true}},
         "1H P 2NT",
         [](const Game& g, Seat s) {
             // Jacoby 2NT shows three-card support and two points above twoOverOnePoints.
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3);
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.twoOverOnePoints + 2);
             EXPECT_EQ(g.helpKey, "JACOBY2NT");
         }},
        {"1H 3H limit raise",
         {{"fiveCardMajors", true}},
         "1H P 3H",
         [](const Game& g, Seat s) {
             // The limit raise needs one point above constructivePoints.
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3);
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.constructivePoints + 1);
         }},
        {"1NT pass", kNone, "1NT P P",
         [](const Game& g, Seat s) {
             // Passing 1NT caps the responder at 5 points and leaves the phase at Opened.
             EXPECT_EQ(g.shown[s].shownMaxPoints, 5);
             EXPECT_EQ(g.bid.phase, BiddingPhase::Opened);
         }},
        {"2NT pass", kNone, "2NT P P",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMaxPoints, 3); }},
        {"1NT 2S natural without MSS",
         {{"minorSuitStayman", false}},
         "1NT P 2S",
         [](const Game& g, Seat s) {
             // Without MSS, 2S is natural: five spades and at most 5 points.
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 5);
             EXPECT_EQ(g.shown[s].shownMaxPoints, 5);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
         }},
        {"1NT 2S Minor-Suit Stayman",
         {{"minorSuitStayman", true}},
         "1NT P 2S",
         [](const Game& g, Seat s) {
             // With MSS, the same 2S shows four or more in each minor and at most three in each
             // major.
             Lengths(g.shown[s], {0, 0, 4, 4}, {3, 3, 9, 9});
             EXPECT_EQ(g.helpKey, "MSS");
         }},
        {"1NT 3H game force", kNone, "1NT P 3H",
         [](const Game& g, Seat s) {
             // 3H over 1NT shows five hearts and 13 points.
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 5);
             EXPECT_EQ(g.shown[s].shownMinPoints, 13);
         }},
        {"1NT 2C Stayman",
         {{"staymanForcing", false}},
         "1NT P 2C",
         [](const Game& g, Seat s) {
             // Stayman's minimum is the amount that reaches combinedGame when added to the top of
             // the 1NT range.
             EXPECT_TRUE(g.bid.staymanAsked);
             EXPECT_EQ(g.shown[s].shownMinPoints,
                       g.bid.thresholds.combinedGame - g.bid.thresholds.oneNTMax);
             EXPECT_EQ(g.helpKey, "STAYMAN");
         }},
        {"1NT 2H Jacoby transfer",
         {{"jacobyTransfers", true}},
         "1NT P 2H",
         [](const Game& g, Seat s) {
             // 2H transfers to spades, and the ceiling is one below combinedGame minus
             // maxRebidPoints.
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 5);
             EXPECT_EQ(g.shown[s].shownMaxPoints,
                       g.bid.thresholds.combinedGame - g.bid.thresholds.maxRebidPoints - 1);
             EXPECT_EQ(g.helpKey, "JACOBY");
         }},
        {"1NT 4D Texas",
         {{"texasTransfers", true}},
         "1NT P 4D",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 5);
             EXPECT_EQ(g.helpKey, "TEXAS");
         }},
        {"1NT 2NT transfer to clubs",
         {{"minorSuitTransfer", true}},
         "1NT P 2NT",
         [](const Game& g, Seat s) {
             // 2NT transfers to clubs: five or more clubs, with every other suit capped at three.
             Lengths(g.shown[s], {0, 0, 0, 5}, {3, 3, 3, 9});
         }},
        {"1NT 3NT to play",
         {{"minorSuitTransfer", false}},
         "1NT P 3NT",
         [](const Game& g, Seat s) {
             // 3NT to play shows at least two in each suit with the majors capped at three. The
             // point minimum is one below combinedGame minus extraValuesPoints.
             const BiddingThresholds& t = g.bid.thresholds;
             Lengths(g.shown[s], {2, 2, 2, 2}, {3, 3, 9, 9});
             EXPECT_EQ(g.shown[s].shownMinPoints, t.combinedGame - t.extraValuesPoints - 1);
         }},
        {"2NT 3C Stayman", kNone, "2NT P 3C",
         [](const Game& g, Seat s) {
             // 3C over 2NT is Stayman from 4 points.
             EXPECT_EQ(g.shown[s].shownMinPoints, 4);
             EXPECT_TRUE(g.bid.staymanAsked);
         }},
        {"2NT 3NT with no opener suit", kNone, "2NT P 3NT",
         [](const Game& g, Seat s) {
             // With no opener suit, only clubs is left open.
             Lengths(g.shown[s], {0, 0, 0, 0}, {4, 4, 4, 9});
         }},
        {"Gambling 3NT 4D slam try",
         {{"gambling3NT", true}},
         "3NT P 4D",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.combinedSlam - 10);
             EXPECT_EQ(g.helpKey, "GAMBLING3NT");  // the opening's key stays
         }},
        {"3H preempt 4H", kNone, "3H P 4H",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMaxPoints, 15); }},
        {"strong 2C 2D negative",
         {{"twoClubsCrodo", false}, {"twoClubsStrong", true}},
         "2C P 2D",
         [](const Game& g, Seat s) {
             // The 2D negative stays below constructivePoints.
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.constructivePoints - 1);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
         }},
        {"weak 2H 2NT positive",
         {{"twoClubsStrong", true}},
         "2H P 2NT",
         [](const Game& g, Seat s) {
             // The 2NT positive caps hearts at 7 - 5 = 2, next to the five hearts the weak two
             // showed.
             EXPECT_EQ(g.shown[s].shownMaxLength[Hearts], 7 - 5);
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.twoOverOnePoints + 1);
         }},
        {"weak 2H 3H raise",
         {{"twoClubsStrong", true}},
         "2H P 3H",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3); }},
    };
    RunReadCases(cases);
}

// The 1NT opener's answer to Stayman, by both recorders.
struct StaymanRow {
    const char* answer;
    bool basic;
    // A zero entry means the minimum is expected to stay as it was before the answer; the loop
    // substitutes that earlier value.
    std::array<int, 4> min;
    std::array<int, 4> max;
    int points;  // 0 none, 1 low, 2 high
};

// Basic 2D denies a major, while 2H and 2S show one. Extended answers also split the range: points
// 1 means extraValuesPoints + 1 to maxRebidPoints - 1, and points 2 means exactly maxRebidPoints.
TEST(InterpretStaymanAnswer, BasicAndExtendedAnswers) {
    const std::vector<StaymanRow> rows = {
        {"2D", true, {0, 0, 3, 3}, {3, 3, 4, 4}, 0},   {"2H", true, {2, 4, 2, 2}, {4, 4, 4, 4}, 0},
        {"2S", true, {4, 2, 2, 2}, {4, 3, 4, 4}, 0},   {"3D", true, {2, 2, 2, 2}, {4, 4, 4, 4}, 0},
        {"2D", false, {2, 2, 3, 3}, {3, 3, 4, 4}, 1},  {"2H", false, {2, 4, 2, 2}, {3, 4, 4, 4}, 1},
        {"2NT", false, {2, 2, 3, 3}, {3, 3, 4, 4}, 2}, {"3C", false, {4, 4, 2, 2}, {4, 4, 4, 4}, 1},
        {"3D", false, {4, 4, 2, 2}, {4, 4, 4, 4}, 2},  {"3S", false, {4, 2, 2, 2}, {4, 3, 4, 4}, 2},
    };
    for (const StaymanRow& row : rows) {
        SCOPED_TRACE(std::string(row.answer) + (row.basic ? " basic" : " extended"));
        // Only staymanBasic is set, so the 1NT range is whatever the table has without overrides.
        ReadingTable table(North, {{"staymanBasic", row.basic}});
        table.s.options.language = Language::English;
        table.readAll("1NT P 2C P");
        // Taken as a copy, because me below refers to the live inference that the answer changes.
        const SeatInference before = table.g.shown[North];
        table.readAll(row.answer);
        const SeatInference& me = table.g.shown[North];
        const BiddingThresholds& t = table.t();
        // The answer clears the pending Stayman ask.
        EXPECT_FALSE(table.g.bid.staymanAsked);
        EXPECT_EQ(table.g.commentText, "answer to Stayman");
        // 1NT showed every suit 2 to 4; the answer narrows it.
        std::array<int, 4> min = row.min, max = row.max;
        // For example, basic 2D {0, 0, 3, 3} becomes {2, 2, 3, 3} when 1NT had shown two of each
        // suit.
        for (int x = 0; x < 4; ++x) {
            if (min[x] == 0) min[x] = before.shownMinLength[x];
        }
        EXPECT_EQ(me.shownMinLength, min);
        EXPECT_EQ(me.shownMaxLength, max);
        // Basic answers leave the 1NT point range untouched.
        if (row.points == 0) {
            EXPECT_EQ(me.shownMinPoints, before.shownMinPoints);
            EXPECT_EQ(me.shownMaxPoints, before.shownMaxPoints);
        } else if (row.points == 1) {
            EXPECT_EQ(me.shownMinPoints, t.extraValuesPoints + 1);
            EXPECT_EQ(me.shownMaxPoints, t.maxRebidPoints - 1);
        } else {
            EXPECT_EQ(me.shownMinPoints, t.maxRebidPoints);
            EXPECT_EQ(me.shownMaxPoints, t.maxRebidPoints);
        }
    }
}

}  // namespace
}  // namespace quorv::test
