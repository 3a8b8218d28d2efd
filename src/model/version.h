// The program's version and the product title that heads captions and messages.
#pragma once

#include <string>

namespace quorv {

inline constexpr const char* kVersionText = "5.0";
inline std::string ProductTitle() { return std::string("Quorvantile V") + kVersionText; }

}  // namespace quorv
