// What the slam routines read of the hand of currentSeat: aces, kings and the
// trump queen by their place in each suit (an ace can only stand first, a king
// first or second, a queen among the first three).
#pragma once

#include "model/game.h"

namespace quorv {

inline const auto& SuitCards(const Game& g, SuitIndex t) { return g.hands[g.currentSeat][t]; }

inline bool HoldsAce(const Game& g, SuitIndex t) { return SuitCards(g, t)[0] == Ace; }
inline bool HoldsKing(const Game& g, SuitIndex t) {
    return SuitCards(g, t)[0] == King || SuitCards(g, t)[1] == King;
}
inline bool HoldsQueen(const Game& g, SuitIndex t) {
    const auto& c = SuitCards(g, t);
    return c[0] == Queen || c[1] == Queen || c[2] == Queen;
}
inline bool IsVoid(const Game& g, SuitIndex t) { return g.length(g.currentSeat, t) == 0; }

// Suits in which rank r stands first or second (aces for 0, kings for 1; a
// queen behind the ace and king is not counted).
inline int HonourCount(const Game& g, RankIndex r) {
    int n = 0;
    for (SuitIndex t = 0; t < 4; ++t)
        if (SuitCards(g, t)[0] == r || SuitCards(g, t)[1] == r) ++n;
    return n;
}
inline int AcesHeld(const Game& g) { return HonourCount(g, Ace); }
inline int KingsHeld(const Game& g) { return HonourCount(g, King); }

// Kings outside the trump suit.
inline int SideKings(const Game& g, SuitIndex trump) {
    int n = 0;
    for (SuitIndex t = 0; t < 4; ++t)
        if (t != trump && HoldsKing(g, t)) ++n;
    return n;
}

}  // namespace quorv
