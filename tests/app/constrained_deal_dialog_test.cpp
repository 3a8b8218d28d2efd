/*
 * Tests the constrained-deal dialog frmDealer, both as the main window's Conditioned and
 * mnuChangeConstraints commands open it and as built directly in each language. Window starts the
 * program over a temporary session. whenOpen queues an action that runs once the dialog is the
 * active modal widget, counting each opening, and the command is triggered only after that, so the
 * action runs while the dialog waits modally. When the command returns, the tests read the game
 * state and the last-deal file to see what OK or Cancel left behind.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "app/dialog_app.h"
#include "app/dialogs/constraints_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "model/last_deal.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

struct Window : test::DialogApp {
    // How many times whenOpen's action ran; a test that expects no dialog checks that it stays 0.
    int opened = 0;
    frmQuorvant& win() { return *w; }
    // Loads the form at once from a settings file of the defaults, step by step with speech and
    // music off; the window is not shown.
    Window() { start(); }
    // Runs `act` on the constrained-deal dialog once a command shows it.
    void whenOpen(std::function<void(frmDealer&)> act) {
        test::WhenShown<frmDealer>([this, act](frmDealer& d) {
            ++opened;
            act(d);
        });
    }
    // Whole contents of the last-deal file; the OK test checks its leading deal-kind tag.
    std::string handFile() { return test::ReadFile(s.paths.lastDealFile()); }
};

}  // namespace

TEST(ConstrainedDealDialog, ConditionedOpensItAndOkDealsABalancedNorth) {
    Window x;
    // A fresh game has no constraints, so Conditioned has to ask for them before it can deal.
    ASSERT_TRUE(x.s.game.noConstraints);
    x.whenOpen([](frmDealer& d) {
        d.shapeList(North)->setCurrentText("balanced");
        d.okButton()->click();
    });
    // Triggered only after whenOpen, so the queued action finds the dialog already open.
    x.win().button("Conditioned")->trigger();
    EXPECT_EQ(x.opened, 1);
    const Game& g = x.s.game;
    EXPECT_FALSE(g.noConstraints);
    EXPECT_EQ(g.constraints.shapeClassTargets[North], ShapeClassTarget::Balanced);
    EXPECT_EQ(g.conditionedDealNumber, 1);
    EXPECT_EQ(g.dealKindTag, " C");
    // North's lengths must pass these checks under the balanced target.
    const auto& l = g.lengthBySlot[North];
    EXPECT_EQ(l[0], 4);
    EXPECT_GE(l[3], 2);
    // rfind at position 0 succeeds only if the file starts with " C"; on failure its first 20
    // characters are printed.
    EXPECT_EQ(x.handFile().rfind(" C", 0), 0u) << x.handFile().substr(0, 20);
}

TEST(ConstrainedDealDialog, WithConstraintsInForceConditionedDealsAtOnce) {
    Window x;
    Game& g = x.s.game;
    g.constraints.shapeClassTargets[North] = ShapeClassTarget::Balanced;
    g.noConstraints = false;
    // Constraints already in force: the deal is made with no dialog, so opened stays 0.
    x.win().button("Conditioned")->trigger();
    EXPECT_EQ(x.opened, 0);
    EXPECT_EQ(g.conditionedDealNumber, 1);
    EXPECT_EQ(g.lengthBySlot[North][0], 4);
}

TEST(ConstrainedDealDialog, ChangeConstraintsAlwaysAsksAndCancelKeepsThem) {
    Window x;
    Game& g = x.s.game;
    g.constraints.shapeClassTargets[North] = ShapeClassTarget::Balanced;
    g.noConstraints = false;
    const DealConstraints before = g.constraints;
    x.whenOpen([](frmDealer& d) {
        // The lists open on random even though North's target is Balanced, and the loop and move
        // boxes show 200 and 50.
        EXPECT_EQ(d.shapeList(North)->currentText().toStdString(), "random");
        EXPECT_EQ(d.maxLoopsBox()->text().toStdString(), "200");
        EXPECT_EQ(d.movesBox()->text().toStdString(), "50");
        d.shapeList(South)->setCurrentText("5-5-2-1");
        d.cancelButton()->click();
    });
    x.win().menuItem("mnuChangeConstraints")->trigger();
    EXPECT_EQ(x.opened, 1);
    // Cancel leaves the constraints equal to the copy taken before, and no conditioned deal is
    // made.
    EXPECT_EQ(g.constraints, before);
    EXPECT_FALSE(g.noConstraints);
    EXPECT_EQ(g.conditionedDealNumber, 0);
}

TEST(ConstrainedDealDialog, OkWithEveryListRandomDealsAPlainDeal) {
    Window x;
    x.whenOpen([](frmDealer& d) {
        d.bestLineList()->setCurrentText("E-W");
        d.maxLoopsBox()->setText("5000");
        d.movesBox()->setText("2.5");
        d.okButton()->click();
        // Read after OK: the loop box shows 1000 where 5000 was typed, and the moves box shows 2
        // for 2.5.
        EXPECT_EQ(d.maxLoopsBox()->text().toStdString(), "1000");
        EXPECT_EQ(d.movesBox()->text().toStdString(), "2");
    });
    x.win().button("Conditioned")->trigger();
    EXPECT_EQ(x.opened, 1);
    // With every shape list on random, OK gives a plain random deal tagged " R" and counted as
    // random.
    EXPECT_TRUE(x.s.game.noConstraints);
    EXPECT_EQ(x.s.game.dealKindTag, " R");
    EXPECT_EQ(x.s.game.randomDealNumber, 1);
}

TEST(ConstrainedDealDialog, CaptionsAndHelpByLanguage) {
    struct Case {
        Language lang;
        const char* window;
        const char* frame2;
        const char* west;
        const char* balanced;
        const char* help;
    };
    for (const Case& c : {Case{Language::English, "Dealer", "Line distributions", "West",
                               "balanced", "conditioned-hand"},
                          Case{Language::French, "G\u00e9n\u00e9rateur de donne", "Fit, misfit",
                               "Ouest", "r\u00e9guliere", "conditioned-hand"},
                          Case{Language::Italian, "Generatore di mani", "Fit, misfit", "Ovest",
                               "bilanciata", "it/conditioned-hand"}}) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        // Built directly over a test session, with no main window.
        frmDealer d(t.s);
        EXPECT_EQ(d.windowTitle().toStdString(), c.window);
        EXPECT_EQ(d.frame(2)->title().toStdString(), c.frame2);
        EXPECT_EQ(d.seatLabel(West)->text().toStdString(), c.west);
        // The second set of seat labels, at 4 + seat, shows the same seat name.
        EXPECT_EQ(d.seatLabel(4 + West)->text().toStdString(), c.west);
        EXPECT_EQ(d.shapeList(East)->itemText(1).toStdString(), c.balanced);
        // These list sizes are the same in every language.
        EXPECT_EQ(d.shapeList(East)->count(), 24);
        EXPECT_EQ(d.lineList(0)->count(), 23);
        EXPECT_EQ(d.losersList(0)->count(), 10);
        // 7560 / 15 is 504.
        EXPECT_EQ(d.width(), 7560 / 15);
        d.helpButton()->click();
        // Help opens one page whose path holds the language's topic, the Italian one under "it/",
        // and leaves helpKey as "MAIN WINDOW".
        ASSERT_EQ(t.view.helpPages.size(), 1u);
        EXPECT_NE(t.view.helpPages[0].string().find(c.help), std::string::npos)
            << t.view.helpPages[0];
        EXPECT_EQ(t.s.game.helpKey, "MAIN WINDOW");
    }
}
