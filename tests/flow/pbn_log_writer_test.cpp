/*
 * Tests the PBN log writer. A PbnLog attached to a test session appends each finished deal to the
 * session's log file. The tests check the written bytes three ways: against golden files, against
 * a log built by appending each game to a fresh file, and against what the game list reader lists
 * back. The fixture builds one deal with fixed names, vulnerability and date callback, so the
 * output depends only on each test's auction, contract and play. Many tests first shape the log
 * file with cut games, open comments, a killed append's note or obstacles at the note's path. They
 * then append and check that earlier bytes stay in place, that games still list, and that each
 * problem is told at most once per PbnLog.
 */
#include "flow/pbn_log_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/pbn_fixture.h"
#include "files/pbn_loader.h"
#include "files/pbn_log_note.h"
#include "files/pbn_reader.h"
#include "files/pbn_text.h"
#include "model/file_write.h"
#include "support/fake_view.h"
#include "support/file_size_limit.h"
#include "table/table_model.h"

using namespace quorv;
using namespace quorv::test;

namespace {

// Each test gets a fresh session whose log field points at this fixture's PbnLog. Tests that need
// a new run build their own PbnLog and pass it the same session.
struct PbnLogTest : ::testing::Test {
    TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    // A fixed date callback keeps the written date the same on every run, so golden files and
    // Reference texts can match byte for byte.
    PbnLog log{[] { return std::string("2026.12.14"); }};

    PbnLogTest() {
        s.log = &log;
        // Tests set the short name as " R" plus a board number, and the rows read back show that
        // number as the board: " R17" lists as "17   ".
        g.dealShortName = " R17";
        g.tags.playerNames = {"N1", "E1", "S1", "W1"};
        MakeDeal(g, North);
        // Indexed by seat, so two seats are vulnerable and two are not; this shapes the
        // vulnerability written in the golden files.
        g.seatNotVulnerable = {false, true, false, true};
    }
    // Returns the log file's contents; tests compare these with exact byte strings, CR LF line
    // ends included.
    std::string Logged() { return ReadAll(s.paths.pbnLog()); }
    // The one game of a fresh log, or compares it with its golden file.
    void ExpectGolden(const std::string& name) {
        std::string got = Logged();
        std::filesystem::path golden =
            std::filesystem::path(QUORV_FIXTURES) / "pbn_log" / (name + ".pbn");
        // With QUORV_UPDATE_GOLDEN set, the golden file is first overwritten with the current
        // output, so the comparison that follows passes.
        if (std::getenv("QUORV_UPDATE_GOLDEN")) {
            std::ofstream(golden, std::ios::binary) << got;
        }
        EXPECT_EQ(got, ReadAll(golden)) << name;
    }
    // Four passes from the first caller pass a deal out.
    std::vector<Call> Passes(int n) { return std::vector<Call>(n, Call::Pass()); }
};

}  // namespace

