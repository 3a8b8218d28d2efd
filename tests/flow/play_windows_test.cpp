// The side windows the play fills: played cards after every trick, the auction
// and the play summary at the end, and the Show play button of the human's turn.
#include <gtest/gtest.h>

#include "flow/play_loop.h"
#include "flow/session.h"
#include "model/dealing.h"
#include "support/deals.h"
#include "support/fake_view.h"

namespace quorv {
namespace {

using namespace test;

// Each test starts from a hand with declarer North in 4 spades, dummy South, West dealing and play
// paced; SetUp fills the hands and their tables again each time it runs.
struct PlayWindows : ::testing::Test {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;

    // Every pause and all three window options start off, and scoreDeal does nothing, so
    // PlayOutHand runs the 13 tricks straight through and shows only the windows a case turns on.
    void SetUp() override {
        s.settings.speechOn = false;
        s.settings.stepByStep = false;
        s.settings.allowTakeback = false;
        s.settings.delaySeconds = 0;
        s.settings.showPlayedCards = false;
        s.settings.showAuctionWindow = false;
        s.settings.showPlaySummary = false;
        s.engines.scoreDeal = [](Session&) {};
        g.dealer = West;
        SetHands(g,
                 {"AKQJT98.AKQ.2.32", "7.J9.AKQJT9.AKQJ", "65432.T8765..T98", ".432.876543.7654"});
        g.contract = Call::Bid(4, 1);
        g.contractStrain = 1;
        g.declarerSeat = North;
        g.dummySeat = South;
        g.humanSeatPlusOne = 0;
        s.run.playPaced = true;
        g.resetForPlayCard();
        FillHandTables(g);
    }
    // A copy of the fake view's record of side windows, each a window with its trick number, in
    // the order they were shown.
    std::vector<std::pair<SideWindow, int>> windows() const { return ts.view.sideWindows; }
};

TEST_F(PlayWindows, EachOptionFillsItsWindow) {
    using W = std::vector<std::pair<SideWindow, int>>;
    struct Case {
        bool playedCards, auction, summary;
        W expected;
    };
    W everyTrick;
    for (int t = 1; t <= 13; ++t) everyTrick.emplace_back(SideWindow::PlayedCards, t);
    W all = everyTrick;
    all.emplace_back(SideWindow::Auction, -1);
    // With all three options the 13 trick windows come first, then the auction with -1, then the
    // summary, which shows as the played cards of trick 13.
    all.emplace_back(SideWindow::PlayedCards, 13);
    const Case cases[] = {
        {false, false, false, {}},
        {true, false, false, everyTrick},
        {false, true, false, {{SideWindow::Auction, -1}}},
        {false, false, true, {{SideWindow::PlayedCards, 13}}},
        {true, true, true, all},
    };
    for (const Case& c : cases) {
        // SetUp runs again so each case plays the whole hand afresh; it leaves the view's record
        // alone, so that is cleared here.
        SetUp();
        ts.view.sideWindows.clear();
        s.settings.showPlayedCards = c.playedCards;
        s.settings.showAuctionWindow = c.auction;
        s.settings.showPlaySummary = c.summary;
        PlayOutHand(s);
        EXPECT_EQ(windows(), c.expected) << c.playedCards << c.auction << c.summary;
    }
}

TEST_F(PlayWindows, ShowPlayOpensAndClosesAndTheTurnClosesIt) {
    // humanSeatPlusOne holds the seat plus one, so East + 1 makes East the human seat.
    g.humanSeatPlusOne = East + 1;  // East leads
    int presses = 0;
    // The lambda pushes itself back onto the script each time it runs, so it answers every wait.
    // It acts only on East's turns with no card chosen yet: three Show play presses (open, close,
    // open), then a hint card and a claim.
    std::function<void()> turn = [&] {
        if (s.cardInput.awaitedSeat == East && !s.cardInput.cardChosen) {
            if (presses < 3) {
                PressShowPlay(s);
                ++presses;
            } else {
                PressCardHint(s);
                PressClaim(s);  // the rest at full speed, with no more turns
            }
        }
        ts.view.script.push_back(turn);
    };
    ts.view.script.push_back(turn);
    PlayOutHand(s);
    ts.view.script.clear();
    ASSERT_EQ(presses, 3);
    const std::vector<std::pair<SideWindow, int>> shown = {{SideWindow::PlayedCards, 13},
                                                           {SideWindow::PlayedCards, 13}};
    EXPECT_EQ(windows(), shown);
    // Closed by the second press, and again when the open window's turn ended.
    EXPECT_EQ(ts.view.closedWindows,
              (std::vector<SideWindow>{SideWindow::PlayedCards, SideWindow::PlayedCards}));
    EXPECT_FALSE(s.cardInput.playedCardsShown);
}

}  // namespace
}  // namespace quorv
