/*
 * Checks the probabilities button during play. A scripted view plays each turn by the Hint button,
 * but on the first turn where the button can be used it presses it instead. It inspects and closes
 * the modal window that opens from a timer, then clicks the human's card on the table. ModalView
 * passes only the suit-division window to the Qt view's handler, so that window alone becomes a
 * real dialog. Seen collects what the open window showed, and the test then checks its title,
 * text, font, fit and closing, and that the clicked card went to that trick.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "app/table/table_widget.h"
#include "flow/card_input.h"
#include "flow/commands.h"
#include "flow/last_deal_file.h"
#include "model/last_deal.h"
#include "model/words.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// The scripted view; the suit-division window is opened by the main window itself.
struct ModalView : test::FakeView {
    // Set to QtView's onModal, so only the suit-division request opens a real Qt dialog; every
    // other modal stays with the scripted view.
    std::function<void(ModalWindow, const std::string&)> open;
    void showModal(ModalWindow which, const std::string& text) override {
        FakeView::showModal(which, text);
        if (open && which == ModalWindow::SuitDivision) open(which, text);
    }
};

// What the summary window showed while it was open.
struct Seen {
    bool modal = false;
    QString objectName, title, text;
    bool fixedPitch = false;
    int pointSize = 0;
    bool wasOpenWhenOkClicked = false;
    bool closed = false;
    // The 10 ms retries spent before a modal widget appeared; inspect gives up after 200 of them.
    int waits = 0;
    bool linesFit = false;   // every line whole on one row, none cut or wrapped
    bool allInView = false;  // no line scrolled out of sight
    bool titleFits = false;  // the caption, with room for the title bar's buttons
};

TEST(SuitDivisionButton, ShowsTheOddsModalAndTheCardIsThenAccepted) {
    test::TestSession t;
    ModalView view;
    t.s.view = &view;
    Session& s = t.s;
    Game& g = s.game;
    frmQuorvant w{s};
    QtView qt;
    // The real Qt view is attached so the table widget and its buttons exist and can be clicked.
    w.attachView(qt);
    view.open = qt.onModal;
    s.paths = Paths::At(t.dir.path());
    // A no-op, so a call to the hook does nothing during the test.
    w.hooks.endProgram = [](int) {};
    w.Form_Load("");
    s.settings.speechOn = false;
    s.settings.stepByStep = false;
    s.settings.allowTakeback = false;
    s.settings.recommendPlay = false;
    s.settings.delaySeconds = 0;
    w.show();
    // Lays the window out before any geometry is read, so toPixels and button visibility are
    // meaningful.
    QApplication::processEvents();  // the window's first layout
    g.dealer = West;
    // North-South hold the majors, East-West the minors.
    test::SetHands(
        g, {"AKQJT98.AKQ.2.32", "7.J9.AKQJT9.AKQJ", "65432.T8765..T98", ".432.876543.7654"});
    TableWidget* table = w.tableWidget();

    Seen seen;
    // Zero until the button is pressed, then the trick number at that moment; -1 means no card
    // picture has been chosen yet.
    int pressedAtTrick = 0, clickedPicture = -1;
    Seat clickedSeat = NoSeat;
    // It queues itself again first, so it answers every later script step too. It returns early
    // when no seat awaits a card or a card is already chosen.
    std::function<void()> turn = [&] {
        view.script.push_back(turn);
        const CardInput& in = s.cardInput;
        if (in.awaitedSeat < 0 || in.cardChosen) return;
        // The widgets follow the model only after a sync, so this comes before reading the
        // button's state.
        w.syncFromModel();
        QPushButton* prob = table->playButton(BtnProb);
        if (pressedAtTrick == 0 && prob->isVisible() && prob->isEnabled()) {
            pressedAtTrick = g.trickNumber;
            // prob->click() blocks while the modal runs its own loop, so the timer queued just
            // before fires inside that loop. If no modal widget exists yet, it retries every 10
            // ms.
            std::function<void()> inspect = [&] {
                auto* dlg = QApplication::activeModalWidget();
                if (!dlg) {
                    ++seen.waits;
                    if (seen.waits < 200) QTimer::singleShot(10, inspect);
                    return;
                }
                seen.modal = true;
                seen.objectName = dlg->objectName();
                seen.title = dlg->windowTitle();
                if (auto* text = dlg->findChild<QPlainTextEdit*>("Text2")) {
                    seen.text = text->toPlainText();
                    // The columns line up: every character as wide as the next.
                    const QFontMetrics m(text->font());
                    seen.fixedPitch = m.horizontalAdvance('i') == m.horizontalAdvance('W') &&
                                      m.horizontalAdvance('1') == m.horizontalAdvance('%');
                    seen.pointSize = text->font().pointSize();
                    const qreal tab = text->tabStopDistance();
                    const qreal room =
                        text->viewport()->width() - 2 * text->document()->documentMargin();
                    seen.linesFit = text->lineWrapMode() == QPlainTextEdit::NoWrap;
                    for (const QString& line : seen.text.split('\n')) {
                        qreal x = 0;
                        for (QChar c : line)
                            x = c == '\t' ? (std::floor(x / tab) + 1) * tab
                                          : x + m.horizontalAdvance(c);
                        if (x > room) seen.linesFit = false;
                    }
                    // A vertical range of zero means no line lies outside the visible area.
                    seen.allInView = text->verticalScrollBar()->maximum() == 0;
                }
                // 100 pixels are left beyond the title text for the title bar's buttons.
                seen.titleFits =
                    dlg->width() >=
                    QFontMetrics(dlg->font()).horizontalAdvance(dlg->windowTitle()) + 100;
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->text() == "OK") {
                        seen.wasOpenWhenOkClicked = dlg->isVisible();
                        b->click();
                    }
            };
            QTimer::singleShot(0, inspect);
            prob->click();
            // click() returned only after the dialog closed, so no modal widget may remain.
            seen.closed = QApplication::activeModalWidget() == nullptr;
            // The same turn goes on: the human's first card, clicked on the table.
            const Seat seat = in.awaitedSeat;
            // It takes the first card of the first suit (by index) that still holds one; the
            // clickedPicture test stops the search there.
            for (SuitIndex x = 0; x < 4 && clickedPicture < 0; ++x)
                if (g.handsInPlay[seat][x][0].has())
                    clickedPicture = ImageOf(x, g.handsInPlay[seat][x][0].value());
            clickedSeat = seat;
            // Other cards may overlap this card's rectangle. So the rectangle is scanned in
            // 2-pixel steps for a point where pictureAt reports this very card, and the scan stops
            // once the click has chosen it.
            const QRect r = table->toPixels(s.table.cards[clickedPicture].rect);
            for (int y = r.top(); y <= r.bottom() && !in.cardChosen; y += 2)
                for (int x = r.left(); x <= r.right() && !in.cardChosen; x += 2)
                    if (table->pictureAt({x, y}) == clickedPicture)
                        QTest::mouseClick(table, Qt::LeftButton, {}, {x, y});
            return;
        }
        // Every other turn is answered through the Hint button.
        table->playButton(BtnHint)->click();
    };
    view.script.push_back(turn);

    // The last-deal file must be written before play starts.
    ASSERT_TRUE(WriteLastDeal(s).ok());
    g.contractText = "4S";
    g.dummySeat = North;
    // A 4S contract with North as dummy; the play command must be enabled or mnuStartPlay would
    // not start.
    EnablePlayCommand(s.commands);
    w.menuItem("mnuStartPlay")->trigger();
    // Play has finished by now; clearing the script stops turn from queuing itself any further.
    view.script.clear();

    // The button had to be available, and pressed, at trick 2 or later.
    ASSERT_GT(pressedAtTrick, 1);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.objectName, "frmSumry");
    EXPECT_EQ(
        seen.title.toStdString(),
        "Probabilities:  LHO-RHO (" + WordsFor(Language::English).seatNames[clickedSeat] + ")");
    EXPECT_TRUE(seen.text.startsWith(" spades ("));
    EXPECT_TRUE(seen.text.contains("\n hearts ("));
    // The text is split on '\n' above, so a stray '\r' would count as a character.
    EXPECT_FALSE(seen.text.contains('\r'));
    EXPECT_TRUE(seen.fixedPitch);
    EXPECT_EQ(seen.pointSize, 9);
    EXPECT_TRUE(seen.linesFit) << "\"100.0%\" and the other columns stay on their line";
    EXPECT_TRUE(seen.allInView);
    EXPECT_TRUE(seen.titleFits);
    EXPECT_TRUE(seen.wasOpenWhenOkClicked);
    EXPECT_TRUE(seen.closed);
    // The card clicked after the window closed is the one played to that trick.
    ASSERT_GE(clickedPicture, 0);
    // Trick records are indexed from zero, so trick n is at n-1.
    const TrickRecord& r = g.trickRecords[pressedAtTrick - 1];
    EXPECT_EQ(r.leader, clickedSeat);
    EXPECT_EQ(ImageOf(r.suitBySeat[clickedSeat], r.rankBySeat[clickedSeat]), clickedPicture);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    // The finished deal adds exactly one entry to the log.
    EXPECT_EQ(t.log.appended, 1);
}

}  // namespace