TEST_F(PbnLogTest, PassedOut) {
    MakeAuction(s, North, Passes(4));
    // A None contract stands for a passed-out deal. The expectation below shows that appendDeal
    // fills contractText, here with "Pass".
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
    // dbl counts the doubles: 1 writes the contract as 4SX and 2 as 4SXX. Each row also names its
    // golden file.
    for (Row r : {Row{1, "4sx", "4SX"}, Row{2, "4sxx", "4SXX"}}) {
        // Removing the log before each row makes every golden file hold the header and one game,
        // not the previous row's game too.
        std::filesystem::remove(s.paths.pbnLog());
        std::vector<Call> calls{Call::Pass(), Call::Bid(1, 1), Call::Pass(), Call::Bid(4, 1),
                                Call::Double()};
        if (r.dbl == 2) calls.push_back(Call::Redouble());
        // Three passes after the last double or redouble end the auction.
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
    // step / 5 gives the level and 4 - step % 5 the strain. Step 0 is Bid(1, 4), step 4 is Bid(1,
    // 0), step 5 is Bid(2, 4) and step 34 is Bid(7, 0).
    for (int step = 0; step < 35; ++step) calls.push_back(Call::Bid(1 + step / 5, 4 - step % 5));
    std::vector<Call> forty = calls;
    for (Call c : {Call::Double(), Call::Redouble(), Call::Pass(), Call::Pass(), Call::Pass()})
        forty.push_back(c);
    // Forty calls: 35 bids, a double, a redouble and three passes.
    ASSERT_EQ(forty.size(), 40u);
    MakeAuction(s, North, forty);
    SetContract(g, 7, 0, South, 2);
    log.appendDeal(s);
    ExpectGolden("forty_calls");

    std::filesystem::remove(s.paths.pbnLog());
    std::vector<Call> more{Call::Pass(), Call::Pass()};
    more.insert(more.end(), forty.begin(), forty.end());
    // Two leading passes from West push the auction past forty calls; its golden file shows it is
    // still written whole.
    MakeAuction(s, West, more);
    SetContract(g, 7, 0, East, 2);
    log.appendDeal(s);
    ExpectGolden("more_than_forty_calls");
}

TEST_F(PbnLogTest, LanguageSwitchedDuringTheAuction) {
    // The first four calls are made with the fixture's language.
    std::vector<Call> calls{Call::Bid(1, 1), Call::Pass(), Call::Bid(2, 1), Call::Pass()};
    MakeAuction(s, East, calls);
    s.settings.language = Language::Italian;
    for (int i = 0; i < 3; ++i) {
        // (East + 4 + i) % 4 walks the seats from East on. i == 0 gives the 4S bid, then come two
        // passes, recorded as calls 5 to 7 under Italian.
        g.currentSeat = (East + 4 + i) % 4;
        g.lastCallBySeat[g.currentSeat] = i == 0 ? Call::Bid(4, 1) : Call::Pass();
        RecordCall(s.game, s.language(), 5 + i);
    }
    s.settings.language = Language::French;
    // (East + 7) % 4 is the seat after the three Italian calls; its pass, call 8 under French,
    // ends the auction.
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
    // The log does not depend on the language the calls were recorded in: the mixed run and an
    // all-English run give the same bytes.
    EXPECT_EQ(mixed, Logged());
    ExpectGolden("language_switched");
}

TEST_F(PbnLogTest, UnfinishedPlayEndsWithAStar) {
    MakeAuction(s, North, {Call::Bid(3, 0), Call::Pass(), Call::Pass(), Call::Pass()});
    SetContract(g, 3, 0, North);
    // 23 cards are five tricks and three cards of the sixth, so the play stops mid-trick.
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
    // The name holds a double quote, a backslash and a trailing CR LF. The check below expects the
    // quote and backslash escaped with a backslash and the line end dropped.
    g.tags.playerNames[West] = "Ann \"the ace\" O\\Neil\r\n";
    log.appendDeal(s);
    ExpectGolden("closed_room");
    EXPECT_NE(Logged().find("[West \"Ann \\\"the ace\\\" O\\\\Neil\"]\r\n"), std::string::npos);
    // An empty tag value still writes its tag, with empty quotes.
    EXPECT_NE(Logged().find("[ScoreIMP \"\"]\r\n"), std::string::npos);
}

TEST_F(PbnLogTest, LoadedDealWritesTheFirstCallerAsDealer) {
    g.dealFromPbn = true;
    g.dealer = North;
    // A deal loaded from a PBN file whose first caller differs from its dealer: the log's Dealer
    // tag follows the first caller, E here.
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
    // Two appends to one file: the header appears once, at byte 0.
    log.appendDeal(s);
    std::string text = Logged();
    EXPECT_EQ(text.find("% PBN 1.0\r\n% Quorvantile output\r\n%\r\n[Event"), 0u);
    EXPECT_EQ(text.find("% PBN", 1), std::string::npos);
    // The first "\r\n\r\n[Event" found sits four bytes before the last [Event. So the first game
    // follows the header with no empty line, and the second is set off by exactly one.
    EXPECT_EQ(text.find("\r\n\r\n[Event"), text.rfind("[Event") - 4);

    // A log whose last game lacks its empty line, as a user's editor leaves
    // it, has that game closed: it stays a game.
    std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc)
        << "% PBN 1.0\r\n[Event \"x\"]\r\n[Board \"1\"]";
    // The hand-written log ends in a tag line with no line end. The append adds CR LF and an empty
    // line before its game, and tells nothing.
    log.appendDeal(s);
    EXPECT_EQ(
        Logged().find("% PBN 1.0\r\n[Event \"x\"]\r\n[Board \"1\"]\r\n\r\n[Event \"Computer\"]"),
        0u)
        << Logged();
    EXPECT_TRUE(t.view.messages.empty());
}

TEST_F(PbnLogTest, NamesAreWrittenInLatin1) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    // ø and é have the Latin-1 codes F8 and E9; the last character has no Latin-1 code and is
    // written as '?'.
    g.tags.playerNames[North] = "Sørén 雪";
    log.appendDeal(s);
    EXPECT_NE(Logged().find("[North \"S\xF8r\xE9n ?\"]"), std::string::npos);
}

TEST_F(PbnLogTest, FailedWriteIsReportedOnce) {
    // The log path is a folder: it cannot be opened for appending.
    std::filesystem::create_directories(s.paths.pbnLog());
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    // Both appends fail, but only the first adds a message; the announcement panel names the log
    // file.
    log.appendDeal(s);
    log.appendDeal(s);
    EXPECT_EQ(t.view.messages.size(), 1u);
    EXPECT_NE(s.table.status[PanelAnnouncement].find("quorv.pbn"), std::string::npos);
    // AppendDealToPbn, called directly with the folder path, returns a status that is not ok.
    EXPECT_FALSE(AppendDealToPbn(g, s.paths.pbnLog(), "2026.01.01").ok());
}

