// The rebids of an opener with a second suit to show, canapé and natural.
#include <algorithm>

#include "bidding/auction_terms.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// Gathers what both rebid routines need about the current seat: its first two suits from
// suitOrder, the rounded rebid points, the contract's level code and highest suit, its own last
// call, and the thresholds. g, me and t are references, so writing through me changes g.shown for
// this seat directly.
struct TwoSuits {
    Game& g;
    SeatInference& me;
    SuitIndex s1, s2;
    int rebidPoints;
    int L;
    SuitIndex contractSuit;
    Call own;
    const BiddingThresholds& t;

    static TwoSuits Of(Game& g) {
        const Seat seat = g.currentSeat;
        const HandEvaluation& e = g.eval[seat];
        // Distribution points count only when they reach 5 or the active settings bid
        // aggressively. For example, handPoints 13.5 with 2 distribution points and no aggressive
        // bidding stays 13.5, which RoundHalfEven turns into 14; a value of 14.5 would give 14.
        const float pts = e.distributionPoints >= 5 || g.bid.active.aggressiveBidding
                              ? e.handPoints + static_cast<float>(e.distributionPoints)
                              : e.handPoints;
        return {g,
                g.shown[seat],
                g.suitOrder[seat][0],
                g.suitOrder[seat][1],
                static_cast<int>(RoundHalfEven(pts)),
                g.contract.level,
                HighestSuit(g),
                g.lastCallBySeat[seat],
                g.bid.thresholds};
    }
    bool strong() const { return rebidPoints > t.extraValuesPoints; }
    // Two level over a one-level contract, else the cheapest level.
    int simpleLevel(SuitIndex x) const { return L == 6 ? LevelCodeOf(2) : CheapestLevel(g, x); }
    void range(int lo, int hi) {
        me.shownMinPoints = lo;
        me.shownMaxPoints = hi;
    }
};

void Reverse(EngineContext& s, TwoSuits& h) {
    GiveExplanation(s, Explain::Reverse);
    h.me.shownMinPoints = 16;
}

}  // namespace

void ChooseRebidTwoSuiter(EngineContext& s) {
    Game& g = s.game;
    TwoSuits h = TwoSuits::Of(g);
    const SuitIndex opened = g.bid.openerSuit;
    if (h.strong()) {
        h.me.firstBidSuit = opened;
        h.me.secondBidSuit = h.s1;
        h.me.shownMinLength[h.s1] = 5;
        if (opened >= 0) h.me.shownMinLength[opened] = 4;
        // A lower suit index ranks higher, so s1 > opened means the longer suit ranks below the
        // opened one and no reverse is needed. With no opened suit (opened < 0), every s1 takes
        // this branch. A smaller level code is a higher level, so L - 1 is one level above the
        // contract.
        if (h.s1 > opened) {
            if (h.L == 6) {
                BidSuit(g, h.s1, LevelCodeOf(3), "ChooseRebidTwoSuiter: jump in the longer suit");
                h.range(h.t.extraValuesPoints + 1, h.t.maxRebidPoints);
            } else {
                BidSuit(g, h.s1, h.L - 1, "ChooseRebidTwoSuiter: longer suit");
                // When s1 ranks at or above the contract's suit, the hand shows the extra-values
                // range. When s1 ranks below it, L - 1 is the cheapest call for s1 and only caps
                // the points.
                if (h.s1 <= h.contractSuit)
                    h.range(h.t.extraValuesPoints + 1, h.t.maxRebidPoints);
                else
                    h.me.shownMaxPoints = h.t.extraValuesPoints;
            }
            return;
        }
        Reverse(s, h);
        if (h.L < 6 || g.bid.active.romanClub) {
            int jump = 0;
            // The reverse jumps a further level only when the Roman club is active and the hand
            // has more than maxRebidPoints. In that case the floor of 16 set by Reverse rises to
            // 19.
            if (g.bid.active.romanClub && h.rebidPoints > h.t.maxRebidPoints) {
                jump = 1;
                h.me.shownMinPoints = 19;
            }
            BidSuit(g, h.s1, h.s1 < h.contractSuit ? h.L - jump : h.L - 1 - jump,
                    "ChooseRebidTwoSuiter: reverse");
        } else {
            BidSuit(g, h.s1, LevelCodeOf(2), "ChooseRebidTwoSuiter: reverse");
        }
        return;
    }
    // The cap of 15 is written before any call is chosen, so it holds whichever call follows, a
    // pass included.
    h.me.shownMaxPoints = 15;
    // When s1 ranks above s2 there is no canapé to show. The hand rebids its own suit one level up
    // when RateLongSuit rates it strong, and otherwise passes with at most five cards marked.
    if (h.s1 < h.s2) {
        if (RateLongSuit(g, 1) == kStrong) {
            BidOrPass(g, Call{h.own.strain, h.own.level - 1},
                      "ChooseRebidTwoSuiter: own suit again");
            h.me.shownMinLength[h.s1] = 5;
        } else {
            MakePass(g);
            h.me.shownMaxLength[h.s1] = 5;
        }
        return;
    }
    h.me.secondBidSuit = h.s1;
    h.me.shownMinLength[h.s1] = 5;
    h.me.shownMinLength[h.s2] = 4;
    BidSuit(g, h.s1, h.simpleLevel(h.s1), "ChooseRebidTwoSuiter: canape rebid");
}

