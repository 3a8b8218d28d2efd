// Commands given while something else runs: Modify and Set contract during an
// auction or a play, and what the end of a deal leaves in the player's windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/dialogs/set_contract_dialog.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "flow/play_flow.h"
#include "table/side_windows.h"
#include "table/table_model.h"

using namespace quorv;
using test::DialogApp;
using test::Pump;
using test::WhenShown;

namespace {

// Deals and bids until an auction ends in a contract (step by step: the play
// waits for the Play command).
void DealToAContract(DialogApp& app) {
    for (int tries = 0; tries < 10; ++tries) {
        app.w->runMenu("mnuDealRandom");
        app.w->button("Bid")->trigger();
        if (app.s.game.contractText != "Pass") return;
    }
    FAIL() << "ten deals passed out";
}

int VisibleCallPictures(const Session& s) {
    int n = 0;
    for (const CallPicture& p : s.table.callPictures) n += p.visible ? 1 : 0;
    return n;
}

// The side windows are the window's own.
void RealSideWindows(DialogApp& app) {
    app.view.onSideWindow = [&app](SideWindow which, int count) {
        app.w->sideWindows().show(which, count);
    };
    app.view.onCloseSideWindow = [&app](SideWindow which) { app.w->sideWindows().close(which); };
}

// The auction window's four columns, a line per call under the seat's name.
std::array<std::vector<std::string>, 4> AuctionWindowLines(DialogApp& app) {
    std::array<std::vector<std::string>, 4> lines;
    for (int c = 0; c < 4; ++c) {
        QListWidget* list = app.w->sideWindows().auctionList(c);
        if (!list) continue;
        for (int i = 0; i < list->count(); ++i)
            lines[c].push_back(list->item(i)->text().toStdString());
    }
    return lines;
}

}  // namespace

TEST(CommandsMidway, ModifyIsNotOfferedWhileThePlayRuns) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    g.humanSeatPlusOne = 0;  // every hand face up: Modify is offered between deals
    Pump pump(app);
    DealToAContract(app);
    const std::string contract = g.contractText;
    ContractFromText parsed;
    ASSERT_TRUE(ParseContractText(contract, parsed));
    EXPECT_TRUE(app.w->button("Modify")->isEnabled()) << "offered once the auction is over";

    bool offered = true;
    pump.when = [&] { return !s.run.playStopped && g.trickNumber == 3 && s.run.waitingForUser; };
    pump.act = [&] {
        app.w->syncFromModel();
        offered = app.w->button("Modify")->isEnabled() || app.w->menuItem("mnuModify")->isEnabled();
        app.w->Toolbar1_ButtonClick("Modify");
    };
    app.w->button("Play")->trigger();
    ASSERT_TRUE(pump.done);
    EXPECT_FALSE(offered);
    EXPECT_FALSE(s.editor.modifyMode);
    EXPECT_FALSE(s.cardInput.modifyMode);
    // Played and scored at the contract of the auction.
    EXPECT_EQ(g.contractStrain, parsed.strain);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    ASSERT_EQ(app.log.contracts.size(), 1u);
    EXPECT_EQ(app.log.contracts[0], contract);
    EXPECT_TRUE(app.w->button("Modify")->isEnabled()) << "offered again after the play";
}

TEST(CommandsMidway, ModifyModeEndsWithItsDeal) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    g.humanSeatPlusOne = 0;
    app.w->runMenu("mnuDealRandom");
    const int edited = g.editedDealNumber;
    app.w->Toolbar1_ButtonClick("Modify");
    ASSERT_TRUE(s.editor.modifyMode);
    ASSERT_FALSE(app.w->button("Deal")->isEnabled());
    // Set contract offers Deal again while the mode is on.
    WhenShown<frmSetContract>([](frmSetContract& d) { d.okButton()->click(); });
    app.w->Toolbar1_ButtonClick("SetContract");
    ASSERT_TRUE(app.w->button("Deal")->isEnabled());

    app.w->button("Deal")->trigger();
    EXPECT_FALSE(s.editor.modifyMode);
    EXPECT_FALSE(s.cardInput.modifyMode);
    EXPECT_EQ(app.w->buttonPicture("Modify"), 8);
    EXPECT_TRUE(app.w->button("TopDown")->isEnabled());
    EXPECT_TRUE(app.w->button("LargeSmall")->isEnabled());
    // The next press starts the mode again; nothing turns the new deal into an edited one.
    app.w->Toolbar1_ButtonClick("Modify");
    EXPECT_TRUE(s.editor.modifyMode);
    EXPECT_EQ(g.editedDealNumber, edited);
}

