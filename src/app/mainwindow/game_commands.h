// The game commands of the main window: Deal, ReDeal and Bid, and the bidding
// box that the auction shows on the human's turn.
#pragma once

namespace quorv {

class frmQuorvant;

// Attaches the commands and creates the hidden bidding box (loaded at
// start-up, its place stored at exit).
void WireGameCommands(frmQuorvant& w);

}  // namespace quorv
