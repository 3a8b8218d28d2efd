// The responder's first call after a weak two, the Flannery 2D, a preempt or
// the Gambling 3NT.
#include "bidding/auction_terms.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/evaluation.h"

namespace quorv {

namespace {

// Reads slot 0 of the seat's lengthBySlot, which is used below as the length of the suit
// LongestSuit returns.
int LongestLength(const Game& g) { return g.lengthBySlot[g.currentSeat][0]; }

// A new suit at the three level shown with at least five cards and a sound
// opening. A bid that would not outrank the preempt passes and shows nothing.
void ThreeLevelMajor(Game& g, SuitIndex major, const char* rule) {
    BidSuit(g, major, LevelCodeOf(3), rule);
    // BidSuit can end in a pass when 3 of the major would not outrank the contract. Without this
    // check, the pass would still record a five-card suit and opening points.
    if (!g.lastCallBySeat[g.currentSeat].isBid()) return;
    SeatInference& me = Me(g);
    me.firstBidSuit = major;
    me.shownMinPoints = g.bid.thresholds.minOpenPoints + 2;
    me.shownMinLength[major] = 5;
}

// Support means three cards, or two cards whose first card passes the top[0] <= Ten test. A
// smaller level code is a higher level, so fourLevel holds for openings at the four level or
// above. With support there, the hand only places the contract or passes.
void RespondToSuitPreempt(EngineContext& s, SuitIndex os, Call openingCall) {
    Game& g = s.game;
    const BiddingThresholds& t = g.bid.thresholds;
    const float count = ResponseCount(g);
    const auto& top = g.hands[g.currentSeat][os];
    const int own = OwnLength(g, os);
    const bool support = own >= 3 || (own == 2 && top[0] <= Ten);
    const bool fourLevel = openingCall.level <= LevelCodeOf(4);
    const SuitIndex longest = LongestSuit(g);
    const bool soundMajor =
        count >= t.minOpenPoints + 2 && IsMajorSuit(longest) && LongestLength(g) >= 5;

    if (support) {
        if (count > t.extraValuesPoints) return PlaceContract(s);
        if (fourLevel) return MakePass(s);
        if (IsMajorSuit(os)) {
            const float tricks = CountPlayingTricks(g);
            const bool notVul = g.seatNotVulnerable[g.currentSeat];
            // The side's vulnerability lowers the bar. When vulnerable, 3 playing tricks are
            // enough to raise to game; when not vulnerable, 4 are needed, so 3.5 tricks
            // non-vulnerable passes.
            if ((tricks >= 4 && notVul) || (tricks >= 3 && !notVul)) {
                BidSuit(g, os, LevelCodeOf(4), "RespondToPreempt: game raise");
                SeatInference& me = Me(g);
                me.shownMaxPoints = t.extraValuesPoints;
                me.shownMinLength[os] = 3;
                g.bid.fitAgreed = true;
                return;
            }
            return MakePass(s);
        }
        // With minor support but too little for the stronger calls, a sound five-card major is
        // still shown before the hand settles for a pass.
        if (soundMajor) return ThreeLevelMajor(g, longest, "RespondToPreempt: major over a minor");
        return MakePass(s);
    }
    if (fourLevel) return MakePass(s);
    // 3NT needs more than minOpenPoints + 2 and a protected notrump reading for this seat. The
    // range it shows starts at minOpenPoints + 3.
    if (count > t.minOpenPoints + 2 &&
        JudgeNoTrumpSafety(g, g.currentSeat, 4, false, g.bid.workSuit) == kProtected) {
        BidNotrump(g, LevelCodeOf(3), "RespondToPreempt: 3NT");
        Me(g).shownMinPoints = t.minOpenPoints + 3;
        return;
    }
    // Hearts over 3S would be too low; the hand passes rather than jump to game.
    if (soundMajor && longest < os)
        return ThreeLevelMajor(g, longest, "RespondToPreempt: new major");
    MakePass(s);
}

// value adds 10 to the hand's own points, and each threshold it is compared with is a combined
// one. Subtracting 10 gives what the call shows: if combinedGame were 26, 5C would need a value of
// 28 and show at least 18.
void RespondToGambling(EngineContext& s) {
    Game& g = s.game;
    const BiddingThresholds& t = g.bid.thresholds;
    const SuitIndex longest = LongestSuit(g);
    const int longLength = LongestLength(g);
    if (IsMinorSuit(longest) && longLength >= 5) {
        // A five-card minor here marks partner's long minor as the other one. With five clubs,
        // partner is marked with seven diamonds, and EvaluateRows runs before g.eval is read
        // below.
        g.shown[g.partnerSeat].shownMinLength[longest == Clubs ? Diamonds : Clubs] = 7;
        EvaluateRows(s.game, true);
    }
    const HandEvaluation& e = g.eval[g.currentSeat];
    const float value = e.handPoints + static_cast<float>(e.distributionPoints) + 10;
    SeatInference& me = Me(g);
    // The tests run in this order: slam strength first, then a pass when 3NT reads as protected,
    // then a six-card major game, then 5C. 4C is the call for every hand that is left.
    if (value >= t.combinedSlam) {
        BidSuit(g, Diamonds, LevelCodeOf(4), "RespondToPreempt: slam invitation over 3NT");
        me.shownMinPoints = t.combinedSlam - 10;
        GiveExplanation(s, Explain::GamblingSlamInvitation);
        return;
    }
    if (JudgeNoTrumpSafety(g, g.currentSeat, 4, false, g.bid.workSuit) == kProtected)
        return MakePass(s);
    if (IsMajorSuit(longest) && longLength >= 6 && value >= t.combinedGame) {
        BidSuit(g, longest, LevelCodeOf(4), "RespondToPreempt: major game over 3NT");
        me.shownMinPoints = t.combinedGame - 10;
        me.shownMinLength[longest] = 6;
        return;
    }
    if (value >= t.combinedGame + 2) {
        BidSuit(g, Clubs, LevelCodeOf(5), "RespondToPreempt: 5C pass or correct");
        me.shownMinPoints = t.combinedGame + 2 - 10;
        return;
    }
    BidSuit(g, Clubs, LevelCodeOf(4), "RespondToPreempt: 4C pass or correct");
    me.shownMaxPoints = t.combinedGame + 1 - 10;
}

}  // namespace

void RespondToWeakTwo(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    // The opening is read as the declarer seat's last call, and os is its strain less one.
    // Anything outside suit indexes 0 to 3 passes at once.
    const Call openingCall = g.lastCallBySeat[g.declarerSeat];
    const SuitIndex os = openingCall.strain - 1;
    b.openerSuit = os;
    if (os < 0 || os > 3) return MakePass(s);
    const float count = ResponseCount(g);
    SeatInference& me = Me(g);
    auto positive = [&] {
        BidNotrump(g, LevelCodeOf(2), "RespondToWeakTwo: 2NT positive");
        me.shownMinPoints = t.twoOverOnePoints + 1;
        GiveExplanation(s, Explain::WeakTwoPositive);
    };

    if (CombinedLength(g, os) < 8) {
        // With no eight-card fit, partner's shown minimum bounds this hand's length. For example,
        // partner shown with six leaves this hand at most one.
        me.shownMaxLength[os] = 7 - PartnerMinLength(g, os);
        const SuitIndex longest = LongestSuit(g);
        if (count <= t.twoOverOnePoints + 2 && LongestLength(g) >= 6) {
            BidSuit(g, longest, CheapestLevel(g, longest), "RespondToWeakTwo: own long suit");
            me.firstBidSuit = longest;
            me.shownMaxPoints = t.twoOverOnePoints;
            me.shownMinLength[longest] = 5;
            return;
        }
        if (count <= t.twoOverOnePoints) return MakePass(s);
        return positive();
    }

    // With a fit, the same sum gives a floor: partner shown with six means at least two cards
    // here.
    me.shownMinLength[os] = 8 - PartnerMinLength(g, os);
    b.fitAgreed = true;
    if (count <= t.constructivePoints) return MakePass(s);
    if (count <= t.twoOverOnePoints + 2) {
        BidSuit(g, os, openingCall.level - 1, "RespondToWeakTwo: single raise");
        me.shownMinPoints = t.constructivePoints + 1;
        me.shownMaxPoints = t.twoOverOnePoints + 2;
        return;
    }
    // Up to jumpShiftPoints, a major goes to game, while a minor has no game raise and shows the
    // 2NT positive instead. Stronger hands go to InvestigateSlam, and the points floor is written
    // after it returns.
    if (count <= t.jumpShiftPoints) {
        if (!IsMajorSuit(os)) return positive();
        BidSuit(g, os, LevelCodeOf(4), "RespondToWeakTwo: game raise");
        me.shownMinPoints = t.twoOverOnePoints + 3;
        me.shownMaxPoints = t.jumpShiftPoints;
        return;
    }
    InvestigateSlam(s, 1);
    Me(g).shownMinPoints = t.jumpShiftPoints + 1;
}

void RespondToFlannery(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    const float count = ResponseCount(g);
    SeatInference& me = Me(g);
    auto relay = [&] { BidNotrump(g, LevelCodeOf(2), "RespondToFlannery: 2NT relay"); };

    // Spades are tested first, so a hand with eight-card fits in both majors plays in spades. A
    // hand with no eight-card major fit, or one above twoOverOnePoints + 2, takes the 2NT relay,
    // which records nothing about the hand.
    if (CombinedLength(g, Spades) >= 8)
        b.workSuit = Spades;
    else if (CombinedLength(g, Hearts) >= 8)
        b.workSuit = Hearts;
    else
        return relay();

    const SuitIndex w = b.workSuit;
    me.shownMinLength[w] = 8 - PartnerMinLength(g, w);
    if (count <= t.constructivePoints) {
        b.fitAgreed = true;
        BidSuit(g, w, LevelCodeOf(2), "RespondToFlannery: two of the major");
        me.shownMaxPoints = t.constructivePoints;
        return;
    }
    if (count <= t.twoOverOnePoints + 2) {
        b.fitAgreed = true;
        BidSuit(g, w, LevelCodeOf(3), "RespondToFlannery: three of the major");
        me.shownMinPoints = t.constructivePoints + 1;
        me.shownMaxPoints = t.twoOverOnePoints;
        return;
    }
    relay();
}

void RespondToPreempt(EngineContext& s) {
    Game& g = s.game;
    const Call openingCall = g.lastCallBySeat[g.declarerSeat];
    const SuitIndex os = openingCall.strain - 1;
    g.bid.openerSuit = os;
    // The Gambling 3NT is caught before the range test on os, which only suits pass.
    if (openingCall.isBid() && openingCall.strain == StrainNotrump) return RespondToGambling(s);
    if (os < 0 || os > 3) return MakePass(s);
    RespondToSuitPreempt(s, os, openingCall);
}

}  // namespace quorv
