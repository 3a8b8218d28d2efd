#include "flow/pbn_log_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "files/pbn_fixture.h"
#include "files/pbn_reader.h"
#include "files/pbn_text.h"
#include "model/file_write.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;
using namespace quorv::test;

namespace {

struct PbnLogTest : ::testing::Test {
    TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    PbnLog log{[] { return std::string("2026.12.14"); }};

    PbnLogTest() {
        s.log = &log;
        g.dealShortName = " R17";
        g.tags.playerNames = {"N1", "E1", "S1", "W1"};
        MakeDeal(g, North);
        g.seatNotVulnerable = {false, true, false, true};
    }
    std::string Logged() { return ReadAll(s.paths.pbnLog()); }
    // The one game of a fresh log, or compares it with its golden file.
    void ExpectGolden(const std::string& name) {
        std::string got = Logged();
        std::filesystem::path golden =
            std::filesystem::path(QUORV_FIXTURES) / "pbn_log" / (name + ".pbn");
        if (std::getenv("QUORV_UPDATE_GOLDEN")) {
            std::ofstream(golden, std::ios::binary) << got;
        }
        EXPECT_EQ(got, ReadAll(golden)) << name;
    }
    std::vector<Call> Passes(int n) { return std::vector<Call>(n, Call::Pass()); }
};

}  // namespace

TEST_F(PbnLogTest, PassedOut) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    g.declarerSeat = West;
    log.appendDeal(s);
    ExpectGolden("passed_out");
    EXPECT_EQ(g.contractText, "Pass");
}

TEST_F(PbnLogTest, DoubledAndRedoubledContracts) {
    struct Row {
        int dbl;
        const char* name;
        const char* text;
    };
    for (Row r : {Row{1, "4sx", "4SX"}, Row{2, "4sxx", "4SXX"}}) {
        std::filesystem::remove(s.paths.pbnLog());
        std::vector<Call> calls{Call::Pass(), Call::Bid(1, 1), Call::Pass(), Call::Bid(4, 1),
                                Call::Double()};
        if (r.dbl == 2) calls.push_back(Call::Redouble());
        for (int i = 0; i < 3; ++i) calls.push_back(Call::Pass());
        MakeAuction(s, North, calls);
        SetContract(g, 4, 1, East, r.dbl);
        MakePlay(g, 52);
        g.tags.pbnScore = "EW 590";
        log.appendDeal(s);
        ExpectGolden(r.name);
        EXPECT_EQ(g.contractText, r.text);
    }
}

TEST_F(PbnLogTest, LongAuctionsAreWrittenWhole) {
    // Every bid from 1C to 7NT, then a double, a redouble and three passes.
    std::vector<Call> calls;
    for (int step = 0; step < 35; ++step) calls.push_back(Call::Bid(1 + step / 5, 4 - step % 5));
    std::vector<Call> forty = calls;
    for (Call c : {Call::Double(), Call::Redouble(), Call::Pass(), Call::Pass(), Call::Pass()})
        forty.push_back(c);
    ASSERT_EQ(forty.size(), 40u);
    MakeAuction(s, North, forty);
    SetContract(g, 7, 0, South, 2);
    log.appendDeal(s);
    ExpectGolden("forty_calls");

    std::filesystem::remove(s.paths.pbnLog());
    std::vector<Call> more{Call::Pass(), Call::Pass()};
    more.insert(more.end(), forty.begin(), forty.end());
    MakeAuction(s, West, more);
    SetContract(g, 7, 0, East, 2);
    log.appendDeal(s);
    ExpectGolden("more_than_forty_calls");
}

