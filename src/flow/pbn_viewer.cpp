/*
 * Replays a loaded game's stored auction and play on the table. ViewAuction and ViewPlay each take
 * a fresh run token and stop as soon as the token moves on or their stopped flag is raised, so a
 * nested deal, redeal, load or replay ends an older replay at its next check. The deal comes from
 * the last-deal file. If that file is refused, the table, game and commands saved in Before come
 * back. Step waits keep the event loop running until the user moves on, and a takeback puts a
 * trick's cards back so that the trick is replayed.
 */
#include "flow/pbn_viewer.h"

#include <algorithm>

#include "files/pbn_save.h"
#include "files/stored_game.h"
#include "flow/bidding_box.h"
#include "flow/call_step.h"
#include "flow/commands.h"
#include "flow/deal_flow.h"
#include "flow/dealing_table.h"
#include "flow/hand_editor.h"
#include "flow/last_deal_file.h"
#include "flow/pacing.h"
#include "flow/play_flow.h"
#include "flow/play_loop.h"
#include "flow/session.h"
#include "flow/speech.h"
#include "flow/table_display.h"
#include "flow/table_reset.h"
#include "flow/trick_replay.h"
#include "model/dealing.h"
#include "model/helpers.h"
#include "model/last_deal.h"
#include "model/version.h"
#include "play/apply_card.h"
#include "table/side_windows.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/table_holder.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// What the table, the game and the commands were before a replay that finds
// the last-deal file refused: all of it comes back.
struct Before {
    TableHolder table;
    Game game;
    CommandStates commands;
    // Copies are taken at construction. restore keeps the live onChange rather than the saved one,
    // then calls it so that listeners see the restored command states.
    explicit Before(const Session& s) : table(s.table), game(s.game), commands(s.commands) {}
    void restore(Session& s) const {
        table.restore(s.table);
        s.game = game;
        auto onChange = s.commands.onChange;
        s.commands = commands;
        s.commands.onChange = onChange;
        if (s.commands.onChange) s.commands.onChange();
        s.ui().tableChanged();
    }
};

// A Step wait of a replay; false when the replay was stopped meanwhile.
template <class StopTest>
bool StepWait(Session& s, bool takeback, StopTest stopped) {
    // Dispatches in 0.25 s slices, checking the stop test each time, until waitingForUser is
    // cleared elsewhere or the replay is stopped.
    ShowStepButtons(s, takeback);
    s.run.waitingForUser = true;
    while (s.run.waitingForUser && !stopped()) s.ui().dispatchPending(0.25);
    return !stopped();
}

// The seat's cards lie face down: what the takeback gives back goes under its backs.
bool HiddenSeat(Session& s, Seat seat) {
    // A seat is hidden only when the scene does not open it and the table is not showing all
    // hands.
    return !SeatIsOpen(SceneOf(s), seat) && !AllHandsShown(s.table);
}

// Takeback in the replay: trick t's cards go back into the hands in play; its
// record, the trick counts and the play-time tables stay as they are.
void PutTrickBack(Session& s, int t) {
    Game& g = s.game;
    const TrickRecord& rec = g.trickRecords[t - 1];
    for (Seat seat = 0; seat < 4; ++seat) {
        const SuitIndex suit = rec.suitBySeat[seat];
        const RankIndex rank = rec.rankBySeat[seat];
        // A seat without a card in this trick, marked by a negative suit or rank, is skipped.
        if (suit < 0 || rank < 0) continue;
        PutCardBack(g, seat, suit, rank);
        // All four suits of the seat are laid out again, not only the suit of the returned card.
        if (s.layoutHandInPlay)
            for (SuitIndex x = 0; x < 4; ++x) s.layoutHandInPlay(s, seat, x);
        if (HiddenSeat(s, seat)) LayFaceDown(s.table, g, seat, suit, rank, t);
    }
    s.ui().tableChanged();
}

void CloseTrick(Session& s, int t) {
    Game& g = s.game;
    (IsNorthSouth(g.trickRecords[t - 1].winningSeat) ? g.tricksNS : g.tricksEW) += 1;
    QuitReplayedTrick(s.table, s.geometry, g, t);
    s.ui().tableChanged();
}

