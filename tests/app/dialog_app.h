// The main window over a session in a temporary folder, and a way to act on a
// modal dialog that a command opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

namespace quorv::test {

// A scripted view whose table changes reach the window, as the program's do.
struct SyncingView : FakeView {
    std::function<void()> onTable;
    void tableChanged() override {
        if (onTable) onTable();
    }
    // When set, the side windows are the window's own, as in the program.
    std::function<void(SideWindow, int)> onSideWindow;
    std::function<void(SideWindow)> onCloseSideWindow;
    void showSideWindow(SideWindow which, int count) override {
        FakeView::showSideWindow(which, count);
        if (onSideWindow) onSideWindow(which, count);
    }
    void closeSideWindow(SideWindow which) override {
        FakeView::closeSideWindow(which);
        if (onCloseSideWindow) onCloseSideWindow(which);
    }
};

// A scripted view whose table, score sheet, side windows and game list reach
// the program's window, as the program's view makes them.
struct WindowView : FakeView {
    frmQuorvant* w = nullptr;
    void tableChanged() override {
        if (w) w->syncFromModel();
    }
    void showScoreSheet(const ScoreBook& book) override {
        FakeView::showScoreSheet(book);
        if (w) w->sideWindows().showScore(book);
    }
    void showSideWindow(SideWindow which, int count) override {
        FakeView::showSideWindow(which, count);
        if (w) w->sideWindows().show(which, count);
    }
    void closeSideWindow(SideWindow which) override {
        FakeView::closeSideWindow(which);
        if (w) w->sideWindows().close(which);
    }
    void showGameList() override {
        if (w && w->hooks.showGameList) w->hooks.showGameList();
    }
};

// The program's window over a view V in a temporary folder, its file commands
// attached, from a settings file of the defaults with no sound and no
// messages, changed by `change`. Loading and showing it are the test's.
template <class V = WindowView>
struct WindowApp {
    TempDir dir;
    V view;
    RecordingLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;

    explicit WindowApp(const std::function<void(Settings&)>& change = {}) {
        s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        s.game.resetForStartup();
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.hideMessages = true;
        if (change) change(o);
        EXPECT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        view.w = w.get();
        files = &AttachFileCommands(
            *w,
            std::make_unique<QSettings>(QString::fromStdString((dir.path() / "store.ini").string()),
                                        QSettings::IniFormat));
    }
    void start() {
        w->Form_Load("");
        w->show();
    }
};

struct DialogApp {
    TempDir dir;
    SyncingView view;
    RecordingLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;

    DialogApp() {
        s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        s.game.resetForStartup();
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        view.onTable = [this] { w->syncFromModel(); };
    }
    // Writes a settings file from the defaults changed by `change`, then starts.
    void start(const std::function<void(Settings&)>& change = {}) {
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.stepByStep = true;
        if (change) change(o);
        ASSERT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w->Form_Load("");
    }
    Settings saved() const {
        return LoadSettings(s.paths.settingsFile(), s.paths.programDir.string()).settings;
    }
};

// Answers the loops' waits from the event pump as a player would (the Step
// button, the human's turns) and, the first time `when` holds, runs `act`
// there instead: a command given while the loop waits. A game that does not
// end is a failure, and it is stopped so the test goes on.
struct Pump {
    FakeView& view;
    Session& s;
    frmQuorvant& w;
    std::function<bool()> when;
    std::function<void()> act;
    bool done = false;
    bool stepping = true;  // Step waits are answered
    bool hinting = false;  // the human's cards are answered with Hint
    bool passing = false;  // the human's calls are answered with Pass
    int limit = 50000;     // dispatches before the game is taken as hung
    bool hung = false;
    std::string what = "the game does not end";
    std::function<void()> tick;

    Pump(FakeView& v, Session& session, frmQuorvant& window) : view(v), s(session), w(window) {
        tick = [this] {
            view.script.push_back(tick);
            if (!done && when && when()) {
                done = true;
                act();
                return;
            }
            if (stepping && s.run.waitingForUser && s.table.playButtons[BtnStep].visible) {
                w.syncFromModel();
                w.tableWidget()->playButton(BtnStep)->click();
            }
            if (passing && s.run.waitingForUser && s.biddingBox.visible)
                if (auto* box = w.findChild<frmHumanBid*>())
                    if (auto* pass = box->findChild<QPushButton*>("cmdPass");
                        pass && pass->isEnabled())
                        pass->click();
            const ButtonModel& hint = s.table.playButtons[BtnHint];
            if (hinting && s.cardInput.awaitedSeat >= 0 && !s.cardInput.cardChosen &&
                hint.visible && hint.enabled) {
                w.syncFromModel();
                w.tableWidget()->playButton(BtnHint)->click();
            }
            if (view.dispatches > limit) {
                if (!hung) ADD_FAILURE() << what;
                hung = true;
                s.run.playStopped = s.run.auctionStopped = true;
                s.run.waitingForUser = false;
            }
        };
        view.script.push_back(tick);
    }
    explicit Pump(DialogApp& a) : Pump(a.view, a.s, *a.w) {}
    ~Pump() { view.script.clear(); }
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs `act` on the dialog of type D once a command has opened it modally. A
// dialog still open afterwards is closed, so a test never hangs on it.
template <class D>
void WhenShown(std::function<void(D&)> act) {
    QTimer::singleShot(0, qApp, [act] {
        QWidget* open = QApplication::activeModalWidget();
        auto* d = qobject_cast<D*>(open);
        if (!d) {
            ADD_FAILURE() << "the dialog did not open";
            if (auto* other = qobject_cast<QDialog*>(open)) other->done(QDialog::Rejected);
            return;
        }
        act(*d);
        if (d->isVisible()) d->done(QDialog::Rejected);
    });
}

}  // namespace quorv::test
