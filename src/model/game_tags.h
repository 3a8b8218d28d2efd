// The tags of the game in hand: loaded from a PBN game, set by the scoring for
// the log. Empty text = none.
#pragma once

#include <array>
#include <string>

namespace quorv {

struct GameTags {
    std::array<std::string, 4> playerNames;  // by seat: North, East, South, West
    std::string pbnResult;
    std::string pbnScore;
    std::string pbnScoreImp;
    std::string pbnScoreRubber;
    std::string pbnScorePercentage;
    std::string pbnRoom;
    std::string pbnTable;
};

}  // namespace quorv
