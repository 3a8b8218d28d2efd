// The play engine's own state, held inside Game so that a copy of the game
// snapshots it too.
#pragma once

#include <array>

namespace quorv {

// The carding and GIB options of the side to play, copied before every card
// from the side's team column.
struct SidePlayOptions {
    bool gibForSide = false;
    int gibTime = 10;
    bool attitudeSignals = true;
    bool suitPreferenceSignals = true;
};

struct PlayState {
    // Owner of the card with relative rank k: 1 the seat to play, 2 its partner,
    // -1 an opponent, -2 the dummy on the right after trick 1, 0 nobody.
    std::array<std::array<int, 14>, 4> topCardOwner{};  // suit, k (k = 13 reads as nobody)
    std::array<int, 4> opponentsSuitLength{};
    std::array<int, 4> partnershipSuitLength{};

    std::array<int, 4> avoidLeadSuit{};
    std::array<std::array<int, 4>, 4> entries{};  // seat, suit
    int criticalSuit = -1;
    bool hasCriticalSuit = false;
    int closedSuit = -1;
    bool hasClosedSuit = false;
    int secondClosedSuit = -1;
    bool hasSecondClosedSuit = false;
    int developSuit = -1;
    bool hasDevelopSuit = false;
    int secondDevelopSuit = -1;
    bool hasSecondDevelopSuit = false;
    int finesseSuit = -1;
    int finesseKind = 0;  // -1 a finesse, 0 a tenace
    bool hasFinesse = false;
    int secondFinesseSuit = -1;
    int secondFinesseKind = 0;
    bool hasSecondFinesse = false;

    // Plan flags of the lead planners; they outlive the analysis.
    bool partnerMustWin = false;
    bool duckPlanned = false;

    SidePlayOptions side{};

    // The rule that made the last card decision (a static text).
    const char* rule = "";
};

}  // namespace quorv
