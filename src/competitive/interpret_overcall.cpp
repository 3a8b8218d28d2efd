// Reading the calls of the side that did not open: overcalls and advances.
#include "competitive/interpret.h"
#include "competitive/interpret_support.h"

namespace quorv {

using reading::CallRead;

namespace {

// Strain codes of the minors for the matches below.
constexpr StrainCode kD = StrainOfSuit(Diamonds), kC = StrainOfSuit(Clubs);

// Records the overcall suit as this seat's first suit, together with its length and the minimum
// points.
void ShowOvercallSuit(CallRead& r, int length, int minPoints) {
    r.me.firstBidSuit = r.suit;
    r.minLen(r.suit, length);
    r.minPts(minPoints);
}

void OverOneOfASuit(CallRead& r) {
    const BiddingThresholds& t = r.t;
    const SuitIndex o = r.g.bid.openerSuit;
    r.phase(BiddingPhase::Interference);
    // Without Michaels, a two-level cue of the opener's suit is a strong hand of 16 or more
    // points. With Michaels, over a minor it shows both majors five-five. Over a major it shows
    // five cards in the other major (1 - o) and at most two in the opener's.
    if (r.isSuit() && r.suit == o && r.level == 2) {
        if (!r.on.michaelsCuebids) {
            r.minPts(16);
            r.explain(Explain::ReadOpponentsCue);
            return;
        }
        if (o == Clubs || o == Diamonds) {
            r.minLen(Spades, 5);
            r.minLen(Hearts, 5);
            r.minPts(8);
        } else {
            const SuitIndex other = 1 - o;
            r.minLen(other, 5);
            r.maxLen(o, 2);
            r.minPts(10);
            r.me.firstBidSuit = other;
        }
        r.explain(Explain::ReadMichaels);
        return;
    }
    // Bidding the opener's suit at any other level is natural: five cards and extra values.
    if (r.isSuit() && r.suit == o) {
        r.me.firstBidSuit = o;
        r.minPts(t.extraValuesPoints + 1);
        r.minLen(o, 5);
        return;
    }
    if (r.isNotrump() && r.level == 1) {
        r.points(t.oneNTMin, t.oneNTMax);
        r.balanced();
        return;
    }
    if (r.isNotrump()) {
        if (r.on.unusual2NT) {
            r.minPts(8);
            r.explain(Explain::ReadUnusual2NT);
            // Unusual 2NT: over a major it shows both minors. Over clubs it shows diamonds and
            // hearts, and over diamonds hearts and clubs.
            const bool overMajor = o == Spades || o == Hearts;
            r.minLen(overMajor ? Diamonds : Hearts, 5);
            r.minLen(o == Clubs ? Diamonds : Clubs, 5);
        } else {
            r.points(t.strongBalancedMax + 1, t.twoNTMax);
            r.balanced();
        }
        return;
    }
    if (r.call.isDouble()) {
        r.minPts(t.minOpenPoints);
        r.explain(Explain::TakeoutDouble);
        return;
    }
    // At four or higher, a suit overcall shows only its length.
    if (r.level >= 4) {
        r.minLen(r.suit, 5);
        return;
    }
    if (r.level == 2)
        ShowOvercallSuit(r, 5, t.weakTwoMinPoints + 2);
    else
        ShowOvercallSuit(r, 4, t.weakTwoMinPoints);
    // A two-level bid in a suit with a lower index than the opener's, or a three-level bid in one
    // with a higher index, is a single jump with extra values. A three-level bid below the
    // opener's suit is a double jump: six cards and at most minOpenPoints.
    const bool singleJump = (r.level == 2 && r.suit < o) || (r.level == 3 && r.suit > o);
    const bool doubleJump = r.level == 3 && r.suit < o;
    if (singleJump) {
        r.minPts(t.extraValuesPoints + 1);
        r.minLen(r.suit, 5);
    } else if (doubleJump) {
        r.maxPts(t.minOpenPoints);
        r.minLen(r.suit, 6);
    }
}

void OverOneNT(CallRead& r) {
    const BiddingThresholds& t = r.t;
    // Over 1NT, the notrump overcall leaves the phase at LaterRounds. Only the double and the two-
    // and three-level suits move it to Interference, and bids at four or higher record nothing.
    if (r.isNotrump()) {
        r.minPts(t.oneNTMax);
        r.balanced();
    } else if (r.call.isDouble()) {
        r.phase(BiddingPhase::Interference);
        r.minPts(t.extraValuesPoints + 1);
        r.balanced();
        r.explain(Explain::TakeoutDouble);
    } else if (r.level == 2 || r.level == 3) {
        r.phase(BiddingPhase::Interference);
        // ASTRO: 2D shows four spades, and 2C shows four hearts with at most three spades.
        if ((r.is(2, kC) || r.is(2, kD)) && r.on.oneNTDefenceAstro) {
            r.explain(Explain::ReadAstro);
            r.points(t.weakTwoMinPoints, t.extraValuesPoints);
            if (r.is(2, kD)) {
                r.minLen(Spades, 4);
            } else {
                r.minLen(Hearts, 4);
                r.maxLen(Spades, 3);
            }
        } else if (r.level == 2) {
            ShowOvercallSuit(r, 5, t.extraValuesPoints + 1);
        } else {
            ShowOvercallSuit(r, 6, t.weakTwoMinPoints + 2);
        }
    }
}

void OverTwoNT(CallRead& r) {
    const BiddingThresholds& t = r.t;
    // Over 2NT, the phase is left at LaterRounds whatever the call. A suit shows five cards at
    // three and six above.
    if (r.isNotrump()) {
        r.minPts(t.oneNTMax);
        r.balanced();
    } else if (r.call.isDouble()) {
        r.minPts(t.extraValuesPoints + 1);
        r.balanced();
    } else if (r.level == 3) {
        ShowOvercallSuit(r, 5, t.extraValuesPoints + 1);
    } else {
        ShowOvercallSuit(r, 6, t.weakTwoMinPoints + 2);
    }
}

void OverPreempt(CallRead& r) {
    const BiddingThresholds& t = r.t;
    if (r.isNotrump()) {
        // Only 3NT says something; a higher notrump overcall records nothing.
        if (r.level == 3) {
            r.phase(BiddingPhase::Interference);
            r.minPts(t.oneNTMax);
            r.balanced();
        }
    } else if (r.call.isDouble()) {
        r.phase(BiddingPhase::Interference);
        r.minPts(t.oneNTMax);
        r.explain(Explain::TakeoutDouble);
    } else {
        // A suit overcall of a preempt shows five cards and maxRebidPoints. Only 3NT and the
        // double move the phase.
        ShowOvercallSuit(r, 5, t.maxRebidPoints);
    }
}

// Over the strong openings and weak twos: the minimum points of a notrump
// overcall, a takeout double and a suit overcall.
void OverOtherOpening(CallRead& r, int notrumpMin, int doubleMin, int suitMin) {
    if (r.isNotrump()) {
        r.minPts(notrumpMin);
        r.balanced();
    } else if (r.call.isDouble()) {
        r.phase(BiddingPhase::Interference);
        r.minPts(doubleMin);
        r.explain(Explain::TakeoutDouble);
    } else {
        ShowOvercallSuit(r, 5, suitMin);
    }
}

// The advance of the partner's ASTRO overcall of 1NT.
void AdvanceAstro(CallRead& r, bool overTwoClubs) {
    // m is the major shown by the ASTRO bid: hearts over 2C, spades over 2D.
    r.explain(Explain::ReadAstroAdvance);
    r.phase(BiddingPhase::AfterAdvance);
    r.g.bid.astroOvercallUsed = true;
    const SuitIndex m = overTwoClubs ? Hearts : Spades;
    // Support for m shows three cards, with 11 or more points at the three level. 2NT denies
    // support and shows both minors with 11 or more points.
    if (r.suit == m) {
        r.minLen(m, 3);
        if (r.level == 3) r.minPts(11);
    } else if (r.is(2, StrainNotrump)) {
        r.maxLen(m, 2);
        r.minLen(Diamonds, 3);
        r.minLen(Clubs, 3);
        r.minPts(11);
    } else if (overTwoClubs && r.isSuitBid(2, Spades)) {
        r.maxLen(Hearts, 2);
        r.minLen(Spades, 6);
        r.maxPts(10);
    } else if (!overTwoClubs && r.is(3, kC)) {
        r.maxLen(Spades, 2);
        r.minLen(Clubs, 6);
        r.maxPts(10);
    } else if (r.isSuitBid(2, overTwoClubs ? Diamonds : Hearts)) {
        r.maxLen(m, 2);
        r.maxPts(10);
    }
}

void AdvanceNotrump(CallRead& r) {
    const SuitIndex i = r.g.bid.interferenceSuit;
    // The notrump ladder: 2NT shows 6-7 points, 3NT 8-9, and 4NT a balanced 15 or more. 2C is
    // Stayman.
    if (r.is(2, kC)) {
        r.minPts(6);
        r.g.bid.staymanAsked = true;
        r.explain(Explain::ReadStayman);
        r.phase(BiddingPhase::OpenerRebid);
    } else if (r.isSuit()) {
        r.naturalSuitOverNotrump();
    } else if (r.level == 2) {
        r.points(6, 7);
        r.atMostInOthers(i, 4);
        r.phase(BiddingPhase::OpenerRebid);
    } else if (r.level == 3) {
        r.points(8, 9);
        r.balanced();
        r.phase(BiddingPhase::OpenerRebid);
    } else if (r.level == 4) {
        r.balanced();
        r.minPts(15);
    }
}

void AdvanceDouble(CallRead& r) {
    const SuitIndex i = r.g.bid.interferenceSuit;
    // A cue of their suit shows 10 or more points and at most two cards there. A one-level suit
    // shows four cards and at most 9 points. A higher suit shows five cards and 10 or more points.
    if (r.isSuit() && r.suit == i) {
        r.minPts(10);
        r.maxLen(i, 2);
        r.explain(Explain::ReadOpponentsCue);
        r.phase(BiddingPhase::LaterRounds);
    } else if (r.isSuit() && r.level == 1) {
        r.minLen(r.suit, 4);
        r.maxPts(9);
        r.phase(BiddingPhase::AfterAdvance);
    } else if (r.isSuit()) {
        r.minLen(r.suit, 5);
        r.minPts(10);
        // Only a two-level suit with a higher index than theirs keeps AfterAdvance. Other higher
        // suits stay at LaterRounds.
        if (r.level == 2 && r.suit > i) r.phase(BiddingPhase::AfterAdvance);
    } else if (r.level == 1) {
        r.points(6, 9);
        r.atMostFromUp(i, 3);
        r.phase(BiddingPhase::AfterAdvance);
    } else if (r.level == 2) {
        r.points(10, 11);
        r.balanced();
        r.phase(BiddingPhase::AfterAdvance);
    } else {
        r.minPts(12);
    }
}

void FreeBid(CallRead& r) {
    Game& g = r.g;
    // The free bid becomes the last bid. 4NT is not marked balanced, so it stays open for an ask.
    g.declarerSeat = g.currentSeat;
    r.phase(BiddingPhase::LaterRounds);
    if (r.isNotrump()) {
        if (r.level != 4) r.balanced();
        return;
    }
    // Suits go through the shared later-round rules with every rule flag given as false.
    reading::ReadSuitBidInLaterRounds(r, {false, false, false});
}

}  // namespace

void InterpretOvercall(EngineContext& s) {
    CallRead r(s);
    Game& g = r.g;
    const int type = g.bid.openingType;
    // A pass or redouble moves the phase to Opened when it comes right after the opener, so the
    // opener's partner is read as responding next. Otherwise it moves to OpenerRebid.
    if (!r.isBid() && !r.call.isDouble()) {
        r.phase(g.currentSeat == NextSeat(g.openerSeat) ? BiddingPhase::Opened
                                                        : BiddingPhase::OpenerRebid);
        // A pass over a one-suit opening caps the points below weakTwoMinPoints; over 1NT it caps
        // them at extraValuesPoints.
        if (type == opening::OneSuit)
            r.maxPts(r.t.weakTwoMinPoints - 1);
        else if (type == opening::OneNT)
            r.maxPts(r.t.extraValuesPoints);
        return;
    }
    g.declarerSeat = g.currentSeat;
    switch (type) {
        case opening::OneSuit:
            OverOneOfASuit(r);
            return;
        case opening::OneNT:
            OverOneNT(r);
            return;
        case opening::TwoNT:
            OverTwoNT(r);
            return;
        case opening::Preempt:
            OverPreempt(r);
            return;
        case opening::RomanThreeSuiter:
        case opening::Crodo:
        case opening::StrongTwo:
        case opening::StrongTwoClubs:
            // Strong openings need more for a notrump overcall than for a double or a suit. A weak
            // two needs an opening hand to double.
            OverOtherOpening(r, r.t.oneNTMax, r.t.extraValuesPoints, r.t.extraValuesPoints);
            return;
        case opening::WeakTwo:
            OverOtherOpening(r, r.t.extraValuesPoints + 1, r.t.minOpenPoints,
                             r.t.weakTwoMinPoints + 2);
            return;
        // Other openings leave only declarerSeat moved and the LaterRounds phase set by
        // InterpretCall.
        default:
            return;
    }
}

void InterpretAdvance(EngineContext& s) {
    CallRead r(s);
    const Game& g = r.g;
    // A pass by the advancer records nothing.
    if (!r.isBid()) return;
    const Call k = g.contract;
    // k is still the last bid before this call. A 2C or 2D bid over the 1NT opening with ASTRO on
    // is read as ASTRO before the notrump and double rules.
    const bool astroOvercall = g.bid.openingType == opening::OneNT && r.on.oneNTDefenceAstro &&
                               (k == Call::Bid(2, kC) || k == Call::Bid(2, kD));
    if (astroOvercall) {
        AdvanceAstro(r, k == Call::Bid(2, kC));
        return;
    }
    // The notrump ladder applies when the last bid is notrump or when the 1NT opening was doubled.
    // The latter test comes before the general doubled case.
    if (k.strain == StrainNotrump || (g.bid.openingType == opening::OneNT && g.doubled)) {
        AdvanceNotrump(r);
        return;
    }
    if (g.doubled) {
        AdvanceDouble(r);
        return;
    }
    FreeBid(r);
}

}  // namespace quorv
