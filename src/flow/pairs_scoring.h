// Pairs: the human's table (table 0) compared with the other tables of the
// board, taken from the game file when it holds more than one result, else
// nine tables simulated over every pairing of the three systems.
#pragma once

#include "scoring/pairs_board.h"

namespace quorv {

struct Session;
struct DealScore;

// The file's results for the deal of the chosen game, appended to `tables`
// as tables 1..k: every game of the list with the same deal, then the rows of
// the chosen game's score table (a row of Multiplicity m counts m times).
// Returns k; 0 without a chosen game.
int CollectFileTables(const Session& s, PairsTableList& tables);

// The pairs branch of ScoreDeal; it ends the deal itself and returns true.
bool ScorePairs(Session& s, DealScore& d);

}  // namespace quorv
