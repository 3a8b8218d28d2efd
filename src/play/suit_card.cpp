/*
 * Chooses a card within one suit for the play engine: a low card among equals, third-hand and
 * cheap winning plays, cashing order, and a lead card matched against a table of Top patterns.
 * Most functions read the relative-rank tables through Top, RelAt and CardAt, and return a
 * position in the current seat's holding, with 0 for the top card. PickAmongEqualLowCards draws
 * from the engine's random stream, so the order of calls shapes later draws.
 */
#include "play/suit_card.h"

#include "model/engine_context.h"
#include "model/numbers.h"
#include "play/analysis.h"
#include "play/estimates.h"

namespace quorv::play {

int ChooseLowCard(EngineContext& s, Seat seat, SuitIndex suit) {
    const Game& g = s.game;
    int low = 0, runTop = 0;
    PickAmongEqualLowCards(s, suit, low, runTop);
    // A declarer with more entries outside trump than partner plays the top of the run of equals
    // instead of the low card.
    if (Declares(g, seat)) {
        SuitIndex trump = TrumpSuit(g);
        if (EntriesOutsideSuit(g, seat, trump) > EntriesOutsideSuit(g, PartnerOf(seat), trump))
            return runTop;
    }
    return low;
}

void PickAmongEqualLowCards(EngineContext& s, SuitIndex suit, int& low, int& runTop) {
    const Game& g = s.game;
    const Seat me = g.currentSeat;
    const int count = Len(g, me, suit);
    const int v = RelAt(g, me, suit, count - 1).valueOr(0);
    int top = v;
    // Walks r down from v while Top at r is Ours, so top ends at the smallest relative rank
    // reached. r never goes below 1.
    for (int r = v; Ours(Top(g, suit, r));) {
        top = r;
        if (r > 1)
            --r;
        else
            break;
    }
    int u = v;
    // u extends down from v while Top is 1 and the rank just above is not 2.
    for (int r = v; r >= 1 && Top(g, suit, r) == 1 && Top(g, suit, r - 1) != 2; --r) u = r;
    runTop = count - 1;
    for (int r = top; r <= u; ++r) {
        int p = PositionOfRel(g, me, suit, r);
        if (p >= 0) {
            runTop = p;
            break;
        }
    }
    float x = s.rng.next();
    int pu = PositionOfRel(g, me, suit, u);
    low = x > 0.5f && pu >= 0 ? pu : count - 1;
}

void EqualRangeFromTop(const Game& g, SuitIndex suit, int& first, int& last) {
    int i = RelAt(g, g.currentSeat, suit, 0).valueOr(0);
    // first is the top card's relative rank. last then extends up the indices while Top is 1,
    // stopping at 12.
    first = last = i;
    while (i <= 12 && Top(g, suit, i) == 1) last = i++;
}

void EqualRangeFromBottom(const Game& g, SuitIndex suit, int& first, int& last) {
    int n = RelAt(g, g.currentSeat, suit, Len(g, g.currentSeat, suit) - 1).valueOr(0);
    // Mirror of EqualRangeFromTop: starts at my lowest card and extends down while Top is 1,
    // stopping at 1.
    first = last = n;
    while (n >= 1 && Top(g, suit, n) == 1) last = n--;
}

int ThirdHandPlay(EngineContext& s) {
    const Game& g = s.game;
    const TrickRecord& t = CurrentTrick(g);
    const SuitIndex x = t.suitLed;
    // When partner is winning, a low card is played. Otherwise the search runs from the bottom for
    // a card whose index is below the winning rank, never taking position 0. Failing that, the
    // lowest card is played.
    if (t.winningSeat == g.partnerSeat) return ChooseLowCard(s, g.currentSeat, x);
    const int count = Len(g, g.currentSeat, x);
    for (int p = count - 1; p >= 1; --p)
        if (CardAt(g, g.currentSeat, x, p) < t.winningRank) return p;
    return count - 1;
}

namespace {

// From the top card, the cheapest card equal to it on a ranking of the suit.
int CheapestOfTopRun(const Game& g, SuitIndex x, const std::array<int, 13>& ranking) {
    const Seat me = g.currentSeat;
    int p = 0;
    // Advances while the next card's ranking is exactly one more. For example, rankings 3, 4, 5, 7
    // give p = 2.
    while (p + 1 < Len(g, me, x) && CardAt(g, me, x, p + 1).has() &&
           ranking[CardAt(g, me, x, p + 1).value()] == ranking[CardAt(g, me, x, p).value()] + 1)
        ++p;
    return p;
}

}  // namespace

int PlayToWinCheaply(EngineContext& s, int lhoCount, int lhoTop, int rhoTop) {
    Game& g = s.game;
    const TrickRecord& t = CurrentTrick(g);
    const SuitIndex x = t.suitLed;
    const int W = t.winningRank;
    const Seat me = g.currentSeat;
    const int count = Len(g, me, x);
    const int played = CardsPlayed(g);
    // Applies when CardsPlayed is 3, when LHO's maximum length is zero, or when lhoCount is 0.
    if (played == 3 || g.maxSuitLengthInPlay[g.lhoSeat][x] == 0 || lhoCount == 0) {
        int result = ChooseLowCard(s, me, x);
        // Deviates from the low card when partner is not winning, or when my length exceeds
        // partner's by more than one.
        if (Len(g, g.partnerSeat, x) + 1 < count || t.winningSeat != g.partnerSeat) {
            // When CardsPlayed is 2, both the sure-trick count and partner's length count one
            // more.
            int st = static_cast<int>(RoundHalfEven(SureTricksInSuit(g, me, x)));
            int pc = Len(g, g.partnerSeat, x);
            if (played == 2) {
                ++st;
                ++pc;
            }
            // Unblocks from a doubleton headed by relative rank 0 when both counts exceed two.
            if (count == 2 && st > 2 && pc > 2 && RelAt(g, me, x, 0) == 0) {
                Trace(s, "sblocco il compagno");
                return 0;
            }
            // Otherwise the lowest card whose index is below W is played, if there is one.
            for (int p = count - 1; p >= 0; --p)
                if (CardAt(g, me, x, p) < W) return p;
        }
        return result;
    }
    // First choice is the lowest card beating both W and LHO's top. Next is the lowest non-top
    // card beating W and LHO's second card, with 12 used when LHO holds one card. After that comes
    // a card exactly one index below W, then the low card.
    if (lhoTop >= 0) {
        int result = ChooseLowCard(s, me, x);
        for (int p = count - 1; p >= 0; --p) {
            MaybeRank c = CardAt(g, me, x, p);
            if (c < W && c < lhoTop) return p;
        }
        int l2 = 12;
        if (lhoCount > 1) l2 = CardAt(g, g.lhoSeat, x, 1).valueOr(12);
        for (int p = count - 1; p >= 1; --p) {
            MaybeRank c = CardAt(g, me, x, p);
            if (c < W && c < l2) return p;
        }
        for (int p = count - 1; p >= 0; --p)
            if (CardAt(g, me, x, p) == W - 1) return p;
        return result;
    }
    if (rhoTop >= 0) {
        // Removes RHO's known cards from a copy of the ranking and shifts every higher index down
        // by one. For example, indices 3 and 5 with RHO holding 4 become rankings 3 and 4, so they
        // count as touching.
        std::array<int, 13> ranking = g.relativeRank[x];
        for (int p = 0; p < Len(g, g.rhoSeat, x); ++p) {
            MaybeRank c = CardAt(g, g.rhoSeat, x, p);
            if (!c.has()) continue;
            ranking[c.value()] = -1;
            for (int r = c.value() + 1; r < 13; ++r)
                if (ranking[r] >= 0) ranking[r] -= 1;
        }
        return CheapestOfTopRun(g, x, ranking);
    }
    return CheapestOfTopRun(g, x, g.relativeRank[x]);
}

int PickCashingCard(const Game& g, SuitIndex suit) {
    // count is the number of consecutive relative ranks from 0 whose Top is Ours.
    int count = 0;
    while (count < 13 && Ours(Top(g, suit, count))) ++count;
    const int myLen = Len(g, g.currentSeat, suit), partnerLen = Len(g, g.partnerSeat, suit);
    const int partnerTop = RelAt(g, g.partnerSeat, suit, 0).valueOr(12);
    if (partnerTop < count && myLen > partnerLen && partnerLen > 1) return myLen - 1;
    return 0;
}

int PickLeadCardFromSuit(Game& g, SuitIndex suit) {
    PlayState& a = g.play;
    const int opp = a.opponentsSuitLength[suit];
    const int myLen = Len(g, g.currentSeat, suit);
    const int top = 0, low = myLen - 1;
    int T[6];
    // T holds the Top values of relative ranks 0 to 5. Together with the opponents' length, these
    // select a row of the pattern table below.
    for (int k = 0; k < 6; ++k) T[k] = Top(g, suit, k);
    auto o12 = [](int o) { return o == 1 || o == 2; };
    auto neg = [](int o) { return o < 0; };
    // Returns the low card, also setting partnerMustWin when mark is true.
    auto lowWithMark = [&](bool mark) {
        if (mark) a.partnerMustWin = true;
        return low;
    };
    if (opp == 4 && T[0] == 1 && T[1] == -1 && o12(T[2]) && T[3] == -1) return top;
    if (opp == 5 && o12(T[0]) && neg(T[1]) && o12(T[2]) && o12(T[3]) && neg(T[4]))
        return T[0] == 1 ? top : lowWithMark(RelAt(g, g.currentSeat, suit, low) > 4);
    if (opp == 3 && T[0] == 2 && T[1] == -1 && T[2] == 1 && T[3] == -1) return low;
    if (opp == 5 && T[0] == 1 && T[1] == -1 && o12(T[2]) && T[3] == -1 && T[4] == -1 && T[5] == -1)
        return top;
    if (opp == 4 && o12(T[0]) && o12(T[1]) && o12(T[2]) && T[3] == -1 && T[4] == -1) {
        // With T values 1, 1, 1 (sum 3) or 2, 1, 2 (sum 5) the top card is led; 1, 2, 1 (sum 4)
        // leads low.
        int sum = T[0] + T[1] + T[2];
        return sum == 3 || sum == 5 ? top : low;
    }
    if (opp == 4 && o12(T[0]) && o12(T[1]) && o12(T[2]) && T[3] == -1 && T[4] >= 0)
        return T[0] + T[1] + T[2] == 5 ? low : top;
    if (opp == 3 && T[0] == 2 && neg(T[1]) && o12(T[2]) && o12(T[3]) && neg(T[4]))
        return T[2] + T[3] == 3 ? top : low;
    if (opp == 4 && T[0] == 1 && neg(T[1]) && T[2] == 2 && T[3] == 2 && neg(T[4])) return low;
    if (opp == 4 && T[0] == 2 && neg(T[1]) && o12(T[2]) && o12(T[3]) && neg(T[4]) && neg(T[5]))
        return T[2] + T[3] == 3 ? top : low;
    if (opp == 4 && o12(T[0]) && o12(T[1]) && neg(T[2]) && neg(T[3]))
        return T[0] + T[1] == 3 ? low : top;
    if (opp == 5 && o12(T[0]) && o12(T[1]) && neg(T[2]) && neg(T[3]) && T[4] == 1 && neg(T[5]))
        return T[0] + T[1] < 3 ? top : lowWithMark(true);
    if ((opp == 4 || opp == 5) && o12(T[0]) && o12(T[1]) && neg(T[2]) && o12(T[3]) && neg(T[4])) {
        // A partner doubleton headed by the jack gets the low card.
        if (Len(g, g.partnerSeat, suit) == 2 && CardAt(g, g.partnerSeat, suit, 0) == Jack)
            return low;
        if (RelAt(g, g.currentSeat, suit, 0) == 0) return top;
        return lowWithMark(true);
    }
    if (opp == 3 && neg(T[0]) && T[1] == 2 && T[2] == 2 && neg(T[3]) && T[4] == 1) return low;
    if (opp == 3 && o12(T[0]) && T[1] == 3 - T[0] && neg(T[2]) && T[3] == 1 && neg(T[4]))
        return lowWithMark(true);

    // No table row matched, so the choice falls back on lengths and top relative ranks.
    const int partnerLen = Len(g, g.partnerSeat, suit);
    const int myTopRel = RelAt(g, g.currentSeat, suit, 0).valueOr(0);
    const int partnerTopRel = RelAt(g, g.partnerSeat, suit, 0).valueOr(0);
    const int expected = ExpectedLongestOppHolding(opp);
    if (myLen > partnerLen && partnerLen >= 2 && (partnerTopRel < expected || partnerTopRel == 0))
        return low;
    if (partnerLen == 1 && partnerTopRel <= myTopRel + 1) return low;
    if (myTopRel == 2 && myLen == 2) return top;
    // The top card is led unless the suit is flagged to avoid and the opponents hold more than two
    // cards.
    if (a.avoidLeadSuit[suit] != 1 || opp <= 2) return top;
    return low;
}

}  // namespace quorv::play
