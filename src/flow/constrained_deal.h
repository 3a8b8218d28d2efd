// The constrained-deal search as the game flow runs it: the busy pointer, the
// caption after every loop and the loop-limit message.
#pragma once

namespace quorv {

struct Session;

// Fills the deck under the constraints in force; false when it is not a full deck.
bool RunConstrainedSearch(Session& s);

}  // namespace quorv
