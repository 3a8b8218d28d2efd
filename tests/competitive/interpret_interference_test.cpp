/*
 * Tests how InterpretCall reads responder's call after the opening was overcalled or doubled, and
 * how the opener then uses a raise. The first test is a table of three-call auctions from North,
 * so each check is on South's call: the points and lengths it shows, the phase, declarer and help
 * key. The second test deals real hands. It checks that North bids game after reading South's
 * raise over East's notrump overcall, both when only that raise is read and when every call is
 * read.
 */
#include "interpret_fixture.h"

namespace quorv::test {
namespace {

// Every auction has three calls from dealer North, so the seat passed to each check is South, the
// responder.
TEST(InterpretResponseAfterInterference, ResponsesOverOvercallsAndDoubles) {
    const Switches leb = {{"lebensohl", true}};
    const Switches five = {{"fiveCardMajors", true}};
    const std::vector<ReadCase> cases = {
        {"1NT X XX", Switches{}, "1NT X XX",
         [](const Game& g, Seat s) {
             // The redouble shows at least 7 points, moves the phase to AdvanceAfterResponse and
             // makes South the declarer.
             EXPECT_EQ(g.shown[s].shownMinPoints, 7);
             EXPECT_EQ(g.bid.phase, BiddingPhase::AdvanceAfterResponse);
             EXPECT_EQ(g.declarerSeat, South);
         }},
        {"1NT X 2D transfer",
         {{"jacobyTransfers", true}},
         "1NT X 2D",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 5);
             EXPECT_EQ(g.helpKey, "JACOBY");
         }},
        {"1NT 2H 2NT Lebensohl", leb, "1NT 2H 2NT",
         [](const Game& g, Seat) {
             EXPECT_EQ(g.bid.lebensohlSuit, Hearts);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
         }},
        {"1NT 2C X Stayman without Lebensohl",
         {{"lebensohl", false}, {"oneNTDefenceAstro", false}},
         "1NT 2C X",
         [](const Game& g, Seat s) {
             EXPECT_TRUE(g.bid.staymanAsked);
             EXPECT_EQ(g.shown[s].shownMinPoints, 6);
             EXPECT_EQ(g.helpKey, "Main window");
         }},
        {"1H 1S X negative", Switches{}, "1H 1S X",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinPoints, 9);
             EXPECT_EQ(g.shown[s].shownMaxPoints, 10);
             EXPECT_EQ(g.declarerSeat, South);
         }},
        {"1H 1S 2S cue-bid", Switches{}, "1H 1S 2S",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinPoints, 11);
             EXPECT_EQ(g.shown[s].shownMaxLength[Spades], 2);
             EXPECT_EQ(g.commentText, "cuebid");
         }},
        {"1H 1S 3C jump", Switches{}, "1H 1S 3C",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 5);
             EXPECT_EQ(g.shown[s].shownMinPoints, 15);
         }},
        {"1H 1S 2C", Switches{}, "1H 1S 2C",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 5);
             EXPECT_EQ(g.shown[s].shownMinPoints, 11);
         }},
        {"1D X 1NT", Switches{}, "1D X 1NT",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMaxPoints, 8);
             // Three suits are capped at three cards and the fourth is left at 9.
             EXPECT_EQ(g.shown[s].shownMaxLength, (std::array<int, 4>{3, 3, 3, 9}));
             EXPECT_EQ(g.bid.phase, BiddingPhase::AdvanceAfterResponse);
         }},
        {"1D X 1S shows only the suit", Switches{}, "1D X 1S",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 4);
             // 1S over the double shows four spades but no minimum in points.
             EXPECT_EQ(g.shown[s].shownMinPoints, 0);
         }},
        // A raise shows the cards for eight with the opener's five, whatever
        // the interference.
        {"1H 1NT 2H raise", five, "1H 1NT 2H",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3);
             EXPECT_EQ(g.shown[s].shownMinPoints, 6);
             EXPECT_EQ(g.shown[s].shownMaxPoints, 8);
             EXPECT_EQ(g.bid.phase, BiddingPhase::LaterRounds);
         }},
        {"1H 1S 2H raise", five, "1H 1S 2H",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3); }},
        {"1H X 2H raise", five, "1H X 2H",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3); }},
        // With four-card majors the opener may hold four: the raise then shows four.
        {"1H 1NT 2H raise, four-card majors", Switches{{"fiveCardMajors", false}}, "1H 1NT 2H",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 4);
             EXPECT_EQ(g.shown[s].shownMinPoints, 6);
         }},
        {"1H 1S 2H raise, four-card majors", Switches{{"fiveCardMajors", false}}, "1H 1S 2H",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 4); }},
        {"1S 2H 3D jump", Switches{}, "1S 2H 4D",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinPoints, 15); }},
        {"1S 2H 3D no jump", Switches{}, "1S 2H 3D",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinPoints, 11); }},
        {"1S 2H pass", Switches{}, "1S 2H P",
         [](const Game& g, Seat) { EXPECT_EQ(g.bid.phase, BiddingPhase::Interference); }},
    };
    RunReadCases(cases);
}

// The opener counts the raiser's trumps: with them, ten spades between the
// hands and a two-suiter, North goes to game over 1S (1NT) 2S (2NT), whether
// only South's raise was read (the player at South) or every call (GIB).
TEST(InterpretResponseAfterInterference, TheOpenerCountsTheTrumpsOfARaiseOverNotrump) {
    // The deal is given in PBN form starting with North.
    const char* deal = "N:KQ862..AQ.Q96543 A7.KJT6.7642.AKJ T43.742.KJ953.T7 J95.AQ9853.T8.82";
    const Call spades2 = Call::Bid(2, StrainOfSuit(Spades));
    for (bool fiveCardMajors : {true, false}) {
        for (bool allRead : {false, true}) {
            SCOPED_TRACE(std::string(fiveCardMajors ? "five" : "four") + "-card majors, " +
                         (allRead ? "every call read" : "South's call read"));
            ReadingTable table(North, {{"fiveCardMajors", fiveCardMajors}});
            DealPbn(table.g, deal);
            EvaluateForTest(table.g);
            // Both branches must reach the same position before North's rebid.
            if (allRead) {
                table.readAll("1S 1NT 2S 2NT");
            } else {
                // In this branch the other three calls come from table.call(), and each is
                // asserted to match the auction text. Only South's 2S goes through read.
                ASSERT_EQ(table.call(), Call::Bid(1, StrainOfSuit(Spades)));
                ASSERT_EQ(table.call(), Call::Bid(1, StrainNotrump));
                table.read(spades2);
                ASSERT_EQ(table.call(), Call::Bid(2, StrainNotrump));
            }
            // After four calls North is to call again. ask returns North's choice, and the
            // expected choice is 4S.
            ASSERT_EQ(table.g.currentSeat, North);
            EXPECT_EQ(table.ask(), Call::Bid(4, StrainOfSuit(Spades))) << table.g.bid.rule;
        }
    }
}

}  // namespace
}  // namespace quorv::test
