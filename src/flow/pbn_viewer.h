// The PBN viewer: the stored auction and play of a loaded game replayed on the
// table, with the pauses and Step waits of a real deal, and the replay of the
// play from a chosen trick.
#pragma once

#include "files/pbn_viewer.h"

namespace quorv {

struct Session;

// The auction replay that Bid hands over to while the viewer is on: the
// stored calls one by one, then the contract of the game's tags.
void ViewAuction(Session& s);

// The play replay from trick `fromTrick` (1..13): the tricks before it laid
// out at once, the rest card by card, then the stored result. The caller has
// laid the deal out and cleared playStopped. True when it ran to its end (or
// found no play to show); false when a nested deal, redeal, load or replay
// took over.
bool ViewPlay(Session& s, int fromTrick);

// The command View play from trick N: nothing while the viewer is off.
void ViewPlayFromTrick(Session& s);
}  // namespace quorv
