// The contract of a stored or typed contract text ("4S", "3NTX", "7CXX").
#pragma once

#include <string>

namespace quorv {

// The contract of a contract text: level digit, N/NT/S/H/D/C in either case,
// then X or XX. False for anything else ("", "?", "Pass", a bad letter).
struct ContractFromText {
    int strain = 0;
    int levelCode = 0;
    int doubling = 0;  // 1 doubled, 2 redoubled
};
bool ParseContractText(const std::string& text, ContractFromText& out);

}  // namespace quorv
