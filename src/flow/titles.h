// The product title of the message boxes of the game flow.
#pragma once

namespace quorv {

inline constexpr const char* kProductTitle = "Quorvantile V5.0";

}  // namespace quorv
