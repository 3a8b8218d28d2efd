// Judgements about the hand of currentSeat: long-suit quality, stoppers,
// notrump safety and playing tricks. They change nothing.
#pragma once

#include <string_view>

#include "model/game.h"

namespace quorv {

// The judgement tokens, compared as text by the callers.
inline constexpr std::string_view kStrong = "forte";
inline constexpr std::string_view kWeak = "debole";
inline constexpr std::string_view kProtected = "protetta";
inline constexpr std::string_view kVulnerable = "vulnerabile";

// Quality of the longest suit by standard 1 or 2 (any other value is 2).
std::string_view RateLongSuit(const Game& g, int standard);
bool HasStopper(const Game& g, SuitIndex suit);
bool HasDoubleStopper(const Game& g, SuitIndex suit);
// Whether notrump at `level` is safe for `seat` (callers pass currentSeat).
std::string_view JudgeNoTrumpSafety(const Game& g, Seat seat, int level, bool longSuitExcuse,
                                    SuitIndex suit);
float CountPlayingTricks(const Game& g);

}  // namespace quorv
