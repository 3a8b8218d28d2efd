/*
 * Checks the PBN reader: how PbnLineStore splits bytes into lines across line-end forms,
 * byte-order marks and encodings; how tags are parsed; how ScanGames builds list rows and entries;
 * and how decoding and ReadGameList work piece by piece. Most tests compare a result reached one
 * way with the result from the whole text. WithLineEnds and Wide derive the other forms from a
 * single CR LF text. The progress tests record each ReadProgress step and set `cancel` from inside
 * onStep to stop a read partway.
 */
#include "files/pbn_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>

#include "files/pbn_loader.h"
#include "files/pbn_text.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace std::string_literals;

namespace {

// The text with each CR LF made `eol`.
std::string WithLineEnds(const std::string& crlf, const std::string& eol) {
    // Only a CR directly followed by LF is replaced, and ++i skips the LF; lone CRs and LFs are
    // copied. With eol "\r", "a\r\nb" becomes "a\rb".
    std::string out;
    for (size_t i = 0; i < crlf.size(); ++i) {
        if (crlf.compare(i, 2, "\r\n") == 0) {
            out += eol;
            ++i;
        } else {
            out += crlf[i];
        }
    }
    return out;
}

// Copies the stored lines in order so whole stores can be compared with EXPECT_EQ.
std::vector<std::string> Lines(const PbnLineStore& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.lineCount(); ++i) out.emplace_back(s.line(i));
    return out;
}

// Reads with comments kept, then scans.
GameList Scan(const std::string& text) {
    PbnLineStore store;
    store.read(text, true);
    return ScanGames(store);
}

}  // namespace

TEST(PbnLineStore, LineEndsAndEncodings) {
    PbnLineStore a, b, c;
    a.read("[Event \"x\"]\r\n\r\n[Board \"1\"]\r\n", true);
    b.read("[Event \"x\"]\n\n[Board \"1\"]", true);  // last line without its line end
    // Different line ends and a missing last line end give the same lines, and the empty line is
    // stored as "".
    EXPECT_EQ(Lines(a), Lines(b));
    EXPECT_EQ(Lines(a), (std::vector<std::string>{"[Event \"x\"]", "", "[Board \"1\"]"}));

    // The UTF-8 byte-order mark is dropped and the UTF-8 text is kept as it is.
    c.read("\xEF\xBB\xBF[West \"Jos\xC3\xA9\"]\n", true);
    EXPECT_EQ(c.line(0), "[West \"Jos\xC3\xA9\"]");
    // E9 and 80 are not valid UTF-8 here, so the line is read as Windows-1252 and stored as UTF-8:
    // é as C3 A9 and € as E2 82 AC.
    c.read("[West \"Jos\xE9 \x80\"]\n", true);  // Windows-1252
    EXPECT_EQ(c.line(0), "[West \"Jos\xC3\xA9 \xE2\x82\xAC\"]");
    // Indices out of range give an empty line instead of failing.
    EXPECT_EQ(c.line(-1), "");
    EXPECT_EQ(c.line(c.lineCount()), "");
}

TEST(PbnLineStore, GameStartsAndComments) {
    PbnLineStore s;
    s.read("[Event \"a\"]\n%remark\n[Board \"1\"]\n\n\n\n% between\n{alone}\n\n[Event \"b\"]\n\n\n",
           true);
    EXPECT_EQ(s.gameStarts(), (std::vector<int>{0, 7, 9}));

    // Without comments kept, each comment's text is dropped: only its opening brace, and the line
    // break of the two-line comment, stay. The count of stored lines is unchanged.
    s.read("[Event \"a\"] {a word}\n{first\nsecond}\n", false);
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"[Event \"a\"] {", "{\n"}));
    // With comments kept, a comment over two lines stays in one stored line, with LF as its inner
    // line end.
    s.read("[Event \"a\"] {a word}\n{first\nsecond}\n", true);
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"[Event \"a\"] {a word}", "{first\nsecond}"}));
}

