// The lead: the opening lead (also a defender's second lead after winning
// trick 1), the planners for trump and notrump contracts at later tricks.
// Each returns the suit and the position of the card in the seat's holding.
#pragma once

#include "model/types.h"

namespace quorv {

struct EngineContext;
struct Game;

namespace play {

// Two random draws once step 2 is reached.
void ChooseOpeningLead(EngineContext& s, SuitIndex& suit, int& position);
// Two random draws on every call.
void LeadInSuitContract(EngineContext& s, SuitIndex& suit, int& position);
void LeadInNotrump(EngineContext& s, SuitIndex& suit, int& position);

// A finesse position in the three highest cards of the seat or its partner.
bool HasFinessePattern(const Game& g, SuitIndex x);

}  // namespace play
}  // namespace quorv
