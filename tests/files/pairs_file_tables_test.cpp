#include "files/pairs_file_tables.h"

#include <gtest/gtest.h>

#include "scoring/contract_score.h"

namespace quorv {
namespace {

GameListEntry Entry(const std::string& deal, Seat declarer, const std::string& result, int score,
                    bool hasResult = true) {
    GameListEntry e;
    e.deal = deal;
    e.declarer = declarer;
    e.result = result;
    e.score = score;
    e.hasResult = hasResult;
    return e;
}

// A game of the deal with a contract and no result: the scan leaves it the
// declarer and score of the game before, which no table may show.
GameListEntry WithoutResult(const std::string& deal) {
    return Entry(deal, North, "6S-4", -200, false);
}

TEST(CollectFileTables, GamesOfTheSameDealThenTheScoreTableRows) {
    PbnFiles pbn;
    auto& entries = pbn.list.entries;
    entries.push_back(Entry("N:AKQ", North, "4S", 420));
    entries.push_back(WithoutResult("N:AKQ"));
    entries.push_back(Entry("N:other", North, "3NT", 400));  // another board
    entries.push_back(Entry("N:AKQ", East, "3NT-1", -50));
    entries.push_back(Entry("N:AKQ", North, "Pass", 0));
    entries.push_back(WithoutResult("N:AKQ"));
    entries[0].scoreTableHead = "Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\5R;Multiplicity";
    entries[0].scoreTableRows = {"2H   S  8   110 2 "};

    PairsTableList tables{{0, "mine", 0}};
    EXPECT_EQ(CollectFileTables(pbn, Language::English, tables), 0) << "no game chosen";
    ASSERT_EQ(tables.size(), 1u);

    pbn.selectedGameIndex = 0;
    EXPECT_EQ(CollectFileTables(pbn, Language::English, tables), 5);
    ASSERT_EQ(tables.size(), 6u);
    const std::vector<int> nsScores = {420, 50, 0, 110, 110};
    for (size_t k = 1; k < tables.size(); ++k) EXPECT_EQ(tables[k].nsScore, nsScores[k - 1]) << k;
    EXPECT_EQ(tables[1].lineText.substr(0, 48), "        Table 1    4S(420)        North  420    ");
    // East went one down: North-South's 50 in their column.
    EXPECT_EQ(tables[2].lineText.substr(0, 48), "        Table 2    3NT-1(-50)     East   50     ");
    EXPECT_NE(tables[3].lineText.find("passed out"), std::string::npos);
    EXPECT_EQ(tables[5].lineText.substr(0, 48), "        Table 5    2H(110)        South  110    ");
}

TEST(TeamsFileComparison, EveryGameOfTheDealAgainstTheOpenRoom) {
    GameList list;
    list.entries.push_back(Entry("N:AKQ", North, "4S", 420));
    list.entries.push_back(WithoutResult("N:AKQ"));
    list.entries.push_back(Entry("N:other", North, "6S", 980));  // another board
    list.entries.push_back(WithoutResult("N:other"));
    list.entries.push_back(Entry("N:AKQ", East, "3NT-1", -50));
    list.entries.push_back(WithoutResult("N:AKQ"));
    ASSERT_EQ(ImpFromPoints(370), 9);

    // Open room: North made 4S, 420. The second game's 370 are 9 IMPs.
    std::string imps = TeamsFileComparison(list, "N:AKQ", Language::English, North, 420, 0, true);
    EXPECT_EQ(imps.substr(0, 82),
              "Your result compared\nwith results from the other tables\n(results from .pbn "
              "file)\n\n");
    EXPECT_NE(imps.find("  1   North        4S     420     0 IMPs\r\n"), std::string::npos) << imps;
    EXPECT_NE(imps.find("  2    East     3NT-1     -50     9 IMPs\r\n"), std::string::npos) << imps;
    EXPECT_NE(imps.find("average: 4.5 IMPs"), std::string::npos) << imps;
    EXPECT_EQ(imps.find("6S-4"), std::string::npos) << imps;

    // Match points, the human defending: a tie is half, the 370 a loss.
    std::string mps = TeamsFileComparison(list, "N:AKQ", Language::English, North, 420, 1, false);
    EXPECT_NE(mps.find("   0.5 MPs"), std::string::npos) << mps;
    EXPECT_NE(mps.find("    -1 MPs"), std::string::npos) << mps;
    EXPECT_NE(mps.find("total: -0.5 MPs"), std::string::npos) << mps;

    // One game of the deal with a result: nothing to compare.
    EXPECT_EQ(TeamsFileComparison(list, "N:other", Language::English, North, 420, 0, true), "");
}

}  // namespace
}  // namespace quorv
