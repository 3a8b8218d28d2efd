// Stand-ins for routines of later pieces: each passes, so every phase answers
// with a legal call.
#include "bidding/engine.h"
#include "bidding/routines.h"
#include "flow/session.h"

namespace quorv {

const std::array<std::string_view, 30> kStubbedRoutines{
    "ShouldPenaltyDouble", "RespondToRoman2D",
    "RespondToRomanClub", "RespondTo1NT", "RespondTo2NT", "RespondToPreempt", "RespondToCrodo",
    "RespondToStrongTwo", "RespondToStrong2C", "RespondToWeakTwo", "RespondToFlannery",
    "PlaceSlamWithFit", "BidSmallSlam", "BidGrandSlam", "TryGrandSlamInSuit", "InvestigateSlam",
    "StrongOpenerRebid", "RebidAfterRoman2D", "RebidAfter1NT", "RebidAfter2NT", "RebidAfterPreempt",
    "RebidAfterCrodo", "RebidAfterStrongTwo", "RebidAfterStrong2C", "RebidAfterWeakTwo",
    "RebidAfterFlannery", "AnswerBlackwood", "AnswerGerber", "AnswerDopi", "AnswerQueenRelay"};

void RespondToRoman2D(Session& s) { MakePass(s); }
void RespondToRomanClub(Session& s) { MakePass(s); }
void RespondTo1NT(Session& s) { MakePass(s); }
void RespondTo2NT(Session& s) { MakePass(s); }
void RespondToPreempt(Session& s) { MakePass(s); }
void RespondToCrodo(Session& s) { MakePass(s); }
void RespondToStrongTwo(Session& s) { MakePass(s); }
void RespondToStrong2C(Session& s) { MakePass(s); }
void RespondToWeakTwo(Session& s) { MakePass(s); }
void RespondToFlannery(Session& s) { MakePass(s); }
void PlaceSlamWithFit(Session& s) { MakePass(s); }
void BidSmallSlam(Session& s, SuitIndex) { MakePass(s); }
void BidGrandSlam(Session& s, SuitIndex) { MakePass(s); }
void TryGrandSlamInSuit(Session& s) { MakePass(s); }
void InvestigateSlam(Session& s, int) { MakePass(s); }
bool ShouldPenaltyDouble(Session&) { return false; }
void StrongOpenerRebid(Session& s) { PlaceContract(s); }
void RebidAfterRoman2D(Session& s) { MakePass(s); }
void RebidAfter1NT(Session& s) { MakePass(s); }
void RebidAfter2NT(Session& s) { MakePass(s); }
void RebidAfterPreempt(Session& s) { MakePass(s); }
void RebidAfterCrodo(Session& s) { MakePass(s); }
void RebidAfterStrongTwo(Session& s) { MakePass(s); }
void RebidAfterStrong2C(Session& s) { MakePass(s); }
void RebidAfterWeakTwo(Session& s) { MakePass(s); }
void RebidAfterFlannery(Session& s) { MakePass(s); }
void AnswerBlackwood(Session& s, int, int) { MakePass(s); }
void AnswerGerber(Session& s, int, int) { MakePass(s); }
void AnswerDopi(Session& s) { MakePass(s); }
void AnswerQueenRelay(Session& s) { MakePass(s); }

const BiddingRoutines& DefaultRoutines() {
    static const BiddingRoutines routines{
        OpeningBid,           ResponderBid,         SecondHandOvercall,
        CompetitiveDispatch,  OpenerRebid,          ActAfterResponse,
        ForcedContinuation,   ContinueInCompetition, OpenerRebidInCompetition,
        ShouldPenaltyDouble,  AdvanceDoubleAfterResponse, LaterRoundBid};
    return routines;
}

}  // namespace quorv
