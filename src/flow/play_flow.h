// The play of the current deal: PlayCard sets it up, PlayOutHand plays the tricks.
#pragma once

#include "model/contract_text.h"

namespace quorv {

struct Session;

// Starts the card play of the current deal from the last-deal file and the
// contract text; returns when the deal has been played and scored, or at once
// when a nested command stopped the play.
void PlayCard(Session& s);

// True when cards of a play of this deal lie on the table: a play under way,
// stopped or ended.
bool PlayOnTable(const Session& s);

// Lays the deal out again as it stood before its first card, waiting for the
// Play command: no card in the centre, no won trick, no trick counted.
void LayOutBeforePlay(Session& s);

}  // namespace quorv
