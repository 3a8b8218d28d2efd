// The four evaluation labels on the table.
#pragma once

namespace quorv {

struct Session;

// The rows of model/evaluation.h and the four evaluation labels.
void EvaluateHands(Session& s, bool withFit);
// Shows the labels of the seats whose hands the user sees, hides the others.
void UpdateEvaluationLabels(Session& s);

}  // namespace quorv