void ShowResultCaption(Session& s) {
    SetCaption(s.table, ResultCaption(StoredResultOf(s.game), s.language()));
    s.ui().tableChanged();
}

}  // namespace

void ViewAuction(Session& s) {
    Game& g = s.game;
    CommandStates& c = s.commands;
    // A fresh token: any later auction replay moves auctionRun on, and this one's stop test then
    // turns true.
    const int token = ++s.run.auctionRun;
    s.run.auctionStopped = false;
    auto stopped = [&s, token] { return s.run.auctionStopped || s.run.auctionRun != token; };
    const Before before(s);

    AnnounceDealer(s);
    DisableBidCommand(c);
    DisableEditCommand(c);
    DisableDealCommand(c);
    DisableConditionedCommands(c);
    EnableReDealCommand(c);
    DisablePlayCommand(c);
    DisableHumanCommand(c);
    DisableModifyCommand(c);
    DisableClaimCommand(c);
    EnableShowCommand(c);
    HideFaces(s.table);

    // On a refused file, everything Before holds comes back, and the auction counts as stopped, as
    // a finished one does.
    if (!LoadLastDeal(s).ok()) {
        before.restore(s);
        s.run.auctionStopped = true;
        return;
    }
    g.setSeatRing(g.dealer);
    DealToHands(s, false);
    g.contractStrain = -1;
    if (s.redrawTable) s.redrawTable(s);
    ShowPlayerNames(s.table, s.game.tags.playerNames);
    // The hands are dealt round from the dealer; the turn then passes to the first caller.
    g.setSeatRing(g.firstCaller);
    g.callCount = 0;

    const Seat human = g.humanSeat();
    for (;;) {
        HighlightSeat(s, g.currentSeat, true);
        s.ui().dispatchPending(0);
        if (stopped()) return;
        if (s.settings.stepByStep || g.currentSeat == human) {
            EnablePlayCommand(c);
            EnableBidCommand(c);
            if (!StepWait(s, false, stopped)) return;
        }
        // Calls come from their codes: a change of language changes nothing.
        const AuctionEntry& entry = g.auction[g.callCount];
        g.callCount += 1;
        // more turns false at the first vacant entry or after kAuctionEntries reads. Example: four
        // stored calls end the loop on the fifth pass, which reads the vacant entry, leaving
        // callCount at 5.
        const bool more = !entry.vacant() && g.callCount < kAuctionEntries;
        if (!entry.vacant()) {
            g.lastCallBySeat[g.currentSeat] = entry.call();
            ShowCall(s);
            if (s.settings.showAuctionWindow) ShowAuction(s, g.callCount);
            Delay(s, 1);
            if (stopped()) return;
            HighlightSeat(s, g.currentSeat, false);
            // The turn moves on only after a real call.
            g.setSeatRing(NextSeat(g.currentSeat));
        } else if (g.callCount == 1) {
            s.ui().message(NoGameMessage(s.language(), false), ProductTitle());
        }
        Delay(s, s.settings.delaySeconds);
        if (stopped()) return;
        if (!more) break;
    }

    const Language lang = s.language();
    if (!g.contractText.empty()) SetCaption(s.table, StoredContractCaption(lang) + g.contractText);
    // Any text other than "Pass", the empty one included, enables Play and adds the declarer
    // unless the file game has none.
    if (g.contractText != "Pass") {
        if (!FileGameWithoutDeclarer(g))
            SetCaption(s.table, CaptionOf(s.table) + StoredDeclarerCaption(lang) +
                                    s.words().seatNames[g.declarerSeat]);
        EnablePlayCommand(c);
    } else {
        DisablePlayCommand(c);
    }
    EnableBidCommand(c);
    EnableEditCommand(c);
    EnableReDealCommand(c);
    EnableHumanCommand(c);
    EnableShowCommand(c);
    // Modify is offered only when no seat is human.
    if (g.humanSeatPlusOne == 0) EnableModifyCommand(c);
    g.helpKey = "VIEWER";
    HideCalls(s.table);
    // Over as a finished auction is, so the commands that wait for one see it.
    s.run.auctionStopped = true;
    s.ui().tableChanged();
}

