// The rebid of a one-suit opener with extra values after partner's one- or
// two-level answer: jump raises and rebids, strong notrump rebids, game, the
// slam investigation, and the two-suited rebids.
#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// Built once by StrongOpenerRebid for the rebidding seat. It holds references to the live game,
// inferences, thresholds, flags and evaluation, plus copies of the slot 0 to 2 suits, the slot-0
// length, the slot-3 length as shortest, and both last calls. Each over... method handles one kind
// of answer and records what it shows in me.
struct StrongRebid {
    EngineContext& s;
    Game& g;
    SeatInference& me;
    const BiddingThresholds& t;
    const ConventionFlags& c;
    const HandEvaluation& e;
    SuitIndex s1, s2, s3;  // slots 0, 1 and 2
    int len1, shortest;
    Call own, partner;

    // Distribution points count only when there are five or more, or with aggressiveBidding.
    // handPoints 17 with 5 gives 22, but 17 with 4 stays 17.
    float normalPoints() const {
        return e.distributionPoints >= 5 || c.aggressiveBidding
                   ? e.handPoints + static_cast<float>(e.distributionPoints)
                   : e.handPoints;
    }
    bool shape(ShapeClass k) const { return e.shapeClass == k; }
    bool firstSuitMajor() const { return IsMajorSuit(me.firstBidSuit); }
    bool firstSuitMinor() const { return IsMinorSuit(me.firstBidSuit); }
    bool notrumpSafe() const {
        return JudgeNoTrumpSafety(g, g.currentSeat, 4, false, g.bid.workSuit) == kProtected;
    }

    // Calls f on the three suit indexes other than x, wrapping with % 4, so x = 2 visits 3, 0 and
    // 1. An x outside 0..3 visits nothing.
    template <typename F>
    void otherSuitsOf(SuitIndex x, F f) {
        if (x < 0 || x > 3) return;
        for (int j = 1; j <= 3; ++j) f((x + j) % 4);
    }
    void maxLengthAround(SuitIndex x, int n) {
        otherSuitsOf(x, [&](SuitIndex o) { me.shownMaxLength[o] = n; });
    }
    void minLengthAround(SuitIndex x, int n) {
        otherSuitsOf(x, [&](SuitIndex o) { me.shownMinLength[o] = n; });
    }
    // Balanced notrump rebids: at most four cards anywhere, three in a minor opened.
    void balancedLengths() {
        me.shownMaxLength = {4, 4, 4, 4};
        if (firstSuitMinor()) me.shownMinLength[me.firstBidSuit] = 3;
    }
    // Subtracting from a level code raises the level, so own.level - 2 is the same strain two
    // levels higher, as 1H to 3H. BidOrPass passes when that does not outrank the contract.
    void jumpRebid(const char* rule) { BidOrPass(g, Call{own.strain, own.level - 2}, rule); }
    void notrump(int levelCode, const char* rule) { BidNotrump(g, levelCode, rule); }
    void twoSuited() {
        if (c.longestSuitFirst)
            ChooseRebidStrongHand(s);
        else
            ChooseRebidTwoSuiter(s);
    }

    void overOneLevelSuit() {
        const SuitIndex ps = partner.strain - 1;
        const float points = normalPoints();
        // With an eight-card fit in partner's suit (its strain less one), up to maxRebidPoints
        // raises two levels and more raises three. Otherwise the shape picks the rebid.
        if (CombinedLength(g, ps) >= 8) {
            me.shownMinLength[ps] = 8 - PartnerMinLength(g, ps);
            g.bid.fitAgreed = true;
            if (points <= t.maxRebidPoints) {
                BidOrPass(g, Call{partner.strain, partner.level - 2},
                          "StrongOpenerRebid: jump raise");
                me.shownMinPoints = 16;
                me.shownMaxPoints = 18;
            } else {
                BidOrPass(g, Call{partner.strain, partner.level - 3},
                          "StrongOpenerRebid: double jump raise");
                me.shownMinPoints = t.maxRebidPoints + 1;
            }
            return;
        }
        if (shape(ShapeClass::OneSuited)) {
            me.shownMaxLength[ps] = 3;
            maxLengthAround(s1, 3);
            // 3NT needs a five-card top suit under fiveCardMajors and more than 18 points. 2NT
            // takes a major opening with more than 18, or a five-card top suit under
            // fiveCardMajors with at most 18. Everything else jumps in the suit.
            if (len1 == 5 && c.fiveCardMajors && points > 18) {
                notrump(LevelCodeOf(3), "StrongOpenerRebid: 3NT");
                me.shownMinPoints = 19;
                minLengthAround(s1, 2);
            } else if ((firstSuitMajor() && points > 18) || (len1 == 5 && c.fiveCardMajors)) {
                notrump(LevelCodeOf(2), "StrongOpenerRebid: 2NT");
                // After a Roman club opening in clubs, the 2NT rebid shows 19 or more; otherwise
                // it shows 16.
                me.shownMinPoints = g.bid.openerSuit == Clubs && c.romanClub ? 19 : 16;
                minLengthAround(s1, 2);
            } else {
                jumpRebid("StrongOpenerRebid: jump rebid");
                ApplyRomanClubRule(g);
                me.shownMinPoints = 16;
                if (firstSuitMajor()) me.shownMaxPoints = 18;
            }
            return;
        }
        // Balanced hands, and three-suited ones under the Roman club, bid 2NT for the range above
        // maxRebidPoints up to strongBalancedMax.
        if ((c.romanClub && shape(ShapeClass::ThreeSuited)) || shape(ShapeClass::Balanced)) {
            me.shownMaxLength[ps] = 3;
            notrump(LevelCodeOf(2), "StrongOpenerRebid: strong balanced 2NT");
            me.shownMinPoints = t.maxRebidPoints + 1;
            me.shownMaxPoints = t.strongBalancedMax;
            // From here the auction is read as a 2NT opening.
            g.bid.openingType = opening::TwoNT;
            balancedLengths();
            return;
        }
        me.shownMaxLength[ps] = 3;
        twoSuited();
    }

