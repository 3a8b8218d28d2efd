/*
 * Checks that settings are written as 211 CRLF lines, one value per line and the folder last, and
 * read back with each out-of-range, malformed or missing line replaced by its default and reported
 * by number. FormatSettings and ParseSettings are tested on bytes, and SaveSettings and
 * LoadSettings on files. A FIFO, a device link or an outsized file at the path is renamed to
 * quorv.ini.bad and defaults are used, while a directory there is reported and left. Default
 * window positions from the screen size, and pulling windows back onto the screen, are checked
 * last.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "settings/settings_fixture.h"
#include "support/bounded_child.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

using namespace quorv;
using quorv::test::TempDir;
using namespace quorv::test::settings_fixture;

namespace {

TEST(SettingsFile, DefaultLinesMatchTheGoldenFileByteForByte) {
    const std::string golden = ReadBytes(QUORV_FIXTURES "/settings/default_lines_1_210.ini");
    // An empty read means the fixture was not found, and the byte comparison below would say
    // nothing.
    ASSERT_FALSE(golden.empty());
    TempDir dir;
    const auto file = dir.path() / "quorv.ini";
    // SaveSettings takes the window state apart from the settings; maximised is what the fixture
    // records.
    ASSERT_TRUE(SaveSettings(file, DefaultSettings(kProgram), kWindowMaximised).ok());
    EXPECT_EQ(ReadBytes(file), golden + kProgram + "\r\n");
}

TEST(SettingsFile, WrittenValuesReadBackUnchanged) {
    for (const Settings& original : {DefaultSettings(kProgram), Unusual()}) {
        TempDir dir;
        const auto file = dir.path() / "quorv.ini";
        ASSERT_TRUE(SaveSettings(file, original, original.windowState).ok());
        // Both the defaults and Unusual() format to exactly 211 lines, and a clean read lists no
        // line as defaulted.
        EXPECT_EQ(Lines(ReadBytes(file)).size(), 211u);
        const SettingsLoad load = LoadSettings(file, kProgram);
        EXPECT_TRUE(load.fileFound);
        EXPECT_TRUE(load.error.empty());
        EXPECT_TRUE(load.defaultedLines.empty());
        EXPECT_EQ(load.settings, original);
    }
}

TEST(SettingsFile, FolderLineIsTakenWhole) {
    for (std::string folder : {"", " starts with a blank, has commas, ", "\"quoted\"", "Città/è"}) {
        Settings s = DefaultSettings(kProgram);
        s.pbnFolder = folder;
        // The folder is the whole last line: leading blanks, commas, quotes and non-ASCII bytes
        // survive, and an empty folder comes back empty instead of defaulting.
        EXPECT_EQ(ParseSettings(FormatSettings(s, 2), kProgram).settings.pbnFolder, folder);
    }
}

struct LineCase {
    std::function<void(Settings&)> change;
    int line;
    std::string text;
};

TEST(SettingsFile, EachValueGoesToItsLine) {
    const LineCase cases[] = {
        {[](Settings& s) { s.musicOn = false; }, 1, " 0 "},
        {[](Settings& s) { s.cardsTopDown = false; }, 17, " 0 "},
        {[](Settings& s) { s.delaySeconds = 7; }, 19, " 7 "},
        {[](Settings& s) { s.systemTheyB = 1; }, 23, " 1 "},
        {[](Settings& s) { s.systems[0][conv::interference] = false; }, 24, " 0 "},
        {[](Settings& s) { s.systems[1][conv::romanKeyCard] = true; }, 111, "-1 "},
        {[](Settings& s) { s.systems[2][conv::jumpOvercallStrong] = true; }, 167, "-1 "},
        // The switches' positions are the file format: 24 + 48 * set + index.
        {[](Settings& s) { s.systems[0][conv::longestSuitFirst] = true; }, 25, "-1 "},
        {[](Settings& s) { s.systems[0][conv::staymanBasic] = true; }, 48, "-1 "},
        {[](Settings& s) { s.systems[0][conv::oneNTDefenceAstro] = false; }, 59, " 0 "},
        {[](Settings& s) { s.systems[1][conv::oneNTDefenceLandy] = false; }, 108, " 0 "},
        {[](Settings& s) { s.systems[2][conv::oneNTDefenceCappelletti] = false; }, 157, " 0 "},
        {[](Settings& s) { s.systems[2][conv::jumpOvercallWeak] = false; }, 165, " 0 "},
        {[](Settings& s) { s.columns[0].playByGib = true; }, 168, "-1 "},
        {[](Settings& s) { s.columns[2].gibSeconds = 33; }, 180, " 33 "},
        {[](Settings& s) { s.columns[3].suitPreferenceCarding = 0; }, 187, " 0 "},
        {[](Settings& s) { s.cardBack = 5; }, 188, " 5 "},
        {[](Settings& s) { s.historyWindow.top = -20; }, 190, "-20 "},
        {[](Settings& s) { s.commentWindow.left = 99; }, 205, " 99 "},
        {[](Settings& s) { s.showPbnComments = false; }, 207, " 0 "},
        {[](Settings& s) { s.language = Language::French; }, 208, " 0 "},
        {[](Settings& s) { s.showPlayedCards = false; }, 210, " 0 "},
        {[](Settings& s) { s.pbnFolder = "x"; }, 211, "x"},
    };
    // Each case changes one value from the defaults, so a value landing on the wrong line shows.
    for (const auto& c : cases) {
        Settings s = DefaultSettings(kProgram);
        c.change(s);
        const auto lines = Lines(FormatSettings(s, 2));
        ASSERT_EQ(lines.size(), 211u);
        EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
    }
}

TEST(SettingsFile, WindowStateLineComesFromTheWindowAtSaveTime) {
    for (int now : {kWindowNormal, kWindowMinimised, kWindowMaximised}) {
        Settings s = DefaultSettings(kProgram);
        s.windowState = kWindowMaximised;
        // The second argument, not s.windowState, fills the window state line, and parsing takes
        // the state from that line.
        const std::string bytes = FormatSettings(s, now);
        EXPECT_EQ(Lines(bytes)[kWindowStateLine - 1], " " + std::to_string(now) + " ");
        EXPECT_EQ(ParseSettings(bytes, kProgram).settings.windowState, now);
    }
}

TEST(SettingsFile, MissingFileGivesDefaultsAndWritesNothing) {
    TempDir dir;
    const auto file = dir.path() / "quorv.ini";
    const SettingsLoad load = LoadSettings(file, kProgram);
    EXPECT_FALSE(load.fileFound);
    EXPECT_TRUE(load.error.empty());
    EXPECT_EQ(load.settings, DefaultSettings(kProgram));
    // Loading never creates a missing file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// What the start-up finds under the settings file's name, made in `dir`.
enum class Planted { Fifo, LinkToZero, LinkToNull, TooLarge };

// Each kind puts something under the file's name that a plain read should not consume: a FIFO,
// links to the endless /dev/zero and the empty /dev/null, or a regular file over the size limit.
void Plant(Planted what, const std::filesystem::path& file) {
    switch (what) {
        case Planted::Fifo:
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            break;
        case Planted::LinkToZero:
            std::filesystem::create_symlink("/dev/zero", file);
            break;
        case Planted::LinkToNull:
            std::filesystem::create_symlink("/dev/null", file);
            break;
        case Planted::TooLarge: {
            // Whole lines, each value valid, but a folder no system could hold.
            Settings o = DefaultSettings(kProgram);
            // The folder alone is kMostSettingsBytes long, so with the other lines the file passes
            // that limit, as the final size check confirms.
            o.pbnFolder = std::string(kMostSettingsBytes, 'f');
            WriteBytes(file, FormatSettings(o, o.windowState));
            break;
        }
    }
}

TEST(SettingsFile, AFifoADeviceOrAnOutsizedFileIsSetAsideUnreadAndTheDefaultsUsed) {
    const struct {
        const char* name;
        Planted what;
    } cases[] = {
        {"FIFO", Planted::Fifo},
        {"link to /dev/zero", Planted::LinkToZero},
        {"link to /dev/null", Planted::LinkToNull},
        {"too large", Planted::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.path() / "quorv.ini";
        const auto bad = dir.path() / "quorv.ini.bad";
        Plant(c.what, file);
        // The load runs through test::RunBounded and reports by exit code: 1 to 3 name the failed
        // check, 0 means all held, and the test needs a normal exit with 0.
        const test::ChildEnd end = test::RunBounded([&] {
            const SettingsLoad load = LoadSettings(file, kProgram);
            if (!load.fileFound || !load.damaged || !load.error.empty()) return 1;
            if (load.settings != DefaultSettings(kProgram)) return 2;
            return load.setAsideAs == bad ? 0 : 3;
        });
        EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
        // Only the name moved: the node, the link and what it points to stay.
        std::error_code ec;
        // symlink_status does not follow links, so a link left under the old name would fail this
        // even if its target is gone.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file, ec)));
        const auto kept = std::filesystem::symlink_status(bad, ec).type();
        switch (c.what) {
            case Planted::Fifo:
                EXPECT_EQ(kept, std::filesystem::file_type::fifo);
                break;
            case Planted::LinkToZero:
            case Planted::LinkToNull:
                EXPECT_EQ(kept, std::filesystem::file_type::symlink);
                // is_character_file follows the renamed link, showing that it still reaches the
                // device.
                EXPECT_TRUE(std::filesystem::is_character_file(bad));
                break;
            case Planted::TooLarge:
                EXPECT_EQ(kept, std::filesystem::file_type::regular);
                EXPECT_GT(std::filesystem::file_size(bad), kMostSettingsBytes);
                break;
        }
    }
}

TEST(SettingsFile, AFolderOrARefusedFileIsReportedAndLeftInPlace) {
    TempDir dir;
    const auto file = dir.path() / "quorv.ini";
    std::filesystem::create_directory(file);
    // A directory counts as found but not damaged: the error names the path, the directory stays,
    // and nothing is renamed.
    const SettingsLoad load = LoadSettings(file, kProgram);
    EXPECT_TRUE(load.fileFound);
    EXPECT_FALSE(load.damaged);
    EXPECT_NE(load.error.find(file.string()), std::string::npos) << load.error;
    EXPECT_EQ(load.settings, DefaultSettings(kProgram));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "quorv.ini.bad"));
    // A link to nothing is no file at all.
    const auto dangling = dir.path() / "dangling.ini";
    std::filesystem::create_symlink(dir.path() / "gone.ini", dangling);
    // A link whose target is absent is treated as no file and left where it is.
    const SettingsLoad none = LoadSettings(dangling, kProgram);
    EXPECT_FALSE(none.fileFound);
    EXPECT_FALSE(none.damaged);
    EXPECT_EQ(none.settings, DefaultSettings(kProgram));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
}

struct DamageCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> damage;
    std::function<void(Settings& expected)> defaults;  // applied to Unusual()
    // Expected 1-based line numbers, ascending, compared in order with what the parser reports.
    std::vector<int> defaultedLines;
};

TEST(SettingsFile, DamagedValuesTakeTheirDefaultsAndTheRestLoads) {
    const Settings def = DefaultSettings(kProgram);
    // Returns a change that replaces the given 1-based line of the formatted file.
    auto set = [](int line, std::string text) {
        return [line, text](std::vector<std::string>& l) { l[line - 1] = text; };
    };
    // Rejected values include language 2, card back 9, system 4, delay 11 or -1, flags other than
    // 0 and -1, and colour 16777216, one past 24 bits. Column values fall back to fixed numbers: 1
    // for attitude carding, 10 for GIB seconds outside 1 to 600.
    const DamageCase cases[] = {
        {"language 2", set(208, " 2 "), [&](Settings& e) { e.language = def.language; }, {208}},
        {"card back 9", set(188, " 9 "), [&](Settings& e) { e.cardBack = def.cardBack; }, {188}},
        {"system 4", set(20, " 4 "), [&](Settings& e) { e.systemWeA = def.systemWeA; }, {20}},
        {"pairs scoring 3",
         set(18, " 3 "),
         [&](Settings& e) { e.pairsScoring = def.pairsScoring; },
         {18}},
        {"window state 3",
         set(209, " 3 "),
         [&](Settings& e) { e.windowState = def.windowState; },
         {209}},
        {"delay 11",
         set(19, " 11 "),
         [&](Settings& e) { e.delaySeconds = def.delaySeconds; },
         {19}},
        {"delay -1", set(19, "-1 "), [&](Settings& e) { e.delaySeconds = def.delaySeconds; }, {19}},
        {"flag 1", set(1, " 1 "), [&](Settings& e) { e.musicOn = def.musicOn; }, {1}},
        {"flag -2", set(2, "-2 "), [&](Settings& e) { e.speechOn = def.speechOn; }, {2}},
        {"carding -1",
         set(171, "-1 "),
         [&](Settings& e) { e.columns[0].attitudeCarding = 1; },
         {171}},
        {"GIB time 0", set(170, " 0 "), [&](Settings& e) { e.columns[0].gibSeconds = 10; }, {170}},
        {"GIB time 601",
         set(170, " 601 "),
         [&](Settings& e) { e.columns[0].gibSeconds = 10; },
         {170}},
        {"colour above 24 bits",
         set(189, " 16777216 "),
         [&](Settings& e) { e.desktopColor = def.desktopColor; },
         {189}},
        {"not a number", set(10, "abc"), [](Settings&) {}, {10}},
        {"empty line", set(9, ""), [&](Settings& e) { e.allowTakeback = def.allowTakeback; }, {9}},
        {"split line",
         set(19, " 10  3 "),
         [&](Settings& e) { e.delaySeconds = def.delaySeconds; },
         {19}},
        {"number with a comma",
         set(19, " 10,3 "),
         [&](Settings& e) { e.delaySeconds = def.delaySeconds; },
         {19}},
        {"overflow",
         set(190, " 99999999999 "),
         [&](Settings& e) { e.historyWindow.top = def.historyWindow.top; },
         {190}},
        {"no scoring mode",
         set(6, " 0 "),
         [&](Settings& e) {
             e.rubberMode = true;
             e.mitchellMode = false;
         },
         {4, 5, 6}},
        {"two scoring modes",
         set(5, "-1 "),
         [&](Settings& e) {
             e.rubberMode = true;
             e.mitchellMode = false;
         },
         {4, 5, 6}},
        {"two two-level openings in set 1",
         set(23 + 48 + conv::twoClubsStrong + 1, "-1 "),
         [&](Settings& e) {
             for (int k = conv::twoBidsNatural; k <= conv::twoDiamondsFlannery; ++k)
                 e.systems[1][k] = def.systems[1][k];
         },
         {80, 81, 82, 83, 84}},
        {"no 1NT defence in set 2",
         set(23 + 96 + conv::oneNTDefenceCappelletti + 1, " 0 "),
         [&](Settings& e) { e.systems[2][conv::oneNTDefenceCappelletti] = true; },
         {154, 155, 156, 157}},
        {"ends after line 200",
         [](std::vector<std::string>& l) { l.resize(200); },
         [&](Settings& e) {
             // Each line from 201 to 211 is lost. Of gameDataWindow only the left edge is among
             // them, so its other field keeps Unusual()'s value.
             e.showGameData = def.showGameData;
             e.showPbnComments = def.showPbnComments;
             e.language = def.language;
             e.windowState = def.windowState;
             e.showPlayedCards = def.showPlayedCards;
             e.pbnFolder = def.pbnFolder;
             e.gameDataWindow.left = def.gameDataWindow.left;
             e.biddingBox = def.biddingBox;
             e.commentWindow = def.commentWindow;
         },
         {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}},
        {"no folder line",
         [](std::vector<std::string>& l) { l.resize(210); },
         [&](Settings& e) { e.pbnFolder = kProgram; },
         {211}},
    };
    // Defaults are applied to Unusual() field by field, so a case that resets too much or too
    // little fails. A missing folder line, for instance, gives kProgram.
    const Settings original = Unusual();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = Lines(FormatSettings(original, original.windowState));
        c.damage(lines);
        // Parsing the joined lines checks the damage handling with no file at all.
        const SettingsLoad load = ParseSettings(JoinLines(lines), kProgram);
        Settings expected = original;
        c.defaults(expected);
        EXPECT_EQ(load.settings, expected);
        EXPECT_EQ(load.defaultedLines, c.defaultedLines);
    }
}

TEST(SettingsFile, ReadsLfOnlyFilesAndSkipsAByteOrderMark) {
    const Settings original = Unusual();
    std::string bytes = FormatSettings(original, original.windowState);
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    EXPECT_EQ(ParseSettings(lf, kProgram).settings, original);
    EXPECT_EQ(ParseSettings("\xEF\xBB\xBF" + bytes, kProgram).settings, original);
}

TEST(SettingsFile, FailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    const auto file = dir.path() / "quorv.ini";
    const std::string old = FormatSettings(DefaultSettings(kProgram), 2);
    WriteBytes(file, old);
    // The disk takes no more than 100 bytes of the new file.
    Status st;
    {
        // The size limit lasts only for this block, so reading the old file afterwards is not
        // limited.
        quorv::test::FileSizeLimit full(100);
        st = SaveSettings(file, Unusual(), 1);
    }
    EXPECT_FALSE(st.ok());
    // The old bytes survive a save that could not finish writing the new file.
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "the temporary file is gone";
}

TEST(SettingsFile, SaveIntoAFolderThatCannotExistFails) {
    TempDir dir;
    WriteBytes(dir.path() / "plain-file", "x");
    // The parent path is a regular file, so the target's folder cannot exist and the save must
    // fail.
    EXPECT_FALSE(SaveSettings(dir.path() / "plain-file" / "quorv.ini", Unusual(), 1).ok());
}

struct PositionsCase {
    int w, h;
    int gamesLeft;
};

TEST(SettingsFile, DefaultPositionsFollowTheScreen) {
    const PositionsCase cases[] = {
        {19200, 16200, 3932},  // (19200 - 9735) / 2 = 4732.5, cut to 4732
        {9736, 9000, -800},    // half of 1 is cut to 0
        {9000, 9000, -1167},   // half of -735 is cut towards zero: -367
        {9734, 9000, -800},    // half of -1 is cut to 0
    };
    for (const auto& c : cases) {
        Settings s = Unusual();
        SetDefaultPositions(s, c.w, c.h);
        EXPECT_EQ(s.historyWindow, (WindowPos{140, c.w - 4535}));
        EXPECT_EQ(s.handsWindow, (WindowPos{100, c.w - 2920}));
        EXPECT_EQ(s.scoreWindow, (WindowPos{c.h - 3990, 160}));
        EXPECT_EQ(s.biddingBox, (WindowPos{c.h - 3100, 100}));
        EXPECT_EQ(s.estimatesWindow, (WindowPos{1660, c.w - 4140}));
        EXPECT_EQ(s.gamesWindow, (WindowPos{c.h - 4465, c.gamesLeft}));
        // The game-data window shares the estimates window's position, and the comment window the
        // score window's.
        EXPECT_EQ(s.gameDataWindow, s.estimatesWindow);
        EXPECT_EQ(s.commentWindow, s.scoreWindow);
        // Nothing else moves.
        Settings rest = s;
        // Blanking the eight positions on both sides compares every other field, showing that only
        // those windows move.
        rest.historyWindow = rest.handsWindow = rest.scoreWindow = rest.biddingBox =
            rest.estimatesWindow = rest.gamesWindow = rest.gameDataWindow = rest.commentWindow =
                WindowPos{};
        Settings restOriginal = Unusual();
        restOriginal.historyWindow = restOriginal.handsWindow = restOriginal.scoreWindow =
            restOriginal.biddingBox = restOriginal.estimatesWindow = restOriginal.gamesWindow =
                restOriginal.gameDataWindow = restOriginal.commentWindow = WindowPos{};
        EXPECT_EQ(rest, restOriginal);
    }
}

TEST(SettingsFile, WindowsAreBroughtOntoTheScreen) {
    Settings s = DefaultSettings("");
    s.gamesWindow = {2147483647, 2147483647};
    s.historyWindow = {-2147483647 - 1, -5000};
    s.handsWindow = {300, 400};
    // Arguments are left, top, width and height. An outsized position is pulled to 600 short of
    // the right and bottom edges, the lowest int goes to the origin without overflow, and a window
    // already inside stays put.
    BringWindowsOnScreen(s, 0, 0, 12000, 9000);
    EXPECT_EQ(s.gamesWindow, (WindowPos{9000 - 600, 12000 - 600}));
    EXPECT_EQ(s.historyWindow, (WindowPos{0, 0}));
    EXPECT_EQ(s.handsWindow, (WindowPos{300, 400}));
    // With the screen starting at left 1500 and top 300, the window at the old origin moves to the
    // new corner.
    BringWindowsOnScreen(s, 1500, 300, 12000, 9000);
    EXPECT_EQ(s.historyWindow, (WindowPos{300, 1500}));
}

}  // namespace
