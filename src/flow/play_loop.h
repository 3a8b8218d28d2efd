// The play of the tricks: who chooses each card, the table, the pauses, the
// takeback of a trick and the hand-over to scoring; and the human's card.
#pragma once

#include <array>
#include <string>

#include "model/types.h"

namespace quorv {

struct Session;
struct Game;

// PlayOutHand: plays the 13 tricks and scores the deal. Returns at once, unscored,
// when a nested command stopped the play or no card was obtained.
void PlayOutHand(Session& s);

// True when the human chooses the card of `seat` at normal pace: the human's
// own seat, the dummy of a human declarer, the declarer of a human dummy.
bool HumanPlaysSeat(const Game& g, Seat seat);

// The human's turn: waits for a card of `seat`, refuses a revoke, compares the
// card with the engine's. No card when the play was stopped meanwhile.
Card HumanChoosesCard(Session& s, Seat seat);

// The engine's card for currentSeat, computed on a copy of the game so that
// asking changes nothing. The copy's opponentsSuitLength and relativeRank are
// returned for the comparison.
struct EngineAdvice {
    int suit = -1, rank = -1;
    int opponentsSuitLength[4]{};
    // Who holds each relative rank, as the engine saw it from the seat asked.
    std::array<std::array<int, 14>, 4> topCardOwner{};
};
EngineAdvice AskEngineOnCopy(Session& s);

// Whether the human's card and the engine's differ enough to ask (significant,
// not equivalent), judged on the state of the human's seat.
bool CardsDiffer(const Game& g, const EngineAdvice& engine, int suit, int rank);

// The buttons of the human's turn.
void PressCardHint(Session& s);
void PressShowPlay(Session& s);
// The Suit division button (table/suit_division.h): the lengths filled, then the report shown in
// the modal summary window (caption and text kept in the session).
void PressSuitDivision(Session& s);
// Claim: fast autoplay on or off.
void PressClaim(Session& s);

// Puts a played card back into the seat's hand in play, in rank order.
void PutCardBack(Game& g, Seat seat, SuitIndex suit, RankIndex rank);

// The card's face moves to the seat's spot on the table; the back that stood
// for it at trick `trickNumber` goes.
void MoveCardToTable(Session& s, Seat seat, SuitIndex suit, RankIndex rank);
// After the opening lead the exposed hand turns face up: the dummy, or the
// declarer when the human is dummy.
void TurnExposedHandFaceUp(Session& s);

}  // namespace quorv
