// Start GIB and Stop GIB of the main window, over the window's GIB process.
#pragma once

namespace quorv {

class frmQuorvant;
class GibProcess;

// Creates the window's GIB process, attaches it to the session and wires the
// two menu items and the exit hooks. Returns the process (owned by the window).
GibProcess* WireGibCommands(frmQuorvant& w);

}  // namespace quorv