TEST(CommandsMidway, SetContractDuringAnAuctionClearsItsCalls) {
    DialogApp app;
    app.start([](Settings& o) { o.showAuctionWindow = true; });
    RealSideWindows(app);
    Session& s = app.s;
    Game& g = s.game;
    Pump pump(app);
    int shownBefore = 0;
    bool stepShownAfter = true;
    std::array<std::vector<std::string>, 4> windowBefore;
    // At the Step wait before a computer's call, with calls already made.
    pump.when = [&] {
        return s.run.waitingForUser && s.table.playButtons[BtnStep].visible && g.callCount > 0;
    };
    pump.act = [&] {
        pump.stepping = false;  // the Go on of the abandoned wait is left alone
        shownBefore = VisibleCallPictures(s);
        windowBefore = AuctionWindowLines(app);
        WhenShown<frmSetContract>([](frmSetContract& d) {
            d.optLevel(3)->click();  // 4H by South
            d.optSuit(2)->click();
            d.optDeclarer(South)->click();
            d.okButton()->click();
        });
        app.w->Toolbar1_ButtonClick("SetContract");
        stepShownAfter = s.table.playButtons[BtnStep].visible;
    };
    app.w->runMenu("mnuDealRandom");
    app.w->button("Bid")->trigger();
    ASSERT_TRUE(pump.done);
    ASSERT_GT(shownBefore, 0);
    ASSERT_GT(windowBefore[0].size() + windowBefore[1].size() + windowBefore[2].size() +
                  windowBefore[3].size(),
              4u);
    EXPECT_EQ(g.contractText, "4H");
    EXPECT_EQ(VisibleCallPictures(s), 0);
    for (const LabelModel& l : s.table.seatLabels) EXPECT_FALSE(l.highlighted);
    EXPECT_FALSE(stepShownAfter) << "the abandoned wait's Go on";
    // The auction window keeps the seats' names and no call.
    const auto lines = AuctionWindowLines(app);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(lines[c].size(), 1u) << c;
    EXPECT_TRUE(app.w->sideWindows().auction()->isVisible());
}

namespace {

// Keeps the player's own table as the log takes it (the first deal logged),
// listed as the auction window lists an auction.
struct FirstTableLog : GameLog {
    int appended = 0;
    std::array<std::vector<std::string>, 4> auction;
    void appendDeal(Session& s) override {
        if (appended++ == 0) auction = AuctionColumns(s.game, s.language(), kWholeAuction);
    }
};

}  // namespace

TEST(CommandsMidway, AfterTheOtherTablesTheAuctionWindowShowsThePlayersTable) {
    for (const bool pairs : {true, false}) {
        DialogApp app;
        app.start([pairs](Settings& o) {
            o.stepByStep = o.allowTakeback = false;
            o.delaySeconds = 0;
            o.hideMessages = true;
            o.showAuctionWindow = true;
            o.showScoreSummary = false;
            o.rubberMode = false;
            o.mitchellMode = pairs;
            o.duplicateMode = !pairs;
        });
        RealSideWindows(app);
        FirstTableLog log;
        app.s.log = &log;
        app.s.game.humanSeatPlusOne = 0;
        app.w->runMenu("mnuDealRandom");
        ASSERT_GT(log.appended, 1) << (pairs ? "pairs" : "teams") << ": no other table";
        EXPECT_EQ(AuctionWindowLines(app), log.auction) << (pairs ? "pairs" : "teams");
        EXPECT_TRUE(app.w->sideWindows().auction()->isVisible());
    }
}

