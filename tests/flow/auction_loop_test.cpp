/*
 * Drives whole auctions through Bid with scripted engine calls and a responder that answers the
 * bidding box for the human seat. The fixture counts how often the deal is scored and reads back
 * the booked calls. The tests check the contract, the declarer, the enabled buttons, the
 * recommendation question, takebacks and the side windows refreshed after each call. The last
 * tests check the bidding box by itself. They prepare it from a booked auction, press its buttons,
 * and check button indexing and captions by language.
 */
#include "flow/auction_loop.h"

#include <gtest/gtest.h>

#include "flow/bidding_box.h"
#include "flow/call_step.h"
#include "flow/deal_flow.h"
#include "flow/load_game.h"
#include "responder.h"
#include "scripted_engines.h"
#include "table/side_windows.h"
#include "table/table_model.h"
#include "table/table_texts.h"

namespace quorv {
namespace {

using namespace test;

// The responder answers in the order its actions are queued, and Bid runs until the auction ends
// or stops.
struct AuctionFixture : ::testing::Test {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    ScriptedCalls engine;
    Responder human{ts.s, ts.view};
    // Counts the calls to the scoreDeal hook that SetUp installs.
    int scored = 0;
    int played = 0;

    void SetUp() override {
        engine.install(s);
        s.engines.scoreDeal = [this](Session&) { ++scored; };
        s.settings.stepByStep = true;  // the auction alone: no play afterwards
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        g.firstCaller = North;
        // Zero means no human seat; 3 is South in the tests below.
        g.humanSeatPlusOne = 0;
        s.run.auctionStopped = true;
    }
    // Gives the calls booked so far, in call order, from the first callCount entries of the
    // auction.
    std::vector<Call> record() const {
        std::vector<Call> r;
        for (int i = 0; i < g.callCount; ++i) r.push_back(g.auction[i].call());
        return r;
    }
};

TEST_F(AuctionFixture, FourPassesArePassedOut) {
    // With speech on and waveOut set, the passed-out auction must also be spoken as "passed".
    ts.view.waveOut = true;
    s.settings.speechOn = true;
    Bid(s);
    EXPECT_EQ(g.callCount, 4);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(g.contractText, "Pass");
    EXPECT_EQ(g.contract, Call::None());
    EXPECT_TRUE(s.run.auctionStopped);
    EXPECT_TRUE(s.commands.button("Deal"));
    ASSERT_FALSE(ts.view.messages.empty());
    EXPECT_EQ(ts.view.messages.back().first, "Passed out");
    EXPECT_NE(std::find(ts.view.said.begin(), ts.view.said.end(), "passed"), ts.view.said.end());
}

// North opens 1H and South raises to 4H, so North, who first named hearts, declares and South is
// dummy. A contract is not scored here, and every call picture is hidden once the auction ends.
TEST_F(AuctionFixture, ContractEndsTheAuctionWithItsDeclarer) {
    engine.calls = {B(1, H), P, B(4, H), P, P, P};
    Bid(s);
    EXPECT_EQ(g.callCount, 6);
    EXPECT_EQ(g.contractText, "4H");
    EXPECT_EQ(g.declarerSeat, North);
    EXPECT_EQ(g.dummySeat, South);
    EXPECT_EQ(scored, 0);
    EXPECT_TRUE(s.commands.button("Play"));
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_TRUE(s.commands.button("Modify")) << "no human seat: Modify enabled";
    for (const CallPicture& p : s.table.callPictures) EXPECT_FALSE(p.visible);
    EXPECT_EQ(g.helpKey, "START PLAY");
}

// The check runs inside the box action, while the human's call is awaited. PressPass then answers
// the box so the auction can go on.
TEST_F(AuctionFixture, ModifyStaysOffWhileTheAuctionRuns) {
    g.humanSeatPlusOne = 3;
    engine.calls = {P, P, P, P};
    bool checked = false;
    human.boxActions.push_back([&] {
        EXPECT_TRUE(GameRunning(s));
        EXPECT_FALSE(s.commands.button("Modify"));
        EXPECT_FALSE(s.commands.button("Deal"));
        EXPECT_FALSE(s.commands.button("ReDeal")) << "ReDeal is off while the box waits";
        checked = true;
        PressPass(s);
    });
    Bid(s);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(GameRunning(s));
}

TEST_F(AuctionFixture, HumanCallWithRecommendationYesRestoresEngineState) {
    // South is human and calls first; the engine would open 1S, the human opens 1H.
    g.humanSeatPlusOne = 3;
    g.firstCaller = South;
    s.settings.recommendBid = true;
    engine.calls = {B(1, S), P, P, P};
    ts.view.yesNoAnswers = {true};
    human.bid(1, H);
    Game beforeEngine;
    int interpretedAtSouth = 0;
    auto choose = s.engines.chooseCall;
    // Snapshots the game just before the engine's call for South, then changes what South has
    // shown. The test checks that these changes are gone when the human's call is interpreted.
    s.engines.chooseCall = [&](EngineContext& ss) {
        if (ss.game.currentSeat == South && ss.game.callCount == 0) beforeEngine = ss.game;
        choose(ss);
        ss.game.shown[South].shownMinPoints = 11;  // what the engine's opening shows
        ss.game.shown[South].shownMinLength[Spades] = 5;
    };
    Game atInterpret;
    auto interpret = s.engines.interpretCall;
    s.engines.interpretCall = [&](EngineContext& ss) {
        if (ss.game.currentSeat == South) {
            ++interpretedAtSouth;
            atInterpret = ss.game;
        }
        interpret(ss);
    };
    Bid(s);
    ASSERT_EQ(interpretedAtSouth, 1);
    ASSERT_EQ(ts.view.questions.size(), 1u);
    // The human's 1H differs from the engine's 1S, so exactly one question is asked; the yes
    // answer keeps 1H.
    EXPECT_EQ(ts.view.questions[0], "recommended bid was 1 spades\nconfirm your bid ?");
    // The state the interpreter saw is the one before the engine, plus the human's call.
    EXPECT_EQ(atInterpret.bid.phase, beforeEngine.bid.phase);
    EXPECT_EQ(atInterpret.bid.thresholds.extraValuesPoints,
              beforeEngine.bid.thresholds.extraValuesPoints);
    EXPECT_EQ(atInterpret.shown[South].shownMinPoints, beforeEngine.shown[South].shownMinPoints);
    EXPECT_EQ(atInterpret.shown[South].shownMinLength, beforeEngine.shown[South].shownMinLength);
    EXPECT_EQ(atInterpret.openerSeat, beforeEngine.openerSeat);
    EXPECT_EQ(atInterpret.lastCallBySeat[South], B(1, H));
    EXPECT_TRUE(atInterpret.callWasBid);
    EXPECT_EQ(atInterpret.commentText, "");
    EXPECT_EQ(g.contractText, "1H");
    EXPECT_EQ(g.declarerSeat, South);
}

// Answering no books the engine's 1S in place of the human's pass, and the engine never interprets
// the human's call.
TEST_F(AuctionFixture, RecommendationNoBooksTheEngineCall) {
    g.humanSeatPlusOne = 3;
    g.firstCaller = South;
    s.settings.recommendBid = true;
    engine.calls = {B(1, S), P, P, P};
    ts.view.yesNoAnswers = {false};
    human.pass();
    Bid(s);
    EXPECT_EQ(engine.interpreted, 0);
    EXPECT_EQ(g.contractText, "1S");
    EXPECT_EQ(g.auction[0].call(), B(1, S));
}

// When the human's call matches the recommendation, no question is asked and nothing is
// interpreted.
TEST_F(AuctionFixture, SameCallAsTheEngineAsksNothing) {
    g.humanSeatPlusOne = 3;
    g.firstCaller = South;
    s.settings.recommendBid = true;
    engine.calls = {B(1, S), P, P, P};
    human.bid(1, S);
    Bid(s);
    EXPECT_TRUE(ts.view.questions.empty());
    EXPECT_EQ(engine.interpreted, 0);
    EXPECT_EQ(g.contractText, "1S");
}

// A hint with a recommendation books the engine's call at once. So the box is seen once and no
// question is asked.
TEST_F(AuctionFixture, HintAdoptsTheEngineCall) {
    g.humanSeatPlusOne = 3;
    g.firstCaller = South;
    s.settings.recommendBid = true;
    engine.calls = {B(2, C), P, P, P};
    human.hint();
    Bid(s);
    EXPECT_TRUE(ts.view.questions.empty());
    EXPECT_EQ(g.auction[0].call(), B(2, C));
    ASSERT_EQ(human.boxSeen.size(), 1u);
}

// With no call from the engine, the hint leaves nothing to book. The box opens again and the
// human's 1NT is taken.
TEST_F(AuctionFixture, HintWithNothingToAdoptReopensTheBox) {
    g.humanSeatPlusOne = 3;
    g.firstCaller = South;
    engine.calls = {Call::None(), P, P, P};  // the engine writes no call
    human.hint();
    human.bid(1, NT);
    Bid(s);
    EXPECT_EQ(human.boxSeen.size(), 2u);
    EXPECT_EQ(g.auction[0].call(), B(1, NT));
}

// engine.calls holds South's recommendation, West's pass that is taken back, then South's new
// recommendation and the passes of West, North and East.
TEST_F(AuctionFixture, TakebackRightAfterTheHumanCall) {
    g.humanSeatPlusOne = 3;
    g.firstCaller = South;
    s.settings.allowTakeback = true;
    // South's recommendation, then West's turn is taken back; South calls again.
    engine.calls = {P, /*again*/ P, P, P, P, P};
    human.bid(1, D);
    // Runs at West's step after 1D; only South's call is booked by then.
    human.stepActions.push_back([this] {
        EXPECT_EQ(g.callCount, 1);
        PressTakeback(s);
    });
    human.bid(2, D);
    Bid(s);
    // Offered at West right after each call of South, and nowhere else.
    EXPECT_EQ(human.takebackOffered, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(record(), (std::vector<Call>{B(2, D), P, P, P}));
    EXPECT_EQ(g.contractText, "2D");
    EXPECT_EQ(human.boxSeen.size(), 2u);
}

// Each of the four setting combinations runs the same six calls. An enabled window is refreshed
// once per call, and the auction window is always given the whole auction.
TEST_F(AuctionFixture, AuctionAndEstimatesWindowsFollowEveryCall) {
    struct Case {
        bool auction, estimates;
    };
    for (const Case c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        ts.view.sideWindows.clear();
        s.settings.showAuctionWindow = c.auction;
        s.settings.showEstimates = c.estimates;
        engine.calls = {B(1, H), P, B(4, H), P, P, P};
        Bid(s);
        int auctions = 0, estimates = 0;
        for (const auto& [which, count] : ts.view.sideWindows) {
            if (which == SideWindow::Auction) {
                ++auctions;
                EXPECT_EQ(count, kWholeAuction);
            }
            if (which == SideWindow::Estimates) ++estimates;
        }
        EXPECT_EQ(auctions, c.auction ? 6 : 0);
        EXPECT_EQ(estimates, c.estimates ? 6 : 0);
    }
}

// All seats are human, so the engine calls are only recommendations. The hint right after 1C takes
// it back, and the second hint is ignored while that takeback runs.
TEST_F(AuctionFixture, TakebackAndForcedPassesRefreshTheAuctionWindow) {
    g.allHuman = true;
    g.humanSeatPlusOne = 3;
    s.settings.showAuctionWindow = true;
    engine.calls = {B(1, C), B(1, C), B(1, C), B(1, C), B(1, C)};  // recommendations only
    human.bid(1, C);
    human.hint();  // all human: takes 1C back
    human.hint();  // nothing while that takeback runs
    human.bid(1, D);
    human.allPass();
    Bid(s);
    EXPECT_EQ(record(), (std::vector<Call>{B(1, D), P, P, P}));
    int auctions = 0;
    for (const auto& w : ts.view.sideWindows) auctions += w.first == SideWindow::Auction;
    // 1C, its takeback, 1D and the three forced passes.
    EXPECT_EQ(auctions, 6);
}

// All-pass books three passes after 1C and ends the auction, then clears the request. It is
// enabled only in the second box, once a call is on the table.
TEST_F(AuctionFixture, AllPassInAllHumanMode) {
    g.allHuman = true;
    g.humanSeatPlusOne = 3;
    engine.calls = {B(1, C), B(1, C), B(1, C), B(1, C)};  // recommendations, never booked
    human.bid(1, C);
    human.allPass();
    Bid(s);
    EXPECT_EQ(record(), (std::vector<Call>{B(1, C), P, P, P}));
    EXPECT_FALSE(s.run.allPassRequested);
    EXPECT_EQ(g.contractText, "1C");
    ASSERT_EQ(human.boxSeen.size(), 2u);
    EXPECT_TRUE(human.boxSeen[1].allPassEnabled);
}

// Twenty-eight bid-and-pass pairs give 56 calls, and 7NT with three passes brings it to 60. North
// makes every bid at an even index, including 7NT, and NT was never named before, so North
// declares.
TEST_F(AuctionFixture, AllHumanAuctionBeyondFortyCalls) {
    g.allHuman = true;
    g.humanSeatPlusOne = 3;
    std::vector<Call> calls;
    for (int level = 1; level <= 7; ++level)
        for (StrainCode st : {C, D, H, S}) {
            human.bid(level, st);
            human.pass();
            calls.push_back(B(level, st));
            calls.push_back(P);
        }
    human.bid(7, NT);
    human.pass();
    human.pass();
    human.pass();
    Bid(s);
    EXPECT_EQ(g.callCount, 60);
    EXPECT_EQ(g.contractText, "7NT");
    EXPECT_EQ(g.declarerSeat, North);
}

TEST_F(AuctionFixture, AllHumanTakebackInTheBox) {
    g.allHuman = true;
    g.humanSeatPlusOne = 3;
    // The hint here is pressed before any call, so it has nothing to take back.
    human.hint();  // no call yet: nothing happens, the box waits on
    human.bid(1, S);
    human.hint();  // East asks to take North's 1S back
    human.hint();  // while that takeback runs the button does nothing
    human.bid(2, S);
    human.pass();
    human.pass();
    human.pass();
    Bid(s);
    EXPECT_EQ(record(), (std::vector<Call>{B(2, S), P, P, P}));
    EXPECT_EQ(g.declarerSeat, North);
}

// Every call is the computer's, so the responder waits at each of the four steps. No takeback is
// offered because the human has made no call.
TEST_F(AuctionFixture, StepByStepWaitsAtEveryComputerCall) {
    engine.calls = {P, P, P, P};
    Bid(s);
    EXPECT_EQ(human.steps, 4);
    for (bool offered : human.takebackOffered) EXPECT_FALSE(offered);
}

// The stored game is loaded inside the box action, and then ReDeal is run. After that the auction
// must stop without scoring and without asking for South's call.
TEST_F(AuctionFixture, GameLoadedDuringTheHumansCallStopsTheAuction) {
    // ReDeal and Deal are off while the box waits; the game list is not.
    s.pbn.store.read(
        "[Dealer \"E\"]\n[Vulnerable \"None\"]\n[Deal \"N:982.JT43.Q65.A87 "
        "AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\n",
        true);
    s.pbn.list = ScanGames(s.pbn.store);
    s.pbn.selectedGameIndex = 0;
    g.humanSeatPlusOne = 3;
    engine.calls = {B(1, C), /*E*/ P, /*S rec*/ P};
    human.boxActions.push_back([this] {
        EXPECT_FALSE(s.commands.button("ReDeal"));
        ASSERT_TRUE(LoadGame(s));
        ReDeal(s);
    });
    Bid(s);
    EXPECT_EQ(scored, 0) << "the stopped auction is not scored";
    EXPECT_EQ(engine.asked, 2) << "South's call is not asked for";
    EXPECT_FALSE(s.biddingBox.visible);
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_FALSE(s.commands.button("Play"));
}

// ---- The bidding box as tables ----

struct BoxCase {
    // Names the case in failure messages.
    const char* name;
    std::vector<Call> before;  // calls from North up to South's turn
    bool doubleOn, redoubleOn;
    // The button index of the highest bid so far, whose button and every lower one are hidden; -1
    // means none are hidden.
    int lastHidden;
};

TEST(BiddingBox, DoubleRedoubleAndHiddenBids) {
    const BoxCase cases[] = {
        {"opening", {}, false, false, -1},
        {"after an opponent's 2H", {P, B(2, H)}, true, false, 7},
        {"partner's 1NT doubled", {B(1, NT), X}, false, true, 4},
        {"partner doubled", {B(1, H), X, P}, false, false, 2},
        {"our 1S doubled", {B(1, S), X}, false, true, 3},
        {"after an opponent's 1D", {P, B(1, D)}, true, false, 1},
        {"redoubled", {B(1, C), X, XX, P}, false, false, 0},
    };
    for (const BoxCase& c : cases) {
        TestSession ts;
        Session& s = ts.s;
        Game& g = s.game;
        AuctionCounter a;
        // Puts the first caller that many seats before South, with 8 keeping the sum positive. Two
        // calls give (2 - 2 + 8) % 4 = 0, North; four calls give South itself.
        g.firstCaller = (South - static_cast<int>(c.before.size()) + 8) % 4;
        g.resetAuction();
        BeginAuction(g, a);
        // Books each call at the current seat and then moves the seat ring on, as an auction
        // would.
        for (Call call : c.before) {
            g.lastCallBySeat[g.currentSeat] = call;
            BookCall(g, a);
            g.setSeatRing(NextSeat(g.currentSeat));
        }
        ASSERT_EQ(g.currentSeat, South) << c.name;
        PrepareBiddingBox(s.biddingBox, s.game, s.language());
        EXPECT_EQ(s.biddingBox.doubleEnabled, c.doubleOn) << c.name;
        EXPECT_EQ(s.biddingBox.redoubleEnabled, c.redoubleOn) << c.name;
        EXPECT_EQ(s.biddingBox.lastHiddenBid, c.lastHidden) << c.name;
        EXPECT_FALSE(s.biddingBox.allPassEnabled) << c.name;
        EXPECT_EQ(s.biddingBox.caption, "Your bid - South") << c.name;
    }
}

// South is to call, and East's 2H is the contract to beat.
TEST(BiddingBox, ButtonsAnswer) {
    TestSession ts;
    Session& s = ts.s;
    Game& g = s.game;
    g.resetAuction();
    g.setSeatRing(South);
    g.contract = B(2, H);
    g.lastBidder = East;
    // Each press answers the box, so the box must be shown and waiting again before the next
    // press.
    auto wait = [&] {
        s.run.waitingForUser = true;
        s.biddingBox.visible = true;
    };
    wait();
    PressBidButton(s, ButtonOfBid(B(2, D)));  // not higher: ignored
    EXPECT_TRUE(s.biddingBox.visible);
    EXPECT_TRUE(s.run.waitingForUser);
    PressRedouble(s);  // not allowed: ignored
    EXPECT_TRUE(s.run.waitingForUser);
    PressBidButton(s, ButtonOfBid(B(2, S)));
    EXPECT_FALSE(s.biddingBox.visible);
    EXPECT_FALSE(s.run.waitingForUser);
    EXPECT_EQ(s.run.humanCall, B(2, S));
    EXPECT_TRUE(s.run.humanCallIsBid);

    wait();
    PressDouble(s);
    EXPECT_EQ(s.run.humanCall, X);
    EXPECT_FALSE(s.run.humanCallIsBid);

    wait();
    PressPass(s);
    EXPECT_EQ(s.run.humanCall, P);
    // South's last call is now a pass, so a second pass is given as a repeated pass.
    g.lastCallBySeat[South] = P;
    wait();
    PressPass(s);
    EXPECT_EQ(s.run.humanCall, Call::RepeatedPass());

    wait();
    // AllPass is ignored outside all-human mode, but the hint answers the box with a hint request.
    PressAllPass(s);  // not all human: nothing
    EXPECT_TRUE(s.run.waitingForUser);
    PressBidHint(s);
    EXPECT_EQ(s.run.humanCall, Call::HintRequest());
    EXPECT_FALSE(s.run.waitingForUser);
}

// There are five buttons per level, so index = (level - 1) * 5 + strain: 7 is 2H and 34 is 7NT.
// The loop checks that index and bid convert back and forth for every button.
TEST(BiddingBox, ButtonIndexing) {
    EXPECT_EQ(BidOfButton(0), B(1, C));
    EXPECT_EQ(BidOfButton(4), B(1, NT));
    EXPECT_EQ(BidOfButton(7), B(2, H));
    EXPECT_EQ(BidOfButton(34), B(7, NT));
    for (int k = 0; k < kBidButtons; ++k) EXPECT_EQ(ButtonOfBid(BidOfButton(k)), k);
}

TEST(BiddingBox, CaptionsByLanguage) {
    EXPECT_EQ(BiddingBoxCaption(Language::Italian, West), "Tocca a te - Ovest");
    EXPECT_EQ(BiddingBoxCaption(Language::French, North), "Vos enchères - Nord");
    // The second argument picks the hint button's caption, so it reads differently with true and
    // with false.
    EXPECT_EQ(BiddingBoxButtonCaptions(Language::French, true).hint, "&Arrière");
    EXPECT_EQ(BiddingBoxButtonCaptions(Language::Italian, false).hint, "&Computer");
}

// Double and a repeated pass are named in the question like any bid.
TEST(RecommendedBid, QuestionByLanguage) {
    EXPECT_EQ(RecommendedBidQuestion(Language::French, X),
              "Quorvantile recommandation est contre\nconfirmez-vous votre choix ?");
    EXPECT_EQ(RecommendedBidQuestion(Language::Italian, B(3, NT)),
              "Quorvantile liciterebbe 3 senza\nconfermi la tua licita ?");
    EXPECT_EQ(RecommendedBidQuestion(Language::English, Call::RepeatedPass()),
              "recommended bid was pass\nconfirm your bid ?");
}

}  // namespace
}  // namespace quorv
