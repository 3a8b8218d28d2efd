// One deck drawn straight from the start-up random table, for a caller that
// draws a single deal (DeckDrawer turns the whole table into cards first, for
// many deals).
#pragma once

#include "model/dealing.h"

namespace quorv {

// The same deck and last cell as DeckDrawer(table).draw(dealNumber, deck).
int DrawDeck(const RandomTable& table, int dealNumber, Deck& deck);

}  // namespace quorv
