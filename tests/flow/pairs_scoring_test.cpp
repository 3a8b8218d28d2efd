/*
 * Tests how a deal is scored for pairs in Mitchell mode, where the human's table is compared with
 * other tables. Those tables are either simulated by the engines or read from the chosen PBN
 * file's other games of the same deal and from its ScoreTable rows. PairsTest wraps the scripted
 * chooseCall so that the score window's caption is recorded as each simulated table starts its
 * auction. The tests then read the sheet back line by line, along with the log's tables, the score
 * panel and the running totals. Each test sets a contract and trick counts on the fixture's game
 * and calls ScoreDeal.
 */
#include "flow/pairs_scoring.h"

#include "comparison_fixture.h"
#include "flow/auction_loop.h"
#include "flow/deal_flow.h"
#include "flow/score_flow.h"
#include "scoring/contract_score.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

struct PairsTest : ComparisonTest {
    std::vector<std::string> captions;  // the score window's caption at each table

    // Turns on Mitchell mode with pairsScoring 1, the match-point mode; ImpsPerTable sets it to 0
    // to get IMPs instead.
    PairsTest() {
        s.settings.mitchellMode = true;
        s.settings.pairsScoring = 1;
        auto script = s.engines.chooseCall;
        s.engines.chooseCall = [this, script](EngineContext& c) {
            // An empty auction marks the first call of a new table. The number of captions
            // recorded therefore counts the tables that were actually simulated, and the caption
            // shows how far the run had got.
            if (c.game.callCount == 0) captions.push_back(s.score.caption);
            script(c);
        };
    }
    std::vector<std::string> SheetLines() const {
        std::vector<std::string> lines;
        const std::string& sheet = s.score.sheet;
        // Only text ending in "\r\n" becomes a line, so a trailing piece without a line break is
        // dropped.
        for (size_t at = 0, end; (end = sheet.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(sheet.substr(at, end - at));
        return lines;
    }
    // Reports whether any message box shows the file's own result, which is shown only when that
    // game stands alone.
    bool ShowedTheFilesResult() const {
        for (const auto& [text, title] : t.view.messages)
            if (text.find("pbn result:") != std::string::npos) return true;
        return false;
    }
};

// With no file in use, nine tables are simulated. The sheet then holds the deal's own row and one
// row per table, and the log holds tables 0 to 9.
TEST_F(PairsTest, NineSimulatedTablesFillTheSheet) {
    // Every other table passes: the human's 420 beats all nine.
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    // The fingerprint and the two system settings are taken first because simulating the other
    // tables must leave the human's game and settings as they were.
    const std::string before = Fingerprint(g);
    const int we = s.settings.systemWeB, they = s.settings.systemTheyB;
    ScoreDeal(s);

    // Captions grow by one table number each time, so the third table shows ": 1 : 2 : 3".
    ASSERT_EQ(captions.size(), 9u);
    EXPECT_EQ(captions[0], "Playing other tables : 1");
    EXPECT_EQ(captions[2], "Playing other tables : 1 : 2 : 3");
    EXPECT_EQ(s.score.caption, "Pair summary");
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0],
              " R1    North None  4S(420)        North  420              9.0     0.0    100%     "
              "00%");
    EXPECT_EQ(
        lines[3],
        "        Table 3    passed out                             4.0     5.0     44%     56%");
    ASSERT_EQ(log.tables.size(), 10u);
    EXPECT_EQ(log.tables[0].tags.pbnTable, "0");
    EXPECT_EQ(log.tables[0].tags.playerNames[South], "* human * S1");
    EXPECT_EQ(log.tables[9].tags.pbnTable, "9");
    EXPECT_EQ(log.tables[9].tags.pbnScore.substr(3), "0");
    // Table 9 is system 2 against 2: every seat "S1".
    for (const auto& name : log.tables[9].tags.playerNames) EXPECT_EQ(name, "QvntV5.0 S1");
    // Table 2: We/B 0 (East-West, "S3"), They/B 1 (North-South, "S2").
    EXPECT_EQ(log.tables[2].tags.playerNames[North], "QvntV5.0 S2");
    EXPECT_EQ(log.tables[2].tags.playerNames[East], "QvntV5.0 S3");
    EXPECT_EQ(s.table.status[PanelScore], "100%(1)");
    EXPECT_EQ(s.score.boardsPlayed, 1);
    // Under match points the running score is the points won: beating all nine tables gives 9.
    EXPECT_EQ(s.score.runningScore, 9);
    EXPECT_EQ(Fingerprint(g), before);
    EXPECT_EQ(s.settings.systemWeB, we);
    EXPECT_EQ(s.settings.systemTheyB, they);
}

