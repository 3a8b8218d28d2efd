// A defender coming in after the opening side has opened and responded.
#include "bidding/auction_terms.h"
#include "bidding/engine.h"
#include "bidding/inference.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"

namespace quorv {

// T is the highest suit in the auction and is stored as the interference suit. T < 0 means a
// notrump contract, where no stopper is needed. A smaller level code is a higher level, so level -
// 1 is one level above the contract.
void ActAfterResponse(EngineContext& s) {
    Game& g = s.game;
    BiddingState& b = g.bid;
    const BiddingThresholds& t = b.thresholds;
    SeatView h(g);
    const SuitIndex T = HighestSuit(g);
    b.interferenceSuit = T;
    const float strength = h.strength();
    const bool stopper = T < 0 || HasStopper(g, T);
    const SuitIndex longest = h.suitAt(0);
    const LevelCode level = g.contract.level;

    const auto overcall = [&](SuitIndex x, LevelCode at, const char* rule) {
        Bid(g, x, at, rule);
        h.me.firstBidSuit = x;
        h.me.shownMinLength[x] = 5;
    };

    if (T < 0) {
        if (strength > t.extraValuesPoints) {
            if (h.balanced()) {
                // When DoubleOrPass returns false, the hand returns with no points or lengths
                // shown.
                if (!DoubleOrPass(g, "ActAfterResponse: double of notrump")) return;
                h.me.shownMinPoints = t.extraValuesPoints + 1;
                h.everySuit(2, 4);
                GiveExplanation(s, Explain::TakeoutDouble);
            } else {
                overcall(longest, level - 1, "ActAfterResponse: strong suit over notrump");
                h.me.shownMinPoints = t.extraValuesPoints + 1;
            }
        } else if (((RateLongSuit(g, 1) == kStrong && strength >= t.minOpenPoints) ||
                    (RateLongSuit(g, 2) == kStrong && strength >= t.minOpenPoints - 2)) &&
                   longest != b.openerSuit) {
            // Without extra values, the hand comes in only with a long suit rated strong at
            // RateLongSuit 1 and opening points, or rated strong at 2 with two points less. It
            // never bids the opener's suit.
            overcall(longest, level - 1, "ActAfterResponse: suit over notrump");
            h.points(t.minOpenPoints, t.extraValuesPoints);
        } else {
            MakePass(g);
            h.me.shownMaxPoints = t.minOpenPoints;
        }
        return;
    }
    // Below weakTwoMinPoints + 2 the hand passes over any suit contract.
    if (strength < t.weakTwoMinPoints + 2) {
        MakePass(g);
        h.me.shownMaxPoints = t.minOpenPoints - 1;
        return;
    }
    if (level == LevelCodeOf(1) && strength <= t.extraValuesPoints) {
        // Only the two longest slots are tried, skipping T and any suit under five cards. The
        // first suit that qualifies is bid at its cheapest level.
        for (int slot = 0; slot < 2; ++slot) {
            const SuitIndex x = h.suitAt(slot);
            if (x == T || h.lenAt(slot) < 5) continue;
            overcall(x, CheapestLevel(g, x), "ActAfterResponse: five-card suit");
            h.me.shownMinPoints = t.weakTwoMinPoints + 2;
            return;
        }
        MakePass(g);
        h.me.shownMaxPoints = t.extraValuesPoints;
        return;
    }
    if (level >= LevelCodeOf(2) && strength > t.extraValuesPoints) {
        // Unbalanced hands bid their longest suit. Balanced hands bid 1NT only with the contract
        // at the one level and a stopper in T. Otherwise they double, or pass when the contract is
        // already doubled or no double is possible.
        if (!h.balanced()) {
            overcall(longest, CheapestLevel(g, longest), "ActAfterResponse: strong suit");
            h.me.shownMinPoints = t.minOpenPoints;
        } else if (level == LevelCodeOf(1) && stopper) {
            BidNotrump(g, level, "ActAfterResponse: 1NT");
            h.me.shownMinPoints = t.extraValuesPoints + 1;
            h.everySuit(2, 4);
        } else if (g.doubled || !CanDouble(g)) {
            MakePass(g);
        } else {
            h.me.shownMinPoints = t.extraValuesPoints + 1;
            MakeTakeoutDouble(s);
        }
        return;
    }
    MakePass(g);
    h.me.shownMaxPoints = t.minOpenPoints - 1;
}

}  // namespace quorv
