// The game list of a file: its rows and records, which blocks are games, the
// file listed a piece at a time as its whole text, the games clicked loaded
// from the list as listed, and reading that stays linear and hears Cancel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "files/pbn_fixture.h"
#include "files/pbn_loader.h"
#include "files/pbn_reader.h"
#include "flow/load_game.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"

using namespace quorv;
using namespace quorv::test;
using namespace std::string_literals;

namespace {

constexpr const char* kDeal =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";
// kDeal's hands as the table holds them: North's spades first.
constexpr const char* kNorthSpades = "AKQJ";

std::filesystem::path Write(const test::TempDir& dir, const std::string& bytes,
                            const char* name = "games.pbn") {
    const auto file = dir.path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string SpadesOf(const ParsedGame& p, Seat seat) {
    std::string out;
    for (const MaybeRank& r : p.hands[seat][0])
        if (r.has()) out += "AKQJT98765432"[r.value()];
    return out;
}

// The list of a file by both readers: the whole text, and a piece at a time.
struct BothLists {
    PbnLineStore whole, listed;
    GameList wholeList, listedList;
    BothLists(const std::filesystem::path& file, size_t piece = size_t{256} << 10) {
        EXPECT_TRUE(whole.readFile(file, true).ok());
        wholeList = ScanGames(whole);
        EXPECT_TRUE(ReadGameList(file, true, listed, listedList, nullptr, piece).ok());
        EXPECT_EQ(wholeList.rows, listedList.rows);
    }
    std::vector<ParsedGame> load(const GameList& list, const PbnLineStore& store) const {
        std::vector<ParsedGame> out;
        for (const GameListEntry& e : list.entries)
            out.push_back(ParseListedGame(store, e, Language::English));
        return out;
    }
};

std::string Cell(const GameList& l, size_t row, int column) {
    return std::string(TrimBlanks(l.rows.cell(row, column)));
}

GameList Scan(const std::string& text) {
    PbnLineStore store;
    store.read(text, true);
    return ScanGames(store);
}

// The games of a file listed a piece at a time, each read again from the
// file, against the store that holds the whole text.
void ExpectListedAsWhole(const std::string& name, const std::string& bytes, bool keepComments,
                         size_t piece) {
    const std::string where =
        name + (keepComments ? ", comments kept" : "") + ", piece " + std::to_string(piece);
    test::TempDir dir;
    const auto file = dir.path() / "games.pbn";
    std::ofstream(file, std::ios::binary) << bytes;
    PbnLineStore whole;
    whole.read(bytes, keepComments);
    const GameList want = ScanGames(whole);

    PbnLineStore store;
    GameList got;
    ASSERT_TRUE(ReadGameList(file, keepComments, store, got, nullptr, piece).ok()) << where;
    EXPECT_EQ(got.rows, want.rows) << where;
    ASSERT_EQ(got.entries.size(), want.entries.size()) << where;
    for (size_t k = 0; k < want.entries.size(); ++k) {
        const std::string at = where + ", game " + std::to_string(k + 1);
        const GameListEntry &a = got.entries[k], &b = want.entries[k];
        EXPECT_EQ(a.deal, b.deal) << at;
        EXPECT_EQ(a.dealer, b.dealer) << at;
        EXPECT_EQ(a.declarer, b.declarer) << at;
        EXPECT_EQ(a.score, b.score) << at;
        EXPECT_EQ(a.result, b.result) << at;
        EXPECT_EQ(a.hasResult, b.hasResult) << at;
        EXPECT_EQ(a.scoreTableHead, b.scoreTableHead) << at;
        EXPECT_EQ(a.scoreTableRows, b.scoreTableRows) << at;
        const ParsedGame p = ParseListedGame(store, a, Language::English, South);
        const ParsedGame q = ParseGame(whole, b.startLine, Language::English, South, &b);
        EXPECT_EQ(p.text, q.text) << at;
        EXPECT_EQ(p.annotation, q.annotation) << at;
        EXPECT_EQ(p.messages, q.messages) << at;
        EXPECT_EQ(p.playerNames, q.playerNames) << at;
        EXPECT_EQ(p.event, q.event) << at;
        EXPECT_EQ(p.contract, q.contract) << at;
        EXPECT_EQ(p.dealRead, q.dealRead) << at;
        EXPECT_EQ(p.dealOk, q.dealOk) << at;
        EXPECT_EQ(p.dealSeat, q.dealSeat) << at;
        EXPECT_EQ(RankCells(p.hands), RankCells(q.hands)) << at;
        EXPECT_EQ(p.calls, q.calls) << at;
        EXPECT_EQ(p.playLines, q.playLines) << at;
    }
}

}  // namespace

// A second table that leaves the board's deal out, and deals given as "#" and
// "##", load the deal before them from the list, read a piece at a time or whole.
TEST(PbnGameListLoad, GamesInheritingTheirDealLoadIt) {
    test::TempDir dir;
    const std::string text = std::string("[Board \"1\"]\n[Dealer \"N\"]\n[Deal \"") + kDeal +
                             "\"]\n[Contract \"4S\"]\n[Declarer \"S\"]\n[Result \"10\"]\n\n"
                             "[Board \"1\"]\n[Room \"Closed\"]\n[Contract \"3NT\"]\n"
                             "[Declarer \"N\"]\n[Result \"9\"]\n\n"
                             "[Board \"2\"]\n[Deal \"#\"]\n[Contract \"2H\"]\n\n"
                             "[Board \"3\"]\n[Deal \"##\"]\n[Contract \"1NT\"]\n";
    const auto file = Write(dir, text);
    for (size_t piece : {size_t{16}, size_t{256} << 10}) {
        BothLists both(file, piece);
        ASSERT_EQ(both.listedList.rows.size(), 4u);
        for (const auto& games :
             {both.load(both.wholeList, both.whole), both.load(both.listedList, both.listed)}) {
            for (size_t k = 0; k < games.size(); ++k) {
                const ParsedGame& p = games[k];
                EXPECT_TRUE(p.messages.empty()) << k << ": " << p.messages.front();
                EXPECT_FALSE(p.fatal) << k;
                EXPECT_TRUE(p.dealRead && p.dealOk) << k;
                EXPECT_EQ(SpadesOf(p, North), kNorthSpades) << k;
            }
            EXPECT_EQ(games[1].contract, "3NT");
        }
    }
}

// A file changed in place after it was listed: the game clicked is refused
// with a message that says so, in the user's language.
TEST(PbnGameListLoad, AGameWhoseBytesChangedSaysTheFileChanged) {
    test::TempDir dir;
    std::string text;
    for (const char* board : {"1", "2", "3"})
        text += std::string("[Board \"") + board + "\"]\n[Deal \"" + kDeal + "\"]\n\n";
    const auto file = Write(dir, text);
    PbnLineStore store;
    GameList list;
    ASSERT_TRUE(ReadGameList(file, true, store, list).ok());
    ASSERT_EQ(list.entries.size(), 3u);
    // The same length: each game still starts where it was listed.
    std::string changed = text;
    changed[changed.find("AKQJ.T98", text.find("\"2\""))] = 'K';
    changed[changed.find("AKQJ.T98", text.find("\"2\"")) + 1] = 'A';
    {
        std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
        io.write(changed.data(), static_cast<std::streamsize>(changed.size()));
    }
    const std::pair<Language, const char*> says[] = {
        {Language::English, "the file changed since it was listed: open it again"},
        {Language::French, "le fichier a changé depuis qu'il a été lu : ouvrez-le de nouveau"},
        {Language::Italian, "il file è cambiato da quando è stato letto: aprilo di nuovo"}};
    for (const auto& [lang, text] : says) {
        const ParsedGame p = ParseListedGame(store, list.entries[1], lang);
        EXPECT_TRUE(p.fatal);
        EXPECT_EQ(p.messages, std::vector<std::string>{text});
        EXPECT_FALSE(p.dealOk);
    }
    // The games whose bytes did not change still load.
    for (size_t k : {size_t{0}, size_t{2}}) {
        const ParsedGame p = ParseListedGame(store, list.entries[k], Language::English);
        EXPECT_TRUE(p.dealOk) << k;
        EXPECT_TRUE(p.messages.empty()) << k;
    }
}

// Tags whose tokens stand on several lines, and tags without a blank after
// their name, are read by both readers, and the file holds games.
TEST(PbnGameListLoad, TagsOverLinesAndWithoutBlanksMakeTheirRows) {
    test::TempDir dir;
    const std::string split = std::string(" [\nBoard\n\"5\"\n ]\n[West\n\"Ann\"]\n[Deal\n\"") +
                              kDeal + "\"\n]\n[Contract \"4S\"\n]\n\n";
    const std::string tight =
        std::string("[Board\"6\"]\n[West\"Bob\"][Deal\"") + kDeal + "\"]\n[Contract\"3NT\"]\n\n";
    for (const std::string& text : {split, tight, split + tight}) {
        const auto file = Write(dir, text);
        EXPECT_TRUE(StartsWithTagLine(file)) << text;
        BothLists both(file, 7);
        const GameList& l = both.listedList;
        ASSERT_EQ(l.rows.size(), text == split + tight ? 2u : 1u) << text;
        const size_t k = l.rows.size() - 1;
        EXPECT_EQ(Cell(l, k, ColBoard), text == split ? "5" : "6");
        EXPECT_EQ(Cell(l, k, ColWest), text == split ? "Ann" : "Bob");
        EXPECT_EQ(Cell(l, k, ColDeal), kDeal);
        for (const ParsedGame& p : both.load(both.listedList, both.listed)) {
            EXPECT_TRUE(p.dealOk) << text;
            EXPECT_EQ(SpadesOf(p, North), kNorthSpades) << text;
            EXPECT_TRUE(p.contract.has_value()) << text;
        }
    }
}

// One game and then bytes whose lines start with "[" but hold no tag: one row.
TEST(PbnGameListLoad, LinesThatStartWithABracketButAreNoTagMakeNoRow) {
    test::TempDir dir;
    std::string text = std::string("[Board \"1\"]\n[Deal \"") + kDeal + "\"]\n\n";
    uint32_t x = 12345;
    for (int block = 0; block < 300; ++block) {
        for (int line = 0; line < 3; ++line) {
            text += '[';
            for (int i = 0; i < 40; ++i) {
                x = x * 1103515245u + 12345u;
                char c = static_cast<char>(x >> 24);
                if (c == '\n' || c == '\r' || c == '"') c = 'x';
                text += c;
            }
            text += '\n';
        }
        text += "[Board]\n[1S Pass]\n[Site \"open\" x]\n[Board 12]\n\n";
    }
    const auto file = Write(dir, text);
    BothLists both(file, 64);
    EXPECT_EQ(both.listedList.rows.size(), 1u);
    EXPECT_EQ(both.wholeList.rows.size(), 1u);
}

// A "{" in a quoted value is text: the rest of the game and the games after
// it are read as they stand.
TEST(PbnGameListLoad, ABraceInAQuotedValueOpensNoComment) {
    test::TempDir dir;
    const std::string text = std::string("[West \"Ann {open\"]\n[Deal \"") + kDeal +
                             "\"]\n[North \"Bo}b\"]\n\n[Board \"2\"]\n[West \"Cy\"]\n[Deal \"" +
                             kDeal + "\"]\n";
    for (bool keep : {true, false}) {
        const auto file = Write(dir, text);
        PbnLineStore whole, listed;
        ASSERT_TRUE(whole.readFile(file, keep).ok());
        GameList wl = ScanGames(whole), ll;
        ASSERT_TRUE(ReadGameList(file, keep, listed, ll, nullptr, 5).ok());
        EXPECT_EQ(wl.rows, ll.rows);
        ASSERT_EQ(ll.rows.size(), 2u) << keep;
        EXPECT_EQ(Cell(ll, 0, ColWest), "Ann {open");
        EXPECT_EQ(Cell(ll, 0, ColNorth), "Bo}b");
        EXPECT_EQ(Cell(ll, 1, ColWest), "Cy");
        const ParsedGame p = ParseListedGame(listed, ll.entries[0], Language::English);
        EXPECT_EQ(p.playerNames[West], "Ann {open");
        EXPECT_TRUE(p.annotation.empty());
        EXPECT_TRUE(p.dealOk);
    }
}

namespace {

// Runs `work` in a child process stopped after `seconds`: true when
// it ended by itself with status 0.
bool EndsWithin(int seconds, const std::function<bool()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(static_cast<unsigned>(seconds));
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// 400,000 CRs before a game: each ends an empty line, and the reading is
// linear in them (it took over a minute when each CR looked over the rest of
// the run); the game after them is listed.
TEST(PbnGameListLoad, ARunOfCrsIsReadInLinearTime) {
    test::TempDir dir;
    const std::string game = std::string("[Board \"1\"]\r\n[Deal \"") + kDeal + "\"]\r\n";
    for (const std::string& text :
         {std::string(400000, '\r') + game, "{" + std::string(400000, '\r') + "}\r\n\r\n" + game}) {
        const auto file = Write(dir, text);
        EXPECT_TRUE(EndsWithin(20, [&] {
            PbnLineStore store;
            GameList list;
            if (!ReadGameList(file, true, store, list).ok() || list.rows.size() != 1) return false;
            PbnLineStore whole;
            if (!whole.readFile(file, true).ok()) return false;
            const GameList again = ScanGames(whole);
            return again.rows == list.rows &&
                   ParseListedGame(store, list.entries[0], Language::English).dealOk;
        }));
    }
}

// Cancel is heard inside a piece, not only between pieces: a file read in one
// piece stops early when Cancel comes with the first step of the bar.
TEST(PbnGameListLoad, CancelIsHeardInsideAPiece) {
    test::TempDir dir;
    std::string text;
    while (text.size() < (size_t{4} << 20)) text += "[Board \"1\"]\r\n[West \"W\"]\r\n\r\n";
    const auto file = Write(dir, text);
    ReadProgress progress;
    uint64_t first = 0;
    progress.onStep = [&](uint64_t v) {
        if (!progress.cancel) first = v;
        progress.cancel = true;
    };
    PbnLineStore store;
    GameList list;
    const Status st = ReadGameList(file, true, store, list, &progress, text.size() + 1);
    EXPECT_EQ(st.error, "cancelled");
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, kProgressSteps / 2);
    EXPECT_TRUE(list.rows.empty());
}

TEST(PbnScan, ScoreSignsAndComputedScores) {
    struct Row {
        const char* tags;
        int score;
        const char* result;
        const char* scoreCell;
    };
    const Row rows[] = {
        {"[Declarer \"E\"][Contract \"4S\"][Score \"NS 420\"]", -420, "4S-8.4", "NS 420   "},
        {"[Declarer \"E\"][Contract \"4S\"][Score \"EW 420\"]", 420, "4S", "EW 420   "},
        {"[Declarer \"E\"][Contract \"4S\"][Score \"420\"]", 420, "4S", "420      "},
        {"[Declarer \"N\"][Contract \"4SX\"][Result \"10\"]", 590, "4SX", "         "},
        {"[Declarer \"N\"][Contract \"3NT\"][Result \"7\"]", -100, "3NT-2", "         "},
        {"[Declarer \"W\"][Contract \"4H\"][Result \"NS 2\"]", 450, "4H+1", "         "},
        {"[Declarer \"N\"][Vulnerable \"Both\"][Contract \"4S\"][Result \"10\"]", 620, "4S",
         "         "},
        {"[Declarer \"N\"][Contract \"Pass\"][Score \"0\"]", 0, "Pass", "0        "},
        // A passed-out closed room as written now, and as it was written before.
        {"[Declarer \"\"][Contract \"Pass\"][Score \"EW 0\"]", 0, "Pass", "EW 0     "},
        {"[Declarer \"\"][Contract \"Pass\"][Score \"EW \"]", 0, "Pass", "EW       "},
        {"[Declarer \"N\"][Contract \"4S\"][Result \"xx\"]", -500, "4S-10", "         "},
    };
    for (const Row& r : rows) {
        GameList l = Scan(std::string("[Vulnerable \"None\"]\n") + r.tags + "\n");
        ASSERT_EQ(l.entries.size(), 1u) << r.tags;
        EXPECT_EQ(l.entries[0].score, r.score) << r.tags;
        EXPECT_EQ(l.entries[0].result, r.result) << r.tags;
        EXPECT_EQ(l.rows[0][ColScore], r.scoreCell) << r.tags;
    }
}

// Only a game's own tags give it a result: a comparison must never take the
// declarer or score the game before left in the scan.
TEST(PbnScan, AGameHoldsAResultOnlyFromItsOwnTags) {
    struct Row {
        std::string tags;
        bool hasResult;
    };
    // One file, each game after the rows above it.
    const Row rows[] = {
        {"[Declarer \"N\"][Contract \"6S\"][Result \"8\"]", true},
        {"[Declarer \"N\"][Contract \"6S\"]", false},  // after a result
        {"[Declarer \"E\"][Contract \"4H\"][Score \"EW 420\"]", true},
        {"[Contract \"4H\"][Result \"10\"]", false},  // after East declared
        {"[Declarer \"S\"][Contract \"2D\"][Score \"\"]", false},
        {"[Contract \"Pass\"]", true},
        {"[Declarer \"N\"][Contract \"#\"][Result \"8\"]", false},
        {"[Declarer \"N\"][Contract \"\"][Score \"NS 100\"]", false},
        {"[Declarer \"#\"][Contract \"3NT\"][Result \"9\"]", false},
        {"[Declarer \"W\"][Contract \"3NT\"][Result \"9\"][ScoreRubber \"EW 100\"]", true},
        // A rubber score hides the score, in the list and here.
        {"[Declarer \"W\"][Contract \"3NT\"][Score \"EW 400\"][ScoreRubber \"EW 100\"]", false},
        {"[Deal \""s + kDeal + "\"]", false},
    };
    std::string text;
    for (const Row& r : rows) text += "[Vulnerable \"None\"]" + r.tags + "\n\n";
    const GameList l = Scan(text);
    ASSERT_EQ(l.entries.size(), std::size(rows));
    for (size_t k = 0; k < std::size(rows); ++k)
        EXPECT_EQ(l.entries[k].hasResult, rows[k].hasResult) << rows[k].tags;
}

TEST(PbnScan, CellsInheritedAndFitted) {
    GameList l = Scan(
        "[Round \"A\"]\n[Board \"12\"]\n[Deal \"N:x\"]\n[West \"Ann\"]\n[Result \"10\"]\n"
        "[HomeTeam \"Lions\"]\n[ScoreRubber \"NS 1/2\"]\n[Score \"NS 1\"]\n\n"
        "[Round \"#\"]\n[Result \"9\"]\n\n"
        "[Round \"B\"]\n[Board \"3\"]\n[Result \"10/13\"]\n");
    ASSERT_EQ(l.rows.size(), 3u);
    EXPECT_EQ(l.rows[0][ColN], "001");
    EXPECT_EQ(l.rows[0][ColRound], "A  ");
    EXPECT_EQ(l.rows[0][ColBoard], "12   ");
    EXPECT_EQ(l.rows[0][ColResult], "10 ");
    EXPECT_EQ(l.rows[0][ColHome], "Lio      ");
    EXPECT_EQ(l.rows[0][ColScore], "");  // a rubber score hides the score
    EXPECT_EQ(l.rows[1][ColRound], "A  ");
    EXPECT_EQ(l.rows[1][ColBoard], "12   ");
    EXPECT_EQ(l.rows[1][ColDeal], "N:x");
    EXPECT_EQ(l.rows[1][ColWest], "Ann ");
    EXPECT_EQ(l.rows[1][ColResult], "9  ");
    EXPECT_EQ(l.rows[1][ColHome], std::string(9, ' '));
    EXPECT_EQ(l.rows[2][ColResult], "10/13 ");
    EXPECT_EQ(l.rows[2][ColBoard], "3    ");
}

TEST(PbnScan, ScoreTableRowsStayWithTheirGame) {
    GameList l = Scan(
        "[Board \"1\"]\n[ScoreTable \"PairId_NS\\2R;Score_NS\\6R\"]\n 1 420\n 2 -50\n"
        "[TotalScoreTable \"Rank\\2R\"]\n[Fake \"1\"]\n[Contract \"4S\"]\n"
        "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\nN NT 9\n\n"
        "[Board \"2\"]\n[Contract \"3NT\"]\n");
    ASSERT_EQ(l.entries.size(), 2u);
    EXPECT_EQ(l.entries[0].scoreTableHead, "PairId_NS\\2R;Score_NS\\6R");
    EXPECT_EQ(l.entries[0].scoreTableRows, (std::vector<std::string>{" 1 420", " 2 -50"}));
    EXPECT_EQ(l.rows[0][ColContract], "4S    ");
    EXPECT_TRUE(l.entries[1].scoreTableRows.empty());
    EXPECT_EQ(l.entries[1].startLine, 10);
}

TEST(PbnScan, EveryGameOfALargeFileIsListed) {
    std::string text;
    const int games = 2500;
    for (int k = 1; k <= games; ++k)
        text += "[Board \"" + std::to_string(k) + "\"]\r\n[Contract \"1NT\"]\r\n\r\n";
    PbnLineStore store;
    store.read(text, true);
    EXPECT_EQ(store.gameStarts().size(), static_cast<size_t>(games));
    GameList l = ScanGames(store);
    ASSERT_EQ(l.rows.size(), static_cast<size_t>(games));
    EXPECT_EQ(l.rows[games - 1][ColN], "2500");
    EXPECT_EQ(l.rows[games - 1][ColBoard], "2500 ");
    EXPECT_EQ(l.entries[games - 1].startLine, store.gameStarts()[games - 1]);
}

TEST(PbnGameList, AFileListedInPiecesGivesTheGamesOfItsWholeText) {
    const std::string deal1 =
        "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";
    const std::string deal2 =
        "E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";
    // CR LF throughout; the other line ends are made from it.
    const std::string crlf =
        "% PBN 1.0\r\n[Event \"Caf\xC3\xA9\"]\r\n[Board \"1\"]\r\n[West \"Jos\xC3\xA9\"]\r\n"
        "[Dealer \"N\"]\r\n[Deal \"" +
        deal1 +
        "\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n"
        "[Auction \"N\"]\r\n1S Pass 4S Pass\r\nPass Pass\r\n[Play \"W\"]\r\nHA H2 H3 H4\r\n"
        "{a note\r\non two lines\r\n\r\nwith an empty one} [Score \"NS 420\"]\r\n\r\n  \t\r\n"
        "% between\r\n{alone}\r\n\r\n"
        "[Event \"#\"][Board \"2\"]\r\n[Deal \"#\"]\r\n[Contract \"3NT\"] {x} [Result \"8\"]\r\n"
        "[ScoreTable \"Rank\\2R;Score\"][Deal \"" +
        deal2 +
        "\"]\r\n1 NS 400\r\n%left out\r\n2 EW 50\r\n\r\n\r\n"
        "[Board \"3\"][Vulnerable \"All\"]\r\n[Deal \"#\"]\r\n[Declarer \"W\"]\r\n"
        "[Contract \"2H\"]\r\n[Result \"9\"]\r\n";
    const auto with = [&](const std::string& eol) { return WithLineEnds(crlf, eol); };
    // A Windows-1252 byte late in the file: the whole file is read as
    // Windows-1252, the UTF-8 of its first game too.
    const std::string latin = crlf + "\r\n[Board \"4\"]\r\n[West \"Jos\xE9\"]\r\n";
    const std::pair<const char*, std::string> forms[] = {
        {"CR LF", crlf},
        {"LF", with("\n")},
        {"CR", with("\r")},
        {"CR CR LF", with("\r\r\n")},
        {"last line ended by CR CR", crlf + "[Board \"9\"]\r\r"},
        {"byte-order mark", "\xEF\xBB\xBF" + crlf},
        {"byte-order mark inside", crlf + "\r\n\xEF\xBB\xBF[Board \"5\"]\r\n[Board \"6\"]\r\n"},
        {"Windows-1252", latin},
        {"Windows-1252, LF", with("\n") + "\n[Board \"4\"]\n[West \"Jos\xE9\"]"},
        {"comment open to the end", crlf + "\r\n[Board \"7\"] {open\r\nto the end\r\n"},
        {"NUL in a name", crlf + "\r\n[West \"a\0b\"]\r\n"s},
        {"UTF-16", Wide(with("\n"), 2, false)},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : forms)
        for (bool keep : {true, false})
            for (size_t piece :
                 {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{64}, size_t{256} << 10})
                ExpectListedAsWhole(name, bytes, keep, piece);
}

TEST(PbnGameList, ProgressFollowsTheBytesReadAndCancelStopsTheReading) {
    test::TempDir dir;
    const auto file = dir.path() / "games.pbn";
    std::string bytes;
    while (bytes.size() < (size_t{1} << 20))
        bytes += "[Board \"1\"]\r\n[West \"Jos\xC3\xA9\"]\r\n[Contract \"1NT\"]\r\n\r\n";
    bytes += "[West \"Jos\xE9\"]\r\n";  // read again as Windows-1252
    std::ofstream(file, std::ios::binary) << bytes;

    ReadProgress progress;
    std::vector<uint64_t> steps;
    progress.onStep = [&](uint64_t v) { steps.push_back(v); };
    PbnLineStore store;
    GameList list;
    ASSERT_TRUE(ReadGameList(file, true, store, list, &progress, 64 << 10).ok());
    EXPECT_TRUE(store.listed());
    ASSERT_FALSE(list.rows.empty());
    EXPECT_EQ(list.rows[0][ColWest], "Jos\xC3\x83\xC2\xA9 ");
    EXPECT_GE(steps.size(), 16u) << "the bar moves with each piece";
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), kProgressSteps);

