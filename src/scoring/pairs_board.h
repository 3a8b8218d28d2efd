// One board of a pairs series: the tables that played it and the comparison
// of their scores in match points or IMPs.
#pragma once

#include <string>
#include <vector>

namespace quorv {

// One table of the board.
struct PairsTable {
    int nsScore = 0;       // the table's score as North-South see it
    std::string lineText;  // its part of the score-sheet line
    double points = 0;     // match points, or the IMP sum, on this board
};
using PairsTableList = std::vector<PairsTable>;  // [0] the human's table

// The board's match points (p = 1 or 2 per table beaten) or IMP sums (p = 0)
// into each table's `points`.
void ScoreBoard(PairsTableList& tables, int p);

}  // namespace quorv
