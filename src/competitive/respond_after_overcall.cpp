// The opener's partner after an overcall of one of a suit.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/helpers.h"

namespace quorv {

namespace {

// Chooses the call of the opener's partner after the next hand has come in over the opening.
// Responder reads the points, the interference suit T (below zero over notrump), the contract
// level C, the opener's suit O and the longest suit L. From these it works out a suit of its own
// ranking above T, stopper cover and an eight-card fit, and its helpers make a call and record
// what it shows. RespondAfterOvercall builds it and calls one level routine: 1NT, a one- or
// two-level suit, anything at three, or higher. A 2NT overcall falls through to the higher
// routine.
struct Responder {
    EngineContext& s;
    Game& g;
    SeatView h;
    const BiddingThresholds& t;
    float P;
    SuitIndex T, O, L;
    LevelCode C;
    SuitIndex ownSuit = NoSuit;
    bool stopper = false, doubleStopper = false, fit = false;

    explicit Responder(EngineContext& context)
        : s(context), g(context.game), h(context.game), t(context.game.bid.thresholds) {
        P = h.points();
        T = HighestSuit(g);
        C = g.contract.level;
        O = g.bid.openerSuit;
        L = h.suitAt(0);
        g.bid.interferenceSuit = T;
        if (T >= 0) {
            // A five-card longest suit above T is preferred; otherwise slots 2 down to 0 give the
            // first four-card suit ranking above T.
            if (RanksAbove(L, T) && h.lenAt(0) >= 5) ownSuit = L;
            for (int slot = 2; slot >= 0 && ownSuit < 0; --slot)
                if (RanksAbove(h.suitAt(slot), T) && h.lenAt(slot) >= 4) ownSuit = h.suitAt(slot);
        }
        if (ownSuit >= 0) g.bid.workSuit = ownSuit;
        stopper = T < 0 || HasStopper(g, T);
        // A double stopper is credited only where a single one is.
        doubleStopper = stopper && (T < 0 || HasDoubleStopper(g, T));
        // Fit adds partner's shown minimum in the opened suit to this hand's length: five shown
        // and three held makes eight.
        fit = O >= 0 && h.partner.shownMinLength[O] + h.len(O) >= 8;
    }

    void recordFit() {
        // Records the length still needed for eight: if partner has shown five, three are recorded
        // here.
        if (O >= 0) h.me.shownMinLength[O] = 8 - h.partner.shownMinLength[O];
    }
    void pass(int maxPoints) {
        MakePass(g);
        h.me.shownMaxPoints = maxPoints;
    }
    void raise(LevelCode level, const char* rule) { Bid(g, O, level, rule); }
    // Two, three or four of the opened major by strength.
    void raiseMajor() {
        if (P <= t.constructivePoints) {
            raise(LevelCodeOf(2), "RespondAfterOvercall: raise");
            h.points(t.minResponsePoints, t.constructivePoints);
        } else if (P <= t.twoOverOnePoints) {
            raise(LevelCodeOf(3), "RespondAfterOvercall: jump raise");
            h.points(t.constructivePoints + 1, t.twoOverOnePoints);
        } else {
            raise(LevelCodeOf(4), "RespondAfterOvercall: game raise");
            h.me.shownMinPoints = t.twoOverOnePoints + 1;
        }
    }
    void invertedRaise(LevelCode level) {
        Bid(g, O, level, "RespondAfterOvercall: Inverted Minors raise");
        GiveExplanation(s, Explain::InvertedMinors);
    }
    void newSuit(SuitIndex x, LevelCode level, int minLength, const char* rule) {
        Bid(g, x, level, rule);
        h.me.firstBidSuit = x;
        h.me.shownMinLength[x] = minLength;
    }
    void negativeDouble(int minPoints, int maxPoints) {
        if (!DoubleOrPass(g, "RespondAfterOvercall: negative double")) return;
        h.points(minPoints, maxPoints);
        GiveExplanation(s, Explain::NegativeDouble);
    }
    void cueBid(LevelCode level) {
        Bid(g, T, level, "RespondAfterOvercall: cue-bid");
        h.me.shownMinPoints = t.twoOverOnePoints;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (x == T)
                h.me.shownMaxLength[x] = 2;
            else
                h.me.shownMinLength[x] = 4;
        }
        GiveExplanation(s, Explain::CueBid);
    }
    // The game-try notrump over a three-level overcall, when 3NT is higher.
    bool threeNT(int minPoints) {
        // Returns false without bidding when 3NT is not available, leaving the caller to choose.
        if (!BidStands(g, StrainNotrump, LevelCodeOf(3))) return false;
        BidNotrump(g, LevelCodeOf(3), "RespondAfterOvercall: 3NT");
        h.me.shownMinPoints = minPoints;
        return true;
    }

    // A five-card suit with extra values, else pass.
    void strongLongSuitOrPass() {
        if (h.lenAt(0) >= 5 && P >= t.extraValuesPoints) {
            newSuit(L, CheapestLevel(g, L), 5, "RespondAfterOvercall: strong long suit");
            h.me.shownMinPoints = t.extraValuesPoints;
        } else {
            MakePass(g);
        }
    }

