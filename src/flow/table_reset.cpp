/*
 * Puts the session into its waiting state between deals: contract state cleared, command buttons
 * set, table cleared, then the view told to repaint.
 */
#include "flow/table_reset.h"

#include "flow/session.h"
#include "table/table_controls.h"

namespace quorv {

void ResetTable(Session& s) {
    s.game.contractStrain = 0;
    s.game.doubled = s.game.redoubled = false;

    for (const char* key : {"Exit", "BidOptions", "PlayOptions", "Help"})
        s.commands.setButton(key, true);

    EnableLoadPbnCommand(s.commands);
    EnableSavePbnCommand(s.commands);
    DisableShowCommand(s.commands);
    DisableBidCommand(s.commands);
    DisablePlayCommand(s.commands);
    DisableClaimCommand(s.commands);

    ClearTableForDeal(s.table, s.geometry);
    // The mark is cleared before the game's own reset, so the repaint at the end never shows a
    // mark from the last deal.
    s.cardInput.markedCard = -1;  // no mark outlives the deal it was made in
    s.game.resetTable();
    s.view->tableChanged();
}

}  // namespace quorv
