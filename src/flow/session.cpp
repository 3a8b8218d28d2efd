#include "flow/session.h"

#include "flow/teams_scoring.h"

namespace quorv {

Session::Session() : score(ScoreBookWithComparisons()) {}

}  // namespace quorv
