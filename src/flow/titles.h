// The product title of message boxes and the window caption.
#pragma once

namespace quorv {

inline constexpr const char* kVersionText = "5.0";
inline constexpr const char* kProductTitle = "Quorvantile V5.0";

}  // namespace quorv
