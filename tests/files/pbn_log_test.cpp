// Appending a game to a PBN file, the log's way and Save PBN's way: what
// closes the file's last game, and what stands at the file's name.
#include "files/pbn_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "files/pbn_fixture.h"
#include "files/pbn_reader.h"
#include "support/bounded_child.h"
#include "support/name_swapper.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

using test::BoardsInList;
using test::GamesSkippingRemarks;
using test::ReadAll;

const std::string& kHeader = test::kLogHeader;

std::string GameText(int board) {
    return "[Event \"Computer\"]\r\n[Board \"" + std::to_string(board) +
           "\"]\r\n[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. "
           "...AKQJT98765432\"]\r\n[Contract \"7S\"]\r\n[Result \"13\"]\r\n\r\n";
}

// The two ways a game is appended: the log's, kept open between games as a
// run keeps it, and Save PBN's.
struct Appender {
    const char* name;
    std::function<Status(const std::filesystem::path&, const std::string&)> append;
};
std::vector<Appender> Appenders(PbnFileEnd& known) {
    return {{"the log", [&](const std::filesystem::path& f,
                            const std::string& game) { return AppendLogGame(f, game, &known); }},
            {"Save PBN", [](const std::filesystem::path& f, const std::string& game) {
                 return AppendPbnGame(f, game);
             }}};
}

// Remark lines of exactly `bytes` bytes in all (at least 4), the last one
// padded.
std::string RemarksOf(size_t bytes) {
    const std::string line = "% scored by hand at the club\r\n";
    std::string out;
    while (bytes - out.size() >= 2 * line.size()) out += line;
    return out + "%" + std::string(bytes - out.size() - 3, '-') + "\r\n";
}

// The writer reads the last 4 KB of a long file to close its last game.
constexpr size_t kEndRead = 4096;

TEST(PbnAppend, AGameAfterARemarkThatEndsTheLastGameIsNotReadIntoIt) {
    const std::string game1 = "[Event \"x\"]\r\n[Board \"1\"]\r\n";
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> before;  // the boards listed before the append
    } cases[] = {
        {"a remark line after the last tag", kHeader + game1 + "% a remark\r\n", {"1"}},
        {"the remark without its line end", kHeader + game1 + "% a remark", {"1"}},
        {"LF line ends", test::WithLineEnds(kHeader + game1 + "% a remark\r\n", "\n"), {"1"}},
        {"remarks after a game, an empty line before them",
         kHeader + game1 + "\r\n% one\r\n% two\r\n",
         {"1"}},
        {"the game's moves, then a remark",
         kHeader + game1 + "[Play \"E\"]\r\nH2 SA D2 C2\r\n% a note\r\n",
         {"1"}},
        {"remarks after the last tag longer than the end the writer reads, read from inside one",
         kHeader + game1 + "%" + std::string(2 * kEndRead, '%') + "\r\n" + RemarksOf(100),
         {"1"}},
        {"remarks after the last tag, the end the writer reads starting at a line end's LF",
         kHeader + game1 + "% cut where the end read starts\r" + "\n" + RemarksOf(kEndRead - 1),
         {"1"}},
    };
    for (const auto& c : cases) {
        PbnFileEnd known;
        for (const Appender& a : Appenders(known)) {
            SCOPED_TRACE(std::string(c.name) + ", by " + a.name);
            test::TempDir dir;
            const auto file = dir.path() / "games.pbn";
            std::ofstream(file, std::ios::binary) << c.file;
            ASSERT_EQ(BoardsInList(file), c.before);
            ASSERT_TRUE(a.append(file, GameText(2)).ok());
            ASSERT_TRUE(a.append(file, GameText(3)).ok());
            const std::string now = ReadAll(file);
            EXPECT_EQ(now.find(c.file), 0u) << "the file's bytes stay as they were";
            EXPECT_EQ(BoardsInList(file), (std::vector<std::string>{"1", "2", "3"}));
            EXPECT_EQ(GamesSkippingRemarks(now), 3);
            known.forget();
        }
    }
}

// The end the writer reads of a long file starts anywhere in the remarks that
// follow the last game, in each line-end form and after long runs of them:
// the next game is kept apart from it, as reading the whole file would.
TEST(PbnAppend, WhereverTheEndReadStartsTheGameBeforeTheRemarksStaysAGame) {
    const std::string game1 = "[Event \"x\"]\r\n[Board \"1\"]\r\n";
    for (const std::string end : {"\r\n", "\n", "\r", "\r\r\n", "\r\n\r\r\r"}) {
        const std::string line = "% scored by hand" + end;
        std::string remarks;
        while (remarks.size() < kEndRead + line.size()) remarks += line;
        // The last line's length moves where the read starts over a whole line.
        for (size_t pad = 0; pad <= line.size(); ++pad) {
            const std::string file = kHeader + game1 + remarks + "%" + std::string(pad, '-') + end;
            PbnFileEnd known;
            for (const Appender& a : Appenders(known)) {
                SCOPED_TRACE(::testing::PrintToString(end) + ", " + std::to_string(pad) + ", by " +
                             a.name);
                test::TempDir dir;
                const auto path = dir.path() / "games.pbn";
                std::ofstream(path, std::ios::binary) << file;
                ASSERT_TRUE(a.append(path, GameText(2)).ok());
                const std::string now = ReadAll(path);
                EXPECT_EQ(now.find(file), 0u);
                EXPECT_EQ(BoardsInList(path), (std::vector<std::string>{"1", "2"}));
                EXPECT_EQ(GamesSkippingRemarks(now), 2);
                known.forget();
            }
        }
    }
}

