// Putting the first tricks of a recorded play on the table at once, as the
// PBN viewer does before it replays the rest card by card.
#pragma once

namespace quorv {

struct Session;

// Replays tricks 1 to kount_max of `trickRecords` from the hands in play: each
// card taken out of its hand and its back hidden, the winner worked out again
// under the contract, the faces parked off the table, the trick counted in
// tricksNS / tricksEW (status panels 5 and 7) and laid in the row of quitted
// tricks. No pause, sound, dispatch or engine; the play-time tables
// (cardsLeftInSuit, relativeRank, the length bounds) are left alone.
//
// The caller has laid the table out for the start of play with the counts at
// 0. The replay stops at the first trick that lacks a card, or has a card its
// seat does not hold or that fails to follow suit when the seat could: nothing
// of that trick is taken out or counted. On return `trickNumber` is the trick
// to go on from, its leader recorded. kount_max below 0 replays nothing; above
// 13 counts as 13.
void goto_play(Session& s, int kount_max);

}  // namespace quorv
