#include "flow/auction_loop.h"

#include "flow/bidding_box.h"
#include "flow/call_step.h"
#include "flow/commands.h"
#include "flow/contract_announcement.h"
#include "flow/gib_link.h"
#include "flow/pacing.h"
#include "flow/pbn_viewer.h"
#include "flow/play_flow.h"
#include "flow/session.h"
#include "flow/speech.h"
#include "flow/system_selection.h"
#include "flow/table_display.h"
#include "model/auction_record.h"
#include "model/evaluation.h"
#include "model/helpers.h"
#include "model/version.h"
#include "table/side_windows.h"
#include "table/table_controls.h"
#include "table/table_texts.h"

namespace quorv {

namespace {

// A loop that regains control after a nested deal, redeal or load finds its
// flag set or its token replaced, and returns.
bool Stopped(const RunState& run, int token) {
    return run.auctionStopped || run.auctionRun != token;
}

void SetGibForSide(Session& s) {
    Game& g = s.game;
    g.gibForSide = s.settings.columns[TeamColumnOf(g, g.currentSeat)].bidByGib;
}

// Dispatches events until the user answers or the auction is stopped.
void WaitForUser(Session& s, int token) {
    s.run.waitingForUser = true;
    while (s.run.waitingForUser && !Stopped(s.run, token)) s.ui().dispatchPending(0.25);
}

void Pause(Session& s, double seconds) { Delay(s, seconds); }

// The call of a seat the human does not hold: GIB's for a side bidding with
// GIB, else (or when GIB gave no usable call) the own engine's. False when the
// auction was stopped during GIB's wait.
bool GibCall(Session& s, int token) {
    Game& g = s.game;
    if (g.gibForSide && GibAvailable(s)) {
        const GibOutcome o =
            AskGibForBid(s, g.currentSeat, [&s, token] { return Stopped(s.run, token); });
        if (o == GibOutcome::Stopped) return false;
        if (o == GibOutcome::Answered) {
            s.run.humanCall = Call::None();
            EngineContext engine = EngineContextOf(s);
            s.engines.interpretCall(engine);
            ParseGibBidExplanation(s);
            return true;
        }
    }
    ChooseEngineCall(s);
    return true;
}

// The human's own call against the engine's recommendation now in lastCallBySeat.
// Returns false when the box must be shown again (a hint with nothing to adopt).
bool SettleHumanCall(Session& s, const Game& callSnapshot, bool engineCallWasLegal) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    const Call recommended = g.lastCallBySeat[seat];
    if (s.run.humanCall == recommended) return true;
    if (s.run.humanCall == Call::HintRequest()) return engineCallWasLegal;
    if (!IsLegalCall(callSnapshot, seat, s.run.humanCall)) {
        // The box allows only legal calls; anything else passes.
        s.run.humanCall = PassFor(callSnapshot, seat);
        s.run.humanCallIsBid = false;
    }
    SetComment(s, "", "", "");
    bool yes = true;
    if (s.settings.recommendBid)
        yes = s.ui().askYesNo(RecommendedBidQuestion(s.language(), recommended), ProductTitle());
    if (!yes) return true;
    RestoreGameState(g, callSnapshot);
    g.lastCallBySeat[seat] = s.run.humanCall;
    g.callWasBid = s.run.humanCallIsBid;
    EngineContext engine = EngineContextOf(s);
    s.engines.interpretCall(engine);
    return true;
}

struct TakebackSnapshot {
    // Made by copying: as an aggregate the whole game would be zeroed first.
    TakebackSnapshot(const Game& g, int passes) : game(g), passCount(passes) {}
    Game game;
    int passCount = 0;
};

// The auction and estimates windows follow every call when their options are on.
void ShowAuctionWindows(Session& s) {
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);
    if (s.settings.showEstimates) ShowEstimates(s);
}

// False when a pause was cut short by a new deal, redeal or load.
bool ForcedPasses(Session& s, AuctionCounter& a, int token) {
    Game& g = s.game;
    const auto stopped = [&s, token] { return Stopped(s.run, token); };
    do {
        HighlightSeat(s, g.currentSeat, true);
        ++a.passCount;
        g.lastCallBySeat[g.currentSeat] = PassFor(g, g.currentSeat);
        RecordLatestCall(s);
        if (!ShowCall(s, stopped)) return false;
        ShowAuctionWindows(s);
        Pause(s, 0.5);
        if (stopped()) return false;
        HighlightSeat(s, g.currentSeat, false);
        g.setSeatRing(NextSeat(g.currentSeat));
    } while (a.passCount < 4);
    s.run.allPassRequested = false;
    return true;
}

void EndOfAuction(Session& s, int token) {
    Game& g = s.game;
    CommandStates& c = s.commands;
    if (g.contract.strain < 0) {
        if (s.ui().hasWaveOut() && s.settings.speechOn) s.ui().say("passed", s.language());
        s.ui().message(s.language() == Language::Italian ? "Tutti passano" : "Passed out",
                       ProductTitle());
        s.engines.scoreDeal(s);
        if (Stopped(s.run, token)) return;  // a new deal came during the scoring
        g.contractText = "Pass";
    } else {
        SettleContract(g);
        g.contractText = AuctionContractString(g);
        AnnounceContract(s);
        if (Stopped(s.run, token)) return;  // a new deal came during the announcement
        EnablePlayCommand(c);
    }
    EnableBidCommand(c);
    EnableEditCommand(c);
    EnableDealCommand(c);
    EnableConditionedCommands(c);
    EnableReDealCommand(c);
    EnableHumanCommand(c);
    if (g.humanSeatPlusOne == 0)
        EnableModifyCommand(c);
    else
        DisableModifyCommand(c);
    g.helpKey = "START PLAY";
    s.run.auctionStopped = true;
    HideCalls(s.table);
    s.ui().tableChanged();
    if (g.contractText != "Pass" && !s.settings.stepByStep) PlayCard(s);
}

}  // namespace

