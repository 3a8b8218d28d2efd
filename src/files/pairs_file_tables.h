// The results a PBN file holds for a board, as the other tables of a
// comparison: the tables of a pairs board (scoring/pairs_board) and the list
// a teams match compares its open room with.
#pragma once

#include <string>

#include "files/pbn_files.h"
#include "scoring/pairs_board.h"

namespace quorv {

// The file's results for the deal of the chosen game, appended to `tables`
// as tables 1..k: every game of the list with the same deal that holds a
// result, then the rows of the chosen game's score table (a row of
// Multiplicity m counts m times). Returns k; 0 without a chosen game.
int CollectFileTables(const PbnFiles& pbn, Language lang, PairsTableList& tables);

// Every game of the list with the deal `deal` that holds a result compared
// with the open room (`openPoints` for the side of `openDeclarer`): one line
// each, in IMPs (p = 0) or match points, turned to the defenders when the
// human is not on the open room's declaring side, then the average or total.
// Empty with fewer than two such games.
std::string TeamsFileComparison(const GameList& list, const std::string& deal, Language lang,
                                Seat openDeclarer, int openPoints, int p,
                                bool humanOnDeclaringSide);

}  // namespace quorv