namespace {

// Sets three notrump by East in the Set contract dialog.
void SetThreeNotrumpByEast(DialogApp& app) {
    WhenShown<frmSetContract>([](frmSetContract& d) {
        d.optLevel(4)->click();
        d.optSuit(0)->click();
        d.optDeclarer(East)->click();
        d.okButton()->click();
    });
    app.w->Toolbar1_ButtonClick("SetContract");
}

// Card pictures lying where a play puts them: on a seat's spot in the centre
// or in the row of won tricks.
int PicturesOfAPlay(const Session& s) {
    const TableGeometry& geo = s.geometry;
    int n = 0;
    for (int i = 0; i < kCardPictures; ++i) {
        const CardPicture& c = s.table.cards[i];
        if (!c.visible) continue;
        for (const TablePoint& spot : geo.trickSpot)
            n += c.rect.left == spot.left && c.rect.top == spot.top ? 1 : 0;
        const bool inRow = c.rect.top == geo.trickRowTop || c.rect.top == geo.trickRowTop - 300;
        n += i >= kFirstBack && inRow && c.rect.left >= geo.trickRowLeft ? 1 : 0;
    }
    return n;
}

bool Shown(QWidget* w) { return w && w->isVisible(); }

}  // namespace

TEST(CommandsMidway, SetContractDuringAPlayLaysTheDealOutForTheNewContract) {
    // Every hand face up at a Step wait; the human South at its turn, with a card
    // marked from the keyboard.
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "South's turn" : "no human seat");
        DialogApp app;
        app.start([](Settings& o) { o.showPlayedCards = true; });
        RealSideWindows(app);
        Session& s = app.s;
        Game& g = s.game;
        g.humanSeatPlusOne = 0;  // the engine bids for every seat
        Pump pump(app);
        pump.hinting = human;
        DealToAContract(app);
        if (human) g.humanSeatPlusOne = South + 1;
        int onTableBefore = 0, markedBefore = -1;
        bool summaryBefore = false;
        // Three tricks won and a card of the fourth on the table.
        pump.when = [&] {
            const bool waiting = human ? s.cardInput.awaitedSeat >= 0 : s.run.waitingForUser;
            return !s.run.playStopped && g.trickNumber >= 4 && g.trickNumber <= 12 &&
                   g.trickRecords[g.trickNumber - 1].position >= 1 && waiting;
        };
        pump.act = [&] {
            pump.stepping = pump.hinting = false;
            onTableBefore = PicturesOfAPlay(s);
            summaryBefore = Shown(app.w->sideWindows().playedCards());
            if (human) {
                QApplication::setActiveWindow(app.w.get());
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : app.w.get(), Qt::Key_PageDown);
                markedBefore = s.cardInput.markedCard;
            }
            SetThreeNotrumpByEast(app);
        };
        app.w->button("Play")->trigger();
        ASSERT_TRUE(pump.done);
        ASSERT_GE(onTableBefore, 4);
        ASSERT_TRUE(summaryBefore);
        if (human) {
            ASSERT_GE(markedBefore, 0);
        }
        EXPECT_EQ(g.contractText, "3NT");

        app.w->syncFromModel();
        EXPECT_EQ(PicturesOfAPlay(s), 0) << "a card or trick of the abandoned play";
        int faces = 0, backs = 0;
        for (int i = 0; i < kCardPictures; ++i)
            (i < kFirstBack ? faces : backs) += s.table.cards[i].visible ? 1 : 0;
        EXPECT_EQ(faces, human ? 13 : 52) << "the hands shown whole";
        EXPECT_EQ(backs, human ? 39 : 0) << "the closed hands whole, no won trick";
        EXPECT_EQ(s.cardInput.markedCard, -1) << "the mark of the abandoned turn is drawn";
        EXPECT_EQ(app.w->statusPanel(PanelTricksNS + 1)->text(), "0");
        EXPECT_EQ(app.w->statusPanel(PanelTricksEW + 1)->text(), "0");
        EXPECT_FALSE(Shown(app.w->sideWindows().playedCards())) << "the abandoned tricks";
        EXPECT_FALSE(app.w->button("Claim")->isEnabled());
        EXPECT_TRUE(app.w->button("Play")->isEnabled());
        EXPECT_TRUE(app.w->button("Deal")->isEnabled());

        // Play then plays the whole deal at the new contract.
        pump.stepping = true;
        pump.hinting = human;
        app.w->button("Play")->trigger();
        EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
        ASSERT_EQ(app.log.contracts.size(), 1u);
        EXPECT_EQ(app.log.contracts[0], "3NT");
    }
}

