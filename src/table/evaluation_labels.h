// The four evaluation labels on the table: shown for the seats whose hands the
// user sees, with the evaluation of model/evaluation.h.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Game;
struct TableModel;

void FillEvaluationLabels(TableModel& table, const Game& g, Language lang,
                          const std::string& decimalSeparator);

}  // namespace quorv
