// Reading the opener's second call.
#include "competitive/interpret.h"
#include "competitive/interpret_support.h"

namespace quorv {

using reading::CallRead;

namespace {

// After partner's Jacoby 2NT: 3NT is a middle range with no suit longer than four, a three-level
// new suit is shortness with the most strength, and four of the opened suit is the weakest rebid.
void AfterJacoby2NT(CallRead& r) {
    const BiddingThresholds& t = r.t;
    const SuitIndex o = r.g.bid.openerSuit;
    if (r.level == 3 && r.isNotrump()) {
        r.points(t.minOpenPoints + 2, t.extraValuesPoints);
        for (SuitIndex x = 0; x < 4; ++x) r.maxLen(x, 4);
    } else if (r.level == 3 && r.isSuit()) {
        if (r.suit == o) {
            r.minPts(t.extraValuesPoints + 1);
        } else {
            r.maxLen(r.suit, 1);
            r.minPts(t.extraValuesPoints + 3);
        }
    } else if (r.level == 4 && r.isSuit()) {
        if (r.suit == o) {
            r.maxPts(t.extraValuesPoints);
        } else {
            // At the four level a new suit is a five-card side suit rather than shortness.
            r.minLen(r.suit, 5);
            r.minPts(t.extraValuesPoints + 1);
        }
    }
}

void AfterOneOfASuit(CallRead& r) {
    const Game& g = r.g;
    const BiddingThresholds& t = r.t;
    const SuitIndex o = g.bid.openerSuit;
    const SuitIndex f = r.me.firstBidSuit;
    const bool minorF = f == Diamonds || f == Clubs;
    // Only this route checks partner's previous call: it must be exactly 2NT with the convention
    // on, otherwise a 2NT response falls through to the natural readings below.
    if (g.lastCallBySeat[g.partnerSeat] == Call::Bid(2, StrainNotrump) && r.on.jacoby2NT) {
        AfterJacoby2NT(r);
        return;
    }
    if (r.isNotrump()) {
        if (r.level == 1) {
            r.points(t.suitNTRangeMin, t.suitNTRangeMax);
            r.atMostInOthers(f, 4);
            if (minorF) r.minLen(f, 3);
        } else if (minorF) {
            r.minLen(f, 3);
            for (SuitIndex x = 0; x < 4; ++x)
                if (x != f) r.maxLen(x, 4);
            r.points(t.oneNTMax + 1, t.strongBalancedMax);
        } else if (f >= 0) {
            r.minLen(f, 5);
            r.minPts(t.extraValuesPoints + 1);
        }
        return;
    }
    const SuitIndex x = r.suit;
    if (x == o) {
        // Spades and Hearts have the lowest indices, so with five-card majors a rebid of the
        // opened major needs six cards; a minor, or a major without the agreement, needs five.
        r.minLen(o, (o <= Hearts && r.on.fiveCardMajors) ? 6 : 5);
        const Call k = g.contract;
        const bool jump = k.isBid() && (r.call.level < k.level - 1 ||
                                        (r.call.level < k.level && r.call.strain < k.strain));
        if (jump)
            r.minPts(t.extraValuesPoints + 1);
        else
            r.points(t.minOpenPoints, t.extraValuesPoints);
        return;
    }
    if (x == r.partner.firstBidSuit) {
        r.minLen(x, 4);
        return;
    }
    // A new suit; with no first suit (a Roman 1C) only the new suit is marked.
    const bool longestFirst = r.on.longestSuitFirst;
    // With longestSuitFirst the first suit is the longer one (5 then 4); otherwise the new suit is
    // shown as the longer (4 then 5).
    if (reading::ValidSuit(f)) r.minLen(f, longestFirst ? 5 : 4);
    r.minLen(x, longestFirst ? 4 : 5);
    // A lower index ranks higher, so x < o is a new suit above the opened one, read as extra
    // values at any level.
    if (x < o) {
        r.minPts(t.extraValuesPoints + 1);
        return;
    }
    if (IsJumpBid(g))
        r.minPts(t.extraValuesPoints + 1);
    else
        r.maxPts(t.extraValuesPoints);
    // maxPts assigns rather than tightens; when an earlier minimum already exceeds
    // extraValuesPoints, the maximum is lifted to it so the range never inverts.
    if (r.me.shownMaxPoints < r.me.shownMinPoints) r.me.shownMaxPoints = r.me.shownMinPoints;
}

void AfterOneNT(CallRead& r) {
    BiddingState& b = r.g.bid;
    // staymanAsked is set when the responder's 2C is read as Stayman; clearing it first means the
    // answer is read once and a later opener call is not taken for another Stayman answer.
    if (!b.staymanAsked) return;
    b.staymanAsked = false;
    r.explain(Explain::ReadStaymanAnswer);
    if (r.on.staymanBasic)
        ApplyBasicStaymanAnswer(r.s);
    else
        ApplyExtendedStaymanAnswer(r.s);
}

void AfterStrongTwoClubs(CallRead& r) {
    const BiddingThresholds& t = r.t;
    // Notrump rebids are balanced; 2NT and 3NT sit in consecutive bands above twoNTMax, e.g. with
    // twoNTMax 21 they show 22 to 23 and 24 or more, while higher notrump only changes the phase.
    if (r.isNotrump()) {
        r.balanced();
        if (r.level == 2)
            r.points(t.twoNTMax + 1, t.twoNTMax + 2);
        else if (r.level == 3)
            r.minPts(t.twoNTMax + 3);
        else
            r.phase(BiddingPhase::LaterRounds);
        return;
    }
    r.minLen(r.suit, 5);
}

}  // namespace

void InterpretOpenerRebid(EngineContext& s) {
    CallRead r(s);
    Game& g = r.g;
    const int type = g.bid.openingType;
    // A double hands over to the later rounds; any other non-bid caps a one-suit opener at a
    // minimum and moves to the interference phase.
    if (!r.isBid()) {
        if (r.call.isDouble()) {
            r.phase(BiddingPhase::LaterRounds);
            return;
        }
        if (type == opening::OneSuit) r.maxPts(r.t.extraValuesPoints);
        r.phase(BiddingPhase::Interference);
        return;
    }
    // Any bid by the opener makes the opener the declarer seat before the type-specific reading.
    g.declarerSeat = g.openerSeat;
    switch (type) {
        case opening::OneSuit:
            AfterOneOfASuit(r);
            return;
        case opening::OneNT:
            AfterOneNT(r);
            return;
        case opening::StrongTwoClubs:
            AfterStrongTwoClubs(r);
            return;
        default:
            return;
    }
}

}  // namespace quorv