namespace {

// The rows of the log as the game list shows them.
std::vector<GameListRow> Rows(const std::filesystem::path& log) {
    PbnLineStore store;
    EXPECT_TRUE(store.readFile(log, true).ok());
    const GameList list = ScanGames(store);
    std::vector<GameListRow> rows;
    for (size_t i = 0; i < list.rows.size(); ++i) rows.push_back(list.rows[i]);
    return rows;
}

}  // namespace

TEST_F(PbnLogTest, AGameWrittenWithoutItsNoteIsToldOnceInTheLanguageOfTheRun) {
    namespace fs = std::filesystem;
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    // LogNotePath gives where the writer keeps its note; creating the note's parent folder lets
    // each obstacle below be put at that path.
    const fs::path note = LogNotePath(s.paths.pbnLog());
    fs::create_directories(note.parent_path());
    const std::string file = s.paths.pbnLog().string();
    const struct {
        Language language;
        std::string told;                // before the note's name and why
        std::array<std::string, 4> why;  // a folder, a FIFO, a link, a second name
    } languages[] = {
        {Language::English,
         "the game was written to the file " + file +
             " without the note that keeps it whole if the program is stopped while writing it, "
             "because ",
         {" is a folder, not a file", " is not a regular file", " is a link, not a file",
          " is a link, not a file"}},
        {Language::French,
         "la donne a été écrite dans le fichier " + file +
             " sans la note qui la garde entière si le programme est arrêté pendant l'écriture, "
             "car ",
         {" est un dossier, pas un fichier", " n'est pas un fichier ordinaire",
          " est un lien, pas un fichier", " est un lien, pas un fichier"}},
        {Language::Italian,
         "la mano è stata scritta nel file " + file +
             " senza la nota che la mantiene intera se il programma viene fermato durante la "
             "scrittura, perché ",
         {" è una cartella, non un file", " non è un file regolare",
          " è un collegamento, non un file", " è un collegamento, non un file"}},
    };
    // Four things at the note's path that are not a new plain file: a folder, a FIFO, a symbolic
    // link to the log itself and a hard link to an unrelated file.
    const std::function<void()> inTheWay[] = {
        [&] { fs::create_directory(note); },
        [&] { ASSERT_EQ(::mkfifo(note.c_str(), 0600), 0); },
        [&] { fs::create_symlink(s.paths.pbnLog(), note); },
        [&] {
            // The hard link's target holds known text; the last check shows that nothing was
            // written through the link.
            std::ofstream(s.paths.dataDir / "letter.txt") << "Dear club";
            fs::create_hard_link(s.paths.dataDir / "letter.txt", note);
        },
    };
    int games = 0;
    for (const auto& c : languages) {
        // 3 languages by 4 obstacles, with two appends each, give the 24 games the log must hold
        // at the end.
        for (size_t k = 0; k < std::size(inTheWay); ++k) {
            SCOPED_TRACE(c.why[k]);
            fs::remove(note);
            inTheWay[k]();
            s.settings.language = c.language;
            t.view.messages.clear();
            // A new PbnLog in each iteration is a new run, so its single message is counted
            // afresh; the language set before the run picks the message text.
            PbnLog run{[] { return std::string("2026.12.14"); }};
            run.appendDeal(s);
            run.appendDeal(s);
            games += 2;
            // Both games are written although the note cannot be, and the problem is told once for
            // the two.
            EXPECT_EQ(run.written(), 2);
            ASSERT_EQ(t.view.messages.size(), 1u);
            // The message is the language's lead text, then the note's path, then the reason for
            // this obstacle; both kinds of link give the same reason.
            EXPECT_EQ(t.view.messages[0].first, c.told + note.string() + c.why[k]);
        }
    }
    // Every appended game is listed, so no game was lost to the obstacles.
    EXPECT_EQ(Rows(s.paths.pbnLog()).size(), static_cast<size_t>(games));
    EXPECT_EQ(ReadAll(s.paths.dataDir / "letter.txt"), "Dear club");
}

// A game the full disk kept out of the log is no game written without its
// note: the player hears of the note with the first game that goes in.
TEST_F(PbnLogTest, TheNoteLeftOutIsToldWithTheFirstGameWrittenWithoutIt) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    // The note's path is a folder, so any game that is written goes in without its note.
    std::filesystem::create_directories(LogNotePath(s.paths.pbnLog()));
    {
        // While this limit stands, files cannot grow past 10 bytes, so the first append cannot
        // write its game; the limit ends with the scope.
        test::FileSizeLimit full(10);
        log.appendDeal(s);
    }
    EXPECT_EQ(log.failed(), 1);
    ASSERT_EQ(t.view.messages.size(), 1u);
    // The failed append is told as a full disk, not as a missing note, since no game went in
    // without its note.
    EXPECT_EQ(t.view.messages[0].first,
              "cannot write the file " + s.paths.pbnLog().string() + ": no room left on the disk");
    log.appendDeal(s);
    log.appendDeal(s);
    EXPECT_EQ(log.written(), 2);
    ASSERT_EQ(t.view.messages.size(), 2u);
    // Once games go in, the missing note is told with the first of them; the second game adds no
    // message.
    EXPECT_EQ(t.view.messages[1].first.find("the game was written to the file "), 0u);
    EXPECT_EQ(Rows(s.paths.pbnLog()).size(), 2u);
}

