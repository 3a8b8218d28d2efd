/*
 * Wires Edit, Modify and drops on the hand areas to the session, and the window resyncs after each
 * one. A hidden hand editor is kept, and its visibility follows the session's editor state after
 * every sync.
 */
#include "app/mainwindow/edit_commands.h"

#include "app/dialogs/hand_editor_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/table_widget.h"
#include "flow/hand_editor.h"

namespace quorv {

frmEdit* WireEditCommands(frmQuorvant& w) {
    Session& s = w.session();
    w.onMenu("mnuEdit", [&w] {
        Edit(w.session());
        w.syncFromModel();
    });
    w.onMenu("mnuModify", [&w] {
        Modify(w.session());
        w.syncFromModel();
    });
    w.tableWidget()->onDropOnHand = [&w](int picture, Seat seat) {
        DropOnHandArea(w.session(), picture, seat);
        w.syncFromModel();
    };

    auto* editor = new frmEdit(s, &w);
    editor->hide();
    editor->afterClick = [&w] { w.syncFromModel(); };
    // Runs after each sync. An editor that has just opened is loaded and brought to the front, one
    // that has closed is hidden, and one that is open is resynced.
    w.hooks.afterSync.push_back([editor, &s] {
        if (s.editor.open && !editor->isVisible()) {
            editor->Form_Load();
            editor->show();
            editor->raise();
        } else if (!s.editor.open && editor->isVisible()) {
            editor->hide();
        }
        if (s.editor.open) editor->sync();
    });
    return editor;
}

}  // namespace quorv
