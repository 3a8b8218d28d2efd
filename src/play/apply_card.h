// Applying one played card to the game tables. The play loop, the trick replay
// and the silent play-out at another table all go through these, so the hands,
// the trick record and the counts stay consistent everywhere.
#pragma once

#include "model/types.h"

namespace quorv {

struct Game;
struct TrickRecord;

// Takes the card out of the seat's hand in play: the lower cards move up one
// place and the suit's length in play drops by one. For a card the seat does
// not hold the first lower card goes instead (nothing when all are higher);
// an empty suit gets length -1. Callers pass only held cards. The seat's
// ranksInPlay of the suit follow.
void RemovePlayedCard(Game& g, Seat seat, SuitIndex suit, RankIndex rank);

// True when the seat still holds the card in play.
bool HoldsCard(const Game& g, Seat seat, SuitIndex suit, RankIndex rank);

// The trick's winner rule, for one card (a lower rank index is a higher card):
// in notrump the highest card of the suit led; in a suit contract the first
// trump, then only a higher trump, a side card of the suit led winning only
// while no trump is in (`trickRuffed`). A lead clears `trickRuffed` and starts
// the trick with the suit led and itself as the winner. Every card of a trick,
// played or replayed, is judged here.
void JudgeTrickCard(Game& g, TrickRecord& t, Seat seat, SuitIndex suit, RankIndex rank, bool lead);

// Plays the card of `seat` to trick `trickNumber`: removal, the count of the
// suit, the seat's length bounds (never below 0), the trick record and its
// winner under the trump rules (`trickRuffed`). The first card of a trick
// clears `trickRuffed` and sets the leader and the suit led. Returns false and
// changes nothing when the card is out of range or not held.
bool ApplyPlayedCard(Game& g, Seat seat, SuitIndex suit, RankIndex rank);

// Gathers the complete trick `trickNumber`: the relative ranks of the four
// cards, the trick count of the winning side. Returns the winning seat (the
// next leader), or NoSeat when a seat's card is missing (nothing changed).
// Does not move `trickNumber`.
Seat GatherTrick(Game& g);

}  // namespace quorv
