// The score window over a pairs session played from the Deal menu: each deal
// adds its lines at the end of the window's text instead of writing the whole
// sheet again, and the window shows the headings and every line of the sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "dialog_app.h"

using namespace quorv;

namespace {

struct PairsApp : test::WindowApp<> {
    PairsApp()
        : WindowApp([](Settings& o) {
              o.stepByStep = false;
              o.allowTakeback = false;
              o.delaySeconds = 0;
              o.rubberMode = o.duplicateMode = false;
              o.mitchellMode = true;
              o.pairsScoring = 1;
              o.showScoreSummary = true;
          }) {
        start();
        s.game.humanSeatPlusOne = 0;  // the computer plays all four seats
    }
    void deal() { w->menuItem("mnuDealRandom")->trigger(); }
    QPlainTextEdit* text() const {
        PlacedWindow* score = w->sideWindows().score();
        return score ? score->findChild<QPlainTextEdit*>() : nullptr;
    }
    // What the window should show: the headings line over the whole sheet.
    QString bookText() const {
        return QString::fromStdString(s.score.headings + "\r\n" + s.score.sheet)
            .replace("\r\n", "\n");
    }
};

TEST(ScoreWindow, EachPairsDealAddsItsLinesWithoutRewritingTheSheet) {
    PairsApp app;
    app.deal();
    QPlainTextEdit* text = app.text();
    ASSERT_NE(text, nullptr);
    // Characters written into the window's text, removed or added, deal by deal.
    long changed = 0;
    QObject::connect(text->document(), &QTextDocument::contentsChange,
                     [&changed](int, int removed, int added) { changed += removed + added; });
    constexpr int kDeals = 12;
    std::vector<long> perDeal;
    std::vector<size_t> sheetAdded;
    for (int k = 2; k <= kDeals; ++k) {
        const long before = changed;
        const size_t sheetBefore = app.s.score.sheet.size();
        app.deal();
        ASSERT_EQ(app.text(), text) << "the window stayed open";
        perDeal.push_back(changed - before);
        // The window keeps a CR LF as one line end.
        const std::string added = app.s.score.sheet.substr(sheetBefore);
        sheetAdded.push_back(added.size() - std::count(added.begin(), added.end(), '\r'));
    }
    EXPECT_EQ(app.s.score.boardsPlayed, kDeals);
    // Deal 12 writes no more into the window than deal 2: its own ten lines.
    EXPECT_GT(perDeal.front(), 0);
    EXPECT_EQ(perDeal.back(), perDeal.front());
    EXPECT_EQ(perDeal.back(), static_cast<long>(sheetAdded.back())) << "only the deal's lines";
    EXPECT_EQ(text->toPlainText(), app.bookText());
    EXPECT_EQ(text->toPlainText().count('\n'), 1 + 10 * kDeals);
}

// New headings in the middle of the sheet, and a window closed by hand: the
// text is the same as a window filled anew with the whole sheet.
TEST(ScoreWindow, NewHeadingsOrAReopenedWindowShowTheWholeSheet) {
    PairsApp app;
    app.deal();
    app.deal();
    app.s.settings.language = Language::French;
    app.deal();
    ASSERT_NE(app.text(), nullptr);
    EXPECT_TRUE(app.text()->toPlainText().startsWith("Donne"));
    EXPECT_EQ(app.text()->toPlainText(), app.bookText());

    app.w->sideWindows().score()->close();
    QApplication::processEvents();
    app.deal();
    ASSERT_NE(app.text(), nullptr);
    EXPECT_EQ(app.text()->toPlainText(), app.bookText());
    EXPECT_EQ(app.text()->toPlainText().count('\n'), 1 + 10 * 4);
    // The last lines in view.
    EXPECT_EQ(app.text()->verticalScrollBar()->value(), app.text()->verticalScrollBar()->maximum());
}

}  // namespace
