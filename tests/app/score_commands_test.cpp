// Show rubber scores and Reset score from the Play menu, as the player sees them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "flow/score_flow.h"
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

namespace {

struct SummaryShown {
    QStringList texts;  // the five boxes
    QStringList cut;    // what does not show whole, box by box
    bool opened = false;
};

// Runs `command` and, once the summary it opens is up, reads every box and
// measures it against its text in its own font, then presses OK.
SummaryShown ReadWholeSummary(const std::function<void()>& command) {
    SummaryShown out;
    // Looks for the summary every few milliseconds while the command runs; the
    // timer goes with this call, so nothing outlives it.
    QTimer look;
    look.setInterval(10);
    int tries = 0;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg || dlg->objectName() != "frmSumry") {
            if (++tries > 500) look.stop();
            return;
        }
        look.stop();
        out.opened = true;
        std::vector<QRect> places;
        for (int i = 0; i < 5; ++i) {
            auto* box = dlg->findChild<QLabel*>(QString("Text1_%1").arg(i));
            if (!box) {
                out.cut << QString("no box %1").arg(i);
                continue;
            }
            out.texts << box->text();
            const QFontMetrics fm(box->font());
            const QStringList lines = box->text().split('\n');
            const QString name = QString("box %1: ").arg(i);
            if (lines.size() * fm.lineSpacing() > box->height() ||
                box->sizeHint().height() > box->height())
                out.cut << name + "the last lines";
            if (box->sizeHint().width() > box->width()) out.cut << name + "the widest line";
            for (const QString& l : lines)
                if (!l.contains('\t') && fm.horizontalAdvance(l) > box->width())
                    out.cut << name + l;
            if (!dlg->rect().contains(box->geometry())) out.cut << name + "outside the window";
            for (const QRect& other : places)
                if (other.intersects(box->geometry())) out.cut << name + "over another box";
            places.push_back(box->geometry());
        }
        for (auto* ok : dlg->findChildren<QPushButton*>()) {
            for (const QRect& place : places)
                if (place.intersects(ok->geometry())) out.cut << "OK over a box";
            if (!dlg->rect().contains(ok->geometry())) out.cut << "OK outside the window";
            if (ok->text() == "OK") ok->click();
        }
    });
    look.start();
    command();
    return out;
}

}  // namespace

// A deal scored in a rubber opens the summary with its result above the
// columns: every line of every box whole in the three languages, the game's
// and the rubber's last lines included.
TEST(ScoreCommands, ADealsRubberSummaryShowsEveryLineWhole) {
    struct Case {
        Language lang;
        bool nsVulnerable;
        int tricks;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {Language::Italian, false, 11, "si giocava il contratto di 4 cuori", "NS ora in zona"},
        {Language::Italian, true, 11, "si giocava il contratto di 4 cuori",
         "di nuovo tutti in prima"},
        {Language::English, false, 11, "contract was 4 hearts", "next game: vulnerable NS"},
        {Language::English, true, 11, "contract was 4 hearts", "next game: vulnerable None"},
        {Language::French, false, 12, "contrat 4 coeur", "prochain partie: NS vulnérables"},
        {Language::French, true, 12, "contrat 4 coeur", "prochain partie: personne vulnérable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        ScoreApp app;
        Session& s = app.t.s;
        s.settings.language = c.lang;
        s.settings.showScoreSummary = false;
        Game& g = s.game;
        s.score.rubber.gameNS = c.nsVulnerable;  // the rubber's game, and the deal dealt so
        g.seatNotVulnerable = {!c.nsVulnerable, true, !c.nsVulnerable, true};
        g.contract = Call::Bid(4, 2);  // hearts
        g.declarerSeat = South;
        g.tricksNS = c.tricks;
        g.tricksEW = 13 - c.tricks;
        const SummaryShown shown = ReadWholeSummary([&] { ScoreDeal(s); });
        ASSERT_TRUE(shown.opened);
        ASSERT_EQ(shown.texts.size(), 5);
        EXPECT_TRUE(shown.texts[4].startsWith(QString::fromUtf8(c.first)))
            << shown.texts[4].toStdString();
        EXPECT_TRUE(shown.texts[4].endsWith(QString::fromUtf8(c.last)))
            << shown.texts[4].toStdString();
        EXPECT_TRUE(shown.cut.isEmpty()) << shown.cut.join(" | ").toStdString();
    }
}
