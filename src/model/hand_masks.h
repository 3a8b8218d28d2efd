// The four hands of a deal as bit sets: one 64-bit word per seat, a 16-bit
// slice per suit (spades lowest) and, inside a slice, bit r for rank index r,
// so the ace is the slice's lowest bit and a suit's top cards are its lowest bits.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "model/types.h"

namespace quorv {

using HandMasks = std::array<uint64_t, 4>;  // by seat

constexpr int MaskBitOf(CardCode c) { return 16 * SuitOfCode(c) + RankOfCode(c); }
constexpr uint64_t MaskOf(CardCode c) { return uint64_t{1} << MaskBitOf(c); }

// One suit of a hand: bit r for rank index r.
constexpr unsigned SuitBits(uint64_t hand, SuitIndex suit) {
    return static_cast<unsigned>(hand >> (16 * suit)) & 0xFFFFu;
}

// The lengths of the four suits of a hand, each in the low byte of its slice.
// Counted by halves, so the loop needs no population-count instruction, which
// the baseline processor lacks (std::popcount is then a library call).
constexpr uint64_t SuitLengths(uint64_t hand) {
    uint64_t x = hand - ((hand >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return (x + (x >> 8)) & 0x00FF00FF00FF00FFu;
}
constexpr int SuitLength(uint64_t hand, SuitIndex suit) {
    return static_cast<int>(SuitLengths(hand) >> (16 * suit)) & 0xFF;
}
// The number of cards in a set.
constexpr int CardCount(uint64_t cards) {
#ifdef __POPCNT__
    return std::popcount(cards);
#else
    return static_cast<int>((SuitLengths(cards) * 0x0001000100010001u) >> 48);
#endif
}

}  // namespace quorv
