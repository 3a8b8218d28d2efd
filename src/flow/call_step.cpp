/*
 * Carries out one call of an auction on the session's Game. PrepareCall applies the system and
 * keeps the shown ranges consistent, then ChooseEngineCall or TakeOutsideCall fixes the seat's
 * call in lastCallBySeat. RecordLatestCall writes that call into the auction record, and BookCall
 * updates the contract, the doubles and the pass counter before the turn moves on. CallStep chains
 * these steps in that order, and RunSilentAuction repeats it until the auction ends, then
 * SettleContract finds declarer and dummy.
 */
#include "flow/call_step.h"

#include <algorithm>

#include "files/pbn_save.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "model/auction_record.h"
#include "model/evaluation.h"
#include "model/numbers.h"
#include "model/version.h"
#include "table/table_controls.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// Seats of one side differ by an even number: 1 and 3 give -2, and -2 % 2 is 0. A negative seat is
// on no side.
bool SameSide(Seat a, Seat b) { return a >= 0 && b >= 0 && (a - b) % 2 == 0; }

}  // namespace

void ResetAuctionOnTable(Session& s) {
    EngineContext engine = EngineContextOf(s);
    s.engines.resetAuction(engine);
    CopySavePlayers(s.saveTags, s.game);
    Announce(s.table, ProductTitle(), s.game.dealStatusText);
    s.ui().tableChanged();
}

void StartAuction(Session& s, AuctionCounter& a) {
    ResetAuctionOnTable(s);
    BeginAuction(s.game, a);
}

void BeginAuction(Game& g, AuctionCounter& a) {
    g.setSeatRing(g.firstCaller);
    g.bid.phase = BiddingPhase::NotOpened;
    g.callCount = 0;
    g.lastBidder = 0;
    a.passCount = 0;
}

// The total is 40 plus 2 for each unbalanced hand among the four evaluations. Taking away the
// seat's own points and both opponents' shown minimums leaves the partner's cap, rounded half to
// even and never below 0. For example, one unbalanced hand, 12 own points and opponents showing 6
// and 8 give 42-12-6-8 = 16, so a partner maximum of 18 drops to 16.
void CapPartnerMaximum(Game& g) {
    int unbalanced = 0;
    for (const HandEvaluation& e : g.eval)
        if (e.shapeClass != ShapeClass::Balanced) ++unbalanced;
    const double u = 40 + 2 * unbalanced;
    const double t = u - g.eval[g.currentSeat].handPoints - g.shown[g.lhoSeat].shownMinPoints -
                     g.shown[g.rhoSeat].shownMinPoints;
    const int cap = std::max<int64_t>(0, RoundHalfEven(t));
    int& partnerMax = g.shown[g.partnerSeat].shownMaxPoints;
    if (partnerMax > cap) partnerMax = cap;
}

// Only the current seat's ranges change here: a maximum below its minimum is raised to it, while
// FixPointRanges lowers the minimum instead.
void FixLengthRanges(Game& g) {
    SeatInference& me = g.shown[g.currentSeat];
    for (SuitIndex x = 0; x < 4; ++x)
        if (me.shownMaxLength[x] < me.shownMinLength[x])
            me.shownMaxLength[x] = me.shownMinLength[x];
}

void FixPointRanges(Game& g) {
    for (SeatInference& si : g.shown)
        if (si.shownMinPoints > si.shownMaxPoints) si.shownMinPoints = si.shownMaxPoints;
}

void PrepareCall(Session& s, const CallSources& sources) {
    if (sources.applySystem)
        sources.applySystem(s);
    else
        s.engines.applyBiddingSystem(s);
    EngineContext engine = EngineContextOf(s);
    s.engines.setPointThresholds(engine);
    s.game.callWasBid = false;
    CapPartnerMaximum(s.game);
    FixLengthRanges(s.game);
}

// The legality check uses facts taken before chooseCall, because the engine overwrites the seat's
// lastCallBySeat. An illegal choice becomes RepeatedPass when the seat's own previous call was a
// pass, and Pass otherwise.
bool ChooseEngineCall(Session& s) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    // Judged against the auction as it stood before the engine ran.
    const Call before = g.lastCallBySeat[seat];
    const AuctionFacts facts = AuctionFacts::Of(g);
    const std::array<HandEvaluation, 4> evaluated = g.eval;
    EngineContext engine = EngineContextOf(s);
    s.engines.chooseCall(engine);
    // The engine may evaluate the hands again; the labels follow.
    if (g.eval != evaluated) UpdateEvaluationLabels(s);
    if (IsLegalAgainst(facts, seat, g.lastCallBySeat[seat])) return true;
    g.lastCallBySeat[seat] = before == Call::Pass() ? Call::RepeatedPass() : Call::Pass();
    g.callWasBid = false;
    return false;
}

