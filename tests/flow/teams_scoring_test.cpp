/*
 * Drives duplicate teams scoring end to end. Each test loads stored games with UseFile (the games,
 * then the index of the one taken as the closed room) or scripts the other table's calls. It then
 * opens or scores the human's deal and checks the summary boxes, the last score-sheet row, the
 * running IMP total, the spoken words and the logged tables. A stored game with a result on the
 * same deal supplies the closed room. A game without a result, on another deal, or refused by the
 * loader leaves the closed room to be bid and played by the program, and that room is logged as a
 * second table.
 */
#include "flow/teams_scoring.h"

#include <fstream>

#include "comparison_fixture.h"
#include "scoring/contract_score.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

// Turns on duplicate mode, sound output and speech for every test, so the topscore word can be
// heard; the helpers read back what the view and the score sheet received.
struct TeamsTest : ComparisonTest {
    TeamsTest() {
        s.settings.duplicateMode = true;
        t.view.waveOut = true;
        s.settings.speechOn = true;
    }
    // Returns width characters from 1-based column from of the sheet's last row. The search for
    // "\r\n" starts three characters before the end so that the row's own trailing break is
    // skipped; with no earlier break, the whole sheet is that row. Example: Sheet(42, 35) gives
    // columns 42 to 76.
    std::string Sheet(size_t from, size_t width) const {
        const std::string& sheet = s.score.sheet;
        const size_t start = sheet.rfind("\r\n", sheet.size() - 3);
        const std::string line =
            sheet.substr(start == std::string::npos ? 0 : start + 2, std::string::npos);
        return line.substr(from - 1, width);
    }
    bool Said(const std::string& word) const {
        return std::find(t.view.said.begin(), t.view.said.end(), word) != t.view.said.end();
    }
    // Returns a pointer into the view's message list for the first message with this title, or
    // nullptr. The pointer lapses once the list is cleared, so tests look a box up again after
    // each clear.
    const std::string* MessageTitled(const std::string& title) const {
        for (const auto& [text, t2] : t.view.messages)
            if (t2 == title) return &text;
        return nullptr;
    }
};

TEST_F(TeamsTest, FileClosedRoomDownOneAgainstFourSpadesMade) {
    // The stored closed room has East declaring 4S and taking 9 tricks. The box shows -50 from
    // East's side, so NS gained 50, and 420 - 50 = 370 difference points, which is 9 IMPs.
    UseFile({StoredGame("E", "4S", "[Result \"9\"]\n")}, 0);
    Open(4, S, North, 10);
    const std::string* box = MessageTitled("Duplicate summary (.PBN file)");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box,
              "Closed room:\n(result from .pbn file)\n4S-1\r\ndeclarer: East\r\n-50\r\n"
              "\n370 difference points\n9 IMPs");
    // From column 42: the closed result with its score, the declarer, then the deal's IMPs and the
    // running total, both 9 because the total started at zero.
    EXPECT_EQ(Sheet(42, 35), "4S-1(-50)      East   9      9     ");
    EXPECT_EQ(s.score.runningScore, 9);
    EXPECT_TRUE(Said("topscore"));
    // One game of the deal: no comparison box, and only the open room is logged.
    EXPECT_EQ(MessageTitled("Pair summary"), nullptr);
    ASSERT_EQ(log.tables.size(), 1u);
    EXPECT_EQ(log.tables[0].tags.pbnRoom, "Open");
    EXPECT_EQ(log.tables[0].tags.pbnScore, "NS 420");
    EXPECT_EQ(log.tables[0].tags.playerNames[South], "* human *");
    EXPECT_EQ(log.tables[0].tags.playerNames[North], "QvntV5.0");

    // A human East loses the same 9 IMPs and hears nothing.
    t.view.said.clear();
    s.score.runningScore = 0;
    // humanSeatPlusOne holds the seat plus one, so 2 puts the human at East and the same 370
    // points count against the human's side.
    g.humanSeatPlusOne = 2;
    Open(4, S, North, 10);
    EXPECT_EQ(s.score.runningScore, -9);
    EXPECT_FALSE(Said("topscore"));
}

