// The opener's rebid after the three-suited 2D, a preempt or the Gambling
// 3NT, a natural strong two, the strong 2C, a weak two and the Flannery 2D.
#include "bidding/auction_terms.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

namespace {

// This is compared with partner's last call by four of the rebid routines below.
constexpr Call kTwoNotrump = Call::Bid(2, StrainNotrump);

// The routines below treat slot 0 as the longest suit and slot 3 as the shortest.
SuitIndex SlotSuit(const Game& g, int slot) { return g.suitOrder[g.currentSeat][slot]; }
int SlotLength(const Game& g, int slot) { return g.lengthBySlot[g.currentSeat][slot]; }

// Ace 4, king 3, queen 2, jack 1, nothing below.
int HonourValue(MaybeRank r) { return r <= Jack ? 4 - r.value() : 0; }
// Adds the honour values of the first two entries of the suit's holding. For example, ace then
// king gives 4 + 3 = 7, and a queen followed by a small card gives 2.
int TopTwoValue(const Game& g, SuitIndex suit) {
    const auto& cards = g.hands[g.currentSeat][suit];
    return HonourValue(cards[0]) + HonourValue(cards[1]);
}

bool Balanced(const Game& g) { return g.eval[g.currentSeat].shapeClass == ShapeClass::Balanced; }

}  // namespace

void RebidAfterRoman2D(EngineContext& s) {
    Game& g = s.game;
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    SeatInference& me = Me(g);
    const SuitIndex shortest = SlotSuit(g, 3);
    // Shows at least four cards in each of the three longer suits and at most one in the shortest.
    auto markShape = [&] {
        for (int slot = 0; slot < 3; ++slot) me.shownMinLength[SlotSuit(g, slot)] = 4;
        me.shownMaxLength[shortest] = 1;
    };
    // Over 2NT, opener names the short suit at the three level.
    if (partner == kTwoNotrump) {
        markShape();
        BidSuit(g, shortest, LevelCodeOf(3), "RebidAfterRoman2D: shortness");
        GiveExplanation(s, Explain::RomanShortness);
        return;
    }
    // A pass, double, redouble or notrump from partner is passed.
    if (!partner.isBid() || partner.strain == StrainNotrump) return MakePass(s);
    // When partner bid opener's short suit, opener shows the longest suit at its cheapest level.
    if (partner.strain == StrainOfSuit(shortest)) {
        markShape();
        const SuitIndex longest = SlotSuit(g, 0);
        BidSuit(g, longest, CheapestLevel(g, longest), "RebidAfterRoman2D: longest suit");
        return;
    }
    // Otherwise opener records four cards in the suit of the highest bid and passes.
    if (HighestSuit(g) >= 0) me.shownMinLength[HighestSuit(g)] = 4;
    MakePass(s);
}

void RebidAfterWeakTwo(EngineContext& s) {
    Game& g = s.game;
    // Any answer other than 2NT goes to the ordinary contract placement.
    if (g.lastCallBySeat[g.partnerSeat] != kTwoNotrump) return PlaceContract(s);
    const HandEvaluation& e = g.eval[g.currentSeat];
    const float points = e.handPoints + static_cast<float>(e.distributionPoints);
    SeatInference& me = Me(g);
    const SuitIndex longest = SlotSuit(g, 0), second = SlotSuit(g, 1);
    // A four-card second suit is shown before any feature.
    if (SlotLength(g, 1) >= 4) {
        BidSuit(g, second, LevelCodeOf(3), "RebidAfterWeakTwo: second suit");
        me.secondBidSuit = second;
        me.shownMinLength[second] = 4;
        return;
    }
    // A feature needs more than 10 points, exactly three or more cards in a major, and the ace as
    // its top card. It shows exactly three cards and at least 11 points.
    if (points > 10 && SlotLength(g, 1) >= 3 && IsMajorSuit(second) &&
        g.hands[g.currentSeat][second][0] == Ace) {
        BidSuit(g, second, LevelCodeOf(3), "RebidAfterWeakTwo: feature");
        me.shownMinLength[second] = 3;
        me.shownMaxLength[second] = 3;
        me.shownMinPoints = 11;
        return;
    }
    // With the default opening minimum of 12, this needs 10 points and a long suit rated strong.
    if (points >= g.bid.thresholds.minOpenPoints - 2 && RateLongSuit(g, 2) == kStrong) {
        BidNotrump(g, LevelCodeOf(3), "RebidAfterWeakTwo: 3NT");
        me.shownMinPoints = 10;
    } else {
        BidSuit(g, longest, LevelCodeOf(3), "RebidAfterWeakTwo: long suit again");
    }
    // Reached only by the 3NT and long-suit rebids, so the earlier returns record no six-card
    // suit.
    me.shownMinLength[longest] = 6;
}