void ChooseRebidStrongHand(EngineContext& s) {
    Game& g = s.game;
    TwoSuits h = TwoSuits::Of(g);
    if (h.strong()) {
        const SuitIndex second =
            g.eval[g.currentSeat].shapeClass == ShapeClass::ThreeSuited && IsMinorSuit(h.s2) ? h.s1
                                                                                             : h.s2;
        h.me.secondBidSuit = second;
        // All earlier length marks are cleared to 0 and 9 in every suit before the new first-suit
        // and second-suit marks are set.
        h.me.shownMinLength = {0, 0, 0, 0};
        h.me.shownMaxLength = {9, 9, 9, 9};
        const SuitIndex first = h.me.firstBidSuit;
        // A Roman club names no first suit: no length mark for it.
        if (first >= 0) h.me.shownMinLength[first] = 5;
        h.me.shownMinLength[second] = 4;
        // In this branch the floor of 16 set by Reverse is overwritten at once by range, so the
        // shown minimum becomes extraValuesPoints + 1.
        if (first >= 0 && second <= first) {
            Reverse(s, h);
            h.range(h.t.extraValuesPoints + 1, h.t.maxRebidPoints);
            BidSuit(g, second, h.simpleLevel(second), "ChooseRebidStrongHand: reverse");
            return;
        }
        if (h.L == 6) {
            BidSuit(g, second, LevelCodeOf(3), "ChooseRebidStrongHand: jump shift");
            h.range(h.t.extraValuesPoints + 1, h.t.maxRebidPoints);
            return;
        }
        BidSuit(g, second, h.L - 1, "ChooseRebidStrongHand: second suit");
        if (second > h.contractSuit)
            h.me.shownMaxPoints = h.t.extraValuesPoints;
        else
            h.range(h.t.extraValuesPoints + 1, h.t.maxRebidPoints);
        return;
    }
    h.me.shownMaxPoints = 15;
    if (h.s2 > h.s1) {
        h.me.secondBidSuit = h.s2;
        h.me.shownMinLength[h.s1] = 5;
        h.me.shownMinLength[h.s2] = 4;
        BidSuit(g, h.s2, h.simpleLevel(h.s2), "ChooseRebidStrongHand: non-reverse");
        return;
    }
    if (RateLongSuit(g, 1) != kStrong) {
        MakePass(g);
        h.me.shownMaxLength[h.s1] = 5;
        return;
    }
    h.me.firstBidSuit = h.s1;
    h.me.shownMinLength[h.s1] = 5;
    BidOrPass(g, Call{h.own.strain, h.simpleLevel(h.s1)}, "ChooseRebidStrongHand: own suit again");
}

}  // namespace quorv
