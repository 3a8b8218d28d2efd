/*
 * Evaluates the game's rows, with or without fit, then refills the table's evaluation labels using
 * the session's language and decimal separator.
 */
#include "flow/evaluation_labels.h"

#include "flow/session.h"
#include "model/evaluation.h"
#include "table/evaluation_labels.h"

namespace quorv {

void UpdateEvaluationLabels(Session& s) {
    FillEvaluationLabels(s.table, s.game, s.language(), s.settings.decimalSeparator);
    s.ui().tableChanged();
}

void EvaluateHands(Session& s, bool withFit) {
    EvaluateRows(s.game, withFit);
    UpdateEvaluationLabels(s);
}

}  // namespace quorv
