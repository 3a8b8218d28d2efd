/*
 * Tests the bidding-options dialog frmOptions2, which shows three convention sets side by side,
 * each switch as a tick box or as one member of an exclusive group of option buttons. Some tests
 * build the dialog directly over a TestSession and read its controls; others open it from the
 * running main window through DialogApp. In those, WhenShown registers the clicks to make before
 * the menu or toolbar action that shows the dialog, and the results are read from the session and
 * from the saved settings file afterwards. Covered are the shown values, OK, Cancel and Help,
 * group repair, captions in three languages, and a change made during an auction.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/bid_options_dialog.h"
#include "app/dialogs/bidding_box_dialog.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "model/help_page.h"
#include "model/helpers.h"
#include "table/table_model.h"

using namespace quorv;
using namespace quorv::conv;
using test::DialogApp;
using test::WhenShown;

namespace {

// k is a switch index and set a column, 0 to 2; control(k, set) is the widget for that switch in
// that set.
bool Checked(const frmOptions2& d, int k, int set) { return d.control(k, set)->isChecked(); }

// The selected members of an exclusive group in one set.
int SelectedIn(const frmOptions2& d, const ExclusiveGroup& g, int set) {
    // Counts the ticked buttons from g.first to g.last inclusive, each bool adding 0 or 1, so an
    // exclusive group that is kept intact gives exactly 1.
    int n = 0;
    for (int k = g.first; k <= g.last; ++k) n += Checked(d, k, set);
    return n;
}

}  // namespace

TEST(BidOptionsDialog, ShowsTheBuiltInSystems) {
    test::TestSession t;
    t.s.settings.systems = DefaultConventionSets();
    frmOptions2 d(t.s, {});
    // Canapè is ticked in the right-hand column only (longestSuitFirst 0 there).
    EXPECT_TRUE(Checked(d, longestSuitFirst, 0));
    // The Canapè box is inverted: it is ticked when the stored longestSuitFirst is false, which is
    // why the loop below skips it.
    EXPECT_FALSE(Checked(d, longestSuitFirst, 1));
    EXPECT_FALSE(Checked(d, longestSuitFirst, 2));
    EXPECT_TRUE(Checked(d, twoDiamondsRoman, 0));
    EXPECT_TRUE(Checked(d, twoDiamondsFlannery, 1));
    EXPECT_TRUE(Checked(d, twoClubsStrong, 2));
    // Set 2 is the left-hand column, set 0 the right-hand one with the captions.
    const auto x = [&](int k, int set) { return d.control(k, set)->mapTo(&d, QPoint(0, 0)).x(); };
    for (int k : {interference, twoBidsNatural, staymanBasic, blackwood}) {
        EXPECT_LT(x(k, 2), x(k, 1)) << k;
        EXPECT_LT(x(k, 1), x(k, 0)) << k;
        // Only set 0's column carries captions; the controls of the other two sets have empty
        // text.
        EXPECT_TRUE(d.control(k, 2)->text().isEmpty()) << k;
        EXPECT_FALSE(d.control(k, 0)->text().isEmpty()) << k;
    }
    // Every switch of every set shows its value; Stayman takes two buttons.
    for (int set = 0; set < 3; ++set) {
        const ConventionSet& sys = DefaultConventionSets()[set];
        for (int k = 0; k < kCount; ++k) {
            // Skipped because Canapè's box shows the negation of the stored flag, as checked
            // above.
            if (k == longestSuitFirst) continue;
            EXPECT_EQ(Checked(d, k, set), sys[k]) << k << " set " << set;
        }
        // Basic and Extended form a pair of buttons for a single stored flag, so Extended is
        // checked exactly when staymanBasic is false.
        EXPECT_EQ(d.staymanExtended(set)->isChecked(), !sys[staymanBasic]) << set;
        for (const ExclusiveGroup& g : kExclusiveGroups)
            EXPECT_EQ(SelectedIn(d, g, set), 1) << g.first << " set " << set;
    }
    // The expected size is given in twips and divided by 15 twips per pixel: 9540 / 15 = 636
    // pixels wide and 6870 / 15 = 458 high.
    EXPECT_EQ(d.width(), 9540 / 15);
    EXPECT_EQ(d.height(), 6870 / 15);
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(d.font().bold());
}

TEST(BidOptionsDialog, EachKindOfControlRoundTripsThroughTheFile) {
    DialogApp app;
    app.start();
    WhenShown<frmOptions2>([&](frmOptions2& d) {
        // Each click covers a different kind of control: a tick box, an option button inside a
        // group, the inverted Canapè box and the Stayman pair.
        d.control(texasTransfers, 1)->click();    // a tick box: off
        // Selecting 12-14 in set 0 also clears that set's 16-18, which the defaults had selected,
        // so expected below sets both fields.
        d.control(oneNT12to14, 0)->click();       // an option button
        d.control(longestSuitFirst, 0)->click();  // Canapè unticked
        d.control(longestSuitFirst, 2)->click();  // Canapè ticked
        d.staymanExtended(1)->click();
        d.control(staymanBasic, 0)->click();
        d.okButton()->click();
    });
    // The callback above is registered first, because the dialog is modal and only the callback
    // can act on it while it is open.
    app.w->button("BidOptions")->trigger();
    std::array<ConventionSet, 3> expected = DefaultConventionSets();
    expected[1][texasTransfers] = false;
    expected[0][oneNT16to18] = false;
    expected[0][oneNT12to14] = true;
    // Unticking Canapè stores true, and ticking it in set 2 stores false, the reverse of the box.
    expected[0][longestSuitFirst] = true;
    expected[2][longestSuitFirst] = false;
    expected[1][staymanBasic] = false;
    expected[0][staymanBasic] = true;
    EXPECT_EQ(app.s.settings.systems, expected);
    EXPECT_EQ(app.saved().systems, expected);
    // After OK the help key is set back to the main window's.
    EXPECT_EQ(app.s.game.helpKey, "Main window");

    // Reopened, the dialog shows what was stored.
    WhenShown<frmOptions2>([&](frmOptions2& d) {
        EXPECT_FALSE(Checked(d, texasTransfers, 1));
        EXPECT_TRUE(Checked(d, oneNT12to14, 0));
        EXPECT_FALSE(Checked(d, oneNT16to18, 0));
        // The stored true in set 0 is shown as an unticked box.
        EXPECT_FALSE(Checked(d, longestSuitFirst, 0));
        EXPECT_TRUE(Checked(d, longestSuitFirst, 2));
        EXPECT_TRUE(d.staymanExtended(1)->isChecked());
        EXPECT_FALSE(Checked(d, staymanBasic, 1));
        EXPECT_TRUE(Checked(d, staymanBasic, 0));
        d.okButton()->click();
    });
    // Opened from the menu this time rather than the toolbar; OK with nothing changed must write
    // the same sets again.
    app.w->runMenu("mnuBidOptions");
    EXPECT_EQ(app.saved().systems, expected) << "OK without a change stores the same";
}

TEST(BidOptionsDialog, CancelAndHelpStoreNothing) {
    DialogApp app;
    app.start();
    // The file's bytes are kept so that Cancel can be proven to leave the file untouched, not
    // merely the in-memory settings.
    const std::string file = test::ReadFile(app.s.paths.settingsFile());
    app.s.game.helpKey = "START BID";
    WhenShown<frmOptions2>([&](frmOptions2& d) {
        d.control(gerber, 2)->click();
        d.control(romanKeyCard, 1)->click();
        // Help opens the BID OPTIONS page and leaves the dialog open, so Cancel can still be
        // clicked afterwards.
        d.helpButton()->click();
        EXPECT_TRUE(d.isVisible());
        d.cancelButton()->click();
    });
    app.w->runMenu("mnuBidOptions");
    EXPECT_EQ(app.s.settings.systems, DefaultConventionSets());
    EXPECT_EQ(test::ReadFile(app.s.paths.settingsFile()), file);
    ASSERT_EQ(app.view.helpPages.size(), 1u);
    // Exactly one help page is requested, for the dialog itself, even though the help key was
    // START BID before the dialog opened.
    EXPECT_EQ(app.view.helpPages[0],
              HelpPage(app.s.paths.programDir, Language::English, "BID OPTIONS"));
    EXPECT_EQ(app.s.game.helpKey, "MAIN WINDOW");
}

TEST(BidOptionsDialog, NoGroupEndsWithTwoButtons) {
    test::TestSession t;
    frmOptions2 d(t.s, {});
    // Clicks every member of every group in every set. After each click, all groups in all three
    // sets must still show exactly one selection, so a click never clears the whole group and
    // never reaches another set's column.
    for (int set = 0; set < 3; ++set)
        for (const ExclusiveGroup& g : kExclusiveGroups)
            for (int k = g.first; k <= g.last; ++k) {
                d.control(k, set)->click();
                for (int other = 0; other < 3; ++other)
                    for (const ExclusiveGroup& h : kExclusiveGroups)
                        ASSERT_EQ(SelectedIn(d, h, other), 1) << k << " " << set;
                EXPECT_TRUE(Checked(d, k, set));
            }
    for (int set = 0; set < 3; ++set) {
        // The Stayman pair behaves like a two-member group: clicking either button unchecks the
        // other.
        d.staymanExtended(set)->click();
        EXPECT_FALSE(Checked(d, staymanBasic, set));
        d.control(staymanBasic, set)->click();
        EXPECT_FALSE(d.staymanExtended(set)->isChecked());
    }
}

TEST(BidOptionsDialog, AFileWithNoneOrTwoOfAGroup) {
    test::TestSession t;
    ConventionSet& sys = t.s.settings.systems[1];
    // Clears every switch in this range, which is expected to leave group 0 of set 1 with no
    // member selected, as the first check below confirms.
    for (int k = twoBidsNatural; k <= twoDiamondsFlannery; ++k) sys[k] = false;
    // Sets two members of the 1 NT group at once, a state the dialog itself can never produce.
    sys[oneNT12to14] = sys[oneNT15to17] = true;  // two of the 1 NT ranges
    int saves = 0;
    // The second argument is the save callback; counting its calls shows that OK saves exactly
    // once.
    frmOptions2 d(t.s, [&] { ++saves; });
    EXPECT_EQ(SelectedIn(d, kExclusiveGroups[0], 1), 0);
    EXPECT_FALSE(Checked(d, oneNT12to14, 1));
    // When two members are stored, the dialog shows only the later one in the group.
    EXPECT_TRUE(Checked(d, oneNT15to17, 1)) << "the later one wins";
    d.okButton()->click();
    EXPECT_EQ(saves, 1);
    // OK writes back what is shown: the empty group stays empty and the dropped 12-14 is stored as
    // false.
    for (int k = twoBidsNatural; k <= twoDiamondsFlannery; ++k) EXPECT_FALSE(sys[k]) << k;
    EXPECT_FALSE(sys[oneNT12to14]);
    EXPECT_TRUE(sys[oneNT15to17]);
}

// The switches' captions on the right-hand column, then "Extended".
TEST(BidOptionsDialog, CaptionsInTheThreeLanguages) {
    struct Lang {
        Language lang;
        // One entry per switch in index order, followed by the caption of the Extended button in
        // the last slot, index 48.
        std::array<const char*, 49> switches;
        const char* title;
        std::array<const char*, 9> groups;
        std::array<const char*, 3> labels;
        // Titles of the inner frames that hold the 1 NT ranges, the 2 NT / 3 NT ranges and, in set
        // 0, the two-level bids.
        const char* oneNt;
        const char* twoNt;
        const char* twoLevelInner;
        const char* cancel;
        const char* help;
    };
    const Lang cases[] = {
        {Language::English,
         {"Overcalls",       "Canapè",
          "5 card major",    "Pre-Emptive",
          "Texas",           "Jacoby",
          "Cue-bid",         "Aggressive bid",
          "natural",         "CRODO 2C",
          "roman 2D",        "strong 2C",
          "Flannery 2D",     "Gerber",
          "Jacoby 2NT",      "Michael cue-bids",
          "Gambling 3NT",    "Forcing 2 over 1",
          "Forcing 1 NT",    "DOPI",
          "12-14",           "13-15",
          "15-17",           "16-18",
          "Basic",           "Lebensohl",
          "Splinters",       "Forcing",
          "Variable 1NT",    "GS Force",
          "Unusual 2NT",     "Quantitative 4NT",
          "MinorSuitStaym.", "MinorSuitTransf.",
          "Natural",         "ASTRO",
          "Landy",           "Cappelletti",
          "Blackwood",       "RomanKeyCard",
          "20-21 / 24+",     "21-22 / 25+",
          "20-22 / 25+",     "Inverted Minors",
          "Roman 1 clubs",   "Weak",
          "Intermediate",    "Strong",
          "Extended"},
         "Bidding Options",
         {"General approach", "Other conventions", "Jump Overcall", "NT openings", "Stayman",
          "Transfers", "2-Level bids", "1 NT overcalls", "Slam bidding"},
         {"Sys1", "Sys2", "System3"},
         "1 NT",
         "2 NT / 3 NT",
         "",
         "Cancel",
         "Help"},
        {Language::French,
         {"Interventions",   "Canapè",
          "Maj. cinquième",  "Barrage",
          "Texas",           "Jacoby",
          "Cue-bid",         "Aggressif",
          "Naturel",         "2T CRODO",
          "2K Romain",       "2T Fort",
          "2K Flannery",     "Gerber",
          "2SA Jacoby",      "Michael cue-bids",
          "3SA Gambling",    "2/1 Forcing",
          "1SA Forcing",     "DOPI",
          "12-14",           "13-15",
          "15-17",           "16-18",
          "Basic",           "Lebensohl",
          "Splinters",       "Forcing",
          "1SA Variable",    "Joséphine",
          "2SA Inhabituel",  "4SA Quantitative",
          "MinorSuitStaym.", "MinorSuitTransf.",
          "Naturelle",       "ASTRO",
          "Landy",           "Cappelletti",
          "Blackwood",       "Blackw. 5 clés",
          "20-21 / 24+",     "21-22 / 25+",
          "20-22 / 25+",     "Inverted Minors",
          "1 Trèfle Romain", "Faible",
          "Intermédiaire",   "Fort",
          "Etendu"},
         "Options des enchères",
         {"Base", "Autres conventions", "Intervention à saut", "Ouvertures SA", "Stayman",
          "Transfers", "Niveau de 2", "Intervention après 1SA", "Enchères de chelem"},
         {"Sys1", "Sys2", "System3"},
         "1 SA",
         "2 SA / 3 SA",
         "",
         "Annuler",
         "Aide"},
        {Language::Italian,
         {"Interferenze",
          "Canapè",
          "Quinta maggiore",
          "Barrage",
          "Texas",
          "Jacoby",
          "Cue-bid",
          "Licita aggressiva",
          "naturale",
          "2F CRODO",
          "2Q romano",
          "2F forte",
          "2Q Flannery",
          "Gerber",
          "2SA Jacoby",
          "Michael cue-bids",
          "3SA Gambling",
          "2 su 1 forzante",
          "1SA forzante",
          "DOPI",
          "12-14",
          "13-15",
          "15-17",
          "16-18",
          "Base",
          "Lebensohl",
          "Splinters",
          "Forzante",
          "1SA Variabile",
          "GS Force",
          "2SA Inusuale",
          "4SA Quantitativo",
          "MinorSuitStaym.",
          "MinorSuitTransf.",
          "Naturale",
          "ASTRO",
          "Landy",
          "Cappelletti",
          "Blackwood",
          "RomanKeyCard",
          "20-21 / 24+",
          "21-22 / 25+",
          "20-22 / 25+",
          "Minori invertiti",
          "1 fiori romano",
          "Debole",
          "Media",
          "Forte",
          "Estesa"},
         "Opzioni di licita",
         {"Impostazione generale", "Altre convenzioni", "Interferenza a salto", "Aperture a senza",
          "Stayman", "Transfers", "Livello 2", "Difese contro 1 senza", "Ricerca slam"},
         {"Sis1", "Sis2", "Sistema3"},
         "1 senza",
         "2 senza / 3 senza",
         "Livello 2",
         "Annulla",
         "Aiuto"},
    };
    auto text = [](const QAbstractButton* b) { return b->text().toStdString(); };
    // Relies on each control sitting directly inside a QGroupBox, and reads that box's title.
    auto frameTitle = [](const QWidget* w) {
        return static_cast<const QGroupBox*>(w->parentWidget())->title().toStdString();
    };
    for (const Lang& c : cases) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        frmOptions2 d(t.s, {});
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        for (int k = 0; k < kCount; ++k) {
            EXPECT_EQ(text(d.control(k, 0)), c.switches[k]) << k;
            EXPECT_TRUE(d.control(k, 1)->text().isEmpty()) << k;
        }
        EXPECT_EQ(text(d.staymanExtended(0)), c.switches[48]);
        for (int g = 0; g < kBidOptionsGroups; ++g)
            EXPECT_EQ(d.group(static_cast<BidOptionsGroup>(g))->title().toStdString(), c.groups[g]);
        // Nine column labels, three per row of sets, repeating the same three texts, so label i is
        // checked against c.labels[i % 3].
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(d.columnLabel(i)->text().toStdString(), c.labels[i % 3]) << i;
        EXPECT_EQ(frameTitle(d.control(oneNT12to14, 0)), c.oneNt);
        EXPECT_EQ(frameTitle(d.control(twoNT20to21, 0)), c.twoNt);
        // Only the Italian case titles the inner two-level frame; in set 1 that frame always has
        // an empty title.
        EXPECT_EQ(frameTitle(d.control(twoBidsNatural, 0)), c.twoLevelInner);
        EXPECT_EQ(frameTitle(d.control(twoBidsNatural, 1)), "");
        EXPECT_EQ(text(d.okButton()), "OK");
        EXPECT_EQ(text(d.cancelButton()), c.cancel);
        EXPECT_EQ(text(d.helpButton()), c.help);
    }
}

// Opened while the bidding box waits, the dialog's change reaches the next call.
TEST(BidOptionsDialog, TheNextCallOfARunningAuctionUsesTheChange) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    // Both sides bid with set 2, so changing set 2 while the auction runs should alter the bidding
    // from then on.
    ASSERT_EQ(s.settings.systemWeA, 2);
    ASSERT_EQ(s.settings.systemTheyA, 2);
    app.w->runMenu("mnuDealRandom");
    frmHumanBid& box = *app.w->findChild<frmHumanBid*>();
    int turns = 0;
    bool gerberBefore = false;
    // Re-queues itself on the view's script before doing anything, so it gets another turn at each
    // later dispatch. It drops out of the script once the auction is stopped, and after 20000
    // dispatches it stops the auction itself so that a loop cannot hang the test.
    std::function<void()> pump = [&] {
        if (app.s.run.auctionStopped) return;
        app.view.script.push_back(pump);
        if (app.view.dispatches > 20000) {
            ADD_FAILURE() << "the auction does not end";
            app.s.run.auctionStopped = true;
            return;
        }
        if (!app.s.run.waitingForUser) return;
        app.w->syncFromModel();
        // With step-by-step play the Step button has to be pressed between calls; otherwise the
        // human's turn shows the bidding box.
        if (s.table.playButtons[BtnStep].visible) {
            app.w->tableWidget()->playButton(BtnStep)->click();
        } else if (box.isVisible()) {
            // On South's first turn only, it records the Gerber flag of the active set, then
            // unticks Gerber in set 2 through the toolbar dialog before passing.
            if (turns++ == 0) {
                gerberBefore = g.bid.active.asSet()[gerber];
                WhenShown<frmOptions2>([&](frmOptions2& d) {
                    d.control(gerber, 2)->click();
                    d.okButton()->click();
                });
                app.w->Toolbar1_ButtonClick("BidOptions");
            }
            box.cmdPass()->click();
        }
    };
    app.view.script.push_back(pump);
    app.w->runMenu("mnuStartBid");
    ASSERT_GE(turns, 1);
    EXPECT_TRUE(gerberBefore);
    EXPECT_GT(g.callCount, 1);
    // The active set is read after the auction has ended, so it reflects the calls made after the
    // change, and callCount > 1 proves that such calls happened.
    EXPECT_FALSE(g.bid.active.asSet()[gerber]) << "the calls after the change use it";
    EXPECT_FALSE(app.saved().systems[2][gerber]);
}
