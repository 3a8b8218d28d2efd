/*
 * Turns a contract text into its strain code, level code and doubling, reading the level digit,
 * the strain letter and then an uppercased tail.
 */
#include "model/contract_text.h"

#include <cctype>

namespace quorv {

bool ParseContractText(const std::string& text, ContractFromText& out) {
    if (text.size() < 2 || text[0] < '1' || text[0] > '7') return false;
    const char strainLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
    size_t next = 2;
    // Strain codes run N 0, S 1, H 2, D 3, C 4.
    switch (strainLetter) {
        case 'N':
            out.strain = 0;
            // The T of NT is optional: for "3NTX" next becomes 3 and the tail is "X".
            if (next < text.size() && std::toupper(static_cast<unsigned char>(text[next])) == 'T')
                ++next;
            break;
        case 'S':
            out.strain = 1;
            break;
        case 'H':
            out.strain = 2;
            break;
        case 'D':
            out.strain = 3;
            break;
        case 'C':
            out.strain = 4;
            break;
        default:
            return false;
    }
    // The level is stored reversed: "4S" gives 3, "7C" gives 0, "1N" gives 6.
    out.levelCode = 7 - (text[0] - '0');
    std::string rest = text.substr(next);
    for (char& ch : rest) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // On a bad tail, out already holds the new strain and level code.
    if (rest.empty())
        out.doubling = 0;
    else if (rest == "X")
        out.doubling = 1;
    else if (rest == "XX")
        out.doubling = 2;
    else
        return false;
    return true;
}

}  // namespace quorv
