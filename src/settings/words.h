// The word tables of one language.
#pragma once

#include <array>
#include <string>

#include "model/types.h"

namespace quorv {

struct Words {
    std::array<std::string, 8> callWords;  // notrump, spades, hearts, diamonds, clubs, pass, double, redouble
    std::array<std::string, 4> seatNames;
    std::string notVulnerableText;
    std::string vulnerableText;
};

// The tables of a language (any value other than Italian and French is English).
const Words& WordsFor(Language lang);

// The nineteen score-sheet column headings of a language, blanks included.
const std::array<std::string, 19>& ColumnHeadings(Language lang);

}  // namespace quorv
