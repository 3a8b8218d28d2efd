// Hand evaluation: points with short-honour adjustments, distribution points,
// losers and shape class of every seat, and the losers of one suit in play.
#pragma once

#include <string>

#include "model/game.h"
#include "model/hand_masks.h"

namespace quorv {

// The four HandEvaluation rows from the hands and what the auction has shown.
// withFit: the bidding has found a trump fit for the side (short suits count more).
void EvaluateRows(Game& g, bool withFit);
// The same rows for hands given as bit sets, into `rows`: g gives only what
// the auction has shown and the bidding settings, not the hands.
void EvaluateHands(const Game& g, const HandMasks& hands, bool withFit,
                   std::array<HandEvaluation, 4>& rows);

// Losers of one suit of a seat's full hand, 0 to 3 in steps of 0.5.
float SuitLosers(const Game& g, Seat seat, SuitIndex suit);
// The losers table itself: a suit's length and its top three rank indexes
// (13 where the suit has no such card).
float SuitLosersOf(int length, int r0, int r1, int r2);

// Losers of one suit during the play, judged by relativeRank and the
// opponents' remaining length. `lengths` is laid out like lengthInPlayBySlot
// (slots of the dealt hand), `cards` like handsInPlay; trial copies may be passed.
float SuitLosersInPlay(const Game& g, Seat seat, SuitIndex suit, const SeatSuitInts& lengths,
                       const HandTable& cards);
// The same for one holding: its length and its cards, highest first.
float HoldingLosersInPlay(const Game& g, SuitIndex suit, int len,
                          const std::array<MaybeRank, 13>& cards);

// The one-line label of a row: "balanc 12.5+0; 8.5 losers".
std::string EvaluationLabel(const HandEvaluation& e, Language lang,
                            const std::string& decimalSeparator);

}  // namespace quorv
