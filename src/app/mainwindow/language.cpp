// The window half of SetLanguage, and the settings file as the window uses it.
#include <QAction>

#include "app/mainwindow/frm_quorvant.h"

namespace quorv {

void frmQuorvant::applyLanguage() { syncFromModel(); }

void frmQuorvant::loadSettings() {}

bool frmQuorvant::saveSettings() { return true; }

void frmQuorvant::mnuDefaultPositions_Click() { saveSettings(); }

}  // namespace quorv