// A disk with room for the note but not for the whole game: the game is
// taken back, and the player told why in the language of the run, once.
TEST_F(PbnLogTest, AFullDiskIsToldInThePlayersLanguageOnceInARun) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    const struct {
        Language language;
        std::string cannot, why;  // around the log's name
    } cases[] = {
        {Language::English, "cannot write the file ", ": no room left on the disk"},
        {Language::French, "impossible d'écrire le fichier ", " : plus de place sur le disque"},
        {Language::Italian, "impossibile scrivere il file ", ": spazio esaurito sul disco"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        s.settings.language = c.language;
        // Removing the log's folder gives each language a fresh start, with no log and no note.
        std::filesystem::remove_all(s.paths.pbnLog().parent_path());
        t.view.messages.clear();
        PbnLog run{[] { return std::string("2026.12.14"); }};
        run.appendDeal(s);
        run.appendDeal(s);
        const std::string logged = Logged();
        {
            // The limit is the logged size plus 10 bytes, so neither of the next two appends can
            // add its game.
            FileSizeLimit full(logged.size() + 10);
            run.appendDeal(s);
            run.appendDeal(s);
        }
        EXPECT_EQ(run.failed(), 2);
        // The failed appends leave the log's bytes exactly as they were.
        EXPECT_EQ(Logged(), logged);
        const std::string told = c.cannot + s.paths.pbnLog().string() + c.why;
        std::vector<std::string> messages;
        // Only the message texts are compared; the titles paired with them are dropped.
        for (const auto& [text, title] : t.view.messages) messages.push_back(text);
        EXPECT_EQ(messages, std::vector<std::string>{told});
        // The announcement panel shows the same text as the single message.
        EXPECT_EQ(s.table.status[PanelAnnouncement], told);
        run.appendDeal(s);
        // With the limit gone, the next append succeeds; written counts this run's games, 2 before
        // and 1 now.
        EXPECT_EQ(run.written(), 3);
        EXPECT_EQ(Rows(s.paths.pbnLog()).size(), 3u);
    }
}

TEST_F(PbnLogTest, ALogEndingInAnOpenCommentOrAGameItsUserCutKeepsItAndNothingIsSetAside) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string good = Logged();
    // Tails a user or an editor could leave: open comments with or without more lines, and games
    // cut before, at or inside a line, some with a brace inside quotes.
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
        // Each tail is put after the known good log, replacing what the previous tail's run wrote.
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << good << tail;
        const std::vector<GameListRow> before = Rows(s.paths.pbnLog());
        PbnLog run{[] { return std::string("2026.12.14"); }};
        t.view.messages.clear();
        for (int n = 17; n <= 19; ++n) {
            g.dealShortName = " R" + std::to_string(n);
            // Board 18 gets 11 as the third argument and its neighbours get 7, so a game read into
            // the one before it would show a wrong deal.
            MakeDeal(g, North, n == 18 ? 11 : 7);
            run.appendDeal(s);
        }
        // Closing a tail is not a problem to report: nothing is told.
        EXPECT_TRUE(t.view.messages.empty());
        const std::string text = Logged();
        // The good log and the tail stay in place as a prefix, with the new games after them.
        EXPECT_EQ(text.find(good + tail), 0u);
        // After the good part, a new game is set off by an empty line.
        EXPECT_NE(text.find("\r\n\r\n[Event \"Computer\"]", good.size()), std::string::npos);
        const std::vector<GameListRow> rows = Rows(s.paths.pbnLog());
        // What was listed is listed still; the comment closed may be listed
        // as a block of its own, as the reader lists one between games.
        ASSERT_GE(rows.size(), before.size() + 3);
        EXPECT_LE(rows.size(), before.size() + 4);
        // The last row listed before is left out, since the tail's game may gain lines once it is
        // closed.
        for (size_t k = 0; k + 1 < before.size(); ++k) EXPECT_EQ(rows[k], before[k]) << k;
        // GamesSkippingRemarks counts the games a second way and must agree with the list.
        EXPECT_EQ(GamesSkippingRemarks(text), static_cast<int>(rows.size()));
        for (int k = 0; k < 3; ++k) {
            const GameListRow& row = rows[rows.size() - 3 + k];
            // Board cells are padded to five characters: "17" plus three blanks.
            EXPECT_EQ(row[ColBoard], std::to_string(17 + k) + "   ");
            MakeDeal(g, North, k == 1 ? 11 : 7);
            EXPECT_EQ(row[ColDeal], PbnDealString(g));
            EXPECT_EQ(row[ColContract], "Pass  ");
        }
    }
}

