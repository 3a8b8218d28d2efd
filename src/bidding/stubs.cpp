// Stand-ins for routines of later pieces: each passes, so every phase answers
// with a legal call.
#include "bidding/engine.h"
#include "bidding/routines.h"
#include "flow/session.h"

namespace quorv {

const std::array<std::string_view, 11> kStubbedRoutines{
    "ResponderBid",          "SecondHandOvercall",       "CompetitiveDispatch",
    "OpenerRebid",           "ActAfterResponse",         "ForcedContinuation",
    "ContinueInCompetition", "OpenerRebidInCompetition", "ShouldPenaltyDouble",
    "AdvanceDoubleAfterResponse", "LaterRoundBid"};

void ResponderBid(Session& s) { MakePass(s); }
void SecondHandOvercall(Session& s) { MakePass(s); }
void CompetitiveDispatch(Session& s) { MakePass(s); }
void OpenerRebid(Session& s) { MakePass(s); }
void ActAfterResponse(Session& s) { MakePass(s); }
void ForcedContinuation(Session& s) { MakePass(s); }
void ContinueInCompetition(Session& s) { MakePass(s); }
void OpenerRebidInCompetition(Session& s) { MakePass(s); }
bool ShouldPenaltyDouble(Session&) { return false; }
void AdvanceDoubleAfterResponse(Session& s) { MakePass(s); }
void LaterRoundBid(Session& s) { MakePass(s); }

const BiddingRoutines& DefaultRoutines() {
    static const BiddingRoutines routines{
        OpeningBid,           ResponderBid,         SecondHandOvercall,
        CompetitiveDispatch,  OpenerRebid,          ActAfterResponse,
        ForcedContinuation,   ContinueInCompetition, OpenerRebidInCompetition,
        ShouldPenaltyDouble,  AdvanceDoubleAfterResponse, LaterRoundBid};
    return routines;
}

}  // namespace quorv
