/*
 * Replays the current deal silently from the deck. It rebuilds the hand and rank tables, then
 * plays 13 tricks seat by seat, taking each card from the own engine or, where allowed, from an
 * outside CardSource. CopySideOptions runs for every seat before its card is chosen, because it
 * sets the option column that both ChooseCard and the outside-source check read.
 */
#include "play/other_table.h"

#include "model/dealing.h"
#include "model/engine_context.h"
#include "model/evaluation.h"
#include "play/analysis.h"
#include "play/apply_card.h"
#include "play/choose_card.h"

namespace quorv {

namespace {

void CopySideOptions(EngineContext& s) {
    Game& g = s.game;
    int column;
    if (g.humanSeatPlusOne > 0) {
        Seat h = g.humanSeat();
        // Column 3 serves the human's partnership and column 2 the other side. With no human,
        // North-South take column 3.
        column = g.currentSeat == h || g.currentSeat == PartnerOf(h) ? 3 : 2;
    } else {
        column = IsNorthSouth(g.currentSeat) ? 3 : 2;
    }
    g.play.side = s.options.columns[column];
}

}  // namespace

void PlayOutOtherTable(EngineContext& s, const CardSource& outside) {
    Game& g = s.game;
    if (!FillHandTables(g)) return;
    EvaluateRows(g, false);
    // Every suit starts full, with rank r at relative rank r.
    g.cardsLeftInSuit = {13, 13, 13, 13};
    for (auto& suit : g.relativeRank)
        for (int r = 0; r < 13; ++r) suit[r] = r;
    g.clearTrickCards();
    g.trickNumber = 0;
    g.resetForPlayOutHand();  // hands in play, bounds, signals, counts, dummy, trick 1

    Seat leader = g.openingLeader;
    // The body indexes trickRecords by trickNumber - 1, so it relies on the reset above leaving
    // trickNumber at trick 1.
    for (; g.trickNumber <= 13; ++g.trickNumber) {
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        g.trickRuffed = false;
        t.leader = leader;
        for (int k = 0; k < 4; ++k) {
            // Seats play clockwise from the leader, modulo 4.
            g.setSeatRing((leader + k) % 4);
            t.position = k;
            CopySideOptions(s);
            Card card;
            const bool openingLead = g.trickNumber == 1 && k == 0;
            bool fromOutside = false;
            // The outside source is asked only when it has a card callback and this side's column
            // plays by GIB, and never for the opening lead.
            if (outside.card && g.play.side.gibForSide && !openingLead) {
                card = outside.card(s);
                if (card.isNone() && (!outside.stopped || outside.stopped())) return;
                // An outside card is kept only if the seat holds it and it follows suit, or the
                // seat has no card of the suit led. Otherwise the own engine chooses the card.
                const bool follows =
                    k == 0 || card.suit == t.suitLed || play::Len(g, g.currentSeat, t.suitLed) == 0;
                fromOutside = follows && HoldsCard(g, g.currentSeat, card.suit, card.rank);
                if (fromOutside && outside.used) {
                    outside.used();
                    // The pause may have let a new deal replace this one.
                    if (outside.stopped && outside.stopped()) return;
                }
            }
            if (!fromOutside) card = ChooseCard(s);
            // A card that cannot be applied, or a negative leader from GatherTrick, ends the
            // play-out, leaving the trick counts as they stand.
            if (!ApplyPlayedCard(g, g.currentSeat, card.suit, card.rank)) return;
        }
        leader = GatherTrick(g);
        if (leader < 0) return;
    }
}

}  // namespace quorv
