// Which hands the player sees and moves: the show-all state across deals with
// and without a human seat, and Modify over a deal already played.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "app/dialogs/human_seat_dialog.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "model/hand_editor.h"
#include "support/deals.h"
#include "table/table_model.h"

using namespace quorv;
using test::WhenShown;

namespace {

using App = test::WindowApp<>;

// The seat taken in the Human dialog: 0 none, 1..4 North..West.
void TakeSeat(App& app, int option) {
    WhenShown<frmSet>([option](frmSet& d) {
        d.optHuman(option)->click();
        d.okButton()->click();
    });
    app.w->button("Human")->trigger();
}

// The point of the face's index corner: where the player reads the card.
QPoint IndexCorner(App& app, int picture) {
    return app.w->tableWidget()->toPixels(app.s.table.cards[picture].rect).topLeft() + QPoint(3, 3);
}

// The faces of the seat's cards the player can read on the drawn table.
int FacesSeen(App& app, Seat seat) {
    app.w->syncFromModel();
    int seen = 0;
    for (SuitIndex suit = 0; suit < 4; ++suit)
        for (int i = 0; i < 13 && app.s.game.hands[seat][suit][i]; ++i) {
            const int face = ImageOf(suit, app.s.game.hands[seat][suit][i].value());
            if (app.w->tableWidget()->pictureAt(IndexCorner(app, face)) == face) ++seen;
        }
    return seen;
}

// The card's corner lies in the area (a long suit runs on below it).
bool CornerIn(const Rect& card, const Rect& area) {
    return card.left >= area.left && card.top >= area.top && card.left < area.left + area.width &&
           card.top < area.top + area.height;
}

}  // namespace

// Show with a seat, then a deal (or a redeal) with none, then a seat again:
// the deals after it show the player's own hand only.
TEST(ShownHands, ShowAllEndsWithADealOrRedealWithoutAHumanSeat) {
    for (const char* command : {"Deal", "ReDeal"}) {
        SCOPED_TRACE(command);
        App app([](Settings& o) { o.stepByStep = true; });
        app.start();
        auto press = [&app](const char* key) {
            ASSERT_TRUE(app.w->button(key)->isEnabled()) << key;
            app.w->Toolbar1_ButtonClick(key);
        };
        press("Deal");
        press("ReDeal");  // Deal is offered again
        press("Show");
        ASSERT_EQ(FacesSeen(app, West), 13) << "Show shows every hand";

        TakeSeat(app, 0);
        press(command);
        ASSERT_EQ(app.s.game.humanSeatPlusOne, 0);
        for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(FacesSeen(app, seat), 13);

        TakeSeat(app, 3);
        for (const char* next : {"ReDeal", "Deal"}) {
            SCOPED_TRACE(next);
            press(next);
            EXPECT_EQ(FacesSeen(app, South), 13);
            for (Seat seat : {North, East, West}) EXPECT_EQ(FacesSeen(app, seat), 0) << seat;
        }
        // The next Show shows them all, Hide hides them again.
        ASSERT_TRUE(app.w->menuItem("mnuShow")->isEnabled());
        app.w->menuItem("mnuShow")->trigger();
        EXPECT_EQ(FacesSeen(app, West), 13);
        app.w->menuItem("mnuHide")->trigger();
        EXPECT_EQ(FacesSeen(app, West), 0);
    }
}

// With a seat taken throughout, Show carries over into the next deal.
TEST(ShownHands, ShowAllCarriesOverWhileASeatIsTaken) {
    App app([](Settings& o) { o.stepByStep = true; });
    app.start();
    app.w->Toolbar1_ButtonClick("Deal");
    app.w->Toolbar1_ButtonClick("ReDeal");
    app.w->Toolbar1_ButtonClick("Show");
    ASSERT_TRUE(app.w->button("Deal")->isEnabled());
    app.w->Toolbar1_ButtonClick("Deal");
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(FacesSeen(app, seat), 13);
}

