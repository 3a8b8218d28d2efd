/*
 * Makes the hands in g.hands the game's deal. It bumps the edited-deal counter, derives the deal's
 * names from it and refills the deck in dealing order. SortSuitsByLength then reorders each seat's
 * suit slots by length and rebuilds the suit-to-slot map.
 */
#include "files/commit_deal.h"

#include <utility>

#include "model/game.h"

namespace quorv {

std::string NotWholeDeckText(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "la mano non contiene 52 carte diverse";
        case Language::French:
            return "la donne ne contient pas 52 cartes différentes";
        default:
            return "the deal does not hold 52 different cards";
    }
}

void TakeEditedDeal(Game& g) {
    ++g.editedDealNumber;
    g.recomputeDealNumberSum();
    g.dealName = "edit hand n." + std::to_string(g.editedDealNumber);
    g.dealKindTag = " E";
    g.dealShortName = " E" + std::to_string(g.editedDealNumber);

    int pos = 0;
    for (int k = 1; k <= 4 && pos < 52; ++k) {
        // Seats start at the dealer's left: with dealer 3, k runs them 0, 1, 2, 3.
        Seat seat = (g.dealer + k) % 4;
        for (SuitIndex suit = 0; suit < 4 && pos < 52; ++suit)
            for (const MaybeRank& r : g.hands[seat][suit]) {
                if (!r.has() || pos >= 52) continue;
                g.deck[pos++] = static_cast<int8_t>(CardCodeOf(r.value(), suit));
            }
    }
}

void SortSuitsByLength(Game& g) {
    for (Seat seat = 0; seat < 4; ++seat) {
        auto& len = g.lengthBySlot[seat];
        auto& order = g.suitOrder[seat];
        // Three bubble passes are enough to order four slots; lengths and suits swap together, so
        // each length stays beside its suit.
        for (int pass = 0; pass < 3; ++pass)
            for (int j = 0; j < 3; ++j) {
                bool shorter = len[j] < len[j + 1];
                bool sameButLater = len[j] == len[j + 1] && order[j] > order[j + 1];
                if (shorter || sameButLater) {
                    std::swap(len[j], len[j + 1]);
                    std::swap(order[j], order[j + 1]);
                }
            }
        // Inverts suitOrder, so slotOfSuit gives each suit's slot.
        for (int k = 0; k < 4; ++k) g.slotOfSuit[seat][order[k]] = k;
    }
}

}  // namespace quorv
