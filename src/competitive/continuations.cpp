// The defending side's next call after partner has answered a conventional
// overcall or a takeout double.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"
#include "model/helpers.h"

namespace quorv {

// Picks the next call of a defender whose partner has answered. Preempt and weak-two openings go
// to PlaceContract. An ASTRO relay gets its fixed answers. After that, partner's 3NT, a contract
// at the three level or higher, partner's suit, 1NT, 2NT and a new two-level suit are handled in
// that order, and anything else goes to PlaceContract.
void ContinueInCompetition(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    const Call partnerCall = g.lastCallBySeat[g.partnerSeat];
    // A pass or double by partner is answered with a pass.
    if (!partnerCall.isBid()) {
        MakePass(g);
        return;
    }
    const float strength = h.strength();
    const SuitIndex O = b.openerSuit;
    // Any strain that is not positive, as for notrump, gives NoSuit.
    const SuitIndex partnerSuit =
        partnerCall.strain > 0 ? SuitOfStrain(partnerCall.strain) : NoSuit;
    // A new suit is a two-level bid ranking above O. When O is notrump nothing ranks above it, so
    // this is never true.
    const bool partnerNewSuit = partnerCall.level == LevelCodeOf(2) && RanksAbove(partnerSuit, O);
    const bool partnerThreeNT = partnerCall == Call::Bid(3, StrainNotrump);
    // With no opened suit (O negative), the hand counts as holding both a stopper and a double
    // stopper.
    const bool stopper = O < 0 || HasStopper(g, O);
    const bool doubleStopper = stopper && (O < 0 || HasDoubleStopper(g, O));
    const Call own = g.lastCallBySeat[h.seat];
    const SuitIndex longest = h.suitAt(0);
    const int longLength = h.lenAt(0);

    const auto bid = [&](SuitIndex x, LevelCode at, int minLength, const char* rule) {
        Bid(g, x, at, rule);
        h.me.firstBidSuit = x;
        h.me.shownMinLength[x] = minLength;
    };

    if (b.openingType == opening::Preempt || b.openingType == opening::WeakTwo) {
        PlaceContract(s);
        SetBiddingPhase(g, BiddingPhase::LaterRounds);
        return;
    }
    // Detects partner's relay: the contract and own last bid are both at the two level, and the
    // contract's strain code is one less than own strain code.
    const bool relay = g.contract.level == LevelCodeOf(2) && own.isBid() &&
                       own.level == LevelCodeOf(2) && g.contract.strain == own.strain - 1;
    // With ASTRO used, the choices are: pass with four cards in the relay suit, two spades with
    // exactly three spades, two of a long major, or three of the long minor.
    if (relay && b.astroOvercallUsed) {
        const SuitIndex relaySuit = HighestSuit(g);
        if (h.len(relaySuit) >= 4) {
            MakePass(g);
            h.me.shownMinLength[relaySuit] = 4;
        } else if (h.len(Spades) == 3) {
            Bid(g, Spades, LevelCodeOf(2), "ContinueInCompetition: ASTRO, three spades");
            h.me.shownMinLength[Spades] = 3;
        } else if (IsMajorSuit(longest)) {
            Bid(g, longest, LevelCodeOf(2), "ContinueInCompetition: ASTRO, long major");
            h.me.shownMinLength[longest] = 5;
        } else {
            Bid(g, longest, LevelCodeOf(3), "ContinueInCompetition: ASTRO, long minor");
            h.me.shownMinLength[longest] = 5;
        }
        return;
    }
    // Partner's 3NT is passed without extra values; stronger hands fall to the three-level branch
    // below.
    if (strength <= t.extraValuesPoints && partnerThreeNT) {
        MakePass(g);
        return;
    }
    // Level codes fall as the level rises (seven is code 0), so this catches every contract at the
    // three level or higher. The branches below therefore run only at the one or two level.
    if (g.contract.level <= LevelCodeOf(3)) {
        bid(longest, CheapestLevel(g, longest), 4, "ContinueInCompetition: longest suit");
        return;
    }
    // Partner's suit other than O that is not a new two-level suit: pass when weak, raise with
    // three-card support, jump in a strong long suit, or place the contract.
    if (partnerSuit >= 0 && partnerSuit != O && !partnerNewSuit) {
        if (strength <= t.extraValuesPoints) {
            MakePass(g);
            h.me.shownMaxPoints = t.extraValuesPoints;
        } else if (h.len(partnerSuit) >= 3 && strength <= t.maxRebidPoints) {
            // Subtracting one from the level code raises one level, e.g. from two to three.
            Bid(g, partnerSuit, partnerCall.level - 1, "ContinueInCompetition: raise");
            h.points(t.extraValuesPoints + 1, t.maxRebidPoints);
        } else if (RateLongSuit(g, 1) == kStrong && longest != O) {
            // One level above the cheapest bid for the long suit: code level-1 when the suit
            // outranks the highest suit, otherwise level-2.
            const LevelCode at = RanksAbove(longest, HighestSuit(g)) && g.contract.strain > 0
                                     ? g.contract.level - 1
                                     : g.contract.level - 2;
            bid(longest, at, 5, "ContinueInCompetition: jump in the long suit");
            h.me.shownMinPoints = t.maxRebidPoints + 1;
        } else {
            PlaceContract(s);
        }
        return;
    }
    // Over partner's 1NT the weak hand passes. A middle hand bids 2NT with a stopper or a
    // five-card suit without one. A strong hand bids 3NT, or three of a five-card suit only when
    // it lacks a stopper.
    if (partnerCall == Call::Bid(1, StrainNotrump)) {
        if (strength <= t.extraValuesPoints) {
            MakePass(g);
            h.me.shownMaxPoints = t.extraValuesPoints;
        } else if (strength <= t.maxRebidPoints) {
            if (stopper) {
                BidNotrump(g, LevelCodeOf(2), "ContinueInCompetition: 2NT");
            } else if (longLength >= 5 && longest != O) {
                bid(longest, LevelCodeOf(2), 5, "ContinueInCompetition: long suit");
            } else {
                MakePass(g);
                h.me.shownMaxPoints = t.extraValuesPoints;
                // This early return keeps the middle-band point range from being recorded for the
                // pass.
                return;
            }
            h.points(t.extraValuesPoints + 1, t.maxRebidPoints);
        } else {
            if (longLength >= 5 && longest != O && !stopper)
                bid(longest, LevelCodeOf(3), 5, "ContinueInCompetition: strong long suit");
            else
                BidNotrump(g, LevelCodeOf(3), "ContinueInCompetition: 3NT");
            h.me.shownMinPoints = t.maxRebidPoints + 1;
        }
        return;
    }
    if (partnerCall == Call::Bid(2, StrainNotrump)) {
        if (b.astroOvercallUsed) {
            // After ASTRO, 2NT asks for the longer minor; on equal length clubs are bid.
            if (h.len(Diamonds) > h.len(Clubs)) {
                Bid(g, Diamonds, LevelCodeOf(3), "ContinueInCompetition: the minor, diamonds");
                h.me.shownMinLength[Diamonds] = 4;
            } else {
                Bid(g, Clubs, LevelCodeOf(3), "ContinueInCompetition: the minor, clubs");
                h.me.shownMinLength[Clubs] = 4;
            }
        } else if (strength <= t.minOpenPoints + 1) {
            MakePass(g);
            h.me.shownMaxPoints = t.minOpenPoints + 1;
        } else {
            BidNotrump(g, LevelCodeOf(3), "ContinueInCompetition: 3NT");
            h.me.shownMinPoints = t.minOpenPoints + 2;
        }
        return;
    }
    // After partner's new suit, the choices in order are game in a major, 3NT with a double
    // stopper, three of a five-card major, or a one-level raise of the minor.
    if (partnerNewSuit) {
        if (IsMajorSuit(partnerSuit)) {
            Bid(g, partnerSuit, LevelCodeOf(4), "ContinueInCompetition: game in partner's major");
        } else if (doubleStopper) {
            BidNotrump(g, LevelCodeOf(3), "ContinueInCompetition: 3NT");
        } else if (IsMajorSuit(longest) && longLength >= 5) {
            bid(longest, LevelCodeOf(3), 5, "ContinueInCompetition: long major");
        } else {
            Bid(g, partnerSuit, partnerCall.level - 1, "ContinueInCompetition: raise the minor");
        }
        return;
    }
    PlaceContract(s);
}

// Answers partner's forced relay. Over notrump it bids three of a five-card minor, clubs first.
// Over diamonds it names its longest suit, passing when that suit is diamonds. Any other strain
// goes to BidWithoutFit. Every path ends in LaterRounds.
void ForcedContinuation(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatView h(g);
    const StrainCode strain = g.contract.strain;
    if (strain == StrainNotrump) {
        if (h.len(Clubs) >= 5) {
            Bid(g, Clubs, LevelCodeOf(3), "ForcedContinuation: clubs");
            h.me.shownMinLength[Clubs] = 5;
        } else if (h.len(Diamonds) >= 5) {
            Bid(g, Diamonds, LevelCodeOf(3), "ForcedContinuation: diamonds");
            h.me.shownMinLength[Diamonds] = 5;
        } else {
            BidWithoutFit(s, false, b.workSuit);
        }
    } else if (strain == StrainOfSuit(Diamonds)) {
        const SuitIndex longest = h.suitAt(0);
        // openerSuit is overwritten with this hand's longest suit, so later routines that read
        // openerSuit see this suit.
        b.openerSuit = longest;
        h.me.shownMinLength[longest] = 5;
        if (longest == Diamonds) {
            MakePass(g);
        } else {
            // Clubs go to the three level: two clubs would lie below the relay.
            Bid(g, longest, longest == Clubs ? LevelCodeOf(3) : LevelCodeOf(2),
                "ForcedContinuation: the long suit");
            h.me.firstBidSuit = longest;
        }
    } else {
        BidWithoutFit(s, false, b.workSuit);
    }
    SetBiddingPhase(g, BiddingPhase::LaterRounds);
}

}  // namespace quorv
