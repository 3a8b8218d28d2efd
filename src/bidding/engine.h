// The bidding engine's entry points: the phase machine, the pass, the reset of
// an auction and the thresholds. Every computer call enters through ChooseCall.
#pragma once

#include <functional>

#include "model/game.h"

namespace quorv {

struct EngineContext;

// The routines the phase machine dispatches to. Tests script them; the
// program uses DefaultRoutines().
struct BiddingRoutines {
    std::function<void(EngineContext&)> openingBid;
    std::function<void(EngineContext&)> responderBid;
    std::function<void(EngineContext&)> secondHandOvercall;
    std::function<void(EngineContext&)> competitiveDispatch;
    std::function<void(EngineContext&)> openerRebid;
    std::function<void(EngineContext&)> actAfterResponse;
    std::function<void(EngineContext&)> forcedContinuation;
    std::function<void(EngineContext&)> continueInCompetition;
    std::function<void(EngineContext&)> openerRebidInCompetition;
    std::function<bool(EngineContext&)> shouldPenaltyDouble;
    std::function<void(EngineContext&)> advanceDoubleAfterResponse;
    std::function<void(EngineContext&)> laterRoundBid;
};
const BiddingRoutines& DefaultRoutines();

// The call of currentSeat into lastCallBySeat, with its explanation, help key,
// inferences and the next phase. A call that breaks the rules of the auction
// is refused at the exit (the seat passes) and counted in bid.guardHits.
void ChooseCall(EngineContext& s);
void ChooseCall(EngineContext& s, const BiddingRoutines& routines);

// Pass for currentSeat: (5, 0), or (5, 5) after an own (5, 0).
void MakePass(EngineContext& s);
void MakePass(Game& g);

// Before every auction.
void ResetAuction(Game& g);

// The point limits for the side to call (after its switches are in force).
void SetPointThresholds(Game& g);

// The switches of the calling side into bid.active: its own set and the
// opponents' notrump-defence switches.
void ApplyConventionSets(Game& g, const ConventionSet& own, const ConventionSet& opponents);

// The one call-writing helper: writes the call of currentSeat and names the
// rule that wrote it.
void WriteCall(Game& g, Call c, const char* rule);
// For the rules that would bid too low or past the seven level: such a bid
// becomes a pass.
void BidOrPass(Game& g, Call c, const char* rule);

// The legality of a call by a seat against the auction before it.
struct AuctionBefore {
    Call contract;
    bool doubled = false;
    bool redoubled = false;
    Seat lastBidder = 0;
    Call previousCall;  // the seat's own previous call
};
AuctionBefore AuctionBeforeCall(const Game& g);
// Empty when legal; else why not.
const char* CallRuleBroken(const AuctionBefore& a, Seat seat, Call c, bool callWasBid = false);

// The state the engine's recommendation for a human seat may change: the
// engine struct, every seat's inference and evaluation, the tracked seats and
// the double flags. Saved before the recommendation, restored when the human's
// own call stands.
struct EngineSnapshot {
    BiddingState bid;
    std::array<SeatInference, 4> shown;
    std::array<HandEvaluation, 4> eval;
    Seat openerSeat = 0;
    Seat declarerSeat = 0;
    bool doubled = false;
    bool redoubled = false;
};
EngineSnapshot SaveEngineState(const Game& g);
void RestoreEngineState(Game& g, const EngineSnapshot& snap);

}  // namespace quorv
