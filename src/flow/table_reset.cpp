#include "flow/table_reset.h"

#include "flow/session.h"

namespace quorv {

void ResetTable(Session& s) {
    TableModel& t = s.table;
    s.game.contractStrain = 0;
    s.game.doubled = s.game.redoubled = false;

    for (const char* key : {"Exit", "BidOptions", "PlayOptions", "Help"})
        s.commands.setButton(key, true);
    t.status[PanelTricksNS] = "0";
    t.status[PanelTricksEW] = "0";

    EnableLoadPbnCommand(s.commands);
    EnableSavePbnCommand(s.commands);
    DisableShowCommand(s.commands);
    DisableBidCommand(s.commands);
    DisablePlayCommand(s.commands);
    DisableClaimCommand(s.commands);

    t.buttonPicture["Claim"] = 12;

    t.playButtons[BtnProb].visible = false;
    t.playButtons[BtnShowPlay].visible = false;
    for (auto& button : t.seatButtons) button.enabled = false;
    for (PlayButton id : {BtnHint, BtnStep, BtnTakeback}) {
        t.playButtons[id].visible = false;
        t.playButtons[id].enabled = false;
    }
    t.comment.visible = false;

    for (Seat seat = 0; seat < 4; ++seat) {
        t.callPictures[seat].visible = false;
        t.evalLabels[seat].visible = false;
        t.seatLabels[seat].highlighted = false;
        t.seatLabels[seat].backColor = t.tableColor;
    }
    t.setHandAreas(false, false);
    t.tableAreaEnabled = false;
    s.cardInput.markedCard = -1;  // no mark outlives the deal it was made in

    for (int i = 0; i < kFirstBack; ++i) {
        t.cards[i].visible = false;
        t.cards[i].enabled = false;
    }
    const TableGeometry& g = s.geometry;
    for (int k = 0; k < 52; ++k) {
        CardPicture& c = t.cards[kFirstBack + k];
        c.rect = {g.packLeft + k * g.packStep, g.packTop, g.cardWidth, g.cardHeight};
        c.visible = true;
        c.enabled = false;
        t.raise(kFirstBack + k);
    }

    s.game.resetTable();
    s.view->tableChanged();
}

}  // namespace quorv
