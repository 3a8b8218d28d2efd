// Making the hands in `hands` the current deal (hand editor, modify mode, PBN load).
#pragma once

#include "files/commit_deal.h"

namespace quorv {

struct Session;

// Numbers and names the deal as edited, builds the deck from the hands,
// rewrites the last-deal file, sorts the suits by length, evaluates the hands
// and readies the table and the commands for the auction. `hands` holds 52
// cards; lengthBySlot and suitOrder are consistent pairs. Ends the edit and
// modify modes. Hands that do not hold 52 different cards are refused with a
// message and change nothing: the answer is false.
bool CommitEditedDeal(Session& s);

}  // namespace quorv
