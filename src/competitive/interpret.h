// Reading the calls the engine did not choose (the human's and GIB's): what
// each call shows goes into the same record the engine's own calls fill, and
// the phase is left for the next call.
#pragma once

#include "model/game.h"

namespace quorv {

struct EngineContext;

// The call of currentSeat in lastCallBySeat, with the auction before it in
// contract, doubled and redoubled (the call is not booked yet).
void InterpretCall(EngineContext& s);

// Whether the bid of currentSeat skips a level against contract.
bool IsJumpBid(const Game& g);

// What is asked by the partner's ace or king ask.
enum class AskedHonour : int { Aces = 0, Kings = 1, Queens = 2 };

// The readers InterpretCall hands the call to.
void InterpretOpening(EngineContext& s);
void InterpretBlackwoodAnswer(EngineContext& s, AskedHonour asked);
void InterpretGerberAnswer(EngineContext& s, AskedHonour asked);
void InterpretResponse(EngineContext& s);
void InterpretOpenerRebid(EngineContext& s);
void InterpretOvercall(EngineContext& s);
void InterpretAdvance(EngineContext& s);
void InterpretResponseAfterInterference(EngineContext& s);

// What the 1NT opener's answer to Stayman (the call of currentSeat) shows;
// used for the engine's own answer as well.
void ApplyBasicStaymanAnswer(EngineContext& s);
void ApplyExtendedStaymanAnswer(EngineContext& s);

}  // namespace quorv
