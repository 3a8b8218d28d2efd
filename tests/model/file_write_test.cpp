// Replacing a file whole: readers, other writers and a killed writer only ever
// meet a whole file.
#include "model/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/fake_view.h"

namespace quorv {
namespace {

using test::TempDir;

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A deal-sized text of `lines` lines, every line marked with `mark`.
std::string Text(char mark, int lines) {
    std::string t;
    for (int i = 0; i < lines; ++i)
        t += std::string(1, mark) + " " + std::to_string(i * 7919) + "\r\n";
    return t;
}

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// A child process that replaces `file` with each text by turns, `times` times
// (for ever when 0), and never returns.
pid_t StartWriter(const std::filesystem::path& file, const std::vector<std::string>& texts,
                  long times) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    for (long i = 0; times == 0 || i < times; ++i)
        if (!ReplaceFileWhole(file, texts[static_cast<size_t>(i) % texts.size()]).ok()) _exit(2);
    _exit(0);
}

// Waits until the writer has made the file; false when it ended first.
bool WaitForFile(const std::filesystem::path& file, pid_t writer) {
    std::error_code ec;
    while (!std::filesystem::exists(file, ec)) {
        int status = 0;
        if (::waitpid(writer, &status, WNOHANG) == writer) return false;
        ::usleep(100);
    }
    return true;
}

TEST(FileWrite, ReadersAndAKilledWriterOnlyEverSeeAWholeFile) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    const std::string longer = Text('L', 56), shorter = Text('S', 40);
    const pid_t writer = StartWriter(file, {longer, shorter}, 0);
    ASSERT_GT(writer, 0);
    ASSERT_TRUE(WaitForFile(file, writer)) << "the writer could not write";
    int torn = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string seen = ReadAll(file);
        if (seen != longer && seen != shorter) ++torn;
    }
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_EQ(torn, 0);
    const std::string left = ReadAll(file);
    EXPECT_TRUE(left == longer || left == shorter) << left.size();
    // What the killed writer left beside the file is never taken for it.
    const std::string next = Text('N', 56);
    ASSERT_TRUE(ReplaceFileWhole(file, next).ok());
    EXPECT_EQ(ReadAll(file), next);
}

TEST(FileWrite, TwoWritersAtOnceLeaveOneWholeFileAndNothingElse) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    const std::string first = Text('A', 56), second = Text('B', 30);
    ASSERT_TRUE(ReplaceFileWhole(file, "start").ok());
    const pid_t a = StartWriter(file, {first}, 400);
    const pid_t b = StartWriter(file, {second}, 400);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int torn = 0, done = 0;
    while (done < 2) {
        const std::string seen = ReadAll(file);
        if (seen != "start" && seen != first && seen != second) ++torn;
        int status = 0;
        for (pid_t pid : {a, b})
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ++done;
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
    }
    EXPECT_EQ(torn, 0);
    const std::string left = ReadAll(file);
    EXPECT_TRUE(left == first || left == second);
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
}

int SwapUnsupported(const char*, const char*) {
    errno = EINVAL;
    return -1;
}

int SwapMissing(const char*, const char*) {
    errno = ENOSYS;
    return -1;
}

TEST(FileWrite, WhereNamesCannotBeSwappedTheFileIsStillReplaced) {
    for (NameSwap swap : {SwapUnsupported, SwapMissing}) {
        TempDir dir;
        const auto file = dir.path() / "hand.hnd";
        ASSERT_TRUE(ReplaceFileWholeWith(swap, file, Text('A', 56)).ok());
        ASSERT_TRUE(ReplaceFileWholeWith(swap, file, Text('B', 20)).ok());
        EXPECT_EQ(ReadAll(file), Text('B', 20));
        EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
    }
}

TEST(FileWrite, EachTextReadsBackExactlyAndAnOpenReaderKeepsTheOldOne) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    const mode_t mask = ::umask(077);
    for (const std::string& text : {Text('L', 56), Text('S', 3), std::string(), Text('M', 56)}) {
        std::ifstream before(file, std::ios::binary);
        const bool hadFile = before.is_open();
        const std::string old = ReadAll(file);
        ASSERT_TRUE(ReplaceFileWhole(file, text).ok());
        EXPECT_EQ(ReadAll(file), text);
        if (hadFile) {
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), old);
        }
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
    }
    ::umask(mask);
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
}

TEST(FileWrite, AFolderOfTheFilesNameStaysAndTheWriteFails) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    std::filesystem::create_directory(file);
    std::ofstream(file / "inside") << "kept";
    EXPECT_FALSE(ReplaceFileWhole(file, Text('A', 56)).ok());
    EXPECT_EQ(ReadAll(file / "inside"), "kept");
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
}

}  // namespace
}  // namespace quorv
