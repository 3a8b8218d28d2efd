// Setting aside the torn tail of the log: no kill loses a byte of it.
#include "files/pbn_log_tail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/pbn_fixture.h"
#include "files/pbn_reader.h"
#include "model/file_write.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

using test::ReadAll;

// Header remarks and one whole game closed by an empty line; every case below expects these bytes
// to stay at the head of the log, so whatever is set aside starts right after them.
const std::string kWholePart =
    "% PBN 1.0\r\n% Quorvantile output\r\n%\r\n[Event \"Computer\"]\r\n[Board \"1\"]\r\n"
    "[Contract \"4S\"]\r\n[Result \"10\"]\r\n\r\n";
// A game cut after its result, with braces in a name.
const std::string kTorn =
    "[Event \"Computer\"]\r\n[Board \"2\"]\r\n[North \"a}b{c\"]\r\n[Contract \"3NT\"]\r\n"
    "[Result \"8\"]\r\n";

// Truncates and writes in binary so the CR LF pairs reach the file unchanged; each pass of the
// kill test starts again from the same torn log.
void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists the log with comments kept and returns each game's trimmed Board cell; after mending only
// "1" is expected, so the set-aside text of board 2 must not be read back as a game.
std::vector<std::string> Boards(const std::filesystem::path& log) {
    PbnLineStore store;
    EXPECT_TRUE(store.readFile(log, true).ok());
    std::vector<std::string> boards;
    const GameList list = ScanGames(store);
    for (size_t i = 0; i < list.rows.size(); ++i)
        boards.emplace_back(TrimBlanks(list.rows[i][ColBoard]));
    return boards;
}

// A write of the set-aside that the kernel stops after `budget` bytes, when
// the program is killed.
size_t budget = 0;
// Writes at most what is left of `budget` at offset `at`, lowers the budget and raises SIGKILL
// once it reaches zero, so the process dies after exactly `budget` bytes in total over all calls.
// With budget 5, a call of 3 writes 3 and leaves 2, and a following call of 4 writes 2 and is
// killed. With budget 0 the first call writes nothing and kills.
ssize_t KilledWrite(int fd, const void* bytes, size_t count, off_t at) {
    const size_t n = std::min(count, budget);
    const ssize_t w = n > 0 ? ::pwrite(fd, bytes, n, at) : 0;
    budget -= n;
    if (budget == 0) ::raise(SIGKILL);
    return w;
}

// Each stop kills the set-aside at a different byte; the journal must then hold the whole torn
// text, and two further looks must first finish the set-aside and then find nothing more to do.
TEST(PbnLogTail, AKillAtAnyPointOfTheSetAsideLosesNothingAndTheNextLookFinishesIt) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const auto journal = SetAsideJournal(log);
    const std::string mended = kWholePart + SetAsideText(kTorn);
    // The stops are before any byte, inside and around the end of kTorn, and one byte short of and
    // exactly at the length of SetAsideText(kTorn), which is mended.size() - kWholePart.size().
    for (const size_t stop :
         {size_t{0}, size_t{1}, kTorn.size() / 2, kTorn.size() - 1, kTorn.size(), kTorn.size() + 1,
          mended.size() - kWholePart.size() - 1, mended.size() - kWholePart.size()}) {
        SCOPED_TRACE("killed after " + std::to_string(stop) + " bytes");
        Write(log, kWholePart + kTorn);
        // The budget is set inside the run, so only the writes made there are counted; `return 0`
        // is reached only if no kill happened, and the assertion below rejects that case.
        const test::ChildEnd end = test::RunBounded([&] {
            budget = stop;
            bool setAside = false;
            MendLogTail(log, setAside, KilledWrite);
            return 0;
        });
        ASSERT_EQ(end.signal, SIGKILL) << end.describe();
        // What the log no longer holds, the journal does.
        ASSERT_TRUE(std::filesystem::exists(journal));
        EXPECT_NE(ReadAll(journal).find(kTorn), std::string::npos);
        EXPECT_EQ(ReadAll(log).substr(0, kWholePart.size()), kWholePart);
        bool setAside = false;
        // The next look uses the default writer, so it runs to the end.
        ASSERT_TRUE(MendLogTail(log, setAside).ok());
        EXPECT_TRUE(setAside);
        EXPECT_EQ(ReadAll(log), mended);
        EXPECT_FALSE(std::filesystem::exists(journal));
        EXPECT_EQ(Boards(log), std::vector<std::string>{"1"});
        // Mended, the log is looked at again and left alone.
        setAside = false;
        ASSERT_TRUE(MendLogTail(log, setAside).ok());
        EXPECT_FALSE(setAside);
        EXPECT_EQ(ReadAll(log), mended);
    }
}

