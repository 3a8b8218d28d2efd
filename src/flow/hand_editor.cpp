#include "flow/hand_editor.h"

#include "flow/auction_loop.h"
#include "flow/commit_deal.h"
#include "flow/deal_flow.h"
#include "flow/scoring_mode.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "flow/table_reset.h"
#include "model/hand_editor.h"
#include "model/version.h"
#include "scoring/rubber.h"
#include "table/editor_table.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

constexpr int kModifyPicture = 24;

void Changed(Session& s) { s.view->tableChanged(); }

void Tell(Session& s, const std::string& text) { s.view->message(text, ProductTitle()); }

void LayoutSeat(Session& s, Seat seat, int modifyFlag) {
    for (SuitIndex suit = 0; suit < 4; ++suit) LayoutHand(SceneOf(s), seat, suit, modifyFlag);
}

// A card from a button, Random's draw or a drop: refused for a full seat with
// the message, silently for a card already given.
void GiveTo(Session& s, Seat seat, int card) {
    HandEditor& ed = s.editor;
    switch (GiveCard(ed, s.game, seat, card)) {
        case GiveResult::NotFree:
            return;
        case GiveResult::SeatFull:
            Tell(s, s.words().seatNames[seat] + AlreadyThirteenText(s.language()));
            return;
        case GiveResult::Given:
            break;
    }
    LayoutSeat(s, seat, 0);
    if (ed.complete())
        CommitEditedDeal(s);
    else
        Changed(s);
}

// An auction or a play of this deal has begun or ended.
bool DealHasGoneOn(const Game& g) {
    if (g.auction[0].seat >= 0) return true;
    for (const TrickRecord& t : g.trickRecords)
        for (Seat seat = 0; seat < 4; ++seat)
            if (t.suitBySeat[seat] >= 0) return true;
    return false;
}

// Moved cards make another deal: the auction and the play of this one go, with
// their windows, calls and trick counts.
void ClearDealsCourse(Session& s) {
    s.ui().closeSideWindow(SideWindow::Auction);
    s.ui().closeSideWindow(SideWindow::Estimates);
    s.ui().closeSideWindow(SideWindow::PlayedCards);
    s.game.resetForDeal();
    s.game.contract = Call::None();
    s.game.doubled = s.game.redoubled = false;
    HideCalls(s.table);
    HidePlayButtons(s.table, {BtnHint, BtnStep, BtnTakeback, BtnProb, BtnShowPlay});
    ZeroTrickCounts(s.table);
}

}  // namespace

void Edit(Session& s) {
    if (s.run.distributingCards) return;
    EndModifyMode(s);
    Game& g = s.game;
    g.dealFromPbn = false;
    g.tags.fileGame.reset();
    CommandStates& c = s.commands;
    DisableBidCommand(c);
    DisableEditCommand(c);
    DisableDealCommand(c);
    DisableConditionedCommands(c);
    DisableReDealCommand(c);
    DisablePlayCommand(c);
    EnableHumanCommand(c);
    DisableModifyCommand(c);
    DisableCardLayoutCommands(c);
    DisableCardSizeCommands(c);
    g.helpKey = "EDIT HAND";
    // A running auction or play finds its token stale and ends.
    s.run.playStopped = true;
    ++s.run.auctionRun;
    ++s.run.playRun;

    ResetTable(s);
    // As at a new deal, no side window keeps the calls or tricks of the deal before.
    s.ui().closeSideWindow(SideWindow::Auction);
    s.ui().closeSideWindow(SideWindow::Estimates);
    s.ui().closeSideWindow(SideWindow::PlayedCards);
    // The lengths are kept by suit while editing: every slot holds its own suit.
    for (auto& slots : g.slotOfSuit) slots = {0, 1, 2, 3};
    g.resetForDeal();
    g.forgetEarlierPlay();
    // A new deal of a rubber starts at the rubber's vulnerability; the seat
    // buttons show it and may change it for this deal.
    if (ScoringModeOf(s).rubber()) {
        DealAtRubberVulnerability(g, s.score.rubber);
        PaintVulnerability(s.table, g, s.language());
    }

    // No deal is on the table yet: none is named above it.
    Announce(s.table, ProductTitle(), "");
    LayOutEditTable(s.table, s.geometry);
    s.editor.start();
    s.editor.open = true;
    Changed(s);
}

void EditorChooseSeat(Session& s, Seat seat) {
    if (seat < 0 || seat > 3) return;
    s.editor.editSeat = seat;
    MarkEditSeat(s.table, seat);
    Changed(s);
}

void EditorGiveCard(Session& s, int card) { GiveTo(s, s.editor.editSeat, card); }

void EditorRandom(Session& s) {
    HandEditor& ed = s.editor;
    const Seat seat = ed.editSeat;
    const auto given = RandomFill(ed, s.game, [&s] { return s.rng.below(52); });
    if (!given.empty()) LayoutSeat(s, seat, 0);
    if (ed.editCardsPerSeat[seat] == 13) EnableHandArea(s.table, seat, false);
    if (ed.complete())
        CommitEditedDeal(s);
    else
        Changed(s);
}

