/*
 * Replays auctions through a ReadingTable so each call goes through InterpretCall and is booked,
 * then checks what a seat is shown to hold and the phase, slam or relay state left in g.bid. Most
 * tests first read a short auction to reach a position. Some then overwrite fields of g.bid or
 * g.shown by hand before reading the next call. Those overwrites only affect calls read after
 * them, so the order of readAll calls and assignments sets the position under test. Point limits
 * are checked against g.bid.thresholds rather than fixed numbers, so they hold for any threshold
 * values.
 */
#include "interpret_fixture.h"

namespace quorv::test {
namespace {

// The rows fix what counts as a jump against the current contract. 1S then 3H or 2NT is a jump,
// while 1S then 2H or 3S is not. 2C then 4C is not a jump. With no contract, 2S is never a jump.
TEST(IsJumpBid, AgainstTheHighestBid) {
    struct Row {
        const char* contract;  // "" for none
        const char* call;
        bool jump;
    };
    const Row rows[] = {
        {"1S", "3H", true},  {"1S", "3S", false}, {"1S", "2H", false},  {"1H", "2S", true},
        {"1S", "2NT", true}, {"1H", "1S", false}, {"2C", "4C", false},  {"1C", "3D", true},
        {"", "2S", false},   {"1NT", "3C", true}, {"1NT", "2S", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.contract) + " " + r.call);
        Game g;
        // An empty contract string becomes Call::None(). The call under test is East's last call
        // because currentSeat is East.
        g.contract = *r.contract ? ParseCall(r.contract) : Call::None();
        g.currentSeat = East;
        g.lastCallBySeat[East] = ParseCall(r.call);
        EXPECT_EQ(IsJumpBid(g), r.jump);
    }
}

TEST(InterpretCall, TrumpQueenRelayAnswersBySteps) {
    struct Row {
        const char* relay;
        const char* answer;
        int kings;
        int queenState;
    };
    // Over 5D, the answers 5S, 5NT, 6C and 6D give zero to three kings. 5H instead sets the queen
    // state to 0. 5C answered by 5H leaves both fields at -1.
    const Row rows[] = {
        {"5D", "5H", -1, 0}, {"5D", "5S", 0, -1}, {"5D", "5NT", 1, -1}, {"5D", "6C", 2, -1},
        {"5D", "6D", 3, -1}, {"5S", "6S", 3, -1}, {"5H", "5S", -1, 0},  {"5C", "5H", -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.relay) + " " + r.answer);
        ReadingTable table(North, {{"gerber", false}});
        // With North dealing, the calls alternate N E S W. The relay is North's ninth call of the
        // table, so the answer read next is South's, which is why kingsShown is checked for South.
        table.readAll(std::string("1S P 3S P 4NT P 5C P ") + r.relay + " P");
        // North's relay has just been made.
        table.g.bid.queenRelayPending = true;
        table.g.bid.trumpQueenState = -1;
        table.readAll(r.answer);
        EXPECT_EQ(table.g.shown[South].kingsShown, r.kings);
        EXPECT_EQ(table.g.bid.trumpQueenState, r.queenState);
        EXPECT_FALSE(table.g.bid.queenRelayPending);
    }
}

TEST(InterpretCall, LebensohlRelayAndContinuation) {
    const Switches leb = {{"lebensohl", true}};
    const std::vector<ReadCase> cases = {
        {"2NT relay", leb, "1NT 2H 2NT",
         [](const Game& g, Seat) {
             EXPECT_EQ(g.bid.lebensohlSuit, Hearts);
             EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
             EXPECT_EQ(g.helpKey, "LEBENSOHL");
         }},
        {"cue-bid", leb, "1NT 2H 3H",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMaxLength[Hearts], 2);
             EXPECT_EQ(g.shown[s].shownMinLength[Spades], 4);
             // The cue-bid's lower bound is combinedGame minus oneNTMax, the points needed with a
             // maximum 1NT to reach game. The weak suit after the relay is capped one point below
             // that.
             EXPECT_EQ(g.shown[s].shownMinPoints,
                       g.bid.thresholds.combinedGame - g.bid.thresholds.oneNTMax);
         }},
        {"slow 3NT after the relay", leb, "1NT 2H 2NT P 3C P 3NT",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Hearts], 3);
             EXPECT_EQ(g.shown[s].shownMaxLength[Spades], 3);
             EXPECT_EQ(g.shown[s].shownMinLength[Diamonds], 4);
             EXPECT_EQ(g.bid.interferenceSuit, Hearts);
         }},
        {"weak suit after the relay", leb, "1NT 2H 2NT P 3C P 3D",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinLength[Diamonds], 5);
             EXPECT_EQ(g.shown[s].shownMaxPoints,
                       g.bid.thresholds.combinedGame - g.bid.thresholds.oneNTMax - 1);
         }},
        {"strong spades after the relay", leb, "1NT 2H 2NT P 3C P 3S",
         [](const Game& g, Seat s) {
             EXPECT_EQ(g.shown[s].shownMinPoints,
                       g.bid.thresholds.combinedGame - g.bid.thresholds.oneNTMax);
         }},
    };
    RunReadCases(cases);
}