void RebidAfterFlannery(EngineContext& s) {
    Game& g = s.game;
    const float points = ResponseCount(g);
    const int extra = g.bid.thresholds.extraValuesPoints;
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    SeatInference& me = Me(g);

    // Unless partner relayed with 2NT, a three-level suit bid is raised to game with 14 or more,
    // and anything else is passed.
    if (partner != kTwoNotrump) {
        // 3NT is game already: no raise past it.
        if (points >= 14 && partner.isBid() && partner.level == LevelCodeOf(3) &&
            partner.strain != StrainNotrump)
            return BidOrPass(g, Call{partner.strain, LevelCodeOf(4)}, "RebidAfterFlannery: game");
        return MakePass(s);
    }
    GiveExplanation(s, Explain::FlanneryRelayAnswer);
    const int minorLength = SlotLength(g, 2);
    if (minorLength <= 2) {
        if (minorLength == 2) {
            me.shownMinLength[Clubs] = 2;
            me.shownMaxLength[Diamonds] = 2;
        }
        // With the default extraValuesPoints of 15, a hand below 14 bids 3H and shows at most 13.
        if (points < extra - 1) {
            BidSuit(g, Hearts, LevelCodeOf(3), "RebidAfterFlannery: minimum");
            me.shownMaxPoints = extra - 2;
            return;
        }
        me.shownMinPoints = 14;
        // 3NT needs exactly two cards in the slot-2 suit and a top-two value of at least 4 in each
        // minor, such as a king and a jack (3 + 1).
        const bool minorsHeld =
            minorLength == 2 && TopTwoValue(g, Diamonds) >= 4 && TopTwoValue(g, Clubs) >= 4;
        if (minorsHeld)
            BidNotrump(g, LevelCodeOf(3), "RebidAfterFlannery: 3NT with the minors held");
        else
            BidSuit(g, Spades, LevelCodeOf(3), "RebidAfterFlannery: maximum");
        return;
    }
    const SuitIndex minor = SlotSuit(g, 2), other = SlotSuit(g, 3);
    // A three-card minor is shown at the three level, and the other suit then holds at most one
    // card.
    if (minorLength == 3) {
        me.shownMinPoints = 14;
        BidSuit(g, minor, LevelCodeOf(3), "RebidAfterFlannery: three-card minor");
        me.shownMinLength[minor] = 3;
        me.shownMaxLength[other] = 1;
        return;
    }
    // A four-card minor jumps to the four level and shows a void in the other suit.
    me.shownMinPoints = 15;
    BidSuit(g, minor, LevelCodeOf(4), "RebidAfterFlannery: four-card minor");
    me.shownMinLength[minor] = 4;
    me.shownMaxLength[other] = 0;
}

