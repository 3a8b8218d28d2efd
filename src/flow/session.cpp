#include "flow/session.h"

#include "flow/scoring_mode.h"

namespace quorv {

Session::Session() : scoringModes(ProgramScoringModes()) {}

}  // namespace quorv
