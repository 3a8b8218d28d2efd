/*
 * Checks how the defending side's overcalls, doubles and advances are read into shown points, suit
 * lengths, help keys and bidding phase. Each ReadCase pairs a name, switches and an auction with a
 * check lambda that receives the finished Game and a seat. The first test hands its cases to
 * RunReadCases. The second reads calls one at a time so it can force the bid state into the
 * interference phase just before the final call. Most expected points are written relative to
 * g.bid.thresholds, so they follow the configured system.
 */
#include "interpret_fixture.h"

namespace quorv::test {
namespace {

TEST(InterpretOvercall, OvercallsOfEachOpening) {
    const std::vector<ReadCase> cases = {
        {"1H 2H Michaels",
         {{"michaelsCuebids", true}},
         "1H 2H",
         [](const Game& g, Seat s) {
             // Michaels over 1H shows the other major: five spades, at most two hearts and 10
             // points. Spades is recorded as the first bid suit even though the call was hearts.
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 5);
             EXPECT_EQ(g.shown[s].shownMaxLength[Hearts], 2);
             EXPECT_EQ(g.shown[s].shownMinPoints, 10);
             EXPECT_EQ(g.shown[s].firstBidSuit, Spades);
             EXPECT_EQ(g.helpKey, "MICHAEL");
             EXPECT_EQ(g.declarerSeat, East);
             EXPECT_EQ(g.bid.phase, BiddingPhase::Interference);
         }},
        {"1H 2H strong cue-bid",
         {{"michaelsCuebids", false}},
         "1H 2H",
         [](const Game& g, Seat s) {
             // With michaelsCuebids off, the same 2H is a strong cue-bid of 16 points or more.
             EXPECT_EQ(g.shown[s].shownMinPoints, 16);
             EXPECT_EQ(g.commentText, "cuebid");
         }},
        {"1D 2NT Unusual",
         {{"unusual2NT", true}},
         "1D 2NT",
         [](const Game& g, Seat s) {
             // Length arrays run spades, hearts, diamonds, clubs, so {0, 5, 0, 5} over 1D means
             // five hearts and five clubs.
             EXPECT_EQ(g.shown[s].shownMinLength, (std::array<int, 4>{0, 5, 0, 5}));
             EXPECT_EQ(g.shown[s].shownMinPoints, 8);
             EXPECT_EQ(g.helpKey, "UNUSUAL2NT");
         }},
        {"1H 2S single jump", Switches{}, "1H 2S",
         [](const Game& g, Seat s) {
             // A single jump overcall is read as strong, one point above extraValuesPoints.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.extraValuesPoints + 1);
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 5);
         }},
        {"1H 3S double jump", Switches{}, "1H 3S",
         [](const Game& g, Seat s) {
             // A double jump is pre-emptive: points are capped at minOpenPoints and six spades are
             // shown.
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.minOpenPoints);
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 6);
         }},
        {"1H 2C simple overcall", Switches{}, "1H 2C",
         [](const Game& g, Seat s) {
             // A simple two-level overcall needs two points above weakTwoMinPoints and five cards.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.weakTwoMinPoints + 2);
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 5);
         }},
        {"1S 4C shows only the suit", Switches{}, "1S 4C",
         [](const Game& g, Seat s) {
             // At the four level only the suit length is recorded: points stay 0 and firstBidSuit
             // is not set.
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 5);
             EXPECT_EQ(g.shown[s].shownMinPoints, 0);
             EXPECT_EQ(g.shown[s].firstBidSuit, NoSuit);
         }},
        {"1H X takeout", Switches{}, "1H X",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.minOpenPoints);
             EXPECT_EQ(g.helpKey, "takeout double");
             EXPECT_EQ(g.declarerSeat, East);
         }},
        {"1H pass by the left-hand opponent", Switches{}, "1H P",
         [](const Game& g, Seat s) {
             // A pass straight after the opening caps that seat one below weakTwoMinPoints and
             // leaves the phase at Opened.
             EXPECT_EQ(g.shown[s].shownMaxPoints, g.bid.thresholds.weakTwoMinPoints - 1);
             EXPECT_EQ(g.bid.phase, BiddingPhase::Opened);
         }},
        {"1NT X", Switches{}, "1NT X",
         [](const Game& g, Seat s) {
             // Doubling 1NT shows extra values and a balanced hand with at most four in any suit,
             // and it moves the phase to Interference.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.extraValuesPoints + 1);
             EXPECT_EQ(g.shown[s].shownMaxLength, (std::array<int, 4>{4, 4, 4, 4}));
             EXPECT_EQ(g.bid.phase, BiddingPhase::Interference);
         }},
        {"1NT 2D ASTRO",
         {{"oneNTDefenceAstro", true}},
         "1NT 2D",
         [](const Game& g, Seat s) {
             // ASTRO 2D shows four spades within a point range from weakTwoMinPoints to
             // extraValuesPoints.
             const BiddingThresholds& t = g.bid.thresholds;
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 4);
             EXPECT_EQ(g.shown[s].shownMinPoints, t.weakTwoMinPoints);
             EXPECT_EQ(g.shown[s].shownMaxPoints, t.extraValuesPoints);
             EXPECT_EQ(g.helpKey, "ASTRO");
         }},
        {"3H preempt then 4NT records nothing", Switches{}, "3H 4NT",
         [](const Game& g, Seat s) {
             // 4NT over a pre-empt leaves every shown length and the points at zero.
             EXPECT_EQ(g.shown[s].shownMinLength, (std::array<int, 4>{0, 0, 0, 0}));
             EXPECT_EQ(g.shown[s].shownMinPoints, 0);
             EXPECT_EQ(g.shown[s].firstBidSuit, NoSuit);
         }},
        {"3H preempt then 3NT", Switches{}, "3H 3NT",
         [](const Game& g, Seat s) {
             // 3NT over the pre-empt is read as at least oneNTMax points.
             EXPECT_EQ(g.shown[s].shownMinPoints, g.bid.thresholds.oneNTMax);
             EXPECT_EQ(g.bid.phase, BiddingPhase::Interference);
         }},
    };
    RunReadCases(cases);
}

