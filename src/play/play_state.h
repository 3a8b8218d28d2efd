// The play engine's own state, held inside Game so that a copy of the game
// snapshots it too.
#pragma once

#include <array>

namespace quorv {

struct PlayState {
    std::array<std::array<int, 14>, 4> topCardOwner{};  // suit, k (k = 13 reads as nobody)
    std::array<int, 4> opponentsSuitLength{};
    std::array<int, 4> partnershipSuitLength{};
};

}  // namespace quorv
