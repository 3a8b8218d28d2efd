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

}  // namespace quorv

namespace quorv {

// Texts of dealing, the last-deal file, the contract announcement and the
// evaluation labels.
struct ModelWords {
    std::string randomDealTitle;       // followed by the deal number
    std::string constrainedDealTitle;  // followed by the deal number
    std::string summaryTitle;
    std::string contractOpening;
    std::string doubledLine;
    std::string redoubledLine;
    std::string declarerOpening;
    std::string leaderPrefix, leaderSuffix;  // around the leader's seat name
    std::string captionContractPrefix;
    std::array<std::string, 4> shapeWords;  // balanced, one-, two-, three-suited
    std::string losersSuffix;
    std::string lastDealFileError;
    std::string cannotWriteFile;  // followed by the file name
};

const ModelWords& ModelWordsFor(Language lang);

}  // namespace quorv
