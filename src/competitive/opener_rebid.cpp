// The opener's second call after the opponents have come in over one of a suit.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// Chooses the opener's rebid after an opponent has come in, according to the current contract's
// level: one level, two level, or a pass at three or higher. Weak hands at the one level look for
// a new suit, a rebid of their own suit, or 1NT. Stronger ones jump, bid notrump, or hand over to
// one of two shared rebid routines picked by the longestSuitFirst flag. At the two level a minimum
// hand that is not doubled goes to PlaceContract, and the lambdas write the lengths and points
// each call shows.
void TwoSuiter(EngineContext& s) {
    if (s.game.bid.active.longestSuitFirst)
        ChooseRebidStrongHand(s);
    else
        ChooseRebidTwoSuiter(s);
}

}  // namespace

void OpenerRebidInCompetition(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    const float strength = h.strength();
    const SuitIndex I = HighestSuit(g);
    const bool stopper = g.doubled ? false : (I < 0 || HasStopper(g, I));
    const Call own = g.lastCallBySeat[h.seat];
    const SuitIndex longest = h.suitAt(0), second = h.suitAt(1);
    const bool minorOpening = IsMinorSuit(b.openerSuit);
    const LevelCode level = g.contract.level;
    const bool ownSuitKnown = own.isBid() && own.strain > 0;

    // Bids the suit of this seat's last call levelsUp levels above it, since a lower code is a
    // higher level: after a one-level opening, 1 gives a simple rebid and 2 a jump. Without a
    // known suit bid it passes.
    const auto rebidOwn = [&](int levelsUp, const char* rule) {
        if (ownSuitKnown)
            Bid(g, SuitOfStrain(own.strain), own.level - levelsUp, rule);
        else
            MakePass(g);
    };
    const auto oneSuitedRecords = [&] {
        // The longest suit's range is written after the blanket cap of three, so any limit it sets
        // for that suit takes the place of the cap.
        for (SuitIndex x = 0; x < 4; ++x) h.me.shownMaxLength[x] = 3;
        h.lengthRange(longest, 5, 9);
    };
    const auto balancedRecords = [&] {
        h.points(t.maxRebidPoints + 1, t.strongBalancedMax);
        for (int& n : h.me.shownMaxLength) n = 4;
        if (b.openerSuit >= 0 && !b.active.romanClub) h.me.shownMinLength[b.openerSuit] = 3;
    };

    if (level == LevelCodeOf(1)) {
        if (strength <= t.extraValuesPoints) {
            // Scans slots 2 down to 0 of the seat's suit order and bids the first suit with four
            // or more cards that ranks above the interference suit.
            for (int slot = 2; slot >= 0; --slot) {
                const SuitIndex x = h.suitAt(slot);
                if (h.lenAt(slot) < 4 || !RanksAbove(x, I)) continue;
                b.workSuit = x;
                Bid(g, x, LevelCodeOf(1), "OpenerRebidInCompetition: new suit");
                h.me.shownMaxPoints = t.extraValuesPoints;
                h.me.secondBidSuit = x;
                h.me.shownMinLength[x] = 4;
                return;
            }
            // True when the contract is doubled and its declarer sits on the other side, the seat
            // parity differing from this seat's.
            const bool opponentDoubled = g.doubled && (g.declarerSeat % 2) != (h.seat % 2);
            if (RanksAbove(longest, second) && h.lenAt(1) >= 5) {
                TwoSuiter(s);
                h.me.shownMinLength[second] = 5;
            } else if (RateLongSuit(g, 1) == kStrong) {
                if (opponentDoubled) {
                    MakePass(g);
                    return;
                }
                rebidOwn(1, "OpenerRebidInCompetition: own suit");
                h.me.shownMaxPoints = t.extraValuesPoints;
                for (SuitIndex x = 0; x < 4; ++x) h.me.shownMaxLength[x] = 4;
                h.lengthRange(longest, 5, 9);
            } else if ((I >= 0 && stopper) || (g.declarerSeat == g.partnerSeat && g.doubled)) {
                BidNotrump(g, LevelCodeOf(1), "OpenerRebidInCompetition: 1NT");
            } else {
                MakePass(g);
            }
            return;
        }
        if (h.eval.shapeClass == ShapeClass::OneSuited) {
            oneSuitedRecords();
            if (strength <= t.maxRebidPoints || minorOpening) {
                rebidOwn(2, "OpenerRebidInCompetition: jump in the own suit");
                // The minimum is raised only when the long suit ranks above the interference suit.
                if (RanksAbove(longest, I)) h.me.shownMinPoints = t.extraValuesPoints + 1;
            } else {
                BidNotrump(g, LevelCodeOf(3), "OpenerRebidInCompetition: 3NT");
                h.me.shownMinPoints = t.maxRebidPoints + 1;
            }
        } else if (h.balanced()) {
            BidNotrump(g, LevelCodeOf(2), "OpenerRebidInCompetition: strong 2NT");
            balancedRecords();
        } else {
            TwoSuiter(s);
        }
        return;
    }
    if (level == LevelCodeOf(2)) {
        if (!g.doubled && strength <= t.extraValuesPoints) {
            PlaceContract(s);
            return;
        }
        // Over a 2NT interference there is no 2NT rebid: pass with nothing shown.
        const bool twoNTFree = BidStands(g, StrainNotrump, LevelCodeOf(2));
        if (h.eval.shapeClass == ShapeClass::OneSuited) {
            // A suit rebid is ruled out when the longest suit is the one the opponents bid.
            const bool suitRebid = longest != I && (strength <= t.maxRebidPoints || minorOpening);
            if (!suitRebid && !twoNTFree) {
                MakePass(g);
                return;
            }
            oneSuitedRecords();
            if (suitRebid) {
                h.me.shownMinPoints = t.extraValuesPoints + 1;
                // After a minor opening the suit rebid is chosen whatever the strength, so no
                // maximum is recorded there.
                if (!minorOpening) h.me.shownMaxPoints = t.maxRebidPoints;
                Bid(g, longest, CheapestLevel(g, longest), "OpenerRebidInCompetition: own suit");
            } else {
                BidNotrump(g, LevelCodeOf(2), "OpenerRebidInCompetition: 2NT");
                h.points(t.maxRebidPoints + 1, t.strongBalancedMax);
            }
        } else if (h.balanced()) {
            if (!twoNTFree) {
                MakePass(g);
                return;
            }
            BidNotrump(g, LevelCodeOf(2), "OpenerRebidInCompetition: 2NT");
            balancedRecords();
        } else if (second != I) {
            TwoSuiter(s);
        } else {
            Bid(g, longest, CheapestLevel(g, longest), "OpenerRebidInCompetition: longest suit");
            h.points(t.extraValuesPoints + 1, t.maxRebidPoints);
        }
        return;
    }
    MakePass(g);
}

}  // namespace quorv
