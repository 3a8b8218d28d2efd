/*
 * Fills every cell in order from a new generator with the fixed seed.
 */
#include "model/random.h"

namespace quorv {

void RandomTable::fill() {
    Rng rng(Rng::kDefaultSeed);
    for (auto& v : values) v = rng.next();
}

}  // namespace quorv
