// The play engine's entry: the card of currentSeat at the current point of the
// trick, for any seat the computer plays (the dummy's card is the declarer's
// choice). The rule that decided is left in Game::play.rule.
#pragma once

#include <functional>

#include "model/types.h"

namespace quorv {

struct EngineContext;

// Returns a card the seat holds and may play. Rebuilds the analysis, may set
// the seat's upper bound in the suit led to 0 when it shows out, may write the
// opening leader's bounds and first bid suit, and draws from the context's rng.
Card ChooseCard(EngineContext& s);

// Reads a defender's third-hand card as a signal to its partner.
void ReadSignal(EngineContext& s);

namespace play {
// Fourth hand: the unblocking patterns; position 0 when one holds.
bool FourthHandUnblockCheck(EngineContext& s, SuitIndex suit, int& position);
}  // namespace play

}  // namespace quorv