// Against NS 420, 1NT made by North (90) gives 330 points, 8 IMPs, and 3S with one overtrick (170)
// gives 250 points, 6 IMPs; topscore is spoken only at 8 and not in Italian.
TEST_F(TeamsTest, TopscoreFromEightImpsNotSixNorInItalian) {
    struct Row {
        const char* contract;  // the closed room's, by North
        const char* result;
        Language lang;
        int imps;
        bool said;
    };
    // 420 against 90 (330 points) and against 170 (250 points).
    for (Row r :
         {Row{"1NT", "7", Language::English, 8, true}, Row{"3S", "10", Language::English, 6, false},
          Row{"1NT", "7", Language::French, 8, true},
          Row{"1NT", "7", Language::Italian, 8, false}}) {
        // The language, the spoken words and the running total are reset before each row reloads
        // the file, so one row's result cannot carry into the next.
        s.settings.language = r.lang;
        t.view.said.clear();
        UseFile({StoredGame("N", r.contract, std::string("[Result \"") + r.result + "\"]\n")}, 0);
        s.score.runningScore = 0;
        Open(4, S, North, 10);
        EXPECT_EQ(s.score.runningScore, r.imps) << r.contract;
        EXPECT_EQ(Said("topscore"), r.said) << r.contract << " " << static_cast<int>(r.lang);
    }
}

TEST_F(TeamsTest, SimulatedClosedRoomIsLoggedAndTheTableComesBack) {
    // The closed room: North 4S, all pass; North's spades take all 13 tricks.
    calls.calls = {B(4, S), P, P, P};
    // A marker in the last-deal file written before scoring.
    std::ofstream(s.paths.lastDealFile()) << "kept";
    s.run.playPaced = false;
    // Snapshots of the game and the two bidding-system settings, used to show the simulated room
    // puts them back.
    const Game before = g;
    const int we = s.settings.systemWeB, they = s.settings.systemTheyB;
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    // The fingerprint is taken after the open room's result is set, so the check below expects
    // that exact result back.
    const std::string expected = Fingerprint(g);
    ScoreDeal(s);

    // The open room's 420 against the closed room's 510 is -90 points. The log's IMP tag is
    // written from the closed room's side, hence the sign flip, while the sheet and running total
    // use the human's side.
    const int imps = ImpFromPoints(420 - 510);
    ASSERT_EQ(log.tables.size(), 2u);
    const LoggedTable& closed = log.tables[1];
    EXPECT_EQ(closed.tags.pbnRoom, "Closed");
    EXPECT_EQ(closed.tags.pbnScore, "NS 510");
    EXPECT_EQ(closed.tags.pbnScoreImp, "NS " + std::to_string(-imps));
    for (const auto& name : closed.tags.playerNames) EXPECT_EQ(name, "QvntV5.0");
    EXPECT_EQ(closed.tricksNS, 13);
    // The deal's IMPs are fitted to 7 columns, then the running total to 6; both equal imps
    // because the total started at zero.
    EXPECT_EQ(Sheet(42, 35), "4S+3(510)      North  " + Fit(std::to_string(imps), 7) +
                                 Fit(std::to_string(imps), 6));
    const std::string* box = MessageTitled("Duplicate summary");
    ASSERT_NE(box, nullptr);
    // The simulated room's box comes last and has no "(.PBN file)" in its title, unlike the box
    // for a stored result.
    EXPECT_EQ(t.view.messages.back().second, "Duplicate summary");
    EXPECT_EQ(t.view.messages.back().first,
              "the closed room played \r\n4 spades\r\n\r\nNorth made the contract\r\nwith 3 "
              "overtricks !\r\n\r\n510 duplicate points\r\n\r\n\n-90 difference points\n" +
                  std::to_string(imps) + " IMPs");
    EXPECT_EQ(s.score.runningScore, imps);
    // The human's table is back whole; the play pace stays as the branch set it.
    EXPECT_EQ(Fingerprint(g), expected);
    EXPECT_TRUE(g.bid == before.bid);
    EXPECT_TRUE(s.run.playPaced);
    EXPECT_EQ(s.table.buttonPicture["Claim"], 12);
    EXPECT_EQ(s.settings.systemWeB, we);
    EXPECT_EQ(s.settings.systemTheyB, they);
}