    ReadProgress cancelled;
    cancelled.onStep = [&](uint64_t v) {
        if (v > kProgressSteps / 4) cancelled.cancel = true;
    };
    const Status st = ReadGameList(file, true, store, list, &cancelled, 64 << 10);
    EXPECT_EQ(st.error, "cancelled");
    EXPECT_FALSE(store.listed());
    EXPECT_TRUE(list.rows.empty());
    EXPECT_LT(cancelled.done.load(), kProgressSteps / 2);
}

TEST(PbnGameList, AFileThatCannotBeListedSaysWhatTheStoreSays) {
    test::TempDir dir;
    const std::filesystem::path paths[] = {dir.path() / "none.pbn", dir.path()};
    for (const auto& path : paths) {
        PbnLineStore store, whole;
        GameList list;
        const Status st = ReadGameList(path, true, store, list);
        EXPECT_FALSE(st.ok()) << path;
        EXPECT_EQ(st.error, whole.readFile(path, true).error) << path;
        EXPECT_FALSE(store.listed());
    }
}

namespace {

// The hands of a Deal value, read as the loader reads a game's own deal.
std::vector<int> HandsOfDeal(const std::string& deal) {
    PbnLineStore store;
    store.read("[Deal \"" + deal + "\"]\n", true);
    const ParsedGame p = ParseGame(store, 0, Language::English);
    EXPECT_TRUE(p.dealOk) << deal;
    return RankCells(p.hands);
}

}  // namespace

