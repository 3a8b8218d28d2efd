// Pairs: the human's table (table 0) compared with the other tables of the
// board, taken from the game file when it holds more than one result, else
// nine tables simulated over every pairing of the three systems.
#pragma once

namespace quorv {

struct Session;
struct DealScore;

// The pairs branch of ScoreDeal; it ends the deal itself and returns true.
bool ScorePairs(Session& s, DealScore& d);

}  // namespace quorv
