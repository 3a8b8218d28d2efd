/*
 * Judges the hand of currentSeat without changing the game. RateLongSuit, HasStopper,
 * HasDoubleStopper and CountPlayingTricks read the seat's sorted cards, where c[0] is the top
 * card. Ranks compare so that a higher card is smaller: c <= Queen means a queen or better, and 4
 * - value scores ace 4 down to jack 1. JudgeNoTrumpSafety combines shortness, honours and
 * partner's shown lengths and points, and leans on the stopper tests for suits the opponents have
 * shown.
 */
#include "bidding/judgement.h"

#include "model/evaluation.h"
#include "model/numbers.h"

namespace quorv {

namespace {

const std::array<MaybeRank, 13>& Cards(const Game& g, Seat seat, SuitIndex suit) {
    return g.hands[seat][suit];
}

}  // namespace

std::string_view RateLongSuit(const Game& g, int standard) {
    const Seat seat = g.currentSeat;
    const int n = g.lengthBySlot[seat][0];
    const auto& c = Cards(g, seat, g.suitOrder[seat][0]);
    bool strong;
    // Standard 1 wants six cards headed by the queen or better, or exactly five whose second card
    // is a ten or better. Otherwise it needs seven cards with the third card a ten or better or
    // the second a king or better, or six with the third a jack or better.
    if (standard == 1)
        strong = (n >= 6 && c[0] <= Queen) || (n == 5 && c[1] <= Ten);
    else
        strong = (n >= 7 && c[2] <= Ten) || (n >= 7 && c[1] <= King) || (n >= 6 && c[2] <= Jack);
    return strong ? kStrong : kWeak;
}

bool HasStopper(const Game& g, SuitIndex suit) {
    const Seat seat = g.currentSeat;
    const auto& c = Cards(g, seat, suit);
    // A singleton needs the ace, a doubleton the king or better, and three cards the queen or
    // better; four or more cards always count as stopped.
    switch (g.length(seat, suit)) {
        case 0:
            return false;
        case 1:
            return c[0] == Ace;
        case 2:
            return c[0] <= King;
        case 3:
            return !(c[0] > Queen);
        default:
            return true;
    }
}

bool HasDoubleStopper(const Game& g, SuitIndex suit) {
    const Seat seat = g.currentSeat;
    const int n = g.length(seat, suit);
    if (n <= 1) return false;
    // A doubleton counts only when its second card is a king or better, i.e. ace-king.
    if (n == 2) return !(Cards(g, seat, suit)[1] > King);
    const float losers = SuitLosers(g, seat, suit);
    return n == 3 ? losers <= 1.5f : losers <= 2;
}

float CountPlayingTricks(const Game& g) {
    const Seat seat = g.currentSeat;
    float total = 0;
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        const auto& c = Cards(g, seat, suit);
        const int n = g.length(seat, suit);
        float honours = 0;
        if (n == 1) {
            honours = c[0] == Ace ? 1 : 0;
        } else if (n == 2) {
            if (c[0] == Ace)
                honours = c[1] == King ? 2 : c[1] == Queen ? 1.5f : 1;
            else if (c[0] == King)
                honours = 1;
        } else if (n >= 3) {
            if (c[0] == Ace) {
                if (c[1] == King)
                    honours = c[2] == Queen ? 3 : c[2] == Jack ? 2.5f : 2;
                else if (c[1] == Queen)
                    honours = c[2] == Jack ? 2.5f : 1.5f;
                else
                    honours = 1;
            } else if (c[0] == King) {
                if (c[1] == Queen)
                    honours = c[2] == Jack ? 2 : 1.5f;
                else
                    honours = 1;
            } else if (c[0] == Queen) {
                honours = c[1] == Jack ? 1 : 0.5f;
            }
        }
        // Length tricks count only in suits of four or more whose third card is a jack or better.
        // Example: AKQ and two small give 3 honour tricks plus 2 for length, 5 in all.
        const float length = n >= 4 && c[2] <= Jack ? static_cast<float>(n - 3) : 0;
        total += honours + length;
    }
    return total;
}

