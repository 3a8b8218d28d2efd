// The values the second hand's action is judged by.
#pragma once

#include "model/game.h"

namespace quorv {

struct OvercallValues {
    float points = 0;       // handPoints + distributionPoints
    int w = 0, m = 0;       // weak-two and opening minimum, 2 less in the balancing seat
    SuitIndex opened = -1;  // the opened suit, -1 over notrump
    LevelCode level = 0;    // of the opening
    SuitIndex longest = 0, second = 0;
    int longLength = 0, secondLength = 0;

    static OvercallValues Of(const Game& g);
};

}  // namespace quorv
