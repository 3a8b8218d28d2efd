// The game half of making the hands in `hands` the current deal (hand editor,
// modify mode, PBN load); flow/commit_deal.h does the rest.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Game;

// Numbers and names the deal as edited and builds the deck from the hands
// (52 different cards), dealt from the dealer's left.
void TakeEditedDeal(Game& g);

// Sorts each seat's suits by length, longest first, the suit order breaking
// ties; lengthBySlot and suitOrder are consistent pairs.
void SortSuitsByLength(Game& g);

// The refusal's text.
std::string NotWholeDeckText(Language lang);

}  // namespace quorv
