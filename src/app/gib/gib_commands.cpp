/*
 * Creates the window's GIB process and joins it to the session. Also wires Start GIB, Stop GIB and
 * the exit hooks that ask whether GIB runs and stop it.
 */
#include "app/gib/gib_commands.h"

#include "app/gib/gib_process.h"
#include "app/mainwindow/frm_quorvant.h"
#include "flow/gib_link.h"

namespace quorv {

GibProcess* WireGibCommands(frmQuorvant& w) {
    Session& s = w.session();
    auto* process = new GibProcess(&w);
    process->setObjectName("oLaunch");
    AttachGibConsole(s, *process);
    // When the process object is destroyed, the session drops its console pointer only if it still
    // names this process. GIB then no longer counts as executing.
    QObject::connect(process, &QObject::destroyed, [&s, process] {
        if (s.gib.console == static_cast<GibConsole*>(process)) s.gib.console = nullptr;
        s.gib.executing = false;
    });
    w.onMenu("mnuStartGIB", [&w] {
        StartGib(w.session());
        w.syncFromModel();
    });
    w.onMenu("mnuStopGIB", [&w] {
        StopGib(w.session());
        w.syncFromModel();
    });
    w.hooks.gibRunning = [&s] { return s.gib.executing; };
    w.hooks.stopGib = [&s] { StopGib(s); };
    return process;
}

}  // namespace quorv