bool ViewPlay(Session& s, int fromTrick) {
    Game& g = s.game;
    CommandStates& c = s.commands;
    const int token = ++s.run.playRun;
    auto stopped = [&s, token] { return s.run.playStopped || s.run.playRun != token; };
    const Language lang = s.language();
    // Example: 0 becomes 1 and 20 becomes 13.
    fromTrick = std::clamp(fromTrick, 1, 13);

    if (!g.contractText.empty())
        SetCaption(s.table,
                   StoredContractCaption(lang) + g.contractText +
                       (FileGameWithoutDeclarer(g)
                            ? std::string()
                            : StoredDeclarerCaption(lang) + s.words().seatNames[g.declarerSeat]));
    SetStatus(s.table, PanelAnnouncement, "Playing " + g.contractText);
    g.helpKey = "VIEWER";
    HideHandAreas(s.table);
    HideCalls(s.table);
    ShowPlayerNames(s.table, s.game.tags.playerNames);
    // The play restarts from the full hands, with no tricks counted and dummy still hidden.
    g.tricksNS = g.tricksEW = 0;
    ZeroTrickCounts(s.table);
    g.lengthInPlayBySlot = g.lengthBySlot;
    g.handsInPlay = g.hands;
    g.syncRanksInPlay();
    // Dummy is the seat after the opening leader.
    g.dummySeat = NextSeat(g.openingLeader);
    g.dummyVisible = false;

    // The tricks before the first one asked are laid out at once, up to the
    // first that is not whole or not legal: the replay goes on from there.
    goto_play(s, fromTrick - 1);
    // Trick t is where goto_play stopped, kept within 1..13.
    int t = std::clamp(g.trickNumber, 1, 13);
    // Trick 1 starts with the opening leader; any later trick starts with the winner of the trick
    // before it. Example: t = 4 reads trickRecords[2].winningSeat.
    Seat leader = t == 1 ? g.openingLeader : g.trickRecords[t - 2].winningSeat;

    const Seat human = g.humanSeat();
    bool playEnded = false;  // the stored play stops within a trick
    while (t <= 13 && !playEnded) {
        g.trickNumber = t;
        g.trickRuffed = false;
        TrickRecord& rec = g.trickRecords[t - 1];
        rec.leader = leader;
        for (int p = 0; p < 4; ++p) {
            s.ui().dispatchPending(0);
            if (stopped()) return false;
            // Seats go round from the leader. Example: leader 2 at p = 3 gives seat 1.
            g.setSeatRing((leader + p) % 4);
            const Seat seat = g.currentSeat;
            HighlightSeat(s, seat, true);
            rec.position = p;
            if (s.run.playPaced) {
                if (seat == human || s.settings.stepByStep) {
                    if (!StepWait(s, false, stopped)) return false;
                } else {
                    Delay(s, 1);
                    if (stopped()) return false;
                }
            }
            const SuitIndex suit = rec.suitBySeat[seat];
            const RankIndex rank = rec.rankBySeat[seat];
            // No card for the opening lead means the game stores no play: the user is told, the
            // commands come back, and the replay counts as having ended (true).
            if (p == 0 && t == 1 && rank < 0) {
                s.ui().message(NoGameMessage(lang, true), ProductTitle());
                EnableBidCommand(c);
                EnablePlayCommand(c);
                EnableHumanCommand(c);
                s.ui().tableChanged();
                return true;
            }
            // A card the seat does not hold (a deal loaded since, say) ends
            // the stored play here.
            if (suit < 0 || rank < 0 || !HoldsCard(g, seat, suit, rank)) {
                playEnded = true;
                break;
            }
            // The card leaves the hand in play before it reaches the table. JudgeTrickCard then
            // weighs it, with p == 0 marking the lead.
            RemovePlayedCard(g, seat, suit, rank);
            if (s.layoutHandInPlay) s.layoutHandInPlay(s, seat, suit);
            MoveCardToTable(s, seat, suit, rank);
            JudgeTrickCard(g, rec, seat, suit, rank, p == 0);
            if (s.run.playPaced) {
                Delay(s, s.settings.delaySeconds);
                if (stopped()) return false;
            }
            HighlightSeat(s, seat, false);
            // Dummy turns face up right after the opening lead, with a comment first unless
            // messages are hidden.
            if (t == 1 && seat == leader) {
                g.dummyVisible = true;
                if (!s.settings.hideMessages) {
                    const std::string& name = s.words().seatNames[g.dummySeat];
                    SetComment(s, "muore " + name, "Le mort est " + name, name + " is dummy");
                    ShowComment(s);
                    if (stopped()) return false;
                }
                TurnExposedHandFaceUp(s);
            }
        }
        if (playEnded) break;

        // Cleared before the wait, so only a request made during this trick's wait counts.
        s.run.takebackRequested = false;
        if (s.run.playPaced) {
            if (s.settings.stepByStep || s.settings.allowTakeback) {
                if (!StepWait(s, s.settings.allowTakeback, stopped)) return false;
            } else {
                Delay(s, 1.5);
                if (stopped()) return false;
            }
        }
        // With t unchanged, the same trick is replayed from its record with the same leader.
        if (s.run.takebackRequested) {
            s.run.takebackRequested = false;
            PutTrickBack(s, t);
            if (s.settings.showPlaySummary) ShowPlayedCards(s, t - 1);
            continue;
        }
        CloseTrick(s, t);
        // The next trick is led by the winning seat that this trick's record holds.
        leader = rec.winningSeat;
        if (s.settings.showPlaySummary) ShowPlayedCards(s, t);
        t += 1;
    }
    // Past the last trick when all are quitted, as a finished play leaves it.
    if (!playEnded) g.trickNumber = t;

    ShowResultCaption(s);
    EnableBidCommand(c);
    EnableReDealCommand(c);
    EnablePlayCommand(c);
    EnableHumanCommand(c);
    // The last pause waits for Step when takeback is allowed, and otherwise lasts 2 seconds.
    if (s.settings.allowTakeback) {
        if (!StepWait(s, false, stopped)) return false;
    } else {
        Delay(s, 2);
        if (stopped()) return false;
    }
    // The game list appears only after a replay that was not stopped.
    s.ui().showGameList();
    return true;
}

