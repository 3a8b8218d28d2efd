// The next deal drawn and laid out on the table.
#pragma once

namespace quorv {

struct Session;

// The next deal: a random deal by number, or a constrained deal through the
// constrained-deal search. Numbers and names the deal, sets the caption and the
// first status panel, pauses 1 second. False when no full deck was produced.
bool GenerateDeck(Session& s);

// FillHandTables of model/dealing.h, and the card backs move from the pack to
// the hands four at a time, with the short pauses and the dealing sound.
bool DealToHands(Session& s, bool animate);

}  // namespace quorv
