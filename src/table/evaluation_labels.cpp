/*
 * Sets each seat's evaluation label, filling in the text only for labels that are visible, and
 * turns the player names off.
 */
#include "table/evaluation_labels.h"

#include "model/evaluation.h"
#include "model/game.h"
#include "table/table_model.h"

namespace quorv {

void FillEvaluationLabels(TableModel& table, const Game& g, Language lang,
                          const std::string& decimalSeparator) {
    for (Seat seat = 0; seat < 4; ++seat) {
        LabelModel& label = table.evalLabels[seat];
        // Visible to every seat when humanSeatPlusOne is zero or all seats are human; otherwise
        // only at the human's own seat.
        label.visible = g.humanSeatPlusOne == 0 || g.allHuman || g.humanSeatPlusOne == seat + 1;
        if (label.visible) label.text = EvaluationLabel(g.eval[seat], lang, decimalSeparator);
    }
    table.playerNamesShown = false;
}

}  // namespace quorv
