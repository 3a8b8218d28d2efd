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

#include "support/temp_dir.h"

namespace quorv {
namespace {

using test::TempDir;

// Reads the whole file as bytes, so a test can show that a file's text came through unchanged.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lists only the folder's direct entries, so any file a probe left behind would make the set
// differ.
std::set<std::string> FilesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// Links to a user's file sit at the probe's names. Choose must still judge the folder writable
// without writing through them. It must leave the letter's text and both links as they were, add
// no other entry, and not create the user folder.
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

// A path that is a plain file and a path that does not exist both fail the write test. The data
// then goes to the user folder, which Choose creates, while programDir keeps the path given.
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
    // The probe must not truncate or replace the file that stands at the folder's path.
    EXPECT_EQ(ReadAll(dir.path() / "plain"), "x");
}

// Backdates both access and modification time, and AT_SYMLINK_NOFOLLOW dates a link itself rather
// than its target. A failed ASSERT here returns only from this helper.
void WrittenAgo(const std::filesystem::path& p, std::chrono::seconds ago) {
    const auto secs = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
    const timespec times[2] = {{secs, 0}, {secs, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// Only temporaries of the program's own files are removed, and only when they sit directly in the
// data folder and are older than the cut-off. A three-hour-old temporary goes, while ones aged 59
// minutes or 5 seconds stay. A temporary in a subfolder, or a user file with a look-alike suffix,
// is always kept.
TEST(Paths, StartUpRemovesOldTemporariesOfTheProgramOnlyNeverAUsersFile) {
    using std::chrono::hours;
    using std::chrono::minutes;
    TempDir dir;
    const Paths p = Paths::At(dir.path());
    // These folders must exist before the case files inside them are written.
    std::filesystem::create_directory(dir.path() / "pbn");
    std::filesystem::create_directory(dir.path() / "games");
    // The leaf of the name TemporaryName gives `file`.
    auto temporary = [&dir](const std::filesystem::path& file) {
        return std::filesystem::path(TemporaryName(file)).lexically_relative(dir.path());
    };
    const struct {
        std::filesystem::path name;  // under the data folder
        std::chrono::seconds age;
        bool removed;
    } cases[] = {
        {temporary(p.lastDealFile()), hours(3), true},
        {temporary(p.settingsFile()), hours(3), true},
        {temporary(dir.path() / kWriteProbeName), hours(3), true},
        {temporary(dir.path() / "saved.pbn"), hours(3), true},
        {temporary(p.pbnLog()), hours(3), true},
        {temporary(p.lastDealFile()), minutes(59), false},
        {temporary(p.settingsFile()), std::chrono::seconds(5), false},
        // In a folder of the user's own.
        {temporary(dir.path() / "games" / "saved.pbn"), hours(3), false},
        // The user's files, whatever they look like.
        {"hand.hnd", hours(3), false},
        {"quorv.ini", hours(3), false},
        {"quorv.ini.bad", hours(3), false},
        {"quorv.ini.backup", hours(3), false},
        {"hand.hnd.backup", hours(3), false},
        {"quorv.ini.v2copy", hours(3), false},
        {"hand.hnd.k3Jd9a", hours(3), false},
        {".quorv-write-test.a1b2c3", hours(3), false},
        {"game.pbn.k3Jd9a", hours(3), false},
        {"pbn/quorv.pbn.backup", hours(3), false},
        {".quorv-write-test", hours(3), false},
    };
    int expected = 0;
    for (const auto& c : cases) {
        // Each file holds its own name, so a kept file can be shown unmodified. The time is set
        // after writing, since writing renews it.
        std::ofstream(dir.path() / c.name) << c.name.string();
        WrittenAgo(dir.path() / c.name, c.age);
        expected += c.removed;
    }
    // The return value must equal the number of rows marked removed.
    EXPECT_EQ(RemoveStrayTemporaries(p), expected);
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(dir.path() / c.name), !c.removed) << c.name;
        if (!c.removed) {
            EXPECT_EQ(ReadAll(dir.path() / c.name), c.name.string());
        }
    }
}

}  // namespace
}  // namespace quorv
