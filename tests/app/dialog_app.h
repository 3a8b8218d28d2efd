// The main window over a session in a temporary folder, and a way to act on a
// modal dialog that a command opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/mainwindow/frm_quorvant.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"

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
