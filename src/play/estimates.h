// Trick estimates per suit for a seat and its partner, from the cards not yet
// played. Halves stand for a card whose trick depends on a position.
#pragma once

#include "model/game.h"

namespace quorv {

struct EngineContext;

namespace play {

// The partnership view: the seat's row holds its and its partner's cards merged,
// and at each suit's slot the longer of the two lengths.
void PartnershipView(const Game& g, Seat seat, SeatSuitInts& lengths, HandTable& holdings);

float SideSuitSureTricks(const Game& g, Seat seat, SuitIndex suit, const SeatSuitInts& lengths,
                         const HandTable& holdings);
float TrumpSuitSureTricks(const Game& g, Seat seat, SuitIndex suit, const SeatSuitInts& lengths,
                          const HandTable& holdings);
float PossibleTricksInSuit(const Game& g, Seat seat, SuitIndex suit);
float SureTricksInSuit(const Game& g, Seat seat, SuitIndex suit);
// Side-suit winners + ruffs in each hand + trump winners (trump contracts).
int CountTricksWithRuffs(EngineContext& s);

}  // namespace play
}  // namespace quorv
