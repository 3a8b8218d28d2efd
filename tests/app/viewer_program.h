// The program started over a small PBN file in a temporary folder, as the
// viewer's tests drive it: its window, its file commands, Step waits answered.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/files/frm_games.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/table_widget.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"

namespace quorv::test {

// A scripted view whose table changes and game-list calls reach the window,
// as the program's view does.
struct AppView : FakeView {
    std::function<void()> onTable;
    std::function<void()> onGameList;
    int gameListShown = 0;
    void tableChanged() override {
        if (onTable) onTable();
    }
    void showGameList() override {
        ++gameListShown;
        if (onGameList) onGameList();
    }
};

// Game 1 holds commentary and the whole play of 4S by South; game 2 neither.
inline constexpr const char* kViewerPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n"
    "[South \"Sam\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "{A quiet auction}\r\n{and a careful defence}\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\n"
    "DA D5 D4 D2\r\nST S2 S6 S5\r\nHQ H3 H2 H7\r\nDK D6 DT D3\r\nC9 C7 C6 C4\r\n"
    "S4 S8 S7 SJ\r\nC2 C8 CQ CJ\r\nS3 S9 SA SQ\r\nH5 H4 H9 HK\r\nC3 CA CK CT\r\n"
    "H6 HJ H8 HA\r\nD7 DQ DJ D9\r\nD8 HT SK C5\r\n*\r\n\r\n"
    "[Board \"2\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"All\"]\r\n"
    "[Deal \"E:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"N\"]\r\n[Contract \"3NT\"]\r\n[Result \"9\"]\r\n\r\n";

struct ViewerProgram {
    TempDir dir;
    AppView view;
    RecordingLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;
    std::filesystem::path pbn = dir.path() / "club night.pbn";

    // `options` changes the settings the program starts with.
    explicit ViewerProgram(const std::function<void(Settings&)>& options = {}) {
        s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        s.game.resetForStartup();
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.delaySeconds = 0;
        o.hideMessages = true;
        if (options) options(o);
        EXPECT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        view.onTable = [this] { w->syncFromModel(); };
        view.onGameList = [this] {
            if (w->hooks.showGameList) w->hooks.showGameList();
        };
        files = &AttachFileCommands(
            *w,
            std::make_unique<QSettings>(QString::fromStdString((dir.path() / "store.ini").string()),
                                        QSettings::IniFormat));
        std::ofstream(pbn, std::ios::binary) << kViewerPbn;
        // Every Step wait is answered by a click on the Step button.
        armPump();
    }
    // Runs at each Step wait, before the click that answers it.
    std::function<void()> atStep;
    void armPump() {
        view.script.push_back([this] {
            armPump();
            QPushButton* step = w->tableWidget()->playButton(BtnStep);
            if (!s.run.waitingForUser || !step->isVisible() || !step->isEnabled()) return;
            if (atStep) atStep();
            QTest::mouseClick(step, Qt::LeftButton);
        });
    }
    frmGames* games() const { return files->gameList(); }
    void clickGame(int board) {
        for (int r = 0; r < games()->rowCount(); ++r) {
            if (games()->cellText(r, 0).toInt() != board) continue;
            clickRow(r);
            return;
        }
        ADD_FAILURE() << "no row for game " << board;
    }
    void clickRow(int row) {
        QTreeView* list = games()->list();
        const QModelIndex cell = list->model()->index(row, 0);
        list->scrollTo(cell);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
    }
    std::string title() const { return w->windowTitle().toStdString(); }
};

}  // namespace quorv::test
