/*
 * Searches for a deal close to a set of constraints by random local search. The start deal is
 * drawn from a table of draws. A deal's cost is a weighted sum of how far each seat's shape and
 * class, each side's line lengths and fit class, the best line's points and the seats' losers miss
 * their targets. Each loop costs `moves` candidate exchanges of one card between two different
 * seats, weights each by exp(factor × cost drop), picks one from the running totals, applies it
 * and keeps the cheapest deal seen. The search stops at cost 0 or after maxLoops loops.
 */
#include "model/constrained_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/evaluation.h"
#include "model/words.h"

namespace quorv {

namespace {

// Weights and exchanges are indexed 1..moves, so moves is kept below this size.
constexpr int kMaxCandidates = 100;

// Swaps whenever the later value is larger, giving descending order. {2,5,3,3} becomes {5,2,3,3},
// then {5,3,3,2} at the (1,3) step.
void SortDescending(std::array<int, 4>& v) {
    // Four values: a fixed network is cheaper than a general sort.
    auto cs = [&](int i, int j) {
        if (v[i] < v[j]) std::swap(v[i], v[j]);
    };
    cs(0, 1);
    cs(2, 3);
    cs(0, 2);
    cs(1, 3);
    cs(1, 2);
}

// Expects descending lengths. 4-3-3-3 and 4-4-3-2 are balanced. 4-4-4-1 and 5-4-4-0 are
// three-suited, because the third length is tested before the two-suited rule. 5-4 and longer are
// two-suited.
ShapeClassTarget ClassOfLengths(const std::array<int, 4>& l) {
    if (l[0] == 4 && l[3] >= 2) return ShapeClassTarget::Balanced;
    if (l[2] == 4) return ShapeClassTarget::ThreeSuited;
    if (l[0] >= 5 && l[1] >= 4) return ShapeClassTarget::TwoSuited;
    return ShapeClassTarget::OneSuited;  // 5-3-3-2 too
}

// A holding of eight or more cards on a side is a fit. Code 0 is no fit; one fit gives 1 for a
// major and 2 for a minor. Two fits give 3 for both minors, 4 for a major and a minor, 5 for both
// majors. Three fits give 6.
int FitCode(const std::array<int, 4>& bySuit, const std::array<int, 4>& sorted) {
    const bool noMajor = bySuit[Spades] < 8 && bySuit[Hearts] < 8;
    if (sorted[2] >= 8) return 6;
    if (sorted[1] >= 8) {
        if (noMajor) return 3;
        if (bySuit[Diamonds] < 8 && bySuit[Clubs] < 8) return 5;
        return 4;
    }
    if (sorted[0] >= 8) return noMajor ? 2 : 1;
    return 0;
}

bool FitMeets(FitTarget t, int code) {
    switch (t) {
        case FitTarget::Misfit:
            return code == 0;
        case FitTarget::Fit:
            return code >= 1;
        case FitTarget::MajorFit:
            return code == 1 || code >= 4;
        case FitTarget::MinorFit:
            return code == 2 || code == 3 || code == 4 || code == 6;
        case FitTarget::DoubleFit:
            return code >= 3;
        case FitTarget::TripleFit:
            return code == 6;
        case FitTarget::Free:
            break;
    }
    return true;
}

// A negative target switches losers off for that seat, and losers are only computed when some seat
// has a target.
bool AnyLosersTarget(const DealConstraints& k) {
    return std::any_of(k.losersTargets.begin(), k.losersTargets.end(),
                       [](float t) { return t >= 0; });
}

// The cards of each seat and suit, best first, from the held ranks.
void SortHandsByRank(CandidateAnalysis& a) {
    // Bit r of held marks rank r, with 0 the ace, so each lowest set bit is the next best card.
    // Bits 0b101 give {0, 2}, and the other slots stay 13, marking no card.
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            auto& list = a.sortedRanks[seat][suit];
            list.fill(13);
            unsigned bits = a.held[seat][suit];
            for (int q = 0; bits; ++q) {
                list[q] = static_cast<int8_t>(__builtin_ctz(bits));
                bits &= bits - 1;
            }
        }
}

// A card changes hands: what the counts of the two seats become.
void MoveCard(CandidateAnalysis& a, Seat from, Seat to, int code) {
    const RankIndex r = RankOfCode(code);
    const SuitIndex suit = SuitOfCode(code);
    const int points = r < 4 ? 4 - r : 0;
    const auto bit = static_cast<uint16_t>(1u << r);
    a.hcp[from] -= points;
    a.hcp[to] += points;
    --a.suitLengths[from][suit];
    ++a.suitLengths[to][suit];
    a.held[from][suit] &= static_cast<uint16_t>(~bit);
    a.held[to][suit] |= bit;
}

// The exchange of the cards at two positions of different seats, on the
// counts only; `back` undoes it.
void Exchange(CandidateAnalysis& a, const CandidateDeck& c, int p, int q, bool back = false) {
    // The deck itself is not changed here; the caller swaps it. So c[p] and c[q] still name the
    // cards where they began, which lets the back pass move them home.
    const Seat sp = p / 13, sq = q / 13;
    MoveCard(a, back ? sq : sp, back ? sp : sq, c[p]);
    MoveCard(a, back ? sp : sq, back ? sq : sp, c[q]);
}

void CountCards(const CandidateDeck& c, CandidateAnalysis& a) {
    for (auto& l : a.suitLengths) l.fill(0);
    for (auto& h : a.held) h.fill(0);
    a.hcp.fill(0);
    for (int p = 0; p < 52; ++p) {
        const int code = c[p];
        const Seat seat = p / 13;
        const RankIndex r = RankOfCode(code);
        if (r < 4) a.hcp[seat] += 4 - r;
        ++a.suitLengths[seat][SuitOfCode(code)];
        a.held[seat][SuitOfCode(code)] |= static_cast<uint16_t>(1u << r);
    }
}

// The cost from the counts of a candidate (lengths, points and held ranks).
float CostFromCounts(const DealConstraints& k, bool bestLineIsNS, CandidateAnalysis& a);

}  // namespace

