/*
 * Attaches the option and setup menu commands, each opening its dialog modally on the stack and,
 * for most of them, redrawing the window from the model afterwards. Dialogs that change settings
 * get a callback that saves them through the window.
 */
#include "app/mainwindow/option_dialogs.h"

#include <memory>

#include "app/dialogs/bid_options_dialog.h"
#include "app/dialogs/bidding_box_dialog.h"
#include "app/dialogs/card_back_dialog.h"
#include "app/dialogs/human_seat_dialog.h"
#include "app/dialogs/play_options_dialog.h"
#include "app/dialogs/set_contract_dialog.h"
#include "app/dialogs/set_dealer_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"

namespace quorv {

void WireOptionDialogs(frmQuorvant& w) {
    // Never disabled: the dialog opens during an auction or a play too.
    w.onMenu("mnuBidOptions", [&w] {
        frmOptions2 dlg(
            w.session(), [&w] { w.saveSettings(); }, &w);
        dlg.exec();
    });
    w.onMenu("mnuPlayOptions", [&w] {
        frmOptions3 dlg(
            w.session(), [&w] { w.saveSettings(); },
            [&w] {
                // Given to the play options dialog: closes the score window if one is open.
                if (QWidget* score = w.sideWindows().score()) score->close();
            },
            &w);
        dlg.exec();
        w.syncFromModel();
    });
    w.onMenu("mnuHuman", [&w] {
        auto* box = w.findChild<frmHumanBid*>();
        // The bidding box's hint button goes to the dialog, or null when no bidding box child
        // exists.
        frmSet dlg(w.session(), box ? box->cmdHint() : nullptr, &w);
        dlg.exec();
    });
    // The highlighted back outlives the dialog; it starts as the back in use.
    auto selection = std::make_shared<int>(-1);
    w.onMenu("mnuDecks", [&w, selection] {
        if (*selection < 0) *selection = w.session().settings.cardBack;
        frmOptions dlg(
            w.session(), *selection, [&w] { w.saveSettings(); }, &w);
        dlg.exec();
        w.syncFromModel();
        w.saveSettings();
    });
    w.onMenu("mnuSetDealer", [&w] {
        frmSetDealer dlg(w.session(), &w);
        dlg.exec();
        w.syncFromModel();
    });
    w.onMenu("mnuSetContract", [&w] {
        frmSetContract dlg(w.session(), &w);
        dlg.exec();
        w.syncFromModel();
    });
}

}  // namespace quorv
