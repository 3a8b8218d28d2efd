// What the start-up does with the files it finds in the data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QAction>
#include <QSettings>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "model/file_write.h"
#include "model/paths.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

// Reads in binary, so contents compare byte for byte.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the file's own name as its content. It then moves both access and modification times back
// by `ago`, so the start-up sees the file as that old.
void Plant(const std::filesystem::path& p, std::chrono::seconds ago) {
    std::ofstream(p) << p.filename().string();
    const auto secs = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
    const timespec times[2] = {{secs, 0}, {secs, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

TEST(StartupFiles, StartingRemovesWhatKilledCopiesLeftAndNeverAUsersFile) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    test::TestSession t;
    t.s.paths = Paths::At(t.dir.path());
    const auto& dir = t.dir.path();
    // The name TemporaryName gives a file being written in dir, cut to its file name so it can be
    // planted in the folder.
    auto temporary = [&dir](const char* file) {
        return std::filesystem::path(TemporaryName(dir / file)).filename().string();
    };
    // Temporary names aged 61 minutes or more go, while those aged 59 minutes or 1 second stay. A
    // name that only resembles a temporary one stays whatever its age.
    const struct {
        std::string name;
        std::chrono::seconds age;
        bool stays;
    } cases[] = {
        {temporary("hand.hnd"), hours(5), false},
        {temporary("hand.hnd"), hours(30), false},
        {temporary("quorv.ini"), minutes(61), false},
        {temporary(kWriteProbeName), hours(2), false},
        {temporary("hand.hnd"), minutes(59), true},
        {temporary("quorv.ini"), seconds(1), true},
        // What a user keeps beside the program's files, however old.
        {"quorv.ini.backup", hours(2), true},
        {"hand.hnd.backup", hours(2), true},
        {"quorv.ini.v2copy", hours(2), true},
        {"hand.hnd.Ab12Cd", hours(5), true},
        {"hand.hnd", hours(5), true},
        {"hand.hnd.save", hours(5), true},
        {"my.hand.hnd.Ab12Cd", hours(5), true},
        {"notes.txt", hours(5), true},
    };
    for (const auto& c : cases) Plant(dir / c.name, c.age);
    frmQuorvant w(t.s);
    // A no-op, so a call to the hook does nothing during the test.
    w.hooks.endProgram = [](int) {};
    // Form_Load with an empty path runs the start-up that sweeps the data folder.
    w.Form_Load("");
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(dir / c.name), c.stays) << c.name;
        if (c.stays) {
            // A survivor still holds its own name, so the start-up neither rewrote nor replaced
            // it.
            EXPECT_EQ(ReadAll(dir / c.name), c.name);
        }
    }
}

// A failed stat returns 07777, which no masked mode can equal, so it never matches an expected
// mode.
mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 07777;
}

// Sets the umask for the life of the object.
struct Umask {
    mode_t old;
    explicit Umask(mode_t m) : old(::umask(m)) {}
    ~Umask() { ::umask(old); }
};

TEST(StartupFiles, TheDealAndASavedDealFileKeepTheUsersPermissions) {
    test::TestSession t;
    Session& s = t.s;
    s.paths = Paths::At(t.dir.path());
    frmQuorvant w(s);
    w.hooks.endProgram = [](int) {};
    std::deque<std::optional<std::string>> choices;
    FileCommands& files = AttachFileCommands(
        w,
        std::make_unique<QSettings>(QString::fromStdString((t.dir.path() / "store.ini").string()),
                                    QSettings::IniFormat));
    // Each call takes the next queued path, so every save must push its answer first.
    files.chooseFile = [&choices](const OpenFileRequest&) {
        auto c = choices.front();
        choices.pop_front();
        return c;
    };
    w.Form_Load("");
    s.settings.speechOn = s.settings.musicOn = false;
    s.settings.stepByStep = false;
    s.settings.hideMessages = true;
    s.game.humanSeatPlusOne = 0;
    const auto hand = s.paths.lastDealFile();
    const auto saved = t.dir.path() / "mine.hnd";
    {
        // The 077 mask applies only to the first deal and save in this scope.
        Umask mask(077);
        // The deal's text prompt is answered with the number 4; the later 5 ends up as
        // randomDealNumber.
        t.view.textAnswers = {std::string("4")};
        w.Toolbar1_ButtonClick("Deal");
        choices.push_back(saved.string());
        w.runMenu("mnuSavePBN");
    }
    // Made under umask 077: the user's alone.
    EXPECT_EQ(ModeOf(hand), 0600u);
    EXPECT_EQ(ModeOf(saved), 0600u);
    EXPECT_EQ(ReadAll(saved), ReadAll(hand));
    // Opened to the group by the user, they stay so through the next deal
    // and the next save over the saved file.
    ASSERT_EQ(::chmod(hand.c_str(), 0640), 0);
    ASSERT_EQ(::chmod(saved.c_str(), 0604), 0);
    t.view.textAnswers = {std::string("5")};
    w.Toolbar1_ButtonClick("Deal");
    // The second save goes over an existing file, and its yes/no question is answered yes.
    t.view.yesNoAnswers = {true};
    choices.push_back(saved.string());
    w.runMenu("mnuSavePBN");
    // Rewriting both files keeps 0640 and 0604 rather than taking modes from the current umask.
    EXPECT_EQ(ModeOf(hand), 0640u);
    EXPECT_EQ(ModeOf(saved), 0604u);
    EXPECT_EQ(ReadAll(saved), ReadAll(hand));
    // The second deal used the answer 5.
    EXPECT_EQ(s.game.randomDealNumber, 5);
}

}  // namespace
