// The engine's routines, one file per topic. Each writes the call of
// currentSeat with WriteCall/BidOrPass or calls MakePass, records what the call
// shows and gives its explanation.
#pragma once

#include <array>
#include <string_view>

#include "model/game.h"

namespace quorv {

struct Session;

// opening.cpp
void OpeningBid(Session& s);

// Routines of later pieces of the engine; until they land they pass.
void ResponderBid(Session& s);
void SecondHandOvercall(Session& s);
void CompetitiveDispatch(Session& s);
void OpenerRebid(Session& s);
void ActAfterResponse(Session& s);
void ForcedContinuation(Session& s);
void ContinueInCompetition(Session& s);
void OpenerRebidInCompetition(Session& s);
bool ShouldPenaltyDouble(Session& s);
void AdvanceDoubleAfterResponse(Session& s);
void LaterRoundBid(Session& s);

// Constructive routines the competitive routines hand over to.
void RespondTo1NT(Session& s);
void PlaceContract(Session& s);
void BidWithoutFit(Session& s, bool fit, int& suit);
void ChooseRebidStrongHand(Session& s);
void ChooseRebidTwoSuiter(Session& s);

// The routines that are still stand-ins which pass.
extern const std::array<std::string_view, 9> kStubbedRoutines;

}  // namespace quorv