bool GameRunning(const Session& s) { return !s.run.auctionStopped || !s.run.playStopped; }

void AwaitHumanCall(Session& s) {
    Game& g = s.game;
    const int token = s.run.auctionRun;
    if (Stopped(s.run, token)) {
        s.biddingBox.visible = false;
        s.ui().tableChanged();
        return;
    }
    s.run.humanCallIsBid = false;
    s.run.humanCall = Call::None();
    s.biddingBox.caption = BiddingBoxCaption(s.language(), g.currentSeat);
    const Seat human = g.humanSeat();
    if (!g.allHuman && g.currentSeat != human) {
        const bool offerTakeback =
            g.rhoSeat == human && g.callCount > 0 && s.settings.allowTakeback;
        if (!offerTakeback && !s.settings.stepByStep) return;
        ShowStepButtons(s, offerTakeback);
        WaitForUser(s, token);
        return;
    }
    PrepareBiddingBox(s.biddingBox, s.game, s.language());
    s.biddingBox.visible = true;
    SetBiddingHelpKey(g);
    s.ui().tableChanged();
    WaitForUser(s, token);
    if (Stopped(s.run, token)) s.biddingBox.visible = false;
}

void Bid(Session& s) {
    Game& g = s.game;
    CommandStates& c = s.commands;
    s.run.auctionStopped = false;
    if (s.run.pbnViewerOn) {
        s.run.playStopped = true;
        ViewAuction(s);
        return;
    }
    const int token = ++s.run.auctionRun;
    g.helpKey = "OPENING";
    EnableReDealCommand(c);
    DisableCommandsWhileRunning(c);
    DisableModifyCommand(c);
    s.run.playStopped = true;
    ++s.run.playRun;
    ResetAuctionOnTable(s);
    // No result, score or trick of an earlier play (a file's loaded game's, or
    // the last time this deal was played) goes with the contract this auction
    // will reach, until that is played and scored; nor do its cards.
    g.forgetEarlierPlay();
    g.clearTrickCards();
    EvaluateHands(s, false);
    DrawRandomSystems(s);
    Pause(s, 0.5);
    if (Stopped(s.run, token)) return;
    AuctionCounter a;
    BeginAuction(g, a);

    TakebackSnapshot takeback{g, 0};
    bool takebackHeld = true;
    const Seat human = g.humanSeat();
    while (!a.ended()) {
        if (Stopped(s.run, token)) return;
        HighlightSeat(s, g.currentSeat, true);
        Pause(s, 0.5);
        if (Stopped(s.run, token)) return;
        SetGibForSide(s);
        s.run.allPassRequested = false;
        DisableReDealCommand(c);
        AwaitHumanCall(s);
        EnableReDealCommand(c);
        if (Stopped(s.run, token)) return;
        if (s.run.allPassRequested) break;
        if (s.run.takebackRequested && !takebackHeld) s.run.takebackRequested = false;
        if (s.run.takebackRequested) {
            HighlightSeat(s, g.currentSeat, false);
            RestoreGameState(g, takeback.game);
            a.passCount = takeback.passCount;
            SetGibForSide(s);
            HideCallOf(s.table, g.currentSeat);
            if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);
            HighlightSeat(s, g.currentSeat, true);
            if (g.allHuman || g.currentSeat == human) {
                s.run.allPassRequested = false;
                AwaitHumanCall(s);
                if (Stopped(s.run, token)) return;
                if (s.run.allPassRequested) {
                    s.run.takebackRequested = false;
                    break;
                }
            }
            s.run.takebackRequested = false;
        }

        const bool humanTurn = g.allHuman || g.currentSeat == human;
        PrepareCall(s);
        if (Stopped(s.run, token)) return;
        // Only a seat the human holds, or a step-by-step pause, can ask for a
        // takeback: without either, the copy is not needed.
        takebackHeld = g.humanSeatPlusOne != 0 || g.allHuman || s.settings.stepByStep;
        if (takebackHeld) {
            takeback.game = g;
            takeback.passCount = a.passCount;
        }
        ++a.passCount;
        // The whole game and engine state as it was right before the engine ran,
        // put back when the human's own call stands.
        if (!humanTurn) {
            if (!GibCall(s, token)) return;
            FixPointRanges(g);
        } else {
            for (;;) {
                const Game callSnapshot = g;
                const bool legal = ChooseEngineCall(s);
                FixPointRanges(g);
                if (SettleHumanCall(s, callSnapshot, legal)) break;
                RestoreGameState(g, callSnapshot);
                AwaitHumanCall(s);
                if (Stopped(s.run, token)) return;
            }
        }

        RecordLatestCall(s);
        if (!ShowCall(s, [&s, token] { return Stopped(s.run, token); })) return;
        ShowAuctionWindows(s);
        if (!g.allHuman) Pause(s, 1);
        if (Stopped(s.run, token)) return;
        ShowComment(s);
        if (Stopped(s.run, token)) return;
        HighlightSeat(s, g.currentSeat, false);
        BookCall(g, a);
        const Seat caller = g.currentSeat;
        g.setSeatRing(NextSeat(caller));
        if (human != caller && human != g.currentSeat) Pause(s, s.settings.delaySeconds);
        // ReDeal is open during this pause: a new deal must not get this auction's end.
        if (Stopped(s.run, token)) return;
    }
    if (s.run.allPassRequested && !ForcedPasses(s, a, token)) return;
    EndOfAuction(s, token);
}

}  // namespace quorv
