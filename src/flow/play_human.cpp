// The human's card: the wait, the revoke check, the comparison with the engine,
// and the buttons of the human's turn.
#include <string>

#include "flow/call_step.h"
#include "flow/commands.h"
#include "flow/gib_link.h"
#include "flow/play_loop.h"
#include "flow/session.h"
#include "flow/speech.h"
#include "model/version.h"
#include "play/analysis.h"
#include "play/apply_card.h"
#include "play/suit_card.h"
#include "table/side_windows.h"
#include "table/suit_division.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/table_texts.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// Called at the start of the turn and after every refused card, so the Hint button comes back each
// time with the seat's name in its caption.
void OfferHint(Session& s, Seat seat) {
    OfferPlayButton(s.table, BtnHint);
    SetPlayButtonCaption(s.table, BtnHint,
                         s.words().playCardFromCaption + s.words().seatNames[seat]);
}

}  // namespace

// Works on copies of the game and of the random generator, so the engine's choice leaves the
// session's state and random sequence untouched. The owners are then read from the real game for
// the seat on play.
EngineAdvice AskEngineOnCopy(Session& s) {
    Game copy = s.game;
    Rng rng = s.rng;
    EngineContext engine{copy, rng, EngineOptionsOf(s.settings)};
    const Card card = s.engines.chooseCard(engine);
    EngineAdvice a;
    a.suit = card.suit;
    a.rank = card.rank;
    // The engine's analysis of this seat: the play state left behind may be
    // another seat's, and the table's the previous card's.
    const play::CardOwners owners = play::OwnersForCurrentSeat(s.game);
    a.topCardOwner = owners.topCardOwner;
    for (int x = 0; x < 4; ++x) a.opponentsSuitLength[x] = owners.opponentsSuitLength[x];
    return a;
}

// False when the engine gave no valid card. The copy takes the engine's topCardOwner so the equal
// ranges are judged by the engine's view. Example: same suit, e = 2, c = 4, and a bottom range
// first = 5, last = 2. Both lie inside, so they are equivalent, and no question is asked.
bool CardsDiffer(const Game& game, const EngineAdvice& engine, int suit, int rank) {
    if (engine.suit < 0 || engine.suit > 3 || engine.rank < 0 || engine.rank > 12) return false;
    Game g = game;
    g.play.topCardOwner = engine.topCardOwner;
    const int e = g.relativeRank[engine.suit][engine.rank];
    const int c = g.relativeRank[suit][rank];
    bool equivalent = false;
    int first = 0, last = 0;
    play::EqualRangeFromBottom(g, suit, first, last);
    if (last <= e && e <= first && last <= c && c <= first) equivalent = true;
    play::EqualRangeFromTop(g, suit, first, last);
    if (first <= e && e <= last && first <= c && c <= last) equivalent = true;
    const bool significant =
        c <= engine.opponentsSuitLength[suit] || e <= engine.opponentsSuitLength[engine.suit];
    return significant && (engine.suit != suit || (e != c && !equivalent));
}

Card HumanChoosesCard(Session& s, Seat seat) {
    Game& g = s.game;
    CardInput& in = s.cardInput;
    const int token = s.run.playRun;
    // The token is taken when the turn opens; a new play changes playRun, and the turn then ends
    // like a stopped one.
    auto stopped = [&] { return s.run.playStopped || s.run.playRun != token; };
    // A turn ended by a nested command waits for no seat and marks no card.
    auto abandoned = [&in] {
        in.awaitedSeat = NoSeat;
        in.markedCard = -1;
        return Card::None();
    };
    OpenCardTurn(s.table, g, seat);
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    // A suit is led only once a card lies in the trick (position above 0).
    const SuitIndex led = t.position > 0 ? t.suitLed : NoSuit;
    // Clears the previous turn's choice; awaitedSeat also tells PressCardHint and
    // PressSuitDivision that a turn is open.
    in.cardChosen = false;
    in.chosenSuit = in.chosenRank = -1;
    in.awaitedSeat = seat;
    OfferHint(s, seat);
    // Suit division is offered only when this seat leads to the trick and the seat test shown
    // holds.
    OfferPlayButton(s.table, BtnProb,
                    t.position == 0 && (g.declarerSeat == seat || g.partnerSeat == g.declarerSeat));
    OfferPlayButton(s.table, BtnShowPlay);
    s.ui().tableChanged();

    // A click or PressCardHint sets cardChosen. The hint's card goes through the same holding and
    // revoke checks as a clicked one.
    for (;;) {
        if (in.cardChosen) {
            // Only a card the seat holds, following suit when it can, is accepted.
            const bool held = HoldsCard(g, seat, in.chosenSuit, in.chosenRank);
            // A revoke is a held card off the suit led while the seat still has cards of that suit
            // in play.
            const bool revoke =
                held && led >= 0 && in.chosenSuit != led && g.lengthInPlay(seat, led) > 0;
            if (held && !revoke) break;
            if (revoke) {
                if (SoundOn(s)) s.ui().say("devirisp", s.language());
                s.ui().message(MustFollowText(s.language(), led), ProductTitle());
            }
            in.cardChosen = false;
            in.chosenSuit = in.chosenRank = -1;
            OfferHint(s, seat);
            s.ui().tableChanged();
            // The stop is also checked after a refusal, since the turn may have ended while the
            // message was open.
            if (stopped()) return abandoned();
            continue;
        }
        s.ui().dispatchPending(0.25);
        if (stopped()) return abandoned();
    }

    Card card{in.chosenSuit, in.chosenRank};
    const EngineAdvice engine = AskEngineOnCopy(s);
    // The engine is asked only after the card is accepted. A No answer to the question replaces
    // the card with the engine's card, provided the seat holds it.
    if (s.settings.recommendPlay && CardsDiffer(g, engine, card.suit, card.rank) &&
        HoldsCard(g, seat, engine.suit, engine.rank) &&
        !s.ui().askYesNo(RecommendedCardQuestion(s.language(), engine.suit, engine.rank),
                         ProductTitle())) {
        card = Card{engine.suit, engine.rank};
    }
    HidePlayButtons(s.table, {BtnHint, BtnProb, BtnShowPlay});
    if (!s.settings.showPlayedCards) ClosePlayedCards(s);
    SetPlayButtonCaption(s.table, BtnShowPlay, ShowPlayClosedCaption(s.language()));
    in.playedCardsShown = false;
    in.awaitedSeat = NoSeat;
    // The keyboard cursor's mark goes with the turn: its card leaves the hand.
    in.markedCard = -1;
    CloseCardTurn(s.table, g, seat);
    s.ui().tableChanged();
    // A stop during the recommendation question still returns no card, even though one was chosen.
    return stopped() ? Card::None() : card;
}

