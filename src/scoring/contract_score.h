// The score of a contract and the IMP scale. Pure functions: no state, nothing shown.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/types.h"

namespace quorv {

// Vulnerability of the two sides as flags (never as words, so a change of
// language changes no score).
struct SideVulnerability {
    bool ns = false;
    bool ew = false;
    // The declaring side's flag; a seat outside 0..3 counts as vulnerable.
    bool ofDeclarer(Seat declarer) const {
        if (declarer == North || declarer == South) return ns;
        if (declarer == East || declarer == West) return ew;
        return true;
    }
};

struct ContractScore {
    int trickPoints = 0;  // below the line; 0 when defeated
    int bonusPoints = 0;  // everything else; the penalty as a negative number
    int total() const { return trickPoints + bonusPoints; }
};

// The contract played (strain and level codes of `contract`), made with
// `overUnder` over- or undertricks. Rubber scoring adds no game or part-score
// bonus: games belong to the rubber bookkeeping.
ContractScore ComputeScore(Call contract, bool doubled, bool redoubled, int overUnder,
                           bool vulnerable, bool rubberMode);

// A contract given as PBN text (4S, 3NTX, 6hXX) and the tricks taken as text:
// the duplicate score of the declaring side.
int ScoreFromContract(std::string_view contractText, std::string_view tricksText, Seat declarer,
                      SideVulnerability vul);

// Works back from the declaring side's duplicate score to the over- or
// undertricks; a score the contract cannot produce gives a fraction.
double TricksFromScore(std::string_view contractText, Seat declarer, SideVulnerability vul,
                       double score);

// Points to IMPs on the standard scale: -24 .. 24 with the sign of `points`.
int ImpFromPoints(int64_t points);

}  // namespace quorv
