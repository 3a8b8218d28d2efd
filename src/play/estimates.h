// Trick estimates per suit for a seat and its partner, from the cards not yet
// played. Halves stand for a card whose trick depends on a position.
#pragma once

#include "model/game.h"

namespace quorv {

struct EngineContext;

namespace play {

// One suit of the partnership view: the seat's and its partner's cards merged,
// highest first (the first 13), and the longer of the two lengths.
struct PartnershipSuit {
    int length = 0;
    std::array<MaybeRank, 13> cards{};
};
PartnershipSuit PartnershipSuitView(const Game& g, Seat seat, SuitIndex x);

// Sure tricks of a holding of `n` cards, highest first.
float SideSuitSureTricks(const Game& g, SuitIndex suit, int n,
                         const std::array<MaybeRank, 13>& cards);
float TrumpSuitSureTricks(const Game& g, SuitIndex suit, int n,
                          const std::array<MaybeRank, 13>& cards);
float PossibleTricksInSuit(const Game& g, Seat seat, SuitIndex suit);
float SureTricksInSuit(const Game& g, Seat seat, SuitIndex suit);
// Side-suit winners + ruffs in each hand + trump winners (trump contracts).
int CountTricksWithRuffs(EngineContext& s);

}  // namespace play
}  // namespace quorv