// A deal played to its end with no human seat, then Modify: the deal's hands
// lie face up in their areas, the old auction and play are gone, a card moved
// by the mouse goes into the new deal that Modify commits.
TEST(ShownHands, ModifyAfterAFinishedDealLaysTheHandsOutToMove) {
    App app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
        o.showAuctionWindow = true;
        o.showPlaySummary = true;
    });
    app.start();
    TakeSeat(app, 0);
    test::Pump pump(app.view, app.s, *app.w);
    Game& g = app.s.game;
    TableWidget* table = app.w->tableWidget();
    // A deal that is played, not passed out.
    for (int tries = 0; tries < 6 && g.trickRecords[12].suitBySeat[0] < 0; ++tries)
        app.w->menuItem("mnuDealRandom")->trigger();
    ASSERT_GE(g.trickRecords[12].suitBySeat[0], 0) << "a deal played to its end";
    ASSERT_TRUE(app.s.run.playStopped);
    ASSERT_NE(app.w->sideWindows().playedCards(), nullptr);
    ASSERT_TRUE(app.w->sideWindows().playedCards()->isVisible());
    ASSERT_TRUE(app.w->button("Modify")->isEnabled());
    std::array<std::string, 4> before;
    for (Seat seat = 0; seat < 4; ++seat) before[seat] = test::HandText(g, seat);

    app.w->Toolbar1_ButtonClick("Modify");
    EXPECT_EQ(app.w->buttonPicture("Modify"), 24);
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(FacesSeen(app, seat), 13) << seat;
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (int i = 0; i < 13 && g.hands[seat][suit][i]; ++i) {
                const int face = ImageOf(suit, g.hands[seat][suit][i].value());
                EXPECT_TRUE(CornerIn(app.s.table.cards[face].rect, app.s.table.handAreas[seat]))
                    << "card " << face << " lies in the area of seat " << seat;
            }
    }
    for (int p = kFirstBack; p < kCardPictures; ++p)
        EXPECT_FALSE(app.s.table.cards[p].visible) << "no back, no quitted trick: " << p;
    EXPECT_TRUE(g.auction[0].vacant());
    EXPECT_LT(g.trickRecords[0].suitBySeat[0], 0);
    EXPECT_FALSE(app.w->sideWindows().playedCards() &&
                 app.w->sideWindows().playedCards()->isVisible());
    EXPECT_FALSE(app.w->sideWindows().auction() && app.w->sideWindows().auction()->isVisible());
    EXPECT_EQ(app.w->statusPanel(5)->text().toStdString(), "0");
    EXPECT_EQ(app.w->statusPanel(7)->text().toStdString(), "0");

    // North's top card to East and East's top card to North, by the mouse.
    auto topCard = [&](Seat seat) {
        for (SuitIndex suit = 0; suit < 4; ++suit)
            if (g.hands[seat][suit][0]) return ImageOf(suit, g.hands[seat][suit][0].value());
        return -1;
    };
    auto drag = [&](int picture, Seat to) {
        const QPoint from = IndexCorner(app, picture);
        ASSERT_EQ(table->pictureAt(from), picture);
        const QRect area = table->toPixels(app.s.table.handAreas[to]);
        QPoint spot = area.center();
        for (int y = area.bottom() - 2; y > area.top() && table->pictureAt(spot) >= 0; y -= 3)
            for (int x = area.right() - 2; x > area.left(); x -= 3)
                if (table->pictureAt({x, y}) < 0) {
                    spot = {x, y};
                    break;
                }
        QTest::mousePress(table, Qt::LeftButton, {}, from);
        QTest::mouseMove(table, spot);
        QTest::mouseRelease(table, Qt::LeftButton, {}, spot);
    };
    const int north = topCard(North), east = topCard(East);
    drag(north, East);
    EXPECT_EQ(HolderOf(g, north / 13, north % 13), East);
    drag(east, North);
    EXPECT_EQ(HolderOf(g, east / 13, east % 13), North);

    app.w->Toolbar1_ButtonClick("Modify");
    EXPECT_EQ(app.w->buttonPicture("Modify"), 8);
    EXPECT_EQ(g.dealKindTag, " E");
    EXPECT_NE(test::HandText(g, North), before[North]);
    EXPECT_EQ(test::HandText(g, South), before[South]);
    EXPECT_TRUE(g.auction[0].vacant()) << "the new deal has no auction yet";
    EXPECT_TRUE(app.w->menuItem("mnuStartBid")->isEnabled());
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(FacesSeen(app, seat), 13) << seat;
}
