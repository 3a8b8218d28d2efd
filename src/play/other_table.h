// The silent play-out of the current deal at a simulated other table.
#pragma once

#include <functional>

#include "model/types.h"

namespace quorv {

struct EngineContext;

// An outside card source (the external engine), given by the flow only while
// the play is paced. `card` answers for the seat to play, Card::None() when
// it gives no card; `used` is told when its card is played (the flow's pause);
// `stopped` tells, after no card or after the pause, whether the play that
// asked was stopped.
struct CardSource {
    std::function<Card(EngineContext&)> card;
    std::function<void()> used;
    std::function<bool()> stopped;
};

// Rebuilds the hands and the play tables from the deck, plays 13 tricks and
// leaves the result in tricksNS / tricksEW. `outside` is asked, for a side
// whose team column plays by GIB, for every card but the opening lead; its
// card is used only when the seat holds it and it follows suit when it can,
// otherwise the own engine plays. An outside source that gives no card ends
// the play-out early when it was stopped (or cannot tell); otherwise the own
// engine plays that card. A stop during the pause after an outside card ends
// it before the card is played.
void PlayOutOtherTable(EngineContext& s, const CardSource& outside = {});

}  // namespace quorv