float CandidateSuitLosers(const CandidateAnalysis& a, Seat seat, SuitIndex suit) {
    const auto& r = a.sortedRanks[seat][suit];
    return SuitLosersOf(a.suitLengths[seat][suit], r[0], r[1], r[2]);
}

float DealCost(const DealConstraints& k, bool bestLineIsNS, const CandidateDeck& c,
               CandidateAnalysis& a) {
    CountCards(c, a);
    return CostFromCounts(k, bestLineIsNS, a);
}

namespace {

float CostFromCounts(const DealConstraints& k, bool bestLineIsNS, CandidateAnalysis& a) {
    for (Seat seat = 0; seat < 4; ++seat) {
        a.sortedLengths[seat] = a.suitLengths[seat];
        SortDescending(a.sortedLengths[seat]);
        a.shapeClass[seat] = ClassOfLengths(a.sortedLengths[seat]);
        // Unbalanced hands score 3 for a void, 2 for a singleton, 1 for a doubleton and 1 per card
        // past six, so 7-4-2-0 gives 1 + 1 + 3 = 5.
        int dp = 0;
        if (a.shapeClass[seat] != ShapeClassTarget::Balanced)
            for (int len : a.suitLengths[seat]) {
                if (len <= 2) dp += 3 - len;
                if (len > 6) dp += len - 6;
            }
        a.distributionPoints[seat] = dp;
    }
    std::array<std::array<int, 4>, 2> sideBySuit{};
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        sideBySuit[0][suit] = a.suitLengths[North][suit] + a.suitLengths[South][suit];
        sideBySuit[1][suit] = a.suitLengths[East][suit] + a.suitLengths[West][suit];
    }
    for (int side = 0; side < 2; ++side) {
        a.lineLengths[side] = sideBySuit[side];
        SortDescending(a.lineLengths[side]);
        a.fitCode[side] = FitCode(sideBySuit[side], a.lineLengths[side]);
    }
    const bool withLosers = AnyLosersTarget(k);
    if (withLosers) {
        SortHandsByRank(a);
        for (Seat seat = 0; seat < 4; ++seat) {
            float l = 0;
            for (SuitIndex suit = 0; suit < 4; ++suit) l += CandidateSuitLosers(a, seat, suit);
            a.losers[seat] = l;
        }
    }

