// The second hand over a 1NT opening: ASTRO, Landy, Cappelletti, the double
// and natural overcalls.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "competitive/overcall_values.h"
#include "model/engine_context.h"

namespace quorv {

// Picks the second hand's call over a 1NT opening. It tries ASTRO, then Landy, then Cappelletti,
// each only when enabled, then an action for a hand in the 1NT range, then a natural overcall, and
// passes otherwise. The first branch whose test holds acts, writes into the seat's shown ranges
// what its call promises, and returns, so an earlier convention wins when two could apply. Point
// tests are offsets of W from OvercallValues, so they drop by two in the balancing seat. Level
// codes fall as the level rises: here 5 is the two level and 4 the three level.
void OvercallOneNT(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    SeatView h(g);
    const ConventionFlags& c = b.active;
    const BiddingThresholds& t = b.thresholds;
    const OvercallValues v = OvercallValues::Of(g);
    const float P = v.points;
    const int W = v.w;
    const bool majorIn = IsMajorSuit(v.longest) || IsMajorSuit(v.second);
    const bool spadesIn = v.longest == Spades || v.second == Spades;
    const bool heartsIn = v.longest == Hearts || v.second == Hearts;
    // The conventional calls need W + 2 to W + 5 points; with W at 6 that is 8 to 11 inclusive.
    const bool conventionalRange = W + 2 <= P && P <= W + 5;

    // Cleared on every call, so the flag reports only an ASTRO call made by this seat now.
    b.astroOvercallUsed = false;

    if (c.oneNTDefenceAstro && v.longLength >= 5 && v.secondLength >= 4 && conventionalRange &&
        majorIn) {
        b.astroOvercallUsed = true;
        h.points(W, W + 6);
        if (spadesIn) {
            Bid(g, Diamonds, 5, "OvercallOneNT: ASTRO spades");
            h.me.shownMinLength[Spades] = 4;
        } else {
            Bid(g, Clubs, 5, "OvercallOneNT: ASTRO hearts");
            h.me.shownMinLength[Hearts] = 4;
            h.me.shownMaxLength[Spades] = 3;
        }
        GiveExplanation(s, Explain::Astro);
        return;
    }

    if (c.oneNTDefenceLandy && P >= W + 3 && h.len(Spades) >= 4 && h.len(Hearts) >= 4) {
        Bid(g, Clubs, 5, "OvercallOneNT: Landy");
        h.me.shownMinPoints = W + 3;
        h.me.shownMinLength[Spades] = h.me.shownMinLength[Hearts] = 4;
        GiveExplanation(s, Explain::Landy);
        return;
    }

    // 5-4 in the minors has no Cappelletti call: the natural rules decide.
    const bool minorFiveFour = !majorIn && v.secondLength == 4;
    // In the last arm neither major is among the two longest suits and the minor 5-4 is excluded,
    // so the second suit holds five cards, which is why five is recorded for both minors.
    if (c.oneNTDefenceCappelletti && v.longLength >= 5 && conventionalRange && !minorFiveFour) {
        b.cappellettiOvercallUsed = true;
        h.points(W, W + 6);
        if (v.secondLength < 4) {
            Bid(g, Clubs, 5, "OvercallOneNT: Cappelletti one suit");
        } else if (spadesIn && heartsIn) {
            Bid(g, Diamonds, 5, "OvercallOneNT: Cappelletti majors");
            h.me.shownMinLength[Spades] = h.me.shownMinLength[Hearts] = 4;
        } else if (heartsIn) {
            Bid(g, Hearts, 5, "OvercallOneNT: Cappelletti hearts and a minor");
            h.me.shownMinLength[Hearts] = 4;
        } else if (spadesIn) {
            Bid(g, Spades, 5, "OvercallOneNT: Cappelletti spades and a minor");
            h.me.shownMinLength[Spades] = 4;
        } else {
            BidNotrump(g, 5, "OvercallOneNT: Cappelletti minors");
            h.me.shownMinLength[Diamonds] = h.me.shownMinLength[Clubs] = 5;
        }
        GiveExplanation(s, Explain::Cappelletti);
        return;
    }

    if (P >= t.oneNTMin) {
        if (h.balanced()) {
            // When DoubleOrPass reports false, nothing about the hand is recorded.
            if (!DoubleOrPass(g, "OvercallOneNT: double")) return;
            h.me.shownMinPoints = t.oneNTMin;
            h.everySuit(2, 4);
            GiveExplanation(s, Explain::TakeoutDouble);
        } else {
            Bid(g, v.longest, 4, "OvercallOneNT: strong long suit");
            h.me.firstBidSuit = v.longest;
            h.me.shownMinLength[v.longest] = 5;
            h.me.shownMinPoints = t.oneNTMin;
        }
        return;
    }
    const bool sixCardSuit = RateLongSuit(g, 2) == kStrong && P >= W + 2;
    const bool fiveCardSuit =
        RateLongSuit(g, 1) == kStrong && P >= W + 2 && (t.oneNTMax < 16 || g.callCount == 3);
    if (sixCardSuit || fiveCardSuit) {
        Bid(g, v.longest, 5, "OvercallOneNT: natural overcall");
        h.me.firstBidSuit = v.longest;
        h.me.shownMinLength[v.longest] = sixCardSuit ? 6 : 5;
        h.points(W + 2, t.oneNTMin - 1);
        return;
    }
    MakePass(g);
    h.me.shownMaxPoints = W + 6;
}

}  // namespace quorv