TEST_F(PbnLogTest, LanguageSwitchedDuringTheAuction) {
    std::vector<Call> calls{Call::Bid(1, 1), Call::Pass(), Call::Bid(2, 1), Call::Pass()};
    MakeAuction(s, East, calls);
    s.settings.language = Language::Italian;
    for (int i = 0; i < 3; ++i) {
        g.currentSeat = (East + 4 + i) % 4;
        g.lastCallBySeat[g.currentSeat] = i == 0 ? Call::Bid(4, 1) : Call::Pass();
        RecordCall(s.game, s.language(), 5 + i);
    }
    s.settings.language = Language::French;
    g.currentSeat = (East + 7) % 4;
    g.lastCallBySeat[g.currentSeat] = Call::Pass();
    RecordCall(s.game, s.language(), 8);
    SetContract(g, 4, 1, East);
    MakePlay(g, 52);
    log.appendDeal(s);
    // The same text as with the whole auction in English.
    std::string mixed = Logged();
    std::filesystem::remove(s.paths.pbnLog());
    s.settings.language = Language::English;
    calls.insert(calls.end(), {Call::Bid(4, 1), Call::Pass(), Call::Pass(), Call::Pass()});
    MakeAuction(s, East, calls);
    log.appendDeal(s);
    EXPECT_EQ(mixed, Logged());
    ExpectGolden("language_switched");
}

TEST_F(PbnLogTest, UnfinishedPlayEndsWithAStar) {
    MakeAuction(s, North, {Call::Bid(3, 0), Call::Pass(), Call::Pass(), Call::Pass()});
    SetContract(g, 3, 0, North);
    MakePlay(g, 23);
    log.appendDeal(s);
    ExpectGolden("unfinished_play");
}

TEST_F(PbnLogTest, ClosedRoomAndQuotedNames) {
    MakeAuction(s, North, {Call::Bid(1, 0), Call::Pass(), Call::Pass(), Call::Pass()});
    SetContract(g, 1, 0, North);
    MakePlay(g, 52);
    g.tags.pbnRoom = "Closed";
    g.tags.pbnScoreImp = "";
    g.tags.playerNames[West] = "Ann \"the ace\" O\\Neil\r\n";
    log.appendDeal(s);
    ExpectGolden("closed_room");
    EXPECT_NE(Logged().find("[West \"Ann \\\"the ace\\\" O\\\\Neil\"]\r\n"), std::string::npos);
    EXPECT_NE(Logged().find("[ScoreIMP \"\"]\r\n"), std::string::npos);
}

TEST_F(PbnLogTest, LoadedDealWritesTheFirstCallerAsDealer) {
    g.dealFromPbn = true;
    g.dealer = North;
    g.firstCaller = East;
    MakeAuction(s, East, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    EXPECT_NE(Logged().find("[Dealer \"E\"]\r\n"), std::string::npos);
}

TEST_F(PbnLogTest, HeaderOnceAndAClosedLastGame) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    log.appendDeal(s);
    std::string text = Logged();
    EXPECT_EQ(text.find("% PBN 1.0\r\n% Quorvantile output\r\n%\r\n[Event"), 0u);
    EXPECT_EQ(text.find("% PBN", 1), std::string::npos);
    EXPECT_EQ(text.find("\r\n\r\n[Event"), text.rfind("[Event") - 4);

    // A log whose last game was cut before its empty line is closed first.
    std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc)
        << "% PBN 1.0\r\n[Event \"x\"]\r\n[Board \"1\"]";
    log.appendDeal(s);
    EXPECT_EQ(Logged().find("[Board \"1\"]\r\n\r\n[Event \"Computer\"]"), 24u);
}

TEST_F(PbnLogTest, NamesAreWrittenInLatin1) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    g.tags.playerNames[North] = "Sørén 雪";
    log.appendDeal(s);
    EXPECT_NE(Logged().find("[North \"S\xF8r\xE9n ?\"]"), std::string::npos);
}

TEST_F(PbnLogTest, FailedWriteIsReportedOnce) {
    // The log path is a folder: it cannot be opened for appending.
    std::filesystem::create_directories(s.paths.pbnLog());
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    log.appendDeal(s);
    EXPECT_EQ(t.view.messages.size(), 1u);
    EXPECT_NE(s.table.status[PanelAnnouncement].find("quorv.pbn"), std::string::npos);
    EXPECT_FALSE(AppendDealToPbn(g, s.paths.pbnLog(), "2026.01.01").ok());
}

