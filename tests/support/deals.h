// Test deals written as hand texts: "AK72.Q53.J84.K62" (spades.hearts.diamonds.clubs,
// T for the ten, an empty suit for a void).
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "model/dealing.h"
#include "model/game.h"

namespace quorv::test {

inline RankIndex RankOfChar(char c) {
    static const std::string kRanks = "AKQJT98765432";
    auto p = kRanks.find(c);
    if (p == std::string::npos) throw std::invalid_argument(std::string("bad rank ") + c);
    return static_cast<RankIndex>(p);
}

// The deck that gives seat s the hand handsBySeat[s] when laid out from `dealer`.
inline Deck DeckFromHands(const std::array<std::string, 4>& handsBySeat, Seat dealer) {
    Deck deck;
    deck.fill(-1);
    for (int j = 0; j < 4; ++j) {
        Seat seat = (dealer + 1 + j) % 4;
        int pos = 13 * j;
        SuitIndex suit = 0;
        for (char c : handsBySeat[seat]) {
            if (c == '.') {
                ++suit;
                continue;
            }
            if (pos >= 13 * (j + 1)) throw std::invalid_argument("more than 13 cards");
            deck[pos++] = static_cast<int8_t>(CardCodeOf(RankOfChar(c), suit));
        }
        if (!handsBySeat[seat].empty() && pos != 13 * (j + 1))
            throw std::invalid_argument("fewer than 13 cards: " + handsBySeat[seat]);
        if (!handsBySeat[seat].empty() && pos != 13 * (j + 1))
            throw std::invalid_argument("fewer than 13 cards: " + handsBySeat[seat]);
    }
    return deck;
}

// Lays the hands out into g (deck and every hand table), dealer unchanged.
// A hand given must hold 13 cards; seats left empty ("") share the remaining
// cards in order.
inline void SetHands(Game& g, std::array<std::string, 4> handsBySeat) {
    std::array<bool, 52> used{};
    Deck deck = DeckFromHands(handsBySeat, g.dealer);
    for (int8_t c : deck)
        if (c >= 0) used[c] = true;
    int next = 0;
    for (auto& c : deck) {
        if (c >= 0) continue;
        while (used[next]) ++next;
        used[next] = true;
        c = static_cast<int8_t>(next);
    }
    g.deck = deck;
    if (!FillHandTables(g)) throw std::invalid_argument("not a full deal");
}

// A seat's hand from the hand tables, in the form above.
inline std::string HandText(const Game& g, Seat seat) {
    static const char* kRanks = "AKQJT98765432";
    std::string out;
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        if (suit > 0) out += '.';
        for (const MaybeRank& r : g.hands[seat][suit])
            if (r.has()) out += kRanks[r.value()];
    }
    return out;
}

}  // namespace quorv::test
