/*
 * Builds the pairs comparison of one board across several tables. Each table's North-South score
 * is compared with every other table's, as IMPs when p is 0 or as p match points per table beaten.
 * ComparePairsBoard folds the board into copies of the running North-South and East-West totals
 * and works out the rank and change shown for table 0. PairsComparisonColumns renders a table's
 * columns from that outcome, and AddPairsBoard then moves the new totals into the ScoreBook. The
 * other helpers lay out fixed-width result rows and compare two rooms.
 */
#include "scoring/pairs_board.h"

#include "model/game.h"
#include "model/numbers.h"
#include "model/words.h"
#include "scoring/contract_score.h"
#include "scoring/score_book.h"
#include "scoring/score_deal.h"

namespace quorv {

namespace {

std::string PassedOutWords(Language lang) {
    return lang == Language::Italian  ? "tutti passano"
           : lang == Language::French ? "tous passent"
                                      : "passed out   ";
}

// The row prefix is seven spaces, column heading 13 of the language, the table number and four
// spaces.
std::string RowLabel(Language lang, int table) {
    return std::string(7, ' ') + ColumnHeadings(lang)[13] + std::to_string(table) +
           std::string(4, ' ');
}

std::string RightAligned(const std::string& text, size_t width) {
    // Text longer than width is cut to its first width characters.
    if (text.size() >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

void ScoreBoard(PairsTableList& tables, int p) {
    for (size_t i = 0; i < tables.size(); ++i) {
        double sum = 0;
        for (size_t j = 0; j < tables.size(); ++j) {
            if (j == i) continue;
            const int mine = tables[i].nsScore, theirs = tables[j].nsScore;
            // Worked with p = 2 over four tables: beating two tables and tying one gives 2 + 2 + 1
            // = 5, and a loss adds nothing.
            if (p == 0)
                sum += ImpFromPoints(mine - theirs);
            else if (theirs < mine)
                sum += p;
            else if (theirs == mine)
                sum += p / 2.0;
        }
        tables[i].points = sum;
    }
}

void SideColumns(bool nsDeclares, int declaring, std::string& ns, std::string& ew) {
    ns.clear();
    ew.clear();
    // A positive score goes to the declaring side's column, a negative one as its magnitude to the
    // other side's: North-South declaring at -100 puts "100" in ew.
    const bool toDeclarer = declaring >= 0;
    const std::string points = std::to_string(toDeclarer ? declaring : -declaring);
    if (toDeclarer == nsDeclares)
        ns = points;
    else
        ew = points;
}

std::string PairsTableLine(Language lang, int table, const std::string& result,
                           const std::string& declarer, const std::string& ns,
                           const std::string& ew) {
    return RowLabel(lang, table) + Fit(result, 15) + Fit(declarer, 7) + Fit(ns, 7) + Fit(ew, 7);
}

PairsTable PassedOutTable(Language lang, int table) {
    return {0, RowLabel(lang, table) + PassedOutWords(lang) + std::string(23, ' '), 0};
}

PairsTable OtherTableRow(const Game& g, Language lang, int table, bool played) {
    if (!played) return PassedOutTable(lang, table);
    const bool ns = IsNorthSouth(g.declarerSeat);
    // Tricks taken plus the level code minus 13 give the over- or undertricks. The contract is
    // scored with duplicate bonuses, and the row's score is from North-South's side, negated when
    // East-West declare.
    const int over = (ns ? g.tricksNS : g.tricksEW) + g.contract.level - 13;
    // Vulnerability is read from North's flag for North-South and from East's flag for East-West.
    const bool vul = !g.seatNotVulnerable[ns ? North : East];
    const int score = ComputeScore(g.contract, g.doubled, g.redoubled, over, vul, false).total();
    std::string nsColumn, ewColumn;
    SideColumns(ns, score, nsColumn, ewColumn);
    return {ns ? score : -score,
            PairsTableLine(lang, table, ContractResultText(lang, g, over, score), g.declarerName,
                           nsColumn, ewColumn),
            0};
}

PairsBoardOutcome ComparePairsBoard(const ScoreBook& b, PairsTableList& tables, int p,
                                    bool humanEastWest) {
    PairsBoardOutcome o;
    o.p = p;
    o.humanEastWest = humanEastWest;
    // n counts the other tables, and the top is p per other table.
    const int n = static_cast<int>(tables.size()) - 1;
    o.otherTables = n;
    o.boards = b.boardsPlayed + 1;
    o.top = static_cast<double>(p) * n;
    o.seriesTop = b.seriesTop + o.top;
    ScoreBoard(tables, p);
    o.nsTotals = b.mitchellNsTotals;
    o.ewTotals = b.mitchellEwTotals;
    if (o.nsTotals.size() < tables.size()) o.nsTotals.resize(tables.size(), 0);
    if (o.ewTotals.size() < tables.size()) o.ewTotals.resize(tables.size(), 0);
    for (int i = 0; i <= n; ++i) {
        // East-West pairs move between boards: the pair at table i on this board is indexed e = (i
        // + boards - 1) mod (n + 1). With four tables on the third board, table 1's East-West pair
        // is index 3.
        const int e = (i + o.boards - 1) % (n + 1);
        // In IMPs, North-South gain the per-table average and East-West lose it; in match points,
        // East-West get the top minus North-South's points.
        if (p == 0) {
            o.nsTotals[i] += static_cast<float>(tables[i].points / (n + 1));
            o.ewTotals[e] -= static_cast<float>(tables[i].points / (n + 1));
        } else {
            o.nsTotals[i] += static_cast<float>(tables[i].points);
            o.ewTotals[e] += static_cast<float>(o.top - tables[i].points);
        }
    }
    // Rank is 1 plus the number of other North-South totals above table 0's; an East-West human
    // sees it reversed as n + 2 - rank.
    int rank = 1;
    for (int i = 1; i <= n; ++i)
        if (o.nsTotals[i] > o.nsTotals[0]) ++rank;
    const double own = tables[0].points;
    // A top is North-South scoring the full top, or, for an East-West human, North-South scoring
    // zero.
    o.topScore = (!humanEastWest && own == o.top) || (humanEastWest && own == 0);
    if (humanEastWest) {
        o.change = p != 0 ? o.top - own : -own;
        o.rankShown = n + 2 - rank;
    } else {
        o.change = own;
        o.rankShown = rank;
    }
    return o;
}

std::string PairsComparisonColumns(const PairsBoardOutcome& o, const PairsTableList& tables,
                                   int i) {
    const double pts = tables[i].points;
    const int n = o.otherTables;
    if (o.p != 0) {
        // In match points the columns are the points, their complement to the top, and both totals
        // as shares of the series top, taken from 1 for an East-West human.
        double f3 = o.seriesTop > 0 ? o.nsTotals[i] / o.seriesTop : 0;
        double f4 = o.seriesTop > 0 ? o.ewTotals[i] / o.seriesTop : 0;
        if (o.humanEastWest) f3 = 1 - f3, f4 = 1 - f4;
        return " " + RightAligned(FormatNumber(pts, "#0.0"), 5) + "   " +
               RightAligned(FormatNumber(o.top - pts, "#0.0"), 5) + "   " +
               RightAligned(FormatNumber(f3, "00%"), 5) + "   " +
               RightAligned(FormatNumber(f4, "00%"), 5);
    }
    // In IMPs the columns are the per-table average and its negation, then the two totals with
    // signs swapped for an East-West human.
    const double avg = pts / (n + 1);
    const double f3 = o.humanEastWest ? -o.ewTotals[i] : o.nsTotals[i];
    const double f4 = o.humanEastWest ? -o.nsTotals[i] : o.ewTotals[i];
    return RightAligned(FormatNumber(avg, "#0.00"), 5) + "   " +
           RightAligned(FormatNumber(-avg, "#0.00"), 5) + "   " +
           RightAligned(FormatNumber(f3, "##0.00"), 6) + "  " +
           RightAligned(FormatNumber(f4, "##0.00"), 6);
}

void AddPairsBoard(ScoreBook& b, PairsBoardOutcome& o) {
    // Moving leaves o's total vectors in a moved-from state, so anything that reads them, such as
    // PairsComparisonColumns, must run before this call.
    b.mitchellNsTotals = std::move(o.nsTotals);
    b.mitchellEwTotals = std::move(o.ewTotals);
    b.boardsPlayed = o.boards;
    b.seriesTop = static_cast<float>(o.seriesTop);
    b.runningScore += static_cast<float>(o.change);
    // The IMP average grows by the change divided by the number of tables.
    b.seriesImpAverage += static_cast<float>(o.change / (o.otherTables + 1));
}

std::string PairsScorePanel(const ScoreBook& b, const PairsBoardOutcome& o) {
    // Match points show the running score as a share of the series top; IMPs show the running
    // average. Either is followed by the rank in parentheses.
    const std::string score =
        o.p != 0 ? FormatNumber(o.seriesTop > 0 ? b.runningScore / o.seriesTop : 0, "#0%")
                 : FormatNumber(b.seriesImpAverage, "##0.0");
    return score + "(" + FormatNumber(o.rankShown, "##") + ")";
}

int RoomDifference(bool sameDeclaringSide, int openPoints, int otherPoints) {
    // Subtracts the other room's points when the same side declared there, and adds them
    // otherwise.
    return sameDeclaringSide ? openPoints - otherPoints : openPoints + otherPoints;
}

double GameComparisonValue(int p, int sign, int difference) {
    // In IMPs the difference is signed by sign and converted. In match points a positive edge
    // scores p, a negative one -p and a tie p/2, so p 2 with a tie gives 1.
    if (p == 0) return sign * ImpFromPoints(difference);
    const int edge = sign * difference;
    return edge > 0 ? p : edge < 0 ? -p : p / 2.0;
}

std::string TwoDecimals(double x) {
    // Trailing zeros and a bare point are stripped: 1.50 gives "1.5", 2.00 gives "2", and "-0"
    // becomes "0".
    std::string text = FormatNumber(x, "0.00");
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace quorv
