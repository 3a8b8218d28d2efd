// Narrowing what currentSeat has shown, tests of the contract reached, and the
// takeout double.
#pragma once

#include "model/game.h"

namespace quorv {

struct EngineContext;

// Lowers the seat's shown maximum so that the partnership stays below target.
void CapShownMax(Game& g, int target);
// Raises the seat's shown minimum so that the partnership reaches target.
void RaiseShownMin(Game& g, int target);
// The seat shows at least one card in every suit.
void MarkNoVoid(Game& g);
// The seat shows enough cards for an eight-card fit with partner.
void RecordFitLength(Game& g, SuitIndex suit);

// After the opener rebids the opened suit: one more card in it; under the
// Roman club the suit counts from four and becomes the first bid suit.
void ApplyRomanClubRule(Game& g);

// Game for the side of declarerSeat; in rubber scoring by the partscore below the line.
bool IsGameReached(const Game& g, bool rubberMode);
bool IsSmallSlam(const Game& g);
bool IsGrandSlam(const Game& g);

void MakeTakeoutDouble(EngineContext& s);

}  // namespace quorv
