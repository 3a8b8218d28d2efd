// The constrained-deal search: a stochastic local search over exchanges of two
// cards between two seats, from a random start deal towards a deal of cost 0.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "model/deal_constraints.h"
#include "model/random.h"
#include "model/types.h"

namespace quorv {

// A candidate deal: position p holds a card code of seat p / 13 (absolute seats).
using CandidateDeck = std::array<int8_t, 52>;

// What the cost function learns of one candidate.
struct CandidateAnalysis {
    std::array<std::array<int, 4>, 4> suitLengths{};    // seat, suit
    std::array<int, 4> hcp{};                           // seat
    std::array<std::array<int, 4>, 4> sortedLengths{};  // seat, longest first
    std::array<ShapeClassTarget, 4> shapeClass{};       // never Free
    std::array<int, 4> distributionPoints{};
    std::array<std::array<int, 4>, 2> lineLengths{};  // side, longest first
    std::array<int, 2> fitCode{};                     // 0..6
    std::array<std::array<uint16_t, 4>, 4> held{};    // seat, suit: a bit per rank index
    // seat, suit, place: rank indexes best first, 13 after the last card.
    std::array<std::array<std::array<int8_t, 13>, 4>, 4> sortedRanks{};
    std::array<float, 4> losers{};  // filled only when a losers target is set
};

// The draws of the search: the deal table walked from `index` (NextRandom).
struct TableDraws {
    const RandomTable& table;
    int& index;
    float next() { return table.next(index); }
};

// The cost of a candidate: 0 when every set constraint is met. Refills `a`.
float DealCost(const DealConstraints& k, bool bestLineIsNS, const CandidateDeck& c,
               CandidateAnalysis& a);

// Losers of one suit from its length and its top three rank indexes (13: none).
float CandidateSuitLosers(const CandidateAnalysis& a, Seat seat, SuitIndex suit);

// The search's texts in a language.
struct SearchTexts {
    const char* captionPrefix;
    std::array<const char*, 3> limitLines;
};
const SearchTexts& SearchTextsFor(Language lang);

// The weight of a candidate against the current deal: exactly 1 at the same
// cost, more when cheaper, less when dearer.
double CandidateWeight(int factor, float currentCost, float candidateCost);
// The candidate picked by threshold 1 + W x u among cumulative weights
// (weights[0] = 0, weights[d] for candidates 1..moves); the last when none qualifies.
int PickCandidate(const double* weights, int moves, float u);

struct SearchResult {
    std::array<int8_t, 52> deck{};  // the best deal laid out for `dealer`
    int loops = 0;
    float bestCost = 0;
    float finalCost = 0;        // of the current deal when the search ended
    bool limitReached = false;  // loops ran out with the deal still missing a constraint
    int64_t costEvaluations = 0;
};

// One search. `bestLineIsNS` is read and written (the "alternate" side);
// `general` gives the "random" strong side; every other draw comes from
// `draws`. `afterLoop` is told each loop's number and the current deal's cost.
SearchResult SearchConstrainedDeal(const DealConstraints& k, Seat dealer, bool& bestLineIsNS,
                                   Rng& general, TableDraws draws,
                                   const std::function<void(int, float)>& afterLoop = {});

}  // namespace quorv
