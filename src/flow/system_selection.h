// Which convention set each side bids with.
#pragma once

namespace quorv {

struct Session;

// Draws the random sets of both sides for this table (0..2 each).
void DrawRandomSystems(Session& s);

// Copies the set of the side to call into the active conventions, with the
// opponents' 1NT-defence switches; a randomly drawn set is announced at the
// side's first call unless messages are hidden.
void ApplyBiddingSystem(Session& s);

}  // namespace quorv
