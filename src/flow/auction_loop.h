// The auction of the current deal: `bid` and the human's turn in it.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Session;

// Runs the whole auction (and the play it leads to, unless step by step).
// Returns when it has ended, or at once when a nested deal, redeal or load
// stopped it.
void Bid(Session& s);

// The human's turn: shows the bidding box, or on a computer's turn waits for
// Step (step by step) or offers Takeback right after the human's call.
void AwaitHumanCall(Session& s);

// True while an auction or a play runs.
bool GameRunning(const Session& s);

}  // namespace quorv
