// The second hand's action over the opponents' opening.
#include <algorithm>

#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "competitive/overcall_values.h"
#include "model/engine_context.h"

namespace quorv {

// Decides the second hand's call over an opening by the other side. OvercallValues::Of gathers the
// points, the two longest suits with their lengths, and two thresholds. SecondHandOvercall stores
// the opened suit as the interference suit and dispatches on the opening type to the one-of-a-suit
// routine, the 1NT routine, or the routine for all other openings. It then caps the points of a
// passed hand. Branches that bid or double record in the seat's shown ranges what the call
// promises. Level codes go down as the level goes up, so Cheapest minus one is a jump.
OvercallValues OvercallValues::Of(const Game& g) {
    const Seat seat = g.currentSeat;
    const BiddingThresholds& t = g.bid.thresholds;
    const HandEvaluation& e = g.eval[seat];
    // The balancing seat, the fourth call of the auction, gets both thresholds lowered by two: a
    // weak-two minimum of 6 gives a w of 4.
    const bool balancing = g.callCount == 3;
    OvercallValues v;
    v.points = e.handPoints + static_cast<float>(e.distributionPoints);
    v.w = t.weakTwoMinPoints - (balancing ? 2 : 0);
    v.m = t.minOpenPoints - (balancing ? 2 : 0);
    v.opened = HighestSuit(g);
    v.level = g.contract.level;
    v.longest = g.suitOrder[seat][0];
    v.second = g.suitOrder[seat][1];
    v.longLength = g.lengthBySlot[seat][0];
    v.secondLength = g.lengthBySlot[seat][1];
    return v;
}

namespace {

// Levels of a suit bid over the opening: cheapest, single jump, double jump.
LevelCode Cheapest(const OvercallValues& v, SuitIndex x) {
    // A suit ranking above the opened suit can be bid at the opening's level; any other needs one
    // level more, a code one lower. Over a one-level opening (code 6) that gives 6 or 5.
    return RanksAbove(x, v.opened) ? v.level : v.level - 1;
}

bool Takes(const OvercallValues& v, SuitIndex a, SuitIndex b) {
    return (v.longest == a && v.second == b) || (v.longest == b && v.second == a);
}

void TakeoutDouble(EngineContext& s, int minPoints) {
    Game& g = s.game;
    if (!CanDouble(g)) {
        MakePass(g);
        return;
    }
    g.shown[g.currentSeat].shownMinPoints = minPoints;
    MakeTakeoutDouble(s);
}

// A double of a strong, weak or preemptive opening: no suit lengths shown.
void DoubleOfOpening(EngineContext& s, int minPoints) {
    Game& g = s.game;
    if (!DoubleOrPass(g, "SecondHandOvercall: double of the opening")) return;
    g.doubled = true;
    g.shown[g.currentSeat].shownMinPoints = minPoints;
    GiveExplanation(s, Explain::TakeoutDouble);
}

void OverOneOfASuit(EngineContext& s, const OvercallValues& v) {
    Game& g = s.game;
    SeatView h(g);
    const ConventionFlags& c = g.bid.active;
    const BiddingThresholds& t = g.bid.thresholds;
    const SuitIndex T = v.opened;
    const float P = v.points;
    const int W = v.w, M = v.m;
    const bool notVulnerable = g.seatNotVulnerable[h.seat];
    const bool stopper = T < 0 || HasStopper(g, T);
    const bool preemptive =
        RateLongSuit(g, 2) == kStrong && v.longest != T && h.eval.losers <= (notVulnerable ? 7 : 6);
    const bool sixCard =
        v.longest != T && v.longLength >= 6 && (notVulnerable || RateLongSuit(g, 1) == kStrong);
    SuitIndex S = NoSuit;
    if (v.longLength >= 5 && v.longest != T) S = v.longest;
    // When both of the two longest suits qualify, the second overrides the first.
    if (v.secondLength >= 5 && v.second != T) S = v.second;

    // Michaels.
    const bool bothMajors = IsMajorSuit(v.longest) && IsMajorSuit(v.second);
    const bool spadesIn = v.longest == Spades || v.second == Spades;
    const bool heartsIn = v.longest == Hearts || v.second == Hearts;
    // Both majors over a minor need W - 1 points; a major with another suit over the other major
    // needs W + 1.
    if (c.michaelsCuebids && v.secondLength >= 5 && P >= W - 1 &&
        ((bothMajors && IsMinorSuit(T)) ||
         (P >= W + 1 && ((spadesIn && T == Hearts) || (heartsIn && T == Spades))))) {
        // The cue-bid is in the opened suit at code 5; if Bid fails, nothing is recorded.
        if (!Bid(g, T, 5, "SecondHandOvercall: Michaels")) return;
        if (bothMajors) {
            if (IsMinorSuit(T)) {
                h.me.shownMinLength[Spades] = h.me.shownMinLength[Hearts] = 5;
            } else {
                h.me.shownMinLength[1 - T] = 5;
            }
            h.me.shownMinPoints = 8;
        } else {
            const SuitIndex major = spadesIn ? Spades : Hearts;
            h.me.shownMinLength[major] = 5;
            h.me.shownMaxLength[1 - major] = 2;
            h.me.shownMinPoints = 10;
            h.me.firstBidSuit = major;
        }
        GiveExplanation(s, Explain::Michaels);
        return;
    }

    // Unusual 2NT: the two lowest unbid suits.
    const bool lowestUnbid = IsMajorSuit(T) ? Takes(v, Diamonds, Clubs)
                             : T == Clubs   ? Takes(v, Hearts, Diamonds)
                                            : Takes(v, Hearts, Clubs);
    if (c.unusual2NT && v.secondLength >= 5 && P >= W - 1 && lowestUnbid) {
        if (!BidNotrump(g, 5, "SecondHandOvercall: Unusual 2NT")) return;
        h.me.shownMinPoints = 8;
        h.me.shownMinLength[v.longest] = h.me.shownMinLength[v.second] = 5;
        GiveExplanation(s, Explain::UnusualTwoNT);
        return;
    }

    // Preemptive and weak jumps need W - 1 points up to just below M; with W at 6 and M at 12 that
    // is 5 to 11.
    if (preemptive && W - 1 <= P && P < M) {
        Bid(g, v.longest, Cheapest(v, v.longest) - 2, "SecondHandOvercall: preemptive jump");
        h.me.firstBidSuit = v.longest;
        h.me.shownMinLength[v.longest] = 7;
        h.points(W - 1, M - 1);
        return;
    }
    if (sixCard && c.jumpOvercallWeak && W - 1 <= P && P < M) {
        Bid(g, v.longest, Cheapest(v, v.longest) - 1, "SecondHandOvercall: weak jump overcall");
        h.me.firstBidSuit = v.longest;
        h.me.shownMinLength[v.longest] = 6;
        h.points(W - 1, M - 1);
        GiveExplanation(s, Explain::WeakJumpOvercall);
        return;
    }

    if (h.balanced()) {
        int lo = t.extraValuesPoints, hi = t.maxRebidPoints;
        if (g.callCount == 3) {
            lo = W + 3;
            hi = 15;
        }
        if (P < W + 3) {
            MakePass(g);
            h.me.shownMaxPoints = W + 2;
        } else if (lo <= P && P <= hi && stopper) {
            BidNotrump(g, 6, "SecondHandOvercall: 1NT overcall");
            h.points(lo, hi);
            h.everySuit(2, 4);
        } else if (P > hi && stopper && !c.unusual2NT) {
            BidNotrump(g, 5, "SecondHandOvercall: 2NT overcall");
            h.me.shownMinPoints = hi + 1;
            h.everySuit(2, 4);
        } else {
            TakeoutDouble(s, W + 3);
        }
        return;
    }

    // Pass below W - 1, or when the five-card suit's index is above the opened suit's and the
    // points are under W + 2.
    if (P < W - 1 || (S >= 0 && S > T && P < W + 2)) {
        MakePass(g);
        h.me.shownMaxPoints = W + 2;
    } else if (RateLongSuit(g, 1) == kStrong && c.jumpOvercallIntermediate && S >= 0 &&
               W + 2 <= P && P < W + 7) {
        Bid(g, S, Cheapest(v, S) - 1, "SecondHandOvercall: intermediate jump overcall");
        h.points(W + 2, W + 6);
        h.me.firstBidSuit = S;
        h.me.shownMinLength[S] = 6;
        GiveExplanation(s, Explain::IntermediateJumpOvercall);
    } else if (S >= 0 && P < W + 7) {
        Bid(g, S, Cheapest(v, S), "SecondHandOvercall: simple overcall");
        // A suit ranking above the opening can be shown from W points; one needing the two level
        // shows W + 2.
        h.points(RanksAbove(S, T) ? W : W + 2, W + 6);
        h.me.firstBidSuit = S;
        h.me.shownMinLength[S] = 5;
    } else if (P >= W + 7 && c.jumpOvercallStrong && S >= 0) {
        Bid(g, S, Cheapest(v, S) - 1, "SecondHandOvercall: strong jump overcall");
        h.me.shownMinPoints = W + 7;
        h.me.firstBidSuit = S;
        h.me.shownMinLength[S] = 5;
        GiveExplanation(s, Explain::StrongJumpOvercall);
    } else if (P > W + 3) {
        TakeoutDouble(s, W + 3);
    } else {
        MakePass(g);
    }
}

void OverOtherOpenings(EngineContext& s, const OvercallValues& v) {
    Game& g = s.game;
    SeatView h(g);
    const int type = g.bid.openingType;
    const float P = v.points;
    const int W = v.w;
    const bool notVulnerable = g.seatNotVulnerable[h.seat];
    const bool preemptive = RateLongSuit(g, 2) == kStrong && v.longest != v.opened &&
                            h.eval.losers <= (notVulnerable ? 7 : 6);

    // With no losers the hand bids seven at once, in notrump when balanced.
    if (h.eval.losers == 0) {
        // A seventh-level bid not above the opening becomes a pass.
        if (h.balanced())
            BidNotrump(g, 0, "SecondHandOvercall: seven notrump");
        else
            Bid(g, v.longest, 0, "SecondHandOvercall: seven of a suit");
        return;
    }
    if (type == opening::Preempt) {
        if (P >= W + 9) {
            DoubleOfOpening(s, W + 7);
        } else if (P > W + 6) {
            // Above W + 6 and below W + 9 the hand overcalls only a five-card suit other than the
            // opened one; otherwise it doubles.
            if (v.longest == v.opened || v.longLength < 5) {
                DoubleOfOpening(s, W + 7);
            } else {
                Bid(g, v.longest, Cheapest(v, v.longest), "SecondHandOvercall: over a preempt");
                h.me.firstBidSuit = v.longest;
                h.me.shownMinLength[v.longest] = 5;
                h.me.shownMinPoints = W + 7;
            }
        } else {
            MakePass(g);
        }
        return;
    }
    if (type == opening::WeakTwo) {
        if (P >= W + 3)
            DoubleOfOpening(s, W + 3);
        else
            MakePass(g);
        return;
    }
    if (type == opening::Crodo || type == opening::StrongTwo || type == opening::StrongTwoClubs) {
        if (P >= W + 6)
            DoubleOfOpening(s, W + 6);
        else
            MakePass(g);
        return;
    }
    if (preemptive) {
        if (!Bid(g, v.longest, Cheapest(v, v.longest), "SecondHandOvercall: long suit")) return;
        h.me.firstBidSuit = v.longest;
        h.me.shownMinLength[v.longest] = 7;
        // The shown range is the single value W + 3.
        h.points(W + 3, W + 3);
    } else {
        MakePass(g);
    }
}

}  // namespace

void SecondHandOvercall(EngineContext& s) {
    Game& g = s.game;
    const OvercallValues v = OvercallValues::Of(g);
    g.bid.interferenceSuit = v.opened;
    switch (g.bid.openingType) {
        case opening::OneSuit:
            OverOneOfASuit(s, v);
            break;
        case opening::OneNT:
            OvercallOneNT(s);
            break;
        default:
            OverOtherOpenings(s, v);
            break;
    }
    // A passed hand has limited values whatever it bids now.
    if (g.callCount >= 4)
        g.shown[g.currentSeat].shownMaxPoints = g.bid.thresholds.weakTwoMinPoints + 2;
}

}  // namespace quorv
