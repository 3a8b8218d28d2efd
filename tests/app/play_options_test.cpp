/*
 * Tests of the play options dialog: which team columns and scoring frame show for each game type,
 * what OK resets in the session, how GIB time is checked, where the system rows store their sets,
 * cancel and help, and the captions in each language. PlayedSomeDeals fills the session with
 * non-zero scores before a dialog opens, and WhatWasReset afterwards reads which groups of those
 * scores went back to their start values. Most cases build the dialog straight on a TestSession
 * and count its save and close callbacks. The window cases register a WhenShown handler first, so
 * that handler drives the dialog once the menu or button opens it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/play_options_dialog.h"
#include "app/table/side_windows_qt.h"
#include "dialog_app.h"
#include "model/help_page.h"
#include "model/helpers.h"
#include "table/table_model.h"

using namespace quorv;
using test::DialogApp;
using test::WhenShown;

namespace {

// Turns a button caption into std::string, so EXPECT_EQ can compare it with literals and print it
// when it fails.
std::string Text(const QAbstractButton* b) { return b->text().toStdString(); }

// What the play options' OK may reset, set to values a reset changes.
void PlayedSomeDeals(Session& s) {
    // Not all seats are non-vulnerable here, so a reset, which makes all four true, can be seen.
    s.game.seatNotVulnerable = {false, true, false, true};
    // Checked below as aboveNS 120 and aboveEW 50, with game to North-South only.
    s.score.rubber = {120, 50, true, false};
    s.game.rubberBelowNS = 60;
    s.game.rubberBelowEW = 40;
    s.score.runningScore = 430;
    s.score.boardsPlayed = 12;
    // Ten tables, none at zero, so the all-zero test in WhatWasReset fails unless OK cleared them.
    s.score.mitchellNsTotals.assign(10, 3);
    s.score.mitchellEwTotals.assign(10, 4);
    s.score.seriesTop = 30;
    // Matches runningScore, so a reset has to change both the score and the panel text to "0".
    s.table.status[PanelScore] = "430";
}

// One flag per group of scores, true when that group reads as reset; {} expects that nothing was
// reset.
struct Reset {
    bool vulnerability, rubber, running, pairs;
};

// A flag is true only when every field of its group is back at zero (or all true for
// vulnerability). Empty Mitchell vectors pass the pairs check, and pairs also needs seriesTop and
// boardsPlayed at zero.
Reset WhatWasReset(const Session& s) {
    const ScoreBook& b = s.score;
    bool pairs = true;
    for (float v : b.mitchellNsTotals) pairs = pairs && v == 0;
    for (float v : b.mitchellEwTotals) pairs = pairs && v == 0;
    pairs = pairs && b.seriesTop == 0;
    return {s.game.seatNotVulnerable == std::array<bool, 4>{true, true, true, true} &&
                !b.rubber.gameNS && !b.rubber.gameEW,
            b.rubber.aboveNS == 0 && b.rubber.aboveEW == 0 && s.game.rubberBelowNS == 0 &&
                s.game.rubberBelowEW == 0,
            b.runningScore == 0 && s.table.status[PanelScore] == "0", pairs && b.boardsPlayed == 0};
}

}  // namespace

TEST(PlayOptionsDialog, ShowsTheColumnsOfTheGameType) {
    // bColumns: the two B columns (k 2 and 3) are shown; scoring: the scoring frame is shown.
    struct Case {
        const char* name;
        bool rubber, duplicate, pairs;
        bool bColumns, scoring;
    };
    // Only duplicate shows the B columns, while duplicate and pairs both show the scoring frame.
    const Case cases[] = {
        {"rubber", true, false, false, false, false},
        {"duplicate", false, true, false, true, true},
        {"pairs", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        test::TestSession t;
        Settings& o = t.s.settings;
        o.rubberMode = c.rubber;
        o.duplicateMode = c.duplicate;
        o.mitchellMode = c.pairs;
        frmOptions3 d(t.s, {}, {});
        // Shown first, since isVisible is false for every child of a window that was never shown.
        d.show();
        EXPECT_EQ(d.option29()->isChecked(), c.rubber) << c.name;
        EXPECT_EQ(d.option30()->isChecked(), c.duplicate) << c.name;
        EXPECT_EQ(d.option31()->isChecked(), c.pairs) << c.name;
        // Columns 0 and 1 always show. label6(k + 4) is the second row of headings for the same
        // column.
        for (int k = 0; k < 4; ++k) {
            const bool shown = k < 2 || c.bColumns;
            EXPECT_EQ(d.systemsGroup(k)->isVisible(), shown) << c.name << k;
            EXPECT_EQ(d.playGroup(k)->isVisible(), shown) << c.name << k;
            EXPECT_EQ(d.biddingGroup(k)->isVisible(), shown) << c.name << k;
            EXPECT_EQ(d.cardingGroup(k)->isVisible(), shown) << c.name << k;
            EXPECT_EQ(d.label6(k)->isVisible(), shown) << c.name << k;
            EXPECT_EQ(d.label6(k + 4)->isVisible(), shown) << c.name << k;
        }
        EXPECT_EQ(d.scoringFrame()->isVisible(), c.scoring) << c.name;
        // Choosing another type shows its controls; nothing is stored.
        d.option30()->click();
        EXPECT_TRUE(d.option30()->isChecked()) << c.name;
        EXPECT_TRUE(d.systemsGroup(3)->isVisible()) << c.name;
        EXPECT_TRUE(d.scoringFrame()->isVisible()) << c.name;
        d.option29()->click();
        EXPECT_FALSE(d.systemsGroup(3)->isVisible()) << c.name;
        EXPECT_FALSE(d.scoringFrame()->isVisible()) << c.name;
        // Clicking a game type changes only the dialog; the settings keep their value until OK.
        EXPECT_EQ(o.rubberMode, c.rubber) << c.name;
    }
}

TEST(PlayOptionsDialog, ResetsOnlyWhenTheGameTypeOrThePairsMethodChanges) {
    struct Case {
        const char* name;
        bool rubber, duplicate, pairs;  // the settings before
        int pairsScoring;
        // What the user does in the dialog before OK is clicked.
        std::function<void(frmOptions3&)> choose;
        Reset reset;
        bool scoreClosed;
    };
    // Worked cases: rubber to duplicate clears only the running score. Duplicate back to rubber
    // also clears vulnerability and the rubber. Any move to pairs, or a new pairs method even
    // while the game type stays rubber, clears the running score and the pairs totals. No change
    // clears nothing and never calls close.
    const Case cases[] = {
        {"rubber, no change", true, false, false, 0, [](frmOptions3&) {}, {}, false},
        {"rubber to duplicate",
         true,
         false,
         false,
         0,
         [](frmOptions3& d) { d.option30()->click(); },
         {false, false, true, false},
         true},
        {"duplicate back to rubber",
         false,
         true,
         false,
         0,
         [](frmOptions3& d) { d.option29()->click(); },
         {true, true, true, false},
         true},
        {"duplicate to pairs",
         false,
         true,
         false,
         0,
         [](frmOptions3& d) { d.option31()->click(); },
         {false, false, true, true},
         true},
        {"pairs, no change", false, false, true, 2, [](frmOptions3&) {}, {}, false},
        {"a new pairs method in rubber",
         true,
         false,
         false,
         0,
         [](frmOptions3& d) { d.option1(1)->click(); },
         {false, false, true, true},
         true},
    };
    for (const Case& c : cases) {
        test::TestSession t;
        Settings& o = t.s.settings;
        o.rubberMode = c.rubber;
        o.duplicateMode = c.duplicate;
        o.mitchellMode = c.pairs;
        o.pairsScoring = c.pairsScoring;
        PlayedSomeDeals(t.s);
        // saves counts the first callback, closes the second, as passed to the constructor below.
        int saves = 0, closes = 0;
        frmOptions3 d(
            t.s, [&] { ++saves; }, [&] { ++closes; });
        c.choose(d);
        d.okButton()->click();
        // OK saves once even when nothing changed.
        EXPECT_EQ(saves, 1) << c.name;
        const Reset r = WhatWasReset(t.s);
        EXPECT_EQ(r.vulnerability, c.reset.vulnerability) << c.name;
        EXPECT_EQ(r.rubber, c.reset.rubber) << c.name;
        EXPECT_EQ(r.running, c.reset.running) << c.name;
        EXPECT_EQ(r.pairs, c.reset.pairs) << c.name;
        if (!c.reset.rubber) {
            // Kept whole: the part scores below the line with the totals above.
            EXPECT_EQ(t.s.score.rubber.aboveNS, 120) << c.name;
            EXPECT_EQ(t.s.score.rubber.aboveEW, 50) << c.name;
            EXPECT_EQ(t.s.game.rubberBelowNS, 60) << c.name;
            EXPECT_EQ(t.s.game.rubberBelowEW, 40) << c.name;
            EXPECT_TRUE(t.s.score.rubber.gameNS) << c.name << ": North-South keep their game";
        }
        EXPECT_EQ(closes > 0, c.scoreClosed) << c.name;
        // The three modes are bools, so a sum of 1 means that exactly one game type is on after
        // OK.
        EXPECT_EQ(o.rubberMode + o.duplicateMode + o.mitchellMode, 1) << c.name;
        EXPECT_EQ(t.s.game.helpKey, "Main window") << c.name;
    }
}

// Rubber, duplicate, then rubber again, each through the menu of the window.
TEST(PlayOptionsDialog, RubberDuplicateRubberFromTheWindow) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    PlayedSomeDeals(s);
    // A non-empty sheet gives showScore something to show, so the window below opens.
    s.score.sheet = "sheet";
    app.w->sideWindows().showScore(s.score);
    ASSERT_TRUE(app.w->sideWindows().score()->isVisible());
    // Registered before the button is triggered; the handler runs while the dialog is open.
    WhenShown<frmOptions3>([](frmOptions3& d) {
        d.option30()->click();
        d.okButton()->click();
    });
    app.w->button("PlayOptions")->trigger();
    EXPECT_TRUE(s.settings.duplicateMode);
    EXPECT_TRUE(app.saved().duplicateMode);
    EXPECT_EQ(s.score.rubber.aboveNS, 120) << "kept on the way to duplicate";
    // Panel 9 follows the cleared running score.
    EXPECT_EQ(app.w->statusPanel(9)->text().toStdString(), "0");
    EXPECT_FALSE(app.w->sideWindows().score()->isVisible());

    WhenShown<frmOptions3>([](frmOptions3& d) {
        d.option29()->click();
        d.okButton()->click();
    });
    // This time opened from the menu, so both ways into the dialog are covered.
    app.w->menuItem("mnuPlayOptions")->trigger();
    EXPECT_TRUE(s.settings.rubberMode);
    EXPECT_TRUE(app.saved().rubberMode);
    // Back in rubber, the rubber scores kept on the way to duplicate are cleared.
    EXPECT_EQ(s.score.rubber.aboveNS, 0);
    EXPECT_TRUE(WhatWasReset(s).vulnerability);
}

TEST(PlayOptionsDialog, GibTimeIsCheckedOnTheRoundedSeconds) {
    struct Case {
        const char* text;
        bool gibPlays;
        bool refused;
        int stored;  // when accepted
    };
    // GIB time is refused only when GIB plays and the text does not give at least one rounded
    // second: "0", "0.4", "abc", "-5". Halves round to even: 2.5 gives 2 and 3.5 gives 4. A
    // trailing "s" is ignored, and anything over 600 is stored as 600. When GIB does not play, 0
    // is stored with no message.
    const Case cases[] = {
        {"0", true, true, 0},        {"0.4", true, true, 0},
        {"abc", true, true, 0},      {"-5", true, true, 0},
        {"0", false, false, 0},      {"0.4", false, false, 0},
        {"2.5", true, false, 2},     {"3.5", true, false, 4},
        {"0.5", false, false, 0},    {"15s", true, false, 15},
        {"600.4", true, false, 600}, {"123456789012345678901234567890", true, false, 600},
    };
    for (const Case& c : cases) {
        test::TestSession t;
        // Preset to a value no case stores, so an unchanged 7 proves that a refusal stored
        // nothing.
        t.s.settings.columns[1].gibSeconds = 7;
        int saves = 0;
        frmOptions3 d(t.s, [&] { ++saves; }, {});
        d.show();
        (c.gibPlays ? d.option36(1) : d.option35(1))->click();
        // Checked below as column 0's bidding by GIB.
        d.option36(4)->click();  // bidding by GIB is no matter here
        // Unchecks the attitude box, so attitudeCarding goes from 1 to 0 only when OK stores the
        // dialog.
        d.check1(1)->click();
        d.text1(1)->setText(c.text);
        d.okButton()->click();
        const TeamColumnOptions& col = t.s.settings.columns[1];
        // A refusal shows one message with the program's caption, keeps the dialog open, calls no
        // save and stores no field.
        if (c.refused) {
            ASSERT_EQ(t.view.messages.size(), 1u) << c.text;
            EXPECT_EQ(t.view.messages[0].first, "\nGIB time\nmust be greater than 0");
            EXPECT_EQ(t.view.messages[0].second, "Quorvantile V5.0");
            EXPECT_TRUE(d.isVisible()) << c.text;
            EXPECT_EQ(saves, 0) << c.text;
            EXPECT_EQ(col.gibSeconds, 7) << c.text;
            EXPECT_FALSE(col.playByGib) << c.text;
            EXPECT_EQ(col.attitudeCarding, 1) << "nothing stored";
        } else {
            EXPECT_TRUE(t.view.messages.empty()) << c.text;
            EXPECT_EQ(col.gibSeconds, c.stored) << c.text;
            EXPECT_EQ(col.playByGib, c.gibPlays) << c.text;
            EXPECT_TRUE(t.s.settings.columns[0].bidByGib) << c.text;
            EXPECT_EQ(col.attitudeCarding, 0) << c.text;
            EXPECT_EQ(saves, 1) << c.text;
        }
    }
    // The text is read only as far as "1", so an exponent is not taken; a long run of digits still
    // clamps to 600.
    EXPECT_EQ(GibSecondsFromText("1e99"), 1);
    EXPECT_EQ(GibSecondsFromText("99999999999999999999999999999999999"), 600);
}

TEST(PlayOptionsDialog, RefusalInTheLanguageInForce) {
    const std::pair<Language, const char*> cases[] = {
        {Language::Italian, "\nIl tempo per GIB\ndeve essere maggiore di 0"},
        {Language::French, "\nLe temps de GIB\ndoit être plus grande que 0"},
    };
    for (const auto& [lang, message] : cases) {
        test::TestSession t;
        t.s.settings.language = lang;
        t.s.settings.columns[3].playByGib = true;  // a hidden column is checked too
        frmOptions3 d(t.s, {}, {});
        // The dialog is never shown, and OK still checks the time.
        d.text1(3)->setText("0");
        d.okButton()->click();
        ASSERT_EQ(t.view.messages.size(), 1u);
        EXPECT_EQ(t.view.messages[0].first, message);
    }
}

TEST(PlayOptionsDialog, SystemRowsStoreTheirSets) {
    test::TestSession t;
    frmOptions3 d(t.s, {}, {});
    d.show();
    // Duplicate shows all four columns, so every row below has a place on screen.
    d.option30()->click();
    // Rows from the top: "1", "2", "3", "random".
    const int rowOf[4] = {2, 1, 0, 3};
    // Each row must sit below the row before it in all four columns.
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r + 1 < 4; ++r)
            EXPECT_LT(d.option39(4 * k + rowOf[r])->y(), d.option39(4 * k + rowOf[r + 1])->y());
    EXPECT_EQ(d.label7(0)->text().toStdString(), "1");
    EXPECT_EQ(d.label7(3)->text().toStdString(), "random");
    d.option39(0 + 2)->click();   // We/A row "1"
    d.option39(4 + 0)->click();   // They/A row "3"
    d.option39(8 + 3)->click();   // We/B row "random"
    d.option39(12 + 1)->click();  // They/B row "2"
    d.okButton()->click();
    const Settings& o = t.s.settings;
    EXPECT_EQ(o.systemWeA, 2);
    EXPECT_EQ(o.systemTheyA, 0);
    EXPECT_EQ(o.systemWeB, 3);
    EXPECT_EQ(o.systemTheyB, 1);
}

TEST(PlayOptionsDialog, CancelStoresNothingAndHelp) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    // The settings and the file are snapshotted before the dialog, so cancel can be shown to
    // change neither.
    const Settings before = s.settings;
    const std::string file = test::ReadFile(s.paths.settingsFile());
    WhenShown<frmOptions3>([](frmOptions3& d) {
        d.option31()->click();
        d.option36(0)->click();
        d.option1(2)->click();
        // Help opens its page and leaves the dialog open for the cancel that follows.
        d.helpButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.cancelButton()->click();
    });
    app.w->runMenu("mnuPlayOptions");
    EXPECT_EQ(s.settings, before);
    EXPECT_EQ(test::ReadFile(s.paths.settingsFile()), file);
    ASSERT_EQ(app.view.helpPages.size(), 1u);
    // One page only, in English, under the dialog's help key.
    EXPECT_EQ(app.view.helpPages[0],
              HelpPage(s.paths.programDir, Language::English, "PLAY OPTIONS"));
    // The help key goes back to the main window's once the dialog is gone.
    EXPECT_EQ(s.game.helpKey, "MAIN WINDOW");
}

TEST(PlayOptionsDialog, CaptionsByLanguage) {
    struct Case {
        Language lang;
        const char* title;
        std::array<const char*, 4> headings;
        const char* game;
        const char* teams;
        const char* scoring;
        const char* defence;
        const char* systems;
        const char* play;
        const char* bidding;
        const char* carding;
        const char* attitude;
        const char* suitPreference;
        const char* rubber;
        const char* duplicate;
        const char* pairs;
        const char* cancel;
        const char* help;
    };
    const Case cases[] = {
        {Language::English,
         "Options",
         {"We/A", "They/A", "We/B", "They/B"},
         "&Rubber",
         "&Teams",
         "&Scoring",
         "&Defensive play",
         "&Systems",
         "&Play",
         "&Bidding",
         "&Carding",
         "&High: encouraging",
         "S&uit Preference",
         "Ru&bber",
         "Dup&licate",
         "P&airs",
         "Cancel",
         "Help"},
        {Language::Italian,
         "Opzioni di gioco",
         {"Noi/A", "Loro/A", "Noi/B", "Loro/B"},
         "&Partita",
         "S&quadre",
         "P&unteggio",
         "Gio&co difensivo",
         "S&istemi",
         "&Gioco",
         "&Licita",
         "&Scarto",
         "&Alta: chiama",
         "P&referenziale",
         "Partita &libera",
         "&Duplicato",
         "&Torneo a coppie",
         "Annulla",
         "Aiuto"},
        {Language::French,
         "Options de jeu",
         {"Nous/A", "Eux/A", "Nous/B", "Eux/B"},
         "&Partie",
         "E&quipes",
         "P&oints",
         "Jeu en &défense",
         "S&ystèmes",
         "&Jeu",
         "&Enchères",
         "&Signalisation",
         "&Haute: invite",
         "P&référentiel",
         "&Partie libre",
         "Partie &bis",
         "&Tour.par paires",
         "Annuler",
         "Aide"},
    };
    auto title = [](const QGroupBox* g) { return g->title().toStdString(); };
    for (const Case& c : cases) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        frmOptions3 d(t.s, {}, {});
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        // Two rows of four headings, so heading i is c.headings[i % 4].
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(d.label6(i)->text().toStdString(), c.headings[i % 4]) << i;
        EXPECT_EQ(title(d.gameFrame()), c.game);
        EXPECT_EQ(title(d.teamsFrame()), c.teams);
        EXPECT_EQ(title(d.scoringFrame()), c.scoring);
        EXPECT_EQ(title(d.defenceFrame()), c.defence);
        EXPECT_EQ(title(d.systemsGroup(0)), c.systems);
        EXPECT_EQ(title(d.playGroup(0)), c.play);
        EXPECT_EQ(title(d.biddingGroup(0)), c.bidding);
        EXPECT_EQ(title(d.cardingGroup(0)), c.carding);
        // Only column 0's groups and its attitude box carry captions; the same items in the other
        // columns are left blank.
        EXPECT_EQ(title(d.playGroup(1)), "");
        EXPECT_EQ(Text(d.check1(0)), c.attitude);
        EXPECT_EQ(Text(d.check2(0)), c.suitPreference);
        EXPECT_EQ(Text(d.check1(1)), "");
        EXPECT_EQ(Text(d.option29()), c.rubber);
        EXPECT_EQ(Text(d.option30()), c.duplicate);
        EXPECT_EQ(Text(d.option31()), c.pairs);
        // The program and GIB names and the match point method read the same in every language.
        EXPECT_EQ(Text(d.option35(5)), "Quorvantile");
        EXPECT_EQ(Text(d.option36(5)), "GIB");
        EXPECT_EQ(Text(d.option1(1)), "MPs: +1/+0.5/+0");
        EXPECT_EQ(Text(d.okButton()), "OK");
        EXPECT_EQ(Text(d.cancelButton()), c.cancel);
        EXPECT_EQ(Text(d.helpButton()), c.help);
    }
}
