// One board of a pairs series: the tables that played it, the comparison of
// their scores in match points or IMPs, and the board added to the series of
// Mitchell movements the score book keeps. Plain values only: the other
// tables' play, the log, the pauses and the window are the flow's.
#pragma once

#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

struct Game;
struct ScoreBook;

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

// A score in the scoring side's column: `declaring` is the declaring side's
// score, written positive on the side that scored it; the other column empty.
void SideColumns(bool nsDeclares, int declaring, std::string& ns, std::string& ew);

// A table's part of the sheet line: its label, the result, the declarer and
// the two sides' columns.
std::string PairsTableLine(Language lang, int table, const std::string& result,
                           const std::string& declarer, const std::string& ns,
                           const std::string& ew);
// A table that passed the board out.
PairsTable PassedOutTable(Language lang, int table);
// The table of a deal bid and played again: its score and line from the
// contract, declarer and tricks of `g`; `played` false for all four passing.
PairsTable OtherTableRow(const Game& g, Language lang, int table, bool played);

// The board compared and added to the series on copies of the book's totals:
// the book changes only with AddPairsBoard, once every line is out.
struct PairsBoardOutcome {
    int p = 0;                    // 1 or 2 match points per table beaten, 0 IMPs
    bool humanEastWest = false;   // the human sits East-West: the complements show
    int otherTables = 0;          // n: the tables besides the human's
    int boards = 0;               // boards of the series with this one
    double top = 0;               // the board's top, p x n
    double seriesTop = 0;         // the series top with this board
    std::vector<float> nsTotals;  // North-South pair i, who sits at table i
    std::vector<float> ewTotals;  // the East-West pairs, moved one table a board
    int rankShown = 1;            // the human's pair's place in its direction
    double change = 0;            // the human side's change of the running score
    bool topScore = false;        // the human side took the top
};

// Compares the board (each table's `points` filled in) and adds it to the
// series of `b`: the East-West pair at table i is pair (i + boards - 1) mod
// (n + 1). In IMPs each table's sum counts over the number of tables.
PairsBoardOutcome ComparePairsBoard(const ScoreBook& b, PairsTableList& tables, int p,
                                    bool humanEastWest);
// The comparison columns of table i's sheet line: the board's points of both
// directions and the two pairs' series so far (percentages, or IMP sums).
std::string PairsComparisonColumns(const PairsBoardOutcome& o, const PairsTableList& tables, int i);
// The board into the book: the pairs' totals, the boards, the series top, the
// running score and the IMP average.
void AddPairsBoard(ScoreBook& b, PairsBoardOutcome& o);
// The score panel after AddPairsBoard: the series percentage or IMP average,
// then the human pair's place.
std::string PairsScorePanel(const ScoreBook& b, const PairsBoardOutcome& o);

// Teams: the open room's score against another room's; both are the
// declaring side's scores, so a room declared by the other side adds.
int RoomDifference(bool sameDeclaringSide, int openPoints, int otherPoints);
// One game of the file compared with the open room: IMPs (p = 0) or p match
// points for a win, half for a tie; `sign` -1 turns it to the defending side.
double GameComparisonValue(int p, int sign, int difference);

// A number with at most two decimals, without trailing zeros or point.
std::string TwoDecimals(double x);

}  // namespace quorv
