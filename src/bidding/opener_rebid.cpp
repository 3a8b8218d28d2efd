// The opener's rebid: the dispatcher by opening type and the minimum rebid of
// a one-suit opener.
#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/evaluation.h"

namespace quorv {

namespace {

// Chooses the opener's second call. OpenerRebid first evaluates the hand without a fit, and again
// with one when partner raised its strain, showed eight combined cards at the one level, or bid
// 2NT with Jacoby on. It then routes by partner's call and the opening type. A one-suit opening
// whose answer has a level code above 4 goes to MinimumOpenerRebid or StrongOpenerRebid by points.
// MinimumOpenerRebid packs the seat's points, two long suits and both last calls into a
// MinimumRebid and picks a handler from partner's call. Each handler bids and then narrows the
// seat's shown ranges, usually capping points through cap().
struct MinimumRebid {
    EngineContext& s;
    Game& g;
    SeatInference& me;
    const BiddingThresholds& t;
    const ConventionFlags& c;
    float points;
    SuitIndex s1, s2;
    int len1, len2;
    Call own, partner;

    void cap() { me.shownMaxPoints = t.extraValuesPoints; }
    // After a rebid of the opened suit.
    void romanClubRule() { ApplyRomanClubRule(g); }
    // Calls f for the three suit indexes other than x, wrapping modulo 4 (x = 2 gives 3, 0, 1); a
    // negative x does nothing.
    template <typename F>
    void otherSuitsOf(SuitIndex x, F f) {
        if (x < 0) return;
        for (int j = 1; j <= 3; ++j) f((x + j) % 4);
    }
    // Two-suited hands split by convention and suit order. With longest-suit-first, s1 below s2
    // goes to the strong-hand rebid; without it, s2 below s1 goes to the two-suiter rebid.
    bool naturalTwoSuiter() const {
        return g.eval[g.currentSeat].shapeClass == ShapeClass::TwoSuited && c.longestSuitFirst &&
               s1 < s2;
    }
    bool canapeTwoSuiter() const {
        return g.eval[g.currentSeat].shapeClass == ShapeClass::TwoSuited && !c.longestSuitFirst &&
               s2 < s1;
    }
    // True when one of the two-suited rebids made the call.
    bool twoSuiter() {
        if (naturalTwoSuiter()) {
            ChooseRebidStrongHand(s);
            return true;
        }
        if (canapeTwoSuiter()) {
            ChooseRebidTwoSuiter(s);
            return true;
        }
        return false;
    }
    // The first minor of three cards or more in slot 2, then slot 1.
    SuitIndex threeCardMinor() const {
        for (int slot : {2, 1}) {
            const SuitIndex x = g.suitOrder[g.currentSeat][slot];
            if (IsMinorSuit(x) && g.lengthBySlot[g.currentSeat][slot] >= 3) return x;
        }
        return -1;
    }
    void rebidOpenedSuit(const char* rule) {
        // Uses openerSuit rather than s1, so the suit actually opened is repeated.
        BidOrPass(g, Call{StrainOfSuit(g.bid.openerSuit), own.level - 1}, rule);
        cap();
        romanClubRule();
    }
    // Bids partner's strain one level code from partner's call and shows the cards that make eight
    // with partner's minimum.
    void raisePartner(SuitIndex ps) {
        BidOrPass(g, Call{partner.strain, partner.level - 1}, "MinimumOpenerRebid: raise");
        cap();
        me.shownMinLength[ps] = 8 - PartnerMinLength(g, ps);
    }
    void closingMark() {
        if (me.firstBidSuit > 1) me.shownMinLength[me.firstBidSuit] = 3;
    }

    // The steps run in order. First come the two-suiter rebids. Next, PlaceContract runs when
    // notrump is protected and the suit is not rated strong. Next, the seat passes, capping the
    // opened suit at four, unless s1 is a major with forcing 1NT on or the suit rates strong.
    // Next, a five-card major under five-card majors names a three-card minor. Otherwise the
    // opened suit is bid again.
    void overOneNotrump() {
        if (twoSuiter()) return;
        if (JudgeNoTrumpSafety(g, g.currentSeat, 2, false, g.bid.workSuit) == kProtected &&
            RateLongSuit(g, 2) != kStrong)
            return PlaceContract(s);
        if (!((IsMajorSuit(s1) && c.forcingOneNT) || RateLongSuit(g, 1) == kStrong)) {
            MakePass(g);
            cap();
            if (g.bid.openerSuit >= 0) me.shownMaxLength[g.bid.openerSuit] = 4;
            return;
        }
        if (len1 == 5 && IsMajorSuit(s1) && c.fiveCardMajors) {
            const SuitIndex minor = threeCardMinor();
            if (minor >= 0) {
                BidSuit(g, minor, LevelCodeOf(2), "MinimumOpenerRebid: three-card minor");
                cap();
                me.shownMinLength[minor] = 3;
                return;
            }
        }
        rebidOpenedSuit("MinimumOpenerRebid: opened suit again");
    }