// After a killed set-aside another game is appended, so the torn text is no longer at the log's
// end; the next look must put SetAsideText(kTorn) after the added game rather than back where it
// was.
TEST(PbnLogTail, ALogChangedSinceAKilledSetAsideKeepsTheTailAtItsEnd) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    Write(log, kWholePart + kTorn);
    const test::ChildEnd end = test::RunBounded([&] {
        budget = kTorn.size() / 2;
        bool setAside = false;
        MendLogTail(log, setAside, KilledWrite);
        return 0;
    });
    ASSERT_EQ(end.signal, SIGKILL) << end.describe();
    // Another program writes to the log before the next look.
    const std::string added = "[Event \"x\"]\r\n[Board \"9\"]\r\n\r\n";
    ASSERT_TRUE(AppendWhole(log, added).ok());
    // Holds whatever the killed run left, plus the added game; the mend may only append to it.
    const std::string before = ReadAll(log);
    bool setAside = false;
    ASSERT_TRUE(MendLogTail(log, setAside).ok());
    EXPECT_TRUE(setAside);
    EXPECT_EQ(ReadAll(log), before + SetAsideText(kTorn));
    EXPECT_FALSE(std::filesystem::exists(SetAsideJournal(log)));
}

// TornTailStart(end, whole) gets a piece of the log's end and whether that piece is the whole
// file. It returns the tail's offset in the piece, or npos. "% PBN 1.0\r\n" is 11 bytes and
// "%\r\n" is 3, which gives 14. In "]\r\n  \r\n% a remark\r\n{ a note", 3 + 4 + 12 = 19: a line of
// blanks counts as empty and remarks after it are skipped. A piece that is not the whole file and
// has no empty line gives npos, while a whole file with none gives 0.
TEST(PbnLogTail, TheTailStartsAfterTheLastEmptyLineAndItsRemarks) {
    const struct {
        std::string end;
        bool whole;
        size_t tail;  // npos: nothing set aside
    } cases[] = {
        {"", true, std::string::npos},
        {"% PBN 1.0\r\n% Quorvantile output\r\n%\r\n", true, std::string::npos},
        {"% PBN 1.0\r\n% Quorv", true, std::string::npos},
        {"% PBN 1.0\r\n%\r\n[Event \"x\"]\r\n", true, 14},
        {"[Event \"x\"]\r\n", true, 0},
        {"]\r\n\r\n", false, std::string::npos},
        {"]\r\n\r", false, std::string::npos},
        {"]\r\r", false, std::string::npos},
        // CRs then LF: one line end, no empty line; the game's start lies
        // before this part.
        {"]\r\r\n", false, std::string::npos},
        {"[Event \"x\"]\r\r\n", true, 0},
        {"]\r\n\r\n   \t", false, std::string::npos},
        {"]\r\n\r\n[Event \"x\"]\r\n[Res", false, 5},
        {"]\n\n[Event \"x\"]", false, 3},
        {"]\r\n  \r\n% a remark\r\n{ a note", false, 19},
        {"]\r\n\r\n%\r\n", false, std::string::npos},
        {"no empty line in a part of the log\r\n[Event \"x\"]\r\n", false, std::string::npos},
    };
    // PrintToString shows the CR and LF bytes escaped, so a failing case can be told apart from
    // the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.end));
        EXPECT_EQ(TornTailStart(c.end, c.whole), c.tail);
    }
}

}  // namespace
}  // namespace quorv
