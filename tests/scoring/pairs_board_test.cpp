/*
 * Checks the pairs and teams scoring helpers on boards built from North-South scores alone,
 * tracing match points, IMPs, running series totals and the text that shows them. ScoreBoard
 * scores one board in place. ComparePairsBoard turns a board into an outcome measured against a
 * ScoreBook without changing the book, and AddPairsBoard then folds that outcome in, so each test
 * compares first and adds second. In these tests the human's result is table 0's: North-South
 * unless the last argument asks for East-West.
 */
#include "scoring/pairs_board.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "scoring/contract_score.h"
#include "scoring/score_book.h"

namespace quorv {
namespace {

// Builds one table per score, each with an empty line text and zero points, so only the scorer's
// results are present.
PairsTableList Tables(std::initializer_list<int> nsScores) {
    PairsTableList out;
    for (int v : nsScores) out.push_back({v, "", 0});
    return out;
}

TEST(ScoreBoard, MatchPointsAndImps) {
    // Beats six tables and ties with two: 7.0 of 9, its opponents 2.0.
    PairsTableList t = Tables({100, 50, 50, 50, 50, 50, 50, 100, 100, 200});
    // With 1 each table earns 1 per table beaten and 0.5 per tie: 100 beats the six 50s and ties
    // the two other 100s, 6 + 2 × 0.5 = 7, against a top of 9 (ten tables less itself).
    ScoreBoard(t, 1);
    EXPECT_EQ(t[0].points, 7.0);
    // Mode 2 doubles every comparison: the same six wins and two ties give 12 + 2 = 14.
    ScoreBoard(t, 2);
    EXPECT_EQ(t[0].points, 14.0);
    // All equal: half the top each.
    t = Tables({0, 0, 0, 0});
    // Each of four equal tables ties the other three: 3 × 0.5 = 1.5.
    ScoreBoard(t, 1);
    for (const PairsTable& x : t) EXPECT_EQ(x.points, 1.5);
    // IMPs: 420 against nine 170s.
    t = Tables({420, 170, 170, 170, 170, 170, 170, 170, 170, 170});
    // Mode 0 sums IMPs against every other table: the 420 gains ImpFromPoints(250) nine times,
    // while each 170 loses once to the 420 and gains nothing from the other 170s.
    ScoreBoard(t, 0);
    EXPECT_EQ(t[0].points, 9 * ImpFromPoints(250));
    EXPECT_EQ(t[1].points, ImpFromPoints(-250));
}

TEST(ComparePairsBoard, TheEastWestPairsMoveOneTableABoard) {
    ScoreBook b;
    // Board 1, three tables: match points 1, 0, 2 of a top of 2.
    PairsTableList t = Tables({100, 50, 200});
    // Over three tables the top is 2: 100 beats only 50 (1), 50 beats none (0), 200 beats both
    // (2). East-West at each table take 2 minus North-South's points, and the human's 1 ranks
    // second of three.
    PairsBoardOutcome o = ComparePairsBoard(b, t, 1, false);
    EXPECT_EQ(o.otherTables, 2);
    EXPECT_EQ(o.top, 2);
    EXPECT_EQ(o.nsTotals, (std::vector<float>{1, 0, 2}));
    EXPECT_EQ(o.ewTotals, (std::vector<float>{1, 2, 0}));  // East-West pair i sat at table i
    EXPECT_EQ(o.rankShown, 2);
    EXPECT_EQ(o.change, 1);
    EXPECT_TRUE(b.mitchellNsTotals.empty()) << "the book waits for AddPairsBoard";
    // Only AddPairsBoard writes to the book: one board played, the board's top 2 added to the
    // series top, and the human's 1 to the running score.
    AddPairsBoard(b, o);
    EXPECT_EQ(b.boardsPlayed, 1);
    EXPECT_EQ(b.seriesTop, 2);
    EXPECT_EQ(b.runningScore, 1);
    EXPECT_EQ(PairsScorePanel(b, o), "50%(2)");

    // Board 2: 0.5, 0.5, 2. East-West pair 1 now sits at table 0, pair 2 at
    // table 1, pair 0 at table 2.
    t = Tables({-50, -50, 100});
    // Tables 0 and 1 tie at -50 for 0.5 each and 100 beats both for 2, so North-South total 1.5,
    // 0.5, 4. East-West score 1.5, 1.5, 0 by table: pair 0 at table 2 totals 1 + 0, pair 1 at
    // table 0 totals 2 + 1.5, and pair 2 at table 1 totals 0 + 1.5.
    o = ComparePairsBoard(b, t, 1, false);
    EXPECT_EQ(o.nsTotals, (std::vector<float>{1.5, 0.5, 4}));
    EXPECT_EQ(o.ewTotals, (std::vector<float>{1, 3.5, 1.5}));
    EXPECT_EQ(o.seriesTop, 4);
    AddPairsBoard(b, o);
    EXPECT_EQ(b.boardsPlayed, 2);
    EXPECT_EQ(b.runningScore, 1.5);

    // A board of two tables keeps the totals of the larger boards.
    t = Tables({10, 0});
    // Two tables give a top of 1, so the series top goes from 4 to 5 while the totals stay three
    // long.
    o = ComparePairsBoard(b, t, 1, false);
    EXPECT_EQ(o.nsTotals.size(), 3u);
    EXPECT_EQ(o.seriesTop, 5);
}

TEST(ComparePairsBoard, AnEastWestHumanTakesTheComplement) {
    struct Case {
        bool eastWest;
        double change;
        int rank;
        bool top;
    };
    for (const Case& c : {Case{false, 0, 3, false}, Case{true, 2, 1, true}}) {
        ScoreBook b;
        PairsTableList t = Tables({50, 100, 200});  // table 0 beats nobody
        // Table 0's 50 earns 0 of a top of 2. Seated East-West, the human takes 2 - 0 = 2, the
        // board's top, and ranks first instead of third.
        const PairsBoardOutcome o = ComparePairsBoard(b, t, 1, c.eastWest);
        EXPECT_EQ(o.change, c.change) << c.eastWest;
        EXPECT_EQ(o.rankShown, c.rank) << c.eastWest;
        EXPECT_EQ(o.topScore, c.top) << c.eastWest;
    }
}

TEST(ComparePairsBoard, ImpsCountOverTheNumberOfTables) {
    ScoreBook b;
    PairsTableList t = Tables({420, 170, 170});
    // IMP totals are divided by the three tables: table 0 has 2 × ImpFromPoints(250), and each 170
    // has minus one of those. In IMP mode the top is 0, and the change is the undivided sum.
    PairsBoardOutcome o = ComparePairsBoard(b, t, 0, false);
    const float imps = static_cast<float>(ImpFromPoints(250));
    EXPECT_EQ(o.top, 0);
    EXPECT_EQ(o.nsTotals, (std::vector<float>{2 * imps / 3, -imps / 3, -imps / 3}));
    EXPECT_EQ(o.ewTotals, (std::vector<float>{-2 * imps / 3, imps / 3, imps / 3}));
    EXPECT_EQ(o.change, 2 * imps);
    AddPairsBoard(b, o);
    EXPECT_EQ(b.runningScore, 2 * imps);
    EXPECT_FLOAT_EQ(b.seriesImpAverage, 2 * imps / 3);

    ScoreBook west;
    t = Tables({420, 170, 170});
    // Seated East-West, the same board costs the human 2 × ImpFromPoints(250) and ranks last.
    o = ComparePairsBoard(west, t, 0, true);
    EXPECT_EQ(o.change, -2 * imps);
    EXPECT_EQ(o.rankShown, 3);
}

TEST(PairsComparisonColumns, PointsAndSeriesOfBothDirections) {
    ScoreBook b;
    PairsTableList t = Tables({100, 50, 200});
    const PairsBoardOutcome mp = ComparePairsBoard(b, t, 1, false);
    // The columns give North-South points, East-West points, then two percentages; a 0% side is
    // printed "00%".
    EXPECT_EQ(PairsComparisonColumns(mp, t, 0), "   1.0     1.0     50%     50%");
    EXPECT_EQ(PairsComparisonColumns(mp, t, 2), "   2.0     0.0    100%     00%");
    const PairsBoardOutcome west = ComparePairsBoard(b, t, 1, true);
    // With the human East-West the percentage columns change places, while the points columns keep
    // North-South, East-West order.
    EXPECT_EQ(PairsComparisonColumns(west, t, 2), "   2.0     0.0     00%    100%");

    t = Tables({400, 300, 300});  // 100 points: 3 IMPs a table
    ASSERT_EQ(ImpFromPoints(100), 3);
    const PairsBoardOutcome imps = ComparePairsBoard(b, t, 0, false);
    // Table 0 wins 3 IMPs at each of two tables, 6 / 3 tables = 2.00; IMP columns carry two
    // decimals.
    EXPECT_EQ(PairsComparisonColumns(imps, t, 0), " 2.00   -2.00     2.00   -2.00");
}

TEST(OtherTableRow, ScoreInTheScoringSidesColumn) {
    Game g;
    g.contract = Call::Bid(4, 1);
    g.declarerSeat = South;
    g.tricksNS = 10;
    g.tricksEW = 3;
    // South makes ten tricks at the four level, 420 to North-South, printed at the start of the
    // last fourteen characters and padded with blanks.
    PairsTable row = OtherTableRow(g, Language::English, 3, true);
    EXPECT_EQ(row.nsScore, 420);
    EXPECT_EQ(row.lineText.substr(row.lineText.size() - 14), "420           ");

    // East-West go one down vulnerable: North-South's 100 in their column.
    g.contract = Call::Bid(3, 0);
    g.declarerSeat = East;
    g.tricksEW = 8;
    g.tricksNS = 5;
    g.seatNotVulnerable = {true, false, true, false};
    // Entries 1 and 3 of seatNotVulnerable are East-West's, so East's one down in three,
    // vulnerable, is worth 100 in North-South's column.
    row = OtherTableRow(g, Language::English, 3, true);
    EXPECT_EQ(row.nsScore, 100);
    EXPECT_EQ(row.lineText.substr(row.lineText.size() - 14), "100           ");

    // With the last argument false the row is the passed-out row for the same table, scoring 0.
    row = OtherTableRow(g, Language::English, 3, false);
    EXPECT_EQ(row.nsScore, 0);
    EXPECT_EQ(row.lineText, PassedOutTable(Language::English, 3).lineText);
    EXPECT_NE(row.lineText.find("passed out"), std::string::npos);
}

TEST(TeamsComparison, RoomDifferenceAndGameValues) {
    // Both rooms' scores are the declaring side's.
    EXPECT_EQ(RoomDifference(true, 420, 170), 250);
    EXPECT_EQ(RoomDifference(false, 420, -50), 370);
    struct Case {
        int p, sign, difference;
        double value;
    };
    // With p 0 the value is the IMPs of the signed difference, 250 giving ±6. With p 1 a positive
    // signed difference is worth 1 and a tie 0.5, and sign -1 makes -20 a win. With p 2 a tie is
    // worth 1.
    for (const Case& c : {Case{0, 1, 250, 6},
                          {0, -1, 250, -6},
                          {1, 1, 10, 1},
                          {2, -1, 10, -2},
                          {1, 1, 0, 0.5},
                          {2, -1, 0, 1},
                          {1, -1, -20, 1}})
        EXPECT_EQ(GameComparisonValue(c.p, c.sign, c.difference), c.value)
            << c.p << " " << c.sign << " " << c.difference;
}

TEST(TwoDecimals, AtMostTwoDecimalsWithoutTrailingZeros) {
    // Rounds to two decimals, 17/3 becoming 5.67, and drops trailing zeros; -0.004 rounds to "0"
    // with no minus sign.
    for (auto [x, text] : {std::pair{5.0, "5"},
                           {17.0 / 3, "5.67"},
                           {0.5, "0.5"},
                           {-2.25, "-2.25"},
                           {0.0, "0"},
                           {-0.004, "0"},
                           {12.1, "12.1"}})
        EXPECT_EQ(TwoDecimals(x), text) << x;
}

}  // namespace
}  // namespace quorv
