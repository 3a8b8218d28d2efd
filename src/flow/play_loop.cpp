/*
 * Plays the thirteen tricks of a deal and hands the result to scoring. PlayOutHand rebuilds the
 * hands in play from the dealt hands. For each card it picks who chooses: the lone card of the
 * suit led, the last card, the human at normal pace, or GIB and then the engine. It then applies
 * the card, narrows the inferred suit lengths and moves the card to the table. After each trick a
 * Step wait may ask for a takeback, which TakeTrickBack undoes through PutCardBack; otherwise the
 * trick is gathered and its winner leads. Every wait checks the run token taken at the start, and
 * any stop returns before scoreDeal, which is reached only after trick 13.
 */
#include "flow/play_loop.h"

#include <algorithm>

#include "flow/bidding_box.h"
#include "flow/call_step.h"
#include "flow/gib_link.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "flow/speech.h"
#include "flow/table_display.h"
#include "model/helpers.h"
#include "model/version.h"
#include "play/apply_card.h"
#include "play/suit_card.h"
#include "table/side_windows.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// A token other than the current playRun means a newer play has started since this loop began, so
// the old loop must end.
bool Stopped(const RunState& run, int token) { return run.playStopped || run.playRun != token; }

// Runs before every card, so the GIB choice, the GIB time and the signalling options follow the
// team column of the seat now on play.
void CopySideOptions(Session& s) {
    Game& g = s.game;
    const TeamColumnOptions& o = s.settings.columns[TeamColumnOf(g, g.currentSeat)];
    g.play.side.gibForSide = o.playByGib;
    g.play.side.gibTime = o.gibSeconds;
    g.play.side.attitudeSignals = o.attitudeCarding != 0;
    g.play.side.suitPreferenceSignals = o.suitPreferenceCarding != 0;
    g.gibForSide = o.playByGib;
}

// A Step wait; with `takeback` the Takeback button is offered too. False when
// the play was stopped during the wait.
bool StepWait(Session& s, int token, bool takeback) {
    // waitingForUser is cleared by the Step or Takeback button; the loop handles events every
    // quarter second until then or until the play is stopped.
    ShowStepButtons(s, takeback);
    s.run.waitingForUser = true;
    while (s.run.waitingForUser && !Stopped(s.run, token)) s.ui().dispatchPending(0.25);
    return !Stopped(s.run, token);
}

// The seat's only card: the first suit, spades to clubs, it still holds.
Card OnlyCardLeft(const Game& g, Seat seat) {
    for (SuitIndex x = 0; x < 4; ++x) {
        const MaybeRank c = g.handsInPlay[seat][x][0];
        if (c.has()) return Card{x, c.value()};
    }
    return Card::None();
}

// After the only card of the suit led: when it cannot beat the trick and just
// one unplayed card outranks it, a next opponent holding the card right below
// that one shows the seat has no more of the suit.
void InferFromOnlyCard(Game& g, int rank) {
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    const SuitIndex led = t.suitLed;
    if (!(t.winningRank < rank) || g.relativeRank[led][rank] != 1) return;
    for (Seat other : {g.lhoSeat, g.rhoSeat}) {
        const MaybeRank top = g.handsInPlay[other][led][0];
        if (!top.has()) continue;
        if (g.relativeRank[led][top.value()] == 2) g.maxSuitLengthInPlay[g.currentSeat][led] = 0;
        return;
    }
}

// False when the play was stopped during the announcement's pauses.
bool ExposeDummy(Session& s, int token) {
    Game& g = s.game;
    g.dummyVisible = true;
    const Words& w = s.words();
    if (SoundOn(s)) {
        if (!SaySentence(s, DummySentence(g.dummySeat, s.language()),
                         [&s, token] { return Stopped(s.run, token); }))
            return false;
    } else if (!s.settings.hideMessages) {
        const std::string& name = w.seatNames[g.dummySeat];
        // The same sentence in each of the three texts SetComment takes.
        SetComment(s, "muore " + name, "Le mort est " + name, name + " is dummy");
        ShowComment(s);
        if (Stopped(s.run, token)) return false;
    }
    TurnExposedHandFaceUp(s);
    return true;
}

