/*
 * Runs the two ways a deal reaches the table: Deal draws a new random or constrained deal, and
 * ReDeal lays out the last-deal file again. Both stop any running auction or play, raise the
 * auctionRun and playRun counters and keep the new auctionRun as a token. After each pause (a
 * delay, speech or the dealing animation) they return if the counter has moved, because another
 * deal, redeal or load has taken over. Commands are disabled while the deal is prepared and
 * enabled again once the cards are out.
 */
#include "flow/deal_flow.h"

#include <cstdlib>

#include "files/pbn_save.h"
#include "flow/auction_loop.h"
#include "flow/bidding_box.h"
#include "flow/commands.h"
#include "flow/dealing_table.h"
#include "flow/gib_link.h"
#include "flow/hand_editor.h"
#include "flow/last_deal_file.h"
#include "flow/pacing.h"
#include "flow/scoring_mode.h"
#include "flow/session.h"
#include "flow/speech.h"
#include "flow/system_selection.h"
#include "flow/table_display.h"
#include "flow/table_reset.h"
#include "model/dealing.h"
#include "model/file_probe.h"
#include "model/helpers.h"
#include "model/last_deal.h"
#include "model/version.h"
#include "scoring/rubber.h"
#include "table/table_controls.h"
#include "table/table_holder.h"
#include "table/table_texts.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// Sets both stop flags so any loop polling them ends, and hides the bidding box.
void StopRunning(Session& s) {
    s.run.playStopped = true;
    s.run.auctionStopped = true;
    s.biddingBox.visible = false;
    ShowSeatNames(s.table);
    s.ui().tableChanged();
}

// The call pauses either way, with the spoken dealer sentence or a 0.5 second delay.
void SpeakDealer(Session& s) {
    if (SoundOn(s))
        SaySentence(s, DealerSentence(s.game.dealer, s.language()));
    else
        Delay(s, 0.5);
}

// The cards go out from the dealer's left and the table is drawn.
void DealOut(Session& s) {
    // Setting distributingCards around DealToHands makes Deal and ReDeal ignore calls made while
    // the cards go out. redrawTable may be empty.
    Game& g = s.game;
    g.setSeatRing(g.dealer);
    s.run.distributingCards = true;
    DealToHands(s, true);
    s.run.distributingCards = false;
    if (s.redrawTable) s.redrawTable(s);
    Delay(s, 0.5);
}

void ShowOrHideCommands(Session& s) {
    CommandStates& c = s.commands;
    // With a human seat, Show is enabled. With none, Show is disabled, only the open hands are
    // shown and Modify is enabled.
    if (s.game.humanSeatPlusOne > 0) {
        EnableShowCommand(c);
    } else {
        DisableShowCommand(c);
        ShowOpenHandsOnly(s.table);
        EnableModifyCommand(c);
    }
}

}  // namespace

// Each pending seat is used once and reset to -1; a negative value leaves the current seat
// unchanged.
void TakeForcedSeats(Game& g) {
    if (g.pendingDealer >= 0) {
        g.dealer = g.pendingDealer;
        g.pendingDealer = -1;
    }
    if (g.pendingFirstCaller >= 0) {
        g.firstCaller = g.pendingFirstCaller;
        g.pendingFirstCaller = -1;
    }
}

void AnnounceDealer(Session& s) {
    const std::string panel = DealerPanelText(s.game, s.language());
    Announce(s.table, ProductTitle() + " - " + panel, panel);
    s.ui().tableChanged();
}

