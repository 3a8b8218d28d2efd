// Pairs: the human's table (table 0) compared with the other tables of the
// board, taken from the game file when it holds more than one result, else
// nine tables simulated over every pairing of the three systems.
#pragma once

#include <string>
#include <vector>

namespace quorv {

struct Session;
struct DealScore;

// One table of the board.
struct PairsTable {
    int nsScore = 0;       // the table's score as North-South see it
    std::string lineText;  // its part of the score-sheet line
    double points = 0;     // match points, or the IMP sum, on this board
};
using PairsTableList = std::vector<PairsTable>;  // [0] the human's table

// The file's results for the deal of the chosen game, appended to `tables`
// as tables 1..k: every game of the list with the same deal, then the rows of
// the chosen game's score table (a row of Multiplicity m counts m times).
// Returns k; 0 without a chosen game.
int CollectFileTables(const Session& s, PairsTableList& tables);

// The board's match points (p = 1 or 2 per table beaten) or IMP sums (p = 0)
// into each table's `points`.
void ScoreBoard(PairsTableList& tables, int p);

// The pairs branch of ScoreDeal; it ends the deal itself and returns true.
bool ScorePairs(Session& s, DealScore& d);

}  // namespace quorv