TEST_F(PairsTest, SecondBoardMovesTheEastWestPairs) {
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    ScoreDeal(s);
    // Each of the ten tables has one East-West total, and over two boards each total sums that
    // pair's two results.
    const auto& ew = s.score.mitchellEwTotals;
    ASSERT_EQ(ew.size(), 10u);
    // Board 1: pair i meets table i; board 2: pair i + 1 meets table i.
    EXPECT_EQ(ew[0], 5);   // 0 at table 0, then 5 at table 9
    EXPECT_EQ(ew[1], 5);   // 5 at table 1, then 0 at table 0
    EXPECT_EQ(ew[2], 10);  // 5 and 5
    EXPECT_EQ(s.score.boardsPlayed, 2);
    EXPECT_EQ(s.table.status[PanelScore], "100%(1)");
}

TEST_F(PairsTest, AHumanWestSeesTheComplements) {
    g.humanSeatPlusOne = 4;
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 10u);
    // The last 13 characters are the two percentage columns, with the human's side in the
    // East-West one.
    EXPECT_EQ(lines[0].substr(lines[0].size() - 13), "  00%    100%");
    // West's side got none of the nine match points: rank 10 of 10 shown as N + 2 - 1.
    EXPECT_EQ(s.score.runningScore, 0);
    EXPECT_EQ(s.table.status[PanelScore], "0%(10)");
}

TEST_F(PairsTest, ImpsPerTable) {
    s.settings.pairsScoring = 0;
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    // Every one of the nine passed-out tables gives the same IMPs for 420, so the running score is
    // nine times that value.
    const int sum = 9 * ImpFromPoints(420);
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 10u);
    // 420 against nine passed-out tables: 9 IMPs each, 8.1 a table.
    EXPECT_EQ(lines[0].substr(lines[0].size() - 30), " 8.10   -8.10     8.10   -8.10") << lines[0];
    EXPECT_FLOAT_EQ(s.score.runningScore, sum);
    EXPECT_EQ(s.table.status[PanelScore], "8.1(1)");
}

TEST_F(PairsTest, TwoGamesOfTheFileAreTheOtherTables) {
    const std::string other =
        "N:...AKQJT98765432 .AKQJT98765432.. ..AKQJT98765432. "
        "AKQJT98765432...";
    // Game 0 is the chosen deal. The 6S games have no Result, and the last game is a different
    // deal, so only games 0 and 2 become tables.
    UseFile({StoredGame("N", "4S", "[Result \"10\"]\n"), StoredGame("N", "6S", ""),
             StoredGame("N", "4S", "[Result \"9\"]\n"), StoredGame("N", "6S", ""),
             StoredGame("N", "4S", "[Result \"9\"]\n", other)},
            0);
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    // No call is asked for, because the file's games replace the simulation entirely.
    EXPECT_EQ(calls.asked, 0);
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 55), "        Table 1    4S(420)        North  420           ");
    EXPECT_EQ(lines[2].substr(0, 55), "        Table 2    4S-1(-50)      North         50     ");
    // Only the human's own table reaches the log; file tables are not logged.
    EXPECT_EQ(log.tables.size(), 1u);
}