TEST(PbnTags, TagValueRule) {
    struct Row {
        const char* line;
        const char* name;
        const char* value;
    };
    for (Row r : {Row{"[Board \"12\"]", "Board", "12"}, Row{"   [Board  \"12\" ]", "Board", "12"},
                  Row{"\t[Board\t\"12\"]", "Board", "12"}, Row{"[Board \"\"]", "Board", ""},
                  Row{"[West \"a \\\"b\\\" \\\\ c\"]", "West", "a \"b\" \\ c"},
                  Row{"[Event \"x]y\"]", "Event", "x]y"}}) {
        auto tags = ParseTagLine(r.line);
        ASSERT_EQ(tags.size(), 1u) << r.line;
        EXPECT_EQ(tags[0].name, r.name) << r.line;
        EXPECT_EQ(tags[0].value, r.value) << r.line;
    }
    // A tag needs its four tokens: no value, or a value left open, is no tag.
    EXPECT_TRUE(ParseTagLine("[Board]").empty());
    EXPECT_TRUE(ParseTagLine("[Site \"no end").empty());
    // Two tags on one line, with a comment between them, both count; a line of calls yields no
    // tag.
    auto two = ParseTagLine("[Board \"1\"] {c} [Deal \"N:...\"]");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].name, "Deal");
    EXPECT_TRUE(ParseTagLine("1S Pass").empty());
    EXPECT_EQ(PbnTagValue("[Board \"7\"]"), "7");
}

// The score is signed from the declarer's side: with declarer E, "EW 420" gives 420 and "NS 420"
// gives -420. Without a Score tag it is computed from the Result: 3NT with 7 tricks is two down,
// -100 and "3NT-2"; "NS 2" for declarer W leaves 11 tricks, "4H+1" and 450. "xx" counts as no
// tricks, ten down at 50 each, so -500. A computed score leaves the 9-wide cell blank.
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
        // Every game starts with Vulnerable None; the row with Vulnerable Both still scores 620,
        // so the later tag wins.
        GameList l = Scan(std::string("[Vulnerable \"None\"]\n") + r.tags + "\n");
        ASSERT_EQ(l.entries.size(), 1u) << r.tags;
        EXPECT_EQ(l.entries[0].score, r.score) << r.tags;
        EXPECT_EQ(l.entries[0].result, r.result) << r.tags;
        EXPECT_EQ(l.rows[0][ColScore], r.scoreCell) << r.tags;
    }
}

// The second game's Round "#" and its missing Board, Deal and West take the first game's values,
// while HomeTeam is not carried over. ColN is padded to three digits, and "Lions" is cut to "Lio"
// in a 9-wide cell.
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

// 2500 games of three lines each; "2500" shows that the three-digit pad of ColN is only a minimum.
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

namespace {

// Each byte of `ascii` becomes the code point of its own value, written as `width` bytes, high
// byte first when `big`, after a FEFF mark. With width 2 little-endian, '[' becomes 5B 00.
std::string Wide(const std::string& ascii, int width, bool big) {
    std::string out;
    auto put = [&](uint32_t cp) {
        for (int k = 0; k < width; ++k) {
            const int shift = big ? 8 * (width - 1 - k) : 8 * k;
            out += static_cast<char>((cp >> shift) & 0xFF);
        }
    };
    put(0xFEFF);
    for (unsigned char c : ascii) put(c == 0xE9 ? 0xE9u : c);
    return out;
}

}  // namespace

TEST(PbnLineStore, EveryLineEndAndWideEncodingGivesTheSameGames) {
    const std::string crlf =
        "% PBN\r\n[Event \"a\"]\r\n[Board \"1\"]\r\n[West \"Jos\xE9\"]\r\n\r\n"
        "[Event \"b\"]\r\n[Board \"2\"]\r\n{a note\r\non two lines}\r\n\r\n[Board \"3\"]\r\n";
    const auto with = [&](const std::string& eol) { return WithLineEnds(crlf, eol); };
    const GameList want = Scan(crlf);
    ASSERT_EQ(want.rows.size(), 3u);
    EXPECT_EQ(want.rows[0][ColWest], "Jos\xC3\xA9 ");
    const std::pair<const char*, std::string> forms[] = {
        {"LF", with("\n")},
        {"CR", with("\r")},
        {"CR CR LF", with("\r\r\n")},
        {"UTF-16 LE", Wide(crlf, 2, false)},
        {"UTF-16 BE", Wide(crlf, 2, true)},
        {"UTF-32 LE", Wide(crlf, 4, false)},
        {"UTF-32 BE", Wide(crlf, 4, true)},
        {"UTF-16 LE, CR", Wide(with("\r"), 2, false)},
    };
    for (const auto& [name, bytes] : forms) {
        const GameList got = Scan(bytes);
        EXPECT_EQ(got.rows, want.rows) << name;
        PbnLineStore kept;
        kept.read(bytes, true);
        EXPECT_EQ(kept.line(7), "{a note\non two lines}") << name;
    }
}

