/*
 * Drives ChooseCall, the engine's phase machine, with scripted routines so that only its dispatch
 * and bookkeeping are tested. Scripted fills every BiddingRoutines slot with a routine that logs
 * its name and then passes, bids above the contract, or doubles. Each table row sets the phase,
 * seats, contract and flags, then checks which routine ran first, the next phase, opener and
 * declarer, whether the seat bid, and that the exit guard stayed quiet. Further tests cover help
 * keys after Stayman, the point cap after a penalty-judgement pass, alternating pass codes, the
 * cleared explanation, an out-of-range phase, the exit guard's refusals and BidOrPass turning bids
 * into passes.
 */
#include <gtest/gtest.h>

#include "bidding/engine.h"
#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "model/helpers.h"

namespace quorv::test {
namespace {

// What every scripted routine does; kDouble also makes the penalty judgement answer true.
enum Outcome { kPass, kBid, kDouble };

// Every routine does the same scripted thing.
BiddingRoutines Scripted(Outcome outcome, std::vector<std::string>* calls = nullptr) {
    // act(name) returns a routine bound to its own name, so the log tells which slot ChooseCall
    // used; the log pointer stays null when a test does not read it.
    auto act = [outcome, calls](const char* name) {
        return [outcome, calls, name](EngineContext& s) {
            if (calls) calls->push_back(name);
            Game& g = s.game;
            if (outcome == kPass) {
                MakePass(s);
            } else if (outcome == kBid) {
                // With a bid on the table this writes strain 0 (notrump) with a level code one
                // below the contract's, which the rows accept as a legal higher bid with no guard
                // hit; with no bid it writes Bid(1, 1).
                Call c = g.contract.isBid() ? Call{0, g.contract.level - 1} : Call::Bid(1, 1);
                WriteCall(g, c, name);
            } else {
                WriteCall(g, Call::Double(), name);
                // Sets the doubled flag along with writing the call; the guard rows show that
                // doubling a doubled bid is refused.
                g.doubled = true;
            }
        };
    };
    BiddingRoutines r;
    r.openingBid = act("OpeningBid");
    r.responderBid = act("ResponderBid");
    r.secondHandOvercall = act("SecondHandOvercall");
    r.competitiveDispatch = act("CompetitiveDispatch");
    r.openerRebid = act("OpenerRebid");
    r.actAfterResponse = act("ActAfterResponse");
    r.forcedContinuation = act("ForcedContinuation");
    r.continueInCompetition = act("ContinueInCompetition");
    r.openerRebidInCompetition = act("OpenerRebidInCompetition");
    // The judgement slot returns a bool instead of writing a call, so it logs itself apart from
    // act; it answers yes only for kDouble.
    r.shouldPenaltyDouble = [outcome, calls](EngineContext&) {
        if (calls) calls->push_back("ShouldPenaltyDouble");
        return outcome == kDouble;
    };
    r.advanceDoubleAfterResponse = act("AdvanceDoubleAfterResponse");
    r.laterRoundBid = act("LaterRoundBid");
    return r;
}

// One dispatch case: starting phase and seats, the contract and its last bidder, the scripted
// outcome and flags, then the expected first routine (empty when none should run), next phase,
// opener, declarer and whether the seat passed.
struct PhaseRow {
    const char* name;
    BiddingPhase phase;
    Seat current, declarer, opener;
    Call contract;
    Seat lastBidder;
    Outcome outcome;
    bool interference = true;
    bool stayman = false;
    bool cappelletti = false;
    bool contractDoubled = false;
    // Expected.
    const char* routine;
    BiddingPhase nextPhase;
    Seat nextOpener, nextDeclarer;
    bool passed;
};

// k1H and k2H separate overcalls of one-level and two-level openings.
const Call k1H = Call::Bid(1, 2), k2H = Call::Bid(2, 2), kNone = Call::None();

// An overcall of 1H moves to Interference but one of 2H goes to LaterRounds, while a double of 2H
// still moves to Interference. With interference off, the defender passes and no routine runs. In
// ForcedContinuation the opener passes unprompted while West runs the routine. A yes judgement on
// an already doubled contract still ends in a pass.
const PhaseRow kRows[] = {
    {"opening pass keeps phase 0", BiddingPhase::NotOpened, North, West, East, kNone, 0, kPass,
     true, false, false, false, "OpeningBid", BiddingPhase::NotOpened, East, West, true},
    {"opening bid", BiddingPhase::NotOpened, North, West, East, kNone, 0, kBid, true, false, false,
     false, "OpeningBid", BiddingPhase::Opened, North, North, false},
    {"responder", BiddingPhase::Opened, South, North, North, k1H, North, kBid, true, false, false,
     false, "ResponderBid", BiddingPhase::Opened, North, North, false},
    {"overcall of a one-level opening", BiddingPhase::Opened, East, North, North, k1H, North, kBid,
     true, false, false, false, "SecondHandOvercall", BiddingPhase::Interference, North, East,
     false},
    {"overcall of a two-level opening", BiddingPhase::Opened, East, North, North, k2H, North, kBid,
     true, false, false, false, "SecondHandOvercall", BiddingPhase::LaterRounds, North, East,
     false},
    {"takeout double of a two-level opening", BiddingPhase::Opened, East, North, North, k2H, North,
     kDouble, true, false, false, false, "SecondHandOvercall", BiddingPhase::Interference, North,
     East, false},
    {"second hand passes", BiddingPhase::Opened, East, North, North, k1H, North, kPass, true, false,
     false, false, "SecondHandOvercall", BiddingPhase::Opened, North, North, true},
    {"interference off: no overcall", BiddingPhase::Opened, East, North, North, k1H, North, kBid,
     false, false, false, false, "", BiddingPhase::Opened, North, North, true},
    {"competitive dispatch", BiddingPhase::Interference, South, East, North, Call::Bid(2, 1), East,
     kBid, true, false, false, false, "CompetitiveDispatch", BiddingPhase::Interference, North,
     South, false},
    {"opener's rebid", BiddingPhase::OpenerRebid, North, South, North, Call::Bid(1, 1), South, kBid,
     true, false, false, false, "OpenerRebid", BiddingPhase::LaterRounds, North, South, false},
    {"opener's rebid passes", BiddingPhase::OpenerRebid, North, South, North, Call::Bid(1, 1),
     South, kPass, true, false, false, false, "OpenerRebid", BiddingPhase::LaterRounds, North,
     South, true},
    {"Stayman keeps phase 3", BiddingPhase::OpenerRebid, North, South, North, Call::Bid(3, 4),
     South, kBid, true, true, false, false, "OpenerRebid", BiddingPhase::OpenerRebid, North, South,
     false},
    {"defender after opening and response", BiddingPhase::OpenerRebid, East, South, North,
     Call::Bid(2, 3), South, kBid, true, false, false, false, "ActAfterResponse",
     BiddingPhase::LaterRounds, North, East, false},
    {"defender doubles after the response", BiddingPhase::OpenerRebid, East, South, North,
     Call::Bid(1, 1), South, kDouble, true, false, false, false, "ActAfterResponse",
     BiddingPhase::Interference, North, East, false},
    {"interference off: defender passes", BiddingPhase::OpenerRebid, East, South, North,
     Call::Bid(1, 1), South, kBid, false, false, false, false, "", BiddingPhase::OpenerRebid, North,
     South, true},
    {"forced continuation: opener passes", BiddingPhase::ForcedContinuation, North, East, North,
     Call::Bid(2, 3), East, kBid, true, false, false, false, "", BiddingPhase::ForcedContinuation,
     North, East, true},
    {"forced continuation", BiddingPhase::ForcedContinuation, West, East, North, Call::Bid(2, 3),
     East, kBid, true, false, false, false, "ForcedContinuation", BiddingPhase::ForcedContinuation,
     North, East, false},
    {"continuation in competition", BiddingPhase::AfterAdvance, West, East, North, Call::Bid(2, 3),
     East, kBid, true, false, false, false, "ContinueInCompetition", BiddingPhase::LaterRounds,
     North, East, false},
    {"opener rebids in competition", BiddingPhase::AfterAdvance, North, East, North,
     Call::Bid(1, 1), East, kBid, true, false, false, false, "OpenerRebidInCompetition",
     BiddingPhase::LaterRounds, North, North, false},
    {"penalty double", BiddingPhase::AfterAdvance, South, East, North, Call::Bid(2, 3), East,
     kDouble, true, false, false, false, "ShouldPenaltyDouble", BiddingPhase::LaterRounds, North,
     East, false},
    {"penalty double with Cappelletti in use", BiddingPhase::AfterAdvance, South, East, North,
     Call::Bid(2, 3), East, kDouble, true, false, true, false, "ShouldPenaltyDouble",
     BiddingPhase::LaterRounds, North, East, false},
    {"no penalty double of a doubled bid", BiddingPhase::AfterAdvance, South, East, North,
     Call::Bid(2, 3), East, kDouble, true, false, false, true, "ShouldPenaltyDouble",
     BiddingPhase::LaterRounds, North, East, true},
    {"pass after the judgement, Cappelletti", BiddingPhase::AfterAdvance, South, East, North,
     Call::Bid(2, 3), East, kPass, true, false, true, false, "ShouldPenaltyDouble",
     BiddingPhase::ForcedContinuation, North, East, true},
    {"advance of a double after the response", BiddingPhase::AdvanceAfterResponse, West, East,
     North, Call::Bid(2, 2), South, kBid, true, false, false, false, "AdvanceDoubleAfterResponse",
     BiddingPhase::LaterRounds, North, West, false},
    {"advancer passes", BiddingPhase::AdvanceAfterResponse, West, East, North, Call::Bid(2, 2),
     South, kPass, true, false, false, false, "AdvanceDoubleAfterResponse",
     BiddingPhase::LaterRounds, North, East, true},
    {"later rounds", BiddingPhase::LaterRounds, West, East, North, Call::Bid(2, 2), South, kBid,
     true, false, false, false, "LaterRoundBid", BiddingPhase::LaterRounds, North, East, false},
};

class PhaseMachine : public ::testing::TestWithParam<PhaseRow> {};

TEST_P(PhaseMachine, NextPhaseAndSeats) {
    const PhaseRow& row = GetParam();
    // The table is default-built and every field the dispatch reads is set from the row.
    BiddingTable t;
    Game& g = t.g;
    g.setSeatRing(row.current);
    g.bid.phase = row.phase;
    // Every row uses a one-suit opening; the Stayman test below varies the type.
    g.bid.openingType = opening::OneSuit;
    g.bid.staymanAsked = row.stayman;
    g.bid.cappellettiOvercallUsed = row.cappelletti;
    g.bid.active.interference = row.interference;
    g.declarerSeat = row.declarer;
    g.openerSeat = row.opener;
    g.contract = row.contract;
    g.lastBidder = row.lastBidder;
    g.doubled = row.contractDoubled;
    // Gives the acting seat a maximum above 12, the figure the post-judgement pass cap acts on.
    g.shown[row.current].shownMaxPoints = 15;

    std::vector<std::string> calls;
    ChooseCall(t.s, Scripted(row.outcome, &calls));

    EXPECT_EQ(g.bid.phase, row.nextPhase);
    EXPECT_EQ(g.openerSeat, row.nextOpener);
    EXPECT_EQ(g.declarerSeat, row.nextDeclarer);
    // callWasBid is true for doubles as well as bids: the double rows expect passed false.
    EXPECT_EQ(g.callWasBid, !row.passed);
    EXPECT_EQ(g.lastCallBySeat[row.current].isPass(), row.passed);
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // An empty routine name means the machine must decide without calling any routine.
    if (row.routine[0]) {
        // ASSERT stops the test so front() is never taken on an empty log.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), row.routine);
    } else {
        EXPECT_TRUE(calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PhaseMachine, ::testing::ValuesIn(kRows), QUORV_ROW_NAMES);

// With a 1NT opening and South's 2C in the rebid phase, Stayman asked gives the STAYMAN key and
// changes the opening type to TwoNT; without it the key is REBID and the type stays OneNT.
TEST(PhaseMachine, StaymanAndRebidHelpKeys) {
    for (bool stayman : {true, false}) {
        BiddingTable t;
        Game& g = t.g;
        g.setSeatRing(North);
        g.bid.phase = BiddingPhase::OpenerRebid;
        g.bid.openingType = opening::OneNT;
        g.bid.staymanAsked = stayman;
        g.declarerSeat = South;
        g.contract = Call::Bid(2, 4);
        g.lastBidder = South;
        ChooseCall(t.s, Scripted(kBid));
        EXPECT_EQ(g.helpKey, stayman ? "STAYMAN" : "REBID");
        EXPECT_EQ(g.bid.openingType, stayman ? opening::TwoNT : opening::OneNT);
    }
}

// After South passes following the penalty judgement, the shown maximum is capped: 15 drops to 12,
// while 10 stays 10.
TEST(PhaseMachine, PassAfterPenaltyJudgementCapsAtTwelve) {
    for (int shownMax : {15, 10}) {
        BiddingTable t;
        Game& g = t.g;
        g.setSeatRing(South);
        g.bid.phase = BiddingPhase::AfterAdvance;
        g.declarerSeat = East;
        g.openerSeat = North;
        g.contract = Call::Bid(2, 3);
        g.lastBidder = East;
        g.shown[South].shownMaxPoints = shownMax;
        ChooseCall(t.s, Scripted(kPass));
        EXPECT_EQ(g.shown[South].shownMaxPoints, std::min(shownMax, 12));
    }
}

// One table serves three passes by East, so state carries over: the code alternates Pass,
// RepeatedPass, Pass, and none counts as a bid.
TEST(PhaseMachine, RepeatedPassesAlternateCodes) {
    BiddingTable t;
    Game& g = t.g;
    const Call expected[] = {Call::Pass(), Call::RepeatedPass(), Call::Pass()};
    for (Call want : expected) {
        g.setSeatRing(East);
        ChooseCall(t.s, Scripted(kPass));
        EXPECT_EQ(g.lastCallBySeat[East], want);
        EXPECT_FALSE(g.callWasBid);
    }
}

// A leftover explanation does not survive a call that ends in a scripted pass.
TEST(PhaseMachine, ClearsTheExplanationOnEntry) {
    BiddingTable t;
    t.g.commentText = "old";
    t.g.setSeatRing(North);
    ChooseCall(t.s, Scripted(kPass));
    EXPECT_EQ(t.g.commentText, "");
}

// A phase past the known values calls no routine and writes nothing, leaving North's last call as
// None.
TEST(PhaseMachine, OutOfRangePhaseDoesNothing) {
    BiddingTable t;
    t.g.bid.phase = static_cast<BiddingPhase>(8);
    t.g.setSeatRing(North);
    std::vector<std::string> calls;
    ChooseCall(t.s, Scripted(kBid, &calls));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.g.lastCallBySeat[North], Call::None());
}

// Calls the guard refuses: the seat passes, nothing illegal is left behind.
struct GuardRow {
    const char* name;
    // The call the test rule writes.
    Call written;
    Call contract;
    // The state the written call is judged against: who bid last and whether that bid stands
    // doubled or redoubled.
    Seat lastBidder;
    bool doubled;
    bool redoubled;
};

// With North acting, South is partner and East an opponent. Each row breaks one rule: a bid that
// does not outrank, a level code below zero, a strain code of 6, a double of partner, of nothing
// or of a doubled bid, a redouble without a double or of one's own side's double, a second
// redouble, or RepeatedPass where Pass is due.
const GuardRow kGuardRows[] = {
    {"bid not higher", Call::Bid(1, 2), Call::Bid(1, 1), East, false, false},
    {"same bid", Call::Bid(2, 3), Call::Bid(2, 3), East, false, false},
    {"level code below zero", Call{1, -1}, Call::Bid(1, 1), East, false, false},
    {"strain out of range", Call{6, 3}, Call::None(), North, false, false},
    {"double of partner's bid", Call::Double(), Call::Bid(1, 1), South, false, false},
    {"double with no bid", Call::Double(), Call::None(), North, false, false},
    {"double of a doubled bid", Call::Double(), Call::Bid(1, 1), East, true, false},
    {"redouble of no double", Call::Redouble(), Call::Bid(1, 1), South, false, false},
    {"redouble of own double", Call::Redouble(), Call::Bid(1, 1), East, true, false},
    {"second redouble", Call::Redouble(), Call::Bid(1, 1), South, true, true},
    {"pass with the wrong code", Call::RepeatedPass(), Call::None(), North, false, false},
};

TEST(ExitGuard, RefusesIllegalCalls) {
    for (const GuardRow& row : kGuardRows) {
        SCOPED_TRACE(row.name);
        BiddingTable t;
        Game& g = t.g;
        g.setSeatRing(North);
        g.bid.phase = BiddingPhase::LaterRounds;
        g.contract = row.contract;
        g.lastBidder = row.lastBidder;
        g.doubled = row.doubled;
        g.redoubled = row.redoubled;
        BiddingRoutines r = Scripted(kPass);
        // Replaces the LaterRounds slot so the rule named test rule writes the row's call.
        r.laterRoundBid = [&](EngineContext& s) {
            WriteCall(s.game, row.written, "test rule");
            // A pass-coded write clears the bid flag, so that row checks only the pass code.
            if (row.written.isPass()) s.game.callWasBid = false;
        };
        ChooseCall(t.s, r);
        // Each refusal counts once, names the rule in the report, turns the call into a plain Pass
        // and leaves the doubled flag as the row set it.
        EXPECT_EQ(g.bid.guardHits, 1);
        EXPECT_NE(g.bid.lastGuardReport.find("test rule"), std::string::npos);
        EXPECT_EQ(g.lastCallBySeat[North], Call::Pass());
        EXPECT_FALSE(g.callWasBid);
        EXPECT_EQ(g.doubled, row.doubled);
    }
}

// The legal counterparts of refused rows: a double of East's undoubled bid, and North's redouble
// of partner South's doubled bid.
TEST(ExitGuard, AcceptsLegalDoublesAndRedoubles) {
    struct Case {
        Call written;
        Seat lastBidder;
        bool doubled;
    } cases[] = {{Call::Double(), East, false}, {Call::Redouble(), South, true}};
    for (const Case& c : cases) {
        BiddingTable t;
        Game& g = t.g;
        g.setSeatRing(North);
        g.bid.phase = BiddingPhase::LaterRounds;
        g.contract = Call::Bid(1, 1);
        g.lastBidder = c.lastBidder;
        g.doubled = c.doubled;
        BiddingRoutines r = Scripted(kPass);
        r.laterRoundBid = [&](EngineContext& s) { WriteCall(s.game, c.written, "test rule"); };
        ChooseCall(t.s, r);
        EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
        EXPECT_EQ(g.lastCallBySeat[North], c.written);
    }
}

// Writing no call at all also counts as a guard hit, and the seat is made to pass.
TEST(ExitGuard, RoutineThatWritesNothingPasses) {
    BiddingTable t;
    t.g.setSeatRing(North);
    t.g.bid.phase = BiddingPhase::LaterRounds;
    BiddingRoutines r = Scripted(kPass);
    r.laterRoundBid = [](EngineContext&) {};
    ChooseCall(t.s, r);
    EXPECT_EQ(t.g.bid.guardHits, 1);
    EXPECT_TRUE(t.g.lastCallBySeat[North].isPass());
}

// Against 1H, 2S outranks and stands; 1D is too low, 1H is equal, and level code -1 lies past
// seven, so these pass. callWasBid starts true so each pass must clear it.
TEST(BidOrPass, TooLowOrPastSevenBecomesAPass) {
    struct Case {
        Call bid;
        bool passes;
    } cases[] = {{Call::Bid(2, 1), false},
                 {Call::Bid(1, 3), true},
                 {Call::Bid(1, 2), true},
                 {Call{0, -1}, true}};
    for (const Case& c : cases) {
        BiddingTable t;
        t.g.setSeatRing(North);
        t.g.contract = Call::Bid(1, 2);
        t.g.callWasBid = true;
        BidOrPass(t.g, c.bid, "test");
        EXPECT_EQ(t.g.lastCallBySeat[North].isPass(), c.passes);
        EXPECT_EQ(t.g.callWasBid, !c.passes);
    }
}

// A bid that BidOrPass turns into a pass must not keep the inference or explanation its rule wrote
// afterwards.
TEST(BidOrPass, ARuleWhoseBidBecomesAPassShowsNothing) {
    BiddingTable t;
    Game& g = t.g;
    g.setSeatRing(North);
    g.bid.phase = BiddingPhase::LaterRounds;
    g.contract = Call::Bid(2, 1);
    g.lastBidder = East;
    g.shown[North].shownMinPoints = 6;
    // Snapshot of North's inference before the rule runs; the seat must end at exactly this value.
    const SeatInference before = g.shown[North];
    BiddingRoutines r = Scripted(kPass);
    // A rule that bids 1NT over 2S and records what that bid would show.
    r.laterRoundBid = [](EngineContext& s) {
        Game& gg = s.game;
        BidOrPass(gg, Call::Bid(1, 0), "a rule");
        gg.shown[North].shownMinPoints = 10;
        gg.shown[North].shownMaxLength[0] = 3;
        SetComment(s, "1SA", "", "1NT: a stopper");
    };
    ChooseCall(t.s, r);
    EXPECT_TRUE(g.lastCallBySeat[North].isPass());
    EXPECT_EQ(g.shown[North], before) << "the seat shows what it showed before";
    EXPECT_EQ(g.commentText, "") << "the explanation is a pass's";
    // bidTurnedIntoPass is a C string naming the rule, hence EXPECT_STREQ.
    EXPECT_STREQ(g.bid.bidTurnedIntoPass, "a rule");
    EXPECT_EQ(g.bid.guardHits, 0);
    // A rule whose bid stands keeps what it recorded.
    r.laterRoundBid = [](EngineContext& s) {
        BidOrPass(s.game, Call::Bid(3, 0), "a rule");
        s.game.shown[North].shownMinPoints = 10;
    };
    // Same table, contract still 2S: 3NT outranks it, so the recorded minimum stands and the
    // turned-into-pass note is empty again.
    ChooseCall(t.s, r);
    EXPECT_EQ(g.shown[North].shownMinPoints, 10);
    EXPECT_STREQ(g.bid.bidTurnedIntoPass, "");
}

}  // namespace
}  // namespace quorv::test
