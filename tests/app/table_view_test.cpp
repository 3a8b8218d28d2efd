/*
 * Checks the table's view commands and drawing on a main window started against a temporary
 * folder. It covers the card size and layout, show and hide, the desktop colour, the seat buttons,
 * resizing, the side windows' texts and placement, and the drawn pixels. Window builds a session
 * whose paths point at that folder and runs Form_Load. The drawing tests grab the table widget
 * into images and compare pixels against model rectangles mapped through toPixels. Several tests
 * loop over the three languages, each in its own WindowApp.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <vector>

#include "app/dialogs/human_seat_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "flow/table_display.h"
#include "support/fake_view.h"
#include "table/side_windows.h"
#include "table/table_model.h"

using namespace quorv;

namespace {
// t is declared before w, and members are built in declaration order, so t.s exists when w takes
// it.
struct Window {
    test::TestSession t;
    frmQuorvant w{t.s};
    Window() {
        // Paths are set before Form_Load, so any settings file written lands in the temporary
        // folder that the existence checks look at.
        t.s.paths = Paths::At(t.dir.path());
        w.hooks.endProgram = [](int) {};
        w.Form_Load("");
    }
};
}  // namespace

TEST(ViewCommands, MenuPairsActOneWayButtonsSwitch) {
    Window x;
    Settings& o = x.t.s.settings;
    const bool large = o.largeCards;
    // The menu item for the current size leaves it unchanged; only the toolbar button flips it.
    x.w.menuItem(large ? "mnuLargeCards" : "mnuSmallCards")->trigger();
    EXPECT_EQ(o.largeCards, large);
    x.w.Toolbar1_ButtonClick("LargeSmall");
    EXPECT_EQ(o.largeCards, !large);
    // A card's model width is 1136 after switching to small and 1424 after switching to large.
    EXPECT_EQ(x.t.s.table.cards[0].rect.width, large ? 1136 : 1424);
    x.w.menuItem(large ? "mnuLargeCards" : "mnuSmallCards")->trigger();
    EXPECT_EQ(o.largeCards, large);

    const bool topDown = o.cardsTopDown;
    x.w.menuItem(topDown ? "mnuTopDown" : "mnuLeftRight")->trigger();
    EXPECT_EQ(o.cardsTopDown, topDown);
    x.w.Toolbar1_ButtonClick("TopDown");
    EXPECT_EQ(o.cardsTopDown, !topDown);
    // The button shows picture 17 for top-down and 18 for left-right, and its tooltip describes
    // the new layout.
    EXPECT_EQ(x.w.buttonPicture("TopDown"), topDown ? 18 : 17);
    EXPECT_EQ(x.w.button("TopDown")->toolTip().toStdString(),
              LayoutButtonText(!topDown, Language::English));

    // The show commands must be enabled, or mnuHide would have no effect.
    EnableShowCommand(x.t.s.commands);
    x.w.menuItem("mnuHide")->trigger();
    EXPECT_FALSE(x.t.s.table.showAll);
    // The toolbar button flips showAll, while mnuShow and mnuHide each set one value.
    x.w.Toolbar1_ButtonClick("Show");
    EXPECT_TRUE(x.t.s.table.showAll);
    x.w.menuItem("mnuShow")->trigger();
    EXPECT_TRUE(x.t.s.table.showAll);
    x.w.menuItem("mnuHide")->trigger();
    EXPECT_FALSE(x.t.s.table.showAll);
    // Size and layout are not written.
    EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.settingsFile()));
}

TEST(ViewCommands, DesktopColourSavedFromTheMenuOnly) {
    Window x;
    x.w.hooks.pickColor = [](QColor) { return std::optional<QColor>(QColor(10, 20, 200)); };
    x.w.Toolbar1_ButtonClick("Desktop");
    // The pick (10, 20, 200) is stored as 0x0A14C8 in the table, red highest. The setting holds
    // 0xC8140A, with blue highest.
    EXPECT_EQ(x.t.s.table.tableColor, 0x0A14C8u);
    EXPECT_EQ(x.t.s.settings.desktopColor, 0xC8140A);
    // A colour chosen from the toolbar is not written to the settings file.
    EXPECT_FALSE(std::filesystem::exists(x.t.s.paths.settingsFile()));
    x.w.hooks.pickColor = [](QColor) { return std::optional<QColor>(); };  // cancelled
    x.w.menuItem("mnuDesktop")->trigger();
    // A cancelled pick keeps the colour, yet the menu command still writes the settings file.
    EXPECT_EQ(x.t.s.settings.desktopColor, 0xC8140A);
    EXPECT_TRUE(std::filesystem::exists(x.t.s.paths.settingsFile()));
}

TEST(ViewCommands, SeatButtonSwitchesTheVulnerability) {
    Window x;
    x.w.show();
    // The seat buttons work only while a deal is edited or modified.
    EXPECT_FALSE(x.w.tableWidget()->seatButton(West)->isEnabled());
    x.w.menuItem("mnuEdit")->trigger();
    x.w.tableWidget()->seatButton(West)->click();
    // Clicking West makes East-West vulnerable, and the status panel reads E-W.
    EXPECT_EQ(x.t.s.game.seatNotVulnerable, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(x.t.s.table.status[PanelVulnerability], "E-W");
}

TEST(ViewCommands, ResizeLaysTheTableOutAgain) {
    Window x;
    x.w.showNormal();
    x.w.resize(1000, 700);
    // formResize is called directly, so the layout runs without waiting for a resize event.
    x.w.formResize();
    const WindowMetrics m = x.w.metrics();
    EXPECT_EQ(x.t.s.geometry.windowWidth, m.width);
    EXPECT_GT(m.width, kWideWindow);
    // The announcement panel gets 6000 units of status width at this size.
    EXPECT_EQ(x.t.s.table.statusWidth[PanelAnnouncement], 6000);
}

TEST(SideWindowsQt, AuctionEstimatesAndPlayedCardsShowTheCoreTexts) {
    Window x;
    Game& g = x.t.s.game;
    // South bids one heart, West passes and North has shown 12 to 14 points. In the first trick,
    // led and won by West, all four cards are hearts.
    g.auction[0] = {South, 1, "hearts", StrainOfSuit(Hearts), LevelCodeOf(1)};
    g.auction[1] = {West, 0, "pass", StrainNotBid, CodePass};
    g.shown[North].shownMinPoints = 12;
    g.shown[North].shownMaxPoints = 14;
    g.trickRecords[0].leader = West;
    g.trickRecords[0].winningSeat = West;
    g.trickRecords[0].suitBySeat = {Hearts, Hearts, Hearts, Hearts};
    g.trickRecords[0].rankBySeat = {Two, Ten, Jack, Queen};
    SideWindows& sw = x.w.sideWindows();
    sw.show(SideWindow::Auction, kWholeAuction);
    sw.show(SideWindow::Estimates, 0);
    sw.show(SideWindow::PlayedCards, 1);
    ASSERT_NE(sw.auction(), nullptr);
    // Kept above the table as its tool window, not above the program's dialogs.
    EXPECT_EQ(sw.auction()->windowType(), Qt::Tool);
    EXPECT_FALSE(sw.auction()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(sw.auction()->windowHandle()->transientParent(), x.w.windowHandle());
    EXPECT_EQ(sw.auction()->windowTitle().toStdString(), "Auction");
    EXPECT_EQ(sw.auctionList(0)->count(), 3);  // WEST, an empty cell, pass
    // Column 3 shows South's bid in its second row, below the header.
    EXPECT_EQ(sw.auctionList(3)->item(1)->text().toStdString(), "1 hearts");
    EXPECT_EQ(sw.pointsLabel(North)->text().toStdString(), "12..14 ");
    // Dots stand for a length nothing has shown.
    EXPECT_EQ(sw.lengthLabel(East, Spades)->text().toStdString(), "......");
    EXPECT_EQ(sw.rankLabel(West, 0)->text().toStdString(), "Q");
    // The winning card of the trick is shown underlined, red on grey.
    EXPECT_TRUE(sw.rankLabel(West, 0)->font().underline());
    EXPECT_EQ(sw.rankLabel(West, 0)->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(sw.rankLabel(West, 0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A window closed at a new place keeps it in the settings.
    sw.auction()->move(40, 60);
    sw.auction()->close();
    // The position is kept in twips, 15 per pixel: 40 pixels become 600.
    EXPECT_EQ(x.t.s.settings.historyWindow.left, 40 * 15);
    EXPECT_EQ(x.t.s.settings.historyWindow.top, 60 * 15);
}

TEST(SideWindowsQt, WindowsMenuTogglesOpenNothing) {
    Window x;
    const char* items[] = {"mnuShowAuction", "mnuShowEstimate", "mnuPlaySummary", "mnuScoreSummary",
                           "mnuPlayedCards"};
    // With no deal under way each item only toggles its setting: no window opens, but the settings
    // file is written.
    for (const char* item : items) x.w.menuItem(item)->trigger();
    EXPECT_EQ(x.w.sideWindows().auction(), nullptr);
    EXPECT_EQ(x.w.sideWindows().estimates(), nullptr);
    EXPECT_EQ(x.w.sideWindows().playedCards(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(x.t.s.paths.settingsFile()));
}

TEST(TableDrawing, TurnHighlightFitsTheNameAndTheCentreLiesUnderTheTrick) {
    Window x;
    x.w.show();
    TableModel& t = x.t.s.table;
    LabelModel& name = t.seatLabels[South];
    name.text = "South";
    name.visible = name.highlighted = true;
    LabelModel& eval = t.evalLabels[South];
    eval.text = "12 hcp";
    eval.visible = true;
    // A card played onto the centre square.
    CardPicture& played = t.cards[ImageOf(Hearts, 0)];
    // The card lies 60 units inside the centre's top-left corner, and raise puts it above the
    // other pictures.
    played.rect = {t.centre.left + 60, t.centre.top + 60, 1136, 1440};
    played.visible = true;
    t.raise(ImageOf(Hearts, 0));
    x.w.syncFromModel();
    const QImage shot = x.w.tableWidget()->grab().toImage();

    const QColor highlight(255, 255, 160);
    const QRect label = x.w.tableWidget()->toPixels(name.rect);
    int right = -1;
    // Along the label's middle row, right keeps the last pixel with the highlight colour.
    for (int px = label.left(); px < shot.width(); ++px)
        if (shot.pixelColor(px, label.center().y()) == highlight) right = px;
    ASSERT_GE(right, label.left()) << "the highlight is drawn";
    QFont bold = x.w.tableWidget()->font();
    bold.setBold(true);
    const int textWidth = QFontMetrics(bold).horizontalAdvance("South");
    // The highlight may reach at most 6 pixels past the bold name's width.
    EXPECT_LE(right, label.left() + textWidth + 6) << "no wider than the name and a margin";
    EXPECT_LT(right, x.w.tableWidget()->toPixels(eval.rect).left()) << "the evaluation uncovered";

    // Where the card lies over the centre square, the card shows.
    const QRect card = x.w.tableWidget()->toPixels(played.rect);
    const QRect centre = x.w.tableWidget()->toPixels(t.centre);
    const QPoint inBoth = card.intersected(centre).center();
    // The overlap is white, the card's face colour, so the card is drawn over the centre square.
    EXPECT_EQ(shot.pixelColor(inBoth), QColor(Qt::white));
}

// The seat names stand above their hands, clear of the cards and whole in
// their height, at both card sizes, in both layouts and the three languages,
// in a large window and a small one.
TEST(TableDrawing, SeatNamesStandClearOfTheirCards) {
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        SCOPED_TRACE(static_cast<int>(lang));
        test::WindowApp<> app([lang](Settings& o) {
            o.stepByStep = true;
            o.language = lang;
        });
        app.start();
        app.w->Toolbar1_ButtonClick("Deal");
        app.w->Toolbar1_ButtonClick("Show");
        TableWidget* table = app.w->tableWidget();
        const TableModel& t = app.s.table;
        const Game& g = app.s.game;
        QFont bold = table->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // A large window and a small one.
        for (QSize size : {QSize(1600, 1150), QSize(1280, 750)}) {
            app.w->showNormal();
            app.w->resize(size);
            app.w->formResize();
            for (int turn = 0; turn < 4; ++turn) {
                // Size and layout flip in turn, so the four turns pass through all four
                // combinations of size and layout.
                app.w->Toolbar1_ButtonClick(turn % 2 == 0 ? "LargeSmall" : "TopDown");
                SCOPED_TRACE(std::to_string(size.width()) +
                             (app.s.settings.largeCards ? " large" : " small") +
                             (app.s.settings.cardsTopDown ? " top-down" : " left-right"));
                for (Seat seat = 0; seat < 4; ++seat) {
                    const LabelModel& name = t.seatLabels[seat];
                    ASSERT_TRUE(name.visible);
                    QRect drawn = table->toPixels(name.rect);
                    // The label must be at least as tall as the bold font, so the name is not cut.
                    EXPECT_LE(fm.height(), drawn.height()) << name.text;
                    // Drawn text can run past its rectangle, so the width is widened to the bold
                    // name's advance.
                    drawn.setWidth(std::max(
                        drawn.width(), fm.horizontalAdvance(QString::fromStdString(name.text))));
                    for (SuitIndex suit = 0; suit < 4; ++suit)
                        for (int i = 0; i < 13 && g.hands[seat][suit][i]; ++i) {
                            const int face = ImageOf(suit, g.hands[seat][suit][i].value());
                            EXPECT_FALSE(drawn.intersects(table->toPixels(t.cards[face].rect)))
                                << name.text << " over card " << face;
                        }
                }
            }
        }
    }
}

namespace {

// The columns of `band` where `a` and `b` differ: the ink one has and the
// other has not.
std::vector<int> InkColumns(const QImage& a, const QImage& b, const QRect& band) {
    // Each column is recorded once, at its first differing pixel, so the result is in ascending
    // order.
    std::vector<int> out;
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                out.push_back(x);
                break;
            }
    return out;
}

}  // namespace

// Each seat's name stands a blank before the evaluation beside it, as the
// table draws them, in the three languages ("SOUTHbalanc" ran together): the
// name's ink and the evaluation's told apart by drawing each alone.
TEST(TableDrawing, TheSeatNameStandsABlankBeforeItsEvaluation) {
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        SCOPED_TRACE(static_cast<int>(lang));
        test::WindowApp<> app([lang](Settings& o) {
            o.stepByStep = true;
            o.language = lang;
        });
        app.start();
        // Nobody at the table: every hand shows its evaluation.
        test::WhenShown<frmSet>([](frmSet& d) {
            d.optHuman(0)->click();
            d.okButton()->click();
        });
        app.w->button("Human")->trigger();
        app.w->button("Deal")->trigger();
        TableWidget* table = app.w->tableWidget();
        TableModel& t = app.s.table;
        // The width of one blank in the table's normal font.
        const int blank = QFontMetrics(table->font()).horizontalAdvance(' ');
        for (Seat seat = 0; seat < 4; ++seat) {
            LabelModel& name = t.seatLabels[seat];
            LabelModel& eval = t.evalLabels[seat];
            ASSERT_TRUE(name.visible && eval.visible) << seat;
            // Three grabs: both labels, the name alone, then neither. The visibility is put back
            // afterwards, so the next seat starts as before.
            const QImage both = table->grab().toImage();
            eval.visible = false;
            const QImage nameAlone = table->grab().toImage();
            name.visible = false;
            const QImage neither = table->grab().toImage();
            name.visible = eval.visible = true;
            const QRect nameRect = table->toPixels(name.rect);
            // The band runs from the name's left edge to the evaluation's right edge, at the
            // name's height.
            const QRect band(nameRect.left(), nameRect.top(),
                             table->toPixels(eval.rect).right() - nameRect.left(),
                             nameRect.height());
            // The name's ink is what the name alone adds to neither; the evaluation's ink is what
            // both add to the name alone.
            const std::vector<int> nameInk = InkColumns(nameAlone, neither, band);
            const std::vector<int> evalInk = InkColumns(both, nameAlone, band);
            ASSERT_FALSE(nameInk.empty()) << name.text;
            ASSERT_FALSE(evalInk.empty()) << eval.text;
            // The columns strictly between the two inks must be at least one blank wide. With name
            // ink ending at 100 and evaluation ink starting at 106, the gap is 5.
            EXPECT_GE(evalInk.front() - nameInk.back() - 1, blank)
                << name.text << " | " << eval.text;
        }
    }
}