TEST_F(PbnLogTest, AnOpenCommentOrATornGameIsClosedBeforeTheNewGames) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string good = Logged();
    struct Case {
        const char* tail;
        const char* tornBoard;  // the Board the torn game keeps, "" for none
    };
    const Case cases[] = {
        {"{ a note", ""},
        {"{ a note\r\nwith a second line\r\n", ""},
        {"{ a closed note }\r\n{ then an open one\n", ""},
        {"[Event \"x\"]\r\n[Board \"9\"]", "9"},
        {"[Event \"x\"]\r\n[Board \"9\"]\r\n", "9"},
        {"[Event \"x\"]\r\n[Board \"9\"]\r\n[Deal \"N:AK", "9"},
    };
    for (const Case& c : cases) {
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << good << c.tail;
        for (int n = 17; n <= 19; ++n) {
            g.dealShortName = " R" + std::to_string(n);
            MakeDeal(g, North, n == 18 ? 11 : 7);
            log.appendDeal(s);
        }
        PbnLineStore store;
        ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
        const GameList list = ScanGames(store);
        ASSERT_GE(list.rows.size(), 4u) << c.tail;
        const size_t n = list.rows.size();
        for (int k = 0; k < 3; ++k) {
            const GameListRow& row = list.rows[n - 3 + k];
            EXPECT_EQ(row[ColBoard], std::to_string(17 + k) + "   ") << c.tail;
            MakeDeal(g, North, k == 1 ? 11 : 7);
            EXPECT_EQ(row[ColDeal], PbnDealString(g)) << c.tail;
            EXPECT_EQ(row[ColContract], "Pass  ") << c.tail;
        }
        if (*c.tornBoard) {
            ASSERT_EQ(n, 5u) << c.tail;
            EXPECT_EQ(list.rows[1][ColBoard], std::string(c.tornBoard) + "    ") << c.tail;
        }
    }
}

TEST_F(PbnLogTest, ALogReplacedSinceOurLastGameIsReadWholeForAnOpenComment) {
    // Past our own last game only what was added since is searched; a file
    // that no longer holds that game is searched whole.
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string ours = Logged();
    std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc)
        << "% PBN 1.0\r\n{ an open note" << std::string(ours.size(), ' ');
    log.appendDeal(s);
    EXPECT_NE(Logged().find(" }\r\n\r\n[Event"), std::string::npos) << Logged();
}

TEST_F(PbnLogTest, EachGameIsAppendedInOneWrite) {
    // A log that cannot take the game keeps what it had, with no part-game.
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string before = Logged();
    EXPECT_FALSE(AppendWhole(s.paths.pbnLog() / "x", "more").ok());
    EXPECT_TRUE(AppendWhole(s.paths.pbnLog(), "more").ok());
    EXPECT_EQ(Logged(), before + "more");
}

TEST_F(PbnLogTest, ALogCutInItsLineEndListsEveryGameAfterTheNextDeals) {
    // Each game a different deal and board, so a game read into the one
    // before it shows.
    auto play = [&](int board) {
        g.dealShortName = " R" + std::to_string(board);
        MakeDeal(g, North, board % 2 ? 7 : 11);
        MakeAuction(s, North, Passes(4));
        g.contract = Call::None();
        log.appendDeal(s);
    };
    for (int board = 1; board <= 50; ++board) play(board);
    const std::string whole = Logged();
    const size_t lastLine = whole.rfind("\r\n\r\n");  // the end of game 50's last line
    ASSERT_NE(lastLine, std::string::npos);
    const std::string torn = whole.substr(0, lastLine);
    // A torn last line ending in a CR, in two CRs, and a game end whose CRs
    // a conversion doubled.
    for (const std::string end : {"\r", "\r\r", "\r\r\n", "\r\n\r"}) {
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << torn << end;
        for (int board = 51; board <= 53; ++board) play(board);
        PbnLineStore store;
        ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
        const GameList list = ScanGames(store);
        ASSERT_EQ(list.rows.size(), 53u) << testing::PrintToString(end);
        for (int board = 1; board <= 53; ++board) {
            const GameListRow row = list.rows[board - 1];
            EXPECT_EQ(std::string(TrimBlanks(row[ColBoard])), std::to_string(board))
                << testing::PrintToString(end);
            MakeDeal(g, North, board % 2 ? 7 : 11);
            EXPECT_EQ(row[ColDeal], PbnDealString(g)) << board;
        }
    }
}