TEST_F(PbnLogTest, ALogTheProgramLeftWholeKeepsEveryGameWhateverItsEnd) {
    // Logs no append of the program left unfinished, in the shapes PBN files
    // and editors give them; one deal is then played on each.
    const std::string header = "% PBN 1.0\r\n% Quorvantile output\r\n%\r\n";
    const std::string first =
        "[Event \"Club night\"]\r\n[Site \"Home\"]\r\n[Date \"2026.11.02\"]\r\n[Board \"1\"]\r\n"
        "[West \"W\"]\r\n[North \"N\"]\r\n[East \"E\"]\r\n[South \"S\"]\r\n[Dealer \"N\"]\r\n"
        "[Vulnerable \"None\"]\r\n"
        "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
        "[Declarer \"N\"]\r\n[Contract \"7S\"]\r\n[Result \"13\"]\r\n";
    // Copies the first game with its Board tag changed. 11 is the length of [Board "1"], so
    // board(12) holds [Board "12"].
    auto board = [&](int n) {
        std::string text = first;
        const size_t at = text.find("[Board \"1\"]");
        text.replace(at, 11, "[Board \"" + std::to_string(n) + "\"]");
        return text;
    };
    // Three games, the last with no empty line after it.
    const std::string three = header + board(1) + "\r\n" + board(2) + "\r\n" + board(3);
    const std::string withComment =
        header + board(1) + "\r\n" + board(2) +
        "{ The lead:\r\n\r\na paragraph after an empty line inside the comment }\r\n"
        "[Score \"NS 2140\"]\r\n\r\n";
    const struct {
        const char* name;
        std::string log;
    } cases[] = {
        {"a last game without its empty line, CR LF", three},
        {"a last game without its empty line, LF", WithLineEnds(three, "\n")},
        {"a last game without a line end", three.substr(0, three.size() - 2)},
        {"a one-game file without its empty line", board(1)},
        {"an empty line inside a comment of the last game", withComment},
        {"the same without its final empty line", withComment.substr(0, withComment.size() - 2)},
        {"a comment after the last game",
         header + board(1) + "\r\n" + board(2) + "\r\n{ scored by hand }\r\n"},
        {"a byte-order mark before a header-only log", "\xEF\xBB\xBF" + header},
        {"a log of a few bytes", "%\r\n"},
        {"a log of a few bytes without a line end", "[Ev"},
    };
    std::filesystem::create_directories(s.paths.pbnLog().parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the whole log with its text before one deal is appended.
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << c.log;
        const std::vector<GameListRow> before = Rows(s.paths.pbnLog());
        t.view.messages.clear();
        PbnLog run{[] { return std::string("2026.12.14"); }};
        g.dealShortName = " R17";
        MakeAuction(s, North, Passes(4));
        g.contract = Call::None();
        run.appendDeal(s);
        EXPECT_EQ(run.written(), 1);
        EXPECT_TRUE(t.view.messages.empty());
        const std::string now = Logged();
        EXPECT_EQ(now.find(c.log), 0u) << "the log's bytes stay as they were";
        const std::vector<GameListRow> rows = Rows(s.paths.pbnLog());
        // With too few rows, the row checks below would index past the list, so the case is failed
        // and skipped.
        if (rows.size() < before.size() + 1) {
            ADD_FAILURE() << rows.size() << " rows after " << before.size();
            continue;
        }
        // A last line without its line end is read only once it has one.
        EXPECT_LE(rows.size(), before.size() + 2);
        // The last game's last line, unread without its line end, may show now.
        for (size_t k = 0; k + 1 < before.size(); ++k) EXPECT_EQ(rows[k], before[k]) << k;
        if (!before.empty()) {
            // The last game listed before may gain a line but keeps its board.
            EXPECT_EQ(rows[before.size() - 1][ColBoard], before.back()[ColBoard]);
        }
        EXPECT_EQ(rows.back()[ColBoard], "17   ");
        EXPECT_EQ(GamesSkippingRemarks(now), static_cast<int>(rows.size()));
        // After a completed append, no note remains beside the log.
        EXPECT_FALSE(LogNoteStands(s.paths.pbnLog()));
    }
}

TEST_F(PbnLogTest, ALogReplacedSinceOurLastGameIsReadWholeForAnOpenComment) {
    // Past our own last game only what was added since is searched; a file
    // that no longer holds that game is searched whole.
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string ours = Logged();
    // The file no longer holds our game. It has an open comment near its start and blanks to past
    // our old length, so the next append must still find and close that comment.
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
    // A path under the log file cannot be created, so this append fails without touching the log.
    EXPECT_FALSE(AppendWhole(s.paths.pbnLog() / "x", "more").ok());
    EXPECT_TRUE(AppendWhole(s.paths.pbnLog(), "more").ok());
    // A successful AppendWhole adds its text exactly, with no line end of its own.
    EXPECT_EQ(Logged(), before + "more");
}