TEST(PbnAppend, AFileOfRemarksAloneGetsNoEmptyLineBeforeItsFirstGame) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"the program's header", kHeader},
        {"a header after a byte-order mark", "\xEF\xBB\xBF" + kHeader},
        {"a header without its last line end", kHeader.substr(0, kHeader.size() - 2)},
    };
    for (const auto& c : cases) {
        PbnFileEnd known;
        for (const Appender& a : Appenders(known)) {
            SCOPED_TRACE(std::string(c.name) + ", by " + a.name);
            test::TempDir dir;
            const auto file = dir.path() / "games.pbn";
            std::ofstream(file, std::ios::binary) << c.file;
            ASSERT_TRUE(a.append(file, GameText(1)).ok());
            const std::string end = c.file.ends_with("\n") ? "" : "\r\n";
            EXPECT_EQ(ReadAll(file), c.file + end + GameText(1));
            EXPECT_EQ(BoardsInList(file), std::vector<std::string>{"1"});
            known.forget();
        }
    }
}

// A FIFO, a folder or a device at the file's name: what it is, in the
// opener's words after the name, and how it is made.
struct NotAFile {
    const char* name;
    const char* words;
    std::function<void(const std::filesystem::path&)> make;
};
const NotAFile kNotAFile[] = {
    {"a FIFO", " is not a regular file",
     [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    {"a folder", " is a folder, not a file",
     [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
    {"a link to a device", " is not a regular file",
     [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/null", f); }},
};

TEST(PbnAppend, AnythingButAFileAtTheNameIsRefusedInTheOpenersWords) {
    for (const NotAFile& c : kNotAFile) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto log = dir.path() / "pbn" / "quorv.pbn";
        std::filesystem::create_directories(log.parent_path());
        c.make(log);
        quorv::Game g;
        g.dealShortName = " R1";
        PbnFileEnd known;
        for (int deal = 0; deal < 2; ++deal) {
            LogAppendNews news;
            const Status st = AppendDealToPbn(g, log, "2026.12.14", &known, &news);
            EXPECT_FALSE(st.ok());
            EXPECT_EQ(st.error, log.string() + c.words);
            EXPECT_TRUE(news.logRefused.any());
        }
        FileRefusal refused;
        const Status saved = AppendPbnGame(log, GameText(1), &refused);
        EXPECT_FALSE(saved.ok());
        EXPECT_EQ(saved.error, log.string() + c.words);
        EXPECT_TRUE(refused.any());
    }
    // A file that cannot be written is no refusal of the opener's.
    test::TempDir dir;
    const auto missing = dir.path() / "no folder" / "games.pbn";
    FileRefusal refused;
    EXPECT_FALSE(AppendPbnGame(missing, GameText(1), &refused).ok());
    EXPECT_FALSE(refused.any());
}

TEST(PbnAppend, AFifoAtTheNameIsNeverOpened) {
    test::TempDir dir;
    const auto fifo = dir.path() / "quorv.pbn";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader waits in its open until a writer opens the FIFO, and keeps
    // what it is sent.
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        ::alarm(10);
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        ::_exit(fd >= 0 ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    PbnFileEnd known;
    for (const Appender& a : Appenders(known)) {
        SCOPED_TRACE(a.name);
        EXPECT_FALSE(a.append(fifo, GameText(1)).ok());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(::waitpid(reader, &status, WNOHANG), 0) << "a writer opened the FIFO";
    // Lets the reader go.
    const int release = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ::waitpid(reader, &status, 0);
    if (release >= 0) ::close(release);
}

// A FIFO swapped onto the name while the file is appended to, again and
// again: the file's end is read through what the opener checked, never by
// the name again, so no open waits on the FIFO and the window never hangs.
TEST(PbnAppend, AFifoSwappedOntoTheNameWhileAppendingIsNeverOpened) {
    PbnFileEnd known;
    for (const Appender& a : Appenders(known)) {
        SCOPED_TRACE(a.name);
        test::TempDir dir;
        const auto file = dir.path() / "games.pbn";
        const auto fifo = dir.path() / "pipe";
        std::ofstream(file, std::ios::binary) << kHeader + GameText(1);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const test::ChildEnd end = test::RunBounded(
            [&] {
                int written = 0;
                {
                    test::NameSwapper swapper(file, fifo);
                    // On a loaded machine a run of refusals can be long: on
                    // until one append has gone through.
                    for (int i = 0; i < 2000 || (written == 0 && i < 100000); ++i)
                        written += a.append(file, GameText(2)).ok();
                }
                return written > 0 ? 0 : 1;
            },
            30);
        EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
        known.forget();
        const auto games = std::filesystem::is_fifo(file) ? fifo : file;
        EXPECT_EQ(BoardsInList(games).front(), "1");
        EXPECT_EQ(GamesSkippingRemarks(ReadAll(games)),
                  static_cast<int>(BoardsInList(games).size()));
    }
}

TEST(PbnAppend, ALinkToAFileAtTheNameIsAppendedThrough) {
    PbnFileEnd known;
    for (const Appender& a : Appenders(known)) {
        SCOPED_TRACE(a.name);
        test::TempDir dir;
        const auto target = dir.path() / "kept" / "all games.pbn";
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << kHeader + GameText(1);
        const auto file = dir.path() / "games.pbn";
        std::filesystem::create_symlink(target, file);
        ASSERT_TRUE(a.append(file, GameText(2)).ok());
        ASSERT_TRUE(a.append(file, GameText(3)).ok());
        EXPECT_TRUE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ReadAll(target), kHeader + GameText(1) + GameText(2) + GameText(3));
        known.forget();
    }
}

}  // namespace
}  // namespace quorv
