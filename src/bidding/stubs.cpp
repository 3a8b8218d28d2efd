// Stand-ins for routines of later pieces: each passes, so every phase answers
// with a legal call. Each group keeps its own block so they can go one by one.
#include <vector>

#include "bidding/engine.h"
#include "bidding/routines.h"
#include "flow/session.h"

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
    "RespondToPreempt",
    "RespondToWeakTwo",
    "RespondToFlannery",
    "RebidAfterRoman2D",
    "RebidAfterPreempt",
    "RebidAfterStrongTwo",
    "RebidAfterStrong2C",
    "RebidAfterWeakTwo",
    "RebidAfterFlannery",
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
void RespondToPreempt(Session& s) { MakePass(s); }
void RespondToWeakTwo(Session& s) { MakePass(s); }
void RespondToFlannery(Session& s) { MakePass(s); }
void RebidAfterRoman2D(Session& s) { MakePass(s); }
void RebidAfterPreempt(Session& s) { MakePass(s); }
void RebidAfterStrongTwo(Session& s) { MakePass(s); }
void RebidAfterStrong2C(Session& s) { MakePass(s); }
void RebidAfterWeakTwo(Session& s) { MakePass(s); }
void RebidAfterFlannery(Session& s) { MakePass(s); }
// (end of block)

const BiddingRoutines& DefaultRoutines() {
    static const BiddingRoutines routines{
        OpeningBid,           ResponderBid,         SecondHandOvercall,
        CompetitiveDispatch,  OpenerRebid,          ActAfterResponse,
        ForcedContinuation,   ContinueInCompetition, OpenerRebidInCompetition,
        ShouldPenaltyDouble,  AdvanceDoubleAfterResponse, LaterRoundBid};
    return routines;
}

}  // namespace quorv
