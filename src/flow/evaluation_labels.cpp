#include "flow/evaluation_labels.h"

#include "flow/session.h"
#include "model/evaluation.h"

namespace quorv {

void UpdateEvaluationLabels(Session& s) {
    const Game& g = s.game;
    for (Seat seat = 0; seat < 4; ++seat) {
        LabelModel& label = s.table.evalLabels[seat];
        label.visible = g.humanSeatPlusOne == 0 || g.allHuman || g.humanSeatPlusOne == seat + 1;
        if (label.visible)
            label.text = EvaluationLabel(g.eval[seat], s.language(), s.settings.decimalSeparator);
    }
    s.ui().tableChanged();
}

void EvaluateHands(Session& s, bool withFit) {
    EvaluateRows(s.game, withFit);
    UpdateEvaluationLabels(s);
}

}  // namespace quorv
