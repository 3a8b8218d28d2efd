/*
 * Attaches the commands that live in their own objects: only the file commands, which receive the
 * settings store.
 */
#include "app/mainwindow/program_commands.h"

#include <QSettings>

#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"

namespace quorv {

void AttachProgramCommands(frmQuorvant& window, std::unique_ptr<QSettings> store) {
    AttachFileCommands(window, std::move(store));
}

}  // namespace quorv
