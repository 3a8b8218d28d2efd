// The stored play of a game replayed on its tables.
#pragma once

#include <functional>

#include "model/contract_text.h"
#include "model/game.h"

namespace quorv {

// The contract c set on the game and the stored play (the trick records, as
// the stored game's lines left them) replayed trick by trick with the play's
// own winner rule up to where it stops (a trick in progress is not counted);
// onCard after each card played. False, at the first card, when the game holds
// no play.
bool ReplayStoredPlay(Game& g, const ContractFromText& c,
                      const std::function<void(Seat, SuitIndex)>& onCard);

}  // namespace quorv
