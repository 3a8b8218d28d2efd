// The line store: a text cut into lines whatever its line ends and encoding,
// where games start, comments over lines, and the progress of a long read.
#include "files/pbn_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "files/pbn_fixture.h"
#include "files/pbn_reader.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test;

namespace {

std::vector<std::string> Lines(const PbnLineStore& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.lineCount(); ++i) out.emplace_back(s.line(i));
    return out;
}

GameList Scan(const std::string& text) {
    PbnLineStore store;
    store.read(text, true);
    return ScanGames(store);
}

}  // namespace

TEST(PbnLineStore, LineEndsAndEncodings) {
    PbnLineStore a, b, c;
    // The CR LF text and the LF text with no final line end must give the same lines, and the
    // blank line is kept as "".
    a.read("[Event \"x\"]\r\n\r\n[Board \"1\"]\r\n", true);
    b.read("[Event \"x\"]\n\n[Board \"1\"]", true);  // last line without its line end
    EXPECT_EQ(Lines(a), Lines(b));
    EXPECT_EQ(Lines(a), (std::vector<std::string>{"[Event \"x\"]", "", "[Board \"1\"]"}));

    // A leading UTF-8 byte-order mark is dropped, and valid UTF-8 passes through unchanged.
    c.read("\xEF\xBB\xBF[West \"Jos\xC3\xA9\"]\n", true);
    EXPECT_EQ(c.line(0), "[West \"Jos\xC3\xA9\"]");
    // Text that is not valid UTF-8 is decoded as Windows-1252, so \xE9 becomes é and \x80 becomes
    // the euro sign, both in UTF-8.
    c.read("[West \"Jos\xE9 \x80\"]\n", true);  // Windows-1252
    EXPECT_EQ(c.line(0), "[West \"Jos\xC3\xA9 \xE2\x82\xAC\"]");
    // An index out of range on either side gives an empty line.
    EXPECT_EQ(c.line(-1), "");
    EXPECT_EQ(c.line(c.lineCount()), "");
}

TEST(PbnLineStore, GameStartsAndComments) {
    PbnLineStore s;
    // The lines are 0 [Event "a"], 1 %remark, 2 [Board "1"], 3–5 blank, 6 % between, 7 {alone}, 8
    // blank, 9 [Event "b"]. The remark does not split the first game, the "%" line is no start,
    // and the lone comment at 7 starts a block.
    s.read("[Event \"a\"]\n%remark\n[Board \"1\"]\n\n\n\n% between\n{alone}\n\n[Event \"b\"]\n\n\n",
           true);
    EXPECT_EQ(s.gameStarts(), (std::vector<int>{0, 7, 9}));

    // With comments dropped, the text inside braces is removed but the braces stay, and a comment
    // spanning two lines becomes one stored line.
    s.read("[Event \"a\"] {a word}\n{first\nsecond}\n", false);
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"[Event \"a\"] {", "{\n"}));
    s.read("[Event \"a\"] {a word}\n{first\nsecond}\n", true);
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"[Event \"a\"] {a word}", "{first\nsecond}"}));
}

TEST(PbnLineStore, EveryLineEndAndWideEncodingGivesTheSameGames) {
    const std::string crlf =
        "% PBN\r\n[Event \"a\"]\r\n[Board \"1\"]\r\n[West \"Jos\xE9\"]\r\n\r\n"
        "[Event \"b\"]\r\n[Board \"2\"]\r\n{a note\r\non two lines}\r\n\r\n[Board \"3\"]\r\n";
    const auto with = [&](const std::string& eol) { return WithLineEnds(crlf, eol); };
    // The reference is the CR LF form, with a Windows-1252 é and a comment over two lines.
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
    // Steps between one and two quarters of kProgressSteps come while the text is decoded, and at
    // least four must fall there.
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
        // Cancel is asked for once progress passes 1.25 quarters, which is inside decoding.
        if (v > quarter + quarter / 4) cancelled.cancel = true;
    };
    PbnLineStore stopped;
    const Status st = stopped.readFile(file, true, &cancelled);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.error, "cancelled");
    // A cancelled read keeps no lines, and `done` must stop below two quarters, before decoding
    // would have finished.
    EXPECT_EQ(stopped.lineCount(), 0);
    EXPECT_LT(cancelled.done.load(), 2 * quarter);
    EXPECT_GT(heard, 0);
}
