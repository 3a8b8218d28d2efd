// The opener's partner after the opening of one of a suit has been doubled.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "model/engine_context.h"

namespace quorv {

// Chooses the call of the opener's partner after a one-of-a-suit opening was doubled, by strength
// band. Below constructivePoints it raises a major fit, passes a six- or seven-card fit, or bids a
// new suit, 1NT or the long suit. Up to twoOverOnePoints it redoubles or passes. Stronger hands
// bid game in a major fit, jump in a five-card suit, or bid notrump. Each call also records in
// h.me what it shows.
void RespondAfterOpeningDoubled(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    const SuitIndex O = b.openerSuit;
    const float strength = h.strength();
    // When openerSuit is negative (notrump), partner counts as showing no length.
    const int partnerLength = O >= 0 ? h.partner.shownMinLength[O] : 0;
    // For example, 3 cards held plus 5 shown by the opener gives a fit of 8.
    const int fit = h.len(O) + partnerLength;
    const bool majorFit = fit >= 8 && IsMajorSuit(O);
    const SuitIndex longest = h.suitAt(0);

    bool good = false;
    // A five-card longest suit that ranks above the opened suit becomes workSuit first, so it can
    // be shown at the one level.
    if (h.lenAt(0) >= 5 && RanksAbove(longest, O)) {
        b.workSuit = longest;
        good = true;
    }
    // Otherwise the third-longest, second-longest, then longest slot is tried for a four-card suit
    // above O; the first match stops the loop.
    for (int slot = 2; slot >= 0 && !good; --slot) {
        const SuitIndex x = h.suitAt(slot);
        if (h.lenAt(slot) >= 4 && RanksAbove(x, O)) {
            b.workSuit = x;
            good = true;
        }
    }
    const bool notrumpSafe = JudgeNoTrumpSafety(g, h.seat, 4, false, b.workSuit) == kProtected;
    // Records own length in O as the total minus partner's shown length, e.g. showLength(8) with 5
    // shown by partner records 3. Nothing is recorded when O is notrump.
    const auto showLength = [&](int total) {
        if (O >= 0) h.me.shownMinLength[O] = total - partnerLength;
    };
    const auto limitedPass = [&] {
        MakePass(g);
        h.me.shownMaxPoints = t.twoOverOnePoints;
    };
    // Caps at three cards every suit that ranks above O but below `below`. For example, with clubs
    // opened and `below` spades, hearts and diamonds are capped. With NoSuit (-1) no suit ranks
    // above it, so every suit above O is capped.
    const auto maxThreeAbove = [&](SuitIndex below) {
        for (SuitIndex x = 0; x < 4; ++x)
            if (RanksAbove(x, O) && !RanksAbove(x, below) && x != below) h.me.shownMaxLength[x] = 3;
    };

    if (strength < t.constructivePoints) {
        if (majorFit) {
            b.fitAgreed = true;
            // If minResponsePoints were 6 and constructivePoints 10: strength under 5 passes, 5 to
            // 6 raises to two showing 5–6, and above 6 jumps to three showing 7–9.
            if (strength < t.minResponsePoints - 1) {
                limitedPass();
                return;
            }
            if (strength <= t.minResponsePoints) {
                Bid(g, O, LevelCodeOf(2), "RespondAfterOpeningDoubled: raise");
                h.points(t.minResponsePoints - 1, t.minResponsePoints);
            } else {
                Bid(g, O, LevelCodeOf(3), "RespondAfterOpeningDoubled: jump raise");
                h.points(t.minResponsePoints + 1, t.constructivePoints - 1);
            }
            // Either raise promises enough cards to make eight with partner's shown length.
            showLength(8);
            return;
        }
        if (fit >= 6) {
            limitedPass();
            showLength(6);
            return;
        }
        // With romanClub active over a club opening it passes and records no limits.
        if (O == Clubs && b.active.romanClub) {
            MakePass(g);
            return;
        }
        if (good) {
            Bid(g, b.workSuit, LevelCodeOf(1), "RespondAfterOpeningDoubled: new suit");
            h.me.firstBidSuit = b.workSuit;
            h.me.shownMinLength[b.workSuit] = 4;
            maxThreeAbove(b.workSuit);
        } else if (notrumpSafe) {
            BidNotrump(g, LevelCodeOf(1), "RespondAfterOpeningDoubled: 1NT");
            maxThreeAbove(NoSuit);
        } else {
            Bid(g, longest, LevelCodeOf(2), "RespondAfterOpeningDoubled: long suit");
            h.me.firstBidSuit = longest;
            h.me.shownMinLength[longest] = 5;
            maxThreeAbove(NoSuit);
        }
        // All three weak actions cap points below constructivePoints and show at most one card in
        // the opened suit.
        h.me.shownMaxPoints = t.constructivePoints - 1;
        if (O >= 0) h.me.shownMaxLength[O] = 1;
        return;
    }
    if (strength <= t.twoOverOnePoints) {
        // Redouble needs a seven-card fit and a contract that is doubled but not yet redoubled.
        // Any other hand in this band passes, capped at twoOverOnePoints.
        if (fit >= 7 && g.doubled && !g.redoubled) {
            WriteCall(g, Call::Redouble(), "RespondAfterOpeningDoubled: redouble");
            h.points(t.constructivePoints, t.twoOverOnePoints);
            showLength(7);
        } else {
            limitedPass();
        }
        return;
    }
    if (majorFit) {
        Bid(g, O, LevelCodeOf(4), "RespondAfterOpeningDoubled: game raise");
        h.me.shownMinPoints = t.twoOverOnePoints + 1;
        showLength(8);
        return;
    }
    if (h.lenAt(0) >= 5) {
        // A long suit ranking above O is jumped to the two level, and any other suit to the three
        // level.
        Bid(g, longest, RanksAbove(longest, O) ? LevelCodeOf(2) : LevelCodeOf(3),
            "RespondAfterOpeningDoubled: jump in the long suit");
        h.me.shownMinPoints = t.twoOverOnePoints + 1;
        h.me.firstBidSuit = longest;
        h.me.shownMinLength[longest] = 5;
        return;
    }
    const float high = t.twoOverOnePoints;
    // With twoOverOnePoints at 12, strength 14 up to under 17 bids 3NT showing 14–16. Other strong
    // hands with protection bid 2NT, and unprotected ones pass.
    if (strength >= high + 2 && strength < high + 5 && notrumpSafe) {
        BidNotrump(g, LevelCodeOf(3), "RespondAfterOpeningDoubled: 3NT");
        h.points(t.twoOverOnePoints + 2, t.twoOverOnePoints + 4);
    } else if (notrumpSafe) {
        BidNotrump(g, LevelCodeOf(2), "RespondAfterOpeningDoubled: 2NT");
        h.me.shownMinPoints = t.twoOverOnePoints + 1;
    } else {
        MakePass(g);
    }
    // This runs after every notrump call and after the pass, so each path here shows at most four
    // cards in every suit.
    for (int& n : h.me.shownMaxLength) n = 4;
}

}  // namespace quorv
