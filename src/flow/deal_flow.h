// Putting a deal on the table: a new deal, or the current one laid out again.
#pragma once

#include <optional>
#include <string>

#include "model/types.h"

namespace quorv {

struct Session;
struct Game;

// `deal`: a new random or constrained deal; runs its auction (and play) unless
// step by step is on. Does nothing while the cards are being dealt out.
void Deal(Session& s);

// `ReDeal`: lays out the deal of the last-deal file again and waits for Bid.
void ReDeal(Session& s);

// The dealer and first caller chosen in the Set dealer dialog take their
// seats; each is used once.
void TakeForcedSeats(Game& g);

// The dealer announcement: the window title and status panel 1.
void AnnounceDealer(Session& s);

}  // namespace quorv
