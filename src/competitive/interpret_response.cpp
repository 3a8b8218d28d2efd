// Reading the first call of the opener's partner without interference, and the
// 1NT opener's answer to Stayman.
#include "bidding/inference.h"
#include "competitive/interpret.h"
#include "competitive/interpret_support.h"

namespace quorv {

using reading::CallRead;

namespace {

// Strain codes of the four suits, used with is() to match exact calls such as 2C Stayman.
constexpr StrainCode kS = StrainOfSuit(Spades), kH = StrainOfSuit(Hearts),
                     kD = StrainOfSuit(Diamonds), kC = StrainOfSuit(Clubs);

// A raise is read by level, notrump by level, then new suits by level and rank; each branch that
// leaves room for the opener sets the OpenerRebid phase.
void AfterOneOfASuit(CallRead& r) {
    const SuitIndex o = r.g.bid.openerSuit;
    const BiddingThresholds& t = r.t;
    if (r.isSuit() && r.suit == o) {
        // fitLen asks for eight cards together with what the opener has shown: opposite five,
        // three; opposite four, four.
        r.fitLen(o);
        if (r.level == 2)
            r.points(t.minResponsePoints, t.constructivePoints);
        else if (r.level == 3)
            r.minPts(t.constructivePoints + 1);
        else
            r.minPts(t.twoOverOnePoints + 1);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    if (r.isNotrump()) {
        switch (r.level) {
            case 1:
                r.points(t.minResponsePoints, t.twoOverOnePoints - 1);
                // Lower indices rank higher, so over 1H this caps hearts and spades at three while
                // diamonds and clubs stay open.
                r.atMostFromUp(o, 3);
                r.phase(BiddingPhase::OpenerRebid);
                return;
            case 2:
                // With Jacoby 2NT the bid shows a fit and game-forcing values; without it, an
                // invitation with at most three in the opened suit and four elsewhere.
                if (r.on.jacoby2NT) {
                    RecordFitLength(r.g, o);
                    r.minPts(t.twoOverOnePoints + 2);
                    r.explain(Explain::ReadJacoby2NT);
                } else {
                    r.points(t.twoOverOnePoints, t.twoOverOnePoints + 1);
                    for (SuitIndex x = 0; x < 4; ++x) r.maxLen(x, x == o ? 3 : 4);
                }
                r.phase(BiddingPhase::OpenerRebid);
                return;
            // 3NT and 4NT record only a minimum and leave the phase unchanged.
            case 3:
                r.minPts(t.twoOverOnePoints + 2);
                return;
            case 4:
                r.minPts(t.jumpShiftPoints);
                return;
            default:
                return;
        }
    }
    const SuitIndex x = r.suit;
    // Every new suit starts at four cards; the splinter branch overwrites that, since minLen and
    // maxLen assign rather than tighten.
    r.minLen(x, 4);
    if (r.level == 1) {
        r.minPts(t.minResponsePoints);
        r.phase(BiddingPhase::OpenerRebid);
    } else if (r.level == 2 && x > o) {
        r.minPts(t.twoOverOnePoints);
        r.phase(BiddingPhase::OpenerRebid);
    } else if ((r.level == 3 && x < o) || r.level == 4) {
        r.minPts(13);
        RecordFitLength(r.g, o);
        r.minLen(x, 0);
        r.maxLen(x, 1);
        r.explain(Explain::ReadSplinter);
    } else {
        r.minPts(t.twoOverOnePoints + 2);
    }
}

void AfterOneNT(CallRead& r) {
    const BiddingThresholds& t = r.t;
    const ConventionFlags& on = r.on;
    // Bands come from the game total: with combinedGame 25 and maxRebidPoints 17, inv is 8.
    const int inv = t.combinedGame - t.maxRebidPoints;
    const int game = t.combinedGame - t.extraValuesPoints - 1;
    // Forcing Stayman subtracts the opener's minimum rather than maximum, so it asks more: with
    // combinedGame 25, oneNTMin 15 and oneNTMax 17 it is 10 instead of 8.
    const int staymanMin = t.combinedGame - (on.staymanForcing ? t.oneNTMin : t.oneNTMax);
    if (r.isNotrump()) {
        // With minor transfers 2NT is not natural: it shows five clubs and no more than three in
        // any other suit.
        if (r.level == 2 && on.minorSuitTransfer) {
            r.minLen(Clubs, 5);
            for (SuitIndex x : {Diamonds, Spades, Hearts}) r.maxLen(x, 3);
            r.explain(Explain::ReadMinorTransfer);
            r.phase(BiddingPhase::OpenerRebid);
            return;
        }
        // Natural notrump raises show no shortness and no four-card major.
        for (SuitIndex x = 0; x < 4; ++x) r.minLen(x, 2);
        r.maxLen(Spades, 3);
        r.maxLen(Hearts, 3);
        if (r.level == 2) {
            r.points(inv, game - 1);
            r.phase(BiddingPhase::OpenerRebid);
        } else if (r.level == 3) {
            r.points(game, game + 1);
            r.phase(BiddingPhase::OpenerRebid);
        } else if (r.level == 4) {
            r.minPts(15);
        }
        return;
    }
    if (r.is(2, kC)) {
        r.minPts(staymanMin);
        // The flag makes the opener rebid reader take the next call as a Stayman answer.
        r.g.bid.staymanAsked = true;
        r.explain(Explain::ReadStayman);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    if (r.is(2, kS) && on.minorSuitStayman) {
        r.minPts(staymanMin);
        r.minLen(Diamonds, 4);
        r.minLen(Clubs, 4);
        r.maxLen(Spades, 3);
        r.maxLen(Hearts, 3);
        r.explain(Explain::ReadMinorStayman);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    if (r.is(3, kC) && on.minorSuitTransfer) {
        r.minLen(Diamonds, 5);
        for (SuitIndex x : {Clubs, Spades, Hearts}) r.maxLen(x, 3);
        r.explain(Explain::ReadMinorTransfer);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    if ((r.is(2, kD) || r.is(2, kH)) && on.jacobyTransfers) {
        // A transfer shows the suit one index lower, which ranks just above the bid suit: 2D shows
        // hearts, 2H spades; Texas at four works the same way.
        r.minLen(r.suit - 1, 5);
        r.maxPts(inv - 1);
        r.explain(Explain::ReadJacoby);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    if ((r.is(4, kD) || r.is(4, kH)) && on.texasTransfers) {
        r.minLen(r.suit - 1, 5);
        r.explain(Explain::ReadTexas);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    r.naturalSuitOverNotrump();
}

void AfterTwoNT(CallRead& r) {
    if (r.isNotrump()) {
        if (r.level == 3) {
            // Over 2NT the point bounds are fixed numbers rather than thresholds.
            r.points(4, 6);
            r.atMostInOthers(r.g.bid.openerSuit, 4);
            r.phase(BiddingPhase::OpenerRebid);
        } else if (r.level == 4) {
            r.minPts(10);
        }
        return;
    }
    if (r.is(3, kC)) {
        r.minPts(4);
        r.g.bid.staymanAsked = true;
        r.explain(Explain::ReadStayman);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    // Any other three-level suit, or 4C, is a long weak suit; 3C was taken as Stayman above, so it
    // never reaches this test.
    if (r.level == 3 || r.is(4, kC)) {
        r.minLen(r.suit, 5);
        r.maxPts(3);
        r.phase(BiddingPhase::OpenerRebid);
        return;
    }
    r.minPts(13);
}

void AfterPreempt(CallRead& r) {
    const Game& g = r.g;
    const BiddingThresholds& t = r.t;
    const SuitIndex o = g.bid.openerSuit;
    // If the seat stored as declarer last bid notrump, these calls get their own readings and
    // return without a phase change.
    if (g.lastCallBySeat[g.declarerSeat].strain == StrainNotrump) {
        // Over Gambling 3NT.
        if (r.is(4, kD)) {
            r.minPts(t.combinedSlam - 10);
            r.explain(Explain::ReadSlamInvitation);
        } else if (r.is(4, kC)) {
            r.maxPts(t.combinedGame + 1 - 10);
        } else if (r.is(5, kC)) {
            r.minPts(t.combinedGame + 2 - 10);
        } else if (r.is(4, kH) || r.is(4, kS)) {
            r.minPts(t.combinedGame - 10);
            r.minLen(r.suit, 6);
        }
        return;
    }
    // Over a suit preempt, 3NT shows 14 or more with at most a doubleton in the opener's suit, a
    // three-level suit shows six cards, and anything else is capped at 15 with no phase change.
    if (r.isNotrump()) {
        if (r.level == 3) {
            r.minPts(14);
            r.maxLen(o, 2);
            r.phase(BiddingPhase::OpenerRebid);
        } else if (r.level == 4) {
            r.minPts(16);
        }
        return;
    }
    if (r.level == 3) {
        r.minPts(14);
        r.phase(BiddingPhase::OpenerRebid);
        r.minLen(r.suit, 6);
    } else {
        r.maxPts(15);
    }
}

void AfterStrongTwo(CallRead& r) {
    const SuitIndex o = r.g.bid.openerSuit;
    // 2NT and the raise both show at most 5; a new suit shows 6 or more with five cards and leaves
    // the phase unchanged.
    if (r.isNotrump()) {
        if (r.level == 2) {
            r.maxPts(5);
            r.phase(BiddingPhase::OpenerRebid);
        } else if (r.level == 4) {
            r.minPts(10);
        }
    } else if (r.suit == o) {
        r.maxPts(5);
        r.phase(BiddingPhase::OpenerRebid);
    } else {
        r.minPts(6);
        r.minLen(r.suit, 5);
    }
}

void AfterStrongTwoClubs(CallRead& r) {
    const BiddingThresholds& t = r.t;
    // The phase is set before the reading, so every response to 2C leads to the opener's rebid.
    r.phase(BiddingPhase::OpenerRebid);
    if (r.is(2, kD)) {
        r.maxPts(t.constructivePoints - 1);
        r.explain(Explain::ReadNegative);
    } else if (r.isNotrump()) {
        r.minPts(t.constructivePoints);
        r.balanced();
    } else {
        r.me.firstBidSuit = r.suit;
        r.minLen(r.suit, 5);
        r.minPts(t.constructivePoints);
    }
}

void AfterWeakTwo(CallRead& r) {
    const BiddingThresholds& t = r.t;
    const SuitIndex o = r.g.bid.openerSuit;
    r.phase(BiddingPhase::OpenerRebid);
    if (r.isSuit() && r.suit == o) {
        r.fitLen(o);
        if (r.level == 3)
            r.points(t.constructivePoints + 1, t.twoOverOnePoints + 2);
        else
            r.points(t.twoOverOnePoints + 3, t.jumpShiftPoints);
    } else if (r.isNotrump()) {
        // Caps the opener's suit so the two hands hold at most seven there: if the opener has
        // shown six, one.
        r.maxLen(o, 7 - r.partnerMin(o));
        r.minPts(t.twoOverOnePoints + 1);
        r.explain(Explain::ReadPositive);
    } else {
        r.me.firstBidSuit = r.suit;
        r.minLen(r.suit, 5);
        r.maxPts(t.twoOverOnePoints);
    }
}

void AfterFlannery(CallRead& r) {
    const BiddingThresholds& t = r.t;
    r.phase(BiddingPhase::OpenerRebid);
    // Only a heart or spade response is read, as a fit for that major; notrump has suit -1 and
    // returns here.
    if (r.suit != Hearts && r.suit != Spades) return;
    r.fitLen(r.suit);
    if (r.level == 2)
        r.maxPts(t.constructivePoints);
    else
        r.points(t.constructivePoints + 1, t.twoOverOnePoints);
}

void AfterRomanTwoDiamonds(CallRead& r) {
    if (r.isNotrump()) {
        r.minPts(r.t.minResponsePoints + 1);
        r.explain(Explain::ReadPositive);
    } else {
        r.me.firstBidSuit = r.suit;
        r.maxPts(r.t.minResponsePoints);
        r.minLen(r.suit, 4);
    }
}

// High shows exactly maxRebidPoints; low shows the band from extraValuesPoints + 1 to one below
// that.
void StaymanPoints(CallRead& r, bool high) {
    if (high)
        r.points(r.t.maxRebidPoints, r.t.maxRebidPoints);
    else
        r.points(r.t.extraValuesPoints + 1, r.t.maxRebidPoints - 1);
}

}  // namespace

void InterpretResponse(EngineContext& s) {
    CallRead r(s);
    const int type = r.g.bid.openingType;
    // A pass returns to the Opened phase and caps the responder by opening type; other types
    // record only the phase.
    if (!r.isBid()) {
        r.phase(BiddingPhase::Opened);
        if (type == opening::OneSuit || type == opening::OneNT)
            r.maxPts(5);
        else if (type == opening::TwoNT)
            r.maxPts(3);
        return;
    }
    switch (type) {
        case opening::OneSuit:
            AfterOneOfASuit(r);
            return;
        case opening::OneNT:
            AfterOneNT(r);
            return;
        case opening::TwoNT:
            AfterTwoNT(r);
            return;
        case opening::Preempt:
            AfterPreempt(r);
            return;
        case opening::Crodo:
            // Over Crodo only a bid below the five level moves to the opener's rebid; nothing else
            // is recorded.
            if (r.level < 5) r.phase(BiddingPhase::OpenerRebid);
            return;
        case opening::StrongTwo:
            AfterStrongTwo(r);
            return;
        case opening::StrongTwoClubs:
            AfterStrongTwoClubs(r);
            return;
        case opening::WeakTwo:
            AfterWeakTwo(r);
            return;
        case opening::Flannery:
            AfterFlannery(r);
            return;
        case opening::RomanThreeSuiter:
            AfterRomanTwoDiamonds(r);
            return;
        default:
            return;
    }
}

void ApplyBasicStaymanAnswer(EngineContext& s) {
    CallRead r(s);
    // Basic answers record lengths only: 2D denies a major with both minors at three or more, 2H
    // shows four hearts, 2S four spades and not four hearts.
    if (r.is(2, kD)) {
        r.maxLen(Spades, 3);
        r.maxLen(Hearts, 3);
        r.minLen(Diamonds, 3);
        r.minLen(Clubs, 3);
    } else if (r.is(2, kH)) {
        r.minLen(Hearts, 4);
    } else if (r.is(2, kS)) {
        r.minLen(Spades, 4);
        r.maxLen(Hearts, 3);
    }
}

void ApplyExtendedStaymanAnswer(EngineContext& s) {
    CallRead r(s);
    // The lambdas share one CallRead; 1 - m maps Spades to Hearts and back, so oneMajor denies
    // four in the other major.
    auto noMajor = [&] {
        r.maxLen(Spades, 3);
        r.maxLen(Hearts, 3);
        r.minLen(Diamonds, 3);
        r.minLen(Clubs, 3);
    };
    auto oneMajor = [&](SuitIndex m) {
        r.minLen(m, 4);
        r.maxLen(1 - m, 3);
    };
    auto bothMajors = [&] {
        r.minLen(Spades, 4);
        r.minLen(Hearts, 4);
    };
    // Shape is paired with strength: 2D, 2H, 2S and 3C show the lower band; 2NT, 3D and the
    // three-level majors the top value.
    if (r.is(2, kD)) {
        noMajor();
        StaymanPoints(r, false);
    } else if (r.is(2, kH) || r.is(2, kS)) {
        oneMajor(r.suit);
        StaymanPoints(r, false);
    } else if (r.is(2, StrainNotrump)) {
        noMajor();
        StaymanPoints(r, true);
    } else if (r.is(3, kC) || r.is(3, kD)) {
        bothMajors();
        StaymanPoints(r, r.is(3, kD));
    } else if (r.is(3, kH) || r.is(3, kS)) {
        oneMajor(r.suit);
        StaymanPoints(r, true);
    }
}

}  // namespace quorv