TEST_F(PbnLogTest, ALogCutInItsLineEndListsEveryGameAfterTheNextDeals) {
    // Each game a different deal and board, so a game read into the one
    // before it shows.
    auto play = [&](int board) {
        g.dealShortName = " R" + std::to_string(board);
        // Odd boards get 7 as the third argument and even boards 11, so neighbouring games differ.
        MakeDeal(g, North, board % 2 ? 7 : 11);
        MakeAuction(s, North, Passes(4));
        g.contract = Call::None();
        log.appendDeal(s);
    };
    for (int board = 1; board <= 50; ++board) play(board);
    const std::string whole = Logged();
    const size_t lastLine = whole.rfind("\r\n\r\n");  // the end of game 50's last line
    ASSERT_NE(lastLine, std::string::npos);
    // torn drops game 50's last line end and its empty line, leaving its last tag line open.
    const std::string torn = whole.substr(0, lastLine);
    // A last line ending in a CR, in two CRs, and a game end whose CRs a
    // conversion doubled: game 50 stays a game.
    for (const std::string end : {"\r", "\r\r", "\r\r\n", "\r\n\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        // Each ending rewrites the log from torn, so each iteration starts with 50 games and adds
        // boards 51 to 53.
        std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << torn << end;
        for (int board = 51; board <= 53; ++board) play(board);
        PbnLineStore store;
        ASSERT_TRUE(store.readFile(s.paths.pbnLog(), true).ok());
        const GameList list = ScanGames(store);
        // 53 rows mean no odd line end merged game 50 with game 51 or split a game.
        ASSERT_EQ(list.rows.size(), 53u);
        for (int board = 1; board <= 53; ++board) {
            const GameListRow& cells = list.rows[board - 1];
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
    // reference.pbn sits in the data folder apart from the log. It is removed first, so each call
    // starts only from start.
    const std::filesystem::path file = dir / "reference.pbn";
    std::filesystem::remove(file);
    if (!start.empty()) std::ofstream(file, std::ios::binary) << start;
    // Each game goes through a separate AppendLogGame call on the file, with nullptr as the third
    // argument; the result is what a PbnLog kept open must equal.
    for (const std::string& game : games) EXPECT_TRUE(AppendLogGame(file, game, nullptr).ok());
    return ReadAll(file);
}

}  // namespace

TEST_F(PbnLogTest, ALongRunKeptOpenWritesWhatReadingTheEndEachTimeWould) {
    std::vector<std::string> games;
    for (int n = 1; n <= 300; ++n) {
        g.dealShortName = " R" + std::to_string(n);
        // The second argument cycles through 0 to 3, the third alternates between 7 and 11, and
        // North's name carries n, so every game text differs.
        MakeDeal(g, n % 4, n % 2 ? 7 : 11);
        MakeAuction(s, North, Passes(4));
        g.contract = Call::None();
        g.tags.playerNames[North] = "N" + std::to_string(n);
        log.appendDeal(s);
        // PbnGameText with the fixture's date gives each game's text as Reference needs it.
        games.push_back(PbnGameText(g, "2026.12.14"));
    }
    EXPECT_EQ(log.written(), 300);
    // 300 appends through one open PbnLog must give the same bytes as the reference.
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
             // The file is padded with blanks to our log's size, so its size alone shows no
             // change, and its open comment must be closed before the next game.
             std::string text = "% PBN 1.0\r\n{ an open note";
             text.resize(ours.size(), ' ');
             std::ofstream(other, std::ios::binary) << text;
             // After the rename the path names a different file from the one our games went into.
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
             // Another program's game ends without a line end, so our next game must first close
             // it.
             ASSERT_TRUE(AppendWhole(file, "[Event \"x\"]\r\n[Board \"77\"]").ok());
         }},
    };
    for (const Case& c : cases) {
        // The fixture's PbnLog is reused across cases and only the file is removed, so the writer
        // must notice each change from the file itself.
        std::filesystem::remove_all(file.parent_path());
        g.dealShortName = " R1";
        log.appendDeal(s);
        log.appendDeal(s);
        const std::string ours = Logged();
        c.change(ours);
        // The reference starts from what the change left, or from nothing when the file is gone.
        const std::string start = std::filesystem::exists(file) ? Logged() : std::string();
        std::vector<std::string> games;
        for (int n = 2; n <= 3; ++n) {
            g.dealShortName = " R" + std::to_string(n);
            log.appendDeal(s);
            games.push_back(PbnGameText(g, "2026.12.14"));
        }
        EXPECT_EQ(Logged(), Reference(start, s.paths.dataDir, games)) << c.name;
        // failed counts over all the cases of this one PbnLog, so it stays 0 only if no change
        // caused a failure.
        EXPECT_EQ(log.failed(), 0) << c.name;
    }
}