void Deal(Session& s) {
    Game& g = s.game;
    // A Deal that arrives while the cards are being dealt out is ignored.
    if (s.run.distributingCards) return;
    StopRunning(s);
    // The auction, estimates and play summary of the last deal go; the next
    // deal opens them again.
    s.ui().closeSideWindow(SideWindow::Auction);
    s.ui().closeSideWindow(SideWindow::Estimates);
    s.ui().closeSideWindow(SideWindow::PlayedCards);
    // token marks this run: any later Deal or ReDeal raises auctionRun, and this call stops at its
    // next check.
    const int token = ++s.run.auctionRun;
    ++s.run.playRun;
    g.dealFromPbn = false;
    g.tags.fileGame.reset();

    TakeDealCounters(s);
    const bool random = g.noConstraints;
    // These references pick the counter the prompt edits: the random number for random deals, the
    // conditioned number for constrained ones. ask is cleared before the dialog opens, so a
    // cancelled prompt is not shown again.
    bool& ask = random ? g.askRandomDealNumber : g.askConditionedDealNumber;
    int& number = random ? g.randomDealNumber : g.conditionedDealNumber;
    if (ask) {
        ask = false;
        const auto answer = s.ui().askText(DealNumberPrompt(s.language()),
                                           DealNumberTitle(s.language()), std::to_string(number));
        // Cancel or an answer that is not accepted abandons the deal. The running auction has
        // already been stopped and the side windows closed, and the commands have not yet been
        // disabled.
        if (!answer) return;
        const auto parsed = ParseDealNumberAnswer(
            *answer, random ? g.maxRandomDealNumber : g.maxConditionedDealNumber);
        if (!parsed) return;
        number = *parsed;
    }
    // abs makes every number non-negative (for example, -7 becomes 7) before the sum is
    // recomputed.
    g.randomDealNumber = std::abs(g.randomDealNumber);
    g.conditionedDealNumber = std::abs(g.conditionedDealNumber);
    g.editedDealNumber = std::abs(g.editedDealNumber);
    g.recomputeDealNumberSum();

    CommandStates& c = s.commands;
    DisableCommandsWhileRunning(c);
    DisableReDealCommand(c);
    if (g.humanSeatPlusOne == 0) DisableModifyCommand(c);

    // Same pending-seat rule as TakeForcedSeats, but without a pending seat the dealer and the
    // first caller each move on with NextSeat.
    if (g.pendingDealer >= 0) {
        g.dealer = g.pendingDealer;
        g.pendingDealer = -1;
    } else {
        g.dealer = NextSeat(g.dealer);
    }
    if (g.pendingFirstCaller >= 0) {
        g.firstCaller = g.pendingFirstCaller;
        g.pendingFirstCaller = -1;
    } else {
        g.firstCaller = NextSeat(g.firstCaller);
    }
    EndModifyMode(s);
    ResetTable(s);
    g.resetForDeal();
    g.forgetEarlierPlay();
    // A rubber's deal is dealt at the rubber's vulnerability, whatever the deal
    // before was played at (a game from a file, an edited deal).
    if (ScoringModeOf(s).rubber())
        DealAtRubberVulnerability(g, s.score.rubber);
    else
        SetBoardVulnerability(g);
    DrawRandomSystems(s);

    s.run.distributingCards = true;
    // When no deck is produced, Deal and Conditioned are enabled again so the user can retry; the
    // other commands stay disabled.
    const bool dealt = GenerateDeck(s);
    s.run.distributingCards = false;
    if (!dealt) {
        EnableDealCommand(c);
        EnableConditionedCommands(c);
        return;
    }
    // The panel text is saved before AnnounceDealer overwrites it, and it is put back once the
    // cards are out.
    g.dealStatusText = StatusOf(s.table, PanelAnnouncement);
    AnnounceDealer(s);
    // A game loaded from the list during a pause here replaces this deal.
    if (s.settings.allowTakeback) Delay(s, 0.5);
    // A deal loaded during the pause leaves this call without touching the table.
    if (s.run.auctionRun != token) return;
    SpeakDealer(s);
    if (s.run.auctionRun != token) return;
    // The last-deal file is written before the cards go out; ReDeal reads it back. A failed write
    // only shows a message.
    const Status written = WriteLastDeal(s);
    if (!written.ok()) s.ui().message(written.error, ProductTitle());

    DealOut(s);
    if (s.run.auctionRun != token) return;

    EnableBidCommand(c);
    EnableEditCommand(c);
    EnableReDealCommand(c);
    EnableHumanCommand(c);
    ShowOrHideCommands(s);
    g.helpKey = "START BID";
    s.run.dealInProgress = true;
    SetStatus(s.table, PanelAnnouncement, g.dealStatusText);
    s.ui().tableChanged();
    // With step by step on, the table waits for Bid.
    if (!s.settings.stepByStep) Bid(s);
}

