// Exit: the question in the language in force, then the orderly end.
#include <QAction>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/mainwindow/frm_quorvant.h"
#include "flow/startup.h"
#include "model/file_probe.h"
#include "table/table_texts.h"

namespace quorv {

void frmQuorvant::mnuExit_Click() {
    if (exiting_) return;
    Session& s = session_;
    if (s.view->askYesNo(ExitQuestion(s.language()), ProgramTitle())) ExitProgram();
}

void frmQuorvant::ExitProgram() {
    // Once only: a nested wait that dispatches events may reach here again.
    if (exiting_) return;
    exiting_ = true;
    Session& s = session_;
    if (s.view->hasWaveOut() && s.settings.speechOn) s.view->say("grazie", s.language());
    if (hooks.closeMedia) hooks.closeMedia();
    if (FileExists(s.paths.gibInput())) {
        std::error_code ec;
        std::filesystem::remove(s.paths.gibInput(), ec);
    }
    if (hooks.gibRunning && hooks.gibRunning() && hooks.stopGib) hooks.stopGib();
    for (auto& f : hooks.beforeExit)
        if (f) f();
    s.settings.windowState = liveWindowState();
    saveSettings();
    if (hooks.endProgram) {
        hooks.endProgram(0);
        return;
    }
    // End at once, from however deep a wait: no loop resumes, no handler runs.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace quorv
