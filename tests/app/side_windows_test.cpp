// The side windows over a maximised table: the game list, the game data and
// annotation windows and the score summary stay in front of the table when it
// is clicked, as tool windows of the main window, and their commands bring
// them back.
#include "table/side_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <fstream>

#include "app/files/frm_games.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

constexpr const char* kPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n"
    "[South \"Sam\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "{A quiet auction}\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\n"
    "DA D5 D4 D2\r\nST S2 S6 S5\r\nHQ H3 H2 H7\r\nDK D6 DT D3\r\nC9 C7 C6 C4\r\n"
    "S4 S8 S7 SJ\r\nC2 C8 CQ CJ\r\nS3 S9 SA SQ\r\nH5 H4 H9 HK\r\nC3 CA CK CT\r\n"
    "H6 HJ H8 HA\r\nD7 DQ DJ D9\r\nD8 HT SK C5\r\n*\r\n\r\n";

struct MaximisedProgram : test::WindowApp<> {
    std::filesystem::path pbn = dir.path() / "club.pbn";

    MaximisedProgram()
        : WindowApp([](Settings& o) {
              o.stepByStep = false;
              o.delaySeconds = 0;
              o.showScoreSummary = true;
              o.showGameData = true;
          }) {
        std::ofstream(pbn, std::ios::binary) << kPbn;
        armPump();
    }
    // Every Step wait is answered by a click on the Step button.
    void armPump() {
        view.script.push_back([this] {
            armPump();
            QPushButton* step = w->tableWidget()->playButton(BtnStep);
            if (s.run.waitingForUser && step->isVisible() && step->isEnabled())
                QTest::mouseClick(step, Qt::LeftButton);
        });
    }
    void clickTable() {
        TableWidget* table = w->tableWidget();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->rect().center());
        QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(5, 5));
    }
};

// A window the window manager keeps in front of the main window: a tool window
// whose transient parent is the main window.
::testing::AssertionResult InFrontOfTable(QWidget* side, QWidget* main) {
    if (!side) return ::testing::AssertionFailure() << "no window";
    if (!side->isVisible()) return ::testing::AssertionFailure() << "hidden";
    if (side->windowType() != Qt::Tool)
        return ::testing::AssertionFailure() << "window type " << side->windowType();
    QWindow* handle = side->windowHandle();
    if (!handle || handle->transientParent() != main->windowHandle())
        return ::testing::AssertionFailure() << "not a transient of the main window";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(SideWindows, StayInFrontOfTheMaximisedTableAndComeBackByTheirCommands) {
    MaximisedProgram app;
    Session& s = app.s;
    app.w->Form_Load(app.pbn.string());  // the viewer on the file's game list
    app.w->showMaximized();
    ASSERT_TRUE(s.run.pbnViewerOn);
    frmGames* games = app.files->gameList();
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(games->rowCount(), 1);
    s.game.humanSeatPlusOne = 0;    // the replays go on without Step
    games->ListView1_ItemClick(0);  // the game data and its annotations open
    frmGamedata* data = games->gameData();
    frmComment* comment = games->comment();

    app.clickTable();
    EXPECT_TRUE(InFrontOfTable(games, app.w.get()));
    EXPECT_TRUE(InFrontOfTable(data, app.w.get()));
    EXPECT_TRUE(InFrontOfTable(comment, app.w.get()));

    // The viewer's Play brings the list back to the front after its replay.
    games->hide();
    app.w->button("Bid")->trigger();
    app.w->button("Play")->trigger();
    ASSERT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    EXPECT_TRUE(InFrontOfTable(app.files->gameList(), app.w.get()));
    comment->close();

    // A whole deal of the program ends with the score summary.
    app.w->menuItem("mnuViewerON")->trigger();
    ASSERT_FALSE(s.run.pbnViewerOn);
    app.w->menuItem("mnuDealRandom")->trigger();
    ASSERT_EQ(app.log.appended, 1);
    PlacedWindow* score = app.w->sideWindows().score();
    app.clickTable();
    EXPECT_TRUE(InFrontOfTable(score, app.w.get()));
    EXPECT_TRUE(InFrontOfTable(app.w->sideWindows().auction(), app.w.get()));
    // Closed, it comes back with the next deal's summary.
    score->close();
    app.w->menuItem("mnuDealRandom")->trigger();
    EXPECT_TRUE(InFrontOfTable(app.w->sideWindows().score(), app.w.get()));
}

namespace {

// What the auction window shows, column by column.
std::vector<std::string> AuctionShown(frmQuorvant& w) {
    std::vector<std::string> shown;
    for (int c = 0; c < 4; ++c) {
        std::string column;
        if (QListWidget* l = w.sideWindows().auctionList(c))
            for (int i = 0; i < l->count(); ++i) column += l->item(i)->text().toStdString() + "|";
        shown.push_back(column);
    }
    return shown;
}

// Teams deals whose boxes read the auction window while they are up.
struct TeamsView : test::WindowView {
    Session* s = nullptr;
    std::vector<std::vector<std::string>> atBoxes;       // the window at each box of the deal
    std::vector<std::vector<std::string>> tableAtBoxes;  // the auction the game held then
    void message(const std::string& text, const std::string& title) override {
        test::WindowView::message(text, title);
        if (!w) return;
        atBoxes.push_back(AuctionShown(*w));
        std::vector<std::string> held;
        for (const auto& column : AuctionColumns(s->game, s->language(), kWholeAuction)) {
            std::string joined;
            for (const auto& item : column) joined += item + "|";
            held.push_back(joined);
        }
        tableAtBoxes.push_back(held);
    }
};

}  // namespace

// While the teams comparison's boxes are up, the auction window shows the
// player's own table, not the closed room bid again behind them.
TEST(SideWindows, TheAuctionWindowShowsThePlayersTableWhileTheDuplicateSummaryIsUp) {
    test::WindowApp<TeamsView> app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
        o.rubberMode = false;
        o.duplicateMode = true;
        o.mitchellMode = false;
        o.showAuctionWindow = true;
        o.showScoreSummary = false;
    });
    app.view.s = &app.s;
    app.start();
    app.s.game.humanSeatPlusOne = 0;
    int compared = 0, closedRoomBidOtherwise = 0;
    for (int deal = 0; deal < 12 && closedRoomBidOtherwise < 2; ++deal) {
        app.view.atBoxes.clear();
        app.view.tableAtBoxes.clear();
        app.w->menuItem("mnuDealRandom")->trigger();
        // The open room's box, then the closed room's: a passed-out open room shows only one.
        if (app.view.atBoxes.size() < 2) continue;
        ++compared;
        const std::vector<std::string>& players = app.view.atBoxes.front();
        const auto& closedRoom = app.view.tableAtBoxes.back();
        bool differs = false;
        for (int c = 0; c < 4; ++c) differs = differs || closedRoom[c] != players[c];
        if (differs) ++closedRoomBidOtherwise;
        for (size_t k = 1; k < app.view.atBoxes.size(); ++k)
            EXPECT_EQ(app.view.atBoxes[k], players) << "deal " << deal + 1 << ", box " << k + 1;
        EXPECT_EQ(AuctionShown(*app.w), players) << "deal " << deal + 1 << ", after OK";
    }
    EXPECT_GT(compared, 0);
    EXPECT_GT(closedRoomBidOtherwise, 0) << "no closed room bid otherwise than the player's table";
}
