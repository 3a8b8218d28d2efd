#include "play/estimates.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "model/engine_context.h"
#include "model/helpers.h"
#include "model/numbers.h"
#include "play/analysis.h"

namespace quorv::play {

namespace {

// A partnership's holding of a suit as sets of ranks: the ranks are 0..12, so
// reading a set upwards is their sort. `twice` holds a rank in both hands
// (never in a real deal), which a sort would list twice.
struct Holding {
    unsigned ranks = 0;
    unsigned twice = 0;
    int length = 0;  // the longer hand
};

Holding HoldingOf(const Game& g, Seat seat, SuitIndex x) {
    Holding h;
    const Seat partner = PartnerOf(seat);
    const unsigned mine = g.ranksInPlay[seat][x], theirs = g.ranksInPlay[partner][x];
    if (((mine | theirs) & Game::kRanksTwice) == 0) {
        h.ranks = mine | theirs;
        h.twice = mine & theirs;
        h.length = std::max(Len(g, seat, x), Len(g, partner, x));
        return h;
    }
    for (Seat s : {seat, partner}) {
        const auto& cards = g.handsInPlay[s][x];
        const int n = std::min(Len(g, s, x), 13);
        for (int p = 0; p < n; ++p)
            if (const MaybeRank c = cards[p]; c.has()) {
                const unsigned bit = 1u << c.value();
                h.twice |= h.ranks & bit;
                h.ranks |= bit;
            }
    }
    h.length = std::max(Len(g, seat, x), Len(g, partner, x));
    return h;
}

PartnershipSuit ViewOf(const Holding& h) {
    PartnershipSuit v;
    int n = 0;
    if (h.twice == 0) {
        for (unsigned left = h.ranks; left != 0; left &= left - 1)
            v.cards[n++] = MaybeRank(__builtin_ctz(left));
    } else {
        for (unsigned left = h.ranks; left != 0 && n < 13; left &= left - 1) {
            const int r = __builtin_ctz(left);
            v.cards[n++] = MaybeRank(r);
            if ((h.twice >> r) & 1u && n < 13) v.cards[n++] = MaybeRank(r);
        }
    }
    v.length = h.length;
    return v;
}

// A side suit's relative ranks with the cards of the trick in progress taken
// out, one rank at a time: what SideSuitSureTricks makes of its whole table.
class RanksOutsideTrick {
  public:
    RanksOutsideTrick(const Game& g, SuitIndex suit) : rel_(g.relativeRank[suit]) {
        if (g.trickNumber < 1 || g.trickNumber > 13) return;
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        for (Seat q = 0; q < 4; ++q)
            if (t.suitBySeat[q] == suit && t.rankBySeat[q] >= 0)
                played_[count_++] = t.rankBySeat[q];
    }
    // A card of the trick is out (-1); any other loses one place for each card
    // of the trick above it, down to -1 at most.
    int operator()(int r) const {
        int above = 0;
        for (int i = 0; i < count_; ++i) {
            if (played_[i] == r) return -1;
            above += played_[i] < r;
        }
        const int v = rel_[r];
        return v < 0 ? v : std::max(v - above, -1);
    }

  private:
    const std::array<int, 13>& rel_;
    std::array<int, 4> played_{};
    int count_ = 0;
};

// The sure tricks of a suit of `n` cards whose top `t` are winners against
// `opp` cards of the opponents; `place(pos)` is the place among the cards
// still out of the card at `pos`, highest first.
template <class Place>
float SureTricksOfTop(int n, int t, int opp, const Place& place) {
    if (t >= opp) return static_cast<float>(n);
    if (n < 4 || place(2) != 2) return static_cast<float>(t);
    if (opp <= 4) return static_cast<float>(n);
    const int h4 = place(3);
    if (h4 > 4) return 3;
    if (h4 == 4) return 3.5f;
    return static_cast<float>(n);
}

// SideSuitSureTricks over a holding without a rank held twice, its cards read
// from the set of ranks.
float SideSuitSureTricksOf(const Game& g, SuitIndex suit, int n, unsigned ranks) {
    const RanksOutsideTrick above(g, suit);
    // The card at a position, highest first; none past the last.
    auto nth = [&](int pos) {
        unsigned left = ranks;
        for (int i = 0; i < pos && left != 0; ++i) left &= left - 1;
        return left != 0 ? above(__builtin_ctz(left)) : 99;
    };
    int t = 0;
    unsigned left = ranks;
    for (int i = 1; i <= n && i <= 13; ++i) {
        if (left == 0 || above(__builtin_ctz(left)) != i - 1) break;
        left &= left - 1;
        t = i;
    }
    return SureTricksOfTop(n, t, g.play.opponentsSuitLength[suit], nth);
}

}  // namespace

PartnershipSuit PartnershipSuitView(const Game& g, Seat seat, SuitIndex x) {
    return ViewOf(HoldingOf(g, seat, x));
}

float SideSuitSureTricks(const Game& g, SuitIndex suit, int n,
                         const std::array<MaybeRank, 13>& holding) {
    const RanksOutsideTrick above(g, suit);
    auto count = [&](int pos) {
        MaybeRank c = pos < 13 ? holding[pos] : MaybeRank::None();
        return c.has() ? above(c.value()) : 99;
    };
    int t = 0;
    for (int i = 1; i <= n && i <= 13; ++i) {
        if (count(i - 1) != i - 1) break;
        t = i;
    }
    return SureTricksOfTop(n, t, g.play.opponentsSuitLength[suit], count);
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
    const Holding h = HoldingOf(g, seat, suit);
    if (suit != TrumpSuit(g) && h.twice == 0)
        return SideSuitSureTricksOf(g, suit, h.length, h.ranks);
    const PartnershipSuit v = ViewOf(h);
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