    void overOneNT();
    void overOneLevel();
    void overTwoLevel();
    void overThreeLevel();
    void overHigher();
};

void Responder::overOneNT() {
    if (P >= t.constructivePoints) {
        if (!DoubleOrPass(g, "RespondAfterOvercall: penalty double of 1NT")) return;
        h.me.shownMinPoints = t.constructivePoints;
        // Only the penalty double of 1NT moves the bidding phase on to LaterRounds among these
        // routines.
        SetBiddingPhase(g, BiddingPhase::LaterRounds);
        GiveExplanation(s, Explain::PenaltyDouble);
    } else if (fit && P >= t.minResponsePoints) {
        raise(LevelCodeOf(2), "RespondAfterOvercall: raise over 1NT");
        h.points(t.minResponsePoints, t.constructivePoints - 1);
        recordFit();
    } else {
        pass(t.constructivePoints - 1);
    }
}

void Responder::overOneLevel() {
    const ConventionFlags& c = g.bid.active;
    if (P < t.minResponsePoints) {
        // Below minResponsePoints the pass caps the points at a fixed 7, unlike the other passes.
        pass(7);
        return;
    }
    if (fit && IsMajorSuit(O)) {
        recordFit();
        g.bid.fitAgreed = true;
        raiseMajor();
        return;
    }
    if (fit) {
        if (ownSuit >= 0) {
            // With a minor fit, a suit of its own ranking above T is bid first at the one level,
            // and the fit is not recorded yet.
            newSuit(ownSuit, LevelCodeOf(1), 4, "RespondAfterOvercall: new suit before the minor");
            h.me.shownMinPoints = t.minResponsePoints;
            return;
        }
        recordFit();
        // With Inverted Minors the weaker hand jumps to three and the stronger bids two; without
        // it the levels are the other way round. The points are recorded before the bid.
        if (P <= t.constructivePoints) {
            h.points(t.minResponsePoints, t.constructivePoints);
            if (c.invertedMinors)
                invertedRaise(LevelCodeOf(3));
            else
                raise(LevelCodeOf(2), "RespondAfterOvercall: minor raise");
        } else {
            h.me.shownMinPoints = t.constructivePoints + 1;
            if (c.invertedMinors)
                invertedRaise(LevelCodeOf(2));
            else
                raise(LevelCodeOf(3), "RespondAfterOvercall: minor jump raise");
        }
        return;
    }
    // A new suit below twoOverOnePoints needs ownSuit, which ranks above T and so fits at the one
    // level.
    if (P < t.twoOverOnePoints && ownSuit >= 0) {
        newSuit(ownSuit, LevelCodeOf(1), 4, "RespondAfterOvercall: new suit");
        h.points(t.minResponsePoints, t.twoOverOnePoints - 1);
        return;
    }
    if (P < t.constructivePoints) {
        pass(t.constructivePoints - 1);
        return;
    }
    // With a stopper, 1NT covers the range below twoOverOnePoints. Above it a double stopper is
    // needed for 2NT or 3NT, otherwise the hand cue-bids. Without a stopper, the same boundary
    // chooses between the negative double and the cue-bid.
    if (h.balanced() || h.eval.shapeClass == ShapeClass::ThreeSuited) {
        for (int& n : h.me.shownMaxLength) n = 4;
        if (stopper) {
            if (P < t.twoOverOnePoints) {
                BidNotrump(g, LevelCodeOf(1), "RespondAfterOvercall: 1NT");
                h.points(t.constructivePoints, t.twoOverOnePoints - 1);
            } else if (doubleStopper && P <= t.twoOverOnePoints + 2) {
                BidNotrump(g, LevelCodeOf(2), "RespondAfterOvercall: 2NT");
                h.points(t.twoOverOnePoints, t.twoOverOnePoints + 1);
            } else if (doubleStopper) {
                BidNotrump(g, LevelCodeOf(3), "RespondAfterOvercall: 3NT");
                h.me.shownMinPoints = t.twoOverOnePoints + 2;
            } else {
                cueBid(LevelCodeOf(2));
            }
        } else if (P < t.twoOverOnePoints) {
            negativeDouble(t.constructivePoints, t.twoOverOnePoints - 1);
        } else {
            cueBid(LevelCodeOf(2));
        }
        return;
    }
    if (P < t.twoOverOnePoints) {
        // Unbalanced hands without a fit double below twoOverOnePoints and otherwise bid the
        // longest suit, jumping to three above extraValuesPoints.
        negativeDouble(t.constructivePoints, t.twoOverOnePoints - 1);
    } else if (P <= t.extraValuesPoints) {
        newSuit(L, LevelCodeOf(2), 5, "RespondAfterOvercall: two-level suit");
        h.points(t.twoOverOnePoints, t.extraValuesPoints);
    } else {
        newSuit(L, LevelCodeOf(3), 5, "RespondAfterOvercall: jump in the long suit");
        h.me.shownMinPoints = t.extraValuesPoints + 1;
    }
}

void Responder::overTwoLevel() {
    const ConventionFlags& c = g.bid.active;
    // Tells whether the opener's suit can still be bid at the two level over T.
    const bool aboveOvercall = RanksAbove(O, T);
    if (P < t.minResponsePoints) {
        pass(t.constructivePoints - 1);
        return;
    }
    if (fit && IsMajorSuit(O)) {
        // A minimum raise that would have to go to three is given up for a pass.
        if (P <= t.constructivePoints && !aboveOvercall) {
            pass(t.constructivePoints - 1);
            return;
        }
        raiseMajor();
        recordFit();
        return;
    }
    if (fit) {
        if (P <= t.constructivePoints) {
            if (!aboveOvercall) {
                pass(t.constructivePoints - 1);
                return;
            }
            h.points(t.minResponsePoints, t.constructivePoints);
            recordFit();
            if (c.invertedMinors)
                invertedRaise(LevelCodeOf(3));
            else
                raise(LevelCodeOf(2), "RespondAfterOvercall: minor raise");
        } else {
            h.me.shownMinPoints = t.constructivePoints + 1;
            recordFit();
            // The inverted two-level raise needs O above T; otherwise the raise goes to three.
            if (aboveOvercall && c.invertedMinors) {
                invertedRaise(LevelCodeOf(2));
            } else {
                raise(LevelCodeOf(3), "RespondAfterOvercall: minor raise to three");
                if (c.invertedMinors) h.me.shownMinPoints = t.minResponsePoints;
            }
        }
        return;
    }
    if (P < t.twoOverOnePoints) {
        h.me.shownMaxPoints = t.twoOverOnePoints - 1;
        // Only a balanced hand with constructive values doubles here; the cap is written first and
        // stands for both calls.
        if (h.balanced() && P >= t.constructivePoints)
            negativeDouble(t.constructivePoints, t.twoOverOnePoints - 1);
        else
            MakePass(g);
        return;
    }
    if (h.balanced()) {
        for (int& n : h.me.shownMaxLength) n = 4;
        // A single stopper is enough only when aggressive bidding is on.
        if ((stopper && c.aggressiveBidding) || doubleStopper) {
            if (P <= t.twoOverOnePoints + 1) {
                BidNotrump(g, LevelCodeOf(2), "RespondAfterOvercall: 2NT");
                h.points(t.twoOverOnePoints, t.twoOverOnePoints + 1);
            } else {
                BidNotrump(g, LevelCodeOf(3), "RespondAfterOvercall: 3NT");
                h.me.shownMinPoints = t.twoOverOnePoints + 2;
            }
        } else if (T == O) {
            MakePass(g);
        } else {
            cueBid(LevelCodeOf(3));
        }
        return;
    }
    newSuit(L, CheapestLevel(g, L), 5, "RespondAfterOvercall: long suit");
    h.me.shownMinPoints = t.twoOverOnePoints;
}

void Responder::overThreeLevel() {
    // 3NT, whether from a balanced hand with extra values or from six or more playing tricks,
    // needs a double stopper.
    if ((h.balanced() && doubleStopper && P >= t.extraValuesPoints) ||
        (CountPlayingTricks(g) >= 6 && doubleStopper)) {
        if (threeNT(t.extraValuesPoints)) return;
        // Over a 3NT overcall there is no 3NT to bid.
        MakePass(g);
        return;
    }
    if (fit && P >= t.constructivePoints) {
        if (P <= t.twoOverOnePoints) {
            // A competitive raise at the overcall's level C needs O to rank above T; otherwise the
            // hand passes.
            if (!RanksAbove(O, T)) {
                pass(t.constructivePoints - 1);
                return;
            }
            raise(C, "RespondAfterOvercall: competitive raise");
            h.points(t.minResponsePoints, t.constructivePoints);
        } else {
            raise(LevelCodeOf(4), "RespondAfterOvercall: game raise");
            h.me.shownMinPoints = t.twoOverOnePoints + 1;
        }
        recordFit();
        return;
    }
    strongLongSuitOrPass();
}

void Responder::overHigher() {
    // Above the three level only a fit with twoOverOnePoints competes, at C when O ranks above T;
    // any other hand takes the long-suit-or-pass choice.
    if (fit && P >= t.twoOverOnePoints) {
        if (!RanksAbove(O, T)) {
            MakePass(g);
            return;
        }
        raise(C, "RespondAfterOvercall: raise at the overcall's level");
        h.me.shownMinPoints = t.twoOverOnePoints;
        recordFit();
        return;
    }
    strongLongSuitOrPass();
}

}  // namespace

void RespondAfterOvercall(EngineContext& s) {
    Responder r(s);
    // Over notrump T is below zero, so suit is false.
    const bool suit = r.T >= 0;
    if (!suit && r.C == LevelCodeOf(1))
        r.overOneNT();
    else if (suit && r.C == LevelCodeOf(1))
        r.overOneLevel();
    else if (suit && r.C == LevelCodeOf(2))
        r.overTwoLevel();
    else if (r.C == LevelCodeOf(3))
        r.overThreeLevel();
    else
        r.overHigher();
}

}  // namespace quorv