bool TakeOutsideCall(Session& s, Call c) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    // A plain pass is swapped for the seat's own form of pass from PassFor before the legality
    // check.
    if (c.isPass()) c = PassFor(g, seat);
    if (!IsLegalAgainst(AuctionFacts::Of(g), seat, c)) return false;
    g.lastCallBySeat[seat] = c;
    g.callWasBid = !c.isPass();
    EngineContext engine = EngineContextOf(s);
    s.engines.interpretCall(engine);
    return true;
}

// callCount is raised first, so the record gets the 1-based number of this call. At kMaxCalls
// nothing is raised or recorded.
bool RecordLatestCall(Session& s) {
    Game& g = s.game;
    if (g.callCount >= kMaxCalls) return false;
    ++g.callCount;
    RecordCall(s.game, s.language(), g.callCount);
    return true;
}

// A bid, double or redouble sets passCount back to 1, counting the call itself, so three passes
// after it reach 4 and end the auction. A pass leaves the count that CallStep or the loop already
// raised. A new bid clears both double flags.
void BookCall(Game& g, AuctionCounter& a) {
    const Call c = g.lastCallBySeat[g.currentSeat];
    if (c.isBid()) {
        g.contract = c;
        g.lastBidder = g.currentSeat;
        g.doubled = g.redoubled = false;
        a.passCount = 1;
    } else if (c.isDouble()) {
        g.doubled = true;
        g.doublerSeat = g.currentSeat;
        a.passCount = 1;
    } else if (c.isRedouble()) {
        g.redoubled = true;
        a.passCount = 1;
    }
}

// passCount is raised before the call is known, and BookCall resets it for anything but a pass. A
// stop after the outside call returns with the count already raised and nothing recorded.
// engineCallWasLegal stays true when a legal outside call was taken.
CallStepResult CallStep(Session& s, AuctionCounter& a, const CallSources& sources) {
    Game& g = s.game;
    PrepareCall(s, sources);
    ++a.passCount;
    CallStepResult r;
    std::optional<Call> outside;
    if (sources.outsideCall) outside = sources.outsideCall(s);
    if (sources.stopped && sources.stopped()) {
        r.stopped = true;
        return r;
    }
    if (!outside || !TakeOutsideCall(s, *outside)) r.engineCallWasLegal = ChooseEngineCall(s);
    FixPointRanges(g);
    RecordLatestCall(s);
    r.call = g.lastCallBySeat[g.currentSeat];
    BookCall(g, a);
    g.setSeatRing(NextSeat(g.currentSeat));
    return r;
}

// Walks the recorded calls from the first and takes the first one naming the contract strain by a
// seat of the last bidder's side. Only entries with a level and a strain of 0 to 4 count. For
// example, if North opens 1H and South bids 4H last, North declares.
bool SettleContract(Game& g) {
    if (g.contract.strain < 0) return false;
    g.contractStrain = g.contract.strain;
    const int n = std::min(g.callCount, kMaxCalls);
    for (int i = 0; i < n; ++i) {
        const AuctionEntry& e = g.auction[i];
        if (e.vacant() || e.strain != g.contractStrain || e.levelCode < 0 || e.strain > 4) continue;
        if (!SameSide(e.seat, g.lastBidder)) continue;
        g.declarerSeat = e.seat;
        break;
    }
    g.dummySeat = PartnerOf(g.declarerSeat);
    return true;
}

int TeamColumnOf(const Game& g, Seat seat) {
    if (g.humanSeatPlusOne > 0) {
        const Seat human = g.humanSeat();
        return seat == human || seat == PartnerOf(human) ? 0 : 1;
    }
    return IsNorthSouth(seat) ? 0 : 1;
}

// Seats outside 0 to 3 are ignored, with no redraw.
void HighlightSeat(Session& s, Seat seat, bool on) {
    if (seat < 0 || seat > 3) return;
    HighlightSeatName(s.table, seat, on);
    s.ui().tableChanged();
}

void RestoreGameState(Game& g, const Game& saved) {
    const int human = g.humanSeatPlusOne;
    const bool allHuman = g.allHuman;
    g = saved;
    g.humanSeatPlusOne = human;
    g.allHuman = allHuman;
}

// With no sources CallStep never reports a stop, so the loop runs until passCount reaches 4. Each
// step whose engine call was illegal, and was replaced by a pass, is counted.
bool RunSilentAuction(Session& s, int* illegalCalls) {
    AuctionCounter a;
    StartAuction(s, a);
    int illegal = 0;
    while (!a.ended()) {
        if (!CallStep(s, a).engineCallWasLegal) ++illegal;
    }
    if (illegalCalls) *illegalCalls = illegal;
    return SettleContract(s.game);
}

}  // namespace quorv