void EditorReset(Session& s) {
    HandEditor& ed = s.editor;
    for (int card : ResetSeat(ed, s.game)) PutOnSuitPile(s.table, s.geometry, card);
    EnableHandArea(s.table, ed.editSeat, true);
    Changed(s);
}

void EditorExit(Session& s) {
    LayOutPackAfterEdit(s.table, s.geometry);
    Announce(s.table, ProductTitle(), "");
    // The hands stay incomplete with their faces hidden: modify mode could
    // neither show nor complete them, so Modify stays off.
    CommandStates& c = s.commands;
    EnableDealCommand(c);
    EnableConditionedCommands(c);
    EnableReDealCommand(c);
    EnableLoadPbnCommand(c);
    EnableSavePbnCommand(c);
    EnableHumanCommand(c);
    EnableEditCommand(c);
    EnableCardLayoutCommands(c);
    EnableCardSizeCommands(c);
    UnmarkEditSeats(s.table);
    s.editor.open = false;
    Changed(s);
}

void EndModifyMode(Session& s) {
    if (!s.editor.modifyMode && !s.cardInput.modifyMode) return;
    s.editor.modifyMode = false;
    s.cardInput.modifyMode = false;
    LeaveModifyTable(s.table);
    CommandStates& c = s.commands;
    EnableCardLayoutCommands(c);
    EnableCardSizeCommands(c);
    EnableLoadPbnCommand(c);
    EnableSavePbnCommand(c);
    Changed(s);
}

void Modify(Session& s) {
    Game& g = s.game;
    HandEditor& ed = s.editor;
    if (!ed.modifyMode && GameRunning(s)) {
        // The cards move under a running auction or play: it stops, as for a new deal.
        s.run.auctionStopped = true;
        s.run.playStopped = true;
        ++s.run.auctionRun;
        ++s.run.playRun;
        s.biddingBox.visible = false;
    }
    g.contractStrain = 0;
    g.dealFromPbn = false;
    // Changed cards are no longer the file's game.
    g.tags.fileGame.reset();
    if (!ed.modifyMode) {
        if (DealHasGoneOn(g)) ClearDealsCourse(s);
        // Nor is a contract, result or score of the cards before theirs.
        g.forgetEarlierPlay();
        g.contractWithoutAuction = false;
        ed.modifyMode = true;
        s.cardInput.modifyMode = true;
        g.helpKey = "MODIFY";
        CommandStates& c = s.commands;
        DisableBidCommand(c);
        DisableEditCommand(c);
        DisableDealCommand(c);
        DisableConditionedCommands(c);
        DisableReDealCommand(c);
        DisablePlayCommand(c);
        DisableHumanCommand(c);
        DisableCardLayoutCommands(c);
        DisableCardSizeCommands(c);
        DisableLoadPbnCommand(c);
        DisableSavePbnCommand(c);
        LayOutModifyTable(s.table, s.words().continuePrompt, kModifyPicture);
        // The cards move in the hands as dealt, whatever the table showed.
        ShowWholeDeal(SceneOf(s));
        Changed(s);
        return;
    }
    // Every hand must hold 13 cards before the deal is taken.
    const std::vector<std::string> refusals = HandCountMessages(g, s.language());
    for (const std::string& text : refusals) Tell(s, text);
    if (!refusals.empty()) return;
    EnableFaces(s.table, false);
    ed.modifyMode = false;
    s.cardInput.modifyMode = false;
    AnnounceDealer(s);
    if (!CommitEditedDeal(s)) {
        // Not taken: the mode stays on.
        ed.modifyMode = true;
        s.cardInput.modifyMode = true;
        KeepModifyTable(s.table, s.words().continuePrompt);
        Changed(s);
    }
}

void StartModifyDrag(Session& s, int picture) {
    if (picture < 0 || picture >= kFirstBack) return;
    HandEditor& ed = s.editor;
    ed.modifySourceSeat = HolderOf(s.game, picture / 13, picture % 13);
    OpenOtherHands(s.table, ed.modifySourceSeat);
    Changed(s);
}

void DropOnHandArea(Session& s, int picture, Seat seat) {
    if (picture < 0 || picture >= kFirstBack || seat < 0 || seat > 3) return;
    HandEditor& ed = s.editor;
    if (ed.modifyMode) {
        const Seat source = ed.modifySourceSeat;
        const SuitIndex suit = picture / 13;
        const RankIndex rank = picture % 13;
        // Only a card found in a hand at the drag's start can move.
        if (source >= 0 && HolderOf(s.game, suit, rank) == source) {
            TakeOutCard(s.game, source, suit, rank);
            AddCardToHand(s.game, seat, suit, rank);
            LayoutSeat(s, seat, 1);
            LayoutSeat(s, source, 1);
        }
        SetHandAreas(s.table, false, false);
        Changed(s);
        return;
    }
    if (ed.open) GiveTo(s, seat, picture);
}

}  // namespace quorv
