// The bidding engine's vocabulary, shared by the routines of bidding/ and
// competitive/: the highest bid, the seat to call and its partner, and the
// helpers that write a bid, a double or a pass.
#pragma once

#include "bidding/engine.h"
#include "model/game.h"

namespace quorv {

// The highest bid's strain code S and level code L.
inline int HighestStrain(const Game& g) { return g.contract.strain; }
inline int HighestLevel(const Game& g) { return g.contract.level; }
// The suit of the highest bid; NoSuit for notrump or no bid.
inline SuitIndex HighestSuit(const Game& g) {
    return g.contract.isBid() ? SuitOfStrain(g.contract.strain) : NoSuit;
}

// A suit ranks above another when its index is smaller. NoSuit (notrump)
// ranks above nothing here, and no suit ranks above it.
constexpr bool RanksAbove(SuitIndex x, SuitIndex other) { return x >= 0 && x < other; }
// Whether strain x + 1 outranks the highest bid's strain at the same level: a
// suit of smaller index, or notrump (NoSuit) over a suit bid. Unlike
// RanksAbove, NoSuit counts as notrump.
inline bool Outranks(const Game& g, SuitIndex x) { return x < g.contract.strain - 1; }
// The cheapest level code at which suit x (NoSuit: notrump) can be bid over the
// highest bid.
inline LevelCode CheapestLevel(const Game& g, SuitIndex x) {
    return Outranks(g, x) ? g.contract.level : g.contract.level - 1;
}
// Whether the highest bid was made by the side of currentSeat.
inline bool OwnSideBid(const Game& g) {
    return g.contract.isBid() && (g.lastBidder % 2) == (g.currentSeat % 2);
}
// A double of the opponents' undoubled bid is a legal call.
inline bool CanDouble(const Game& g) {
    return g.contract.isBid() && !g.doubled && !g.redoubled && !OwnSideBid(g);
}

inline int OwnLength(const Game& g, SuitIndex x) { return g.length(g.currentSeat, x); }
inline int PartnerMinLength(const Game& g, SuitIndex x) {
    return g.shown[g.partnerSeat].shownMinLength[x];
}
inline int CombinedLength(const Game& g, SuitIndex x) {
    return OwnLength(g, x) + PartnerMinLength(g, x);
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

// The hand of currentSeat and what it and its partner have shown.
struct SeatView {
    Game& g;
    Seat seat;
    SeatInference& me;
    const SeatInference& partner;
    const HandEvaluation& eval;

    explicit SeatView(Game& game)
        : g(game),
          seat(game.currentSeat),
          me(game.shown[game.currentSeat]),
          partner(game.shown[game.partnerSeat]),
          eval(game.eval[game.currentSeat]) {}

    int len(SuitIndex x) const { return x < 0 ? 0 : g.length(seat, x); }
    SuitIndex suitAt(int slot) const { return g.suitOrder[seat][slot]; }
    int lenAt(int slot) const { return g.lengthBySlot[seat][slot]; }
    bool balanced() const { return eval.shapeClass == ShapeClass::Balanced; }
    float points() const { return eval.handPoints + static_cast<float>(eval.distributionPoints); }
    // Points, with the distribution points when the side bids aggressively.
    float strength() const { return g.bid.active.aggressiveBidding ? points() : eval.handPoints; }
    void lengthRange(SuitIndex x, int min, int max) {
        me.shownMinLength[x] = min;
        me.shownMaxLength[x] = max;
    }
    void everySuit(int min, int max) {
        for (SuitIndex x = 0; x < 4; ++x) lengthRange(x, min, max);
    }
    void points(int min, int max) {
        me.shownMinPoints = min;
        me.shownMaxPoints = max;
    }
};

// A bid of suit x (strain x + 1; NoSuit bids notrump) at a level code; a bid
// that is not higher than the contract, or above the seven level, becomes a
// pass.
inline void BidSuit(Game& g, SuitIndex x, LevelCode levelCode, const char* rule) {
    BidOrPass(g, Call{StrainOfSuit(x), levelCode}, rule);
}
// As BidSuit, with any negative x bidding notrump; true when the bid stands.
bool Bid(Game& g, SuitIndex x, LevelCode level, const char* rule);
// Notrump at a level code, or a pass as for BidSuit; true when the bid stands.
bool BidNotrump(Game& g, LevelCode level, const char* rule);
// Whether the bid would stand.
bool BidStands(const Game& g, StrainCode strain, LevelCode level);
// A double, or a pass when the double would not be legal. True when doubled.
bool DoubleOrPass(Game& g, const char* rule);

}  // namespace quorv
