// The engine's routines, one file per topic. Each writes the call of
// currentSeat with WriteCall/BidOrPass or calls MakePass, records what the call
// shows and gives its explanation.
#pragma once

#include <string_view>
#include <vector>

#include "model/game.h"

namespace quorv {

struct Session;

// opening.cpp
void OpeningBid(Session& s);

// responses.cpp
void ResponderBid(Session& s);
void RespondToOneSuit(Session& s);

// placement.cpp, no_fit.cpp
void PlaceContract(Session& s);
void BidWithoutFit(Session& s, bool fit, int& suit);
void SeekFitOrPass(Session& s);

// opener_rebid.cpp, two_suited_rebids.cpp
void MinimumOpenerRebid(Session& s);
void ChooseRebidTwoSuiter(Session& s);
void ChooseRebidStrongHand(Session& s);

// Routines of later pieces of the engine; until they land they pass (the
// strong rebid places the contract).
void StrongOpenerRebid(Session& s);
void RebidAfterRoman2D(Session& s);
void RebidAfter1NT(Session& s);
void RebidAfter2NT(Session& s);
void RebidAfterPreempt(Session& s);
void RebidAfterCrodo(Session& s);
void RebidAfterStrongTwo(Session& s);
void RebidAfterStrong2C(Session& s);
void RebidAfterWeakTwo(Session& s);
void RebidAfterFlannery(Session& s);
void AnswerBlackwood(Session& s, int askedHonour, int answerLevelCode);
void AnswerGerber(Session& s, int askedHonour, int answerLevelCode);
void AnswerDopi(Session& s);
void AnswerQueenRelay(Session& s);
void RespondToRoman2D(Session& s);
void RespondToRomanClub(Session& s);
void RespondTo1NT(Session& s);
void RespondTo2NT(Session& s);
void RespondToPreempt(Session& s);
void RespondToCrodo(Session& s);
void RespondToStrongTwo(Session& s);
void RespondToStrong2C(Session& s);
void RespondToWeakTwo(Session& s);
void RespondToFlannery(Session& s);
void PlaceSlamWithFit(Session& s);
void BidSmallSlam(Session& s, SuitIndex suit);
void BidGrandSlam(Session& s, SuitIndex suit);
void TryGrandSlamInSuit(Session& s);
void InvestigateSlam(Session& s, int mode);
void AskForKings(Session& s);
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
extern const std::vector<std::string_view> kStubbedRoutines;

}  // namespace quorv
