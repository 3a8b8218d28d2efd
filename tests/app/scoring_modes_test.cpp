// Scoring modes switched from the play options between deals played from the
// Deal menu: each mode's deals fill a score sheet of their own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/play_options_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "dialog_app.h"
#include "model/words.h"

using namespace quorv;
using test::WhenShown;

namespace {

struct ModesApp : test::WindowApp<> {
    ModesApp()
        : WindowApp([](Settings& o) {
              o.stepByStep = false;
              o.allowTakeback = false;
              o.delaySeconds = 0;
              o.showScoreSummary = true;
          }) {
        start();
        s.game.humanSeatPlusOne = 0;  // the computer plays all four seats
    }
    void choose(const std::function<void(frmOptions3&)>& pick) {
        WhenShown<frmOptions3>([pick](frmOptions3& d) {
            pick(d);
            d.okButton()->click();
        });
        w->button("PlayOptions")->trigger();
    }
    // The score window's lines: the headings, then the deals' lines.
    QStringList sheet() const {
        PlacedWindow* score = w->sideWindows().score();
        if (!score) return {};
        auto* text = score->findChild<QPlainTextEdit*>();
        return text ? text->toPlainText().split('\n', Qt::SkipEmptyParts) : QStringList{};
    }
};

}  // namespace

TEST(ScoringModes, EachModeStartsItsOwnSheet) {
    ModesApp app;
    const auto& h = ColumnHeadings(Language::English);
    const QString rubberColumn = QString::fromStdString(h[15]);  // " NS-over "
    const QString teamsColumn = QString::fromStdString(h[6]);    // "Closed room"
    const QString pairsColumn = QString::fromStdString(h[11]);   // " MP-NS   MP-EW  "

    app.w->menuItem("mnuDealRandom")->trigger();
    QStringList lines = app.sheet();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(rubberColumn));

    app.choose([](frmOptions3& d) { d.option30()->click(); });
    app.w->menuItem("mnuDealRandom")->trigger();
    lines = app.sheet();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].contains(teamsColumn)) << lines[0].toStdString();
    EXPECT_EQ(lines.size(), 2) << "the teams deal alone under the teams headings:\n"
                               << lines.join('\n').toStdString();

    app.choose([](frmOptions3& d) {
        d.option31()->click();
        d.option1(1)->click();
    });
    app.w->menuItem("mnuDealRandom")->trigger();
    lines = app.sheet();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].contains(pairsColumn)) << lines[0].toStdString();
    // The human's table and the nine others, nothing of the earlier modes.
    EXPECT_EQ(lines.size(), 11) << lines.join('\n').toStdString();
    for (const QString& l : lines)
        EXPECT_EQ(l.count('%'), l == lines[0] ? 0 : 2) << l.toStdString();

    // A second pairs deal adds to the same sheet; closing the window by hand
    // loses nothing of it.
    app.w->sideWindows().score()->close();
    app.w->menuItem("mnuDealRandom")->trigger();
    EXPECT_EQ(app.sheet().size(), 21);
}

// A new pairs method while rubber is played: the rubber and its sheet stay.
TEST(ScoringModes, PairsMethodInRubberKeepsTheRubberAndItsSheet) {
    ModesApp app;
    app.w->menuItem("mnuDealRandom")->trigger();
    ASSERT_EQ(app.sheet().size(), 2);
    app.s.score.rubber = {120, 50};
    app.s.game.rubberBelowNS = 60;
    app.s.game.rubberBelowEW = 40;
    const int method = app.s.settings.pairsScoring;
    app.choose([method](frmOptions3& d) { d.option1(method == 1 ? 2 : 1)->click(); });
    EXPECT_NE(app.s.settings.pairsScoring, method);
    EXPECT_EQ(app.s.score.rubber.aboveNS, 120);
    EXPECT_EQ(app.s.score.rubber.aboveEW, 50);
    EXPECT_EQ(app.s.game.rubberBelowNS, 60);
    EXPECT_EQ(app.s.game.rubberBelowEW, 40);
    app.w->menuItem("mnuDealRandom")->trigger();
    EXPECT_EQ(app.sheet().size(), 3) << "the rubber's two deals under one heading";
}