// A file of the shape of the format's own sample files: boards with their
// deals, a second table leaving its board's deal out, a "#" deal, and later
// boards without a deal. Each row shows a deal exactly when a click on it
// loads that deal, through both readers; a game that takes its deal from the
// game before takes that game's dealer and vulnerability, and no other game
// takes them.
TEST(PbnGameList, ARowShowsADealExactlyWhenItsGameLoadsIt) {
    const auto file = std::filesystem::path(QUORV_FIXTURES) / "pbn" / "boards_without_deals.pbn";
    const std::string hands =
        " AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";
    const std::string n = "N:" + hands.substr(1), e = "E:" + hands.substr(1),
                      s = "S:" + hands.substr(1), w = "W:" + hands.substr(1);
    const std::string deals[] = {n, e, e, s, s, "", "", "", w, ""};
    const Seat dealers[] = {North,  East,   East,   South,  South,
                            NoSeat, NoSeat, NoSeat, NoSeat, NoSeat};
    const bool vulnerabilityKnown[] = {true,  true,  true,  true,  true,
                                       false, false, false, false, false};
    BothLists both(file);
    for (const bool listed : {false, true}) {
        const GameList& l = listed ? both.listedList : both.wholeList;
        const PbnLineStore& store = listed ? both.listed : both.whole;
        ASSERT_EQ(l.rows.size(), std::size(deals));
        for (size_t k = 0; k < l.rows.size(); ++k) {
            const std::string at =
                (listed ? "listed, game " : "whole, game ") + std::to_string(k + 1);
            const std::string shown = Cell(l, k, ColDeal);
            EXPECT_EQ(shown, deals[k]) << at;
            EXPECT_EQ(l.entries[k].deal, shown) << at;
            EXPECT_EQ(l.entries[k].dealer, dealers[k]) << at;
            EXPECT_EQ(l.entries[k].vulnerableKnown, vulnerabilityKnown[k]) << at;
            const ParsedGame p = ParseListedGame(store, l.entries[k], Language::English);
            EXPECT_FALSE(p.fatal) << at;
            EXPECT_EQ(p.dealRead && p.dealOk, !shown.empty()) << at;
            if (!shown.empty() && p.dealOk) {
                EXPECT_EQ(RankCells(p.hands), HandsOfDeal(shown)) << at;
            }
        }
    }
    // The second table and the "#" deal take the dealer and vulnerability of
    // their board; board 6 deals from its own first seat, not board 3's dealer.
    TestSession t;
    Session& session = t.s;
    session.pbn.store.read(ReadAll(file), true);
    session.pbn.list = ScanGames(session.pbn.store);
    const std::pair<int, Seat> firstCallers[] = {{2, East}, {4, South}, {8, West}};
    for (const auto& [k, seat] : firstCallers) {
        session.pbn.selectedGameIndex = k;
        ASSERT_TRUE(LoadGame(session)) << k;
        EXPECT_EQ(session.game.pendingFirstCaller, seat) << k;
    }
    session.pbn.selectedGameIndex = 2;
    ASSERT_TRUE(LoadGame(session));
    EXPECT_EQ(session.game.seatNotVulnerable, (std::array<bool, 4>{false, true, false, true}));
}