TEST(InterpretAdvance, AdvancesOfOvercallsAndDoubles) {
    const std::vector<ReadCase> cases = {
        {"ASTRO 2D then 2H denies spades",
         {{"oneNTDefenceAstro", true}},
         "1NT 2D P 2H",
         [](const Game& g, Seat s) {
             // North opens 1NT, East bids 2D, South passes and West advances. 2H denies spades,
             // capping them at two, and marks the ASTRO overcall as used.
             EXPECT_EQ(s, West);
             EXPECT_EQ(g.shown[s].shownMaxLength[Spades], 2);
             EXPECT_EQ(g.shown[s].shownMaxPoints, 10);
             EXPECT_EQ(g.bid.phase, BiddingPhase::AfterAdvance);
             EXPECT_TRUE(g.bid.astroOvercallUsed);
         }},
        {"advance 1NT of a double while I is hearts", Switches{}, "1H X P 1NT",
         [](const Game& g, Seat s) {
             // Advancing the double of 1H with 1NT caps both majors at three, leaves diamonds open
             // at 9, and shows 6 to 9 points.
             EXPECT_EQ(g.shown[s].shownMaxLength[Hearts], 3);
             EXPECT_EQ(g.shown[s].shownMaxLength[Spades], 3);
             EXPECT_EQ(g.shown[s].shownMaxLength[Diamonds], 9);
             EXPECT_EQ(g.shown[s].shownMinPoints, 6);
             EXPECT_EQ(g.shown[s].shownMaxPoints, 9);
             EXPECT_EQ(g.bid.phase, BiddingPhase::AfterAdvance);
         }},
        {"Stayman over partner's 1NT overcall", Switches{}, "1H 1NT P 2C",
         [](const Game& g, Seat s) {
             // 2C over partner's 1NT overcall is read as Stayman with at least 6 points, and the
             // phase moves to OpenerRebid.
             EXPECT_TRUE(g.bid.staymanAsked);
             EXPECT_EQ(g.shown[s].shownMinPoints, 6);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
         }},
        {"free bid over partner's overcall", Switches{}, "1H 1S P 2C",
         [](const Game& g, Seat s) {
             // A new suit over partner's overcall records five clubs as West's first suit and
             // makes West the declarer.
             EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 5);
             EXPECT_EQ(g.shown[s].firstBidSuit, Clubs);
             EXPECT_EQ(g.declarerSeat, West);
         }},
    };
    // Each advance is read with the suit the double or overcall was made over.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingTable table(North, c.switches);
        // The auction is parsed up front so the calls can be read one at a time instead of through
        // readAll.
        const std::vector<Call> calls = ParseAuction(c.auction);
        Seat last = NoSeat;
        for (size_t i = 0; i < calls.size(); ++i) {
            // Just before the final call, the phase is forced to Interference and interferenceSuit
            // is set to the opening suit. The advance is then read against the suit the
            // intervening call was made over, while earlier calls are read unchanged.
            if (i + 1 == calls.size()) {
                table.g.bid.interferenceSuit = table.g.bid.openerSuit;
                table.g.bid.phase = BiddingPhase::Interference;
            }
            // Taken before read, so last is the seat making the final call, which is the seat the
            // check inspects.
            last = table.g.currentSeat;
            table.read(calls[i]);
        }
        c.check(table.g, last);
    }
}

}  // namespace
}  // namespace quorv::test
