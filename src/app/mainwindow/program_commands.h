// Every command of the program attached to its main window, as the program
// starts it: the window's own commands are wired by its constructor; the
// commands that live in their own objects are attached here.
#pragma once

#include <memory>

class QSettings;

namespace quorv {

class frmQuorvant;

// `store` is the per-user settings store (recent files).
void AttachProgramCommands(frmQuorvant& window, std::unique_ptr<QSettings> store);

}  // namespace quorv