// A tag line whose "]" or closing quote is missing gives its value to the row
// and to the game loaded; a tag line that cannot be read (a name and no
// value) leaves its cell empty for its game, never showing the game before's.
TEST(PbnGameList, TagLinesLeftOpenOrUnreadableShowWhatTheirGameHolds) {
    test::TempDir dir;
    const std::string text = std::string("[Round \"1\"]\n[Board \"1\"]\n[West \"Ann\"]\n[Deal \"") +
                             kDeal +
                             "\"]\n[Declarer \"S\"]\n[Contract \"3NT\"\n[Result \"9\"\n\n"
                             "[Round]\n[Board]\n[West]\n[Contract \"4S\n]\n[Result \"10\n\n"
                             "[Board 12]\n[West \"Cy\" x]\n[Contract \"2H\"]\n";
    const auto file = Write(dir, text);
    for (size_t piece : {size_t{5}, size_t{256} << 10}) {
        BothLists both(file, piece);
        const GameList& l = both.listedList;
        ASSERT_EQ(l.rows.size(), 3u);
        EXPECT_EQ(Cell(l, 0, ColContract), "3NT");
        EXPECT_EQ(Cell(l, 0, ColResult), "9");
        EXPECT_EQ(l.entries[0].result, "3NT");
        EXPECT_EQ(Cell(l, 1, ColContract), "4S");
        EXPECT_EQ(Cell(l, 1, ColResult), "10");
        for (int column : {ColRound, ColBoard, ColWest})
            EXPECT_EQ(Cell(l, 1, column), "") << column;
        EXPECT_EQ(Cell(l, 2, ColRound), "");
        EXPECT_EQ(Cell(l, 2, ColBoard), "");
        EXPECT_EQ(Cell(l, 2, ColWest), "");
        const std::vector<ParsedGame> games = both.load(l, both.listed);
        EXPECT_EQ(games[0].contract, "3NT");
        EXPECT_EQ(games[0].result, "9");
        EXPECT_TRUE(games[0].dealOk);
        EXPECT_EQ(games[1].contract, "4S");
        EXPECT_EQ(games[1].result, "10");
    }
}

