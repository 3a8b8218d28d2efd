#include "play/estimates.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "model/engine_context.h"
#include "model/helpers.h"
#include "model/numbers.h"
#include "play/analysis.h"

namespace quorv::play {

PartnershipSuit PartnershipSuitView(const Game& g, Seat seat, SuitIndex x) {
    const Seat partner = PartnerOf(seat);
    // The two holdings as sets of ranks: the ranks are 0..12, so reading the
    // set upwards is their sort. A rank in both hands (never in a real deal)
    // is counted twice, as a sort would.
    unsigned ranks = 0, twice = 0;
    for (Seat h : {seat, partner})
        for (int p = 0; p < Len(g, h, x); ++p)
            if (const MaybeRank c = CardAt(g, h, x, p); c.has()) {
                const unsigned bit = 1u << c.value();
                twice |= ranks & bit;
                ranks |= bit;
            }
    PartnershipSuit v;
    v.cards.fill(MaybeRank::None());
    int n = 0;
    for (unsigned left = ranks; left != 0 && n < 13; left &= left - 1) {
        const int r = __builtin_ctz(left);
        v.cards[n++] = MaybeRank(r);
        if ((twice >> r) & 1u && n < 13) v.cards[n++] = MaybeRank(r);
    }
    v.length = std::max(Len(g, seat, x), Len(g, partner, x));
    return v;
}

float SideSuitSureTricks(const Game& g, SuitIndex suit, int n,
                         const std::array<MaybeRank, 13>& holding) {
    std::array<int, 13> above = g.relativeRank[suit];
    if (g.trickNumber >= 1 && g.trickNumber <= 13) {
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        for (Seat q = 0; q < 4; ++q) {
            if (t.suitBySeat[q] != suit || t.rankBySeat[q] < 0) continue;
            above[t.rankBySeat[q]] = -1;
            for (int r = t.rankBySeat[q] + 1; r < 13; ++r)
                if (above[r] >= 0) above[r] -= 1;
        }
    }
    auto count = [&](int pos) {
        MaybeRank c = pos < 13 ? holding[pos] : MaybeRank::None();
        return c.has() ? above[c.value()] : 99;
    };
    int t = 0;
    for (int i = 1; i <= n && i <= 13; ++i) {
        if (count(i - 1) != i - 1) break;
        t = i;
    }
    const int opp = g.play.opponentsSuitLength[suit];
    if (t >= opp) return static_cast<float>(n);
    if (n < 4 || count(2) != 2) return static_cast<float>(t);
    if (opp <= 4) return static_cast<float>(n);
    int h4 = count(3);
    if (h4 > 4) return 3;
    if (h4 == 4) return 3.5f;
    return static_cast<float>(n);
}

float TrumpSuitSureTricks(const Game& g, SuitIndex suit, int n,
                          const std::array<MaybeRank, 13>& holding) {
    const int opp = g.play.opponentsSuitLength[suit];
    auto above = [&](int pos) {
        MaybeRank c = holding[pos];
        return c.has() ? g.relativeRank[suit][c.value()] : 13;
    };
    float v = 0;
    if (n <= 0) return 0;
    const int a1 = above(0), a2 = above(1), a3 = above(2), a4 = above(3);
    if (n == 1) {
        v = a1 == 0 ? 1 : 0;
    } else if (n == 2) {
        if (a1 == 0)
            v = opp < 2 ? 2 : a2 == 2 ? 1.5f : a2 == 1 ? 2 : 1;
        else if (a1 == 1)
            v = 1;
        else
            v = opp < 2 ? 1 : 0;
    } else if (a1 == 0) {
        if (a2 == 1)
            v = opp < 3 ? 3 : a3 == 2 ? 3 : a3 == 3 ? 2.5f : 2;
        else if (a2 == 2)
            v = opp < 2 ? 3 : a3 == 3 ? 2.5f : 1.5f;
        else
            v = opp < 2 ? 3 : opp == 2 ? 2 : 1;
    } else if (a1 == 1) {
        v = a2 == 2 ? (opp < 3 ? 2 : a3 == 3 ? 2 : 1.5f) : 1;
    } else if (a1 == 2) {
        v = opp < 3 ? 1 : a2 == 3 ? 1 : 0.5f;
    }
    float bonus = 0;
    if (n >= 4 && a3 <= 4) {
        bonus = static_cast<float>(n - 4);
        if (opp < 4)
            bonus += 1;
        else if (a4 > 4)
            bonus += 0;
        else if (a4 == 4 && a3 == 2)
            bonus += 0.5f;
        else
            bonus += 1;
    }
    return v + bonus;
}

float PossibleTricksInSuit(const Game& g, Seat seat, SuitIndex suit) {
    const PartnershipSuit v = PartnershipSuitView(g, seat, suit);
    return static_cast<float>(v.length) - HoldingLosersInPlay(g, suit, v.length, v.cards);
}

float SureTricksInSuit(const Game& g, Seat seat, SuitIndex suit) {
    const PartnershipSuit v = PartnershipSuitView(g, seat, suit);
    if (suit == TrumpSuit(g)) return TrumpSuitSureTricks(g, suit, v.length, v.cards);
    return SideSuitSureTricks(g, suit, v.length, v.cards);
}

namespace {

void CountTrace(EngineContext& s, int n, const char* what) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, n).ptr;
    SetCommentTrace(s.game, "ho ", std::string_view(number, static_cast<size_t>(end - number)),
                    what);
}

// Ruffs in `ruffer`'s hand of the cards the other hand cannot cash.
int RuffsIn(const Game& g, Seat ruffer, Seat other, SuitIndex trump) {
    int ruffs = 0;
    const int trumps = Len(g, ruffer, trump);
    for (SuitIndex x = 0; x < 4; ++x) {
        int k = static_cast<int>(
            RoundHalfEven(SideSuitSureTricks(g, x, Len(g, other, x), g.handsInPlay[other][x])));
        if (Len(g, ruffer, x) <= k) {
            int c = Len(g, other, x) - k;
            if (c >= trumps - ruffs) {
                ruffs = trumps;
                break;
            }
            ruffs += c;
        }
    }
    return ruffs;
}

}  // namespace

int CountTricksWithRuffs(EngineContext& s) {
    const Game& g = s.game;
    const Seat me = g.currentSeat, partner = g.partnerSeat;
    const SuitIndex trump = TrumpSuit(g);
    int winners = 0;
    for (SuitIndex x = 0; x < 4; ++x)
        if (x != trump)
            winners = static_cast<int>(RoundHalfEven(winners + SureTricksInSuit(g, me, x)));
    CountTrace(s, winners, " vincenti");
    if (trump < 0) return winners;
    int mine = RuffsIn(g, me, partner, trump);
    CountTrace(s, mine, " tagli dal vivo");
    int theirs = RuffsIn(g, partner, me, trump);
    CountTrace(s, theirs, " tagli dal morto");
    int trumpWinners = std::max(Len(g, me, trump) - mine, Len(g, partner, trump) - theirs);
    CountTrace(s, trumpWinners, " atout vincenti");
    return winners + mine + theirs + trumpWinners;
}

}  // namespace quorv::play
