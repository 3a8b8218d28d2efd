// Later rounds: answers to partner's asks, conventional continuations,
// the defending side's calls, and contract placement otherwise.
#include "bidding/auction_terms.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/helpers.h"

namespace quorv {

namespace {

void Lebensohl(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatInference& me = Me(g);
    const HandEvaluation& e = g.eval[g.currentSeat];
    // weakLimit is the combined game total minus the 1NT maximum; with 25 and 17, for example, it
    // is 8. The phase and interferenceSuit are set before any call.
    const float strength = e.handPoints + static_cast<float>(e.distributionPoints);
    const int weakLimit = b.thresholds.combinedGame - b.thresholds.oneNTMax;
    b.interferenceSuit = b.lebensohlSuit;
    SetBiddingPhase(g, BiddingPhase::LaterRounds);
    GiveExplanation(s, Explain::Lebensohl);
    const SuitIndex ix = b.interferenceSuit;
    const SuitIndex s1 = g.suitOrder[g.currentSeat][0];
    const int len1 = g.lengthBySlot[g.currentSeat][0];
    // A long suit with an index above the interference suit and too few points shows a weak hand.
    // With clubs the seat passes instead of bidding.
    if (s1 > ix && strength < weakLimit) {
        me.shownMinLength[s1] = 5;
        me.shownMaxPoints = weakLimit - 1;
        if (s1 == Clubs) return MakePass(g);
        return BidSuit(g, s1, LevelCodeOf(3), "Lebensohl: weak suit");
    }
    const SuitIndex otherMajor = ix == Spades ? Hearts : Spades;
    if (IsMajorSuit(ix) && OwnLength(g, otherMajor) >= 4) {
        BidSuit(g, ix, LevelCodeOf(3), "Lebensohl: cue-bid");
        me.shownMinLength[ix] = 3;
        me.shownMinLength[otherMajor] = 4;
        me.shownMinPoints = weakLimit;
        return;
    }
    // Any four-card major still takes the cue-bid, but only the interference suit's length is
    // recorded.
    if (OwnLength(g, Spades) >= 4 || OwnLength(g, Hearts) >= 4) {
        BidSuit(g, ix, LevelCodeOf(3), "Lebensohl: cue-bid");
        me.shownMinLength[ix] = 3;
        me.shownMinPoints = weakLimit;
        return;
    }
    // 3NT when the long suit does not follow the interference suit or has at most four cards; the
    // shown lengths mark three in the interference suit and four in each minor.
    if (s1 >= ix || len1 <= 4) {
        BidNotrump(g, LevelCodeOf(3), "Lebensohl: 3NT");
        me.shownMinLength[ix] = 3;
        if (IsMajorSuit(ix)) me.shownMaxLength[otherMajor] = 3;
        me.shownMinLength[Diamonds] = 4;
        me.shownMinLength[Clubs] = 4;
    } else {
        BidSuit(g, s1, LevelCodeOf(3), "Lebensohl: long suit");
        me.shownMinLength[s1] = 5;
    }
    me.shownMinPoints = weakLimit;
}

}  // namespace

void LaterRoundBid(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const Call p = g.lastCallBySeat[g.partnerSeat];
    const Call own = g.lastCallBySeat[g.currentSeat];
    const bool crodo = b.openingType == opening::Crodo;
    // Partner's 4NT is an ask only while its aces are unshown (acesShown -1).
    const bool ask4NT = p == Call::Bid(4, StrainNotrump) && Partner(g).acesShown == -1;
    const bool ask5NT = p == Call::Bid(5, StrainNotrump);
    // Gerber applies only after this seat's own 1NT or 2NT, outside a Flannery auction; the
    // 5-level ask counts only once 4-level Gerber was answered.
    const bool gerber4C =
        b.openingType != opening::Flannery && b.active.gerber &&
        (own == Call::Bid(1, StrainNotrump) || own == Call::Bid(2, StrainNotrump)) &&
        p == Call::Bid(4, 4);
    const bool gerber5C = p == Call::Bid(5, 4) && b.gerberAsked;
    const bool biddingSide =
        g.currentSeat == g.declarerSeat || g.currentSeat == PartnerOf(g.declarerSeat);

    if (biddingSide) {
        if (ask4NT) {
            // Once Gerber was asked, a later 4NT is passed rather than answered.
            if (b.gerberAsked) return MakePass(g);
            AnswerBlackwood(s, g.partnerSeat == g.openerSeat && crodo ? 1 : 0, 2);
            b.slamPhase = SlamPhase::Off;
            return;
        }
        if (ask5NT) {
            // A 5NT that arrives after slam investigation has passed its start is passed.
            if (b.slamPhase > SlamPhase::Started) return MakePass(g);
            const SuitIndex gsf = b.grandSlamForceSuit;
            if (gsf >= 0 && b.active.grandSlamForce) {
                // Seven when the second card is a queen or better, i.e. two of the top three
                // honours.
                const bool twoTopHonours = g.hands[g.currentSeat][gsf][1] <= Queen;
                return BidSuit(g, gsf, twoTopHonours ? LevelCodeOf(7) : LevelCodeOf(6),
                               "LaterRoundBid: Grand Slam Force answer");
            }
            AnswerBlackwood(s, g.partnerSeat == g.declarerSeat && crodo ? 2 : 1, 1);
            b.slamPhase = SlamPhase::Off;
            return;
        }
        if (gerber4C) {
            // Recorded so that a later 5-level ask counts as Gerber and a 4NT is passed.
            b.gerberAsked = true;
            AnswerGerber(s, g.partnerSeat == g.openerSeat && crodo ? 1 : 0, 3);
            b.slamPhase = SlamPhase::Off;
            return;
        }
        if (gerber5C) {
            AnswerGerber(s, g.partnerSeat == g.declarerSeat && crodo ? 2 : 1, 2);
            b.slamPhase = SlamPhase::Off;
            return;
        }
        if (p == Call::Bid(2, StrainNotrump) && b.openingType == opening::StrongTwoClubs) {
            b.openingType = opening::TwoNT;
            RespondTo2NT(s);
            if (g.callWasBid) SetBiddingPhase(g, BiddingPhase::OpenerRebid);
            return;
        }
        if (p.isBid() && p.strain == StrainNotrump && p.level <= 5 &&
            g.currentSeat == g.openerSeat && g.callCount <= 8 && b.staymanFollowUp) {
            // The flag is cleared so this placement runs only once; partner is taken to hold four
            // spades.
            b.staymanFollowUp = false;
            g.shown[g.partnerSeat].shownMinLength[Spades] = 4;
            return PlaceContract(s);
        }
        if (p == Call::Bid(3, 4) && b.lebensohlSuit >= 0 && g.partnerSeat == g.openerSeat)
            return Lebensohl(s);
        if (b.slamPhase != SlamPhase::Off) return InvestigateSlam(s, 2);
        if (p.isDouble()) return MakePass(g);
        if (p.level == 2 && b.queenRelayPending) return AnswerQueenRelay(s);
        // Placement is the fallback; a seat that bids becomes the tracked seat.
        PlaceContract(s);
        if (g.callWasBid) g.declarerSeat = g.currentSeat;
        return;
    }

    // On the defending side, a double by partner or a redouble by either opponent leads to
    // SeekFitOrPass.
    if (p.isDouble() || g.lastCallBySeat[g.lhoSeat].isRedouble() ||
        g.lastCallBySeat[g.rhoSeat].isRedouble())
        return SeekFitOrPass(s);
    if ((ask4NT || gerber4C) && b.active.dopi) {
        AnswerDopi(s);
        if (g.callWasBid) g.declarerSeat = g.currentSeat;
        return;
    }
    const bool penalty = ShouldPenaltyDouble(s);
    // A penalty double needs an undoubled bid of the opponents.
    const bool doubleable = g.contract.isBid() && !OwnSideBid(g);
    if (g.doubled || !penalty || !doubleable) {
        PlaceContract(s);
        if (g.callWasBid) g.declarerSeat = g.currentSeat;
        return;
    }
    WriteCall(g, Call::Double(), "LaterRoundBid: penalty double");
    GiveExplanation(s, Explain::PenaltyDouble);
}

}  // namespace quorv
