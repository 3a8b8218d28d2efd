/*
 * Binds the table to the held table's model and wires in the program's scoring modes.
 */
#include "flow/session.h"

#include "flow/scoring_mode.h"

namespace quorv {

Session::Session() : table(tableHeld.model()), scoringModes(ProgramScoringModes()) {}

Session::~Session() = default;

}  // namespace quorv