    void overRaise() {
        const int partnerMin = Partner(g).shownMinPoints;
        const float dp = static_cast<float>(g.eval[g.currentSeat].distributionPoints);
        if (partnerMin < t.constructivePoints) {
            MakePass(g);
            return cap();
        }
        // Points, distribution points and partner's minimum are summed (13 + 2 + 10 = 25 against a
        // game mark of 25), and the own suit index must be 0 or 1.
        if (points + dp + partnerMin >= t.combinedGame && own.strain - 1 <= 1) {
            BidOrPass(g, Call{own.strain, LevelCodeOf(4)}, "MinimumOpenerRebid: game in the major");
            me.shownMinPoints = t.combinedGame - partnerMin;
            return cap();
        }
        // Below 14, partner's values are left out and the seat passes; 14 or more goes to
        // PlaceContract with 14 shown.
        if (points + dp < 14) {
            MakePass(g);
            return cap();
        }
        PlaceContract(s);
        me.shownMinPoints = 14;
        cap();
    }

    void overTwoNotrump() {
        // Over Jacoby 2NT, a balanced hand with two over the opening minimum bids 3NT; any other
        // hand bids game in the opened strain.
        if (c.jacoby2NT) {
            if (g.eval[g.currentSeat].shapeClass == ShapeClass::Balanced &&
                points >= t.minOpenPoints + 2) {
                BidNotrump(g, LevelCodeOf(3), "MinimumOpenerRebid: 3NT over Jacoby 2NT");
                me.shownMinPoints = t.minOpenPoints + 2;
                cap();
                me.shownMinLength = {2, 2, 2, 2};
            } else {
                BidOrPass(g, Call{own.strain, LevelCodeOf(4)},
                          "MinimumOpenerRebid: game over Jacoby 2NT");
                cap();
            }
            return;
        }
        // Natural 2NT: a protected hand with 14 or more bids 3NT, and a six-card major with 14 or
        // more bids game.
        if (JudgeNoTrumpSafety(g, g.currentSeat, 4, false, g.bid.workSuit) == kProtected &&
            points >= 14) {
            BidNotrump(g, LevelCodeOf(3), "MinimumOpenerRebid: 3NT over 2NT");
            me.shownMinPoints = t.extraValuesPoints + 1;
            return;
        }
        if (points >= 14 && len1 >= 6 && IsMajorSuit(s1)) {
            BidSuit(g, s1, LevelCodeOf(4), "MinimumOpenerRebid: game in a six-card major");
            return cap();
        }
        if (twoSuiter()) return;
        // With a strong suit, a five-card major with exactly three cards in the second suit names
        // a three-card minor at three. Otherwise it jumps at own.level - 2 and caps the other
        // suits at three.
        if (RateLongSuit(g, 1) == kStrong) {
            if (len2 == 3 && len1 == 5 && IsMajorSuit(s1) && c.fiveCardMajors) {
                const SuitIndex minor = threeCardMinor();
                if (minor >= 0) {
                    BidSuit(g, minor, LevelCodeOf(3), "MinimumOpenerRebid: three-card minor");
                    cap();
                    me.shownMinLength[minor] = 3;
                    return;
                }
            }
            BidOrPass(g, Call{own.strain, own.level - 2}, "MinimumOpenerRebid: jump in own suit");
            romanClubRule();
            me.shownMinPoints = t.extraValuesPoints + 1;
            otherSuitsOf(me.firstBidSuit, [&](SuitIndex x) { me.shownMaxLength[x] = 3; });
            return;
        }
        MakePass(g);
        cap();
    }

