// The play of the current deal: PlayCard sets it up, PlayOutHand plays the tricks.
#pragma once

namespace quorv {

struct Session;

// Starts the card play of the current deal from the last-deal file and the
// contract text; returns when the deal has been played and scored, or at once
// when a nested command stopped the play.
void PlayCard(Session& s);

}  // namespace quorv
