// A cell of a hand table: a rank index or "no card". Every comparison with
// "no card" is false, so a rule that reads past a suit's last card never matches.
#pragma once

#include <cassert>
#include <cstdint>

namespace quorv {

class MaybeRank {
  public:
    constexpr MaybeRank() = default;
    constexpr MaybeRank(int rank) : raw_(static_cast<int8_t>(rank)) {
        assert(rank >= 0 && rank <= 12);
    }
    static constexpr MaybeRank None() { return MaybeRank(); }

    constexpr bool has() const { return raw_ >= 0; }
    constexpr explicit operator bool() const { return has(); }
    constexpr int value() const {
        assert(has());
        return raw_;
    }
    constexpr int valueOr(int fallback) const { return has() ? raw_ : fallback; }

#define QUORV_RANK_CMP(op)                                                                   \
    friend constexpr bool operator op(MaybeRank a, int b) { return a.has() && a.raw_ op b; } \
    friend constexpr bool operator op(int a, MaybeRank b) { return b.has() && a op b.raw_; } \
    friend constexpr bool operator op(MaybeRank a, MaybeRank b) {                            \
        return a.has() && b.has() && a.raw_ op b.raw_;                                       \
    }
    QUORV_RANK_CMP(<)
    QUORV_RANK_CMP(<=)
    QUORV_RANK_CMP(>)
    QUORV_RANK_CMP(>=)
    QUORV_RANK_CMP(==)
#undef QUORV_RANK_CMP
    // "Different" is also a comparison: false when either side holds no card.
    friend constexpr bool operator!=(MaybeRank a, int b) { return a.has() && a.raw_ != b; }
    friend constexpr bool operator!=(int a, MaybeRank b) { return b.has() && a != b.raw_; }
    friend constexpr bool operator!=(MaybeRank a, MaybeRank b) {
        return a.has() && b.has() && a.raw_ != b.raw_;
    }
    constexpr bool same(MaybeRank o) const { return raw_ == o.raw_; }

  private:
    int8_t raw_ = -1;
};

}  // namespace quorv