// A card taken back stays face up when its hand is open to the human, or
// while every hand is shown.
bool FaceUpToHuman(const Session& s, Seat seat) {
    const Game& g = s.game;
    if (AllHandsShown(s.table)) return true;
    const Seat human = g.humanSeat();
    if (g.humanSeatPlusOne == 0 || g.allHuman || seat == human) return true;
    if (seat == g.dummySeat && g.dummyVisible) return true;
    return seat == g.declarerSeat && human == g.dummySeat;
}

// Runs before GatherTrickOnTable, so no trick count or winner has to be undone. Each card of the
// record raises the suit's cards left and the seat's minimum and maximum lengths by one, goes back
// into the hand and is cleared from the record. Lowering trickNumber makes the caller's increment
// replay the same trick with the same leader.
void TakeTrickBack(Session& s) {
    Game& g = s.game;
    TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    for (Seat seat = 0; seat < 4; ++seat) {
        g.setSeatRing(seat);
        const SuitIndex suit = t.suitBySeat[seat];
        const RankIndex rank = t.rankBySeat[seat];
        if (suit < 0 || rank < 0) continue;
        g.cardsLeftInSuit[suit] += 1;
        g.minSuitLengthInPlay[seat][suit] += 1;
        g.maxSuitLengthInPlay[seat][suit] += 1;
        PutCardBack(g, seat, suit, rank);
        if (s.layoutHandInPlay)
            for (SuitIndex x = 0; x < 4; ++x) s.layoutHandInPlay(s, seat, x);
        if (!FaceUpToHuman(s, seat)) LayFaceDown(s.table, g, seat, suit, rank, g.trickNumber);
        t.rankBySeat[seat] = -1;
        t.suitBySeat[seat] = -1;
    }
    g.trickNumber -= 1;
    s.ui().tableChanged();
}

// False when a card of the trick is missing (the play ends unscored).
bool GatherTrickOnTable(Session& s, int token, Seat& nextLeader) {
    Game& g = s.game;
    const int trick = g.trickNumber;
    const TrickRecord& t = g.trickRecords[trick - 1];
    if (s.run.playPaced) Delay(s, 0.5);
    if (Stopped(s.run, token)) return false;
    HideTrickFaces(s.table, t);
    const Seat winner = GatherTrick(g);
    if (winner < 0) return false;
    if (s.run.playPaced && SoundOn(s)) s.ui().effect("suono2");
    nextLeader = winner;
    ShowTrickCounts(s.table, g.tricksNS, g.tricksEW);
    // Without a human seat no trick lies in the raised row.
    const Seat ours = g.allHuman ? East : g.humanSeat();
    // The raised row holds the tricks won by our seat or its partner; with no human seat, ours is
    // negative and nothing is raised.
    const bool raised = ours >= 0 && (winner == ours || winner == PartnerOf(ours));
    PlaceQuittedTrick(s.table, s.geometry, trick, raised);
    s.ui().tableChanged();
    return true;
}

// The human's own card is followed by no pause, chosen or played for it
// (the only card of the suit led, the last trick).
bool NoPauseAfterCard(const Game& g) {
    const Seat human = g.humanSeat();
    if (human >= 0 && g.currentSeat == human) return true;
    if (g.lhoSeat == human) return true;
    return human == g.rhoSeat && g.lhoSeat == g.dummySeat;
}

}  // namespace

void TurnExposedHandFaceUp(Session& s) {
    Game& g = s.game;
    const Seat human = g.humanSeat();
    const bool humanIsDummy = human == g.dummySeat;
    const Seat exposed = humanIsDummy ? g.declarerSeat : g.dummySeat;
    if (!humanIsDummy && exposed == human) return;
    TurnHandFaceUp(s.table, g, exposed);
    s.ui().tableChanged();
}

void MoveCardToTable(Session& s, Seat seat, SuitIndex suit, RankIndex rank) {
    PlayCardToSpot(s.table, s.geometry, s.game, seat, suit, rank);
    s.ui().tableChanged();
}

