// The game list of a file: which blocks are games, the games clicked loaded
// from the list as listed, and reading that stays linear and hears Cancel.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "files/pbn_loader.h"
#include "files/pbn_reader.h"
#include "support/fake_view.h"

using namespace quorv;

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
        text += "[Board]\n[1S Pass]\n[Site \"open\n\n";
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