TEST(PbnTags, OnlyQuoteAndBackslashAreEscapes) {
    EXPECT_EQ(PbnTagValue("[Event \"a\\a\"]"), "a\\a");
    EXPECT_EQ(PbnTagValue("[Event \"C:\\\\bridge\\\\x \\n\"]"), "C:\\bridge\\x \\n");
    EXPECT_EQ(PbnTagValue("[Event \"say \\\"hi\\\"\"]"), "say \"hi\"");
    // An escaped quote does not close the value: the tag is left open.
    EXPECT_EQ(PbnTagValue("[Event \"end\\\"]"), "");
    EXPECT_EQ(PbnTagValue("[Event \"end\\\"\"]"), "end\"");
}

// Piece sizes 16 to 40 move every piece end across each multibyte character and each surrogate
// pair, and the joined pieces must equal DecodeText of the whole. Valid UTF-8 comes back as Utf8
// with `out` left empty, since only the mark has to be dropped. A cancel set beforehand gives
// Cancelled and no output.
TEST(PbnText, DecodingInPiecesGivesTheWholeDecodingAndStopsWhenCancelled) {
    // Characters of two, three and four bytes, and surrogate pairs, at every
    // place against a piece's end.
    const std::string utf8 = "[West \"Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x82\xA1\"]\r\n";
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    // The code units hold a surrogate pair, D83C DCA1, and a lone D800 followed by 'B'.
    for (const uint16_t u : {0x5Bu, 0xE9u, 0x20ACu, 0xD83Cu, 0xDCA1u, 0x41u, 0xD800u, 0x42u}) {
        utf16le += static_cast<char>(u & 0xFF), utf16le += static_cast<char>(u >> 8);
        utf16be += static_cast<char>(u >> 8), utf16be += static_cast<char>(u & 0xFF);
    }
    const std::pair<const char*, std::string> forms[] = {
        {"UTF-8", utf8 + utf8 + utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8 + utf8},
        {"Windows-1252", "[West \"Jos\xE9 \x80\x9F\xFF\"]\r\n" + utf8},
        {"UTF-16 LE", utf16le + utf16le.substr(2)},
        {"UTF-16 BE", utf16be + utf16be.substr(2)},
        {"UTF-32 LE", Wide("[West \"Jos\xE9\"]\r\n", 4, false)},
        {"UTF-32 BE", Wide("[West \"Jos\xE9\"]\r\n", 4, true)},
    };
    for (const auto& [name, bytes] : forms) {
        const std::string whole = DecodeText(bytes);
        for (size_t piece = 16; piece <= 40; ++piece) {
            std::string out;
            const TextDecoding d = DecodeTextInPieces(bytes, out, nullptr, piece);
            if (d == TextDecoding::Utf8) {
                EXPECT_TRUE(out.empty()) << name;
                EXPECT_TRUE(IsValidUtf8(bytes)) << name;
                EXPECT_EQ(whole, bytes.substr(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0)) << name;
            } else {
                EXPECT_EQ(d, TextDecoding::Decoded) << name;
                EXPECT_EQ(out, whole) << name << " in pieces of " << piece;
            }
        }
        std::atomic<bool> cancel{true};
        std::string out;
        EXPECT_EQ(DecodeTextInPieces(bytes, out, &cancel, 16), TextDecoding::Cancelled) << name;
        EXPECT_TRUE(out.empty()) << name;
    }
}

