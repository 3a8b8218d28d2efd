// The advancer of partner's takeout double: with the responder passing, and
// after the responder's redouble or bid.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// single means a stopper in the suit, and twice means a double stopper as well. A notrump index (x
// < 0) counts as stopped both ways.
struct Stoppers {
    bool single, twice;
};

Stoppers StoppersIn(const Game& g, SuitIndex x) {
    const bool single = x < 0 || HasStopper(g, x);
    return {single, single && (x < 0 || HasDoubleStopper(g, x))};
}

// Two levels of a suit over the doubled bid: at its level when the suit ranks
// above the doubled suit, else one higher.
LevelCode Over(SuitIndex x, SuitIndex doubledSuit, LevelCode level) {
    // A smaller level code is a higher level. A suit ranking above the doubled one fits at the
    // same level; any other suit needs level - 1, one higher.
    return RanksAbove(x, doubledSuit) ? level : level - 1;
}

}  // namespace

void AdvanceTakeoutDouble(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    // The doubled bid stands in for the opening when it is not the opening.
    const SuitIndex O = g.lastBidder == g.openerSeat ? b.openerSuit : HighestSuit(g);
    const LevelCode level = g.contract.level;
    const float strength = h.strength();
    const Stoppers stop = StoppersIn(g, O);
    const SuitIndex longest = h.suitAt(0), second = h.suitAt(1);

    bool found = false;
    // The scan runs from slot 3 down to 0 and stops at the first suit with four or more cards
    // ranking above O. So the qualifying suit in the highest-numbered slot becomes workSuit.
    for (int slot = 3; slot >= 0 && !found; --slot) {
        const SuitIndex x = h.suitAt(slot);
        if (h.lenAt(slot) >= 4 && RanksAbove(x, O)) {
            b.workSuit = x;
            found = true;
        }
    }

    const auto bidSuit = [&](SuitIndex x, LevelCode at, int minLength, const char* rule) {
        Bid(g, x, at, rule);
        h.me.firstBidSuit = x;
        h.me.shownMinLength[x] = minLength;
    };

    // With the contract above the one level, the hand bids its longest suit at the cheapest level.
    // When the longest suit is O, it bids the second suit instead, and passes if that suit has
    // under four cards.
    if (level < LevelCodeOf(1)) {
        SuitIndex x = longest;
        if (longest == O) {
            if (h.lenAt(1) < 4) {
                MakePass(g);
                return;
            }
            x = second;
        }
        bidSuit(x, Over(x, O, level), 4, "AdvanceTakeoutDouble: over a higher bid");
        return;
    }
    if (strength <= t.constructivePoints) {
        // Over a doubled 1NT there is no 1NT to bid: a suit at the two level, or a
        // pass when the longest suit is the opening's and no other has five cards.
        const bool overNotrump = O < 0;
        const SuitIndex opened = overNotrump ? b.openerSuit : O;
        if (found) {
            bidSuit(b.workSuit, LevelCodeOf(1), 4, "AdvanceTakeoutDouble: weak, one level");
            h.me.shownMaxPoints = t.constructivePoints;
        } else if (!overNotrump && stop.single && strength >= t.minResponsePoints) {
            // 1NT needs a suit opening, a stopper in O and at least minResponsePoints. Since no
            // four-card suit above O was found, it also caps those suits at three cards.
            BidNotrump(g, LevelCodeOf(1), "AdvanceTakeoutDouble: weak, 1NT");
            h.points(t.minResponsePoints, t.constructivePoints);
            for (SuitIndex x = 0; x < 4; ++x)
                if (RanksAbove(x, O)) h.me.shownMaxLength[x] = 3;
        } else if (longest == opened) {
            if (h.lenAt(1) >= 5) {
                bidSuit(second, LevelCodeOf(2), 4, "AdvanceTakeoutDouble: weak, second suit");
                h.me.shownMaxPoints = t.constructivePoints;
            } else {
                MakePass(g);
            }
        } else {
            bidSuit(longest, LevelCodeOf(2), 4, "AdvanceTakeoutDouble: weak, two level");
            h.me.shownMaxPoints = t.constructivePoints;
        }
        return;
    }
    // With more than constructivePoints, a five-card suit other than O jumps: to the two level
    // when it ranks above O, otherwise to the three level.
    if (longest != O && h.lenAt(0) >= 5) {
        bidSuit(longest, RanksAbove(longest, O) ? LevelCodeOf(2) : LevelCodeOf(3), 5,
                "AdvanceTakeoutDouble: jump");
        h.me.shownMinPoints = t.constructivePoints + 1;
    } else if (!stop.twice) {
        // With no double stopper in O, the hand cue-bids O at the two level. This shows exactly
        // four cards in each other suit and at most two in O.
        Bid(g, O, LevelCodeOf(2), "AdvanceTakeoutDouble: cue-bid");
        h.me.shownMinPoints = t.constructivePoints + 1;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (x == O)
                h.me.shownMaxLength[x] = 2;
            else
                h.lengthRange(x, 4, 4);
        }
        GiveExplanation(s, Explain::CueBid);
    } else {
        // With O double-stopped, the hand bids notrump by strength and caps every suit at four
        // cards.
        if (strength <= t.twoOverOnePoints) {
            BidNotrump(g, LevelCodeOf(2), "AdvanceTakeoutDouble: 2NT");
            h.points(t.constructivePoints + 1, t.twoOverOnePoints);
        } else {
            BidNotrump(g, LevelCodeOf(3), "AdvanceTakeoutDouble: 3NT");
            h.me.shownMinPoints = t.twoOverOnePoints + 1;
        }
        for (int& n : h.me.shownMaxLength) n = 4;
    }
}