void ViewPlayFromTrick(Session& s) {
    Game& g = s.game;
    if (!s.run.pbnViewerOn) return;
    const Language lang = s.language();
    const std::optional<int> first =
        FirstTrickFromAnswer(s.ui().askText(HandNumberQuestion(lang), HandNumberPrompt(lang), ""));
    // A cancelled or unreadable answer does nothing, and nothing happens while cards are being
    // dealt out.
    if (!first) return;
    if (s.run.distributingCards) return;
    // Taken before TakeForcedSeats, so a refused file undoes that step too.
    const Before before(s);
    TakeForcedSeats(g);
    // Whatever runs stops, as for a redeal.
    s.run.auctionStopped = true;
    s.run.playStopped = true;
    // Raising both tokens makes any replay still running see a new run and stop.
    ++s.run.auctionRun;
    ++s.run.playRun;
    s.biddingBox.visible = false;
    g.setSeatRing(g.dealer);
    ResetTable(s);
    if (!LoadLastDeal(s).ok()) {
        before.restore(s);
        return;
    }
    EndModifyMode(s);
    // The strain first: the hands are laid out with the trumps where the replay
    // will lay them after each card.
    ContractFromText contract;
    // If the text does not parse, the strain stays as it was.
    if (ParseContractText(g.contractText, contract)) g.contractStrain = contract.strain;
    g.setSeatRing(g.dealer);
    DealToHands(s, true);
    if (s.redrawTable) s.redrawTable(s);
    // ViewPlay needs a laid-out deal and a cleared playStopped; both are set here.
    s.run.playPaced = true;
    s.run.playStopped = false;
    EnableClaimCommand(s.commands);
    ViewPlay(s, *first);
}

}  // namespace quorv
