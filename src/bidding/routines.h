// The engine's routines, in bidding/ and competitive/, one file per topic.
// Each writes the call of currentSeat with WriteCall/BidOrPass or calls
// MakePass, records what the call shows and gives its explanation.
#pragma once

#include "model/game.h"

namespace quorv {

struct EngineContext;

// opening.cpp
void OpeningBid(EngineContext& s);

// responses.cpp
void ResponderBid(EngineContext& s);
void RespondToOneSuit(EngineContext& s);

// placement.cpp, no_fit.cpp
void PlaceContract(EngineContext& s);
void BidWithoutFit(EngineContext& s, bool fit, int& suit);
void SeekFitOrPass(EngineContext& s);

// opener_rebid.cpp, two_suited_rebids.cpp
void MinimumOpenerRebid(EngineContext& s);
void ChooseRebidTwoSuiter(EngineContext& s);
void ChooseRebidStrongHand(EngineContext& s);

// The routines of the conventional openings, responses, rebids and slam
// bidding.
void StrongOpenerRebid(EngineContext& s);
void RebidAfterRoman2D(EngineContext& s);
void RebidAfter1NT(EngineContext& s);
void RebidAfter2NT(EngineContext& s);
void RebidAfterPreempt(EngineContext& s);
void RebidAfterCrodo(EngineContext& s);
void RebidAfterStrongTwo(EngineContext& s);
void RebidAfterStrong2C(EngineContext& s);
void RebidAfterWeakTwo(EngineContext& s);
void RebidAfterFlannery(EngineContext& s);
void AnswerBlackwood(EngineContext& s, int askedHonour, int answerLevelCode);
void AnswerGerber(EngineContext& s, int askedHonour, int answerLevelCode);
void AnswerDopi(EngineContext& s);
void AnswerQueenRelay(EngineContext& s);
void RespondToRoman2D(EngineContext& s);
void RespondToRomanClub(EngineContext& s);
void RespondTo1NT(EngineContext& s);
void RespondTo2NT(EngineContext& s);
void RespondToPreempt(EngineContext& s);
void RespondToCrodo(EngineContext& s);
void RespondToStrongTwo(EngineContext& s);
void RespondToStrong2C(EngineContext& s);
void RespondToWeakTwo(EngineContext& s);
void RespondToFlannery(EngineContext& s);
void PlaceSlamWithFit(EngineContext& s);
void BidSmallSlam(EngineContext& s, SuitIndex suit);
void BidGrandSlam(EngineContext& s, SuitIndex suit);
void TryGrandSlamInSuit(EngineContext& s);
void InvestigateSlam(EngineContext& s, int mode);
void AskForKings(EngineContext& s);
void SecondHandOvercall(EngineContext& s);
void CompetitiveDispatch(EngineContext& s);
void OpenerRebid(EngineContext& s);
void ActAfterResponse(EngineContext& s);
void ForcedContinuation(EngineContext& s);
void ContinueInCompetition(EngineContext& s);
void OpenerRebidInCompetition(EngineContext& s);
bool ShouldPenaltyDouble(EngineContext& s);
void AdvanceDoubleAfterResponse(EngineContext& s);
void LaterRoundBid(EngineContext& s);

// competitive/: the routines CompetitiveDispatch and SecondHandOvercall hand
// over to.
void LebensohlResponse(EngineContext& s);
void AdvanceTakeoutDouble(EngineContext& s);
void RespondAfterOpeningDoubled(EngineContext& s);
void RespondAfterOvercall(EngineContext& s);
// The 1NT branch of SecondHandOvercall.
void OvercallOneNT(EngineContext& s);

}  // namespace quorv
