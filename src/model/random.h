// Fixed-seed random numbers. The deal table is filled once from the generator,
// so random deal N is the same in every run; the same generator object then
// serves every other draw and is passed to whoever needs it.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace quorv {

class Rng {
  public:
    static constexpr uint32_t kDefaultSeed = 20061021u;
    explicit Rng(uint32_t seed = kDefaultSeed) : engine_(seed) {}
    void seed(uint32_t s) {
        engine_.seed(s);
        draws_ = 0;
    }
    // A single-precision value in [0, 1): 24 random bits times 2^-24, never 1.0.
    float next() {
        ++draws_;
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }
    // A whole number in 0..n-1 from one draw.
    int below(int n) { return static_cast<int>(next() * static_cast<float>(n)); }
    uint64_t draws() const { return draws_; }

  private:
    std::mt19937 engine_;
    uint64_t draws_ = 0;
};

constexpr int kRandomTableSize = 10000;

struct RandomTable {
    std::array<float, kRandomTableSize> values{};
    // Fills the table from a generator with the fixed seed.
    void fill();
    // The value after cell `index`, which moves on to it (wrapping).
    float next(int& index) const {
        index = (index + 1) % kRandomTableSize;
        return values[index];
    }
};

}  // namespace quorv
