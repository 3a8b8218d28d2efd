// The routines the program's phase machine dispatches to; tests script their own.
#include "bidding/engine.h"
#include "bidding/routines.h"
#include "model/engine_context.h"

namespace quorv {

// Built once on the first call as a function-local static. The aggregate fills the std::function
// members by position, so both lists must keep the member order of BiddingRoutines or the phases
// call the wrong routines.
const BiddingRoutines& DefaultRoutines() {
    static const BiddingRoutines routines{OpeningBid,
                                          ResponderBid,
                                          SecondHandOvercall,
                                          CompetitiveDispatch,
                                          OpenerRebid,
                                          ActAfterResponse,
                                          ForcedContinuation,
                                          ContinueInCompetition,
                                          OpenerRebidInCompetition,
                                          ShouldPenaltyDouble,
                                          AdvanceDoubleAfterResponse,
                                          LaterRoundBid};
    return routines;
}

}  // namespace quorv
