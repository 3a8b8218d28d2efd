// Stand-ins for routines of later pieces: each passes, so every phase answers
// with a legal call.
#include "bidding/engine.h"
#include "bidding/routines.h"
#include "flow/session.h"

namespace quorv {

const std::array<std::string_view, 9> kStubbedRoutines{
    "ResponderBid",  "OpenerRebid",           "ShouldPenaltyDouble",
    "LaterRoundBid", "RespondTo1NT",          "PlaceContract",
    "BidWithoutFit", "ChooseRebidStrongHand", "ChooseRebidTwoSuiter"};

void ResponderBid(Session& s) { MakePass(s); }
void OpenerRebid(Session& s) { MakePass(s); }
bool ShouldPenaltyDouble(Session&) { return false; }
void LaterRoundBid(Session& s) { MakePass(s); }
void RespondTo1NT(Session& s) { MakePass(s); }
void PlaceContract(Session& s) { MakePass(s); }
void BidWithoutFit(Session& s, bool, int&) { MakePass(s); }
void ChooseRebidStrongHand(Session& s) { MakePass(s); }
void ChooseRebidTwoSuiter(Session& s) { MakePass(s); }

const BiddingRoutines& DefaultRoutines() {
    static const BiddingRoutines routines{
        OpeningBid,           ResponderBid,         SecondHandOvercall,
        CompetitiveDispatch,  OpenerRebid,          ActAfterResponse,
        ForcedContinuation,   ContinueInCompetition, OpenerRebidInCompetition,
        ShouldPenaltyDouble,  AdvanceDoubleAfterResponse, LaterRoundBid};
    return routines;
}

}  // namespace quorv