void ReDeal(Session& s) {
    Game& g = s.game;
    if (s.run.distributingCards) return;
    // A deal that cannot be read leaves the table and the commands as they were.
    const TableHolder tableBefore(s.table);
    const Game gameBefore = g;
    CommandStates& c = s.commands;
    const CommandStates commandsBefore = c;

    StopRunning(s);
    // GIB is stopped only when gibForSide is set.
    if (g.gibForSide) StopGib(s);
    const int token = ++s.run.auctionRun;
    ++s.run.playRun;
    DisableBidCommand(c);
    DisableEditCommand(c);
    // In the PBN viewer, Deal and Conditioned keep their state.
    if (!s.run.pbnViewerOn) {
        EnableDealCommand(c);
        EnableConditionedCommands(c);
    }
    DisableReDealCommand(c);
    DisablePlayCommand(c);
    DisableHumanCommand(c);
    if (g.humanSeatPlusOne == 0) DisableModifyCommand(c);
    TakeForcedSeats(g);
    AnnounceDealer(s);
    // Read after AnnounceDealer, so for a deal that is not from a PBN file it holds the dealer
    // announcement.
    g.dealStatusText = g.dealFromPbn ? "game from PBN file" : StatusOf(s.table, PanelAnnouncement);
    g.setSeatRing(g.dealer);

    const Status loaded = LoadLastDeal(s);
    if (!loaded.ok()) {
        // Nothing changes: whatever ran goes on.
        tableBefore.restore(s.table);
        // The live onChange, the file's existence and the current Deal and Conditioned states are
        // read before the snapshot replaces the whole command set.
        auto onChange = c.onChange;
        // If the file exists but failed to load, Deal and Conditioned keep the on state they had
        // just before the restore.
        const bool decodingFailed = FileExists(s.paths.lastDealFile());
        const bool deal = c.button("Deal"), conditioned = c.button("Conditioned");
        c = commandsBefore;
        c.onChange = onChange;
        // A file that failed to decode leaves Deal and Conditioned on.
        if (decodingFailed && deal) EnableDealCommand(c);
        if (decodingFailed && conditioned) EnableConditionedCommands(c);
        // Assigning the snapshot fires nothing, so onChange is called once by hand.
        if (c.onChange) c.onChange();
        g = gameBefore;
        s.ui().tableChanged();
        return;
    }
    EndModifyMode(s);
    ResetTable(s);
    // As after Deal, no side window keeps the calls or tricks of the deal that ran.
    s.ui().closeSideWindow(SideWindow::Auction);
    s.ui().closeSideWindow(SideWindow::Estimates);
    s.ui().closeSideWindow(SideWindow::PlayedCards);
    // In the PBN viewer, the game's deal state is not reset.
    if (!s.run.pbnViewerOn) g.resetForDeal();
    // The deal laid out again waits for its auction; a game from a file keeps
    // the file's result while it is still the file's.
    if (!StillTheFileGame(g)) g.forgetEarlierPlay();
    DrawRandomSystems(s);
    SpeakDealer(s);
    if (s.run.auctionRun != token) return;
    DealOut(s);
    if (s.run.auctionRun != token) return;

    EnableBidCommand(c);
    DisablePlayCommand(c);
    EnableDealCommand(c);
    EnableConditionedCommands(c);
    // The PBN viewer offers Play and turns Deal and Conditioned off again. Each of these switches
    // fires onChange.
    if (s.run.pbnViewerOn) {
        EnablePlayCommand(c);
        DisableDealCommand(c);
        DisableConditionedCommands(c);
    }
    DisableClaimCommand(c);
    EnableEditCommand(c);
    EnableReDealCommand(c);
    EnableHumanCommand(c);
    // Unlike Deal, ReDeal disables Modify when there is a human seat, because ShowOrHideCommands
    // leaves Modify alone in that case.
    if (g.humanSeatPlusOne > 0) {
        EnableShowCommand(c);
        DisableModifyCommand(c);
    } else {
        ShowOrHideCommands(s);
    }
    g.helpKey = "START BID";
    s.run.dealInProgress = true;
    s.ui().tableChanged();
}

}  // namespace quorv
