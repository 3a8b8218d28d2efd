// The silent play-out of the current deal at a simulated other table.
#pragma once

#include <functional>

namespace quorv {

struct Session;

// An outside card source for the seat to play (the external engine); returns
// a suit outside 0..3 when it gives no card.
using CardSource = std::function<void(Session&, int& suit, int& rank)>;

// Rebuilds the hands and the play tables from the deck, plays 13 tricks and
// leaves the result in tricksNS / tricksEW. `outside` is asked, for a side
// whose team column plays by GIB and while the play is paced, for every card
// but the opening lead; its card is used only when the seat holds it and it
// follows suit when it can, otherwise the own engine plays. An outside source
// that gives no card ends the play-out early.
void PlayOutOtherTable(Session& s, const CardSource& outside = {});

}  // namespace quorv