// The look before listing passes over the lines a file opens with, however
// long: a comment, blank lines, line ends, a first tag whose value is longer
// than the megabyte looked at. A file of another kind still holds no game.
TEST(PbnGameList, AFileWhoseFirstTagLiesBeyondTheFirstMegabyteHoldsATag) {
    test::TempDir dir;
    const std::string game = std::string("[Board \"1\"]\r\n[Deal \"") + kDeal + "\"]\r\n\r\n";
    const size_t mb = size_t{1} << 20;
    std::string comment = "{";
    while (comment.size() < mb + 100) comment += "a note of some length\r\n";
    const std::pair<const char*, std::string> valid[] = {
        {"a comment", comment + "}\r\n" + game},
        {"blank lines", std::string(mb / 2 + 10, '\n') + std::string(mb / 2, ' ') + "\n" + game},
        {"line ends", std::string(mb + 10, '\r') + game},
        {"remarks",
         [&] {
             std::string r;
             while (r.size() < mb + 10) r += "% a remark\r\n";
             return r + game;
         }()},
        {"a long first value", "[Event \"" + std::string(mb + 10, 'x') + "\"]\r\n" + game},
        {"a mark, then a comment", "\xEF\xBB\xBF" + comment + "}\r\n" + game},
        {"UTF-16", Wide(std::string(mb / 2 + 10, '\n') + game, 2, false)},
    };
    for (const auto& [name, bytes] : valid) {
        const auto file = Write(dir, bytes);
        EXPECT_TRUE(StartsWithTagLine(file)) << name;
        PbnLineStore store;
        GameList list;
        ASSERT_TRUE(ReadGameList(file, true, store, list).ok()) << name;
        EXPECT_EQ(list.rows.size(), 1u) << name;
    }
    const std::pair<const char*, std::string> other[] = {
        {"text", std::string(mb + 10, 'x') + "\n" + game},
        {"a comment, then text", comment + "}\r\n" + std::string(mb + 10, 'x') + "\n" + game},
        {"NULs", std::string(2 * mb, '\0') + game},
        {"comments alone", comment + "}\r\n"},
    };
    for (const auto& [name, bytes] : other)
        EXPECT_FALSE(StartsWithTagLine(Write(dir, bytes))) << name;
}