void RebidAfterPreempt(EngineContext& s) {
    Game& g = s.game;
    const Call own = g.lastCallBySeat[g.currentSeat];
    // A suit bid already made by opener leads to the later-round logic; a notrump opening carries
    // on below.
    if (own.isBid() && own.strain != StrainNotrump) return LaterRoundBid(s);
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    // Over partner's clubs up to the four level, a clubs preempt passes and any other longest suit
    // bids diamonds at the contract's level. Either way, seven cards are recorded in the longest
    // suit.
    if (partner.isBid() && partner.strain == StrainOfSuit(Clubs) &&
        partner.level <= LevelCodeOf(4)) {
        const SuitIndex longest = SlotSuit(g, 0);
        if (longest == Clubs)
            MakePass(s);
        else
            BidSuit(g, Diamonds, g.contract.level, "RebidAfterPreempt: correct to diamonds");
        Me(g).firstBidSuit = longest;
        Me(g).shownMinLength[longest] = 7;
        return;
    }
    PlaceContract(s);
}

void RebidAfterStrongTwo(EngineContext& s) {
    Game& g = s.game;
    bool allStopped = true;
    // The loop stops at the first suit without a stopper.
    for (SuitIndex suit = Spades; suit <= Clubs && allStopped; ++suit)
        allStopped = HasStopper(g, suit);
    // Game is checked first, so a hand with every suit stopped still passes once game is reached.
    if (IsGameReached(g, s.options.rubberMode)) return MakePass(s);
    if (allStopped) {
        BidNotrump(g, LevelCodeOf(3), "RebidAfterStrongTwo: 3NT");
        return;
    }
    // The combined minimum is own points plus partner's shown minimum, rounded half to even, and
    // it is set before BidWithoutFit runs.
    g.bid.combinedMinPoints = static_cast<float>(
        RoundHalfEven(g.eval[g.currentSeat].handPoints + Partner(g).shownMinPoints));
    BidWithoutFit(s, false, g.bid.workSuit);
}

void RebidAfterStrong2C(EngineContext& s) {
    Game& g = s.game;
    const BiddingThresholds& t = g.bid.thresholds;
    const Call partner = g.lastCallBySeat[g.partnerSeat];
    SeatInference& me = Me(g);
    const SuitIndex longest = SlotSuit(g, 0);
    auto longestSuit = [&](const char* rule) {
        me.firstBidSuit = longest;
        me.shownMinLength[longest] = 5;
        BidSuit(g, longest, CheapestLevel(g, longest), rule);
    };

    if (partner == Call::Bid(2, StrainOfSuit(Diamonds))) {
        if (!Balanced(g)) return longestSuit("RebidAfterStrong2C: long suit over 2D");
        ShowBalanced(me);
        // With twoNTMax 21, for example, 23 or fewer points bid 2NT and show 22 to 23, while 24
        // bids 3NT and shows at least 24.
        if (g.eval[g.currentSeat].handPoints <= t.twoNTMax + 2) {
            BidNotrump(g, LevelCodeOf(2), "RebidAfterStrong2C: 2NT");
            me.shownMinPoints = t.twoNTMax + 1;
            me.shownMaxPoints = t.twoNTMax + 2;
        } else {
            BidNotrump(g, LevelCodeOf(3), "RebidAfterStrong2C: 3NT");
            me.shownMinPoints = t.twoNTMax + 3;
        }
        return;
    }
    // Over 2NT, opener asks with 3C and sets staymanAsked for the later rounds.
    if (partner == kTwoNotrump) {
        BidSuit(g, Clubs, LevelCodeOf(3), "RebidAfterStrong2C: Stayman");
        g.bid.staymanAsked = true;
        GiveExplanation(s, Explain::StrongTwoClubsStayman);
        return;
    }
    // Notrump at the current level needs a protected judgement, a balanced hand and a contract
    // already at the three level or higher.
    if (JudgeNoTrumpSafety(g, g.currentSeat, 4, false, g.bid.workSuit) == kProtected &&
        Balanced(g) && g.contract.level >= LevelCodeOf(3)) {
        BidNotrump(g, g.contract.level, "RebidAfterStrong2C: notrump");
        return;
    }
    // At any level other than two, the contract is placed; at the two level, the longest suit is
    // bid with five or more cards shown.
    if (g.contract.level != LevelCodeOf(2)) return PlaceContract(s);
    longestSuit("RebidAfterStrong2C: long suit");
}

}  // namespace quorv
