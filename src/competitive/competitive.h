// Competitive bidding: the routines the competitive dispatcher and the second
// hand's overcall hand over to, and the small helpers they share.
#pragma once

#include "model/game.h"

namespace quorv {

struct EngineContext;

// Routines called only from within competitive bidding.
void LebensohlResponse(EngineContext& s);
void AdvanceTakeoutDouble(EngineContext& s);
void RespondAfterOpeningDoubled(EngineContext& s);
void RespondAfterOvercall(EngineContext& s);
// The 1NT branch of SecondHandOvercall.
void OvercallOneNT(EngineContext& s);

namespace comp {

constexpr bool IsMajor(SuitIndex x) { return x == Spades || x == Hearts; }
constexpr bool IsMinor(SuitIndex x) { return x == Diamonds || x == Clubs; }
// A suit ranks above another when its index is smaller; no suit ranks above
// notrump (-1).
constexpr bool RanksAbove(SuitIndex x, SuitIndex other) { return x >= 0 && x < other; }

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

// The suit of the highest bid, -1 for notrump or no bid.
inline SuitIndex HighestSuit(const Game& g) {
    return g.contract.isBid() && g.contract.strain > 0 ? SuitOfStrain(g.contract.strain) : NoSuit;
}
// The level code of suit x bid at the cheapest level over the highest bid.
inline LevelCode CheapestLevel(const Game& g, SuitIndex x) {
    return RanksAbove(x, HighestSuit(g)) && g.contract.strain > 0 ? g.contract.level
                                                                  : g.contract.level - 1;
}
// Whether the highest bid was made by the side of currentSeat.
inline bool OwnSideBid(const Game& g) {
    return g.contract.isBid() && (g.lastBidder % 2) == (g.currentSeat % 2);
}
// A double of the opponents' undoubled bid is a legal call.
inline bool CanDouble(const Game& g) {
    return g.contract.isBid() && !g.doubled && !g.redoubled && !OwnSideBid(g);
}

// A bid of suit x (or notrump with NoSuit) at a level code; a bid that is not
// higher than the contract, or above the seven level, becomes a pass. True when
// the bid stands.
bool Bid(Game& g, SuitIndex x, LevelCode level, const char* rule);
bool BidNotrump(Game& g, LevelCode level, const char* rule);
// Whether the bid would stand.
bool BidStands(const Game& g, StrainCode strain, LevelCode level);
// A double, or a pass when the double would not be legal. True when doubled.
bool DoubleOrPass(Game& g, const char* rule);

}  // namespace comp
}  // namespace quorv