void PressCardHint(Session& s) {
    CardInput& in = s.cardInput;
    // Ignored when no turn is open or a card is already chosen.
    if (in.awaitedSeat < 0 || in.cardChosen) return;
    if (in.chosenSuit < 0 && GibPlaysCard(s)) {
        const int token = s.run.playRun;
        SuitIndex suit;
        RankIndex rank;
        const GibOutcome o = AskGibForCard(
            s, suit, rank, [&s, token] { return s.run.playStopped || s.run.playRun != token; });
        // After the GIB wait the state is checked again: the turn may have ended or a card been
        // clicked meanwhile. Only an Answered outcome sets the choice; the other outcomes fall
        // back to the engine.
        if (o == GibOutcome::Stopped || in.awaitedSeat < 0 || in.cardChosen) return;
        if (o == GibOutcome::Answered) {
            in.chosenSuit = suit;
            in.chosenRank = rank;
        }
    }
    if (in.chosenSuit < 0) {
        const EngineAdvice a = AskEngineOnCopy(s);
        in.chosenSuit = a.suit;
        in.chosenRank = a.rank;
    }
    if (in.chosenSuit < 0) return;  // nothing to play: the turn waits on
    in.markedCard = -1;
    // Setting cardChosen hands the card to HumanChoosesCard's loop, which checks it before
    // playing.
    in.cardChosen = true;
    HidePlayButtons(s.table, {BtnHint});
    s.ui().tableChanged();
}

void PressShowPlay(Session& s) {
    CardInput& in = s.cardInput;
    // The 13 passed here is the same value used for the summary at the end of the play.
    in.playedCardsShown = !in.playedCardsShown;
    if (in.playedCardsShown)
        ShowPlayedCards(s, 13);
    else
        ClosePlayedCards(s);
    SetPlayButtonCaption(s.table, BtnShowPlay,
                         in.playedCardsShown ? ShowPlayOpenCaption(s.language())
                                             : ShowPlayClosedCaption(s.language()));
    s.ui().tableChanged();
}

void PressClaim(Session& s) {
    // PlayOutHand handles events before every card, so the toggle takes effect at the next card;
    // off, HumanPlaysSeat no longer hands the human any card.
    s.run.playPaced = !s.run.playPaced;
    SetToolbarPicture(s.table, "Claim", s.run.playPaced ? 12 : 27);
    s.ui().tableChanged();
}

void PressSuitDivision(Session& s) {
    Game& g = s.game;
    // Works only during a turn where HumanChoosesCard offered the button, that is a human seat on
    // lead; the button is hidden when the turn closes.
    if (!PlayButtonOffered(s.table, BtnProb) || s.cardInput.awaitedSeat < 0) return;
    FillSideSuitLengths(g);
    s.suitDivision.caption = SuitDivisionCaption(s.language(), g.currentSeat);
    s.suitDivision.text = SuitDivisionReport(g, s.language());
    s.ui().showModal(ModalWindow::SuitDivision, s.suitDivision.text);
}

}  // namespace quorv
