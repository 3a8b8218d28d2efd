/*
 * Tests for the main window, each run against a fresh `Window` fixture that pairs a test session
 * and its fake view with an `frmQuorvant` built over that session. Most tests first call
 * `Form_Load` with a command line, reading any settings file that `writeSettings` put in the
 * session folder. They then drive the window through `Toolbar1_ButtonClick`, menu-action triggers,
 * command-state functions or `applyLanguage`. Results are checked on session state, action
 * enablement, check marks, button pictures, status panels, and on what the fake view said, asked
 * or showed, or what was saved to disk. Hooks stand in for program end, music, media, the game
 * list and gib, so their calls and their order can be counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QToolBar>
#include <fstream>
#include <vector>

#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "flow/pacing.h"
#include "flow/startup.h"
#include "model/helpers.h"
#include "settings/captions.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "support/refused_files.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// A main window over a test session whose exit is recorded, not performed.
struct Window {
    // Declared before `w` on purpose: members are built in declaration order, and `w` takes `t.s`
    // in its initialiser, so the session must already exist.
    test::TestSession t;
    frmQuorvant w{t.s};
    // Counts calls to the `endProgram` hook; an exit that completes raises it to 1 instead of
    // ending the process.
    int ended = 0;
    Window() {
        // Points every program path into the session's own folder, so settings and gib files are
        // created and checked there; this runs after `w` is built but before any `Form_Load`.
        t.s.paths = Paths::At(t.dir.path());
        w.hooks.endProgram = [this](int) { ++ended; };
    }
    // A settings file made from the defaults changed by `change`.
    template <class F>
    void writeSettings(F change) {
        // Starts from the defaults for the program folder, so a test names only the options it
        // changes; the file is saved with the defaults' own window state.
        Settings o = DefaultSettings(t.s.paths.programDir.string());
        change(o);
        // ASSERT in a void member returns from it on failure, so the test goes on without the
        // file.
        ASSERT_TRUE(SaveSettings(t.s.paths.settingsFile(), o, o.windowState).ok());
    }
    Settings readSettings() {
        // Reads back what is on disk, not the live settings, so tests can tell a saved change from
        // one held only in memory.
        return LoadSettings(t.s.paths.settingsFile(), t.s.paths.programDir.string()).settings;
    }
    bool enabledButton(const std::string& key) { return w.button(key)->isEnabled(); }
    bool enabledMenu(const std::string& name) { return w.menuItem(name)->isEnabled(); }
    bool checked(const std::string& name) { return w.menuItem(name)->isChecked(); }
    std::string panel(int n) { return w.statusPanel(n)->text().toStdString(); }
};

// Creates or truncates the file with one line; only its existence matters to the tests.
void Touch(const std::filesystem::path& p) { std::ofstream(p) << "x\n"; }

}  // namespace

TEST(MainWindow, MenuTreeAndToolbarAreComplete) {
    Window x;
    const auto& tree = MenuTree();
    // Ten menus; every item except the "-" separators must have a matching action on the window.
    ASSERT_EQ(tree.size(), 10u);
    for (const auto& m : tree) {
        for (const auto& item : m.items) {
            if (item.name == "-") continue;
            EXPECT_NE(x.w.menuItem(item.name), nullptr) << item.name;
        }
    }
    int buttons = 0;
    // Toolbar positions are 1-based; positions 4, 10, 14 and 18 must be separators and all others
    // buttons, 26 buttons in all.
    for (int pos = 1; pos <= kToolbarButtons; ++pos) {
        QAction* a = x.w.buttonAt(pos);
        ASSERT_NE(a, nullptr) << pos;
        const bool separator = pos == 4 || pos == 10 || pos == 14 || pos == 18;
        EXPECT_EQ(a->isSeparator(), separator) << pos;
        if (!separator) ++buttons;
    }
    EXPECT_EQ(buttons, 26);
    // `buttonAt` by position and `button` by key must give the same action object.
    EXPECT_EQ(x.w.buttonAt(9), x.w.button("Claim"));
    EXPECT_EQ(x.w.buttonAt(30), x.w.button("Exit"));
}

TEST(MainWindow, StartWithoutSettingsFile) {
    Window x;
    x.w.Form_Load("");
    EXPECT_EQ(x.w.windowTitle().toStdString(), "Quorvantile V5.0");
    // Nothing is written when there is no settings file.
    EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.settingsFile()));
    EXPECT_EQ(x.panel(5), "0");
    EXPECT_EQ(x.panel(7), "0");
    for (const auto& c : x.t.s.table.cards) EXPECT_FALSE(c.visible);
    EXPECT_TRUE(x.t.s.run.playStopped);
    EXPECT_EQ(x.t.s.game.humanSeatPlusOne, 3);
    EXPECT_EQ(x.t.s.game.dealer, West);
    EXPECT_EQ(x.t.s.game.helpKey, "Main window");
    EXPECT_FALSE(x.t.s.run.playPaced);
}

// Both option values are tried: messages and PBN comments get a check mark that is the inverse of
// their option, while comments, speaking and music follow theirs. The claim item is unchecked and
// its picture is 12 either way.
TEST(MainWindow, StartSetsCheckMarksAndPicturesFromTheOptions) {
    for (bool on : {true, false}) {
        Window x;
        x.writeSettings([on](Settings& o) {
            o.hideMessages = on;
            o.showPbnComments = on;
            o.showComments = on;
            o.speechOn = on;
            o.musicOn = on;
            o.cardsTopDown = on;
        });
        x.w.Form_Load("");
        EXPECT_EQ(x.checked("mnuMessages"), !on);
        EXPECT_EQ(x.checked("mnuPBNcomments"), !on);
        EXPECT_EQ(x.checked("mnuComments"), on);
        EXPECT_EQ(x.checked("mnuSpeaking"), on);
        EXPECT_EQ(x.checked("mnuMusic"), on);
        EXPECT_FALSE(x.checked("mnuClaim"));
        EXPECT_EQ(x.w.buttonPicture("Speaking"), on ? 30 : 20);
        EXPECT_EQ(x.w.buttonPicture("Music"), on ? 31 : 21);
        EXPECT_EQ(x.w.buttonPicture("TopDown"), on ? 17 : 18);
        EXPECT_EQ(x.w.buttonPicture("Claim"), 12);
    }
}

// The saved score-window position is ignored and recomputed from the screen size. For a 1920×1080
// screen: top = 1080*15 - 4980 - 300 = 10920, left = 1920*15/2 - 2220 = 12180.
TEST(MainWindow, ScoreWindowOpensBottomCentreAtEveryStart) {
    Window x;
    x.writeSettings([](Settings& o) { o.scoreWindow = {123, 456}; });
    x.w.Form_Load("");
    QSize screen = x.w.screen()->size();
    EXPECT_EQ(x.t.s.settings.scoreWindow.top, screen.height() * 15 - 4980 - 300);
    EXPECT_EQ(x.t.s.settings.scoreWindow.left, screen.width() * 15 / 2 - 4440 / 2);
}

TEST(MainWindow, CommandStatesAfterAPlainStart) {
    Window x;
    x.w.Form_Load("");
    // After a plain start, the commands that need a deal in hand are disabled on both toolbar and
    // menu, and the rest are enabled.
    for (const char* key : {"Show", "Bid", "Play", "Claim", "Modify"})
        EXPECT_FALSE(x.enabledButton(key)) << key;
    for (const char* name : {"mnuShow", "mnuStartBid", "mnuStartPlay", "mnuClaim", "mnuModify"})
        EXPECT_FALSE(x.enabledMenu(name)) << name;
    for (const char* key : {"Deal", "ReDeal", "Conditioned", "Edit", "Human", "LoadPBN", "SavePBN",
                            "Exit", "Help", "BidOptions", "PlayOptions", "Print", "Viewer"})
        EXPECT_TRUE(x.enabledButton(key)) << key;
    EXPECT_TRUE(x.enabledMenu("mnuHide"));
    EXPECT_TRUE(x.enabledMenu("mnuChangeConstraints"));
}

struct GreetingCase {
    bool waveOut;
    bool speech;
    Language lang;
    bool greeted;
};

// The spoken welcome needs wave output and speech both on, and a language other than Italian;
// removing any one of the three stops it.
TEST(MainWindow, GreetingNeedsSoundSpeechAndNotItalian) {
    const GreetingCase cases[] = {
        {true, true, Language::English, true},   {true, true, Language::French, true},
        {true, true, Language::Italian, false},  {false, true, Language::English, false},
        {true, false, Language::English, false},
    };
    for (const auto& c : cases) {
        Window x;
        x.t.view.waveOut = c.waveOut;
        x.writeSettings([&c](Settings& o) {
            o.speechOn = c.speech;
            o.language = c.lang;
        });
        x.w.Form_Load("");
        // A greeting counts only if "welcome" is the first phrase said.
        const bool greeted = !x.t.view.said.empty() && x.t.view.said[0] == "welcome";
        EXPECT_EQ(greeted, c.greeted) << static_cast<int>(c.lang) << c.waveOut << c.speech;
    }
}

struct CommandLineCase {
    std::string file;  // created in the folder unless empty
    std::string line;  // "%" stands for the folder
    bool viewer;
};

// Both extension cases, quoted or not, open the viewer. A .txt file, a missing .pbn and a lone
// quote start normally with the welcome.
TEST(MainWindow, CommandLineOpensTheViewerForAPbnFile) {
    const CommandLineCase cases[] = {
        {"a.pbn", "%/a.pbn", true},  {"a.pbn", "\"%/a.pbn\"", true},
        {"b.PBN", "%/b.PBN", true},  {"b.PBN", "\"%/b.PBN\"", true},
        {"c.txt", "%/c.txt", false}, {"", "%/missing.pbn", false},
        {"", "\"", false},
    };
    for (const auto& c : cases) {
        Window x;
        x.t.view.waveOut = true;
        x.writeSettings([](Settings& o) { o.speechOn = true; });
        std::string opened;
        int openings = 0;
        // Records the path the window hands to the game list, and how many times it does so.
        x.w.hooks.openGameList = [&](const std::string& f) {
            opened = f;
            ++openings;
        };
        const std::string dir = x.t.dir.path().string();
        if (!c.file.empty()) Touch(x.t.dir.path() / c.file);
        std::string line = c.line;
        // Only the first "%" is replaced with the folder path.
        if (auto p = line.find('%'); p != std::string::npos) line.replace(p, 1, dir);
        x.w.Form_Load(line);
        EXPECT_EQ(x.t.s.run.pbnViewerOn, c.viewer) << line;
        EXPECT_EQ(openings, c.viewer ? 1 : 0) << line;
        if (c.viewer) {
            // Surrounding quotes are stripped, and the path passed on is the folder, "/" and the
            // name.
            EXPECT_EQ(opened, dir + "/" + c.file);
            EXPECT_EQ(x.panel(10), "Viewer");
            EXPECT_EQ(x.w.menuItem("mnuViewerON")->text().toStdString(), "&Set PBN Viewer OFF");
            for (const char* key : {"Deal", "Conditioned", "ReDeal", "Play", "Bid"})
                EXPECT_FALSE(x.enabledButton(key)) << key;
            EXPECT_FALSE(x.enabledMenu("mnuChangeConstraints"));
            // Starting in viewer mode speaks no welcome.
            EXPECT_TRUE(x.t.view.said.empty());
            EXPECT_TRUE(std::filesystem::exists(x.t.s.paths.settingsFile()));
        } else {
            EXPECT_TRUE(x.enabledButton("Deal"));
            // On a normal start, exactly one phrase is said, and it is the welcome.
            ASSERT_EQ(x.t.view.said.size(), 1u);
            EXPECT_EQ(x.t.view.said[0], "welcome");
        }
    }
}

// Started with a PBN name that holds no file to read: the window says why in
// the player's language, as Load PBN does, and starts as without it. Other
// names are passed over.
TEST(MainWindow, CommandLineNamesAPbnNameThatHoldsNoFile) {
    struct Case {
        std::string name;
        test::Refused what;
        Language lang;
        bool named;  // else passed over without a word
    };
    std::vector<Case> cases;
    // Every refusal language is crossed with every kind of refusal for "c.pbn". An upper-case
    // "FIFO.PBN" is named too, while "fifo.txt" is passed over because it lacks the PBN extension.
    for (Language lang : test::kRefusalLanguages)
        for (test::Refused what : test::kRefused) cases.push_back({"c.pbn", what, lang, true});
    cases.push_back({"FIFO.PBN", test::Refused::Fifo, Language::English, true});
    cases.push_back({"fifo.txt", test::Refused::Fifo, Language::English, false});
    for (const auto& c : cases) {
        Window x;
        x.writeSettings([&c](Settings& o) { o.language = c.lang; });
        int openings = 0;
        x.w.hooks.openGameList = [&](const std::string&) { ++openings; };
        const auto file = x.t.dir.path() / c.name;
        // Kinds of refused file that cannot be made here are skipped rather than failed.
        if (!test::MakeRefused(c.what, file)) continue;
        // The expected message is the full path followed by the language's words for that refusal.
        const std::string words = file.string() + test::RefusedWords(c.what, c.lang);
        SCOPED_TRACE(words);
        x.w.Form_Load("\"" + file.string() + "\"");
        if (c.named) {
            ASSERT_EQ(x.t.view.messages.size(), 1u);
            EXPECT_EQ(x.t.view.messages[0].first, words);
            // The message box uses the program title as its caption.
            EXPECT_EQ(x.t.view.messages[0].second, ProgramTitle());
        } else {
            EXPECT_TRUE(x.t.view.messages.empty());
        }
        EXPECT_FALSE(x.t.s.run.pbnViewerOn);
        EXPECT_EQ(openings, 0);
        EXPECT_NE(x.panel(10), "Viewer");
        // A refused file leaves the window as after a plain start, with Deal and Conditioned still
        // usable.
        for (const char* key : {"Deal", "Conditioned"}) EXPECT_TRUE(x.enabledButton(key)) << key;
    }
}

TEST(MainWindow, ToolbarDispatchByKey) {
    Window x;
    x.w.Form_Load("");
    int deals = 0, shows = 0, showMenu = 0;
    x.w.onMenu("mnuDealRandom", [&] { ++deals; });
    x.w.onMenu("mnuShow", [&] { ++showMenu; });
    x.w.onButton("Show", [&] { ++shows; });
    // The "Deal" key routes to the `mnuDealRandom` handler, both by key dispatch and by triggering
    // the button, so each route counts once.
    x.w.Toolbar1_ButtonClick("Deal");
    x.w.button("Deal")->trigger();
    EXPECT_EQ(deals, 2);
    // A Key equal to none does nothing; a disabled command does not run.
    x.w.Toolbar1_ButtonClick("deal");
    x.w.Toolbar1_ButtonClick("Nothing");
    EXPECT_EQ(deals, 2);
    // With Show enabled, the button's own handler runs and the `mnuShow` handler does not.
    EnableShowCommand(x.t.s.commands);
    x.w.Toolbar1_ButtonClick("Show");
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(showMenu, 0);
    DisableShowCommand(x.t.s.commands);
    // Once Show is disabled, neither the button click nor the menu trigger reaches any handler.
    x.w.Toolbar1_ButtonClick("Show");
    x.w.menuItem("mnuShow")->trigger();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(showMenu, 0);
}

TEST(MainWindow, CommandStateOperationsReachTheActions) {
    Window x;
    x.w.Form_Load("");
    // Disabling Load and Save PBN turns off only the toolbar buttons; their menu items stay
    // enabled.
    DisableLoadPbnCommand(x.t.s.commands);
    DisableSavePbnCommand(x.t.s.commands);
    EXPECT_FALSE(x.enabledButton("LoadPBN"));
    EXPECT_FALSE(x.enabledButton("SavePBN"));
    EXPECT_TRUE(x.enabledMenu("mnuLoadPBN"));
    EXPECT_TRUE(x.enabledMenu("mnuSavePBN"));
    // Disabling the conditioned commands also disables changing constraints.
    DisableConditionedCommands(x.t.s.commands);
    EXPECT_FALSE(x.enabledMenu("mnuConditioned"));
    EXPECT_FALSE(x.enabledMenu("mnuChangeConstraints"));
    EnableShowCommand(x.t.s.commands);
    DisableShowCommand(x.t.s.commands);
    EXPECT_FALSE(x.enabledMenu("mnuShow"));
    EXPECT_TRUE(x.enabledMenu("mnuHide"));
    // Disabling the card-layout commands affects the TopDown button and both layout menu items.
    DisableCardLayoutCommands(x.t.s.commands);
    EXPECT_FALSE(x.enabledButton("TopDown"));
    EXPECT_FALSE(x.enabledMenu("mnuLeftRight"));
    EXPECT_FALSE(x.enabledMenu("mnuTopDown"));
}

TEST(MainWindow, ClaimChosenTwiceRestoresThePace) {
    Window x;
    x.w.Form_Load("");
    EnableClaimCommand(x.t.s.commands);
    x.t.s.run.playPaced = true;
    // The first claim turns pacing off and shows picture 27 with a check mark. The second, via the
    // menu, restores pacing, picture 12 and the unchecked item.
    x.w.Toolbar1_ButtonClick("Claim");
    EXPECT_FALSE(x.t.s.run.playPaced);
    EXPECT_EQ(x.w.buttonPicture("Claim"), 27);
    EXPECT_TRUE(x.checked("mnuClaim"));
    x.w.menuItem("mnuClaim")->trigger();
    EXPECT_TRUE(x.t.s.run.playPaced);
    EXPECT_EQ(x.w.buttonPicture("Claim"), 12);
    EXPECT_FALSE(x.checked("mnuClaim"));
}

TEST(MainWindow, DelayAsksAndKeepsTheValueOnCancel) {
    Window x;
    x.w.Form_Load("");
    x.t.s.settings.delaySeconds = 3;
    // The answers are used one per prompt, in order. "12" is clamped to 10, cancel (nullopt) and
    // an empty reply keep 10, and "2.5" gives 2. None of these is saved to disk.
    x.t.view.textAnswers = {std::optional<std::string>("12"), std::nullopt, std::string(""),
                            std::string("2.5")};
    x.w.menuItem("mnuDelay")->trigger();
    EXPECT_EQ(x.t.s.settings.delaySeconds, 10);
    x.w.menuItem("mnuDelay")->trigger();
    EXPECT_EQ(x.t.s.settings.delaySeconds, 10);
    x.w.menuItem("mnuDelay")->trigger();
    EXPECT_EQ(x.t.s.settings.delaySeconds, 10);
    x.w.menuItem("mnuDelay")->trigger();
    EXPECT_EQ(x.t.s.settings.delaySeconds, 2);
    ASSERT_FALSE(x.t.view.prompts.empty());
    EXPECT_EQ(x.t.view.prompts[0], "Input delay value (0..10)");
    EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.settingsFile()));
}

TEST(MainWindow, ViewerToggleFlipsPanelAndCaption) {
    Window x;
    x.w.Form_Load("");
    // The toolbar key and the menu item toggle the same viewer state, panel 10 text and menu
    // caption.
    x.w.Toolbar1_ButtonClick("Viewer");
    EXPECT_TRUE(x.t.s.run.pbnViewerOn);
    EXPECT_EQ(x.panel(10), "Viewer");
    EXPECT_EQ(x.w.menuItem("mnuViewerON")->text().toStdString(), "&Set PBN Viewer OFF");
    x.w.menuItem("mnuViewerON")->trigger();
    EXPECT_FALSE(x.t.s.run.pbnViewerOn);
    EXPECT_EQ(x.panel(10), "Play");
    EXPECT_EQ(x.w.menuItem("mnuViewerON")->text().toStdString(), "&Set PBN Viewer ON");
}

TEST(MainWindow, MusicAndSpeechSwitchPicturesAndSound) {
    Window x;
    x.w.Form_Load("");
    int starts = 0, stops = 0;
    x.w.hooks.startMusic = [&] { ++starts; };
    x.w.hooks.stopMusic = [&] { ++stops; };
    // Starts from whatever the defaults give, so the test holds for either starting value. Turning
    // music off calls only the stop hook and shows picture 21; turning it on calls only the start
    // hook and shows 31.
    const bool music = x.t.s.settings.musicOn;
    x.w.Toolbar1_ButtonClick("Music");
    EXPECT_EQ(x.t.s.settings.musicOn, !music);
    EXPECT_EQ(x.w.buttonPicture("Music"), music ? 21 : 31);
    EXPECT_EQ(stops, music ? 1 : 0);
    EXPECT_EQ(starts, music ? 0 : 1);
    const bool speech = x.t.s.settings.speechOn;
    x.w.menuItem("mnuSpeaking")->trigger();
    EXPECT_EQ(x.t.s.settings.speechOn, !speech);
    EXPECT_EQ(x.w.buttonPicture("Speaking"), speech ? 20 : 30);
    EXPECT_EQ(x.checked("mnuSpeaking"), !speech);
}

TEST(MainWindow, ExitAnsweredNoLeavesEverything) {
    Window x;
    x.w.Form_Load("");
    // Answering no leaves the window running and not exiting. A close event then asks again, is
    // refused, and ends nothing, making two questions in all.
    x.t.view.yesNoAnswers = {false};
    x.w.menuItem("mnuExit")->trigger();
    EXPECT_EQ(x.t.view.questions.back(), "are you sure ?");
    EXPECT_EQ(x.ended, 0);
    EXPECT_FALSE(x.w.exiting());
    QCloseEvent close;
    x.t.view.yesNoAnswers = {false};
    QApplication::sendEvent(&x.w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(x.t.view.questions.size(), 2u);
    EXPECT_EQ(x.ended, 0);
}

TEST(MainWindow, ExitAsksInTheLanguageInForce) {
    const std::pair<Language, const char*> cases[] = {
        {Language::Italian, "vuoi uscire dal programma ?"},
        {Language::French, "voulez-vous quitter ?"},
        {Language::English, "are you sure ?"}};
    for (const auto& [lang, question] : cases) {
        Window x;
        x.w.Form_Load("");
        // The language is changed after load, so the exit question follows the language at the
        // time of asking.
        x.t.s.settings.language = lang;
        x.t.view.yesNoAnswers = {false};
        x.w.Toolbar1_ButtonClick("Exit");
        EXPECT_EQ(x.t.view.questions.back(), question);
    }
}

TEST(MainWindow, ExitStepsInOrder) {
    for (bool wave : {true, false}) {
        Window x;
        x.w.Form_Load("");
        // Speech is on in both runs, but "grazie" is said only when wave output is available.
        x.t.view.waveOut = wave;
        x.t.view.said.clear();
        x.t.s.settings.speechOn = true;
        Touch(x.t.s.paths.gibInput());
        std::vector<std::string> steps;
        x.w.hooks.closeMedia = [&] { steps.push_back("close"); };
        x.w.hooks.gibRunning = [&] { return true; };
        // By the time gib is stopped, its input file must already be deleted.
        x.w.hooks.stopGib = [&] {
            EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.gibInput()));
            steps.push_back("gib");
        };
        x.w.hooks.beforeExit.push_back([&] { steps.push_back("box"); });
        x.w.hooks.endProgram = [&](int) { steps.push_back("end"); };
        x.t.view.yesNoAnswers = {true};
        x.w.mnuExit_Click();
        // Exit order: close media, stop gib, run the `beforeExit` hooks, then end the program.
        EXPECT_EQ(steps, (std::vector<std::string>{"close", "gib", "box", "end"}));
        EXPECT_EQ(x.t.view.said,
                  wave ? std::vector<std::string>{"grazie"} : std::vector<std::string>{});
    }
}

TEST(MainWindow, ExitFromANestedWaitRunsOnce) {
    Window x;
    x.w.Form_Load("");
    x.t.view.yesNoAnswers = {true, true};
    int boxes = 0;
    x.w.hooks.beforeExit.push_back([&] { ++boxes; });
    // The exit is chosen while a pause dispatches events, and again later.
    x.t.view.script.push_back([&] { x.w.Toolbar1_ButtonClick("Exit"); });
    x.t.view.script.push_back([&] { x.w.Toolbar1_ButtonClick("Exit"); });
    Delay(x.t.s, 5);
    EXPECT_EQ(x.ended, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(x.t.view.questions.size(), 1u);
}

TEST(MainWindow, StartWithoutSettingsFileTakesTheDefaults) {
    Window x;
    x.w.Form_Load("");
    const Settings& o = x.t.s.settings;
    EXPECT_EQ(o.language, Language::English);
    EXPECT_TRUE(o.musicOn);
    EXPECT_TRUE(o.speechOn);
    EXPECT_TRUE(o.rubberMode);
    EXPECT_EQ(o.pbnFolder, x.t.s.paths.programDir.string());
    // With no settings file, the window starts maximised and the defaults point the PBN folder at
    // the program folder.
    EXPECT_TRUE(x.w.isMaximized());
    EXPECT_EQ(x.panel(2), "Vulner:");
    EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.settingsFile()));
}

TEST(MainWindow, TogglesFlipCheckMarkAndSave) {
    // Only plain toggles are tried, each in a fresh window. The check mark follows the value, or
    // its inverse for inverted items, and the change is saved at once.
    for (const OptionItem& item : OptionItems()) {
        if (!item.plainToggle) continue;
        Window x;
        x.w.Form_Load("");
        // `item.value` is a pointer to a bool member of `Settings`, so the same item reads both
        // live and reloaded settings.
        const bool before = x.t.s.settings.*item.value;
        x.w.menuItem(item.name)->trigger();
        const bool after = x.t.s.settings.*item.value;
        EXPECT_EQ(after, !before) << item.name;
        EXPECT_EQ(x.checked(item.name), item.inverted ? !after : after) << item.name;
        EXPECT_EQ(x.readSettings().*item.value, after) << item.name;
    }
}

TEST(MainWindow, SkippedPbnCommentsReloadOnlyALowerCasePbnFile) {
    struct Case {
        std::string file;
        bool startShown;
        int reloads;
    };
    const Case cases[] = {
        {"a.pbn", false, 1}, {"a.PBN", false, 0}, {"", false, 0}, {"a.pbn", true, 0}};
    for (const auto& c : cases) {
        Window x;
        x.writeSettings([&c](Settings& o) { o.showPbnComments = c.startShown; });
        x.w.Form_Load("");
        int reloads = 0;
        x.w.hooks.pbnFileName = [&c] { return c.file; };
        x.w.hooks.reloadGameList = [&] { ++reloads; };
        x.w.menuItem("mnuPBNcomments")->trigger();
        EXPECT_EQ(x.t.s.settings.showPbnComments, !c.startShown);
        // The check mark is inverted, so after the toggle it equals the starting value.
        EXPECT_EQ(x.checked("mnuPBNcomments"), c.startShown);
        EXPECT_EQ(reloads, c.reloads) << c.file;
        EXPECT_EQ(x.readSettings().showPbnComments, !c.startShown);
    }
}

TEST(MainWindow, DefaultPositionsAreSaved) {
    Window x;
    x.w.Form_Load("");
    x.t.s.settings.historyWindow = {1, 2};
    // The reset replaces the history-window position and saves the result.
    x.w.menuItem("mnuDefaultPositions")->trigger();
    EXPECT_NE(x.t.s.settings.historyWindow, (WindowPos{1, 2}));
    EXPECT_EQ(x.readSettings().historyWindow, x.t.s.settings.historyWindow);
}

TEST(MainWindow, ChoosingItalianThenExitingStoresIt) {
    Window x;
    x.w.Form_Load("");
    x.t.s.settings.language = Language::Italian;  // as the dialog's OK leaves it
    // Applying a language changes only captions and writes nothing; the language reaches disk at
    // exit, with the question already in Italian.
    x.w.applyLanguage();
    EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.settingsFile()));
    x.t.view.yesNoAnswers = {true};
    x.w.mnuExit_Click();
    EXPECT_EQ(x.ended, 1);
    EXPECT_EQ(x.t.view.questions.back(), "vuoi uscire dal programma ?");
    EXPECT_EQ(x.readSettings().language, Language::Italian);
    std::ifstream f(x.t.s.paths.settingsFile());
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The saved file is expected to contain the text "-1" somewhere.
    EXPECT_NE(all.find("-1"), std::string::npos);
}

TEST(MainWindow, ExitWritesTheLiveWindowState) {
    Window x;
    x.w.Form_Load("");
    // At exit the window state is read from the live window, so leaving maximised here is saved as
    // normal.
    x.w.showNormal();
    x.t.view.yesNoAnswers = {true};
    x.w.mnuExit_Click();
    EXPECT_EQ(x.readSettings().windowState, kWindowNormal);
}

TEST(MainWindow, LanguageSwitchRewritesEveryCaption) {
    Window x;
    x.w.Form_Load("");
    // Caption columns are Italian 0, French 1 and English 2. Italian comes twice, so switching
    // back after two other languages must still rewrite every caption.
    const std::pair<Language, int> order[] = {{Language::Italian, 0},
                                              {Language::English, 2},
                                              {Language::French, 1},
                                              {Language::Italian, 0}};
    for (const auto& [lang, column] : order) {
        x.t.s.settings.language = lang;
        x.w.applyLanguage();
        for (const CaptionRow& row : CaptionRows()) {
            const std::string& want = row.text[column];
            switch (row.target) {
                case CaptionTarget::Menu:
                    ASSERT_NE(x.w.menuItem(row.control), nullptr) << row.control;
                    EXPECT_EQ(x.w.menuItem(row.control)->text().toStdString(), want) << row.control;
                    break;
                case CaptionTarget::ToolTip:
                    EXPECT_EQ(x.w.button(row.key)->toolTip().toStdString(), want) << row.key;
                    // Each tooltip row's index must also be the position of that key's button on
                    // the toolbar.
                    EXPECT_EQ(x.w.buttonAt(row.index), x.w.button(row.key)) << row.key;
                    break;
                case CaptionTarget::StatusLabel:
                    EXPECT_EQ(x.panel(row.index), want) << row.control;
                    break;
                case CaptionTarget::SeatLabel:
                    EXPECT_EQ(x.t.s.table.seatLabels[row.index].text, want) << row.control;
                    break;
                case CaptionTarget::SeatButton:
                    // Seat-button rows are checked only against West's button.
                    EXPECT_EQ(x.t.s.table.seatButtons[West].caption, want);
                    break;
                case CaptionTarget::SideButton:
                    // Side-button rows are not checked here.
                    break;
            }
        }
    }
    // Captions that no language rewrites keep their creation text.
    EXPECT_EQ(x.w.menuItem("mnuConvert")->text().toStdString(), "Convert LIN files to PBN");
    EXPECT_EQ(x.w.menuItem("mnuResetScore")->text().toStdString(), "R&eset score");
}
