#include "flow/pbn_log_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/pbn_fixture.h"
#include "files/pbn_loader.h"
#include "files/pbn_log_tail.h"
#include "files/pbn_reader.h"
#include "files/pbn_text.h"
#include "model/file_write.h"
#include "support/fake_view.h"
#include "support/file_size_limit.h"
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

    // A log whose last game was cut before its empty line has it set aside
    // first, in a remark.
    std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc)
        << "% PBN 1.0\r\n[Event \"x\"]\r\n[Board \"1\"]";
    log.appendDeal(s);
    EXPECT_EQ(Logged().find("% PBN 1.0\r\n% {"), 0u);
    EXPECT_NE(Logged().find("[Board \"1\"]\r\n}\r\n\r\n[Event \"Computer\"]"), std::string::npos)
        << Logged();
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

TEST_F(PbnLogTest, AnOpenCommentOrATornGameAtTheEndIsSetAsideBeforeTheNewGames) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string good = Logged();
    const char* const tails[] = {
        "{ a note",
        "{ a note\r\nwith a second line\r\n",
        "{ a closed note }\r\n{ then an open one\n",
        "[Event \"x\"]\r\n[Board \"9\"]",
        "[Event \"x\"]\r\n[Board \"9\"]\r\n",
        "[Event \"x\"]\r\n[Board \"9\"]\r\n[Deal \"N:AK",
        "[Event \"x\"]\r\n[Board \"9\"]\r\n{ an open note\r\n[Result \"9\"]\r\n",
        "[Event \"x\"]\r\n[Board \"9\"]\r\n{ a closed } and \"}\" [Result \"9\"]\r\n",
    };
    for (const char* tail : tails) {
        SCOPED_TRACE(tail);
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << good << tail;
        PbnLog run{[] { return std::string("2026.12.14"); }};
        t.view.messages.clear();
        for (int n = 17; n <= 19; ++n) {
            g.dealShortName = " R" + std::to_string(n);
            MakeDeal(g, North, n == 18 ? 11 : 7);
            run.appendDeal(s);
        }
        EXPECT_EQ(t.view.messages.size(), 1u);
        const std::string text = Logged();
        EXPECT_EQ(text.find(good + "% {"), 0u);
        EXPECT_NE(text.find("}\r\n\r\n[Event \"Computer\"]"), std::string::npos);
        PbnLineStore store;
        ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
        const GameList list = ScanGames(store);
        ASSERT_EQ(list.rows.size(), 4u);
        for (int k = 0; k < 3; ++k) {
            const GameListRow& row = list.rows[1 + k];
            EXPECT_EQ(row[ColBoard], std::to_string(17 + k) + "   ");
            MakeDeal(g, North, k == 1 ? 11 : 7);
            EXPECT_EQ(row[ColDeal], PbnDealString(g));
            EXPECT_EQ(row[ColContract], "Pass  ");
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
        << "% PBN 1.0\r\n{ an open note\r\n\r\n"
        << std::string(ours.size(), ' ');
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
    // a conversion doubled. Where no empty line ends game 50 it is set aside.
    const struct {
        std::string end;
        bool whole;
    } cases[] = {{"\r", false}, {"\r\r", true}, {"\r\r\n", false}, {"\r\n\r", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.end));
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << torn << c.end;
        for (int board = 51; board <= 53; ++board) play(board);
        PbnLineStore store;
        ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
        const GameList list = ScanGames(store);
        ASSERT_EQ(list.rows.size(), c.whole ? 53u : 52u);
        size_t row = 0;
        for (int board = 1; board <= 53; ++board) {
            if (board == 50 && !c.whole) continue;
            const GameListRow& cells = list.rows[row++];
            EXPECT_EQ(std::string(TrimBlanks(cells[ColBoard])), std::to_string(board));
            MakeDeal(g, North, board % 2 ? 7 : 11);
            EXPECT_EQ(cells[ColDeal], PbnDealString(g)) << board;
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
    for (const std::string& game : games) EXPECT_TRUE(AppendLogGame(file, game, nullptr).ok());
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

namespace {

// True when every byte of `part` stands in `whole`, in its order.
bool KeptInOrder(std::string_view part, std::string_view whole) {
    size_t at = 0;
    for (const char c : part) {
        at = whole.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

// The boards of the log's rows, and the games of the rows that show a result
// loaded: each must hold its whole play.
std::vector<int> ListedBoards(const std::filesystem::path& log) {
    std::vector<int> boards;
    PbnLineStore store;
    EXPECT_TRUE(store.readFile(log, true).ok());
    const GameList list = ScanGames(store);
    EXPECT_EQ(list.rows.size(), list.entries.size());
    for (size_t i = 0; i < list.rows.size() && i < list.entries.size(); ++i) {
        boards.push_back(std::atoi(std::string(TrimBlanks(list.rows[i][ColBoard])).c_str()));
        if (TrimBlanks(list.rows[i][ColResult]).empty()) continue;
        const ParsedGame p = ParseGame(store, list.entries[i].startLine, Language::English);
        EXPECT_TRUE(p.dealOk) << "row " << i + 1;
        EXPECT_EQ(p.contract.value_or(""), "4S") << "row " << i + 1;
        EXPECT_EQ(p.playLines.size(), 13u) << "row " << i + 1;
        EXPECT_TRUE(p.score.has_value()) << "row " << i + 1;
    }
    return boards;
}

}  // namespace

TEST_F(PbnLogTest, ALogCutInsideItsLastGameHasTheTornTailSetAsideAndEveryByteKept) {
    // Whole games of four spades by East, played out and scored.
    auto play = [&](PbnLog& into, int board) {
        g.dealShortName = " R" + std::to_string(board);
        MakeDeal(g, North, board % 2 ? 7 : 11);
        MakeAuction(s, North,
                    {Call::Pass(), Call::Bid(1, 1), Call::Pass(), Call::Bid(4, 1), Call::Pass(),
                     Call::Pass(), Call::Pass()});
        SetContract(g, 4, 1, East);
        MakePlay(g, 52);
        g.tags.pbnScore = "EW 420";
        into.appendDeal(s);
    };
    const std::string header = "% PBN 1.0\r\n% Quorvantile output\r\n%\r\n";
    play(log, 1);
    play(log, 2);
    const std::string whole = Logged();
    const size_t second = whole.rfind("[Event");
    auto after = [&](const char* what, size_t from, size_t more) {
        return whole.find(what, from) + more;
    };
    // Just past the line end of the line that starts with `what`.
    auto pastLine = [](const std::string& text, const char* what, size_t from) {
        return text.find("\r\n", text.find(what, from)) + 2;
    };
    // And the same two games under names that hold braces.
    g.tags.playerNames = {"N}1", "{E1", "S}1{", "W1 }"};
    std::filesystem::remove(s.paths.pbnLog());
    PbnLog braced{[] { return std::string("2026.12.14"); }};
    play(braced, 1);
    play(braced, 2);
    const std::string bracedLog = Logged();
    g.tags.playerNames = {"N1", "E1", "S1", "W1"};

    const struct {
        const char* name;
        std::string log;
        bool setAside;
        std::vector<int> boardsBefore;  // the games listed before the new ones
    } cases[] = {
        {"after its Result tag", whole.substr(0, pastLine(whole, "[Result", second)), true, {1}},
        {"in the middle of a tag line", whole.substr(0, after("[Deal", second, 17)), true, {1}},
        {"inside its play section", whole.substr(0, after("[Play", second, 30)), true, {1}},
        {"in its last tag line", whole.substr(0, whole.size() - 5), true, {1}},
        {"in the empty line that ends it", whole.substr(0, whole.size() - 1), false, {1, 2}},
        {"right after the whole game", whole, false, {1, 2}},
        {"inside the first game of the log", whole.substr(0, after("[Auction", 0, 3)), true, {}},
        {"after its Result tag, braces in its names",
         bracedLog.substr(0, pastLine(bracedLog, "[Result", bracedLog.rfind("[Event"))),
         true,
         {1}},
        {"an empty log", "", false, {}},
        {"a log that is only the header", header, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << c.log;
        t.view.messages.clear();
        // A new run of the program plays two deals.
        PbnLog run{[] { return std::string("2026.12.14"); }};
        play(run, 3);
        play(run, 4);
        EXPECT_EQ(run.written(), 2);
        ASSERT_EQ(t.view.messages.size(), c.setAside ? 1u : 0u);
        if (c.setAside) {
            EXPECT_EQ(t.view.messages[0].first.find("the last game of the file " +
                                                    s.paths.pbnLog().string() + " was cut short"),
                      0u)
                << t.view.messages[0].first;
        }
        const std::string now = Logged();
        EXPECT_TRUE(KeptInOrder(c.log, now));
        if (!c.setAside) {
            EXPECT_EQ(now.find(c.log.empty() ? header : c.log), 0u);
        }
        std::vector<int> boards = c.boardsBefore;
        boards.push_back(3);
        boards.push_back(4);
        EXPECT_EQ(ListedBoards(s.paths.pbnLog()), boards);
        EXPECT_TRUE(now.ends_with("]\r\n\r\n"));
    }
}

TEST_F(PbnLogTest, ASetAsideTheDiskCannotTakeLeavesTheLogAsItWasAndIsReportedAsAFailure) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string torn = Logged() + "[Event \"x\"]\r\n[Board \"9\"]\r\n[Result \"8\"]\r\n";
    std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << torn;
    PbnLog run{[] { return std::string("2026.12.14"); }};
    t.view.messages.clear();
    {
        // Room for the set-aside's journal, none for the mended log.
        FileSizeLimit full(torn.size() + 20);
        run.appendDeal(s);
    }
    EXPECT_EQ(run.failed(), 1);
    EXPECT_EQ(Logged(), torn);
    EXPECT_FALSE(std::filesystem::exists(SetAsideJournal(s.paths.pbnLog())));
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "cannot write the file " + s.paths.pbnLog().string());
    // With room again the next deal sets the tail aside and is written.
    g.dealShortName = " R18";
    run.appendDeal(s);
    EXPECT_EQ(run.written(), 1);
    ASSERT_EQ(t.view.messages.size(), 2u);
    EXPECT_NE(t.view.messages[1].first.find("cut short"), std::string::npos);
    EXPECT_TRUE(KeptInOrder(torn, Logged()));
    PbnLineStore store;
    ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
    const GameList list = ScanGames(store);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1][ColBoard], "18   ");
    // A second torn game in the same run is set aside too, and not told again.
    std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::app) << "[Event \"y\"]\r\n[Res";
    run.appendDeal(s);
    EXPECT_EQ(run.written(), 2);
    EXPECT_EQ(t.view.messages.size(), 2u);
    EXPECT_NE(Logged().find("[Event \"y\"]\r\n[Res\r\n}"), std::string::npos);
}
