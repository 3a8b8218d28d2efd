// The results a PBN file holds for a board, as the tables of a pairs
// comparison (scoring/pairs_board).
#pragma once

#include "files/pbn_files.h"
#include "scoring/pairs_board.h"

namespace quorv {

// The file's results for the deal of the chosen game, appended to `tables`
// as tables 1..k: every game of the list with the same deal, then the rows of
// the chosen game's score table (a row of Multiplicity m counts m times).
// Returns k; 0 without a chosen game.
int CollectFileTables(const PbnFiles& pbn, Language lang, PairsTableList& tables);

}  // namespace quorv