namespace {

// The log as a writer that remembers nothing would make it: each game after
// reading the file's end.
std::string Reference(const std::string& start, const std::filesystem::path& dir,
                      const std::vector<std::string>& games) {
    const std::filesystem::path file = dir / "reference.pbn";
    std::filesystem::remove(file);
    if (!start.empty()) std::ofstream(file, std::ios::binary) << start;
    for (const std::string& game : games) EXPECT_TRUE(AppendPbnGame(file, game).ok());
    return ReadAll(file);
}

}  // namespace

TEST_F(PbnLogTest, ALongRunKeptOpenWritesWhatReadingTheEndEachTimeWould) {
    std::vector<std::string> games;
    for (int n = 1; n <= 300; ++n) {
        g.dealShortName = " R" + std::to_string(n);
        MakeDeal(g, n % 4, n % 2 ? 7 : 11);
        MakeAuction(s, North, Passes(4));
        g.contract = Call::None();
        g.tags.playerNames[North] = "N" + std::to_string(n);
        log.appendDeal(s);
        games.push_back(PbnGameText(g, "2026.12.14"));
    }
    EXPECT_EQ(log.written(), 300);
    EXPECT_EQ(Logged(), Reference("", s.paths.dataDir, games));
    PbnLineStore store;
    ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
    const GameList list = ScanGames(store);
    ASSERT_EQ(list.rows.size(), 300u);
    for (int n = 1; n <= 300; ++n) {
        MakeDeal(g, n % 4, n % 2 ? 7 : 11);
        EXPECT_EQ(list.rows[n - 1][ColDeal], PbnDealString(g)) << n;
        EXPECT_EQ(TrimBlanks(list.rows[n - 1][ColBoard]), std::to_string(n)) << n;
    }
}

TEST_F(PbnLogTest, ALogChangedBehindTheOpenFileIsReadAgain) {
    // Between two deals another program replaces, cuts, removes or adds to
    // the log; the games that follow go where a fresh read of the file says,
    // into the file the path names now.
    const std::filesystem::path file = s.paths.pbnLog();
    const std::filesystem::path other = s.paths.dataDir / "other.pbn";
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    struct Case {
        const char* name;
        std::function<void(const std::string& ours)> change;
    };
    const Case cases[] = {
        {"replaced by a file of the same size ending in an open comment",
         [&](const std::string& ours) {
             std::string text = "% PBN 1.0\r\n{ an open note";
             text.resize(ours.size(), ' ');
             std::ofstream(other, std::ios::binary) << text;
             std::filesystem::rename(other, file);
         }},
        {"cut inside our last game",
         [&](const std::string& ours) { std::filesystem::resize_file(file, ours.size() - 40); }},
        {"cut to nothing", [&](const std::string&) { std::filesystem::resize_file(file, 0); }},
        {"removed", [&](const std::string&) { std::filesystem::remove(file); }},
        {"folder removed",
         [&](const std::string&) { std::filesystem::remove_all(file.parent_path()); }},
        {"added to by another copy",
         [&](const std::string&) {
             ASSERT_TRUE(AppendWhole(file, "[Event \"x\"]\r\n[Board \"77\"]").ok());
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(file.parent_path());
        g.dealShortName = " R1";
        log.appendDeal(s);
        log.appendDeal(s);
        const std::string ours = Logged();
        c.change(ours);
        const std::string start = std::filesystem::exists(file) ? Logged() : std::string();
        std::vector<std::string> games;
        for (int n = 2; n <= 3; ++n) {
            g.dealShortName = " R" + std::to_string(n);
            log.appendDeal(s);
            games.push_back(PbnGameText(g, "2026.12.14"));
        }
        EXPECT_EQ(Logged(), Reference(start, s.paths.dataDir, games)) << c.name;
        EXPECT_EQ(log.failed(), 0) << c.name;
    }
}