    // Over 1NT and over a new suit at the two level.
    void oneSuitedOverNotrumpOrTwoLevel(float points) {
        me.shownMinLength[s1] = 5;
        maxLengthAround(s1, 3);
        if (shortest > 1 && points > 18) {
            notrump(LevelCodeOf(3), "StrongOpenerRebid: 3NT");
            me.shownMinPoints = 19;
        } else if (len1 == 5 && c.fiveCardMajors) {
            me.shownMinPoints = 16;
            const SuitIndex side = IsMinorSuit(s2) ? s2 : s3;
            BidSuit(g, side, LevelCodeOf(3), "StrongOpenerRebid: three of a side suit");
            me.shownMinLength[side] = 4;
        } else {
            jumpRebid("StrongOpenerRebid: jump rebid");
            me.shownMinPoints = 16;
            // Under fiveCardMajors the plain jump in a major promises six, since a five-card top
            // suit there took the branch above.
            if (IsMajorSuit(s1) && c.fiveCardMajors) me.shownMinLength[s1] = 6;
        }
    }

    void overOneNotrump() {
        if (shape(ShapeClass::OneSuited)) return oneSuitedOverNotrumpOrTwoLevel(e.handPoints);
        if (shape(ShapeClass::Balanced)) {
            notrump(LevelCodeOf(3), "StrongOpenerRebid: balanced 3NT");
            me.shownMinPoints = 19;
            me.shownMaxPoints = t.strongBalancedMax;
            balancedLengths();
            return;
        }
        twoSuited();
    }

    void overTwoNotrump() {
        // Under jacoby2NT the opener shows a singleton or void by bidding the slot-3 suit at
        // three, or else bids three of the opening suit. Both record 16 or more.
        if (c.jacoby2NT) {
            if (shortest <= 1) {
                const SuitIndex shortSuit = g.suitOrder[g.currentSeat][3];
                BidSuit(g, shortSuit, LevelCodeOf(3),
                        "StrongOpenerRebid: shortness over Jacoby 2NT");
                me.shownMaxLength[shortSuit] = 1;
            } else {
                BidOrPass(g, Call{own.strain, LevelCodeOf(3)},
                          "StrongOpenerRebid: three of the suit");
            }
            me.shownMinPoints = 16;
            return;
        }
        const float points = normalPoints();
        if (shape(ShapeClass::OneSuited)) {
            me.shownMinLength[s1] = 5;
            maxLengthAround(s1, 3);
            if (firstSuitMinor() || points <= 18) {
                jumpRebid("StrongOpenerRebid: jump rebid over 2NT");
                me.shownMinPoints = 16;
                if (firstSuitMajor()) me.shownMaxPoints = 18;
            } else {
                notrump(LevelCodeOf(3), "StrongOpenerRebid: 3NT over 2NT");
                me.shownMinPoints = 16;
            }
            return;
        }
        if (notrumpSafe() && shape(ShapeClass::Balanced)) {
            notrump(LevelCodeOf(3), "StrongOpenerRebid: 3NT over 2NT");
            me.shownMinPoints = 16;
            balancedLengths();
            return;
        }
        twoSuited();
    }