TEST_F(PairsTest, ScoreTableRowsWithMultiplicity) {
    const std::string table =
        "[ScoreTable \"Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\5R;Multiplicity\"]\n"
        "4S   N 10   420 3 \n"
        "3NT  E  9  -400 1 \n"
        "1N   E  5   100 1 \n"
        "Pass N  0     0 x \n";
    // Multiplicity 3 gives three tables from one row. The Pass row's "x" still counts as a single
    // table, which brings the rows to eight: the deal, the file's game, then tables 2 to 7.
    UseFile({StoredGame("N", "4S", "[Result \"10\"]\n" + table)}, 0);
    s.settings.language = Language::Italian;
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    EXPECT_EQ(calls.asked, 0);
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 8u);
    // The file's own game, in Italian letters as the rows of its table.
    EXPECT_EQ(lines[1].substr(0, 48), "       Tavolo 1    4P(420)        Nord   420    ");
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(lines[k].substr(0, 48),
                  "       Tavolo " + std::to_string(k) + "    4P(420)        Nord   420    ");
    EXPECT_EQ(lines[5].substr(0, 55), "       Tavolo 5    3SA(400)       Est           400    ");
    // Notrump written without its T reads as notrump does.
    EXPECT_EQ(lines[6].substr(0, 55), "       Tavolo 6    1SA-2(-100)    Est           -100   ");
    EXPECT_EQ(lines[7].substr(0, 41), "       Tavolo 7    Pass(0)        Nord   ");
}

// Each row fills only one of Score_NS and Score_EW, and the sheet puts the amount in the matching
// column.
TEST_F(PairsTest, ScoreTableRowsGivingOnlyEastWestsScore) {
    // Score_NS empty: East-West's score is North-South's negated.
    const std::string table =
        "[ScoreTable "
        "\"Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\5R;Score_EW\\5R;Multiplicity\"]\n"
        "4S   N  9" +
        std::string(10, ' ') + "50 1 \n" + "3NT  E  9" + std::string(9, ' ') + "400 1 \n" +
        "4S   N 10   420" + std::string(7, ' ') + "1 \n";
    UseFile({StoredGame("N", "4S", "[Result \"10\"]\n" + table)}, 0);
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].substr(0, 55), "        Table 2    4S-1(-50)      North  -50           ");
    EXPECT_EQ(lines[3].substr(0, 55), "        Table 3    3NT(400)       East          400    ");
    EXPECT_EQ(lines[4].substr(0, 55), "        Table 4    4S(420)        North  420           ");
    // Five totals: the human, the file's own game and the three rows.
    EXPECT_EQ(s.score.mitchellNsTotals.size(), 5u);
}

// Multiplicity 300 in one row gives 300 tables besides the file's own game, plus the deal's line,
// for 302 lines.
TEST_F(PairsTest, MoreThanTwoHundredTablesFromOneRow) {
    const std::string table =
        "[ScoreTable \"Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\5R;"
        "Multiplicity\"]\n"
        "4S   N  9   -50 300 \n";
    UseFile({StoredGame("N", "4S", "[Result \"10\"]\n" + table)}, 0);
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    const auto lines = SheetLines();
    ASSERT_EQ(lines.size(), 302u);
    EXPECT_EQ(lines[301].substr(0, 22), "        Table 301    4");
    EXPECT_EQ(s.score.mitchellNsTotals.size(), 302u);
    // Beats all 300 and ties with the file's own game: 300.5 of 301.
    EXPECT_FLOAT_EQ(s.score.runningScore, 300.5f);
}

