#include "flow/play_flow.h"

#include "files/pbn_save.h"
#include "files/pbn_text.h"
#include "flow/commands.h"
#include "flow/dealing_table.h"
#include "flow/last_deal_file.h"
#include "flow/pbn_viewer.h"
#include "flow/play_loop.h"
#include "flow/session.h"
#include "model/auction_record.h"
#include "model/dealing.h"
#include "model/last_deal.h"
#include "model/version.h"
#include "table/side_windows.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/table_texts.h"
#include "table/window_bar.h"

namespace quorv {

bool PlayOnTable(const Session& s) {
    if (!s.run.playStopped) return true;
    for (const TrickRecord& t : s.game.trickRecords)
        for (Seat seat = 0; seat < 4; ++seat)
            if (t.suitBySeat[seat] >= 0) return true;
    return false;
}

void LayOutBeforePlay(Session& s) {
    Game& g = s.game;
    CommandStates& c = s.commands;
    HideFaces(s.table);
    // The turn that was awaited, its keyboard mark and its drop target go with it.
    s.cardInput.awaitedSeat = NoSeat;
    s.cardInput.markedCard = -1;
    EnableTableArea(s.table, false);
    g.setSeatRing(g.dealer);
    g.resetForPlayCard();
    g.tricksNS = g.tricksEW = 0;
    ZeroTrickCounts(s.table);
    DealToHands(s, false);
    ClosePlayedCards(s);
    SetToolbarPicture(s.table, "Claim", 12);
    DisableClaimCommand(c);
    if (g.humanSeatPlusOne == 0) {
        DisableShowCommand(c);
        EnableModifyCommand(c);
    }
    if (s.redrawTable) s.redrawTable(s);
}

void PlayCard(Session& s) {
    Game& g = s.game;
    CommandStates& c = s.commands;
    ContractFromText contract;
    const bool parsed = ParseContractText(g.contractText, contract);
    if (!s.run.pbnViewerOn && !parsed) {
        s.ui().message(NoContractText(s.language()), ProductTitle());
        return;
    }
    // A file's contract that nobody declares is not played; it can be bid.
    if (!s.run.pbnViewerOn && FileGameWithoutDeclarer(g)) {
        s.ui().message("no declarer", ProductTitle());
        return;
    }
    // The deal comes back from the last-deal file; a file that cannot be read
    // leaves the table and the commands as they were.
    const Game before = g;
    if (!LoadLastDeal(s).ok()) {
        g = before;
        return;
    }
    s.run.playPaced = true;
    SetToolbarPicture(s.table, "Claim", 12);
    s.run.playStopped = true;
    EnableReDealCommand(c);
    EnableShowCommand(c);
    EnableClaimCommand(c);
    DisableCommandsWhileRunning(c);
    // Modify would change the strain and the hands under the running play.
    DisableModifyCommand(c);
    HideFaces(s.table);
    g.setSeatRing(g.dealer);
    if (s.run.pbnViewerOn) {
        // The loaded play, its ranks and counts stay for the replay.
        const Game loaded = g;
        g.resetForPlayCard();
        g.trickRecords = loaded.trickRecords;
        g.relativeRank = loaded.relativeRank;
        g.cardsLeftInSuit = loaded.cardsLeftInSuit;
    } else {
        // A play of its own: the score and tricks of the last one (or the
        // file's) are not this one's, nor are the file's cards.
        g.forgetEarlierPlay();
        g.resetForPlayCard();
        if (g.tags.fileGame) g.tags.fileGame->cards.clear();
    }
    // In the viewer the contract comes from the loaded text too, unless there
    // is none ("", "Pass", "?"): the replay judges tricks under its trumps.
    if (parsed) {
        g.contractStrain = contract.strain;
        g.contract = {contract.strain, contract.levelCode};
        if (contract.doubling >= 1) g.doubled = true;
        if (contract.doubling == 2) g.redoubled = true;
        g.declarerSeat = PartnerOf(g.dummySeat);
        // The replay shows the file's players; the program's own play, its own.
        if (!s.run.pbnViewerOn) CopySavePlayers(s.saveTags, g);
    }
    // The game is played in the contract of its text: where its auction
    // record holds none, or another (a file's game whose tags and auction
    // differ), that is the deal's contract apart from its auction.
    if (!s.run.pbnViewerOn &&
        (RecordedContract(g) != PbnContractText(g) || RecordedDeclarer(g) != g.declarerSeat))
        g.contractWithoutAuction = true;
    DealToHands(s, false);
    if (s.redrawTable) s.redrawTable(s);
    if (s.run.pbnViewerOn) {
        s.run.playStopped = false;
        // A replay stopped or replaced by a nested command leaves the states
        // that command set.
        if (!ViewPlay(s, 1)) return;
    } else {
        const int token = s.run.playRun + 1;  // the token PlayOutHand takes
        PlayOutHand(s);
        if (s.run.playStopped || s.run.playRun != token) return;
        s.run.playStopped = true;
        DisableClaimCommand(c);
        EnablePlayCommand(c);
        DisableShowCommand(c);
        EnableHumanCommand(c);
    }
    g.helpKey = "Main window";
    s.run.dealInProgress = false;
    EnableDealCommand(c);
    EnableConditionedCommands(c);
    // Offered again as before the play: every hand is face up.
    if (g.humanSeatPlusOne == 0 || AllHandsShown(s.table)) EnableModifyCommand(c);
    s.ui().tableChanged();
}

}  // namespace quorv
