/*
 * Picks the call for currentSeat and keeps the auction's phase machine moving. ChooseCall saves
 * the auction as it stands, clears the per-call flags and hands the seat to the routine for the
 * current phase. Routines write their call through WriteCall, BidOrPass or MakePass. ChooseCall
 * then moves the phase and the tracked declarerSeat on, and finally runs GuardCall. GuardCall
 * checks the call against the saved auction with CallRuleBroken; an illegal call is rolled back
 * and replaced by a pass.
 */
#include <string>

#include "bidding/engine.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/helpers.h"

namespace quorv {

namespace {

// ChooseCall sets callWasBid before each routine and only MakePass clears it, so a double or
// redouble written by WriteCall does not count as a pass here.
bool DidPass(const Game& g) { return !g.callWasBid; }
bool OverOneLevel(const Game& g) {
    return g.contract.isBid() && g.contract.level == LevelCodeOf(1);
}

// A defender who acted becomes the tracked seat; a double or an action over a
// one-level bid leads to the competitive dispatcher.
void AfterDefenderAction(Game& g) {
    if (DidPass(g)) return;
    // The acting defender becomes the tracked seat, so later phases treat that side as the bidding
    // side.
    g.declarerSeat = g.currentSeat;
    SetBiddingPhase(
        g, g.doubled || OverOneLevel(g) ? BiddingPhase::Interference : BiddingPhase::LaterRounds);
}

// The exit guard: a refused call is never booked; the seat passes instead.
void GuardCall(EngineContext& s, const AuctionBefore& before) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const Seat seat = g.currentSeat;
    const Call c = g.lastCallBySeat[seat];
    // The checks run in order: nothing written at all, then a non-pass code after MakePass cleared
    // callWasBid, then the auction rules; an empty text from any step means the call stands.
    const char* broken = !b.callWritten ? "no call was written"
                         : !c.isPass() && !g.callWasBid
                             ? "a call marked as a pass"
                             : CallRuleBroken(before, seat, c, g.callWasBid);
    if (broken[0] == '\0') return;
    ++b.guardHits;
    b.lastGuardReport = std::string(broken) + " (call " + std::to_string(c.strain) + "," +
                        std::to_string(c.level) + " by rule " + b.rule + ", phase " +
                        std::to_string(static_cast<int>(b.phase)) + ")";
    // The seat's previous call and the double flags are put back before MakePass, so MakePass
    // picks its pass code from the seat's real last call, not from the refused one.
    g.lastCallBySeat[seat] = before.previousCall;
    g.doubled = before.doubled;
    g.redoubled = before.redoubled;
    MakePass(g);
}

}  // namespace

void WriteCall(Game& g, Call c, const char* rule) {
    g.lastCallBySeat[g.currentSeat] = c;
    // callWasBid is left as ChooseCall set it, so a written double counts as a call rather than a
    // pass.
    g.bid.callWritten = true;
    g.bid.rule = rule;
}

void BidOrPass(Game& g, Call c, const char* rule) {
    // A pass code, a double or a bid at or below the contract falls to MakePass; naming the rule
    // in bidTurnedIntoPass lets ChooseCall undo the inferences that rule already recorded.
    if (!c.isBid() || !c.higherThan(g.contract)) {
        MakePass(g);
        g.bid.bidTurnedIntoPass = rule;
        return;
    }
    WriteCall(g, c, rule);
}

void MakePass(Game& g) {
    Call& c = g.lastCallBySeat[g.currentSeat];
    // The pass code alternates per seat: Pass after Pass becomes RepeatedPass, and after anything
    // else (RepeatedPass included) it is Pass; CallRuleBroken expects the same alternation.
    c = c == Call::Pass() ? Call::RepeatedPass() : Call::Pass();
    g.callWasBid = false;
    g.bid.callWritten = true;
    g.bid.rule = "MakePass";
}

void MakePass(EngineContext& s) { MakePass(s.game); }

AuctionBefore AuctionBeforeCall(const Game& g) {
    return {g.contract, g.doubled, g.redoubled, g.lastBidder, g.lastCallBySeat[g.currentSeat]};
}

const char* CallRuleBroken(const AuctionBefore& a, Seat seat, Call c, bool callWasBid) {
    // Partners share a seat's parity, so a different parity means the contract belongs to the
    // opponents; with no bid yet this is false.
    const bool byOpponent = a.contract.isBid() && (a.lastBidder % 2) != (seat % 2);
    if (c.isBid()) return c.higherThan(a.contract) ? "" : "a bid not higher than the contract";
    if (c.isPass()) {
        if (callWasBid) return "a pass not made by MakePass";
        Call expected = a.previousCall == Call::Pass() ? Call::RepeatedPass() : Call::Pass();
        return c == expected ? "" : "a pass code out of turn";
    }
    if (c.isDouble())
        return byOpponent && !a.doubled ? "" : "a double of no undoubled opponents' bid";
    if (c.isRedouble())
        return a.contract.isBid() && !byOpponent && a.doubled && !a.redoubled
                   ? ""
                   : "a redouble of no opponents' double";
    return "not a call";
}

void ChooseCall(EngineContext& s) { ChooseCall(s, DefaultRoutines()); }