    void overTwoLevelSuit() {
        // ps is partner's suit index, taken from its strain.
        const SuitIndex ps = partner.strain - 1;
        const int fitLength = CombinedLength(g, ps);
        if (points < t.minOpenPoints && fitLength >= 8) return MakePass(g);
        // After a two-suiter rebid, the fit is agreed when the seat's last call is in partner's
        // strain.
        if (twoSuiter()) {
            if (g.lastCallBySeat[g.currentSeat].strain == partner.strain) g.bid.fitAgreed = true;
            return;
        }
        if (fitLength >= 8) return raisePartner(ps);
        // Caps partner's suit at what keeps the side to seven cards.
        me.shownMaxLength[ps] = 7 - PartnerMinLength(g, ps);
        // A suit not rated strong bids 2NT and shows three or four cards in each suit other than
        // the first bid suit and partner's suit.
        if (RateLongSuit(g, 1) != kStrong) {
            BidNotrump(g, LevelCodeOf(2), "MinimumOpenerRebid: 2NT");
            cap();
            otherSuitsOf(me.firstBidSuit, [&](SuitIndex x) {
                if (x == ps) return;
                me.shownMinLength[x] = 3;
                me.shownMaxLength[x] = 4;
            });
            return;
        }
        if (len1 == 5 && IsMajorSuit(s1) && !c.forcingTwoOverOne && c.fiveCardMajors) {
            BidNotrump(g, LevelCodeOf(2), "MinimumOpenerRebid: 2NT with a five-card major");
            cap();
            otherSuitsOf(me.firstBidSuit, [&](SuitIndex x) { me.shownMaxLength[x] = 4; });
            if (me.firstBidSuit > 1) me.shownMinLength[me.firstBidSuit] = 3;
            return;
        }
        cap();
        romanClubRule();
        // With s1 below ps in index, the long suit is bid at the contract's level code; otherwise
        // at one code less.
        BidSuit(g, s1, s1 < ps ? g.contract.level : g.contract.level - 1,
                "MinimumOpenerRebid: long suit again");
    }

    void overOneLevelSuit() {
        const SuitIndex ps = partner.strain - 1;
        const int fitLength = CombinedLength(g, ps);
        SuitIndex found = -1;
        // Searches for a four-card suit that outranks the last bid, trying slots 2, 1, then 0; the
        // result, or -1, becomes the working suit.
        for (int slot : {2, 1, 0}) {
            const SuitIndex x = g.suitOrder[g.currentSeat][slot];
            if (Outranks(g, x) && g.lengthBySlot[g.currentSeat][slot] >= 4) {
                found = x;
                break;
            }
        }
        g.bid.workSuit = found;
        if (IsMajorSuit(ps) && fitLength >= 8) return raisePartner(ps);
        if (found >= 0) {
            BidSuit(g, found, LevelCodeOf(1), "MinimumOpenerRebid: new suit at the one level");
            me.secondBidSuit = found;
            // A new suit limits points to maxRebidPoints under five-card majors and to the
            // extra-values count otherwise.
            me.shownMaxPoints = c.fiveCardMajors ? t.maxRebidPoints : t.extraValuesPoints;
            me.shownMinLength[found] = 4;
            return;
        }
        // A minor fit of eight also raises, and marks the fit agreed.
        if (fitLength >= 8) {
            raisePartner(ps);
            g.bid.fitAgreed = true;
            return;
        }
        if (g.eval[g.currentSeat].shapeClass == ShapeClass::TwoSuited && s1 < s2) {
            if (c.longestSuitFirst)
                ChooseRebidStrongHand(s);
            else
                ChooseRebidTwoSuiter(s);
            return;
        }
        // A strong suit is bid again unless it is a five-card major under five-card majors, which
        // rebids 1NT instead.
        if (RateLongSuit(g, 1) == kStrong) {
            if (!(len1 == 5 && IsMajorSuit(s1) && c.fiveCardMajors)) {
                BidOrPass(g, Call{own.strain, own.level - 1}, "MinimumOpenerRebid: own suit again");
                cap();
                romanClubRule();
                otherSuitsOf(me.firstBidSuit, [&](SuitIndex x) { me.shownMaxLength[x] = 4; });
                return;
            }
            BidNotrump(g, LevelCodeOf(1), "MinimumOpenerRebid: 1NT");
            cap();
            otherSuitsOf(g.bid.openerSuit, [&](SuitIndex x) { me.shownMaxLength[x] = 4; });
            return closingMark();
        }
        BidNotrump(g, LevelCodeOf(1), "MinimumOpenerRebid: 1NT");
        cap();
        otherSuitsOf(me.firstBidSuit, [&](SuitIndex x) { me.shownMaxLength[x] = 4; });
        closingMark();
    }
};

}  // namespace

void MinimumOpenerRebid(EngineContext& s) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    const HandEvaluation& e = g.eval[seat];
    const ConventionFlags& c = g.bid.active;
    // points adds distribution points when they are 5 or more, or when bidding is aggressive.
    MinimumRebid r{s,
                   g,
                   g.shown[seat],
                   g.bid.thresholds,
                   c,
                   e.distributionPoints >= 5 || c.aggressiveBidding
                       ? e.handPoints + static_cast<float>(e.distributionPoints)
                       : e.handPoints,
                   g.suitOrder[seat][0],
                   g.suitOrder[seat][1],
                   g.lengthBySlot[seat][0],
                   g.lengthBySlot[seat][1],
                   g.lastCallBySeat[seat],
                   g.lastCallBySeat[g.partnerSeat]};
    const Call p = r.partner;
    if (p == Call::Bid(1, StrainNotrump)) return r.overOneNotrump();
    // The raise test runs before the 2NT and level tests, so any suit raise of the opened strain
    // goes to overRaise.
    if (p.isBid() && p.strain == r.own.strain && p.strain != StrainNotrump) return r.overRaise();
    if (p == Call::Bid(2, StrainNotrump)) return r.overTwoNotrump();
    if (p.isBid() && p.strain != StrainNotrump && p.level == LevelCodeOf(2))
        return r.overTwoLevelSuit();
    if (p.isBid() && p.strain != StrainNotrump && p.level == LevelCodeOf(1))
        return r.overOneLevelSuit();
    MakePass(g);
}