// The file's one result is shown in the player's letters.
TEST_F(PairsTest, TheFileAloneShowsItsResultAndSimulates) {
    // For each language, the expected message text and the title of the score window.
    struct Row {
        Language lang;
        const char* text;
        const char* title;
    };
    for (const Row& r :
         {Row{Language::English, "pbn result:\n5D-1\ndeclarer: East\n-50\n", "Pair summary"},
          Row{Language::French, "pbn result:\n5K-1\ndeclarer: Est\n-50\n",
              "Résumé tournoi par paires"},
          Row{Language::Italian, "pbn result:\n5Q-1\ndeclarer: Est\n-50\n",
              "Riepilogo Mitchell"}}) {
        s.settings.language = r.lang;
        t.view.messages.clear();
        captions.clear();
        s.score.sheet.clear();
        // The file holds just this one game, so there is no other table of the deal; its result is
        // shown and the nine tables are simulated anyway.
        UseFile({StoredGame("E", "5D", "[Result \"10\"]\n")}, 0);
        g.contract = B(4, S);
        g.declarerSeat = North;
        g.tricksNS = 10;
        g.tricksEW = 3;
        ScoreDeal(s);
        ASSERT_FALSE(t.view.messages.empty());
        EXPECT_EQ(t.view.messages[0].first, r.text);
        EXPECT_EQ(t.view.messages[0].second, r.title);
        EXPECT_EQ(captions.size(), 9u);
        EXPECT_EQ(SheetLines().size(), 10u);
    }
}

// A game without a result of its own is no table, and the deal it holds is
// compared as a deal the file gives no result for.
TEST_F(PairsTest, AChosenGameWithoutAResultPlaysTheNineTables) {
    // Index 1 chooses the 6S game, which has no Result.
    UseFile({StoredGame("N", "4S", "[Result \"10\"]\n"), StoredGame("N", "6S", ""),
             StoredGame("N", "4S", "[Result \"9\"]\n")},
            1);
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    EXPECT_FALSE(ShowedTheFilesResult());
    EXPECT_EQ(captions.size(), 9u);
    EXPECT_EQ(SheetLines().size(), 10u);
    EXPECT_EQ(log.tables.size(), 10u);
}

// A game the loader cannot use for duplicate, loaded after a game of another
// deal that could be, has no table from the file.
TEST_F(PairsTest, AGameNotForDuplicateLoadedAfterAFileGameHasNoFileTable) {
    // Each entry loads a game that the loader rejects for duplicate, after a file game of a
    // different deal.
    for (const auto& r : kNotForDuplicate) {
        SCOPED_TRACE(r.what);
        t.view.messages.clear();
        captions.clear();
        ASSERT_NO_FATAL_FAILURE(LoadAfterAFileGameOfAnotherDeal(r.game));
        // After loading, dealFromPbn is expected to be cleared, so scoring must fall back to the
        // nine simulated tables.
        EXPECT_FALSE(g.dealFromPbn) << r.what;
        t.view.messages.clear();
        s.score.sheet.clear();
        g.contract = B(4, S);
        g.declarerSeat = North;
        g.tricksNS = 10;
        g.tricksEW = 3;
        ScoreDeal(s);
        EXPECT_FALSE(ShowedTheFilesResult()) << r.what;
        EXPECT_EQ(captions.size(), 9u) << r.what;
        EXPECT_EQ(SheetLines().size(), 10u) << r.what;
    }
}

TEST_F(PairsTest, LongListMatchedBehindAPassedOutNorthGame) {
    const std::string other =
        "N:...AKQJT98765432 .AKQJT98765432.. ..AKQJT98765432. "
        "AKQJT98765432...";
    // Out of 2500 games, the same deal with a result appears only at 0 and 1799. Game 1000 is
    // another deal passed out by North with no result. The expected three lines show that matching
    // reaches entry 1799.
    std::vector<std::string> games(2500, StoredGame("N", "4S", "[Result \"10\"]\n", other));
    games[0] = StoredGame("N", "4S", "[Result \"10\"]\n");
    games[1000] = StoredGame("N", "Pass", "", other);
    games[1799] = StoredGame("N", "4S", "[Result \"9\"]\n");
    UseFile(games, 0);
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    ScoreDeal(s);
    EXPECT_EQ(calls.asked, 0);
    EXPECT_EQ(SheetLines().size(), 3u);
}