// The later rounds: cue-bids, notrump bids and suits.
TEST(InterpretCall, LaterRounds) {
    const std::vector<ReadCase> cases = {
        {"2NT after a six-card suit is balanced", Switches{}, "1S P 2C P 2S P 2NT",
         [](const Game& g, Seat s) {
             // Dealer North makes South the caller of 2NT, after North's spade rebid over South's
             // 2C.
             EXPECT_EQ(s, South);
             EXPECT_EQ(g.shown[s].shownMinLength, (std::array<int, 4>{2, 2, 2, 2}));
             EXPECT_EQ(g.shown[s].shownMaxLength, (std::array<int, 4>{4, 4, 4, 4}));
             EXPECT_EQ(g.bid.slamPhase, SlamPhase::Off);
             EXPECT_EQ(g.bid.phase, BiddingPhase::LaterRounds);
         }},
        {"rebid of the first suit adds a card", Switches{}, "1S P 2C P 2S P 3C",
         [](const Game& g, Seat s) { EXPECT_EQ(g.shown[s].shownMinLength[Clubs], 5); }},
    };
    RunReadCases(cases);
}

TEST(InterpretCall, OpenersSecondSuitWithAndWithoutAJump) {
    for (bool jump : {true, false}) {
        SCOPED_TRACE(jump);
        // North opens 1C, then rebids and later shows diamonds.
        ReadingTable table(North, {{"cuebids", false}, {"fiveCardMajors", false}});
        // After this auction North is to call again.
        table.readAll("1S P 1NT P 2C P 2S P");
        // These assignments place North in the later rounds with spades as its only bid suit, so
        // the diamond bid becomes its second suit.
        table.g.bid.phase = BiddingPhase::LaterRounds;
        SeatInference& me = table.g.shown[North];
        me.secondBidSuit = NoSuit;
        me.firstBidSuit = Spades;
        // 3D is the cheapest diamond bid over 2S, so 4D is the jump. The jump shows at least
        // extraValuesPoints + 1, while 3D shows at most extraValuesPoints.
        table.readAll(jump ? "4D" : "3D");
        const BiddingThresholds& t = table.t();
        EXPECT_EQ(me.shownMinLength[Spades], 5);
        EXPECT_EQ(me.shownMinLength[Diamonds], 4);
        EXPECT_EQ(me.secondBidSuit, Diamonds);
        if (jump)
            EXPECT_EQ(me.shownMinPoints, t.extraValuesPoints + 1);
        else
            EXPECT_EQ(me.shownMaxPoints, t.extraValuesPoints);
        EXPECT_LE(me.shownMinPoints, me.shownMaxPoints);
    }
}

// North opened 1S and raised South's clubs to game; South has shown clubs first
// and North exactly four of them.
void ClubGame(ReadingTable& table, bool fitAgreed) {
    // South is to call after this auction. The fields set below fix the trump suit and North's
    // club length, which the cue-bid reading depends on.
    table.readAll("1S P 2C P 5C P");
    table.g.shown[South].firstBidSuit = Clubs;
    table.g.shown[North].shownMinLength[Clubs] = 4;
    table.g.bid.fitAgreed = fitAgreed;
}

TEST(InterpretCall, CueBidRounds) {
    {
        ReadingTable table(North, {{"cuebids", true}});
        ClubGame(table, false);
        table.readAll("6D");
        EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::Started);
        EXPECT_EQ(table.g.bid.slamTrumpSuit, Clubs);
        EXPECT_EQ(table.g.shown[South].secondBidSuit, NoSuit);
        table.readAll("P 6H");
        EXPECT_EQ(table.g.bid.firstRoundControls[North][Hearts], 1);
        EXPECT_EQ(table.g.helpKey, "CUEBIDS");
        // Without an agreed fit, South's 7C shows four clubs, enough for eight with North's four,
        // and the slam phase stays Started.
        table.readAll("P 7C");  // trump without an agreed fit: length for eight
        EXPECT_EQ(table.g.shown[South].shownMinLength[Clubs], 4);
        EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::Started);
    }
    {
        ReadingTable table(North, {{"cuebids", true}});
        ClubGame(table, true);
        // With the fit agreed, 7C moves the auction into ShowingControls. North's later 7D then
        // books a second-round diamond control.
        table.readAll("6D P 6H P 7C");
        EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::ShowingControls);
        table.readAll("P 7D");
        EXPECT_EQ(table.g.bid.secondRoundControls[North][Diamonds], 1);
        EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::ShowingControls);
    }
    {
        ReadingTable table(North, {{"cuebids", true}});
        ClubGame(table, false);
        table.readAll("6D P P");  // the partner of the last bidder passes
        EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::Off);
    }
    {
        // Without cue-bids the new suit is a plain second suit.
        ReadingTable table(North, {{"cuebids", true}});
        ClubGame(table, false);
        // Both sides' switches are turned off after the setup so that only the 6D call is read
        // without cue-bids.
        table.setSwitch(1, "cuebids", false);
        table.setSwitch(0, "cuebids", false);
        table.readAll("6D");
        EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::Off);
        EXPECT_EQ(table.g.shown[South].secondBidSuit, Diamonds);
        EXPECT_EQ(table.g.shown[South].shownMinLength[Clubs], 5);
    }
}

TEST(InterpretCall, PassByPartnerOfLastBidderEndsCueBidding) {
    ReadingTable table(North);
    table.readAll("1S P 4S P");
    // The phase, declarer and slam state are forced so that North is the partner of the last
    // bidder when it passes.
    table.g.bid.slamPhase = SlamPhase::ShowingControls;
    table.g.declarerSeat = South;
    table.g.bid.phase = BiddingPhase::LaterRounds;
    table.readAll("P");  // North, partner of the last bidder
    EXPECT_EQ(table.g.bid.slamPhase, SlamPhase::Off);
}

}  // namespace
}  // namespace quorv::test