    int shape = 0;
    for (Seat seat = 0; seat < 4; ++seat) {
        for (int o = 0; o < 4; ++o)
            if (k.shapeTargets[seat][o] != kFree)
                shape += std::abs(a.sortedLengths[seat][o] - k.shapeTargets[seat][o]);
        const ShapeClassTarget want = k.shapeClassTargets[seat];
        if (want != ShapeClassTarget::Free && want != a.shapeClass[seat]) {
            const bool fourBased =
                want == ShapeClassTarget::Balanced || want == ShapeClassTarget::ThreeSuited;
            // A wrong class costs 1. For a balanced or three-suited target, the longest suit's
            // distance from 4 is added, so wanting balanced with 6-3-2-2 costs 1 + 2 = 3.
            shape += fourBased ? 1 + std::abs(4 - a.sortedLengths[seat][0]) : 1;
        }
    }
    int line = 0;
    for (int side = 0; side < 2; ++side) {
        const auto& l = a.lineLengths[side];
        for (int o = 0; o < 4; ++o)
            if (k.lineTargets[side][o] != kFree) line += std::abs(l[o] - k.lineTargets[side][o]);
        const FitTarget want = k.fitClassTargets[side];
        if (want == FitTarget::Free || FitMeets(want, a.fitCode[side])) continue;
        // A missed misfit costs the longest holding's distance from 7. A missed double or triple
        // fit costs the second or third holding's distance from 8. Any other missed fit class
        // costs 1.
        if (want == FitTarget::Misfit)
            line += std::abs(7 - l[0]);
        else if (want == FitTarget::DoubleFit)
            line += std::abs(8 - l[1]);
        else if (want == FitTarget::TripleFit)
            line += std::abs(8 - l[2]);
        else
            line += 1;
    }
    int pointsCost = 0;
    // Points count only when both bounds are set. They are high cards plus distribution points of
    // the best line's two seats.
    if (k.bestLinePointsMin != kFree && k.bestLinePointsMax != kFree) {
        const Seat s1 = bestLineIsNS ? North : East, s2 = bestLineIsNS ? South : West;
        const int points =
            a.hcp[s1] + a.hcp[s2] + a.distributionPoints[s1] + a.distributionPoints[s2];
        if (points < k.bestLinePointsMin) pointsCost = k.bestLinePointsMin - points;
        if (points > k.bestLinePointsMax) pointsCost = points - k.bestLinePointsMax;
    }
    double losersCost = 0;
    if (withLosers)
        for (Seat seat = 0; seat < 4; ++seat)
            if (k.losersTargets[seat] >= 0)
                losersCost += std::abs(static_cast<double>(k.losersTargets[seat]) - a.losers[seat]);
    return static_cast<float>(0.23 * shape + 0.5 * line + 0.4 * pointsCost + 0.3 * losersCost);
}

}  // namespace

double CandidateWeight(int factor, float currentCost, float candidateCost) {
    // The difference in single precision, the rest in double.
    const float diff = currentCost - candidateCost;
    return std::exp(static_cast<double>(factor) * static_cast<double>(diff));
}

// The caller passes running totals with weights[0] left at 0. t is 1 plus u times the total, and
// the first interval (weights[d-1], weights[d]] holding t wins. Totals {0,1,3,4} with u 0.5 give t
// = 3 and candidate 2; when no interval holds t, the last candidate is picked.
int PickCandidate(const double* weights, int moves, float u) {
    const double t = 1 + weights[moves] * static_cast<double>(u);
    for (int d = 1; d <= moves; ++d)
        if (weights[d - 1] < t && t <= weights[d]) return d;
    return moves;
}

const SearchTexts& SearchTextsFor(Language lang) {
    static const SearchTexts en{
        "looking for hand with constraints - loop n.: ",
        {"Maximum number of loops exceeded:", "the deal will not fulfil all the constraints",
         "yet it is the closest deal found."}};
    static const SearchTexts it{"ricerca mano condizionata - loop n.: ",
                                {"Superato il numero massimo di tentativi:",
                                 "la mano generata non rispetta tutti i vincoli",
                                 "ma \u00e8 comunque la pi\u00f9 vicina trovata."}};
    static const SearchTexts fr{"recherche de donne avec contraintes - boucle n.: ",
                                {"Nombre maximum d'it\u00e9rations d\u00e9pass\u00e9:",
                                 "la donne ne respecte pas toutes les contraintes",
                                 "mais c'est la donne la plus proche trouv\u00e9e."}};
    return InLanguage(lang, it, fr, en);
}

