// A test session whose game is laid out for play from four hand strings.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/play_fixture.h"
#include "support/fake_view.h"

namespace quorv::test {

class PlaySessionTest : public ::testing::Test {
  protected:
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;

    void Deal(const std::array<std::string, 4>& hands, StrainCode strain, Seat declarer,
              int level = 4) {
        g = MakeGame(Complete(hands), strain, declarer, level);
    }
};

}  // namespace quorv::test