// A file board gives a top of 2 (three scores) and a simulated board a top of 9, so seriesTop adds
// up to 11. Every percentage has to stay between 0 and 100.
TEST_F(PairsTest, AFileBoardThenASimulatedBoardStayWithinTheTop) {
    UseFile({StoredGame("N", "4S", "[Result \"10\"]\n"), StoredGame("N", "4S", "[Result \"9\"]\n")},
            0);
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 11;
    g.tricksEW = 2;
    ScoreDeal(s);
    EXPECT_EQ(s.table.status[PanelScore], "100%(1)");
    g.dealFromPbn = false;
    ScoreDeal(s);
    EXPECT_EQ(s.table.status[PanelScore], "100%(1)");
    EXPECT_FLOAT_EQ(s.score.seriesTop, 2 + 9);
    for (const std::string& line : SheetLines()) {
        const size_t pc = line.rfind('%');
        ASSERT_NE(pc, std::string::npos);
        // Each percentage is the three characters just before its '%'. The North-South value sits
        // 8 characters to the left of the East-West one.
        const int ew = std::stoi(line.substr(pc - 3, 3));
        const int ns = std::stoi(line.substr(pc - 11, 3));
        EXPECT_TRUE(ns >= 0 && ns <= 100 && ew >= 0 && ew <= 100) << line;
    }
    // ResetScore also clears the series top.
    ResetScore(s);
    EXPECT_EQ(s.score.seriesTop, 0);
}

TEST_F(PairsTest, NestedDealDuringTableThreeStopsEverything) {
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    // Each dispatch runs the next scripted step, and the Deal inside it is meant to stop the
    // board's scoring partway through.
    s.run.playStopped = true;
    bool nested = false;
    for (int i = 0; i < 3; ++i)
        t.view.script.push_back([&] {
            // Only the first dispatch after the third table has started starts the new deal; the
            // other steps do nothing.
            if (captions.size() == 3 && !nested) {
                nested = true;
                g.humanSeatPlusOne = 0;
                s.settings.mitchellMode = false;  // the new deal scores alone
                Deal(s);
            }
        });
    ScoreDeal(s);
    ASSERT_TRUE(nested);
    // Two tables of the board were logged, then the new deal's own table.
    ASSERT_EQ(log.tables.size(), 4u);
    EXPECT_EQ(log.tables[2].tags.pbnTable, "2");
    // The new deal is scored alone, with Mitchell off, so its logged table has no table number.
    EXPECT_EQ(log.tables[3].tags.pbnTable, "");
    EXPECT_EQ(s.score.boardsPlayed, 0);
    EXPECT_TRUE(s.score.mitchellNsTotals.empty());
    // With no percent sign, the panel shows a plain score rather than a pairs result.
    EXPECT_EQ(s.table.status[PanelScore].find('%'), std::string::npos);
    // Nothing of the old board was put back over the new deal.
    EXPECT_NE(HandText(g, North), kSuitPerSeat[North]);
    EXPECT_NE(s.score.caption, "Pair summary");
}

using EndOfAuctionTest = ComparisonTest;

// A passed-out deal is scored, and during that scoring a new deal starts and completes its own
// auction.
TEST_F(EndOfAuctionTest, ADealStartedDuringThePassedOutScoringKeepsItsContract) {
    g.humanSeatPlusOne = 0;
    s.settings.rubberMode = true;
    int scored = 0;
    // Only the first scoring call arranges the next auction and presses Deal. The nested deal's
    // own scoring returns at once, so there are exactly two calls.
    s.engines.scoreDeal = [&](Session& ss) {
        if (++scored > 1) return;
        // The next deal's auction: one club, three passes.
        calls.calls = {B(1, C), P, P, P};
        t.view.script.push_back([&] { Deal(s); });
        // Dispatching pending events here runs the scripted Deal inside the first scoring call.
        ss.ui().dispatchPending(0);
    };
    Bid(s);  // four passes
    EXPECT_EQ(scored, 2);
    // The outer scoring must not overwrite the new deal's 1C with the passed-out result.
    EXPECT_EQ(g.contractText, "1C");
}

}  // namespace
}  // namespace quorv
