/*
 * Checks how the session loads and saves its settings file. A failed save is reported through the
 * view in the user's language, and an unreadable file gives the defaults plus one message. A
 * damaged file is kept under a ".bad" name and the defaults are used in its place. Each test
 * builds its own TestSession and judges the result by the session's settings, the files left on
 * disk and the messages the view recorded.
 */
#include "flow/settings_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "settings/settings_fixture.h"
#include "support/bounded_child.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test::settings_fixture;
using quorv::test::TestSession;

namespace {

TEST(SettingsFile, SessionSaveTellsTheUserOfAFailureInTheirLanguage) {
    TestSession t;
    t.s.settings.language = Language::French;
    // replaceFile is swapped for a lambda that always fails, so SaveSettings meets a write failure
    // without touching the disk. The test then expects one message that starts with the French
    // wording, the program title as its caption, and no settings file left behind.
    t.s.paths.replaceFile = [](const std::filesystem::path&, std::string_view) {
        return Status::Fail("no space left on device");
    };
    EXPECT_FALSE(SaveSettings(t.s, kWindowNormal).ok());
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first.rfind("Impossible d'enregistrer les options.", 0), 0u);
    EXPECT_EQ(t.view.messages[0].second, "Quorvantile V5.0");
    EXPECT_FALSE(std::filesystem::exists(t.s.paths.settingsFile()));
}

TEST(SettingsFile, SessionLoadAndSaveUseTheDataFolder) {
    TestSession t;
    // With no file yet, LoadSettings leaves the defaults built from the program folder and creates
    // no file; the save of delaySeconds 4 is then read back into a cleared Settings.
    LoadSettings(t.s);
    EXPECT_EQ(t.s.settings, DefaultSettings(t.s.paths.programDir.string()));
    EXPECT_FALSE(std::filesystem::exists(t.s.paths.settingsFile()));
    t.s.settings.delaySeconds = 4;
    ASSERT_TRUE(SaveSettings(t.s, kWindowMaximised).ok());
    EXPECT_TRUE(t.view.messages.empty());
    t.s.settings = Settings{};
    LoadSettings(t.s);
    EXPECT_EQ(t.s.settings.delaySeconds, 4);
}

TEST(SettingsFile, SessionDefaultPositionsSaves) {
    TestSession t;
    // The games window is expected at left 16200 - 4465 = 11735 and top 3932, read back through
    // the path-based LoadSettings overload.
    ASSERT_TRUE(SetDefaultPositions(t.s, 19200, 16200, kWindowNormal).ok());
    const SettingsLoad load = LoadSettings(t.s.paths.settingsFile(), "");
    EXPECT_EQ(load.settings.gamesWindow, (WindowPos{16200 - 4465, 3932}));
    EXPECT_EQ(load.settings.windowState, kWindowNormal);
}

TEST(SettingsFile, UnreadableFileGivesDefaultsAndTellsTheUser) {
    TestSession t;
    // A folder where the file should be: it exists but cannot be read as a file.
    std::filesystem::create_directory(t.s.paths.settingsFile());
    // delaySeconds is set to 9 first, so the check below proves the load replaced the session's
    // settings with defaults rather than leaving them as they were.
    t.s.settings.delaySeconds = 9;
    const SettingsLoad load = LoadSettings(t.s);
    // fileFound is true because something exists at the path, yet error is filled because it is a
    // folder.
    EXPECT_TRUE(load.fileFound);
    EXPECT_FALSE(load.error.empty());
    EXPECT_EQ(t.s.settings, DefaultSettings(t.s.paths.programDir.string()));
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first.rfind("The settings could not be read", 0), 0u);
}

