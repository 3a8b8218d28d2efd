// One call of an auction: the steps every auction takes for each call, shared by
// the auction loop, the bidding at another table and the engine's robustness runs.
#pragma once

#include <functional>
#include <optional>

#include "model/auction_record.h"
#include "model/call_legality.h"
#include "model/game.h"
#include "model/types.h"

namespace quorv {

struct Session;

// What one auction carries from call to call.
struct AuctionCounter {
    int passCount = 0;
    bool ended() const { return passCount >= 4; }
};

// ResetAuction, then the window caption and the deal's status panel.
void ResetAuctionOnTable(Session& s);
// The start of an auction: ResetAuctionOnTable, then BeginAuction.
void StartAuction(Session& s, AuctionCounter& a);
// The first caller to act, phase 0, no calls, no pass counted.
void BeginAuction(Game& g, AuctionCounter& a);

// Where a call step takes its system and its call. Empty members: the side's
// system by the engines' applyBiddingSystem, the call by the engine alone.
struct CallSources {
    std::function<void(Session&)> applySystem;
    // An outside call for currentSeat (nullopt: none). A legal one is read
    // with InterpretCall; an illegal one gives way to the engine's.
    std::function<std::optional<Call>(Session&)> outsideCall;
    // Asked after the outside call, which may wait: true when the auction was
    // replaced meanwhile, and the step ends with nothing more done.
    std::function<bool()> stopped;
};

// The preparation of a call for currentSeat: the side's system, the point
// thresholds, callWasBid cleared, then the range upkeep before the choice.
void PrepareCall(Session& s, const CallSources& sources = {});
// The cap on the partner's maximum and the fix of crossed length ranges.
void CapPartnerMaximum(Game& g);
void FixLengthRanges(Game& g);
// After the choice: a minimum above its maximum comes down to it, every seat.
void FixPointRanges(Game& g);

// ChooseCall for currentSeat. A call that is not legal is never used: the seat
// passes instead and the result is false.
bool ChooseEngineCall(Session& s);
// An outside call for currentSeat, used only when legal: set as the seat's
// call (callWasBid cleared only by a pass, as GIB's answers are read) and read
// with InterpretCall. False, with nothing changed, otherwise.
bool TakeOutsideCall(Session& s, Call c);

// callCount + 1 and the record of lastCallBySeat(currentSeat). False when the
// record is full (never for a legal auction).
bool RecordLatestCall(Session& s);

// Books lastCallBySeat(currentSeat) into the contract, the double state and the count.
void BookCall(Game& g, AuctionCounter& a);

// Result of one computer call.
struct CallStepResult {
    Call call{};
    bool engineCallWasLegal = true;
    bool stopped = false;  // the auction was replaced during the outside call
};

// One whole call by the engine for currentSeat: prepare, count, choose, upkeep,
// record, book, and the turn passes to the next seat. A stop reported by the
// sources after their outside call ends the step there.
CallStepResult CallStep(Session& s, AuctionCounter& a, const CallSources& sources = {});

// After the closing passes: the contract strain, declarer (the first of the
// last bidder's side to name the strain) and dummy. False when passed out.
bool SettleContract(Game& g);

// The team column of the side options for a seat: 0 for the human's side
// (North-South without a human seat), 1 for the other side.
int TeamColumnOf(const Game& g, Seat seat);

// The seat label of the seat to act: highlighted or back to normal.
void HighlightSeat(Session& s, Seat seat, bool on);

// Puts a saved game back. The human seat is the user's choice, made in a dialog
// that may open while the loop waits: it stays as it is now.
void RestoreGameState(Game& g, const Game& saved);

// A whole auction with the engine for all four seats and no pauses, from
// StartAuction to SettleContract. The count of engine calls that were not legal
// is returned through `illegalCalls` when given.
bool RunSilentAuction(Session& s, int* illegalCalls = nullptr);

}  // namespace quorv
