// Stand-ins for routines of later pieces: each passes, so every phase answers
// with a legal call. Each group keeps its own block so they can go one by one.
#include <vector>

#include "bidding/engine.h"
#include "bidding/routines.h"
#include "flow/session.h"

namespace quorv {

const std::vector<std::string_view> kStubbedRoutines{
    // Slam placement, investigation and the answers to ace asks.
    "PlaceSlamWithFit",
    "InvestigateSlam",
    "AnswerBlackwood",
    "AnswerGerber",
    "AnswerDopi",
    "AnswerQueenRelay",
    //
    // Slam-level bids, penalty doubles and the strong rebid.
    "BidSmallSlam",
    "BidGrandSlam",
    "TryGrandSlamInSuit",
    "ShouldPenaltyDouble",
    "StrongOpenerRebid",
    //
    // Notrump openings.
    //
    // Strong and artificial openings.
    "RespondToRoman2D",
    "RespondToRomanClub",
    "RespondToCrodo",
    "RespondToStrongTwo",
    "RespondToStrong2C",
    "RebidAfterCrodo",
    //
    // Weak and preemptive openings.
    //
};

// Slam placement, investigation and the answers to ace asks.
void PlaceSlamWithFit(Session& s) { MakePass(s); }
void InvestigateSlam(Session& s, int) { MakePass(s); }
void AnswerBlackwood(Session& s, int, int) { MakePass(s); }
void AnswerGerber(Session& s, int, int) { MakePass(s); }
void AnswerDopi(Session& s) { MakePass(s); }
void AnswerQueenRelay(Session& s) { MakePass(s); }
// (end of block)

// Slam-level bids, penalty doubles and the strong rebid.
void BidSmallSlam(Session& s, SuitIndex) { MakePass(s); }
void BidGrandSlam(Session& s, SuitIndex) { MakePass(s); }
void TryGrandSlamInSuit(Session& s) { MakePass(s); }
bool ShouldPenaltyDouble(Session&) { return false; }
void StrongOpenerRebid(Session& s) { PlaceContract(s); }
// (end of block)

// Notrump openings.
// (end of block)

// Strong and artificial openings.
void RespondToRoman2D(Session& s) { MakePass(s); }
void RespondToRomanClub(Session& s) { MakePass(s); }
void RespondToCrodo(Session& s) { MakePass(s); }
void RespondToStrongTwo(Session& s) { MakePass(s); }
void RespondToStrong2C(Session& s) { MakePass(s); }
void RebidAfterCrodo(Session& s) { MakePass(s); }
// (end of block)

// Weak and preemptive openings.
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