namespace {

// True when every byte of `part` stands in `whole`, in its order.
bool KeptInOrder(std::string_view part, std::string_view whole) {
    // Each byte of part is searched for just past the previous match. "ac" in "abc" matches at 0
    // and then 2, so it is true; for "ca", c is found at 2 and no a past 3, so it is false.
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
std::vector<int> ListedBoards(const std::filesystem::path& log, bool usersCut = false) {
    std::vector<int> boards;
    PbnLineStore store;
    EXPECT_TRUE(store.readFile(log, true).ok());
    const GameList list = ScanGames(store);
    EXPECT_EQ(list.rows.size(), list.entries.size());
    for (size_t i = 0; i < list.rows.size() && i < list.entries.size(); ++i) {
        // atoi of the trimmed board cell, so "17   " gives 17.
        boards.push_back(std::atoi(std::string(TrimBlanks(list.rows[i][ColBoard])).c_str()));
        // Rows with no result, and all rows of a user-cut log, are only counted by board. The
        // others must parse as the whole 4S game the test plays.
        if (TrimBlanks(list.rows[i][ColResult]).empty() || usersCut) continue;
        const ParsedGame p = ParseGame(store, list.entries[i].startLine, Language::English);
        EXPECT_TRUE(p.dealOk) << "row " << i + 1;
        EXPECT_EQ(p.contract.value_or(""), "4S") << "row " << i + 1;
        EXPECT_EQ(p.playLines.size(), 13u) << "row " << i + 1;
        EXPECT_TRUE(p.score.has_value()) << "row " << i + 1;
    }
    return boards;
}

}  // namespace

TEST_F(PbnLogTest, AGameAKilledAppendLeftCutIsSetAsideAndAUsersCutGameIsNot) {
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
    // second is where the second game's Event tag begins, the start of its append.
    const size_t second = whole.rfind("[Event");
    // And the same two games under names that hold braces.
    g.tags.playerNames = {"N}1", "{E1", "S}1{", "W1 }"};
    std::filesystem::remove(s.paths.pbnLog());
    PbnLog braced{[] { return std::string("2026.12.14"); }};
    play(braced, 1);
    play(braced, 2);
    const std::string bracedLog = Logged();
    g.tags.playerNames = {"N1", "E1", "S1", "W1"};
    const size_t bracedSecond = bracedLog.rfind("[Event");

    // Where the append of the second game (or of the first, with the header)
    // stopped, and whether what it left is set aside.
    const struct {
        const char* name;
        const std::string& log;
        // start is where the append began, kept is the header that append wrote, cut is the file
        // length where it stopped, and setAside tells whether a noted cut there must be set aside.
        size_t start;  // where the append began
        size_t kept;   // its header
        size_t cut;
        bool setAside;
    } cases[] = {
        {"after its Result tag", whole, second, 0,
         whole.find("\r\n", whole.find("[Result", second)) + 2, true},
        {"in the middle of a tag line", whole, second, 0, whole.find("[Deal", second) + 17, true},
        {"inside its play section", whole, second, 0, whole.find("[Play", second) + 30, true},
        {"in its last tag line", whole, second, 0, whole.size() - 5, true},
        {"in the empty line that ends it", whole, second, 0, whole.size() - 1, false},
        {"right after the whole game", whole, second, 0, whole.size(), false},
        {"before its first byte", whole, second, 0, second, false},
        {"inside the first game of the log", whole, 0, header.size(), whole.find("[Auction") + 3,
         true},
        {"in the header of a new log", whole, 0, header.size(), 20, false},
        {"after its Result tag, braces in its names", bracedLog, bracedSecond, 0,
         bracedLog.find("\r\n", bracedLog.find("[Result", bracedSecond)) + 2, true},
    };
    for (const auto& c : cases) {
        for (const bool noted : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (noted ? ", by a killed append" : ", by a user"));
            const std::string cut = c.log.substr(0, c.cut);
            if (noted) {
                // LeaveKilledAppend gets the text before the append, the append's text, how many
                // of its bytes reached the file and the header length. The other branch removes
                // the note and writes the cut text, as a user's editor would.
                LeaveKilledAppend(s.paths.pbnLog(), c.log.substr(0, c.start), c.log.substr(c.start),
                                  c.cut - c.start, c.kept);
            } else {
                std::filesystem::remove(LogNotePath(s.paths.pbnLog()));
                std::ofstream(s.paths.pbnLog(), std::ios::binary | std::ios::trunc) << cut;
            }
            t.view.messages.clear();
            // A new run of the program plays two deals.
            PbnLog run{[] { return std::string("2026.12.14"); }};
            play(run, 3);
            play(run, 4);
            EXPECT_EQ(run.written(), 2);
            // Only a cut recorded by the note is set aside; the same bytes cut by a user are left
            // as they are.
            const bool setAside = noted && c.setAside;
            ASSERT_EQ(t.view.messages.size(), setAside ? 1u : 0u);
            if (setAside) {
                EXPECT_EQ(
                    t.view.messages[0].first.find("the last game of the file " +
                                                  s.paths.pbnLog().string() + " was cut short"),
                    0u)
                    << t.view.messages[0].first;
            }
            const std::string now = Logged();
            // Setting aside may add bytes, such as a '%' before each torn line, but every byte of
            // the cut text keeps its order.
            EXPECT_TRUE(KeptInOrder(cut, now));
            // What was before the append stays in place, the header first.
            const std::string stays = !noted        ? cut
                                      : c.start > 0 ? c.log.substr(0, c.start)
                                                    : header;
            EXPECT_EQ(now.find(stays), 0u);
            // The games listed: those before the append, the appended game
            // where the append reached its end or a user cut it, then 3 and 4.
            std::vector<int> boards;
            if (c.start > 0) boards.push_back(1);
            // The appended game is listed when it was not set aside and got past its header. For
            // example, "right after the whole game" lists 1, 2, 3, 4, while "before its first
            // byte" has cut == start and lists 1, 3, 4.
            const bool appendedListed = !setAside && c.cut > c.start + c.kept;
            if (appendedListed) boards.push_back(c.start > 0 ? 2 : 1);
            boards.push_back(3);
            boards.push_back(4);
            EXPECT_EQ(ListedBoards(s.paths.pbnLog(), !noted), boards);
            EXPECT_EQ(GamesSkippingRemarks(now), static_cast<int>(boards.size()));
            // Whatever the case, the log ends with a closed tag line and its empty line.
            EXPECT_TRUE(now.ends_with("]\r\n\r\n"));
            EXPECT_FALSE(LogNoteStands(s.paths.pbnLog()));
        }
    }
}

