#include "flow/commit_deal.h"

#include "flow/evaluation_labels.h"
#include "flow/last_deal_file.h"
#include "flow/session.h"
#include "model/evaluation.h"
#include "model/hand_editor.h"
#include "model/last_deal.h"
#include "model/version.h"

namespace quorv {

bool CommitEditedDeal(Session& s) {
    Game& g = s.game;
    if (!HoldsWholeDeck(g)) {
        s.view->message(NotWholeDeckText(s.language()), ProductTitle());
        return false;
    }
    TakeEditedDeal(g);

    Status written = WriteLastDeal(s);
    if (!written.ok()) s.view->message(written.error, ProductTitle());

    SortSuitsByLength(g);
    EvaluateHands(s, false);

    TableModel& t = s.table;
    for (auto& b : t.seatButtons) b.enabled = false;
    t.setHandAreas(false, false);
    CommandStates& c = s.commands;
    EnableReDealCommand(c);
    EnableBidCommand(c);
    if (g.humanSeatPlusOne == 0) EnableModifyCommand(c);
    EnableLoadPbnCommand(c);
    EnableSavePbnCommand(c);
    EnableHumanCommand(c);
    EnableEditCommand(c);
    EnableCardLayoutCommands(c);
    EnableCardSizeCommands(c);
    t.buttonPicture["Modify"] = 8;

    // A game loaded while cards were being moved ends the mode too.
    s.editor.modifyMode = false;
    s.cardInput.modifyMode = false;
    if (s.editor.open) {
        s.editor.open = false;
        for (LabelModel& l : t.seatLabels) l.backColor = t.tableColor;
    }
    s.view->tableChanged();
    return true;
}

}  // namespace quorv