void ChooseCall(EngineContext& s, const BiddingRoutines& r) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    // Captured before any routine runs, so GuardCall can judge the new call against it and roll
    // back.
    const AuctionBefore before = AuctionBeforeCall(g);
    g.callWasBid = true;
    // A routine that writes nothing leaves callWritten false, and the guard then turns the turn
    // into a pass.
    b.callWritten = false;
    b.rule = "";
    b.bidTurnedIntoPass = "";
    SetComment(s, "", "", "");
    const Seat seat = g.currentSeat;
    // Copied so that a bid BidOrPass downgraded to a pass can be undone below.
    const SeatInference shownBefore = g.shown[seat];

    switch (b.phase) {
        case BiddingPhase::NotOpened:
            g.helpKey = "OPENING";
            r.openingBid(s);
            if (!DidPass(g)) {
                g.openerSeat = g.declarerSeat = seat;
                SetBiddingPhase(g, BiddingPhase::Opened);
            }
            break;
        case BiddingPhase::Opened:
            // The responder is the partner of the tracked seat. Other seats overcall only while
            // the interference switch is in force; otherwise they pass.
            if (seat == PartnerOf(g.declarerSeat)) {
                r.responderBid(s);
            } else if (b.active.interference) {
                r.secondHandOvercall(s);
                AfterDefenderAction(g);
            } else {
                MakePass(s);
            }
            break;
        case BiddingPhase::Interference:
            r.competitiveDispatch(s);
            if (!DidPass(g)) g.declarerSeat = seat;
            break;
        case BiddingPhase::OpenerRebid:
            // partnerSeat equal to declarerSeat means the current seat is the responder, so both
            // members of the opening side reach openerRebid.
            if (seat == g.declarerSeat || g.partnerSeat == g.declarerSeat) {
                r.openerRebid(s);
                if (DidPass(g)) {
                    SetBiddingPhase(g, BiddingPhase::LaterRounds);
                } else {
                    g.helpKey = "REBID";
                    // After a Stayman ask the auction is reread as a 2NT opening and stays in
                    // OpenerRebid. Otherwise, a phase still at Opened or OpenerRebid moves to
                    // LaterRounds, and any other phase the routine set is kept.
                    if (b.staymanAsked) {
                        b.openingType = opening::TwoNT;
                        SetBiddingPhase(g, BiddingPhase::OpenerRebid);
                        g.helpKey = "STAYMAN";
                    } else if (b.phase == BiddingPhase::Opened ||
                               b.phase == BiddingPhase::OpenerRebid) {
                        SetBiddingPhase(g, BiddingPhase::LaterRounds);
                    }
                }
            } else if (seat != g.openerSeat && b.active.interference) {
                r.actAfterResponse(s);
                AfterDefenderAction(g);
            } else {
                MakePass(s);
            }
            break;
        case BiddingPhase::ForcedContinuation:
            if (seat == g.openerSeat)
                MakePass(s);
            else
                r.forcedContinuation(s);
            break;
        case BiddingPhase::AfterAdvance:
            if (seat == g.declarerSeat || seat == PartnerOf(g.declarerSeat)) {
                r.continueInCompetition(s);
            } else if (g.contract.isBid() && g.contract.level == LevelCodeOf(1) &&
                       seat == g.openerSeat && b.openingType == opening::OneSuit &&
                       before.previousCall.strain != StrainNotBid) {
                // The opener takes back the tracked seat if the contract is still at one level
                // over a one-suit opening and the opener has called before.
                g.declarerSeat = seat;
                r.openerRebidInCompetition(s);
            } else {
                // A penalty double needs an undoubled bid of the opponents.
                const bool doubleable =
                    g.contract.isBid() && !g.doubled && (g.lastBidder % 2) != (seat % 2);
                if (r.shouldPenaltyDouble(s) && doubleable) {
                    WriteCall(g, Call::Double(), "penalty double");
                } else {
                    MakePass(s);
                    auto& shown = g.shown[seat];
                    if (shown.shownMaxPoints > 12) shown.shownMaxPoints = 12;
                }
                // After a Cappelletti overcall the auction stays forced; otherwise it moves to
                // later rounds.
                SetBiddingPhase(g, b.cappellettiOvercallUsed ? BiddingPhase::ForcedContinuation
                                                             : BiddingPhase::LaterRounds);
            }
            // Any non-pass call from this phase, the penalty double included, ends in LaterRounds
            // and overrides the ForcedContinuation set above.
            if (!DidPass(g)) SetBiddingPhase(g, BiddingPhase::LaterRounds);
            break;
        case BiddingPhase::AdvanceAfterResponse:
            r.advanceDoubleAfterResponse(s);
            SetBiddingPhase(g, BiddingPhase::LaterRounds);
            if (!DidPass(g)) g.declarerSeat = seat;
            break;
        case BiddingPhase::LaterRounds:
            r.laterRoundBid(s);
            break;
        default:
            // An unknown phase leaves the call untouched and skips the guard.
            return;
    }
    // A bid the fallback turned into a pass showed nothing: the seat reads as
    // it did before the rule ran.
    if (b.bidTurnedIntoPass[0] != '\0' && g.lastCallBySeat[seat].isPass()) {
        // Example: a rule records a long suit, then BidOrPass finds its bid too low and passes
        // instead. The seat's inference reverts and the comment is cleared.
        g.shown[seat] = shownBefore;
        SetComment(s, "", "", "");
    }
    GuardCall(s, before);
}

}  // namespace quorv