// A file saved by writing a new one and renaming it over the listed one, or a
// file removed, is no longer the file listed, though the listed one can still
// be read: its games are refused as changed, even with the same bytes. A read
// that fails is told apart, with the system's reason.
TEST(PbnGameListLoad, AFileReplacedOrRemovedIsNoLongerTheFileListed) {
    test::TempDir dir;
    std::string text;
    for (const char* board : {"1", "2"})
        text += std::string("[Board \"") + board + "\"]\n[Deal \"" + kDeal + "\"]\n\n";
    const auto file = Write(dir, text);
    PbnLineStore store;
    GameList list;
    PbnLineStore game;
    ASSERT_TRUE(ReadGameList(file, true, store, list).ok());
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(ReadListedGame(store, list.entries[0], game), ListedGameRead::Read);

    std::filesystem::rename(Write(dir, text, "games.pbn.new"), file);
    for (const GameListEntry& e : list.entries) {
        EXPECT_EQ(ReadListedGame(store, e, game), ListedGameRead::Changed);
        EXPECT_EQ(game.lineCount(), 0);
        EXPECT_EQ(ParseListedGame(store, e, Language::English).messages,
                  std::vector<std::string>{"the file changed since it was listed: open it again"});
    }

    ASSERT_TRUE(ReadGameList(file, true, store, list).ok());
    EXPECT_EQ(ReadListedGame(store, list.entries[1], game), ListedGameRead::Read);
    std::filesystem::remove(file);
    EXPECT_EQ(ReadListedGame(store, list.entries[1], game), ListedGameRead::Changed);

    PbnLineStore folder;
    folder.holdListedFile(UniqueFd(::open(dir.path().c_str(), O_RDONLY | O_CLOEXEC)), dir.path(),
                          false, true);
    int why = 0;
    EXPECT_EQ(ReadListedGame(folder, list.entries[1], game, &why), ListedGameRead::Failed);
    EXPECT_EQ(why, EISDIR);
}
