/*
 * Updates the game tables as cards are played. ApplyPlayedCard checks the card, takes it out of
 * the hand through RemovePlayedCard, records it in the current trick and has JudgeTrickCard keep
 * the trick's winner. Once all four seats have played, GatherTrick renumbers the relative ranks
 * and credits the trick. TakeOut relies on each suit being stored in rising rank index, with empty
 * slots after the last card.
 */
#include "play/apply_card.h"

#include "model/game.h"

namespace quorv {

namespace {

void TakeOut(Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    auto& cards = g.handsInPlay[seat][suit];
    int& length = g.lengthInPlayBySlot[seat][g.slotOfSuit[seat][suit]];
    for (int p = 0; p < 13; ++p) {
        if (!cards[p].has()) {
            // The loop stops at the first empty slot after the shift, so the length is p - 1.
            // Example: holding 2, 5, 9 and removing 5, slots 1 and 2 shift up, slot 3 is empty and
            // the length becomes 2.
            length = p - 1;
            return;
        }
        // Slots rise in rank index, so every slot from the played card onwards takes its
        // successor's value.
        if (cards[p].value() >= rank) {
            if (p < 12) {
                cards[p] = cards[p + 1];
            } else {
                cards[p] = MaybeRank::None();
                // A full thirteen-card suit has no empty slot to end the loop, so the length is
                // set here.
                length = 12;
            }
        }
    }
}

}  // namespace

void RemovePlayedCard(Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    TakeOut(g, seat, suit, rank);
    g.syncRanksInPlay(seat, suit);
}

bool HoldsCard(const Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    if (seat < 0 || seat > 3 || suit < 0 || suit > 3 || rank < 0 || rank > 12) return false;
    for (const MaybeRank& c : g.handsInPlay[seat][suit])
        if (c == rank) return true;
    return false;
}

void JudgeTrickCard(Game& g, TrickRecord& t, Seat seat, SuitIndex suit, RankIndex rank, bool lead) {
    if (lead) {
        g.trickRuffed = false;
        t.suitLed = suit;
        t.winningRank = rank;
        t.winningSeat = seat;
    }
    bool takes = false;
    if (g.contractStrain == StrainNotrump) {
        takes = suit == t.suitLed && rank < t.winningRank;
    } else if (suit == SuitOfStrain(g.contractStrain)) {
        if (!g.trickRuffed) {
            g.trickRuffed = true;
            takes = true;
        } else {
            takes = rank < t.winningRank;
        }
    } else {
        takes = !g.trickRuffed && suit == t.suitLed && rank < t.winningRank;
    }
    if (takes) {
        t.winningRank = rank;
        t.winningSeat = seat;
    }
}

bool ApplyPlayedCard(Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    if (g.trickNumber < 1 || g.trickNumber > 13 || !HoldsCard(g, seat, suit, rank)) return false;
    TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    // The trick is new only while no seat has a suit recorded in it.
    bool first = true;
    for (SuitIndex x : t.suitBySeat)
        if (x >= 0) first = false;
    if (!first && t.suitBySeat[seat] >= 0) return false;  // the seat has already played

    RemovePlayedCard(g, seat, suit, rank);
    g.cardsLeftInSuit[suit] -= 1;
    int& lo = g.minSuitLengthInPlay[seat][suit];
    int& hi = g.maxSuitLengthInPlay[seat][suit];
    // Both length bounds drop by one but stop at zero.
    lo = lo > 0 ? lo - 1 : 0;
    hi = hi > 0 ? hi - 1 : 0;

    if (first) t.leader = seat;
    t.rankBySeat[seat] = rank;
    t.suitBySeat[seat] = suit;
    JudgeTrickCard(g, t, seat, suit, rank, first);
    return true;
}

Seat GatherTrick(Game& g) {
    if (g.trickNumber < 1 || g.trickNumber > 13) return NoSeat;
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    for (Seat seat = 0; seat < 4; ++seat)
        if (t.suitBySeat[seat] < 0 || t.rankBySeat[seat] < 0) return NoSeat;
    for (Seat seat = 0; seat < 4; ++seat) {
        auto& rel = g.relativeRank[t.suitBySeat[seat]];
        rel[t.rankBySeat[seat]] = -1;
        // Every card of the suit ranked below the played one moves up one place. With two cards of
        // a suit in the trick, each removal shifts the cards below it again.
        for (int r = t.rankBySeat[seat] + 1; r < 13; ++r)
            if (rel[r] >= 0) rel[r] -= 1;
    }
    // Any winner other than East or West is credited to North-South.
    if (t.winningSeat == East || t.winningSeat == West)
        g.tricksEW += 1;
    else
        g.tricksNS += 1;
    return t.winningSeat;
}

}  // namespace quorv
