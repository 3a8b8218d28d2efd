/*
 * Turns presses of the bidding box and of the Step and Takeback buttons into answers for the
 * auction loop's wait. Each answering press stores the call and its bid flag in the session's run
 * state, hides the box and clears waitingForUser, which ends the dispatch loop in AwaitHumanCall.
 * A bid, double or redouble that is not legal for the current seat returns early, leaving the box
 * shown and the wait running.
 */
#include "flow/bidding_box.h"

#include "flow/call_step.h"
#include "flow/session.h"
#include "table/table_controls.h"

namespace quorv {

namespace {

void Answer(Session& s, Call c, bool isBid) {
    s.run.humanCall = c;
    s.run.humanCallIsBid = isBid;
    s.biddingBox.visible = false;
    s.run.waitingForUser = false;
    s.ui().tableChanged();
}

void HideStepButtons(Session& s) {
    HidePlayButtons(s.table, {BtnStep, BtnTakeback});
    s.ui().tableChanged();
}

}  // namespace

void PressBidButton(Session& s, int k) {
    if (k < 0 || k >= kBidButtons) return;
    const Call c = BidOfButton(k);
    s.run.humanCall = c;
    if (!IsLegalCall(s.game, s.game.currentSeat, c)) return;  // the box stays
    Answer(s, c, true);
}

void PressPass(Session& s) { Answer(s, PassFor(s.game, s.game.currentSeat), false); }

void PressDouble(Session& s) {
    if (!IsLegalCall(s.game, s.game.currentSeat, Call::Double())) return;
    Answer(s, Call::Double(), false);
}

void PressRedouble(Session& s) {
    if (!IsLegalCall(s.game, s.game.currentSeat, Call::Redouble())) return;
    Answer(s, Call::Redouble(), false);
}

// Only in all-human mode. The flag makes the auction loop leave its call loop after this pass, and
// ForcedPasses then passes for the remaining seats.
void PressAllPass(Session& s) {
    if (!s.game.allHuman) return;
    s.run.allPassRequested = true;
    PressPass(s);
}

// Outside all-human mode the hint is an answer of its own, and SettleHumanCall lets the engine's
// call stand when it was legal. With every seat human, the button asks for a takeback instead,
// only after at least one call and not while one is pending.
void PressBidHint(Session& s) {
    Game& g = s.game;
    if (!g.allHuman) {
        Answer(s, Call::HintRequest(), false);
        return;
    }
    if (g.callCount > 0 && !s.run.takebackRequested) {
        s.run.takebackRequested = true;
        Answer(s, Call::TakebackRequest(), false);
    }
}

void ShowStepButtons(Session& s, bool offerTakeback) {
    OfferStepButtons(s.table, s.words().goOnCaption, s.words().takebackCaption, offerTakeback);
    s.ui().tableChanged();
}

// Ignored unless a wait is running, so a press between waits releases nothing.
void PressStep(Session& s) {
    if (!s.run.waitingForUser) return;
    s.run.waitingForUser = false;
    HideStepButtons(s);
}

void PressTakeback(Session& s) {
    s.run.playPaced = true;
    if (!s.run.waitingForUser) return;
    s.run.waitingForUser = false;
    s.run.takebackRequested = true;
    HideStepButtons(s);
}

}  // namespace quorv
