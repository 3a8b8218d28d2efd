// The bidding engine's own state, held inside Game so that a copy of the game
// snapshots it too.
#pragma once

#include <array>

namespace quorv {

// The convention switches in force for the side to call.
struct ConventionFlags {
    bool twoDiamondsRoman = false;
    // The 48 switches of the set in force, in settings-file order (ConventionSet).
    std::array<bool, 48> switches{};
    // The opponents' defence to a 1NT opening, from their set.
    bool opponentsOneNTDefenceAstro = false;
    bool opponentsOneNTDefenceLandy = false;
    bool opponentsOneNTDefenceCappelletti = false;
};

// Point limits the engine compares with, set before every call.
struct BiddingThresholds {
    int extraValuesPoints = 0;  // 0 until the first SetPointThresholds of a run
};

struct BiddingState {
    int phase = 0;         // biddingPhase
    int openingType = -1;  // none
    ConventionFlags active{};
    BiddingThresholds thresholds{};
};

}  // namespace quorv
