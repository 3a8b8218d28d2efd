// An engine context whose game is laid out for play from four hand strings.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/play_fixture.h"
#include "support/engine_rig.h"

namespace quorv::test {

class PlayEngineTest : public ::testing::Test {
  protected:
    EngineRig rig;
    EngineContext& s = rig.ctx;
    Game& g = rig.game;

    void Deal(const std::array<std::string, 4>& hands, StrainCode strain, Seat declarer,
              int level = 4) {
        g = MakeGame(Complete(hands), strain, declarer, level);
    }
};

}  // namespace quorv::test