// The whole-file read reports steps in order, at least four of them between one and two quarters
// of kProgressSteps while the text is decoded, and ends at three quarters or more once scanning is
// done. Cancelling past 1.25 quarters must fail with "cancelled", leave the store empty and stop
// before half.
TEST(PbnLineStore, ProgressMovesWhileAFileNotUtf8IsDecodedAndCancelStopsIt) {
    // 2 MB of Windows-1252 games: decoded in pieces, each piece a step.
    test::TempDir dir;
    const auto file = dir.path() / "games.pbn";
    std::string game = "[Event \"Caf\xE9\"]\r\n[Board \"1\"]\r\n[West \"Jos\xE9\"]\r\n\r\n";
    std::string bytes;
    while (bytes.size() < (size_t{2} << 20)) bytes += game;
    std::ofstream(file, std::ios::binary) << bytes;
    const size_t games = bytes.size() / game.size();
    const uint64_t quarter = kProgressSteps / 4;

    ReadProgress progress;
    std::vector<uint64_t> steps;
    progress.onStep = [&](uint64_t v) { steps.push_back(v); };
    PbnLineStore store;
    ASSERT_TRUE(store.readFile(file, true, &progress).ok());
    const GameList list = ScanGames(store, &progress);
    EXPECT_EQ(list.rows.size(), games);
    EXPECT_EQ(list.rows[0][ColWest], "Jos\xC3\xA9 ");
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    const auto decoding = std::count_if(steps.begin(), steps.end(),
                                        [&](uint64_t v) { return v > quarter && v < 2 * quarter; });
    EXPECT_GE(decoding, 4) << "the bar stands still while the text is decoded";
    ASSERT_FALSE(steps.empty());
    EXPECT_GE(steps.back(), 3 * quarter);

    // Cancel pressed while decoding stops the reading there.
    ReadProgress cancelled;
    int heard = 0;
    cancelled.onStep = [&](uint64_t v) {
        ++heard;
        if (v > quarter + quarter / 4) cancelled.cancel = true;
    };
    PbnLineStore stopped;
    const Status st = stopped.readFile(file, true, &cancelled);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.error, "cancelled");
    EXPECT_EQ(stopped.lineCount(), 0);
    EXPECT_LT(cancelled.done.load(), 2 * quarter);
    EXPECT_GT(heard, 0);
}

namespace {

// A hand table's ranks, -1 for no card ("no card" equals nothing).
std::vector<int> Cells(const HandTable& hands) {
    std::vector<int> out;
    for (const auto& seat : hands)
        for (const auto& suit : seat)
            for (MaybeRank r : suit) out.push_back(r.valueOr(-1));
    return out;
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
        EXPECT_EQ(Cells(p.hands), Cells(q.hands)) << at;
        EXPECT_EQ(p.calls, q.calls) << at;
        EXPECT_EQ(p.playLines, q.playLines) << at;
    }
}

}  // namespace

// The forms cover every line end, a mark at the start and inside, a late Windows-1252 byte, a
// comment open to the end, a NUL in a value, UTF-16 and an empty file. Pieces of 1, 2, 3 and 7
// bytes split every CR LF and every multibyte character, while 256 << 10 = 262,144 bytes holds any
// of these files in one piece.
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
    // Every form is checked with comments kept and dropped, at each piece size.
    for (const auto& [name, bytes] : forms)
        for (bool keep : {true, false})
            for (size_t piece :
                 {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{64}, size_t{256} << 10})
                ExpectListedAsWhole(name, bytes, keep, piece);
}

// 1 MB of UTF-8 games, then one Windows-1252 line that forces the whole file to be read again as
// Windows-1252.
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
    // Read as Windows-1252, C3 and A9 are two characters, stored as C3 83 and C2 A9.
    EXPECT_EQ(list.rows[0][ColWest], "Jos\xC3\x83\xC2\xA9 ");
    // 1 MB in 64 KB pieces is 16 pieces, so at least one step comes from each.
    EXPECT_GE(steps.size(), 16u) << "the bar moves with each piece";
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), kProgressSteps);

    ReadProgress cancelled;
    cancelled.onStep = [&](uint64_t v) {
        if (v > kProgressSteps / 4) cancelled.cancel = true;
    };
    // Cancelling past a quarter must also undo the earlier successful listing: the store is no
    // longer listed and the list is emptied.
    const Status st = ReadGameList(file, true, store, list, &cancelled, 64 << 10);
    EXPECT_EQ(st.error, "cancelled");
    EXPECT_FALSE(store.listed());
    EXPECT_TRUE(list.rows.empty());
    EXPECT_LT(cancelled.done.load(), kProgressSteps / 2);
}

// Neither a missing file nor a folder can be listed; ReadGameList must report the same error as
// PbnLineStore::readFile on that path and leave the store unlisted.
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
