/*
 * Tests the LIN-to-PBN converter end to end. Each test writes LIN text into a temporary folder and
 * drives a LinConverter through the button handlers a dialog would call: Form_Load first, then
 * Load, Convert all, Convert or Exit. It uses an in-memory user interface whose onWait hook stands
 * in for the user. The output is checked in three ways: against golden PBN fixtures, line by line
 * through the helpers Lines, Game and Has, and by reading it back with the program's own PBN
 * reader. Other tests cover the reports the UI collects, the questions it is asked, and the files
 * left in the folder after cut, damaged, killed or hostile runs.
 */
#include "files/lin_converter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "files/pbn_loader.h"
#include "files/pbn_reader.h"
#include "files/pbn_text.h"
#include "model/file_write.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

using namespace quorv;

namespace {

// Fixture folder holding each golden pair, NAME.lin and NAME.pbn, rooted at the QUORV_FIXTURES
// path given at build time.
const std::filesystem::path kLin = std::filesystem::path(QUORV_FIXTURES) / "lin";

// Reads a file in binary mode so CR LF pairs survive for Lines to split on; a file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before the converter opens it.
    std::ofstream(p, std::ios::binary) << bytes;
}

// The PBN lines of a file, CR LF removed.
std::vector<std::string> Lines(const std::string& text) {
    // Splits only on CR LF, so a lone LF stays inside a line. A final CR LF adds no empty last
    // element: "a\r\n\r\nb\r\n" gives {"a", "", "b"}, and the empty line is what Game uses to
    // separate games.
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// Whole-line equality, so a tag matches only with its exact value and closing bracket.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A deal of four 13-card hands (South, West, North, East).
const char* kSouth = "SAKQJHAKQDAKQCAKQ";
// Together with kSouth and kNorth these are the first three hands of kDeal1; Md leaves the fourth
// piece empty, and the expected deal shows East as the 13 remaining cards.
const char* kWest = "ST987HJT9DJT9CJT9";
const char* kNorth = "S6543H876D876C876";
// Builds "md|" + dealer digit + South,West,North, + an empty fourth piece + "|". The dealer digit
// runs 1 to 4 for S, W, N, E, as DealerDigitsAndShortDealItems checks.
std::string Md(char dealer = '1') {
    return std::string("md|") + dealer + kSouth + "," + kWest + "," + kNorth + ",|";
}

// A folder of LIN files and a converter without a window.
struct LinRun {
    // Declared before ui and conv, so the folder outlives the converter and its files when a
    // LinRun is destroyed.
    test::TempDir dir;
    LinMemoryUi ui;
    // Built after ui, which it holds by reference, so ui must be declared first.
    LinConverter conv{ui};

    LinRun() {
        // Each time a run pauses for the user, Convert is clicked at once, so Load and Convert all
        // run through without a dialog. The lambda captures this, so a LinRun is used in place and
        // never copied or moved. Tests that need edits during the pause replace this hook.
        ui.onWait = [this] { conv.cmdConvert_Click(); };
    }
    void put(const std::string& name, const std::string& bytes) {
        WriteAll(dir.path() / name, bytes);
    }
    // The first Load of the dialog: the chosen file alone.
    void load(const std::string& name) {
        // Form_Load has to come first, because it gives the converter the folder and the chosen
        // name that Load works from.
        conv.Form_Load(dir.path(), name);
        conv.cmdLoad_Click();
    }
    void convertAll(const std::string& chosen = "") {
        // With the default empty chosen name, no file is singled out before the run.
        conv.Form_Load(dir.path(), chosen);
        conv.cmdConvertAll_Click();
    }
    std::string read(const std::string& name) const { return ReadAll(dir.path() / name); }
    std::vector<std::string> lines(const std::string& name) const { return Lines(read(name)); }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            out.push_back(e.path().filename().string());
        // Sorted so the comparisons do not depend on the order in which the directory is listed.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Only the latest report counts; an empty string means nothing was reported.
    std::string report() const { return ui.reports.empty() ? "" : ui.reports.back(); }
};

// Turns a contract such as "3NTXX" into the strain CheckPlay needs. It returns -1 when there is no
// contract, when the text is shorter than two characters, or when the level is outside 1 to 7, as
// with "Pass". Any second letter other than N, S, H or D falls to clubs, so "3NTXX" gives notrump
// from its 'N'.
StrainCode StrainOfContract(const std::optional<std::string>& c) {
    if (!c || c->size() < 2 || (*c)[0] < '1' || (*c)[0] > '7') return -1;
    switch ((*c)[1]) {
        case 'N':
            return StrainNotrump;
        case 'S':
            return StrainOfSuit(Spades);
        case 'H':
            return StrainOfSuit(Hearts);
        case 'D':
            return StrainOfSuit(Diamonds);
        default:
            return StrainOfSuit(Clubs);
    }
}

// What a LIN board gave: its deal, its number of calls and cards.
struct Board {
    // The deal in PBN form, compared with the game list's deal, such as kDeal1.
    std::string deal;
    // Number of calls the parsed auction must hold.
    size_t calls;
    // Number of real cards in the checked play, counting every card that is not isNone across all
    // play lines.
    int cards;
};

// The file read back through the program's own reader: no message, and each
// game with its deal, auction and play.
void ExpectReadsBack(const std::filesystem::path& file, const std::vector<Board>& boards) {
    // Reads the written file back the way the program loads PBN, so a converted file must also be
    // one the program accepts.
    PbnLineStore store;
    ASSERT_TRUE(store.readFile(file, true).ok());
    const GameList list = ScanGames(store);
    // The number of games scanned must match the boards listed exactly, so an extra or a lost game
    // fails here before any game is checked.
    ASSERT_EQ(list.entries.size(), boards.size()) << file;
    for (size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(file.filename().string() + " game " + std::to_string(i + 1));
        const ParsedGame p = ParseGame(store, list.entries[i].startLine, Language::English);
        // gtest streams the message only when the check fails, so front() is called only on a
        // non-empty list.
        EXPECT_TRUE(p.messages.empty()) << p.messages.front();
        EXPECT_TRUE(p.dealOk);
        EXPECT_EQ(list.entries[i].deal, boards[i].deal);
        EXPECT_EQ(p.calls.size(), boards[i].calls);
        // The strain from the parsed contract decides trumps when the play is checked; -1 is
        // passed when there is no real contract.
        const CheckedPlay play = CheckPlay(p, StrainOfContract(p.contract));
        EXPECT_EQ(play.error, "");
        int cards = 0;
        for (const auto& line : play.lines)
            for (const Card& c : line) cards += !c.isNone();
        EXPECT_EQ(cards, boards[i].cards);
    }
}

// Deal of Md(): South AKQJ.AKQ.AKQ.AKQ, then West, North, and East built from the cards left over.
const std::string kDeal1 = "S:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";
// The same four hands turned two seats, so South holds what North held in kDeal1 and West what
// East held.
const std::string kDeal2 = "S:6543.876.876.876 2.5432.5432.5432 AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9";

struct GoldenCase {
    const char* name;
    std::vector<Board> boards;
};

// Parameterized over GoldenCase so every fixture goes through the same conversion and read-back
// checks.
class LinGolden : public ::testing::TestWithParam<GoldenCase> {};

// Each fixture converts to its golden PBN file, which the reader takes whole.
TEST_P(LinGolden, ConvertsToGoldenAndReadsBack) {
    // Copies the fixture instead of writing it, so the converter sees the exact bytes, line ends
    // included.
    const GoldenCase& c = GetParam();
    LinRun r;
    std::filesystem::copy_file(kLin / (std::string(c.name) + ".lin"),
                               r.dir.path() / (std::string(c.name) + ".lin"));
    r.load(std::string(c.name) + ".lin");
    // A clean fixture must convert with no report at all.
    EXPECT_EQ(r.report(), "");
    const std::string pbn = std::string(c.name) + ".pbn";
    const std::filesystem::path golden = kLin / pbn;
    // With QUORV_UPDATE_GOLDEN set, the golden file is rewritten from this run's output, so the
    // comparison that follows passes and the fixture is refreshed; the read-back check below still
    // runs.
    if (std::getenv("QUORV_UPDATE_GOLDEN")) WriteAll(golden, r.read(pbn));
    EXPECT_EQ(r.read(pbn), ReadAll(golden));
    ExpectReadsBack(r.dir.path() / pbn, c.boards);
}

// Each board lists deal, calls and cards; for example "claim" has one board of kDeal1 with 4 calls
// and 21 cards, and the match's last board has no play. The name of each case also names its test.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LinGolden,
    ::testing::Values(GoldenCase{"single", {{kDeal1, 8, 32}}},
                      GoldenCase{"two_deals", {{kDeal1, 4, 52}, {kDeal2, 4, 12}}},
                      GoldenCase{"match",
                                 {{kDeal1, 4, 4}, {kDeal1, 4, 8}, {kDeal2, 4, 4}, {kDeal2, 4, 0}}},
                      GoldenCase{"comments", {{kDeal1, 4, 8}, {kDeal2, 4, 4}}},
                      GoldenCase{"claim", {{kDeal1, 4, 21}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stray "|" before the first call of each fixture is skipped alone and
// named: the file converts as if it were not there.
TEST_P(LinGolden, AStrayBarIsSkippedAndTheRestConverts) {
    const GoldenCase& c = GetParam();
    LinRun r;
    std::string bytes = ReadAll(kLin / (std::string(c.name) + ".lin"));
    // Inserts a lone "|" before the first "mb|" of the fixture, the first call, so the item pairs
    // after it would shift by one if the stray bar were not skipped on its own.
    bytes.insert(bytes.find("mb|"), "|");
    r.put(std::string(c.name) + ".lin", bytes);
    r.load(std::string(c.name) + ".lin");
    // The report must name the file, count one skipped item and quote it.
    EXPECT_NE(r.report().find(std::string(c.name) + ".lin: 1 malformed items skipped: \"|\"\n"),
              std::string::npos)
        << r.report();
    const std::string pbn = std::string(c.name) + ".pbn";
    // The output must match the golden file byte for byte, as if the bar had never been there.
    EXPECT_EQ(r.read(pbn), ReadAll(kLin / pbn));
}

// The tag lines of one game (1-based) of a converted file.
std::vector<std::string> Game(const std::vector<std::string>& lines, int n) {
    // Collects every non-empty line of the n-th game, tag lines, auction lines and play lines
    // alike, and returns an empty vector when the file has fewer than n games.
    std::vector<std::string> out;
    int game = 0;
    bool in = false;
    for (const std::string& l : lines) {
        // A blank line ends a game, so the next '[' line starts a new one.
        if (l.empty()) {
            in = false;
            continue;
        }
        // Comment lines and lone braces are skipped, so header comments never start a game or join
        // one.
        if (l[0] == '%' || l == "{" || l == "}") continue;
        if (!in && l[0] == '[') {
            in = true;
            ++game;
        }
        if (in && game == n) out.push_back(l);
    }
    return out;
}

// A complete auction of one bid and three passes: with the dealer digit '1', South bids 7NT and
// declares, and with '3' North does, as NothingLeaksFromOneFileToTheNext expects.
const std::string kAuction = "mb|7N|mb|p|mb|p|mb|p|";

// The names in pn run South, West, North, East. With eight names the open room takes the first
// four and the closed room the last four, whether pw comes before or not. With only four names, a
// closed-room board gets "d" for both South and East.
TEST(LinConverter, PlayerNamesWithAndWithoutPw) {
    struct Case {
        const char* text;
        const char* south;
        const char* east;
    };
    for (const Case& c : {
             // An item the converter does not know never joins the names.
             Case{"pn|a,b,c,d|st||qx|o1|", "a", "d"},
             Case{"pn|a,b,c,d|qx|c1|", "d", "d"},
             Case{"pn|a,b,c,d,e,f,g,h|qx|c1|", "e", "h"},
             Case{"pw|x|qx|o1|pn|a,b,c,d,e,f,g,h|", "a", "d"},
             Case{"pw|x|qx|c1|pn|a,b,c,d,e,f,g,h|", "e", "h"},
         }) {
        LinRun r;
        r.put("t.lin", std::string(c.text) + Md() + kAuction);
        r.load("t.lin");
        const auto g = Game(r.lines("t.pbn"), 1);
        EXPECT_TRUE(Has(g, std::string("[South \"") + c.south + "\"]")) << c.text;
        EXPECT_TRUE(Has(g, std::string("[East \"") + c.east + "\"]")) << c.text;
    }
}

TEST(LinConverter, ClosedRoomBoardReadsItsResultEntry) {
    LinRun r;
    std::string rs = "rs|";
    // Fourteen result entries, only the last distinct. With the vg range starting at board 1, the
    // closed-room board 7 must take entry 14 (open rooms take the odd entries, closed rooms the
    // even), and "6HWxx+1" gives West, 6HXX and 6 + 6 + 1 = 13 tricks.
    for (int i = 1; i <= 14; ++i) rs += i == 14 ? "6HWxx+1," : "1CN=,";
    r.put("t.lin", "vg|E,S,I,1,7,H,0,V,0|" + rs + "|qx|c7|" + Md() + kAuction);
    r.load("t.lin");
    const auto g = Game(r.lines("t.pbn"), 1);
    for (const char* line : {"[Room \"Closed\"]", "[Board \"7\"]", "[Declarer \"W\"]",
                             "[Contract \"6HXX\"]", "[Result \"13\"]"})
        EXPECT_TRUE(Has(g, line)) << line;
}

// Result texts are level, strain, declarer, then x or xx for doubles and "=", "+n" or "-n". Tricks
// are level + 6 + the difference, so "3NSx-1" gives 3 + 6 - 1 = 8. "P" is a pass-out with an empty
// declarer and no Result tag.
TEST(LinConverter, ResultTexts) {
    struct Case {
        const char* result;
        const char* declarer;
        const char* contract;
        const char* tricks;  // "" no Result tag
        bool reported;
    };
    for (const Case& c :
         {Case{"4SN=", "N", "4S", "10", false}, Case{"3NSx-1", "S", "3NTX", "8", false},
          Case{"6HWxx+1", "W", "6HXX", "13", false}, Case{"P", "", "Pass", "", false},
          // No result, or one not read: the complete auction gives the contract.
          Case{"", "S", "7NT", "", false}, Case{"4S", "S", "7NT", "", true}}) {
        LinRun r;
        r.put("t.lin",
              std::string("vg|E,S,I,1,1,H,0,V,0|rs|") + c.result + ",|qx|o1|" + Md() + kAuction);
        r.load("t.lin");
        const auto g = Game(r.lines("t.pbn"), 1);
        EXPECT_TRUE(Has(g, std::string("[Declarer \"") + c.declarer + "\"]")) << c.result;
        EXPECT_TRUE(Has(g, std::string("[Contract \"") + c.contract + "\"]")) << c.result;
        EXPECT_EQ(Has(g, std::string("[Result \"") + c.tricks + "\"]"), *c.tricks != 0) << c.result;
        EXPECT_EQ(std::count_if(g.begin(), g.end(),
                                [](const std::string& l) { return l.rfind("[Result", 0) == 0; }),
                  *c.tricks ? 1 : 0)
            << c.result;
        // Only the unreadable "4S", which has no declarer or outcome, is reported; the empty entry
        // falls back to the auction without a word.
        EXPECT_EQ(r.report().find("result \"4S\" not read") != std::string::npos, c.reported);
    }
}

TEST(LinConverter, DealerDigitsAndShortDealItems) {
    // Dealer digits 1, 2, 3 and 4 map to S, W, N and E.
    for (auto [digit, dealer] : {std::pair{'1', "S"}, {'2', "W"}, {'3', "N"}, {'4', "E"}}) {
        LinRun r;
        r.put("t.lin", Md(digit) + kAuction);
        r.load("t.lin");
        EXPECT_TRUE(Has(r.lines("t.pbn"), std::string("[Dealer \"") + dealer + "\"]"));
    }
    // 30 characters: skipped; 31: a deal.
    const std::string md30 = "md|1SAKQJ,ST987,S6543,xxxxxxx|";
    const std::string md31 = "md|1SAKQJ,ST987,S6543,xxxxxxxx|";
    // Holds the boundary: a 30-character md item, counting "md|" and the final bar, is too short,
    // and one character more is read.
    ASSERT_EQ(md30.size(), 30u);
    LinRun r;
    // No qx item comes before either deal, so the report speaks of board 0.
    r.put("t.lin", md30 + "mb|p|" + md31 + "mb|p|");
    r.load("t.lin");
    const auto lines = r.lines("t.pbn");
    // Only one game comes out: the short item gives no board, and its pass is not turned into a
    // game of its own.
    EXPECT_EQ(Game(lines, 2), std::vector<std::string>{});
    // The fourth piece is not read as a hand: East is given everything the first three hands lack,
    // here the spade 2 and all 13 cards of each other suit.
    EXPECT_TRUE(Has(lines,
                    "[Deal \"S:AKQJ... T987... 6543... 2.AKQJT98765432.AKQJT98765432."
                    "AKQJT98765432\"]"));
    EXPECT_NE(r.report().find("board 0: deal item too short, skipped"), std::string::npos);
}

TEST(LinConverter, EventItemsOfEightAndNinePieces) {
    LinRun r;
    // Nine comma pieces: event, stage and round text, then board range, team names and scores.
    r.put("nine.lin", "vg|Cup,Round 12,I,1,2,Home,0,Away,0|" + Md() + kAuction);
    r.put("eight.lin", "vg|Cup,Semifinal 2,I,1,2,Home,0,Away|" + Md() + kAuction);
    // Clicks Convert at each pause, the same as the LinRun default.
    r.ui.onWait = [&] { r.conv.cmdConvert_Click(); };
    r.convertAll();
    const auto nine = r.lines("nine.pbn");
    for (const char* line : {"[Event \"Cup\"]", "[Stage \"Round\"]", "[Round \"1\"]",
                             "[HomeTeam \"Home\"]", "[VisitTeam \"Away\"]"})
        EXPECT_TRUE(Has(nine, line)) << line;
    const auto eight = r.lines("eight.pbn");
    EXPECT_TRUE(Has(eight, "[Stage \"Semifinal\"]"));
    EXPECT_TRUE(Has(eight, "[Round \"2\"]"));
    EXPECT_TRUE(Has(eight, "[HomeTeam \"Home\"]"));
    // The eighth piece is the last one, never read; nothing leaks from the file before.
    for (const std::string& l : eight) EXPECT_EQ(l.find("VisitTeam"), std::string::npos);
}

TEST(LinConverter, VulnerabilityLetters) {
    // o, 0 and - mean none, n means NS, E means EW, b or B means both; any other letter, or no sv
    // item at all, gives "?".
    for (auto [item, value] : {std::pair{"sv|o|", "None"},
                               {"sv|0|", "None"},
                               {"sv|-|", "None"},
                               {"sv|n|", "NS"},
                               {"sv|E|", "EW"},
                               {"sv|b|", "Both"},
                               {"sv|B|", "Both"},
                               {"sv|z|", "?"},
                               {"", "?"}}) {
        LinRun r;
        r.put("t.lin", Md() + item + kAuction);
        r.load("t.lin");
        EXPECT_TRUE(Has(r.lines("t.pbn"), std::string("[Vulnerable \"") + value + "\"]")) << item;
    }
}

TEST(LinConverter, LongAuctionsAreWrittenWhole) {
    LinRun r;
    std::string calls;
    // 330 calls in all: 70 passes, then 260 bids of 1C, five characters each.
    for (int i = 0; i < 330; ++i) calls += i < 70 ? "mb|p|" : "mb|1C|";
    // The first 350 characters are exactly the 70 passes.
    r.put("seventy.lin", Md() + calls.substr(0, 70 * 5));
    r.put("long.lin", Md() + calls);
    r.convertAll();
    const auto seventy = r.lines("seventy.pbn");
    auto auction = std::find(seventy.begin(), seventy.end(), "[Auction \"S\"]");
    ASSERT_NE(auction, seventy.end());
    // The auction is written four calls per line: 70 passes fill 17 lines of four (68 calls), and
    // the 18th line after the Auction tag holds the last two, padded with spaces.
    EXPECT_EQ(std::count(seventy.begin(), seventy.end(), "Pass Pass Pass Pass "), 17);
    EXPECT_EQ(*(auction + 18), "Pass Pass   ");
    EXPECT_EQ(std::count(seventy.begin(), seventy.end(), "1C 1C 1C 1C "), 0);
    const auto lines = r.lines("long.pbn");
    // Only 319 calls are kept. Calls 71 and 72 share a line with the last passes, which leaves
    // calls 73 to 319 (247 calls) for 61 full lines of 1C, plus a last line of 3.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1C 1C 1C 1C "), (319 - 72) / 4);
    // 330 - 319 = 11 calls dropped, reported with the file and board number.
    EXPECT_NE(r.report().find("long.lin: board 1: 11 calls past the 319th dropped"),
              std::string::npos)
        << r.report();
}

TEST(LinConverter, NothingLeaksFromOneFileToTheNext) {
    LinRun r;
    // a.lin carries an event, a result and names; b.lin carries none of these and must not inherit
    // them.
    r.put("a.lin", "vg|A,S,I,1,1,Lions,0,Tigers,0|rs|4SN=,|pn|a,b,c,d|qx|o1|" + Md() + kAuction);
    r.put("b.lin", "qx|o1|" + Md('3') + kAuction);
    // The vg range starts at board 5, so open-room board 5 reads the first rs entry, "3NS=".
    r.put("c.lin", "vg|C,S,I,5,5,,0,,0|rs|3NS=,|qx|o5|" + Md() + kAuction);
    r.convertAll();
    const auto b = Game(r.lines("b.pbn"), 1);
    // b's contract and declarer come from its own auction with North as dealer, and its South name
    // stays empty.
    for (const char* line :
         {"[Contract \"7NT\"]", "[Declarer \"N\"]", "[South \"\"]", "[Dealer \"N\"]"})
        EXPECT_TRUE(Has(b, line)) << line;
    for (const std::string& l : b) EXPECT_EQ(l.find("Lions"), std::string::npos) << l;
    const auto c = Game(r.lines("c.pbn"), 1);
    EXPECT_TRUE(Has(c, "[Contract \"3NT\"]"));
    EXPECT_TRUE(Has(c, "[Board \"5\"]"));
}

TEST(LinConverter, FaultyPlayIsCutAndReported) {
    struct Case {
        const char* cards;
        int lines;
        int kept;
        const char* told;
    };
    // Each case cuts the play at its first fault. The Play tag is followed by the given number of
    // play lines and then "*", and the number of cards kept is checked again by the reader. Board
    // 4 comes from qx|o4.
    for (const Case& c : {
             // ZZ is no card: the first trick and the lone SA of the second stay, 4 + 1 = 5 cards
             // on 2 lines.
             Case{"pc|ST|pc|S3|pc|S2|pc|SJ|pc|SA|pc|ZZ|pc|S4|", 2, 5, "card 6 (ZZ is in no hand)"},
             Case{"pc|ST|pc|S3|pc|S9|", 1, 2, "card 3 (a second card of W in one trick)"},
             Case{"pc|ST|pc|S3|pc|S2|pc|SJ|pc|SA|pc|ST|", 2, 5, "card 6 (ST is played twice)"},
             Case{"pc|S10|", 0, 0, "card 1 (S10 is in no hand)"},
         }) {
        LinRun r;
        r.put("t.lin", "qx|o4|" + Md() + kAuction + c.cards);
        r.load("t.lin");
        const auto g = Game(r.lines("t.pbn"), 1);
        auto play = std::find_if(g.begin(), g.end(),
                                 [](const std::string& l) { return l.rfind("[Play", 0) == 0; });
        if (c.lines == 0) {
            EXPECT_EQ(play, g.end());
        } else {
            ASSERT_NE(play, g.end());
            EXPECT_EQ(*(play + c.lines + 1), "*") << c.cards;
        }
        EXPECT_NE(r.report().find(std::string("t.lin: board 4: play cut before ") + c.told),
                  std::string::npos)
            << r.report();
        ExpectReadsBack(r.dir.path() / "t.pbn", {{kDeal1, 4, c.kept}});
    }
}

// Card letters may come in small letters and are written in capitals, so both files convert the
// same.
TEST(LinConverter, SmallLetterCardsAreWrittenInCapitals) {
    LinRun r;
    const std::string cards = "pc|ST|pc|S3|pc|S2|pc|SJ|pc|HA|pc|H9|";
    std::string small = cards;
    // Lowers every capital of the card items; "pc" is already small, so only the cards change.
    for (char& c : small)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    r.put("big.lin", Md() + kAuction + cards + "mc|13|");
    r.put("small.lin", Md() + kAuction + small + "mc|13|");
    // "s10" is no card even once capitalized, so the report names it as "S10" and the play stops
    // at card 2.
    r.put("cut.lin", Md() + kAuction + "pc|st|pc|s10|");
    r.convertAll();
    EXPECT_EQ(r.lines("small.pbn"), r.lines("big.pbn"));
    EXPECT_TRUE(Has(r.lines("small.pbn"), "ST S3 S2 SJ ")) << r.read("small.pbn");
    EXPECT_NE(r.report().find("cut.lin: board 1: play cut before card 2 (S10 is in no hand)"),
              std::string::npos)
        << r.report();
}

TEST(LinConverter, NotesOfABoardNeverReachTheNext) {
    LinRun r;
    // Each nt item is numbered in the order it comes within its board, so the second board starts
    // with no notes.
    r.put("t.lin", Md() + kAuction + "pc|ST|pc|S3|nt|first|pc|S2|pc|SJ|pc|SA|nt|second|mc|13|" +
                       Md('3') + kAuction + "pc|ST|pc|S3|pc|S2|pc|SJ|pc|SA|mc|13|");
    r.load("t.lin");
    const auto first = Game(r.lines("t.pbn"), 1), second = Game(r.lines("t.pbn"), 2);
    EXPECT_TRUE(Has(first, "[Note \"1: first\"]"));
    EXPECT_TRUE(Has(first, "[Note \"2: second\"]"));
    ASSERT_FALSE(second.empty());
    for (const std::string& l : second) EXPECT_EQ(l.find("Note"), std::string::npos) << l;
    // No line of the second game holds '=', so no note mark carries into its auction or play.
    for (const std::string& l : second) EXPECT_EQ(l.find('='), std::string::npos) << l;
}

TEST(LinConverter, TagValuesAreEscapedAndWrittenInLatin1) {
    struct Case {
        std::string event, line;
    };
    // A double quote inside a value is written with a backslash before it and a backslash is
    // doubled. Multi-byte input is written in the single-byte encoding of the test name, and a
    // character that encoding cannot hold becomes "?".
    for (const Case& c :
         {Case{"Club night", "[Event \"Club night\"]"},
          Case{"The \"Open\"", "[Event \"The \\\"Open\\\"\"]"}, Case{"a\\b", "[Event \"a\\\\b\"]"},
          Case{"Caf\xC3\xA9 \"x\"", "[Event \"Caf\xE9 \\\"x\\\"\"]"},
          Case{"\xE2\x82\xAC cup", "[Event \"? cup\"]"}}) {
        LinRun r;
        // Only the event piece varies; the other pieces are fixed or empty.
        r.put("t.lin", "vg|" + c.event + ",Final,I,5,5,,,,|" + Md() + kAuction);
        r.load("t.lin");
        EXPECT_TRUE(Has(r.lines("t.pbn"), c.line)) << c.event << "\n" << r.read("t.pbn");
    }
}

TEST(LinConverter, CardsPastTheFiftySecondAreDroppedAndTold) {
    LinRun r;
    std::string cards;
    // 14 tricks of 4 cards make 56 cards, so 56 - 52 = 4 are past the limit.
    for (int i = 0; i < 14; ++i) cards += "pc|ST|pc|S3|pc|S2|pc|SJ|";
    r.put("t.lin", Md() + kAuction + cards);
    r.load("t.lin");
    EXPECT_NE(r.report().find("board 1: 4 cards past the 52nd dropped"), std::string::npos)
        << r.report();
}

TEST(LinConverter, OutputNamesStayInTheFolder) {
    struct Case {
        const char* linName;
        const char* event;
        // The four check boxes are set through LinCheck values 0 to 3 in this order.
        std::array<bool, 4> boxes;  // lin file name, event, stage/round, teams
        const char* pbn;
    };
    for (const Case& c : {
             // For each case only the LIN file and the expected PBN may exist afterwards, so no
             // output lands outside the folder. Text after the first dot of the LIN name is
             // dropped, so "game.2.lin" gives "game.pbn".
             Case{"game.2.lin", "Cup", {true, false, false, false}, "game.pbn"},
             Case{"m.lin", "Trial", {true, true, true, false}, "m_Trial_Round2.pbn"},
             Case{"m.lin", "../x", {false, true, false, false}, "_x.pbn"},
             Case{"m.lin", "a/b", {true, true, false, false}, "m_a_b.pbn"},
             Case{"m.lin", "..", {false, true, false, false}, "m.pbn"},
             Case{"m.lin", "Cup", {false, false, false, false}, "m.pbn"},
             // The control byte never reaches the name: the reader drops it.
             Case{"m.lin", "x:*?\"<>\\\x01", {false, true, false, false}, "x_______.pbn"},
             Case{"m.lin", "", {false, false, false, true}, "m.pbn"},
         }) {
        LinRun r;
        // Every case gives the stage and round piece "Round 2", which becomes "Round2" when that
        // box is checked.
        r.put(c.linName, std::string("vg|") + c.event + ",Round 2,I,1,1,,0,,0|" + Md() + kAuction);
        r.conv.Form_Load(r.dir.path(), c.linName);
        // At the pause, the boxes are set, the name is rebuilt, then Convert is clicked, so the
        // name written follows the boxes.
        r.ui.onWait = [&] {
            for (int i = 0; i < 4; ++i) r.ui.setChecked(static_cast<LinCheck>(i), c.boxes[i]);
            r.conv.modify_file_name();
            r.conv.cmdConvert_Click();
        };
        r.conv.cmdLoad_Click();
        std::vector<std::string> expected{c.linName, c.pbn};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(r.files(), expected) << c.event;
        EXPECT_EQ(r.ui.text(LinBox::FileName), c.pbn);
    }
    // SafeNamePart keeps at most 60 characters.
    EXPECT_EQ(SafeNamePart(std::string(70, 'e')), std::string(60, 'e'));
    // Sixty characters, not bytes.
    std::string accents;
    for (int i = 0; i < 61; ++i) accents += "\xC3\xA9";
    // 61 two-byte characters are cut to 60 characters, 120 bytes, so no character is split.
    EXPECT_EQ(SafeNamePart(accents), accents.substr(0, 120));
}

TEST(LinConverter, TwoFilesGivingOneNameKeepBoth) {
    LinRun r;
    // Both names lose what follows the first dot and would both give "a.pbn"; the second file gets
    // "_2" added, and nothing is reported.
    r.put("a.1.lin", Md() + kAuction);
    r.put("a.2.lin", Md('3') + kAuction);
    r.convertAll();
    EXPECT_TRUE(Has(r.lines("a.pbn"), "[Dealer \"S\"]"));
    EXPECT_TRUE(Has(r.lines("a_2.pbn"), "[Dealer \"N\"]"));
    EXPECT_EQ(r.report(), "");
}

TEST(LinConverter, ASecondEventItemKeepingItsNameGoesOnInOneFile) {
    LinRun r;
    // The second vg repeats the first, so it is not a new event: both boards go into the one file.
    r.put("t.lin", "vg|Cup,S,I,1,2,,0,,0|qx|o1|" + Md() + kAuction + "vg|Cup,S,I,1,2,,0,,0|qx|o2|" +
                       Md('3') + kAuction);
    r.load("t.lin");
    const auto lines = r.lines("t.pbn");
    // Only one PBN header line, so the second board continues the file instead of starting
    // another.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "% PBN 1.0"), 1);
    // Both games hold the same number of lines, as the two boards differ only in dealer and board
    // number.
    EXPECT_EQ(Game(lines, 2).size(), Game(lines, 1).size());
    EXPECT_EQ(r.files(), (std::vector<std::string>{"t.lin", "t.pbn"}));
}

TEST(LinConverter, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    for (bool yes : {false, true}) {
        LinRun r;
        r.put("t.lin", Md() + kAuction);
        r.put("t.pbn", "mine\r\n");
        // Answers the replace question with the loop value, so both outcomes are checked on a
        // fresh folder.
        r.ui.onAsk = [&](const std::string&) { return yes; };
        r.load("t.lin");
        EXPECT_EQ(r.ui.questions, std::vector<std::string>{"t.pbn already exists.\nReplace it ?"});
        if (yes) {
            EXPECT_TRUE(Has(r.lines("t.pbn"), "[Dealer \"S\"]"));
            EXPECT_EQ(r.report(), "");
        } else {
            EXPECT_EQ(r.read("t.pbn"), "mine\r\n");
            EXPECT_EQ(r.report(), "t.lin: t.pbn already exists, skipped\n");
        }
        // Either way, no second or temporary file is left beside t.pbn.
        EXPECT_EQ(r.files(), (std::vector<std::string>{"t.lin", "t.pbn"}));
    }
}

TEST(LinConverter, ConvertAllAsksOnceForTheRun) {
    LinRun r;
    for (const char* n : {"a", "b", "c"}) r.put(std::string(n) + ".lin", Md() + kAuction);
    r.put("a.pbn", "mine a");
    r.put("c.pbn", "mine c");
    r.convertAll();
    // One question covers the whole run, and its answer applies to both existing files.
    EXPECT_EQ(r.ui.questions.size(), 1u);
    EXPECT_EQ(r.read("a.pbn"), "mine a");
    EXPECT_EQ(r.read("c.pbn"), "mine c");
    EXPECT_TRUE(Has(r.lines("b.pbn"), "[Dealer \"S\"]"));
    // Each file gets one report line: skipped outputs are named, a converted one gives its output
    // name and board count.
    EXPECT_EQ(r.report(),
              "a.lin: a.pbn already exists, skipped\nb.lin: b.pbn, 1 board\n"
              "c.lin: c.pbn already exists, skipped\n");
}

TEST(LinConverter, ConvertAllNamesEachFileAfterItsOwnEvent) {
    LinRun r;
    r.put("one.lin", "vg|Spring,S,I,1,1,,0,,0|" + Md() + kAuction);
    r.put("two.lin", "vg|Autumn,S,I,1,1,,0,,0|" + Md() + kAuction);
    r.conv.Form_Load(r.dir.path(), "one.lin");
    // With the Event box checked, each file is named after the event in its own vg, not after the
    // file chosen first.
    r.ui.setChecked(LinCheck::Event, true);
    r.conv.cmdConvertAll_Click();
    EXPECT_EQ(r.files(),
              (std::vector<std::string>{"one.lin", "one_Spring.pbn", "two.lin", "two_Autumn.pbn"}));
    EXPECT_TRUE(Has(r.lines("two_Autumn.pbn"), "[Event \"Autumn\"]"));
}

TEST(LinConverter, KeptValuesAreWrittenForEveryFile) {
    LinRun r;
    r.put("one.lin", "vg|Spring,S,I,1,1,,0,,0|" + Md() + kAuction);
    r.put("two.lin", "vg|Autumn,S,I,1,1,,0,,0|" + Md() + kAuction);
    // The earlier Load writes one.pbn, which is why onAsk answers yes below to replace it.
    r.load("one.lin");  // a Load first: Convert all keeps the boxes then
    r.ui.setText(LinBox::Event, "Club");
    r.ui.setChecked(LinCheck::KeepEvent, true);
    r.ui.onAsk = [](const std::string&) { return true; };
    r.conv.cmdConvertAll_Click();
    EXPECT_TRUE(Has(r.lines("one.pbn"), "[Event \"Club\"]"));
    EXPECT_TRUE(Has(r.lines("two.pbn"), "[Event \"Club\"]"));
}

// An empty Event, Site or Date has nothing before it to repeat in the first
// game of a file: the game writes it empty, the next ones "#".
TEST(LinConverter, AnEmptyBoxIsWrittenEmptyInTheFirstGame) {
    const std::string twoBoards =
        "vg|Cup,S,I,1,2,,0,,0|qx|o1|" + Md() + kAuction + "qx|o2|" + Md('3') + kAuction;
    for (LinBox emptied : {LinBox::Event, LinBox::Site, LinBox::Date}) {
        LinRun r;
        r.put("t.lin", twoBoards);
        // The boxes are filled at the pause, after the converter has put the file's own values in
        // them.
        r.ui.onWait = [&] {
            r.ui.setText(LinBox::Event, "Cup");
            r.ui.setText(LinBox::Site, "Club");
            r.ui.setText(LinBox::Date, "2024.01.05");
            r.ui.setText(emptied, "");
            r.conv.cmdConvert_Click();
        };
        r.load("t.lin");
        const auto lines = r.lines("t.pbn");
        const auto first = Game(lines, 1), second = Game(lines, 2);
        const struct {
            LinBox box;
            const char* tag;
            const char* value;
        } tags[] = {{LinBox::Event, "Event", "Cup"},
                    {LinBox::Site, "Site", "Club"},
                    {LinBox::Date, "Date", "2024.01.05"}};
        for (const auto& t : tags) {
            const std::string tag = std::string("[") + t.tag + " \"";
            const std::string value = t.box == emptied ? "" : t.value;
            EXPECT_TRUE(Has(first, tag + value + "\"]")) << tag << value;
            EXPECT_TRUE(Has(second, tag + "#\"]")) << tag;
        }
    }
    // An empty event of the file itself, in each file of a Convert all run.
    LinRun r;
    r.put("a.lin", "vg|,S,I,1,1,,0,,0|" + Md() + kAuction);
    r.put("b.lin", "vg|,S,I,1,1,,0,,0|" + Md('3') + kAuction);
    // With no edit at the pause, each file writes an empty Event and "?" for Site.
    r.convertAll();
    for (const char* pbn : {"a.pbn", "b.pbn"}) {
        const auto first = Game(r.lines(pbn), 1);
        EXPECT_TRUE(Has(first, "[Event \"\"]")) << pbn;
        EXPECT_TRUE(Has(first, "[Site \"?\"]")) << pbn;
    }
}

TEST(LinConverter, LoadRunsWaitAtEachFile) {
    LinRun r;
    r.put("a.lin", "vg|A,S,I,1,1,,0,,0|" + Md() + kAuction);
    r.put("b.lin", "vg|B,S,I,1,1,,0,,0|" + Md() + kAuction);
    std::vector<std::string> waits;
    // Records the file and event shown at each pause. Load and Convert all clicked here must be
    // refused, since the run is still waiting; then the event is edited and the file converted.
    r.ui.onWait = [&] {
        waits.push_back(r.ui.text(LinBox::LinFileName) + " " + r.ui.text(LinBox::Event));
        EXPECT_TRUE(r.conv.running());
        // Load and Convert all are refused while a run waits.
        r.conv.cmdLoad_Click();
        r.conv.cmdConvertAll_Click();
        r.ui.setText(LinBox::Event, "edited " + r.ui.text(LinBox::Event));
        r.conv.cmdConvert_Click();
    };
    r.conv.Form_Load(r.dir.path(), "b.lin");
    // The run buttons appear only once a run has been started.
    EXPECT_FALSE(r.ui.runButtonsShown);
    // The first Load converts only the chosen file.
    r.conv.cmdLoad_Click();  // the chosen file only
    EXPECT_TRUE(r.ui.runButtonsShown);
    EXPECT_EQ(waits, std::vector<std::string>{"b.lin B"});
    EXPECT_TRUE(Has(r.lines("b.pbn"), "[Event \"edited B\"]"));
    EXPECT_EQ(r.ui.caption, "Done");
    // Removing b.pbn keeps the second run from asking about replacing it.
    std::filesystem::remove(r.dir.path() / "b.pbn");
    // A second Load goes through the folder from its first file, so b.lin is offered again after
    // a.lin.
    r.conv.cmdLoad_Click();  // then the folder from its first file
    EXPECT_EQ(waits, (std::vector<std::string>{"b.lin B", "a.lin A", "b.lin B"}));
    EXPECT_TRUE(Has(r.lines("a.pbn"), "[Event \"edited A\"]"));
    EXPECT_EQ(r.files(), (std::vector<std::string>{"a.lin", "a.pbn", "b.lin", "b.pbn"}));
}

TEST(LinConverter, ExitDuringTheWaitLeavesNoFile) {
    LinRun r;
    // A board written before the wait of a second output is dropped too.
    r.put("a.lin",
          "vg|A,S,I,1,1,,0,,0|" + Md() + kAuction + "vg|B,S,I,1,1,,0,,0|" + Md() + kAuction);
    r.put("b.lin", Md() + kAuction);
    int waits = 0;
    r.ui.onWait = [&] {
        if (++waits == 1) {
            r.ui.setChecked(LinCheck::Event, true);
            r.conv.cmdConvert_Click();
        } else {
            // Exit at the second pause must remove even the output already written for the first
            // board, leave b.lin unreached and report nothing.
            r.conv.cmdExit_Click();
        }
    };
    r.conv.Form_Load(r.dir.path(), "a.lin");
    r.conv.cmdLoad_Click();
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(r.conv.running());
    EXPECT_EQ(r.files(), (std::vector<std::string>{"a.lin", "b.lin"}));
    EXPECT_TRUE(r.ui.reports.empty());
}

TEST(LinConverter, AFifoOrADeviceChosenIsSkippedUnread) {
    LinRun r;
    ASSERT_EQ(::mkfifo((r.dir.path() / "pipe.lin").c_str(), 0600), 0);
    // A link to a device that reads without end.
    std::filesystem::create_symlink("/dev/zero", r.dir.path() / "zero.lin");
    for (const char* name : {"pipe.lin", "zero.lin"}) {
        SCOPED_TRACE(name);
        // A FIFO opened would wait for a writer; a device would feed the
        // reader without end.
        const test::ChildEnd end = test::RunBounded([&] {
            r.conv.Form_Load(r.dir.path(), name);
            r.conv.cmdLoad_Click();
            return r.report() == std::string(name) + ": cannot be read, skipped\n" ? 0 : 1;
        });
        EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
    }
}

TEST(LinConverter, OneBadFileNeverEndsTheRun) {
    LinRun r;
    // A file with a call but no deal gives the report "no board".
    r.put("a.lin", "mb|p|");  // no board
    r.put("c.lin", Md() + kAuction);
    // A folder named like a LIN file is not listed, so Convert all gives no report line for it.
    std::filesystem::create_directory(r.dir.path() / "b.lin");  // not listed
    r.conv.Form_Load(r.dir.path(), "missing.lin");
    r.conv.cmdLoad_Click();
    EXPECT_EQ(r.report(), "missing.lin: cannot be read, skipped\n");
    r.conv.cmdConvertAll_Click();
    EXPECT_EQ(r.report(), "a.lin: no board\nc.lin: c.pbn, 1 board\n");

    // An output folder that cannot be written.
    LinRun w;
    w.put("a.lin", Md() + kAuction);
    w.put("b.lin", Md() + kAuction);
    w.conv.Form_Load(w.dir.path(), "a.lin");
    // The output folder is pointed at a folder that does not exist, so every write fails. Each
    // file must be reported on its own line while the run goes on.
    w.conv.state().outputFolder = w.dir.path() / "missing";
    w.conv.cmdConvertAll_Click();
    EXPECT_EQ(w.report(),
              "a.lin: a.pbn cannot be written, skipped\n"
              "b.lin: b.pbn cannot be written, skipped\n");
}

// Cut and damaged copies of every fixture: each converts or is told, never crashes.
TEST(LinConverter, DamagedFilesAreToldNeverFatal) {
    for (const char* name : {"single", "match", "comments"}) {
        const std::string bytes = ReadAll(kLin / (std::string(name) + ".lin"));
        LinRun r;
        r.ui.onAsk = [](const std::string&) { return true; };
        int n = 0;
        // Cut copies end every 7 bytes. They are named x..., while the flipped copies below are
        // y..., and n counts both.
        for (size_t cut = 1; cut < bytes.size(); cut += 7)
            r.put("x" + std::to_string(n++) + ".lin", bytes.substr(0, cut));
        for (size_t at = 0; at < bytes.size(); at += 3) {
            std::string flipped = bytes;
            // Every third byte has bits flipped, with the mask alternating by position.
            flipped[at] = static_cast<char>(flipped[at] ^ (at % 2 ? 0x5C : 0x21));
            r.put("y" + std::to_string(n++) + ".lin", flipped);
        }
        r.convertAll();
        // lastRun holds one outcome per file, in the order the files were converted.
        ASSERT_EQ(r.conv.lastRun().size(), static_cast<size_t>(n));
        for (const LinFileOutcome& f : r.conv.lastRun()) {
            if (f.linName[0] != 'x') continue;
            std::string part = ReadAll(r.dir.path() / f.linName);
            while (part.back() == '\n' || part.back() == '\r') part.pop_back();
            const bool atPair =
                part.back() == '|' && std::count(part.begin(), part.end(), '|') % 2 == 0;
            if (!atPair) {
                EXPECT_FALSE(f.problems.empty()) << name << " " << part.size();
            }
        }
    }
    // A lost "|" shifts the pairs that follow.
    std::string bytes = ReadAll(kLin / "single.lin");
    // Replaces the bar after "pc", so "pc|ST|" becomes "pcxST|" and every later pair is misaligned
    // until the parser recovers.
    bytes[bytes.find("pc|ST|") + 2] = 'x';
    LinRun r;
    r.put("t.lin", bytes);
    r.load("t.lin");
    EXPECT_NE(r.report().find("malformed items skipped"), std::string::npos);
}

}  // namespace

namespace {

TEST(LinConverter, ASecondVgNamingANewFileKeepsTheFirstFile) {
    LinRun r;
    std::string bytes = ReadAll(kLin / "match.lin");
    // Inserts a new event before the second open-room board, so the match splits into two output
    // files.
    bytes.insert(bytes.find("qx|o2"), "vg|Summer Cup,Round 3,I,1,2,Lions,0,Tigers,0|\n");
    r.put("match.lin", bytes);
    r.conv.Form_Load(r.dir.path(), "match.lin");
    r.ui.setChecked(LinCheck::Event, true);
    r.conv.cmdConvertAll_Click();
    // Naming a second file is not a fault, so nothing is reported.
    EXPECT_EQ(r.report(), "") << r.report();
    EXPECT_EQ(r.files(), (std::vector<std::string>{"match.lin", "match_Summer Cup.pbn",
                                                   "match_Winter Cup.pbn"}));
    // The boards of the golden file, split where the event changes.
    const std::vector<std::string> golden = Lines(ReadAll(kLin / "match.pbn"));
    const std::vector<std::string> winter = r.lines("match_Winter Cup.pbn");
    const std::vector<std::string> summer = r.lines("match_Summer Cup.pbn");
    // The first file keeps the golden's first two games unchanged and stops there.
    EXPECT_EQ(Game(winter, 2), Game(golden, 2));
    EXPECT_TRUE(Game(winter, 3).empty());
    EXPECT_TRUE(Has(Game(summer, 1), "[Event \"Summer Cup\"]"));
    // The second file holds golden games 3 and 4 under the new event, and its last game ends like
    // golden game 4.
    EXPECT_EQ(Game(summer, 2).back(), Game(golden, 4).back());
    EXPECT_TRUE(Game(summer, 3).empty());
}

// Sets the time a file was last written, `ago` before now, without following a link.
void WrittenAgo(const std::filesystem::path& p, std::chrono::seconds ago) {
    // Time with whole-second precision; both the access and modification times are set to it.
    const auto secs = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
    const timespec times[2] = {{secs, 0}, {secs, 0}};
    // AT_SYMLINK_NOFOLLOW changes the link's own times, not those of the file it names.
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// The names in the folder that carry the temporary mark.
std::vector<std::string> Temporaries(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (IsTemporaryName(e.path().filename().string()))
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(LinConverter, NoLinkOrFileOfAnotherIsFollowedOrRemoved) {
    LinRun r;
    test::TempDir outside;
    // This file is never created. If it existed afterwards, the converter would have written
    // through a link.
    const auto planted = outside.path() / "planted.pbn";
    std::filesystem::copy_file(kLin / "single.lin", r.dir.path() / "single.lin");
    // Links and files under the names a temporary had or has, old enough to
    // be a leftover.
    const std::string markedLink =
        std::filesystem::path(TemporaryName(r.dir.path() / "single.pbn")).filename().string();
    std::filesystem::create_symlink(planted, r.dir.path() / ".single.pbn.part");
    std::filesystem::create_symlink(planted, r.dir.path() / markedLink);
    // A regular file that looks like a temporary of another output, with a different base name.
    r.put(".single.pbn1.part", "not ours");
    for (const char* name : {".single.pbn.part", ".single.pbn1.part"})
        WrittenAgo(r.dir.path() / name, std::chrono::hours(3));
    WrittenAgo(r.dir.path() / markedLink, std::chrono::hours(3));
    // The leftovers are 3 hours old, old enough to be removed if they were taken for the
    // converter's own temporaries.
    r.load("single.lin");
    EXPECT_EQ(r.report(), "");
    // symlink_status does not follow links, so this checks that nothing at all was made at the
    // planted path.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(planted)));
    // Both links stay, and the file that is not the converter's own keeps its contents.
    EXPECT_TRUE(std::filesystem::is_symlink(r.dir.path() / ".single.pbn.part"));
    EXPECT_TRUE(std::filesystem::is_symlink(r.dir.path() / markedLink));
    EXPECT_EQ(r.read(".single.pbn1.part"), "not ours");
    EXPECT_EQ(r.read("single.pbn"), ReadAll(kLin / "single.pbn"));
}

// A converter whose run is killed once its first board is written.
struct KilledAtFirstBoard : LinMemoryUi {
    void setCaption(const std::string& c) override {
        // Kills the process as the "Done" caption is set, before the base class sees it. The test
        // expects no final file afterwards.
        if (c == "Done") ::raise(SIGKILL);
        LinMemoryUi::setCaption(c);
    }
};

TEST(LinConverter, AWholeConversionRemovesWhatAKilledOneLeftInItsFolder) {
    LinRun r;
    std::filesystem::copy_file(kLin / "single.lin", r.dir.path() / "single.lin");
    auto killedRun = [&] {
        // The kill happens in a bounded child, so only the child dies, and the test checks that it
        // ended by SIGKILL.
        const test::ChildEnd end = test::RunBounded([&] {
            KilledAtFirstBoard ui;
            LinConverter conv{ui};
            ui.onWait = [&] { conv.cmdConvert_Click(); };
            conv.Form_Load(r.dir.path(), "single.lin");
            conv.cmdLoad_Click();
            return 0;
        });
        ASSERT_EQ(end.signal, SIGKILL) << end.describe();
    };
    killedRun();
    const std::vector<std::string> left = Temporaries(r.dir.path());
    // The killed run leaves exactly one temporary and no finished single.pbn.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(r.dir.path() / "single.pbn"));
    // A second copy is killed the same way; an hour after the first, a whole
    // conversion follows: the old leftover goes, the young one might be a
    // conversion still going on and stays.
    killedRun();
    std::vector<std::string> both = Temporaries(r.dir.path());
    ASSERT_EQ(both.size(), 2u);
    // Ages only the first leftover past an hour; the second is seconds old.
    WrittenAgo(r.dir.path() / left[0], std::chrono::minutes(61));
    r.load("single.lin");
    EXPECT_EQ(r.report(), "");
    EXPECT_EQ(r.read("single.pbn"), ReadAll(kLin / "single.pbn"));
    // Afterwards only the young leftover remains, so a complete run removes the 61-minute-old
    // temporary and leaves the fresh one alone.
    both.erase(std::find(both.begin(), both.end(), left[0]));
    EXPECT_EQ(Temporaries(r.dir.path()), both);
}

TEST(LinConverter, ControlBytesOfNamesAndEventsAreDropped) {
    LinRun r;
    std::string bytes = ReadAll(kLin / "claim.lin");
    // The replacement text holds a NUL, so its length of 14 is given explicitly; ten characters
    // are replaced.
    bytes.replace(bytes.find("Club night"), 10, std::string("Club\0 ni\x01ght\x7F", 14));
    // A player name gets the same treatment, with a NUL and an escape byte inside it.
    bytes.replace(bytes.find("Ann"), 3, std::string("A\0n\x1Bn", 5));
    r.put("claim.lin", bytes);
    r.load("claim.lin");
    // Once control bytes are dropped, both values are as in the fixture, so the output matches the
    // golden file exactly.
    EXPECT_EQ(r.read("claim.pbn"), ReadAll(kLin / "claim.pbn"));
}

}  // namespace

namespace {

// The Declarer, Contract and Result lines of each game of a converted file.
std::vector<std::string> Outcome(const std::vector<std::string>& lines) {
    // Joins each game's Declarer, Contract and Result lines into one string, so whole outcomes
    // compare at once. The loop stops at the first game number with no lines.
    std::vector<std::string> out;
    for (int n = 1;; ++n) {
        const std::vector<std::string> game = Game(lines, n);
        if (game.empty()) return out;
        std::string o;
        for (const std::string& l : game)
            if (l.rfind("[Declarer ", 0) == 0 || l.rfind("[Contract ", 0) == 0 ||
                l.rfind("[Result ", 0) == 0)
                o += l;
        out.push_back(o);
    }
}

TEST(LinConverter, AHandRecordTakesItsContractFromTheAuction) {
    // The match with its results taken out, as a hand record gives it: the
    // auctions, the claims and the passed-out board tell the same outcome.
    LinRun r;
    std::string bytes = ReadAll(kLin / "match.lin");
    // Removes everything before the first "pw|", including any results given before it, so
    // contracts must come from the auctions and claims.
    bytes.erase(0, bytes.find("pw|"));
    r.put("match.lin", bytes);
    r.load("match.lin");
    EXPECT_EQ(Outcome(r.lines("match.pbn")), Outcome(Lines(ReadAll(kLin / "match.pbn"))));
    EXPECT_EQ(Outcome(r.lines("match.pbn")).size(), 4u);

    const std::string play =
        "pc|SA|pc|S7|pc|S3|pc|S2|pc|SK|pc|S8|pc|S4|pc|H2|pc|D2|pc|DA|pc|D9|pc|D6|"
        "pc|SQ|pc|S9|pc|S5|pc|H3|pc|D3|pc|DK|pc|DT|pc|D7|pc|SJ|pc|ST|pc|S6|pc|H4|"
        "pc|D4|pc|DQ|pc|DJ|pc|D8|pc|HA|pc|H9|pc|H6|pc|H5|pc|HK|pc|HT|pc|H7|pc|D5|"
        "pc|HQ|pc|HJ|pc|H8|pc|C2|pc|CA|pc|C9|pc|C6|pc|C3|pc|CK|pc|CT|pc|C7|pc|C4|"
        "pc|CQ|pc|CJ|pc|C8|pc|C5|";
    // South, West and North pass, then East opens 1H and the three others pass, so East declares.
    const std::string east1H = "mb|p|mb|p|mb|p|mb|1H|mb|p|mb|p|mb|p|";
    struct Case {
        std::string items;
        const char* outcome;
    };
    const Case cases[] = {
        // East ruffs three spades: the tricks are counted with hearts trumps.
        {Md() + east1H + play, "[Declarer \"E\"][Contract \"1H\"][Result \"3\"]"},
        // A claim gives the tricks; a play cut short without one gives none.
        {Md() + east1H + play.substr(0, 48) + "mc|4|",
         "[Declarer \"E\"][Contract \"1H\"][Result \"4\"]"},
        {Md() + east1H + play.substr(0, 48), "[Declarer \"E\"][Contract \"1H\"]"},
        // The first of the side to name the strain declares; doubled.
        {Md() + "mb|1H|mb|p|mb|2H|mb|d|mb|p|mb|p|mb|p|", "[Declarer \"S\"][Contract \"2HX\"]"},
        {Md('3') + "mb|1C|mb|p|mb|1N|mb|p|mb|3N|mb|d|mb|r|mb|p|mb|p|mb|p|",
         "[Declarer \"S\"][Contract \"3NTXX\"]"},
        // An auction not finished tells nothing.
        {Md() + "mb|1H|mb|p|mb|p|", "[Declarer \"?\"][Contract \"?\"]"},
    };
    for (const Case& c : cases) {
        // Each case gets its own LinRun, so no box or value carries over between cases.
        LinRun one;
        one.put("t.lin", c.items);
        one.load("t.lin");
        EXPECT_EQ(Outcome(one.lines("t.pbn")), std::vector<std::string>{c.outcome}) << c.items;
    }
}

}  // namespace
