// A pairs deal played from the Deal menu: the score window fills with the
// human's table and the nine other tables, and panel 9 shows the percentage
// and the rank.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "dialog_app.h"

using namespace quorv;

namespace {

// Dialogs answered at once; the score window and the table are the window's own.
struct PairsView : test::FakeView {
    frmQuorvant* w = nullptr;
    std::vector<std::string> captions;  // of the score window, as each text came
    void tableChanged() override {
        if (w) w->syncFromModel();
    }
    void showScoreSheet(const ScoreBook& book) override {
        test::FakeView::showScoreSheet(book);
        if (!w) return;
        w->sideWindows().showScore(book);
        captions.push_back(w->sideWindows().score()->windowTitle().toStdString());
    }
};

}  // namespace

TEST(PairsDeal, TheScoreWindowFillsWithTenTablesAndPanelNine) {
    test::WindowApp<PairsView> app([](Settings& o) {
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 0;
        o.rubberMode = o.duplicateMode = false;
        o.mitchellMode = true;
        o.pairsScoring = 1;
        o.showScoreSummary = true;
    });
    app.start();
    Session& s = app.s;
    PairsView& view = app.view;
    frmQuorvant& w = *app.w;
    const test::RecordingLog& log = app.log;
    s.game.humanSeatPlusOne = 0;  // the computer plays all four seats

    w.menuItem("mnuDealRandom")->trigger();

    PlacedWindow* score = w.sideWindows().score();
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->isVisible());
    EXPECT_EQ(score->windowTitle().toStdString(), "Pair summary");
    // The caption grew table by table while the others played.
    ASSERT_FALSE(view.captions.empty());
    EXPECT_NE(std::find(view.captions.begin(), view.captions.end(),
                        "Playing other tables : 1 : 2 : 3 : 4 : 5 : 6 : 7 : 8 : 9"),
              view.captions.end());
    auto* text = score->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->toPlainText().split('\n', Qt::SkipEmptyParts);
    // The headings, the human's table, then tables 1 to 9.
    ASSERT_EQ(lines.size(), 11) << text->toPlainText().toStdString();
    EXPECT_TRUE(lines[0].contains("MP-NS"));
    for (int t = 1; t <= 9; ++t)
        EXPECT_TRUE(lines[t + 1].startsWith(QString("        Table %1 ").arg(t)))
            << lines[t + 1].toStdString();
    // Every line carries its match points and both percentages.
    for (int i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].count('%'), 2) << i;
    const std::string panel = w.statusPanel(9)->text().toStdString();
    EXPECT_NE(panel.find("%("), std::string::npos) << panel;
    EXPECT_EQ(panel.back(), ')');
    EXPECT_EQ(s.score.boardsPlayed, 1);
    EXPECT_EQ(log.appended, 10);
}
