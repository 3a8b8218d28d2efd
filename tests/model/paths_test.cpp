// Choosing the data folder at start-up, and tidying it.
#include "model/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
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

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

TEST(Paths, TheWriteTestFollowsNoPlantedLinkAndLeavesNothing) {
    TempDir dir;
    const auto program = dir.path() / "program";
    const auto user = dir.path() / "user";
    std::filesystem::create_directory(program);
    const auto letter = dir.path() / "letter.txt";
    std::ofstream(letter) << "the user's text";
    // Whoever can write in the program folder plants links under the names a
    // probe might take: a plain one and ones of the temporary pattern.
    std::filesystem::create_symlink(letter, program / ".quorv-write-test");
    std::filesystem::create_symlink(letter, program / ".quorv-write-test.tmp");
    const Paths p = Paths::Choose(program, user);
    EXPECT_EQ(ReadAll(letter), "the user's text");
    EXPECT_EQ(p.dataDir, program);
    EXPECT_EQ(FilesIn(program),
              (std::set<std::string>{".quorv-write-test", ".quorv-write-test.tmp"}));
    EXPECT_TRUE(std::filesystem::is_symlink(program / ".quorv-write-test"));
    EXPECT_FALSE(std::filesystem::exists(user));
}

TEST(Paths, AFolderThatTakesNoFileSendsTheDataToTheUsersFolder) {
    TempDir dir;
    const auto user = dir.path() / "user";
    // Not a folder at all, and a folder whose name is taken by a file.
    std::ofstream(dir.path() / "plain") << "x";
    for (const auto& program : {dir.path() / "plain", dir.path() / "missing"}) {
        const Paths p = Paths::Choose(program, user);
        EXPECT_EQ(p.dataDir, user) << program;
        EXPECT_EQ(p.programDir, program);
    }
    EXPECT_TRUE(std::filesystem::is_directory(user));
    EXPECT_EQ(ReadAll(dir.path() / "plain"), "x");
}

void WrittenAgo(const std::filesystem::path& p, std::chrono::seconds ago) {
    const auto secs = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
    const timespec times[2] = {{secs, 0}, {secs, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

TEST(Paths, StartUpRemovesOldTemporariesOfTheProgramsOwnFilesOnly) {
    using std::chrono::hours;
    TempDir dir;
    const Paths p = Paths::At(dir.path());
    const struct {
        const char* name;
        std::chrono::seconds age;
        bool removed;
    } cases[] = {
        {"hand.hnd.k3Jd9a", hours(3), true},
        {"quorv.ini.Zx81Qa", hours(3), true},
        {".quorv-write-test.a1b2c3", hours(3), true},
        {"hand.hnd.fresh1", std::chrono::seconds(5), false},
        {"quorv.ini.fresh1", std::chrono::seconds(5), false},
        {"hand.hnd", hours(3), false},
        {"quorv.ini", hours(3), false},
        {"quorv.ini.bad", hours(3), false},
        {"input.dat.k3Jd9a", hours(3), false},
        {"game.pbn.k3Jd9a", hours(3), false},
        {".quorv-write-test", hours(3), false},
    };
    for (const auto& c : cases) {
        std::ofstream(dir.path() / c.name) << c.name;
        WrittenAgo(dir.path() / c.name, c.age);
    }
    std::filesystem::create_directory(dir.path() / "pbn");
    std::ofstream(dir.path() / "pbn" / "quorv.pbn.k3Jd9a") << "log";
    WrittenAgo(dir.path() / "pbn" / "quorv.pbn.k3Jd9a", hours(3));
    EXPECT_EQ(RemoveStrayTemporaries(p), 3);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir.path() / c.name), !c.removed) << c.name;
    EXPECT_EQ(ReadAll(dir.path() / "hand.hnd"), "hand.hnd");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "pbn" / "quorv.pbn.k3Jd9a"));
}

}  // namespace
}  // namespace quorv
