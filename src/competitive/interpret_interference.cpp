// Reading the response of the opener's partner after the opponent on the
// opener's left has overcalled or doubled.
#include "competitive/interpret.h"
#include "competitive/interpret_support.h"

namespace quorv {

using reading::CallRead;

namespace {

// Strain codes of the suits used in the matches below.
constexpr StrainCode kH = StrainOfSuit(Hearts), kD = StrainOfSuit(Diamonds),
                     kC = StrainOfSuit(Clubs);

// After 1NT is doubled, Stayman is tested before the transfers. With transfers off, 2D or 2H falls
// through to the natural suit branch.
void OneNTDoubled(CallRead& r) {
    const BiddingThresholds& t = r.t;
    if (r.call.isRedouble()) {
        r.minPts(7);
        r.phase(BiddingPhase::AdvanceAfterResponse);
    } else if (r.is(2, kC)) {
        r.minPts(6);
        r.g.bid.staymanAsked = true;
        r.explain(Explain::ReadStayman);
        r.phase(BiddingPhase::OpenerRebid);
    } else if ((r.is(2, kD) || r.is(2, kH)) && r.on.jacobyTransfers) {
        // r.suit - 1 is the suit the transfer shows. The point cap stops below game opposite the
        // opener's best rebid: with combinedGame 25 and maxRebidPoints 17 it is at most 7.
        r.minLen(r.suit - 1, 5);
        r.maxPts(t.combinedGame - t.maxRebidPoints - 1);
        r.explain(Explain::ReadJacoby);
        r.phase(BiddingPhase::OpenerRebid);
    } else if ((r.is(4, kD) || r.is(4, kH)) && r.on.texasTransfers) {
        r.minLen(r.suit - 1, 5);
        r.explain(Explain::ReadTexas);
        r.phase(BiddingPhase::OpenerRebid);
    } else if (r.isSuit()) {
        // Any other suit bid is a weak escape: five cards and at most 7 points.
        r.minLen(r.suit, 5);
        r.maxPts(7);
        r.phase(BiddingPhase::AdvanceAfterResponse);
    }
}

void OneNTOvercalled(CallRead& r) {
    Game& g = r.g;
    const BiddingThresholds& t = r.t;
    const Call k = g.contract;
    // A notrump overcall of 1NT records nothing beyond moving the phase.
    if (k.strain == StrainNotrump) {
        r.phase(BiddingPhase::LaterRounds);
        return;
    }
    const SuitIndex i = SuitOfStrain(k.strain);
    // The overcalled suit is stored for the readers of the later calls.
    g.bid.interferenceSuit = i;
    const bool major = i == Spades || i == Hearts;
    if (r.on.lebensohl) {
        const int game = t.combinedGame - t.oneNTMax;
        // lebensohlSuit makes InterpretCall read this seat's next call, after the opener's 3C, as
        // the Lebensohl continuation.
        if (r.is(2, StrainNotrump)) {
            r.phase(BiddingPhase::OpenerRebid);
            r.explain(Explain::ReadLebensohl);
            g.bid.lebensohlSuit = i;
        } else if (r.call.isDouble()) {
            r.minLen(i, 4);
            r.minPts(game);
            r.phase(BiddingPhase::LaterRounds);
        } else if (r.level == 3 && r.suit == i) {
            r.maxLen(i, 2);
            r.minPts(game);
            r.phase(BiddingPhase::LaterRounds);
            r.explain(Explain::ReadLebensohl);
            if (major) r.minLen(1 - i, 4);
        } else if (r.is(3, StrainNotrump)) {
            r.maxLen(i, 2);
            r.minPts(game);
            r.phase(BiddingPhase::LaterRounds);
            r.explain(Explain::ReadLebensohl);
        } else if (r.level == 3 && r.isSuit()) {
            r.minLen(r.suit, 5);
            r.maxLen(i, 2);
            r.minPts(t.combinedGame - t.oneNTMin);
            r.phase(BiddingPhase::LaterRounds);
        }
        return;
    }
    if (r.isNotrump()) {
        // Without Lebensohl, a notrump response shows no suit longer than four cards.
        for (SuitIndex x = 0; x < 4; ++x) r.maxLen(x, 4);
    } else if ((r.call.isDouble() && k == Call::Bid(2, kC)) || r.is(3, kC)) {
        r.minPts(6);
        g.bid.staymanAsked = true;
        r.explain(Explain::ReadStaymanNoKey);
        r.phase(BiddingPhase::OpenerRebid);
    } else if (r.call.isDouble()) {
        r.phase(BiddingPhase::LaterRounds);
    } else if (r.isSuit()) {
        r.minLen(r.suit, 5);
        r.maxPts(5);
        r.phase(BiddingPhase::AdvanceAfterResponse);
    }
}

void OneOfASuitDoubled(CallRead& r) {
    const SuitIndex o = r.g.bid.openerSuit;
    r.phase(BiddingPhase::AdvanceAfterResponse);
    // Raises are graded by level: two shows 5-6 points, three shows 7-8, and higher shows 12 or
    // more.
    if (r.isSuit() && r.suit == o) {
        r.fitLen(o);
        if (r.level == 2)
            r.points(5, 6);
        else if (r.level == 3)
            r.points(7, 8);
        else
            r.minPts(12);
    } else if (r.isNotrump()) {
        if (r.level == 1) {
            r.points(0, 8);
            r.atMostFromUp(o, 3);
        } else if (r.level == 2) {
            r.points(12, 15);
            for (SuitIndex x = 0; x < 4; ++x) r.maxLen(x, x == o ? 3 : 4);
        } else {
            r.minPts(16);
            r.phase(BiddingPhase::LaterRounds);
        }
    } else if (r.call.isRedouble()) {
        // The redouble shows enough cards in the opener's suit to make seven together: if the
        // partner has shown five, it shows at least two.
        r.minLen(o, 7 - r.partnerMin(o));
        r.points(9, 11);
    } else if (r.isSuit()) {
        // A one-level new suit shows its length only: nothing sure about the points.
        r.minLen(r.suit, 4);
        // At the one level only the length is recorded. Higher, a new suit shows five cards and 12
        // points.
        if (r.level == 1) return;
        r.minLen(r.suit, 5);
        r.minPts(12);
        // Only a two-level suit with a higher index than the opener's keeps AdvanceAfterResponse.
        // Every other new suit moves to LaterRounds.
        if (!(r.level == 2 && r.suit > o)) r.phase(BiddingPhase::LaterRounds);
    }
}

// Raises of the opener's suit after an overcall.
void RaiseOverOvercall(CallRead& r, SuitIndex o, bool highOvercall) {
    // highOvercall is true when the overcall was at the three level or higher. A raise then starts
    // at three with 9-11 points.
    r.fitLen(o);
    if (highOvercall) {
        if (r.level == 3)
            r.points(9, 11);
        else
            r.minPts(12);
    } else if (r.level == 2) {
        r.points(6, 9);
    } else if (r.level == 3) {
        r.points(10, 11);
    } else {
        r.minPts(12);
    }
}

void CueBidOfOvercall(CallRead& r, SuitIndex i) {
    // A cue bid of the overcall shows 11 or more points and at most two cards in the overcalled
    // suit.
    r.minPts(11);
    r.maxLen(i, 2);
    r.explain(Explain::ReadOpponentsCue);
}

void OneOfASuitOvercalled(CallRead& r) {
    Game& g = r.g;
    const SuitIndex o = g.bid.openerSuit;
    const Call k = g.contract;
    r.phase(BiddingPhase::LaterRounds);
    // Over a notrump overcall, only a raise (6-8 points) or a double (9 or more points) records
    // anything.
    if (k.strain == StrainNotrump) {
        if (r.isSuit() && r.suit == o) {
            r.fitLen(o);
            r.points(6, 8);
        } else if (r.call.isDouble()) {
            r.minPts(9);
        }
        return;
    }
    const SuitIndex i = SuitOfStrain(k.strain);
    const int overcallLevel = k.bidLevel();
    const bool raise = r.isSuit() && r.suit == o;
    if (raise) {
        RaiseOverOvercall(r, o, overcallLevel >= 3);
        return;
    }
    if (r.call.isDouble()) {
        // Only a double of a one-level overcall records points. Doubles at higher levels leave the
        // points open.
        if (overcallLevel == 1) r.points(9, 10);
        return;
    }
    // Their suit is a cue bid only over an overcall at level two or lower. Higher, it falls
    // through to the suit rules below.
    if (r.isSuit() && r.suit == i && overcallLevel <= 2) {
        CueBidOfOvercall(r, i);
        return;
    }
    if (r.isNotrump()) {
        if (overcallLevel == 1 && r.level == 1) {
            r.points(9, 10);
            r.atMostFromUp(i, 3);
        } else if (overcallLevel == 1 && r.level == 2) {
            r.points(11, 12);
            for (SuitIndex x = 0; x < 4; ++x) r.maxLen(x, x == o ? 3 : 4);
        } else if (overcallLevel == 2 && r.level == 2) {
            r.points(11, 12);
            r.atMostFromUp(o, 3);
        } else if (overcallLevel >= 3 && r.level == 3) {
            r.minPts(9);
            r.atMostFromUp(o, 3);
        } else {
            r.minPts(13);
        }
        return;
    }
    if (!r.isSuit()) return;
    // Over a one-level overcall, a one-level new suit shows four cards and hands the next call to
    // the opener. A two-level suit with a higher index than theirs shows 11 or more points, and
    // any other suit 15 or more.
    if (overcallLevel == 1) {
        r.minLen(r.suit, 4);
        if (r.level == 1) {
            r.phase(BiddingPhase::OpenerRebid);
        } else if (r.level == 2 && r.suit > i) {
            r.minLen(r.suit, 5);
            r.minPts(11);
        } else {
            r.minLen(r.suit, 5);
            r.minPts(15);
        }
    } else if (overcallLevel == 2) {
        r.minLen(r.suit, 5);
        r.minPts(IsJumpBid(g) ? 15 : 11);
    } else {
        r.minLen(r.suit, 5);
        r.minPts(15);
    }
}

}  // namespace

// Only a 1NT or a one-of-a-suit opening is read further. After any other opening, the bid only
// becomes the last bid.
void InterpretResponseAfterInterference(EngineContext& s) {
    CallRead r(s);
    Game& g = r.g;
    if (r.call.isPass()) {
        // A pass moves the phase back to Interference for the next call.
        r.phase(BiddingPhase::Interference);
        return;
    }
    g.declarerSeat = g.currentSeat;
    const int type = g.bid.openingType;
    if (type == opening::OneNT)
        g.doubled ? OneNTDoubled(r) : OneNTOvercalled(r);
    else if (type == opening::OneSuit)
        g.doubled ? OneOfASuitDoubled(r) : OneOfASuitOvercalled(r);
}

}  // namespace quorv