TEST(SettingsFile, ADamagedFileIsSetAsideAndTheDefaultsUsed) {
    const Settings original = Unusual();
    // Inserting or dropping a line shifts every value after it. Each "x" spoils a single value.
    // The cases expect four failing values to set the file aside but not three, and trailing empty
    // lines to be accepted.
    auto insert = [](std::vector<std::string>& l) { l.insert(l.begin() + 3, " 0 "); };
    auto drop = [](std::vector<std::string>& l) { l.erase(l.begin() + 100); };
    auto fourBad = [](std::vector<std::string>& l) {
        for (int line : {1, 2, 3, 190}) l[line - 1] = "x";
    };
    auto threeBad = [](std::vector<std::string>& l) {
        for (int line : {1, 2, 190}) l[line - 1] = "x";
    };
    auto trailingEmpty = [](std::vector<std::string>& l) { l.insert(l.end(), {"", ""}); };
    const struct {
        const char* name;
        std::function<void(std::vector<std::string>&)> damage;
        bool setAside;
    } cases[] = {
        {"one line inserted", insert, true},
        {"one line dropped", drop, true},
        {"four values failing", fourBad, true},
        {"three values failing", threeBad, false},
        {"empty lines after the last", trailingEmpty, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        auto lines = Lines(FormatSettings(original, original.windowState));
        c.damage(lines);
        // The damaged lines are joined back into the exact bytes written, so the .bad copy can be
        // compared with them byte for byte.
        const std::string bytes = JoinLines(lines);
        WriteBytes(t.s.paths.settingsFile(), bytes);
        const SettingsLoad load = LoadSettings(t.s);
        const auto bad = t.s.paths.settingsFile().string() + ".bad";
        if (c.setAside) {
            EXPECT_EQ(t.s.settings, DefaultSettings(t.s.paths.programDir.string()));
            EXPECT_EQ(ReadBytes(bad), bytes);
            EXPECT_FALSE(std::filesystem::exists(t.s.paths.settingsFile()));
            ASSERT_EQ(t.view.messages.size(), 1u);
            // The original path is searched with a trailing space so that it cannot match as the
            // prefix of the .bad path named in the same message.
            EXPECT_NE(t.view.messages[0].first.find(t.s.paths.settingsFile().string() + " "),
                      std::string::npos);
            EXPECT_NE(t.view.messages[0].first.find(bad), std::string::npos);
        } else {
            // A kept file must still give the original's values, leave no .bad copy and raise no
            // message.
            EXPECT_EQ(t.s.settings.delaySeconds, original.delaySeconds);
            EXPECT_EQ(t.s.settings.pbnFolder, original.pbnFolder);
            EXPECT_FALSE(std::filesystem::exists(bad));
            EXPECT_TRUE(t.view.messages.empty());
        }
    }
}

TEST(SettingsFile, AFifoAsTheSettingsFileNeitherStopsTheStartNorStaysUnsaid) {
    TestSession t;
    const auto file = t.s.paths.settingsFile();
    // Opening a named pipe for reading blocks until a writer appears, so the load runs inside
    // RunBounded. Each failed check returns its own code from 1 to 6, which end.describe() then
    // reports.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const auto bad = file.string() + ".bad";
    const test::ChildEnd end = test::RunBounded([&] {
        const SettingsLoad load = LoadSettings(t.s);
        if (!load.damaged) return 1;
        if (t.s.settings != DefaultSettings(t.s.paths.programDir.string())) return 2;
        if (t.view.messages.size() != 1) return 3;
        // The defaults speak English; the message names the file and where it went.
        const auto& said = t.view.messages[0];
        if (said.first != "The settings file " + file.string() + " is damaged: it is kept as " +
                              bad + " and the defaults are used.")
            return 4;
        if (said.second != "Quorvantile V5.0") return 5;
        // The next save writes a settings file of its own in the free name.
        if (!SaveSettings(t.s, kWindowNormal).ok()) return 6;
        return 0;
    });
    EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
    // The pipe itself is moved aside: the .bad name still holds a fifo, while the original name
    // now holds the regular file the save wrote.
    EXPECT_EQ(std::filesystem::status(bad).type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

}  // namespace