bool HumanPlaysSeat(const Game& g, Seat seat) {
    const Seat human = g.humanSeat();
    if (human < 0) return false;
    if (seat == human) return true;
    if (human == g.declarerSeat && seat == g.dummySeat) return true;
    return human == g.dummySeat && seat == g.declarerSeat;
}

// An insertion that keeps the suit's slots in ascending rank index. Example: slots 5, 9, empty,
// inserting 7. At slot 0, 5 stays. At slot 1, 9 > 7, so 7 goes in and 9 is carried. Slot 2 is
// empty and gets 9, and the slot length grows by one. An empty suit takes the card at slot 0.
void PutCardBack(Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    auto& cards = g.handsInPlay[seat][suit];
    int carried = rank;
    for (int p = 0; p < 13; ++p) {
        if (!cards[p].has()) {
            cards[p] = carried;
            g.lengthInPlayBySlot[seat][g.slotOfSuit[seat][suit]] += 1;
            break;
        }
        if (cards[p].value() > carried) {
            const int lower = cards[p].value();
            cards[p] = carried;
            carried = lower;
        }
    }
    g.syncRanksInPlay(seat, suit);
}

void PlayOutHand(Session& s) {
    Game& g = s.game;
    s.run.playStopped = false;
    // Raising the token makes every older loop still waiting see a stale token and return.
    const int token = ++s.run.playRun;
    g.trickNumber = 0;
    ZeroTrickCounts(s.table);
    // The hands in play and their slot lengths start as copies of the dealt ones; syncRanksInPlay
    // then recomputes what depends on them.
    g.handsInPlay = g.hands;
    g.lengthInPlayBySlot = g.lengthBySlot;
    g.syncRanksInPlay();
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex x = 0; x < 4; ++x) {
            g.minSuitLengthInPlay[seat][x] = g.shown[seat].shownMinLength[x];
            const int mx = g.shown[seat].shownMaxLength[x];
            g.maxSuitLengthInPlay[seat][x] = mx == 9 ? 13 : mx;
        }
    g.signalledSuit = {-1, -1, -1, -1};
    g.tricksNS = g.tricksEW = 0;
    // The opening leader sits after the declarer, and the dummy opposite the declarer.
    Seat leader = NextSeat(g.declarerSeat);
    g.dummySeat = PartnerOf(g.declarerSeat);
    g.openingLeader = leader;
    g.dummyVisible = false;
    g.trickNumber = 1;
    Seat previous = NoSeat;

    while (g.trickNumber <= 13) {
        g.trickRuffed = false;
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        t.leader = leader;
        for (int j = 0; j < 4; ++j) {
            // Also at full speed: a second Claim must reach the loop mid-deal.
            s.ui().dispatchPending(0);
            if (Stopped(s.run, token)) return;
            HighlightSeat(s, previous, false);
            g.setSeatRing((leader + j) % 4);
            previous = g.currentSeat;
            // On an all-human table the human seat moves to each seat on play, so the
            // human-relative checks follow that seat.
            if (g.allHuman) g.humanSeatPlusOne = g.currentSeat + 1;
            t.position = j;
            CopySideOptions(s);
            HighlightSeat(s, g.currentSeat, true);

            Card card;
            bool onlyCard = false;
            const SuitIndex led = j > 0 ? t.suitLed : NoSuit;
            // A seat holding one card of the suit led plays it without asking anyone, unless GIB
            // plays for its side. onlyCard then triggers InferFromOnlyCard.
            if (j > 0 && g.lengthInPlay(g.currentSeat, led) == 1 && !g.play.side.gibForSide) {
                card = Card{led, g.handsInPlay[g.currentSeat][led][0].value()};
                onlyCard = true;
            } else if (g.trickNumber == 13) {
                card = OnlyCardLeft(g, g.currentSeat);
            } else if (s.run.playPaced && HumanPlaysSeat(g, g.currentSeat)) {
                card = HumanChoosesCard(s, g.currentSeat);
                if (card.isNone()) return;
            } else {
                if (s.run.playPaced && s.settings.stepByStep && !StepWait(s, token, false)) return;
                if (GibPlaysCard(s)) {
                    const GibOutcome o = AskGibForCard(
                        s, card.suit, card.rank, [&s, token] { return Stopped(s.run, token); });
                    if (o == GibOutcome::Stopped) return;
                    // OwnEngine means GIB declined, so the engine below chooses instead.
                    if (o == GibOutcome::OwnEngine) card = Card::None();
                }
                if (card.isNone()) {
                    EngineContext engine = EngineContextOf(s);
                    card = s.engines.chooseCard(engine);
                }
            }
            if (Stopped(s.run, token) || card.isNone()) return;
            if (onlyCard) InferFromOnlyCard(g, card.rank);
            if (!ApplyPlayedCard(g, g.currentSeat, card.suit, card.rank))
                return;  // not held: no card
            // A seat that fails to follow suit has none left in the suit led.
            if (j > 0 && card.suit != t.suitLed) {
                g.maxSuitLengthInPlay[g.currentSeat][t.suitLed] = 0;
                g.minSuitLengthInPlay[g.currentSeat][t.suitLed] = 0;
            }
            if (s.layoutHandInPlay) s.layoutHandInPlay(s, g.currentSeat, card.suit);
            MoveCardToTable(s, g.currentSeat, card.suit, card.rank);
            if (s.run.playPaced && SoundOn(s)) s.ui().effect("suono3");
            // An odd difference from the declarer means a defender. At the third card of the trick
            // (j == 2) the engine reads that seat's signal.
            if ((g.declarerSeat - g.currentSeat) % 2 != 0 && j == 2) {
                EngineContext engine = EngineContextOf(s);
                s.engines.readSignal(engine);
                if (s.run.playPaced) ShowComment(s);
                if (Stopped(s.run, token)) return;
            }
            // No pause after the fourth card, which gets the end-of-trick wait instead, nor when
            // the human plays next.
            if (s.run.playPaced && !g.allHuman && j != 3 && !NoPauseAfterCard(g)) {
                Delay(s, s.settings.delaySeconds);
                if (Stopped(s.run, token)) return;
            }
            // The opening leader's card of trick 1 is the opening lead; the dummy is exposed right
            // after it.
            if (g.trickNumber == 1 && g.currentSeat == g.openingLeader && !ExposeDummy(s, token))
                return;
        }

        HighlightSeat(s, g.currentSeat, false);
        s.run.takebackRequested = false;
        if (s.run.playPaced) {
            // With takeback allowed the Step wait offers the Takeback button. Without step mode or
            // takeback there is only a longer pause, and none on an all-human table.
            if (s.settings.stepByStep || s.settings.allowTakeback) {
                if (!StepWait(s, token, s.settings.allowTakeback)) return;
            } else if (!g.allHuman) {
                Delay(s, s.settings.delaySeconds + 1.5);
            }
        }
        if (Stopped(s.run, token)) return;
        // After a takeback, the increment below brings trickNumber back to the same trick.
        if (s.run.takebackRequested) {
            TakeTrickBack(s);
            s.run.takebackRequested = false;
        } else if (!GatherTrickOnTable(s, token, leader)) {
            return;
        }
        if (s.run.playPaced && !g.allHuman) Delay(s, s.settings.delaySeconds * 0.5);
        if (Stopped(s.run, token)) return;
        if (s.settings.showPlayedCards) ShowPlayedCards(s, g.trickNumber);
        g.trickNumber += 1;
    }

    // Past trick 13 only: the summaries are shown and the deal is scored, unless a stop came
    // during the last pauses.
    if (s.run.playPaced && !g.allHuman) Delay(s, s.settings.delaySeconds);
    if (Stopped(s.run, token)) return;
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);
    if (s.settings.showPlaySummary) ShowPlayedCards(s, 13);
    if (!g.allHuman) Delay(s, 1);
    if (Stopped(s.run, token)) return;
    s.engines.scoreDeal(s);
}

}  // namespace quorv
