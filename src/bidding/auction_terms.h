// Terms the routines share about the highest bid and the seat to call.
#pragma once

#include "bidding/engine.h"
#include "model/game.h"

namespace quorv {

// The highest bid's strain code S and level code L.
inline int HighestStrain(const Game& g) { return g.contract.strain; }
inline int HighestLevel(const Game& g) { return g.contract.level; }
// The suit of the highest bid; -1 for notrump or none.
inline SuitIndex HighestSuit(const Game& g) {
    return g.contract.isBid() ? g.contract.strain - 1 : -1;
}
// A suit outranks the highest bid when its index is below the bid's suit.
inline bool Outranks(const Game& g, SuitIndex t) { return t < g.contract.strain - 1; }
// The cheapest level code at which suit t can be bid.
inline int CheapestLevel(const Game& g, SuitIndex t) {
    return Outranks(g, t) ? g.contract.level : g.contract.level - 1;
}
inline int OwnLength(const Game& g, SuitIndex t) { return g.length(g.currentSeat, t); }
inline int PartnerMinLength(const Game& g, SuitIndex t) {
    return g.shown[g.partnerSeat].shownMinLength[t];
}
inline int CombinedLength(const Game& g, SuitIndex t) {
    return OwnLength(g, t) + PartnerMinLength(g, t);
}
inline SeatInference& Me(Game& g) { return g.shown[g.currentSeat]; }
inline const SeatInference& Partner(const Game& g) { return g.shown[g.partnerSeat]; }

// The count of the responses to limited and artificial openings: distribution
// only for an aggressive system.
inline float ResponseCount(const Game& g) {
    const HandEvaluation& e = g.eval[g.currentSeat];
    return g.bid.active.aggressiveBidding ? e.handPoints + static_cast<float>(e.distributionPoints)
                                          : e.handPoints;
}
inline SuitIndex LongestSuit(const Game& g) { return g.suitOrder[g.currentSeat][0]; }
// A balanced hand: two to four cards in every suit.
inline void ShowBalanced(SeatInference& me) {
    me.shownMinLength = {2, 2, 2, 2};
    me.shownMaxLength = {4, 4, 4, 4};
}

// Bids (suit t + 1, level code) or notrump; a bid too low or past seven passes.
inline void BidSuit(Game& g, SuitIndex t, int levelCode, const char* rule) {
    BidOrPass(g, Call{StrainOfSuit(t), levelCode}, rule);
}
inline void BidNotrump(Game& g, int levelCode, const char* rule) {
    BidOrPass(g, Call{StrainNotrump, levelCode}, rule);
}

}  // namespace quorv
