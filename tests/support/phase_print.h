// gtest prints the phases by their numbers, not as raw bytes.
#pragma once

#include <ostream>

#include "model/bidding_state.h"

namespace quorv {

inline void PrintTo(BiddingPhase p, std::ostream* os) {
    *os << "bidding phase " << static_cast<int>(p);
}
inline void PrintTo(SlamPhase p, std::ostream* os) { *os << "slam phase " << static_cast<int>(p); }

}  // namespace quorv
