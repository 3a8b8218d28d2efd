/*
 * Drives the hand editor through the main window the way a user would. Menu items and toolbar
 * buttons open it, its seat and card buttons hand out cards, and simulated mouse presses on the
 * table widget drag card pictures between the suit piles and the seats' hand areas. EditorApp
 * starts a session, shows the window and keeps pointers to the table and the editor. Its helpers
 * find an uncovered point of a picture, or an empty point of a hand area, by hit-testing the table
 * pixel by pixel. Each test then checks the session's game, editor and table state, the enabled
 * commands and the messages the view received, including the Modify mode and the commit on the
 * 52nd card.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "app/dialogs/hand_editor_dialog.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "flow/commands.h"
#include "support/deals.h"
#include "table/table_model.h"

using namespace quorv;
using test::DialogApp;

namespace {

// Turns a hand text into card images: each '.' moves on to the next suit index and every other
// character is a rank of the current suit. For kDeal's North, "AKQJT98.AKQ.2.32" yields seven
// cards of suit 0, three of suit 1, one of suit 2 and two of suit 3, thirteen in all.
std::vector<int> Cards(const std::string& hand) {
    std::vector<int> out;
    SuitIndex suit = 0;
    for (char c : hand) {
        if (c == '.')
            ++suit;
        else
            out.push_back(ImageOf(suit, test::RankOfChar(c)));
    }
    return out;
}

// One full deal, one hand text per seat in the order North, East, South, West. Every hand has 13
// cards and no card repeats across the four, so clicking all four places all 52.
const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South
    ".432.876543.7654",  // West
};

// Fixture that owns a running main window. The language is set in start's settings callback,
// before the window is built, so every caption uses it. editor stays null when no child named
// frmEdit exists, which the first test asserts.
struct EditorApp : DialogApp {
    TableWidget* table = nullptr;
    frmEdit* editor = nullptr;

    explicit EditorApp(Language lang = Language::English) {
        start([lang](Settings& o) { o.language = lang; });
        w->show();
        table = w->tableWidget();
        editor = w->findChild<frmEdit*>("frmEdit");
    }
    QAction* item(const char* name) { return w->menuItem(name); }

    // A point of the picture where it lies on top.
    QPoint pointOf(int picture) const {
        // Scans the picture's pixel rectangle row by row from its top-left and returns the first
        // pixel where the table's hit test gives this very picture, so a press there reaches it
        // and not a card lying over it. A fully covered picture fails the test and falls back to
        // the centre.
        const QRect r = table->toPixels(s.table.cards[picture].rect);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (table->pictureAt({x, y}) == picture) return {x, y};
        ADD_FAILURE() << "picture " << picture << " is covered";
        return r.center();
    }
    // A point of the seat's hand area with no card on it.
    QPoint emptySpotOf(Seat seat) const {
        const QRect r = table->toPixels(s.table.handAreas[seat]);
        // Walks inward from the bottom-right corner in steps of two, skipping the border pixels,
        // until the hit test finds no picture (a negative result). A drop there lands on the area
        // itself rather than on a card in it.
        for (int y = r.bottom() - 1; y > r.top(); y -= 2)
            for (int x = r.right() - 1; x > r.left(); x -= 2)
                if (table->pictureAt({x, y}) < 0) return {x, y};
        ADD_FAILURE() << "no empty spot in the area of seat " << seat;
        return r.center();
    }
    // A drag of the picture onto the seat's hand area, as the mouse does it.
    void drag(int picture, Seat seat, Qt::MouseButton button = Qt::RightButton) {
        // The move to the midpoint between press and release gives the table a motion event, so
        // the release ends a drag instead of being a click in place. The right button is the
        // default because in the editor a left press only picks.
        const QPoint from = pointOf(picture), to = emptySpotOf(seat);
        QTest::mousePress(table, button, {}, from);
        QTest::mouseMove(table, (from + to) / 2);
        QTest::mouseRelease(table, button, {}, to);
    }
    void clickCards(Seat seat, const std::string& hand) {
        // The seat button must be clicked first: each card button then gives its card to the seat
        // chosen last.
        editor->cmdPlayer(seat)->click();
        for (int card : Cards(hand)) editor->cmdCard(card)->click();
    }
};

TEST(HandEditorWindow, EditOpensTheEditorOverTheSuitPiles) {
    // Opened from the menu, the editor is non-modal and stays on top without a close button. West
    // starts chosen, shown by its bold caption, every card button is enabled, and Edit and Modify
    // are disabled while it is open.
    EditorApp x;
    ASSERT_NE(x.editor, nullptr);
    EXPECT_FALSE(x.editor->isVisible());
    x.item("mnuEdit")->trigger();
    ASSERT_TRUE(x.editor->isVisible());
    EXPECT_FALSE(x.editor->isModal());
    EXPECT_TRUE(x.editor->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(x.editor->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(x.editor->windowTitle(), "Edit");
    EXPECT_EQ(x.editor->cmdPlayer(West)->text(), "&West");
    EXPECT_TRUE(x.editor->cmdPlayer(West)->font().bold());
    EXPECT_FALSE(x.editor->cmdPlayer(North)->font().bold());
    EXPECT_EQ(x.editor->cmdRandom()->text(), "Rando&m");
    EXPECT_EQ(x.editor->cmdReset()->text(), "&Reset");
    EXPECT_EQ(x.editor->cmdExit()->text(), "E&xit");
    EXPECT_EQ(x.editor->suitLabel(Hearts)->text(), QString::fromUtf8("\u2665"));
    // Ten has rank index 4 (Ace 0, King 1, Queen 2, Jack 3), so its button sits 4 steps of 24
    // pixels right of x = 32, at x = 128, on the row at y = 72.
    EXPECT_EQ(x.editor->cmdCard(ImageOf(Clubs, Ten))->geometry(), QRect(32 + 24 * 4, 72, 25, 25));
    for (int i = 0; i < 52; ++i) EXPECT_TRUE(x.editor->cmdCard(i)->isEnabled());
    EXPECT_FALSE(x.item("mnuEdit")->isEnabled());
    EXPECT_FALSE(x.w->button("Modify")->isEnabled());
    EXPECT_TRUE(x.table->seatButton(North)->isEnabled());
    // Help while the editor is open asks for the editor's own page, which the fake view records.
    x.w->Toolbar1_ButtonClick("Help");
    ASSERT_FALSE(x.view.helpPages.empty());
    EXPECT_EQ(x.view.helpPages.back().filename(), "edit-hand.html");
    // Four piles: the topmost face of each lies on its played-card spot.
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        const TablePoint& spot = x.s.geometry.trickSpot[suit];
        // Probes a point 3 pixels inside the top-left of each suit's played-card spot. The picture
        // on top there must belong to that suit, since image / 13 is the suit index.
        const int top = x.table->pictureAt(
            x.table->toPixels({spot.left, spot.top, 1, 1}).topLeft() + QPoint(3, 3));
        EXPECT_EQ(top / 13, suit);
    }
}

TEST(HandEditorWindow, ButtonsGiveCardsToTheChosenSeat) {
    EditorApp x;
    x.w->Toolbar1_ButtonClick("Edit");
    ASSERT_TRUE(x.editor->isVisible());
    // Choosing South renames the window, moves the bold caption from West to South and colours
    // South's seat label.
    x.editor->cmdPlayer(South)->click();
    EXPECT_EQ(x.editor->windowTitle(), "Edit South");
    EXPECT_TRUE(x.editor->cmdPlayer(South)->font().bold());
    EXPECT_FALSE(x.editor->cmdPlayer(West)->font().bold());
    EXPECT_EQ(x.s.table.seatLabels[South].backColor, 0xFF0000u);
    x.editor->cmdCard(ImageOf(Hearts, King))->click();
    x.editor->cmdCard(ImageOf(Hearts, Ace))->click();
    // Hand-text groups are separated by dots, so ".AK.." holds exactly the two hearts just
    // clicked, in descending order.
    EXPECT_EQ(test::HandText(x.s.game, South), ".AK..");
    EXPECT_FALSE(x.editor->cmdCard(ImageOf(Hearts, Ace))->isEnabled());
    // Random tops South up to 13 cards, after which the seat is full.
    x.editor->cmdRandom()->click();
    EXPECT_EQ(x.s.editor.editCardsPerSeat[South], 13);
    // A full seat's area takes no drop: no card moves, no message.
    int free = 0;
    while (!x.s.editor.cardFree[free]) ++free;
    // free is the first card still unplaced. Raising it puts it on top of its pile so pointOf
    // finds an uncovered pixel to press.
    x.s.table.raise(free);
    x.drag(free, South);
    EXPECT_EQ(HolderOf(x.s.game, free / 13, free % 13), NoSeat);
    EXPECT_TRUE(x.view.messages.empty());
    // Reset empties South again and enables the card buttons it had used.
    x.editor->cmdReset()->click();
    EXPECT_EQ(x.s.editor.editCardsPerSeat[South], 0);
    EXPECT_TRUE(x.editor->cmdCard(ImageOf(Hearts, Ace))->isEnabled());
}

TEST(HandEditorWindow, ACardDraggedOntoAHandAreaReachesTheSeat) {
    EditorApp x;
    x.item("mnuEdit")->trigger();
    // The top card of the club pile, dragged with the right button onto North's area.
    const TablePoint& spot = x.s.geometry.trickSpot[Clubs];
    // 3 pixels inside the club spot's top-left lies the top card of the club pile; the first test
    // uses the same probe.
    const QPoint onPile = x.table->toPixels({spot.left, spot.top, 1, 1}).topLeft() + QPoint(3, 3);
    const int top = x.table->pictureAt(onPile);
    ASSERT_EQ(top / 13, Clubs);
    x.drag(top, North);
    // The dragged card's rank is image % 13. North now holds it, its button is disabled and
    // North's count rises from 0 to 1.
    EXPECT_EQ(HolderOf(x.s.game, Clubs, top % 13), North);
    EXPECT_FALSE(x.editor->cmdCard(top)->isEnabled());
    EXPECT_EQ(x.s.editor.editCardsPerSeat[North], 1);
    // A left press picks, it does not drag.
    const int next = x.table->pictureAt(onPile);
    x.drag(next, East, Qt::LeftButton);
    EXPECT_EQ(HolderOf(x.s.game, Clubs, next % 13), NoSeat);
    // Dropped on a card of another pile: back to its pile.
    const TablePoint& hearts = x.s.geometry.trickSpot[Hearts];
    const int heart = x.table->pictureAt(
        x.table->toPixels({hearts.left, hearts.top, 1, 1}).topLeft() + QPoint(3, 3));
    ASSERT_EQ(heart / 13, Hearts);
    // No move between press and release here. The release point lies on the top heart of the heart
    // pile, so the club goes back to its pile and neither card gets a holder.
    QTest::mousePress(x.table, Qt::RightButton, {}, x.pointOf(next));
    QTest::mouseRelease(x.table, Qt::RightButton, {}, x.pointOf(heart));
    EXPECT_EQ(HolderOf(x.s.game, Clubs, next % 13), NoSeat);
    EXPECT_EQ(HolderOf(x.s.game, Hearts, heart % 13), NoSeat);
}

// A point in the middle of a hand's cards: on a card the seat holds.
QPoint OnHandsCards(const EditorApp& x, Seat seat) {
    // Tries each held card's centre in suit order and returns the first where the topmost picture
    // is still one of the seat's own cards, since overlapping cards hide most centres. With none
    // found it fails and returns the origin.
    for (SuitIndex suit = 0; suit < 4; ++suit)
        for (MaybeRank r : x.s.game.hands[seat][suit]) {
            if (!r.has()) continue;
            const int card = ImageOf(suit, r.value());
            const QPoint p = x.table->toPixels(x.s.table.cards[card].rect).center();
            const int under = x.table->pictureAt(p);
            if (under >= 0 && HolderOf(x.s.game, under / 13, under % 13) == seat) return p;
        }
    ADD_FAILURE() << "no card of seat " << seat << " under a point";
    return {};
}

TEST(HandEditorWindow, ADropOnAHandsOwnCardsReachesTheHand) {
    EditorApp x;
    x.item("mnuEdit")->trigger();
    // North gets all 13 of its kDeal cards and East three ("7.J9.."), leaving East room for more.
    x.clickCards(North, kDeal[North]);
    x.clickCards(East, "7.J9..");
    const TablePoint& spot = x.s.geometry.trickSpot[Diamonds];
    const QPoint onPile = x.table->toPixels({spot.left, spot.top, 1, 1}).topLeft() + QPoint(3, 3);
    // Presses on the top diamond of its pile and releases over the seat's own cards. It returns
    // the card pressed, so the caller can check where that card went.
    auto dropOnCards = [&](Seat seat) {
        const int card = x.table->pictureAt(onPile);
        EXPECT_EQ(card / 13, Diamonds);
        QTest::mousePress(x.table, Qt::RightButton, {}, onPile);
        QTest::mouseRelease(x.table, Qt::RightButton, {}, OnHandsCards(x, seat));
        return card;
    };
    // North is full: the drop on his cards reaches the message.
    const int refused = dropOnCards(North);
    EXPECT_EQ(HolderOf(x.s.game, Diamonds, refused % 13), NoSeat);
    ASSERT_EQ(x.view.messages.size(), 1u);
    EXPECT_EQ(x.view.messages[0].first, "North has already 13 cards !");
    // East takes a card dropped on his.
    const int given = dropOnCards(East);
    EXPECT_EQ(HolderOf(x.s.game, Diamonds, given % 13), East);
    // East's three clicked cards plus the dropped diamond make 4.
    EXPECT_EQ(x.s.editor.editCardsPerSeat[East], 4);
}

TEST(HandEditorWindow, ModifyMovesACardDroppedOnAnotherHandsCards) {
    EditorApp x;
    x.s.game.humanSeatPlusOne = 0;
    x.item("mnuDealRandom")->trigger();
    x.w->Toolbar1_ButtonClick("Modify");
    // The first card of North's first suit that has one, read from slot 0 of each suit.
    int north = -1;
    for (SuitIndex suit = 0; suit < 4 && north < 0; ++suit)
        if (x.s.game.hands[North][suit][0].has())
            north = ImageOf(suit, x.s.game.hands[North][suit][0].value());
    const QPoint from = x.pointOf(north);
    QTest::mousePress(x.table, Qt::LeftButton, {}, from);
    const QPoint to = OnHandsCards(x, West);
    // In Modify a left press drags. The move and release over West's cards give West a 14th card
    // and leave North with 12.
    QTest::mouseMove(x.table, to);
    QTest::mouseRelease(x.table, Qt::LeftButton, {}, to);
    EXPECT_EQ(HolderOf(x.s.game, north / 13, north % 13), West);
    EXPECT_EQ(CardsHeld(x.s.game, West), 14);
    EXPECT_EQ(CardsHeld(x.s.game, North), 12);
}

TEST(HandEditorWindow, TheFiftySecondCardDroppedCommitsAndClosesTheEditor) {
    EditorApp x;
    // The edit counter before the edit; the committed deal's name carries the next number.
    const int before = x.s.game.editedDealNumber;
    x.item("mnuEdit")->trigger();
    for (Seat seat : {North, East, South}) x.clickCards(seat, kDeal[seat]);
    // West's last group lacks the 4, so only 51 cards are placed and the editor stays open.
    x.clickCards(West, ".432.876543.765");
    ASSERT_TRUE(x.editor->isVisible());
    x.drag(ImageOf(Clubs, 10), West);  // the four of clubs
    // The 52nd card commits the edit. The editor hides, the deal is named with before + 1, the
    // last-deal file is written starting with " E", bidding is enabled and the seat buttons are
    // not.
    EXPECT_FALSE(x.editor->isVisible());
    EXPECT_EQ(x.s.game.dealName, "edit hand n." + std::to_string(before + 1));
    EXPECT_EQ(test::ReadFile(x.s.paths.lastDealFile()).substr(0, 2), " E");
    EXPECT_TRUE(x.item("mnuStartBid")->isEnabled());
    EXPECT_TRUE(x.w->button("Bid")->isEnabled());
    EXPECT_FALSE(x.table->seatButton(North)->isEnabled());
    // The hand areas take no more drops.
    x.drag(ImageOf(Clubs, 10), North);
    EXPECT_EQ(HolderOf(x.s.game, Clubs, 10), West);
}

TEST(HandEditorWindow, ExitAbandonsTheEdit) {
    EditorApp x;
    x.item("mnuEdit")->trigger();
    x.clickCards(North, kDeal[North]);
    // Exit with only North filled writes no last-deal file. The deal and edit menus come back,
    // bidding stays off, and the cards North had been given are hidden from the table.
    x.editor->cmdExit()->click();
    EXPECT_FALSE(x.editor->isVisible());
    EXPECT_FALSE(std::filesystem::exists(x.s.paths.lastDealFile()));
    EXPECT_TRUE(x.item("mnuDealRandom")->isEnabled());
    EXPECT_TRUE(x.item("mnuEdit")->isEnabled());
    EXPECT_FALSE(x.item("mnuStartBid")->isEnabled());
    for (int card : Cards(kDeal[North])) EXPECT_FALSE(x.s.table.cards[card].visible);
}

TEST(HandEditorWindow, CardButtonsReadInTheLanguage) {
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "A K Q J 10 9 8 7 6 5 4 3 2"},
        {Language::French, "A R D V 10 9 8 7 6 5 4 3 2"},
        {Language::Italian, "A R D F 10 9 8 7 6 5 4 3 2"},
    };
    for (const auto& [lang, row] : cases) {
        EditorApp x(lang);
        x.item("mnuEdit")->trigger();
        QStringList captions;
        // Images 13 * Diamonds + r for r from 0 to 12 are the diamond buttons from Ace down to
        // Two. The joined captions therefore read the language's rank letters, with Ten as "10".
        for (int r = 0; r < 13; ++r) captions << x.editor->cmdCard(13 * Diamonds + r)->text();
        EXPECT_EQ(captions.join(' ').toStdString(), row);
        // The leading '&' is Qt's marker that makes the seat name's first letter the button's
        // keyboard shortcut.
        EXPECT_EQ(x.editor->cmdPlayer(North)->text().toStdString(),
                  "&" + x.s.words().seatNames[North]);
    }
}

TEST(HandEditorWindow, ModifyMovesACardByMouseAndCommitsWhenLeft) {
    EditorApp x;
    x.s.game.humanSeatPlusOne = 0;
    x.item("mnuDealRandom")->trigger();
    ASSERT_TRUE(x.w->button("Modify")->isEnabled());
    std::array<std::string, 4> before;
    // Hand texts before Modify, kept to prove that the card's round trip leaves every hand as it
    // was.
    for (Seat seat = 0; seat < 4; ++seat) before[seat] = test::HandText(x.s.game, seat);
    x.w->Toolbar1_ButtonClick("Modify");
    // Modify changes the button picture and window title while the mode lasts, and Help then
    // points to the Modify page.
    EXPECT_EQ(x.w->buttonPicture("Modify"), 24);
    EXPECT_EQ(x.w->windowTitle(), " click Modify to continue");
    x.w->Toolbar1_ButtonClick("Help");
    ASSERT_FALSE(x.view.helpPages.empty());
    EXPECT_EQ(x.view.helpPages.back().filename(), "modify.html");
    // A press on a North card (any button) shows the three other areas.
    int north = -1;
    for (SuitIndex suit = 0; suit < 4 && north < 0; ++suit)
        if (x.s.game.hands[North][suit][0].has())
            north = ImageOf(suit, x.s.game.hands[North][suit][0].value());
    const QPoint from = x.pointOf(north), to = x.emptySpotOf(East);
    // The press alone, before any move, hides North's own area and shows the other three as drop
    // targets.
    QTest::mousePress(x.table, Qt::LeftButton, {}, from);
    EXPECT_FALSE(x.s.table.handAreaShown[North]);
    for (Seat seat : {East, South, West}) EXPECT_TRUE(x.s.table.handAreaShown[seat]);
    QTest::mouseMove(x.table, to);
    QTest::mouseRelease(x.table, Qt::LeftButton, {}, to);
    EXPECT_EQ(HolderOf(x.s.game, north / 13, north % 13), East);
    EXPECT_EQ(CardsHeld(x.s.game, East), 14);
    // Left now: East has a card too many, North one too few.
    x.item("mnuModify")->trigger();
    // Leaving is refused with two messages, one per unbalanced seat, and the button keeps the
    // mode's picture.
    ASSERT_EQ(x.view.messages.size(), 2u);
    EXPECT_EQ(x.w->buttonPicture("Modify"), 24);
    // Back to North, then the mode ends with a new edited deal.
    x.drag(north, North, Qt::LeftButton);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(test::HandText(x.s.game, seat), before[seat]);
    // Balanced again, leaving adds no message and changes the button picture. It also tags the
    // deal " E" and restores the window title to the table caption, which contains the language's
    // toCallWord text.
    x.item("mnuModify")->trigger();
    EXPECT_EQ(x.view.messages.size(), 2u);
    EXPECT_EQ(x.w->buttonPicture("Modify"), 8);
    EXPECT_EQ(x.s.game.dealKindTag, " E");
    EXPECT_EQ(x.w->windowTitle().toStdString(), x.s.table.caption);
    EXPECT_NE(x.s.table.caption.find(x.s.words().toCallWord), std::string::npos);
    EXPECT_TRUE(x.item("mnuStartBid")->isEnabled());
}

TEST(HandEditorWindow, TheEditorKeepsClearOfTheStatusBarAndTheScreensEdge) {
    EditorApp x;
    // Maximised, so the status bar runs along the bottom of the window. The editor must still fit
    // inside the screen's available area, miss the bar and be centred across the screen to within
    // one pixel of rounding.
    x.w->showMaximized();
    QTRY_VERIFY(x.w->isMaximized());
    x.item("mnuEdit")->trigger();
    ASSERT_TRUE(x.editor->isVisible());
    const QRect work = x.w->screen()->availableGeometry();
    const QRect frame = x.editor->frameGeometry();
    EXPECT_TRUE(work.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    const QStatusBar* bar = x.w->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // The bar's rectangle in global coordinates, so it can be compared with the editor's frame.
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_FALSE(frame.intersects(barRect));
    // Centred across the screen.
    EXPECT_LE(std::abs(frame.center().x() - work.center().x()), 1);
}

}  // namespace