void OpenerRebid(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    const Call own = g.lastCallBySeat[g.currentSeat];
    bool fit = false;
    // The second evaluation, with a fit, replaces the first. rebidPoints then adds distribution
    // with a fit, with 5 or more of it, or when bidding is aggressive.
    EvaluateRows(s.game, false);
    if (partner.isBid() && partner.level == LevelCodeOf(1) && partner.strain != StrainNotrump &&
        CombinedLength(g, partner.strain - 1) >= 8) {
        fit = true;
        EvaluateRows(s.game, true);
    }
    if ((partner.isBid() && partner.strain == own.strain && partner.strain != StrainNotrump) ||
        (partner == Call::Bid(2, StrainNotrump) && b.active.jacoby2NT)) {
        fit = true;
        EvaluateRows(s.game, true);
    }
    const HandEvaluation& e = g.eval[g.currentSeat];
    const float rebidPoints = fit || e.distributionPoints >= 5 || b.active.aggressiveBidding
                                  ? e.handPoints + static_cast<float>(e.distributionPoints)
                                  : e.handPoints;
    // Over CRODO 2C every four-level answer is an ace step (4NT all four aces,
    // 4C three without clubs), not an ace ask or Gerber.
    if (b.openingType == opening::Crodo && partner.isBid() && partner.level == LevelCodeOf(4))
        return RebidAfterCrodo(s);
    // Over a 1NT or 2NT opening with quantitative 4NT on, 4NT is accepted with 6NT only at two
    // over slam and is passed otherwise. Every other 4NT gets an ace answer.
    if (partner == Call::Bid(4, StrainNotrump)) {
        if ((b.openingType == opening::OneNT || b.openingType == opening::TwoNT) &&
            b.active.quantitative4NT) {
            if (rebidPoints + Partner(g).shownMinPoints >= b.thresholds.combinedSlam + 2)
                BidNotrump(g, LevelCodeOf(6), "OpenerRebid: 6NT over a quantitative 4NT");
            else
                MakePass(g);
            return;
        }
        return AnswerBlackwood(s, 0, 2);
    }
    if (partner == Call::Bid(4, 4) && b.openingType != opening::Preempt) return LaterRoundBid(s);
    switch (b.openingType) {
        case opening::RomanThreeSuiter:
            return RebidAfterRoman2D(s);
        case opening::OneSuit:
            // Any pass (also the repeated-pass code), double or redouble, and
            // answers at the three level or higher, go to placement.
            if (partner.isBid() && partner.level > 4) {
                if (rebidPoints <= b.thresholds.extraValuesPoints)
                    MinimumOpenerRebid(s);
                else
                    StrongOpenerRebid(s);
                return;
            }
            return PlaceContract(s);
        case opening::OneNT:
            return RebidAfter1NT(s);
        case opening::TwoNT:
            return RebidAfter2NT(s);
        case opening::Preempt:
            return RebidAfterPreempt(s);
        case opening::Crodo:
            return RebidAfterCrodo(s);
        case opening::StrongTwo:
            return RebidAfterStrongTwo(s);
        case opening::StrongTwoClubs:
            return RebidAfterStrong2C(s);
        case opening::WeakTwo:
            return RebidAfterWeakTwo(s);
        case opening::Flannery:
            return RebidAfterFlannery(s);
        default:
            // A seven-level or 3NT opening, or none known: nothing to add.
            return MakePass(g);
    }
}

}  // namespace quorv
