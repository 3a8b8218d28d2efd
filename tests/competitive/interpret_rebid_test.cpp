/*
 * Checks how the opener's second call is read after a response, for one-of-a-suit, 1NT, strong 2C
 * and weak-two openings. Cases run through RunReadCases, and their checks compare shown points and
 * lengths, mostly against g.bid.thresholds. Switches such as fiveCardMajors, longestSuitFirst and
 * the 1NT range switches change what the same rebid means. A separate test edits the table's state
 * in mid-auction to check a new-suit rebid when no first suit is recorded.
 */
#include "interpret_fixture.h"

namespace quorv::test {
namespace {

TEST(InterpretOpenerRebid, RebidsOfOneOfASuitAndNotrumpAndStrongTwoClubs) {
    // Five-card majors with Jacoby 2NT, shared by the major-suit cases.
    const Switches fiveMajors = {{"fiveCardMajors", true}, {"jacoby2NT", true}};
    const std::vector<ReadCase> cases = {
        {"1D 1S 1NT balanced outside 1NT",
         {{"oneNT15to17", true},
          {"oneNT12to14", false},
          {"oneNT13to15", false},
          {"oneNT16to18", false}},
         "1D P 1S P 1NT",
         [](const Game& g, Seat s) {
             // With a 15 to 17 1NT, a 1NT rebid shows the suit-notrump range and three or more
             // diamonds. Every other suit is capped at four, diamonds stay at 9, and North remains
             // declarer.
             const BiddingThresholds& t = g.bid.thresholds;
             EXPECT_EQ(g.shown[s].shownMinPoints, t.suitNTRangeMin);
             EXPECT_EQ(g.shown[s].shownMaxPoints, t.suitNTRangeMax);
             EXPECT_EQ(g.shown[s].shownMinLength[Diamonds], 3);
             EXPECT_EQ(g.shown[s].shownMaxLength, (std::array<int, 4>{4, 4, 9, 4}));
             EXPECT_EQ(g.bid.phase, BiddingPhase::LaterRounds);
             EXPECT_EQ(g.declarerSeat, North);
         }},
        {"1H 1S 2NT shows a five-card major and extras", fiveMajors, "1H P 1S P 2NT",
         [](const Game& g, Seat s) {
             // 2NT after a five-card-major opening shows five hearts and extras, and spades keep
             // the open bound of 9.
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 5);
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.extraValuesPoints + 1);
             EXPECT_EQ(g.shown[s].shownMaxLength[Spades], 9);
         }},
        {"1C 1H 2NT balanced", fiveMajors, "1C P 1H P 2NT",
         [](const Game& g, Seat s) {
             const BiddingThresholds& t = g.bid.thresholds;
             // Over 1C, the 2NT rebid sits above the 1NT range up to strongBalancedMax, with only
             // clubs left open.
             EXPECT_EQ(g.shown[s].shownMinPoints, t.oneNTMax + 1);
             EXPECT_EQ(g.shown[s].shownMaxPoints, t.strongBalancedMax);
             EXPECT_EQ(g.shown[s].shownMaxLength, (std::array<int, 4>{4, 4, 4, 9}));
         }},
        {"1H 1S 3H jump rebid", fiveMajors, "1H P 1S P 3H",
         [](const Game& g, Seat s) {
             // The jump rebid shows extras and six hearts.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.extraValuesPoints + 1);
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 6);
         }},
        {"1H 1S 2H minimum rebid", fiveMajors, "1H P 1S P 2H",
         [](const Game& g, Seat s) {
             // The simple rebid caps the hand at extraValuesPoints but still shows six hearts.
             const BiddingThresholds& t = g.bid.thresholds;
             EXPECT_EQ(g.shown[s].shownMinPoints, t.minOpenPoints);
             EXPECT_EQ(g.shown[s].shownMaxPoints, t.extraValuesPoints);
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 6);
         }},
        {"1D 1S 2H reverse, longest first",
         {{"longestSuitFirst", true}},
         "1D P 1S P 2H",
         [](const Game& g, Seat s) {
             // With longestSuitFirst, the first suit is the longer one: five diamonds, four hearts
             // and reverse strength.
             EXPECT_EQ(g.shown[s].shownMinLength[Diamonds], 5);
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 4);
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.extraValuesPoints + 1);
         }},
        {"1D 1S 2H reverse, canape",
         {{"longestSuitFirst", false}},
         "1D P 1S P 2H",
         [](const Game& g, Seat s) {
             // Without it the lengths swap to four diamonds and five hearts.
             EXPECT_EQ(g.shown[s].shownMinLength[Diamonds], 4);
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 5);
         }},
        {"1S 1NT 2C new suit without a jump",
         {{"longestSuitFirst", true}},
         "1S P 1NT P 2C",
         [](const Game& g, Seat s) {
             // A new suit without a jump caps the hand at extraValuesPoints and shows four clubs.
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.extraValuesPoints);
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 4);
         }},
        {"1H 2NT Jacoby 3C shortness", fiveMajors, "1H P 2NT P 3C",
         [](const Game& g, Seat s) {
             // Over Jacoby 2NT, 3C shows at most one club and three points above
             // extraValuesPoints.
             EXPECT_EQ(g.shown[s].shownMaxLength[Clubs], 1);
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.extraValuesPoints + 3);
         }},
        {"1H 2NT Jacoby 4H minimum", fiveMajors, "1H P 2NT P 4H",
         [](const Game& g, Seat s) {
             // Jumping straight to game in the major is the minimum answer, capped at
             // extraValuesPoints.
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.extraValuesPoints);
         }},
        {"1S 1NT pass", Switches{}, "1S P 1NT P P",
         [](const Game& g, Seat s) {
             // Passing 1NT caps the opener at extraValuesPoints, and the phase read afterwards is
             // Interference.
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.extraValuesPoints);
             EXPECT_EQ(g.bid.phase, BiddingPhase::Interference);
         }},
        {"1NT 2S without Stayman records nothing",
         {{"minorSuitStayman", false}},
         "1NT P 2S P 3S",
         [](const Game& g, Seat s) {
             // With MSS off, 3S over 2S adds nothing, so every suit keeps the minimum of 2 from
             // the 1NT opening.
             EXPECT_EQ(g.shown[s].shownMinLength, (std::array<int, 4>{2, 2, 2, 2}));
         }},
        {"strong 2C 2D 2NT",
         {{"twoClubsCrodo", false}, {"twoClubsStrong", true}},
         "2C P 2D P 2NT",
         [](const Game& g, Seat s) {
             const BiddingThresholds& t = g.bid.thresholds;
             // After strong 2C and 2D, 2NT shows one or two points above twoNTMax.
             EXPECT_EQ(g.shown[s].shownMinPoints, t.twoNTMax + 1);
             EXPECT_EQ(g.shown[s].shownMaxPoints, t.twoNTMax + 2);
         }},
        {"weak 2H 2NT 3C records nothing",
         {{"twoClubsStrong", true}},
         "2H P 2NT P 3C",
         [](const Game& g, Seat s) {
             // 3C in answer to 2NT over a weak two records no clubs. The weak two's 8 points stand
             // and North stays declarer.
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 0);
             EXPECT_EQ(g.shown[s].shownMinPoints, 8);
             EXPECT_EQ(g.declarerSeat, North);
         }},
    };
    RunReadCases(cases);
}

// Clearing firstBidSuit and openerSuit after 1C P 1H P makes the 2D rebid look as if the opening
// named no suit. Only diamonds gains a length of 4, and clubs is left alone even though 1C was the
// opening call.
TEST(InterpretOpenerRebid, NewSuitWithoutAFirstSuitMarksOnlyTheNewSuit) {
    ReadingTable table(North, {{"longestSuitFirst", true}});
    table.readAll("1C P 1H P");
    // A Roman 1C names no suit.
    table.g.shown[North].firstBidSuit = NoSuit;
    table.g.bid.openerSuit = NoSuit;
    // Copied before 2D is read so that each other suit can be compared with its earlier minimum.
    const auto before = table.g.shown[North].shownMinLength;
    table.readAll("2D");
    const auto& after = table.g.shown[North].shownMinLength;
    EXPECT_EQ(after[Diamonds], 4);
    for (SuitIndex x : {Spades, Hearts, Clubs}) EXPECT_EQ(after[x], before[x]) << x;
}

}  // namespace
}  // namespace quorv::test
