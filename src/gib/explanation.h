// GIB's explanation of its call: the "That bid shows:" clauses read into what
// the seat has shown, and the description into the comment.
#pragma once

#include <string>

#include "model/game.h"
#include "model/types.h"

namespace quorv {

// " C" 3, " D" 2, " H" 1; " S" and any other text 0.
SuitIndex SuitIndexFromLetter(const std::string& marker);

// What the explanation gave: the status text ("GIB bid", three blanks and the
// clauses) and the description, empty when there is none or it reads "No
// suitable call".
struct GibExplanationReading {
    std::string status;
    std::string comment;
};

// Reads the engine's text from "I bid" on. The clauses replace what `shown`
// held for their suits and points (points kept within 0..40, lengths 0..13).
GibExplanationReading ReadGibBidExplanation(const std::string& explanation, SeatInference& shown);

}  // namespace quorv
