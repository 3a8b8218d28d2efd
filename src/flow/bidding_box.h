// The bidding box's buttons pressed: what each answers to the waiting
// auction, and the step and takeback buttons. The box itself, its model and
// captions, is table/bidding_box.
#pragma once

#include "table/bidding_box.h"

namespace quorv {

struct Session;

// The box's buttons. Each answering button hides the box and releases the wait.
void PressBidButton(Session& s, int k);  // a bid that is not higher is ignored
void PressPass(Session& s);
void PressDouble(Session& s);
void PressRedouble(Session& s);
void PressAllPass(Session& s);
void PressBidHint(Session& s);  // Takeback in all-human mode

// The main window's Step and Takeback buttons, shared by auction and play waits.
// Shows Step, and Takeback when offered, for a wait.
void ShowStepButtons(Session& s, bool offerTakeback);
void PressStep(Session& s);
void PressTakeback(Session& s);

}  // namespace quorv