TEST(CommandsMidway, SetContractLeavesNoEstimateOfTheAbandonedAuction) {
    // The contract is shown, or spoken with a pause between declarer and leader.
    for (const bool spoken : {false, true}) {
        SCOPED_TRACE(spoken ? "French, spoken" : "English, shown");
        DialogApp app;
        app.view.waveOut = spoken;
        app.start([spoken](Settings& o) {
            o.showEstimates = true;
            o.speechOn = spoken;
            o.language = spoken ? Language::French : Language::English;
        });
        RealSideWindows(app);
        Session& s = app.s;
        Game& g = s.game;
        g.humanSeatPlusOne = 0;  // the engine makes every call
        Pump pump(app);
        std::string before;
        // After a few calls, at the Step wait before the next one.
        pump.when = [&] {
            return s.run.waitingForUser && s.table.playButtons[BtnStep].visible && g.callCount > 2;
        };
        auto shownRanges = [&] {
            std::string text;
            if (!Shown(app.w->sideWindows().estimates())) return text;
            for (Seat seat = 0; seat < 4; ++seat) {
                text += app.w->sideWindows().pointsLabel(seat)->text().toStdString();
                for (SuitIndex suit = 0; suit < 4; ++suit)
                    text += app.w->sideWindows().lengthLabel(seat, suit)->text().toStdString();
            }
            return text;
        };
        pump.act = [&] {
            pump.stepping = false;
            before = shownRanges();
            SetThreeNotrumpByEast(app);
        };
        app.w->runMenu("mnuDealRandom");
        app.w->button("Bid")->trigger();
        ASSERT_TRUE(pump.done);
        ASSERT_NE(before.find_first_not_of(". "), std::string::npos) << "nothing shown before";
        const std::string after = shownRanges();
        EXPECT_EQ(after.find_first_not_of(". "), std::string::npos) << after;
        // The new contract is announced whole, in the status bar too.
        EXPECT_EQ(app.w->statusPanel(PanelAnnouncement + 1)->text().left(2), "3 ");
    }
}

TEST(CommandsMidway, ReDealDuringAPlayLeavesNoWindowOfTheAbandonedDeal) {
    DialogApp app;
    app.start([](Settings& o) { o.showPlayedCards = o.showAuctionWindow = true; });
    RealSideWindows(app);
    Session& s = app.s;
    Game& g = s.game;
    g.humanSeatPlusOne = 0;
    Pump pump(app);
    DealToAContract(app);
    bool shownBefore = false;
    pump.when = [&] { return !s.run.playStopped && g.trickNumber == 3 && s.run.waitingForUser; };
    pump.act = [&] {
        pump.stepping = false;
        shownBefore =
            Shown(app.w->sideWindows().playedCards()) && Shown(app.w->sideWindows().auction());
        app.w->button("ReDeal")->trigger();
    };
    app.w->button("Play")->trigger();
    ASSERT_TRUE(pump.done);
    ASSERT_TRUE(shownBefore);
    EXPECT_FALSE(Shown(app.w->sideWindows().playedCards())) << "the abandoned tricks";
    // The deal is laid out again with no call made: nor does the auction window
    // keep the calls.
    const auto lines = AuctionWindowLines(app);
    if (Shown(app.w->sideWindows().auction())) {
        for (int c = 0; c < 4; ++c) EXPECT_LE(lines[c].size(), 1u) << c;
    }
    EXPECT_TRUE(app.w->button("Bid")->isEnabled());
}