TEST_F(PbnLogTest, ASetAsideTheDiskCannotTakeLeavesTheLogAsItWasAndIsReportedAsAFailure) {
    MakeAuction(s, North, Passes(4));
    g.contract = Call::None();
    log.appendDeal(s);
    const std::string first = Logged();
    // The first 40 bytes of this game are its Event, Board and Result lines (13, 13 and 14 bytes),
    // so the cut falls right after the Result line.
    const std::string game =
        "[Event \"x\"]\r\n[Board \"9\"]\r\n[Result \"8\"]\r\n[Score \"EW 50\"]\r\n\r\n";
    LeaveKilledAppend(s.paths.pbnLog(), first, game, 40);
    const std::string torn = Logged();
    PbnLog run{[] { return std::string("2026.12.14"); }};
    t.view.messages.clear();
    {
        // Room for the note, none for the log set aside.
        FileSizeLimit full(torn.size() + 20);
        run.appendDeal(s);
    }
    EXPECT_EQ(run.failed(), 1);
    // The failed set-aside leaves the torn log exactly as it was.
    EXPECT_EQ(Logged(), torn);
    ASSERT_EQ(t.view.messages.size(), 1u);
    // The size limit standing in for the full disk refuses with EFBIG, an
    // errno without words of its own.
    EXPECT_EQ(t.view.messages[0].first, "cannot write the file " + s.paths.pbnLog().string() +
                                            ": error " + std::to_string(EFBIG));
    // With room again the next deal sets the torn game aside and is written.
    g.dealShortName = " R18";
    run.appendDeal(s);
    EXPECT_EQ(run.written(), 1);
    ASSERT_EQ(t.view.messages.size(), 2u);
    // The cut-short message comes second, after the failure's message.
    EXPECT_NE(t.view.messages[1].first.find("cut short"), std::string::npos);
    EXPECT_TRUE(KeptInOrder(torn, Logged()));
    const std::vector<GameListRow> rows = Rows(s.paths.pbnLog());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][ColBoard], "18   ");
    // A second torn game in the same run is set aside too, and not told again.
    LeaveKilledAppend(s.paths.pbnLog(), Logged(), "[Event \"y\"]\r\n[Result \"9\"]\r\n\r\n", 17);
    run.appendDeal(s);
    EXPECT_EQ(run.written(), 2);
    EXPECT_EQ(t.view.messages.size(), 2u);
    // Once set aside, each torn line is kept behind a '%', the cut line is given a line end, and
    // the new game follows at once.
    EXPECT_NE(Logged().find("\r\n%[Event \"y\"]\r\n%[Res\r\n[Event \"Computer\"]"),
              std::string::npos)
        << Logged();
    EXPECT_EQ(Rows(s.paths.pbnLog()).size(), 3u);
    // Games set aside are not listed: the rows are the first game, board 18 and the newest game.
    EXPECT_EQ(GamesSkippingRemarks(Logged()), 3);
}