TEST_F(TeamsTest, BothRoomsPassedOut) {
    // Declarer East is set before the open room passes out; both logged tables then carry the EW
    // side with a score of 0.
    g.declarerSeat = East;
    OpenPassedOut();
    // No box for the open room; the closed room's says it passed out.
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "Closed room:\npassed out\n\n0 difference points\n0 IMPs");
    ASSERT_EQ(log.tables.size(), 2u);
    EXPECT_EQ(log.tables[0].tags.pbnScore, "EW 0");
    // PBN readers want a number after the side.
    EXPECT_EQ(log.tables[1].tags.pbnScore, "EW 0");
    EXPECT_EQ(log.tables[1].tags.pbnScoreImp, "EW 0");
    // The row shows the passed-out marker in place of a contract and score, then 0 IMPs.
    EXPECT_EQ(Sheet(42, 29), "-- passed out --      0      ");
}

// Only games 1, 4 and 5 hold a result on the same deal, numbered 1 to 3 in the box: 0 IMPs, 10
// IMPs (420 + 50 = 470) and 7 IMPs (420 - 110 = 310), averaging 17 / 3 = 5.67.
TEST_F(TeamsTest, ComparisonWithEveryGameOfTheDeal) {
    const std::string other = "N:" + std::string("AKQJT98765432... .AKQJT98765432.. ") +
                              "...AKQJT98765432 ..AKQJT98765432.";
    const std::vector<std::string> file = {
        StoredGame("N", "4S", "[Result \"10\"]\n"),          // 420: equal
        StoredGame("N", "6S", ""),                           // no result: no line
        StoredGame("N", "Pass", "[Result \"0\"]\n", other),  // passed out, another deal
        StoredGame("N", "4S", "[Result \"9\"]\n"),           // -50
        StoredGame("N", "2S", "[Result \"8\"]\n"),           // 110
        StoredGame("N", "4S", "[Result \"10\"]\n", other),   // another deal
    };
    // pairsScoring 0 compares in IMPs.
    s.settings.pairsScoring = 0;
    UseFile(file, 0);
    Open(4, S, North, 10);
    const std::string* box = MessageTitled("Pair summary");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box,
              "Your result compared\nwith results from the other tables\n(results from .pbn "
              "file)\n\n"
              "  1   North        4S     420     0 IMPs\r\n"
              "  2   North      4S-1     -50    10 IMPs\r\n"
              "  3   North        2S     110     7 IMPs\r\n"
              "\n                           average: 5.67 IMPs");

    t.view.messages.clear();
    // With pairsScoring 2, each comparison scores 2 for a win and 1 for a tie. 420 ties 420 for 1
    // and beats -50 and 110 for 2 each, a total of 5.
    s.settings.pairsScoring = 2;
    Open(4, S, North, 10);
    box = MessageTitled("Pair summary");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->find("  1   North        4S     420     1 MPs\r\n"), std::string::npos) << *box;
    EXPECT_NE(box->find("  2   North      4S-1     -50     2 MPs\r\n"), std::string::npos);
    EXPECT_NE(box->find("\n                                total: 5 MPs"), std::string::npos)
        << *box;
}

