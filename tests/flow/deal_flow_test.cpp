/*
 * Tests the deal, redeal and play-card flow through a fake view and a scripted responder.
 * ParseDealNumberAnswer is checked on its own against a table. Every other test plays through
 * Deal, ReDeal or PlayCard, with scoring counted by the fixture's scoreDeal hook. The tests check
 * deal numbering and its one-time prompt, how dealer and first caller move, which buttons are left
 * on, what a missing or unreadable last-deal file does, a deal started inside play, and the player
 * names used at scoring.
 */
#include "flow/deal_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "flow/bidding_box.h"
#include "flow/commands.h"
#include "flow/play_flow.h"
#include "flow/session.h"
#include "responder.h"
#include "support/fake_view.h"
#include "table/table_model.h"
#include "table/table_texts.h"

namespace quorv {
namespace {

using namespace test;

TEST(DealNumberAnswer, Table) {
    struct Case {
        const char* answer;
        std::optional<int> stored;  // one below the deal made
    };
    // The stored value is one below the deal number, so "17" gives 16. Leading digits are kept
    // ("12ab" gives 11), and "123456" under a limit of 10000 gives 1233. Zero, negative or
    // non-numeric text gives 0 (deal 1), but empty or blank text gives no answer.
    const Case cases[] = {
        {"17", 16}, {"5", 4},           {"0", 0},
        {"-3", 0},  {"12ab", 11},       {"123456", 1233},
        {"1", 0},   {"", std::nullopt}, {"   ", std::nullopt},
        {"abc", 0}, {" 42", 41},        {"2.5", 2},
        {"3.5", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDealNumberAnswer(c.answer, 10000), c.stored) << '"' << c.answer << '"';
    // The second argument is the upper limit. With 50 as the limit, "99" is treated like an empty
    // answer rather than clamped.
    EXPECT_EQ(ParseDealNumberAnswer("99", 50), std::nullopt) << "out of range counts as empty";
}

// The fixture replaces scoreDeal with a counter, so tests can check which deals were scored
// without running real scoring.
struct DealFixture : ::testing::Test {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    Responder human{ts.s, ts.view};
    int scored = 0;

    void SetUp() override {
        // With step-by-step on, Deal stops after dealing and leaves Bid enabled and Deal disabled,
        // as the first test checks.
        s.settings.stepByStep = true;
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        s.settings.allowTakeback = false;
        s.settings.delaySeconds = 0;
        s.engines.scoreDeal = [this](Session&) { ++scored; };
    }
};

TEST_F(DealFixture, PromptOncePerRunAndNumbersContinue) {
    ts.view.textAnswers = {std::string("17")};
    Deal(s);
    EXPECT_EQ(g.randomDealNumber, 17);
    ASSERT_EQ(ts.view.prompts.size(), 1u);
    EXPECT_EQ(ts.view.prompts[0], "Deal number ? ");
    // A new run: the default answer is the last deal's number; confirming deals it again.
    g.askRandomDealNumber = true;
    g.randomDealNumber = 0;
    const auto deck17 = g.deck;
    ts.view.textAnswers = {std::nullopt};
    // With no scripted answers left, the fake view accepts the prompt's default. The deal is
    // therefore 17 again, with the same deck.
    ts.view.textAnswers.clear();  // the prompt's default is answered
    Deal(s);
    EXPECT_EQ(g.randomDealNumber, 17);
    EXPECT_EQ(g.deck, deck17);
    g.askRandomDealNumber = true;
    ts.view.textAnswers = {std::string("5")};
    Deal(s);
    EXPECT_EQ(g.randomDealNumber, 5);
    // Once the number is set, later deals count up from it without asking: 5 is followed by 6.
    Deal(s);
    EXPECT_EQ(g.randomDealNumber, 6);
    EXPECT_EQ(ts.view.prompts.size(), 3u) << "the fourth deal does not ask";
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_FALSE(s.commands.button("Deal"));
}

TEST_F(DealFixture, CancelledPromptDealsNothing) {
    ts.view.textAnswers = {std::nullopt};
    const auto deck = g.deck;
    const Seat dealer = g.dealer;
    Deal(s);
    EXPECT_EQ(g.deck, deck);
    EXPECT_EQ(g.dealer, dealer);
    EXPECT_FALSE(g.askRandomDealNumber);
    EXPECT_TRUE(s.run.auctionStopped);
    EXPECT_TRUE(s.run.playStopped);
}

// Dealer and first caller start at West, so a normal deal moves them on by one seat to North.
TEST_F(DealFixture, DealerMovesAndPendingSeatsAreOneShot) {
    ts.view.textAnswers = {std::string("1")};
    g.dealer = West;
    g.firstCaller = West;
    Deal(s);
    EXPECT_EQ(g.dealer, North);
    EXPECT_EQ(g.firstCaller, North);
    // A pending dealer replaces the usual move for one deal only. Afterwards both pending seats go
    // back to -1.
    g.pendingDealer = East;
    Deal(s);
    EXPECT_EQ(g.dealer, East);
    EXPECT_EQ(g.firstCaller, East) << "North moved on by one";
    EXPECT_EQ(g.pendingDealer, -1);
    EXPECT_EQ(g.pendingFirstCaller, -1);
    EXPECT_NE(s.table.caption.find("dealer"), std::string::npos);
    // ReDeal lays out the same deal and does not move the dealer.
    const auto deck = g.deck;
    ReDeal(s);
    EXPECT_EQ(g.dealer, East);
    EXPECT_EQ(g.deck, deck);
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_TRUE(s.commands.button("Deal"));
}

// With no last-deal file, ReDeal shows a message and leaves the caption, the Bid button and the
// dealer as they were.
TEST_F(DealFixture, ReDealWithoutAFileChangesNothing) {
    s.commands.setButton("Bid", false);
    s.table.caption = "before";
    const Seat dealer = g.dealer;
    ReDeal(s);
    ASSERT_FALSE(ts.view.messages.empty());
    EXPECT_EQ(s.table.caption, "before");
    EXPECT_FALSE(s.commands.button("Bid"));
    EXPECT_EQ(g.dealer, dealer);
}

TEST_F(DealFixture, ReDealOfAnUnreadableFileLeavesDealAndConditionedOn) {
    // As while an auction runs: Deal and Conditioned off, Bid off.
    DisableDealCommand(s.commands);
    DisableConditionedCommands(s.commands);
    s.commands.setButton("Bid", false);
    // The parent directory is created first, so that the unreadable file can be written where
    // ReDeal looks for it.
    std::filesystem::create_directories(s.paths.lastDealFile().parent_path());
    { std::ofstream(s.paths.lastDealFile()) << " R\n 1 0 0\nvulnerable\nvulnerable\n12\n"; }
    const Seat dealer = g.dealer;
    ReDeal(s);
    ASSERT_EQ(ts.view.messages.size(), 1u);
    EXPECT_TRUE(s.commands.button("Deal"));
    EXPECT_TRUE(s.commands.button("Conditioned"));
    EXPECT_FALSE(s.commands.button("Bid")) << "the rest stays as it was";
    EXPECT_EQ(g.dealer, dealer);
}

TEST_F(DealFixture, WholeChainWithANestedDealThatStopsThePlay) {
    s.settings.stepByStep = false;
    s.settings.allowTakeback = true;
    g.humanSeatPlusOne = 0;
    // The engine bids 1NT for the first caller, then passes.
    int calls = 0;
    // After the first call, a seat that has already passed gives RepeatedPass instead of Pass.
    // This lets the scripted auction end.
    s.engines.chooseCall = [&](EngineContext& ss) {
        Game& gg = ss.game;
        const Call c = calls++ == 0                                        ? Call::Bid(1, 0)
                       : gg.lastCallBySeat[gg.currentSeat] == Call::Pass() ? Call::RepeatedPass()
                                                                           : Call::Pass();
        gg.lastCallBySeat[gg.currentSeat] = c;
    };
    ts.view.textAnswers = {std::string("3")};
    bool nested = false;
    // The nested Deal runs with step-by-step on. It stops at Bid and halts the outer play, so the
    // first deal is never scored.
    human.stepActions.push_back([&] {
        // At the end of the first trick a new deal starts (and waits for Bid).
        nested = true;
        s.settings.stepByStep = true;
        Deal(s);
    });
    Deal(s);
    EXPECT_TRUE(nested);
    EXPECT_EQ(scored, 0) << "the stopped play is not scored";
    // Deal 3 comes from the answer, and the nested deal is 4.
    EXPECT_EQ(g.randomDealNumber, 4);
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_TRUE(std::filesystem::exists(s.paths.lastDealFile()));
}

// Three deals without step-by-step are each bid, played and scored, and Deal is enabled again at
// the end.
TEST_F(DealFixture, WholeChainScoresEveryDeal) {
    s.settings.stepByStep = false;
    g.humanSeatPlusOne = 0;
    ts.view.textAnswers = {std::string("1")};
    for (int i = 0; i < 3; ++i) Deal(s);
    EXPECT_EQ(scored, 3);
    EXPECT_EQ(g.randomDealNumber, 3);
    EXPECT_TRUE(s.commands.button("Deal"));
}

TEST_F(DealFixture, TablePlayersComeFromTheSaveTags) {
    s.settings.stepByStep = false;
    g.humanSeatPlusOne = 0;
    std::array<std::string, 4> atScore;
    s.engines.scoreDeal = [&](Session&) {
        ++scored;
        atScore = g.tags.playerNames;
    };
    s.saveTags.saveTagNorth = "Nora";
    s.saveTags.saveTagEast = "Eve";
    s.saveTags.saveTagSouth = "Sam";
    s.saveTags.saveTagWest = "Walt";
    g.tags.playerNames = {"old", "old", "old", "old"};
    ts.view.textAnswers = {std::string("1")};
    Deal(s);
    ASSERT_EQ(scored, 1);
    EXPECT_EQ(atScore, (std::array<std::string, 4>{"Nora", "Eve", "Sam", "Walt"}));
    ASSERT_NE(g.contractText, "Pass");

    // Playing the deal again takes the names in force then.
    s.saveTags.saveTagEast = "Ed";
    // PlayCard replays the deal and reads the save tags again, so the changed East name is used at
    // the second scoring.
    PlayCard(s);
    ASSERT_EQ(scored, 2);
    EXPECT_EQ(atScore[East], "Ed");
}

TEST_F(DealFixture, PlayCardRefusesABadContractText) {
    ts.view.textAnswers = {std::string("1")};
    Deal(s);
    // Each text is refused on its own. Messages are cleared each time, and the test checks that
    // nothing is scored and play stays stopped.
    for (const char* text : {"", "?", "Pass", "4B"}) {
        g.contractText = text;
        ts.view.messages.clear();
        PlayCard(s);
        EXPECT_EQ(ts.view.messages.size(), 1u) << text;
        EXPECT_EQ(scored, 0);
        EXPECT_TRUE(s.run.playStopped);
    }
}

}  // namespace
}  // namespace quorv
