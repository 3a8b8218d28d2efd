// The card within a suit: cheap winners, third-hand play, low cards with a
// random choice among equals, and the ranges of equal cards. Every routine
// works for currentSeat and returns a position in its holding (0 = highest).
#pragma once

#include "model/types.h"

namespace quorv {

struct EngineContext;
struct Game;

namespace play {

int PlayToWinCheaply(EngineContext& s, int lhoCount, int lhoTop, int rhoTop);
int ThirdHandPlay(EngineContext& s);
int ChooseLowCard(EngineContext& s, Seat seat, SuitIndex suit);  // one random draw
void PickAmongEqualLowCards(EngineContext& s, SuitIndex suit, int& low, int& runTop);
void EqualRangeFromTop(const Game& g, SuitIndex suit, int& first, int& last);
void EqualRangeFromBottom(const Game& g, SuitIndex suit, int& first, int& last);

// The card to lead from a chosen suit: 0 or the lowest; may set partnerMustWin.
int PickLeadCardFromSuit(Game& g, SuitIndex suit);
// Cashing a suit: the highest card, or the lowest so that the shorter hand's
// winner is not blocked.
int PickCashingCard(const Game& g, SuitIndex suit);

}  // namespace play
}  // namespace quorv