SearchResult SearchConstrainedDeal(const DealConstraints& k, Seat dealer, bool& bestLineIsNS,
                                   Rng& general, TableDraws draws,
                                   const std::function<void(int, float)>& afterLoop) {
    switch (k.bestLineChoice) {
        case BestLine::Alternate:
            bestLineIsNS = !bestLineIsNS;
            break;
        case BestLine::NorthSouth:
            bestLineIsNS = true;
            break;
        case BestLine::EastWest:
            bestLineIsNS = false;
            break;
        case BestLine::Random:
            bestLineIsNS = !(general.next() > 0.5f);
            break;
    }

    // The start deal: a card per position, drawn again while it is taken. A
    // table that never reaches some card gives up after as many reads as the
    // deck drawer does and fills in the missing cards in order.
    SearchResult out;
    CandidateDeck current{};
    uint64_t used = 0;
    int placed = 0;
    constexpr long kMaxReads = 52L * kRandomTableSize;
    for (long reads = 0; placed < 52 && reads < kMaxReads; ++reads) {
        // Position p belongs to seat p / 13, and the 64-bit mask covers the 52 card codes.
        const int code = static_cast<int>(52.0f * draws.next());
        if ((used >> code) & 1u) continue;
        used |= uint64_t{1} << code;
        current[placed++] = static_cast<int8_t>(code);
    }
    for (int code = 0; placed < 52; ++code)
        if (!((used >> code) & 1u)) current[placed++] = static_cast<int8_t>(code);

    // The counts of the current deal; each candidate is one exchange made on
    // them, costed and undone, so the cost never walks the 52 cards again.
    CandidateAnalysis a;
    float cost = DealCost(k, bestLineIsNS, current, a);
    ++out.costEvaluations;
    // bestCost starts at 100, so the first loop's deal replaces it unless its cost is 100 or more.
    float bestCost = 100;
    CandidateDeck best = current;
    int factor = 1;
    const int moves = std::clamp(k.movesPerLoop, 1, kMaxCandidates - 1);
    std::array<double, kMaxCandidates> weights{};
    std::array<std::pair<uint8_t, uint8_t>, kMaxCandidates> exchanges{};
    int i = 0;
    while (i < k.maxLoops && cost > 0) {
        ++i;
        double w = 0;
        for (int d = 1; d <= moves; ++d) {
            // MakeCandidate: one exchange between two different seats, made on
            // the current deal for its cost and undone.
            const int seatA = static_cast<int>(4.0f * draws.next());
            // The offset of 1..3 makes seatB differ from seatA, so each exchange moves cards
            // between two seats.
            const int offset = 1 + static_cast<int>(3.0f * draws.next());
            const int seatB = (seatA + offset) % 4;
            const int placeA = static_cast<int>(13.0f * draws.next());
            const int placeB = static_cast<int>(13.0f * draws.next());
            const auto e = std::pair<uint8_t, uint8_t>(13 * seatA + placeA, 13 * seatB + placeB);
            exchanges[d] = e;
            Exchange(a, current, e.first, e.second);
            const float cd = CostFromCounts(k, bestLineIsNS, a);
            ++out.costEvaluations;
            Exchange(a, current, e.first, e.second, true);
            // w accumulates, so weights[d] is the total of the first d candidate weights.
            w += CandidateWeight(factor, cost, cd);
            weights[d] = w;
        }
        const int pick = PickCandidate(weights.data(), moves, draws.next());
        // The counts must move before the deck swap, because Exchange reads the card codes at both
        // positions. After the swap those positions would name the other cards.
        Exchange(a, current, exchanges[pick].first, exchanges[pick].second);
        std::swap(current[exchanges[pick].first], current[exchanges[pick].second]);
        const float previous = cost;
        cost = CostFromCounts(k, bestLineIsNS, a);
        ++out.costEvaluations;
        if (cost < bestCost) {
            bestCost = cost;
            best = current;
        }
        // An unchanged cost lowers the factor by one, down to 1. Otherwise the factor becomes 1 +
        // floor(9 / cost): cost 2.16 gives 1 + 4 = 5. Lower costs thus favour cheaper candidates
        // more strongly.
        if (cost == previous)
            factor = std::max(1, factor - 1);
        else if (cost > 0)
            factor = 1 + static_cast<int>(std::floor(9.0f / cost));
        if (afterLoop) afterLoop(i, cost);
    }
    out.loops = i;
    out.finalCost = cost;
    out.limitReached = i == k.maxLoops && cost > 0;
    out.bestCost = i == 0 ? cost : bestCost;
    // Seat s's cards go to block (s - dealer - 1) mod 4 of the deck, which is
    // seat s's again.
    for (int j = 0; j < 52; ++j) out.deck[((j - 13 * dealer + 91) % 52 + 52) % 52] = best[j];
    return out;
}

}  // namespace quorv
