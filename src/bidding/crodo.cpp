// The CRODO opener's rebid: reads the partner's ace step, lets the partner's
// aces cover losers, and bids the slam in a long suit when few losers remain.
#include "bidding/auction_terms.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// The losers the partner's ace takes away from the seat's holding in a suit.
float LosersCovered(const Game& g, SuitIndex suit) {
    const int n = g.length(g.currentSeat, suit);
    if (n == 0) return 0;
    if (n <= 2) return 1;
    const auto& c = g.hands[g.currentSeat][suit];
    if (c[0] == Ace) return 0;
    if (c[0] == King) {
        if (c[1] != Queen) return 1;
        return c[2] == Jack ? 1.0f : 1.5f;
    }
    if (c[0] == Queen) return c[1] == Jack ? 1.5f : 1.0f;
    return 1;
}

// The highest-indexed suit in which the seat holds the ace; spades without one.
SuitIndex OwnAce(const Game& g) {
    for (SuitIndex suit = Clubs; suit > Spades; --suit)
        if (g.hands[g.currentSeat][suit][0] == Ace) return suit;
    return Spades;
}

// Two aces: the pair the step names, the one that leaves out the seat's own ace.
void MarkTwoAces(std::array<int, 4>& has, StrainCode answer, SuitIndex own) {
    auto mark = [&](SuitIndex a, SuitIndex b) { has[a] = has[b] = 1; };
    switch (answer) {
        case StrainNotrump:
            return own == Spades || own == Diamonds ? mark(Hearts, Clubs) : mark(Spades, Diamonds);
        case StrainOfSuit(Spades):
            return own == Diamonds || own == Clubs ? mark(Spades, Hearts) : mark(Diamonds, Clubs);
        default:  // 3H
            return own == Spades || own == Clubs ? mark(Hearts, Diamonds) : mark(Spades, Clubs);
    }
}

// The point marks of a slam or near-slam decision.
void MarkPoints(Game& g, int target, int aces) {
    g.bid.combinedMinPoints = static_cast<float>(target);
    g.shown[g.partnerSeat].shownMinPoints =
        static_cast<int>(RoundHalfEven(target - g.eval[g.currentSeat].handPoints));
    Me(g).shownMinPoints = target - 4 * aces;
}

}  // namespace

void RebidAfterCrodo(EngineContext& s) {
    Game& g = s.game;
    auto& has = g.bid.aceMap.partnerHasAce;
    has.fill(0);
    int aces = 0;
    const Call p = g.lastCallBySeat[g.partnerSeat];
    const Seat seat = g.currentSeat;
    const SuitIndex longest = g.suitOrder[seat][0];

    if (p.isBid() && p.level == LevelCodeOf(4)) {
        if (p.strain == StrainNotrump) {
            // Four aces: no suit is left out.
            aces = 4;
            has.fill(1);
        } else {
            aces = 3;
            has.fill(1);
            has[SuitOfStrain(p.strain)] = 0;
        }
    } else if (p.isBid() && p.level == LevelCodeOf(3) && p.strain <= StrainOfSuit(Hearts)) {
        aces = 2;
        MarkTwoAces(has, p.strain, OwnAce(g));
    } else if (p.isBid() && ((p.level == LevelCodeOf(3) && p.strain >= StrainOfSuit(Diamonds)) ||
                             (p.level == LevelCodeOf(2) && p.strain >= StrainOfSuit(Spades) &&
                              p.strain <= StrainOfSuit(Hearts)))) {
        aces = 1;
        has[SuitOfStrain(p.strain)] = 1;
    } else if (p == Call::Bid(2, StrainOfSuit(Diamonds))) {
        SeatInference& me = Me(g);
        me.shownMinPoints = 25;
        me.firstBidSuit = longest;
        me.shownMinLength[longest] = 4;
        BidSuit(g, longest, IsMajorSuit(longest) ? LevelCodeOf(2) : LevelCodeOf(3),
                "RebidAfterCrodo: longest suit over 2D");
        return;
    }

    float& losers = g.eval[seat].losers;
    if (aces > 0) {
        for (SuitIndex suit = Spades; suit <= Clubs; ++suit)
            if (has[suit] == 1) losers -= LosersCovered(g, suit);
    }

    int target = 0;
    int slamLevel = 0;
    if (losers == 0) {
        target = 36;
        slamLevel = 7;
    } else if (losers == 1) {
        target = 31;
        slamLevel = 6;
    } else {
        if (losers == 2) MarkPoints(g, 27, aces);
        return PlaceContract(s);
    }
    MarkPoints(g, target, aces);
    if (g.lengthBySlot[seat][0] >= 7) {
        Me(g).shownMinLength[longest] = 7;
        return BidSuit(g, longest, LevelCodeOf(slamLevel),
                       "RebidAfterCrodo: slam in the long suit");
    }
    PlaceContract(s);
}

}  // namespace quorv
