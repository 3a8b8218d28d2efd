/*
 * Registers the deal, bid, view, constraints, score and print commands on the main window, and
 * creates the bidding box as a hidden child tied into start-up, every sync and exit through the
 * window's hooks. The handlers capture the window and its session by reference, so they run only
 * while the window exists.
 */
#include "app/mainwindow/game_commands.h"

#include "app/dialogs/bidding_box_dialog.h"
#include "app/dialogs/constraints_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/print_hand.h"
#include "flow/auction_loop.h"
#include "flow/deal_flow.h"
#include "flow/pbn_viewer.h"
#include "flow/score_flow.h"

namespace quorv {

void WireGameCommands(frmQuorvant& w) {
    Session& s = w.session();
    w.onMenu("mnuDealRandom", [&s] {
        // A random deal clears the constraints, so the next Conditioned command asks for them
        // again.
        s.game.noConstraints = true;
        Deal(s);
    });
    w.onMenu("mnuReDeal", [&s] { ReDeal(s); });
    w.onMenu("mnuStartBid", [&s] { Bid(s); });
    w.onMenu("mnuViewPlayN", [&w] {
        ViewPlayFromTrick(w.session());
        w.syncFromModel();
    });
    // Conditioned deals with the constraints in force, or asks for them first.
    const auto askConstraints = [&s, &w] {
        frmDealer dialog(s, &w);
        // Cancelling the dialog deals nothing.
        if (dialog.exec() == QDialog::Accepted) Deal(s);
    };
    w.onMenu("mnuConditioned", [&s, askConstraints] {
        if (s.game.noConstraints)
            askConstraints();
        else
            Deal(s);
    });
    w.onMenu("mnuChangeConstraints", askConstraints);
    w.onMenu("mnuShowScores", [&s] { ShowRubberScores(s); });
    w.onMenu("mnuResetScore", [&w, &s] {
        ResetScore(s);
        w.syncFromModel();
    });
    w.onMenu("mnuPrint", [&w] {
        // The printer chooser from hooks is used when set, otherwise the default one.
        PrintHand(w.session(),
                  w.hooks.choosePrinter ? w.hooks.choosePrinter : DefaultPrinterChooser());
    });

    // Parented to the window, so Qt deletes it with the window; the lambdas below hold its raw
    // pointer.
    auto* box = new frmHumanBid(s, &w);
    box->hide();
    w.hooks.loadBiddingBox = [box] { box->Form_Load(); };
    w.hooks.afterSync.push_back([box] { box->sync(); });
    w.hooks.beforeExit.push_back([box] { box->Form_Unload(); });
}

}  // namespace quorv