std::string_view JudgeNoTrumpSafety(const Game& g, Seat seat, int level, bool longSuitExcuse,
                                    SuitIndex suit) {
    const Seat partner = PartnerOf(seat);
    const SeatInference& p = g.shown[partner];
    const bool partnerBidNotrump =
        g.lastCallBySeat[partner].isBid() && g.lastCallBySeat[partner].strain == StrainNotrump;

    // 1. Shortness.
    const int shortest = g.lengthBySlot[seat][3];
    // A void is always vulnerable. Above level 2 a singleton is too, unless partner may hold three
    // or more cards in it.
    if (shortest == 0) return kVulnerable;
    if (level > 2 && shortest == 1 && p.shownMaxLength[g.suitOrder[seat][3]] < 3)
        return kVulnerable;

    // 2. The best honour holding of the suits of two or more cards.
    int bestTop = 0;
    // Example: AQ gives 4 + 2 = 6 and KJ gives 3, because a jack second adds nothing. More than 6
    // lowers the divisor for a balanced partner's share below.
    for (SuitIndex t = 0; t < 4; ++t) {
        if (g.length(seat, t) < 2) continue;
        const auto& c = Cards(g, seat, t);
        if (!(c[0] <= King)) continue;
        int count = 4 - c[0].value();
        if (c[1] <= Queen) count += 4 - c[1].value();
        bestTop = std::max(bestTop, count);
    }

    // 3. Each suit, longest first, against what partner has shown.
    std::string_view answer = kProtected;
    bool partnerShowsVoid = false;
    for (int x : p.shownMaxLength) partnerShowsVoid = partnerShowsVoid || x == 0;
    for (int slot = 0; slot < 4; ++slot) {
        const SuitIndex t = g.suitOrder[seat][slot];
        const int n = g.lengthBySlot[seat][slot];
        int u;
        // A shown minimum other than 0, or a maximum other than 9, means partner has shown
        // something in the suit, so the combined length is n plus that minimum.
        if (p.shownMinLength[t] != 0 || p.shownMaxLength[t] != 9) {
            u = n + p.shownMinLength[t];
        } else {
            int minSum = 0, maxSum = 0, maxCount = 0;
            for (SuitIndex o = 0; o < 4; ++o) {
                if (o == t) continue;
                minSum += p.shownMinLength[o];
                if (p.shownMaxLength[o] < 9) {
                    maxSum += p.shownMaxLength[o];
                    ++maxCount;
                }
            }
            // Otherwise partner's share comes from the other suits: 1 card if they show five or
            // more cards there, else 2. With caps on some of them, e.g. a single cap of 2, (13 -
            // 2) / 3 - 1 adds 2.
            u = n + (minSum >= 5 ? 1 : 2);
            if (maxCount > 0 && maxSum <= 5)
                u = n + static_cast<int>(DivTrunc(13 - maxSum, 4 - maxCount)) - 1;
        }
        int v;
        const int pMin = p.shownMinPoints;
        // v estimates the points working in the suit: partner's share depends on partner's shape
        // and shown lengths, and the seat's own jack-or-better honours are added on top.
        if (partnerBidNotrump || g.eval[partner].shapeClass == ShapeClass::Balanced)
            v = static_cast<int>(DivTrunc(pMin - 1, bestTop > 6 ? 3 : 4));
        else if (p.shownMinLength[t] >= 4)
            v = static_cast<int>(DivTrunc(pMin - 3, 4));
        else if (p.shownMinLength[t] == 0 && p.shownMaxLength[t] <= 1)
            v = 0;
        else if (partnerShowsVoid)
            v = static_cast<int>(DivTrunc(pMin - 1, 3));
        else
            v = static_cast<int>(DivTrunc(pMin - 6, 4));
        for (const MaybeRank& c : Cards(g, seat, t))
            if (c <= Jack) v += 4 - c.value();
        // Example: at level 3 a suit with u = 5 and v = 2 meets u <= level + 2 with v < 3, so the
        // answer is kVulnerable and the loop stops.
        if ((u <= level && v < 5) || (u <= level + 1 && v < 4) || (u <= level + 2 && v < 3)) {
            answer = kVulnerable;
            break;
        }
    }

    // 4. Stoppers in the suits the opponents have shown.
    bool missingSingle = false, missingDouble = false;
    for (SuitIndex t = 0; t < 4; ++t) {
        // Only suits where either opponent has shown four or more cards need a stopper; the first
        // suit lacking one decides which flag is set.
        if (g.shown[g.lhoSeat].shownMinLength[t] < 4 && g.shown[g.rhoSeat].shownMinLength[t] < 4)
            continue;
        if (!HasStopper(g, t)) {
            missingSingle = true;
            break;
        }
        if (!HasDoubleStopper(g, t)) {
            missingDouble = true;
            break;
        }
    }
    // 5. A long suit excuses a missing second stopper.
    if (missingDouble && longSuitExcuse && suit >= 0 && suit < 4 &&
        (g.length(g.currentSeat, suit) >= 6 || p.shownMinLength[suit] >= 6))
        missingDouble = false;
    // 6.
    if (missingSingle || missingDouble) return partnerBidNotrump ? kProtected : kVulnerable;
    return answer;
}

}  // namespace quorv
