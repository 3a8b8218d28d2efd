/*
 * Narrows what currentSeat has shown, relative to its partner's shown points and lengths. The
 * functions also test the contract level against game and slam limits and write a takeout double.
 * Each one reads and writes Game directly.
 */
#include "bidding/inference.h"

#include "bidding/engine.h"
#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/numbers.h"

namespace quorv {

void CapShownMax(Game& g, int target) {
    SeatInference& me = g.shown[g.currentSeat];
    // Example: target 26 and partner's shown maximum 15 give 26 - 7.5 - 1 = 17.5, which
    // RoundHalfEven makes 18. The result never drops below the seat's shown minimum.
    const double cap = target - g.shown[g.partnerSeat].shownMaxPoints / 2.0 - 1;
    if (cap < me.shownMaxPoints) me.shownMaxPoints = static_cast<int>(RoundHalfEven(cap));
    if (me.shownMaxPoints < me.shownMinPoints) me.shownMaxPoints = me.shownMinPoints;
}

void RaiseShownMin(Game& g, int target) {
    SeatInference& me = g.shown[g.currentSeat];
    SeatInference& partner = g.shown[g.partnerSeat];
    // An unset partner minimum is taken as half its shown maximum, e.g. 15 gives 8. With target 25
    // and partner minimum 12, the seat's minimum rises to 13, clamped to its own maximum.
    if (partner.shownMinPoints == 0)
        partner.shownMinPoints = static_cast<int>(RoundHalfEven(partner.shownMaxPoints / 2.0));
    const int need = target - partner.shownMinPoints;
    if (need > me.shownMinPoints) me.shownMinPoints = need;
    if (me.shownMinPoints > me.shownMaxPoints) me.shownMinPoints = me.shownMaxPoints;
}

void MarkNoVoid(Game& g) {
    for (int& n : g.shown[g.currentSeat].shownMinLength)
        if (n == 0) n = 1;
}

void RecordFitLength(Game& g, SuitIndex suit) {
    if (suit < 0 || suit > 3) return;
    // Assigns rather than raises, so partner's shown 5 cards sets 3 even over a larger earlier
    // value.
    g.shown[g.currentSeat].shownMinLength[suit] = 8 - g.shown[g.partnerSeat].shownMinLength[suit];
    g.bid.fitAgreed = true;
}

void ApplyRomanClubRule(Game& g) {
    SeatInference& me = g.shown[g.currentSeat];
    const SuitIndex opened = g.bid.openerSuit;
    if (opened < 0 || opened > 3) return;
    if (g.bid.active.romanClub) {
        me.shownMinLength[opened] = 4;
        me.firstBidSuit = opened;
    }
    me.shownMinLength[opened] += 1;
}

bool IsGameReached(const Game& g, bool rubberMode) {
    const Call c = g.contract;
    if (!c.isBid()) return false;
    if (!rubberMode) {
        if (c.strain == StrainNotrump) return c.level <= 4;
        if (c.strain <= 2) return c.level <= 3;
        return c.level <= 2;
    }
    const int partscore = IsNorthSouth(g.declarerSeat) ? g.rubberBelowNS : g.rubberBelowEW;
    const int needed = 100 - partscore;
    // With no partscore, needed is 100, and the limits below (4, 3 and 2) match the non-rubber
    // ones. Example: needed 40 in the middle group gives 6 - 39/30 = 5.
    int highest;
    if (c.strain == StrainNotrump)
        highest = needed <= 40 ? 6 : needed <= 70 ? 5 : 4;
    else if (c.strain <= 2)
        highest = 6 - static_cast<int>(DivTrunc(needed - 1, 30));
    else
        highest = 6 - static_cast<int>(DivTrunc(needed - 1, 20));
    return c.level <= highest;
}

bool IsSmallSlam(const Game& g) {
    return g.contract.strain >= 0 && g.contract.strain < 5 && g.contract.level == 1;
}
bool IsGrandSlam(const Game& g) {
    return g.contract.strain >= 0 && g.contract.strain < 5 && g.contract.level == 0;
}

void MakeTakeoutDouble(EngineContext& s) {
    Game& g = s.game;
    WriteCall(g, Call::Double(), "MakeTakeoutDouble");
    g.doubled = true;
    const int opened = g.bid.openerSuit;
    // For openerSuit 1 the marked suits are 2, 3 and 0; the added 4 keeps the modulo non-negative.
    for (int k = 1; k <= 3; ++k) g.shown[g.currentSeat].shownMinLength[(opened + k + 4) % 4] = 3;
    GiveExplanation(s, Explain::TakeoutDouble);
}

}  // namespace quorv