    // Records the fit, the started phase, the opening strain as trump and a minimum two below what
    // reaches combinedSlam with partner, then hands over to InvestigateSlam.
    void slamInvestigation() {
        BiddingState& b = g.bid;
        b.fitAgreed = true;
        b.slamPhase = SlamPhase::Started;
        b.slamTrumpSuit = own.strain - 1;
        me.shownMinPoints = t.combinedSlam - Partner(g).shownMinPoints - 2;
        InvestigateSlam(s, 2);
    }

    void overRaise() {
        if (shape(ShapeClass::TwoSuited)) {
            twoSuited();
            me.shownMinPoints = 16;
            me.shownMaxPoints = 18;
            return;
        }
        // Partner raised the opening suit, and here every distribution point counts, unlike in
        // normalPoints.
        const float points = e.handPoints + static_cast<float>(e.distributionPoints);
        const int partnerMin = Partner(g).shownMinPoints;
        if (points <= 18 && partnerMin <= t.constructivePoints && partner.level >= 4) {
            BidOrPass(g, Call{partner.strain, partner.level - 1}, "StrongOpenerRebid: re-raise");
            me.shownMinPoints = 16;
            me.shownMaxPoints = 18;
            return;
        }
        if (points > 18 && partner.level == LevelCodeOf(2)) {
            notrump(g.contract.level - 1, "StrongOpenerRebid: notrump over the raise");
            me.shownMinPoints = t.maxRebidPoints;
            return;
        }
        // Slam is in view when the count plus partner's minimum reaches combinedSlam: with
        // combinedSlam at 33, 20 opposite 13 qualifies.
        const bool slam =
            points + static_cast<float>(partnerMin) >= static_cast<float>(t.combinedSlam);
        // Opposite more than 9, the seat bids at least game, five in a minor or four in a major,
        // unless slam is in view. Otherwise only slam is tried, and the rest passes.
        if (partnerMin > 9) {
            if (slam) return slamInvestigation();
            if (IsMinorSuit(own.strain - 1)) {
                BidOrPass(g, Call{own.strain, LevelCodeOf(5)},
                          "StrongOpenerRebid: game in a minor");
                me.shownMinPoints = t.minOpenPoints + 4;
            } else {
                BidOrPass(g, Call{own.strain, LevelCodeOf(4)},
                          "StrongOpenerRebid: game in a major");
                me.shownMinPoints = t.minOpenPoints + 2;
            }
            return;
        }
        if (slam) return slamInvestigation();
        MakePass(g);
    }

    void overTwoLevelSuit() {
        if (shape(ShapeClass::OneSuited)) return oneSuitedOverNotrumpOrTwoLevel(normalPoints());
        if (notrumpSafe() && shape(ShapeClass::Balanced)) {
            me.shownMaxLength = {4, 4, 4, 4};
            notrump(LevelCodeOf(3), "StrongOpenerRebid: balanced 3NT");
            me.shownMinPoints = 19;
            if (firstSuitMinor()) me.shownMinLength[me.firstBidSuit] = 3;
            return;
        }
        // A balanced hand not judged safe for 3NT, with an eight-card fit in partner's suit,
        // places the contract instead of describing further.
        if (CombinedLength(g, partner.strain - 1) >= 8 && shape(ShapeClass::Balanced))
            return PlaceContract(s);
        twoSuited();
    }
};

}  // namespace

void StrongOpenerRebid(EngineContext& s) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    StrongRebid r{s,
                  g,
                  g.shown[seat],
                  g.bid.thresholds,
                  g.bid.active,
                  g.eval[seat],
                  g.suitOrder[seat][0],
                  g.suitOrder[seat][1],
                  g.suitOrder[seat][2],
                  g.lengthBySlot[seat][0],
                  g.lengthBySlot[seat][3],
                  g.lastCallBySeat[seat],
                  g.lastCallBySeat[g.partnerSeat]};
    const Call p = r.partner;
    const bool suit = p.isBid() && p.strain != StrainNotrump;
    if (suit && p.level == LevelCodeOf(1)) return r.overOneLevelSuit();
    if (p == Call::Bid(1, StrainNotrump)) return r.overOneNotrump();
    if (p == Call::Bid(2, StrainNotrump)) return r.overTwoNotrump();
    // A two-level raise of the opening suit is caught here, before the general two-level test, so
    // it reaches overRaise rather than overTwoLevelSuit.
    if (suit && p.strain == r.own.strain) return r.overRaise();
    if (suit && p.level == LevelCodeOf(2)) return r.overTwoLevelSuit();
    // Only one- and two-level answers come here; anything else is placed.
    PlaceContract(s);
}

}  // namespace quorv