void AdvanceDoubleAfterResponse(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    const SuitIndex O = b.openerSuit;
    const SuitIndex bidSuit = HighestSuit(g);
    const LevelCode level = g.contract.level;
    const bool oneLevel = level == LevelCodeOf(1);
    const bool suitBid = g.contract.strain > 0;
    const float strength = h.strength();
    const Stoppers stop = StoppersIn(g, O);
    const SuitIndex longest = h.suitAt(0), second = h.suitAt(1);

    bool good = false;
    if (oneLevel) {
        // Of the two longest slots, the first with five cards that ranks above bidSuit and is not
        // O becomes workSuit. good can only be set when the contract is at the one level.
        for (int slot = 0; slot < 2 && !good; ++slot) {
            const SuitIndex x = h.suitAt(slot);
            if (h.lenAt(slot) >= 5 && RanksAbove(x, bidSuit) && x != O) {
                b.workSuit = x;
                good = true;
            }
        }
    }
    const auto bid = [&](SuitIndex x, LevelCode at, int minLength, const char* rule) {
        Bid(g, x, at, rule);
        h.me.firstBidSuit = x;
        h.me.shownMinLength[x] = minLength;
    };

    // After a redouble the advancer bids whatever its strength. It bids 1NT when the longest suit
    // is O and the next has under four cards. Otherwise it bids a suit at the one level when it
    // ranks above O, else at the two level.
    if (g.redoubled) {
        if (longest == O && h.lenAt(1) < 4) {
            BidNotrump(g, LevelCodeOf(1), "AdvanceDoubleAfterResponse: 1NT after the redouble");
            return;
        }
        const SuitIndex x = longest == O ? second : longest;
        bid(x, RanksAbove(x, O) ? LevelCodeOf(1) : LevelCodeOf(2), 4,
            "AdvanceDoubleAfterResponse: after the redouble");
        return;
    }
    if (strength < t.minResponsePoints) {
        MakePass(g);
        h.me.shownMaxPoints = t.minResponsePoints - 1;
        return;
    }
    if (strength <= t.constructivePoints) {
        if (good) {
            bid(b.workSuit, LevelCodeOf(1), 5, "AdvanceDoubleAfterResponse: weak, good suit");
            h.me.shownMinPoints = t.minResponsePoints;
        } else if (stop.single && suitBid && oneLevel) {
            // A weak 1NT needs a stopper in O and a suit contract at the one level. Every weak
            // outcome, the pass included, ends with the points capped at constructivePoints.
            BidNotrump(g, LevelCodeOf(1), "AdvanceDoubleAfterResponse: weak, 1NT");
            h.me.shownMinPoints = t.minResponsePoints;
        } else {
            MakePass(g);
        }
        h.me.shownMaxPoints = t.constructivePoints;
        return;
    }
    if (longest != O && h.lenAt(0) >= 5) {
        // At the one level the long suit jumps: to the two level if it ranks above bidSuit,
        // otherwise to the three level. Higher up it is bid at its cheapest level through Over.
        const LevelCode at = oneLevel
                                 ? (RanksAbove(longest, bidSuit) ? LevelCodeOf(2) : LevelCodeOf(3))
                                 : Over(longest, bidSuit, level);
        bid(longest, at, 5, "AdvanceDoubleAfterResponse: long suit");
        h.me.shownMinPoints = t.constructivePoints;
        return;
    }
    if (stop.twice) {
        const bool twoLevelSuit = suitBid && level == LevelCodeOf(2);
        if (twoLevelSuit || (oneLevel && strength <= t.twoOverOnePoints)) {
            // BidNotrump reports whether it bid, and points are recorded only when it did. The
            // four-card cap per suit below is written on every path of this branch, the pass
            // included.
            if (BidNotrump(g, LevelCodeOf(2), "AdvanceDoubleAfterResponse: 2NT"))
                h.points(t.constructivePoints, t.twoOverOnePoints);
        } else if (strength > t.twoOverOnePoints) {
            // Over 3NT or higher there is no 3NT to bid: pass with nothing shown.
            if (!BidNotrump(g, LevelCodeOf(3), "AdvanceDoubleAfterResponse: 3NT")) return;
            h.me.shownMinPoints = t.twoOverOnePoints + 1;
        } else {
            MakePass(g);
            h.me.shownMaxPoints = t.minResponsePoints - 1;
        }
        for (int& n : h.me.shownMaxLength) n = 4;
        return;
    }
    // The cue-bid needs a suit opening and a contract at the two level or lower. Otherwise the
    // hand passes with a low cap.
    if (O < 0 || level < LevelCodeOf(2)) {
        MakePass(g);
        h.me.shownMaxPoints = t.minResponsePoints - 1;
        return;
    }
    Bid(g, O, oneLevel ? LevelCodeOf(2) : LevelCodeOf(3), "AdvanceDoubleAfterResponse: cue-bid");
    h.me.shownMinPoints = t.constructivePoints;
    for (SuitIndex x = 0; x < 4; ++x) h.me.shownMaxLength[x] = x == O ? 2 : 4;
}

}  // namespace quorv
