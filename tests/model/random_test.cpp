/*
 * Checks that RandomTable fills the same values every time, each in [0, 1) on a 2^-24 grid and
 * together reaching all 52 card slots. Also checks that two Rng with one seed give equal
 * sequences, count their draws and keep below(13) in [0, 13).
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace quorv;

TEST(RandomTable, SameInEveryFillAndInRange) {
    RandomTable a, b;
    a.fill();
    b.fill();
    EXPECT_EQ(a.values, b.values);
    std::set<int> cardsReached;
    for (float v : a.values) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // a whole multiple of 2^-24
        ASSERT_EQ(v * 16777216.0f, std::floor(v * 16777216.0f));
        cardsReached.insert(static_cast<int>(std::floor(52.0f * v)));
    }
    // Every card position can be drawn, so every random deal ends.
    EXPECT_EQ(cardsReached.size(), 52u);
}

TEST(Rng, SeededGeneratorsRepeatAndCountDraws) {
    Rng a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
    EXPECT_EQ(a.draws(), 100u);
    for (int i = 0; i < 1000; ++i) {
        int k = a.below(13);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 13);
    }
}
