// Show rubber scores and Reset score from the Play menu, as the player sees them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// The main window over the Qt view, so the summary is the program's own window.
struct ScoreApp {
    test::TestSession t;
    QtView view;
    frmQuorvant w{t.s};
    ScoreApp() {
        t.s.paths = Paths::At(t.dir.path());
        t.s.view = &view;
        view.setOwner(&w);
        w.attachView(view);
        w.hooks.endProgram = [](int) {};
        w.Form_Load("");
    }
};

struct SummaryBox {
    std::string text;
    bool fits = false;  // every line shown whole, without scrolling
};

// Runs `command` and reads the modal summary it opens, then presses its OK.
std::vector<SummaryBox> ReadSummary(const std::function<void()>& command, std::string& title) {
    std::vector<SummaryBox> boxes;
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg || dlg->objectName() != "frmSumry") {
            ADD_FAILURE() << "no summary window";
            if (dlg) dlg->close();
            return;
        }
        title = dlg->windowTitle().toStdString();
        for (int i = 0; i < 5; ++i) {
            auto* box = dlg->findChild<QLabel*>(QString("Text1_%1").arg(i));
            if (!box) {
                ADD_FAILURE() << "box " << i;
                continue;
            }
            SummaryBox b;
            b.text = box->text().toStdString();
            const QFontMetrics fm(box->font());
            const QStringList lines = box->text().split('\n');
            bool fits = static_cast<int>(lines.size()) * fm.lineSpacing() <= box->height() &&
                        box->sizeHint().height() <= box->height() &&
                        box->geometry().bottom() < dlg->height();
            for (const QString& l : lines) fits = fits && fm.horizontalAdvance(l) <= box->width();
            b.fits = fits;
            boxes.push_back(b);
        }
        for (auto* ok : dlg->findChildren<QPushButton*>())
            if (ok->text() == "OK") ok->click();
    });
    command();
    return boxes;
}

}  // namespace

TEST(ScoreCommands, ShowRubberScoresOpensTheReadableSummary) {
    struct Case {
        Language lang;
        bool nsVulnerable, ewVulnerable;
        const char* title;
        const char* ns;
        const char* ew;
    };
    const Case cases[] = {
        {Language::English, false, true, "Rubber summary", "   N-S\nnot vulnrbl\n\n120",
         "   E-W\nvulnerable\n\n50"},
        {Language::French, true, false, "Résumé partie libre", "   N-S\nvulnèrables\n\n120",
         "   E-O\nnon vulnèrbl\n\n50"},
    };
    for (const Case& c : cases) {
        ScoreApp app;
        Session& s = app.t.s;
        s.settings.language = c.lang;
        s.score.rubber.aboveNS = 120;
        s.score.rubber.aboveEW = 50;
        s.game.rubberBelowNS = 60;
        s.game.rubberBelowEW = 0;
        s.score.rubber.gameNS = c.nsVulnerable;
        s.score.rubber.gameEW = c.ewVulnerable;
        // The deal in hand was played at another vulnerability (a game from a
        // file): the summary shows the rubber's.
        s.game.seatNotVulnerable = {c.nsVulnerable, c.ewVulnerable, c.nsVulnerable, c.ewVulnerable};
        std::string title;
        const auto boxes = ReadSummary([&] { app.w.menuItem("mnuShowScores")->trigger(); }, title);
        ASSERT_EQ(boxes.size(), 5u);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(boxes[0].text, c.ns);
        EXPECT_EQ(boxes[1].text, c.ew);
        EXPECT_EQ(boxes[2].text, "60");
        EXPECT_EQ(boxes[3].text, "0");
        EXPECT_EQ(boxes[4].text, "");
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(boxes[i].fits) << "box " << i << " " << c.title;
    }
}

TEST(ScoreCommands, ResetScoreClearsTotalsAndTheRunningScorePanel) {
    ScoreApp app;
    Session& s = app.t.s;
    s.score.rubber.aboveNS = 700;
    s.game.rubberBelowEW = 40;
    s.score.runningScore = 430;
    s.score.boardsPlayed = 3;
    s.table.status[PanelScore] = "430";
    app.w.syncFromModel();
    ASSERT_EQ(app.w.statusPanel(9)->text().toStdString(), "430");

    app.w.menuItem("mnuResetScore")->trigger();
    EXPECT_EQ(app.w.statusPanel(9)->text().toStdString(), "0");
    EXPECT_EQ(s.score.runningScore, 0);
    EXPECT_EQ(s.score.boardsPlayed, 0);

    // The summary shows the cleared totals.
    std::string title;
    const auto boxes = ReadSummary([&] { app.w.menuItem("mnuShowScores")->trigger(); }, title);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text.substr(boxes[0].text.rfind('\n') + 1), "0");
    EXPECT_EQ(boxes[2].text, "0");
    EXPECT_EQ(boxes[3].text, "0");
}
