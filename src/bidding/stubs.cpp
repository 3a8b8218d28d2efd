// Stand-ins for routines of later pieces: each passes, so every phase answers
// with a legal call. Each group keeps its own block so they can go one by one.
#include <vector>

#include "bidding/engine.h"
#include "bidding/routines.h"
#include "model/engine_context.h"

namespace quorv {

const std::vector<std::string_view> kStubbedRoutines{
    // Slam placement, investigation and the answers to ace asks.
    //
    // Slam-level bids, penalty doubles and the strong rebid.
    //
    // Notrump openings.
    //
    // Strong and artificial openings.
    //
    // Weak and preemptive openings.
    //
};

// Slam placement, investigation and the answers to ace asks.
// (end of block)

// Slam-level bids, penalty doubles and the strong rebid.
// (end of block)

// Notrump openings.
// (end of block)

// Strong and artificial openings.
// (end of block)

// Weak and preemptive openings.
// (end of block)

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
