// The responder's first call after the strong and artificial openings: the
// Roman club, the three-suited 2D, CRODO 2C, the natural strong twos and the
// strong 2C. Mostly artificial steps; ResponderBid sets the phase and help key.
#include "bidding/auction_terms.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/helpers.h"
#include "model/words.h"

namespace quorv {

namespace {

// True when the first card held in the suit by currentSeat is the ace; RespondToCrodo uses it to
// collect the suits of its aces.
bool HoldsAce(const Game& g, SuitIndex suit) { return g.hands[g.currentSeat][suit][0] == Ace; }

}  // namespace

// Below constructivePoints the answer is the 1D negative. Otherwise the count and shape choose a
// one-level major, a two-level suit, 1NT or 2NT, and each branch records what it shows in Me(g).
void RespondToRomanClub(EngineContext& s) {
    Game& g = s.game;
    const BiddingThresholds& t = g.bid.thresholds;
    SeatInference& me = Me(g);
    const float count = ResponseCount(g);
    if (count < t.constructivePoints) {
        BidSuit(g, Diamonds, LevelCodeOf(1), "RespondToRomanClub: negative 1D");
        me.shownMaxPoints = t.constructivePoints - 1;
        GiveExplanation(s, Explain::ReadNegative);
        return;
    }
    const Seat seat = g.currentSeat;
    // The one-level candidate is the top slot when it is not clubs and has five cards. Otherwise
    // it is a non-club suit of four or more cards from the scan below, and it stays NoSuit when
    // none qualifies.
    SuitIndex oneLevel = NoSuit;
    if (g.suitOrder[seat][0] != Clubs && g.lengthBySlot[seat][0] >= 5) {
        oneLevel = g.suitOrder[seat][0];
    } else {
        // Slot 2 is tried before slots 1 and 0. Of the qualifying suits in the first three slots,
        // the one in the highest-numbered slot wins, and slot 3 is never looked at.
        for (int slot : {2, 1, 0}) {
            if (g.suitOrder[seat][slot] != Clubs && g.lengthBySlot[seat][slot] >= 4) {
                oneLevel = g.suitOrder[seat][slot];
                break;
            }
        }
    }
    const SuitIndex longest = LongestSuit(g);
    if (count <= t.twoOverOnePoints) {
        if (IsMajorSuit(oneLevel)) {
            BidSuit(g, oneLevel, LevelCodeOf(1), "RespondToRomanClub: one-level major");
            me.firstBidSuit = oneLevel;
            me.shownMinPoints = t.constructivePoints;
            me.shownMaxPoints = t.twoOverOnePoints;
            me.shownMinLength[oneLevel] = 4;
            if (oneLevel == Spades) me.shownMaxLength[Hearts] = 3;
            return;
        }
        BidSuit(g, longest, LevelCodeOf(2), "RespondToRomanClub: two-level suit");
        me.firstBidSuit = longest;
        me.shownMinPoints = t.constructivePoints;
        me.shownMinLength[longest] = 4;
        return;
    }
    if (g.eval[seat].shapeClass == ShapeClass::Balanced) {
        // 1NT covers four points of range. With twoOverOnePoints at 11, counts 12 to 15 bid 1NT,
        // and 16 or more bid 2NT, which records no maximum.
        if (count <= t.twoOverOnePoints + 4) {
            BidNotrump(g, LevelCodeOf(1), "RespondToRomanClub: 1NT");
            me.shownMinPoints = t.twoOverOnePoints + 1;
            me.shownMaxPoints = t.twoOverOnePoints + 4;
        } else {
            BidNotrump(g, LevelCodeOf(2), "RespondToRomanClub: 2NT");
            me.shownMinPoints = t.twoOverOnePoints + 5;
        }
        ShowBalanced(me);
        return;
    }
    BidSuit(g, longest, LevelCodeOf(2), "RespondToRomanClub: strong two-level suit");
    me.firstBidSuit = longest;
    // An unbalanced strong answer promises five cards and more points in a major, but only four
    // cards and the constructive minimum in a minor.
    if (IsMajorSuit(longest)) {
        me.shownMinPoints = t.twoOverOnePoints + 1;
        me.shownMinLength[longest] = 5;
    } else {
        me.shownMinPoints = t.constructivePoints;
        me.shownMinLength[longest] = 4;
    }
}

void RespondToRoman2D(EngineContext& s) {
    Game& g = s.game;
    const BiddingThresholds& t = g.bid.thresholds;
    SeatInference& me = Me(g);
    // A count equal to minResponsePoints still takes the weak answer, so the positive 2NT starts
    // one point higher and is bid whatever the shape.
    if (ResponseCount(g) <= t.minResponsePoints) {
        const SuitIndex longest = LongestSuit(g);
        BidSuit(g, longest, CheapestLevel(g, longest), "RespondToRoman2D: longest suit");
        me.firstBidSuit = longest;
        me.shownMaxPoints = t.minResponsePoints;
        me.shownMinLength[longest] = 4;
        return;
    }
    BidNotrump(g, LevelCodeOf(2), "RespondToRoman2D: positive 2NT");
    me.shownMinPoints = t.minResponsePoints + 1;
    GiveExplanation(s, Explain::ReadPositive);
}

// Lists the ace suits in own, then bids by their number: a point split with none, the ace's suit
// with one, a pattern step with two, the missing suit with three and 4NT with four.
void RespondToCrodo(EngineContext& s) {
    Game& g = s.game;
    SeatInference& me = Me(g);
    auto& own = g.bid.aceMap.ownAceSuits;
    own.fill(-1);
    int aces = 0;
    // The loop runs upward from Spades to Clubs, so own lists the ace suits in ascending index
    // order, and places past the aces found keep -1.
    for (SuitIndex suit = Spades; suit <= Clubs; ++suit)
        if (HoldsAce(g, suit)) own[aces++] = suit;

    // The limits 8 and 7 belong to the step scale, not to the thresholds.
    if (aces == 0) {
        if (ResponseCount(g) < 8) {
            BidSuit(g, Diamonds, LevelCodeOf(2), "RespondToCrodo: no ace, few points");
            me.shownMaxPoints = 7;
            GiveExplanation(s, Explain::CrodoNoAceFewPoints);
        } else {
            BidNotrump(g, LevelCodeOf(2), "RespondToCrodo: no ace, some points");
            me.shownMinPoints = 8;
            GiveExplanation(s, Explain::CrodoNoAceSomePoints);
        }
        return;
    }
    const Words& w = WordsFor(s.language());
    if (aces == 1) {
        const SuitIndex a = own[0];
        BidSuit(g, a, IsMajorSuit(a) ? LevelCodeOf(2) : LevelCodeOf(3), "RespondToCrodo: one ace");
        const std::string& word = w.callWords[StrainOfSuit(a)];
        // The first and third texts carry the same words in two languages. The suit word comes
        // from the call words for the current language.
        SetComment(s, "asso di " + word, "", "Ace of " + word);
        return;
    }
    if (aces == 2) {
        // With own in index order and suits indexed 0 to 3, the sum alone names the pair: 3 comes
        // only from 0+3 or 1+2, 1 only from 0+1 and 5 only from 2+3, while 2 and 4 fall to the
        // default.
        switch (own[0] + own[1]) {
            case 3:
                BidSuit(g, Hearts, LevelCodeOf(3), "RespondToCrodo: two aces of one colour");
                GiveExplanation(s, Explain::CrodoTwoAcesSameColour);
                return;
            case 1:
            case 5:
                BidSuit(g, Spades, LevelCodeOf(3), "RespondToCrodo: two aces of one rank");
                GiveExplanation(s, Explain::CrodoTwoAcesSameRank);
                return;
            default:
                BidNotrump(g, LevelCodeOf(3), "RespondToCrodo: two aces, colour and rank differ");
                GiveExplanation(s, Explain::CrodoTwoAcesDifferent);
                return;
        }
    }
    if (aces == 3) {
        // The four suit indexes add up to 6.
        const SuitIndex missing = 6 - (own[0] + own[1] + own[2]);
        BidSuit(g, missing, LevelCodeOf(4), "RespondToCrodo: three aces");
        const std::string& word = w.callWords[StrainOfSuit(missing)];
        SetComment(s, "3 assi - mancante " + word, "", "3 Aces - missing " + word);
        return;
    }
    BidNotrump(g, LevelCodeOf(4), "RespondToCrodo: four aces");
    GiveExplanation(s, Explain::CrodoFourAces);
}

void RespondToStrongTwo(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatInference& me = Me(g);
    const Call opening = g.lastCallBySeat[g.declarerSeat];
    // The opening's strain less one gives the suit index, kept in b.openerSuit. A notrump strain
    // falls outside Spades..Clubs, and the seat passes.
    b.openerSuit = opening.strain - 1;
    const SuitIndex os = b.openerSuit;
    if (os < Spades || os > Clubs) return MakePass(s);

    // Without an eight-card fit, a positive in the longest suit needs minResponsePoints or a long
    // suit rated kStrong. Otherwise the 2NT negative caps the count one below minResponsePoints.
    if (CombinedLength(g, os) < 8) {
        if (ResponseCount(g) >= t.minResponsePoints || RateLongSuit(g, 1) == kStrong) {
            const SuitIndex longest = LongestSuit(g);
            BidSuit(g, longest, CheapestLevel(g, longest), "RespondToStrongTwo: positive");
            me.shownMinPoints = t.minResponsePoints;
            me.firstBidSuit = longest;
            me.shownMinLength[longest] = 5;
        } else {
            BidNotrump(g, LevelCodeOf(2), "RespondToStrongTwo: negative 2NT");
            me.shownMaxPoints = t.minResponsePoints - 1;
            GiveExplanation(s, Explain::ReadNegative);
        }
        return;
    }
    // Shows what makes eight trumps with partner's known minimum: opposite a shown five, three.
    me.shownMinLength[os] = 8 - PartnerMinLength(g, os);
    b.fitAgreed = true;
    const float tricks = CountPlayingTricks(g);
    // Playing tricks grade the fit. Three or more start the slam search, one or more raise a major
    // to game and two or more take diamonds to 5D. Every other hand, including clubs below three
    // tricks, makes the single raise.
    if (tricks >= 3) {
        // The minimum shown is what lifts partner's known minimum to combinedSlam.
        me.shownMinPoints = t.combinedSlam - Partner(g).shownMinPoints;
        return InvestigateSlam(s, 1);
    }
    if (tricks >= 1 && IsMajorSuit(os))
        return BidSuit(g, os, LevelCodeOf(4), "RespondToStrongTwo: game raise");
    if (tricks >= 2 && os == Diamonds)
        return BidSuit(g, os, LevelCodeOf(5), "RespondToStrongTwo: 5D");
    BidSuit(g, os, LevelCodeOf(3), "RespondToStrongTwo: single raise");
}

void RespondToStrong2C(EngineContext& s) {
    Game& g = s.game;
    const BiddingThresholds& t = g.bid.thresholds;
    SeatInference& me = Me(g);
    if (ResponseCount(g) < t.constructivePoints) {
        BidSuit(g, Diamonds, LevelCodeOf(2), "RespondToStrong2C: negative 2D");
        me.shownMaxPoints = t.constructivePoints - 1;
        GiveExplanation(s, Explain::ReadNegative);
        return;
    }
    if (g.eval[g.currentSeat].shapeClass == ShapeClass::Balanced) {
        BidNotrump(g, LevelCodeOf(2), "RespondToStrong2C: 2NT");
        me.shownMinPoints = t.constructivePoints;
        ShowBalanced(me);
        return;
    }
    const SuitIndex longest = LongestSuit(g);
    // 2D is the negative answer, so a positive in a minor goes to the three level.
    BidSuit(g, longest, IsMajorSuit(longest) ? LevelCodeOf(2) : LevelCodeOf(3),
            "RespondToStrong2C: positive suit");
    me.firstBidSuit = longest;
    me.shownMinLength[longest] = 5;
    me.shownMinPoints = t.constructivePoints;
}

}  // namespace quorv
