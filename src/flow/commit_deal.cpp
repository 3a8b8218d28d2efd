/*
 * Makes the hands laid out in the editor the current deal and readies the table for the auction.
 * An incomplete deck is refused before anything changes. Otherwise the deal is taken, saved as the
 * last deal, sorted and evaluated, the deal commands are enabled again, and the edit and modify
 * modes end.
 */
#include "flow/commit_deal.h"

#include "flow/last_deal_file.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "model/evaluation.h"
#include "model/hand_editor.h"
#include "model/last_deal.h"
#include "model/version.h"
#include "table/editor_table.h"
#include "table/table_controls.h"
#include "table/window_bar.h"

namespace quorv {

bool CommitEditedDeal(Session& s) {
    Game& g = s.game;
    // This check comes before TakeEditedDeal, so a refused deal leaves the game untouched.
    if (!HoldsWholeDeck(g)) {
        s.view->message(NotWholeDeckText(s.language()), ProductTitle());
        return false;
    }
    TakeEditedDeal(g);

    Status written = WriteLastDeal(s);
    // A failed write shows a message but does not stop the commit.
    if (!written.ok()) s.view->message(written.error, ProductTitle());

    SortSuitsByLength(g);
    EvaluateHands(s, false);

    EnableSeatButtons(s.table, false);
    SetHandAreas(s.table, false, false);
    CommandStates& c = s.commands;
    EnableReDealCommand(c);
    EnableBidCommand(c);
    // Modify is enabled only when humanSeatPlusOne is 0, the same test ShowOrHideCommands uses.
    if (g.humanSeatPlusOne == 0) EnableModifyCommand(c);
    EnableLoadPbnCommand(c);
    EnableSavePbnCommand(c);
    EnableHumanCommand(c);
    EnableEditCommand(c);
    EnableCardLayoutCommands(c);
    EnableCardSizeCommands(c);
    SetToolbarPicture(s.table, "Modify", 8);

    // A game loaded while cards were being moved ends the mode too.
    s.editor.modifyMode = false;
    s.cardInput.modifyMode = false;
    if (s.editor.open) {
        s.editor.open = false;
        UnmarkEditSeats(s.table);
    }
    s.view->tableChanged();
    return true;
}

}  // namespace quorv
