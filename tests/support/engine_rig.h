// What the engines are called with in their unit tests: a game, the general
// generator and the default options, with no session around them.
#pragma once

#include "model/engine_context.h"

namespace quorv::test {

struct EngineRig {
    Game game;
    Rng rng;
    EngineContext ctx{game, rng, EngineOptions{}};

    EngineRig() = default;
    EngineRig(const EngineRig&) = delete;
    EngineRig& operator=(const EngineRig&) = delete;
};

}  // namespace quorv::test