// The file's results read in the player's letters, in the closed room's box
// and sheet row and in the comparison, as the program's own results do; a
// notrump written "1N" as one written "1NT".
TEST_F(TeamsTest, TheFilesResultsReadInThePlayersLetters) {
    // Seven games of one deal with declarers on every side, a doubled notrump, a passed-out game
    // without a Result tag and a notrump written "1N"; game 0 also carries its own Score tag.
    const std::vector<std::string> file = {
        StoredGame("N", "6S", "[Result \"8\"]\n[Score \"NS -200\"]\n"),
        StoredGame("E", "3NT", "[Result \"7\"]\n"),
        StoredGame("N", "5D", "[Result \"11\"]\n"),
        StoredGame("S", "4C", "[Result \"11\"]\n"),
        StoredGame("N", "Pass", ""),
        StoredGame("E", "1N", "[Result \"5\"]\n"),
        StoredGame("W", "3NX", "[Result \"9\"]\n"),
    };
    struct Row {
        Language lang;
        const char* closedTitle;
        const char* comparedTitle;
        std::array<const char*, 7> results;  // of the seven games
    };
    const Row rows[] = {
        {Language::English,
         "Duplicate summary (.PBN file)",
         "Pair summary",
         {"6S-4", "3NT-2", "5D", "4C+1", "Pass", "1N-2", "3NX"}},
        {Language::French,
         "Résumé partie bis (.PBN file)",
         "Résumé tournoi par paires",
         {"6P-4", "3SA-2", "5K", "4T+1", "Pass", "1SA-2", "3SAX"}},
        {Language::Italian,
         "Riepilogo duplicato (.PBN file)",
         "Riepilogo Mitchell",
         {"6P-4", "3SA-2", "5Q", "4F+1", "Pass", "1SA-2", "3SAX"}},
    };
    s.settings.pairsScoring = 0;
    for (const Row& r : rows) {
        // The closed room's own game: 6S by North, then 1N by East.
        for (const auto& [chosen, score] : {std::pair{0, "(-200)"}, std::pair{5, "(-100)"}}) {
            SCOPED_TRACE(std::string(r.closedTitle) + " game " + std::to_string(chosen));
            s.settings.language = r.lang;
            t.view.messages.clear();
            UseFile(file, chosen);
            Open(4, S, North, 10);
            const std::string result = r.results[chosen];
            const std::string* closed = MessageTitled(r.closedTitle);
            ASSERT_NE(closed, nullptr);
            // In the closed box, the result stands on its own line, followed by the declarer line.
            EXPECT_NE(closed->find("\n" + result + "\r\ndeclarer: "), std::string::npos) << *closed;
            // The sheet row's first 15 columns hold the result and its score, padded by Fit.
            EXPECT_EQ(Sheet(42, 15), Fit(result + score, 15));
            const std::string* compared = MessageTitled(r.comparedTitle);
            ASSERT_NE(compared, nullptr);
            // Every game appears in the comparison, including the passed-out one that has no
            // Result tag and those declared by East, South and West.
            for (const char* each : r.results)
                EXPECT_NE(compared->find(std::string(" ") + each + " "), std::string::npos)
                    << each << " in\n"
                    << *compared;
        }
    }
}

// The closed room of a game that holds no result is played at the other table,
// whatever the games of the deal around it hold.
TEST_F(TeamsTest, AChosenGameWithoutAResultGivesASimulatedClosedRoom) {
    // With game 1 chosen, neither file box appears. The simulated room's box comes last, and the
    // log gains the closed table at NS 510 from the scripted 4S.
    UseFile({StoredGame("N", "4S", "[Result \"9\"]\n"), StoredGame("N", "6S", ""),
             StoredGame("N", "2S", "[Result \"8\"]\n")},
            1);
    calls.calls = {B(4, S), P, P, P};
    Open(4, S, North, 10);
    EXPECT_EQ(MessageTitled("Duplicate summary (.PBN file)"), nullptr);
    EXPECT_EQ(MessageTitled("Pair summary"), nullptr);
    ASSERT_FALSE(t.view.messages.empty());
    EXPECT_EQ(t.view.messages.back().second, "Duplicate summary");
    EXPECT_EQ(t.view.messages.back().first.rfind("the closed room played", 0), 0u);
    ASSERT_EQ(log.tables.size(), 2u);
    EXPECT_EQ(log.tables[1].tags.pbnRoom, "Closed");
    EXPECT_EQ(log.tables[1].tags.pbnScore, "NS 510");
}

// A game the loader cannot use for duplicate, loaded after a game of another
// deal that could be, is played at the other table like a program deal.
TEST_F(TeamsTest, AGameNotForDuplicateLoadedAfterAFileGameIsSimulated) {
    // kNotForDuplicate pairs a stored game the loader refuses with a description. Each is loaded
    // after a usable game of another deal, and the dealFromPbn check shows the refusal does not
    // keep the earlier game's file flag.
    for (const auto& r : kNotForDuplicate) {
        SCOPED_TRACE(r.what);
        // The log and messages are cleared per case so the counts below see only this case.
        log.tables.clear();
        t.view.messages.clear();
        ASSERT_NO_FATAL_FAILURE(LoadAfterAFileGameOfAnotherDeal(r.game));
        EXPECT_FALSE(g.dealFromPbn) << r.what;
        ASSERT_FALSE(t.view.messages.empty()) << r.what;
        EXPECT_NE(t.view.messages.back().first.find("not possible to use the game"),
                  std::string::npos)
            << r.what;
        calls.calls = {B(4, S), P, P, P};
        Open(4, S, North, 10);
        EXPECT_EQ(MessageTitled("Duplicate summary (.PBN file)"), nullptr) << r.what;
        ASSERT_EQ(log.tables.size(), 2u) << r.what;
        EXPECT_EQ(log.tables[1].tags.pbnRoom, "Closed") << r.what;
        EXPECT_EQ(log.tables[1].tags.pbnScore, "NS 510") << r.what;
    }
}

// A passed-out game scores nothing, whatever the game before it scored.
TEST_F(TeamsTest, AFilesPassedOutClosedRoomScoresNothing) {
    // Game 0 scores NS -200, and game 1, chosen, is passed out with no Result tag. The closed room
    // counts 0 rather than the earlier -200, so 420 - 0 = 420 points, which is 9 IMPs.
    UseFile({StoredGame("N", "6S", "[Result \"8\"]\n[Score \"NS -200\"]\n"),
             StoredGame("N", "Pass", "")},
            1);
    s.settings.pairsScoring = 0;
    Open(4, S, North, 10);
    const std::string* box = MessageTitled("Duplicate summary (.PBN file)");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->find("\n420 difference points\n9 IMPs"), std::string::npos) << *box;
    EXPECT_EQ(s.score.runningScore, 9);
    box = MessageTitled("Pair summary");
    ASSERT_NE(box, nullptr);
    // The passed-out game still gets its comparison row, second after game 0.
    EXPECT_NE(box->find("  2   North      Pass       0     9 IMPs\r\n"), std::string::npos) << *box;
}

TEST_F(TeamsTest, FileComparisonCommitsNothing) {
    UseFile({StoredGame("E", "4S", "[Result \"9\"]\n")}, 0);
    // A marker in the last-deal file, read back after scoring to show the file was not rewritten.
    std::ofstream(s.paths.lastDealFile()) << "kept";
    // A deal number and the open room's result are set by hand; both must come through scoring
    // unchanged.
    g.randomDealNumber = 17;
    g.contract = B(4, S);
    g.declarerSeat = North;
    g.tricksNS = 10;
    g.tricksEW = 3;
    const std::string before = Fingerprint(g);
    ScoreDeal(s);
    EXPECT_EQ(Fingerprint(g), before);
    std::ifstream in(s.paths.lastDealFile());
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(g.randomDealNumber, 17);
    // The table shows the stored game (without a stored play, its contract).
    EXPECT_EQ(s.table.status[PanelAnnouncement], "Contract: 4S declarer: East");
}

TEST_F(TeamsTest, AnotherFilesListGivesASimulatedClosedRoom) {
    const std::string other =
        "N:...AKQJT98765432 .AKQJT98765432.. ..AKQJT98765432. "
        "AKQJT98765432...";
    // The stored game's hands differ from the human's deal, so its result cannot be compared; the
    // closed room is bid and played by the program instead.
    UseFile({StoredGame("E", "4S", "[Result \"9\"]\n", other)}, 0);
    calls.calls = {B(4, S), P, P, P};
    Open(4, S, North, 10);
    ASSERT_EQ(log.tables.size(), 2u);
    EXPECT_EQ(log.tables[1].tags.pbnRoom, "Closed");
    EXPECT_EQ(MessageTitled("Duplicate summary (.PBN file)"), nullptr);
}

}  // namespace
}  // namespace quorv
