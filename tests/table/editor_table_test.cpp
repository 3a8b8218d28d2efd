// The hand editor's table on a table model and a geometry alone.
#include "table/editor_table.h"

#include <gtest/gtest.h>

#include "table/table_model.h"

namespace quorv {
namespace {

// Gives each seat's trick spot distinct coordinates and sets the pack's top, left and step, so
// each test can tell where every picture lands.
TableGeometry Spots() {
    TableGeometry geo;
    geo.trickSpot = {TablePoint{100, 2000}, TablePoint{900, 3500}, TablePoint{1700, 2000},
                     TablePoint{900, 500}};
    geo.packTop = 4000;
    geo.packLeft = 300;
    geo.packStep = 20;
    return geo;
}

TEST(EditorTable, FacesOnTheirSuitPilesAndNoBack) {
    TableModel t;
    const TableGeometry geo = Spots();
    // The backs start visible so that the test can see the layout hide them.
    for (int i = kFirstBack; i < kCardPictures; ++i) t.cards[i].visible = true;
    LayOutEditTable(t, geo);
    // Spades North, hearts East, diamonds South, clubs West; a later card on top.
    for (int card : {0, 12, 13, 30, 51}) {
        // card / 13 is the suit: 0 and 12 land on spot 0, 13 on spot 1, 30 on spot 2 and 51 on
        // spot 3.
        const TablePoint& spot = geo.trickSpot[card / 13];
        EXPECT_EQ(t.cards[card].rect.top, spot.top) << card;
        EXPECT_EQ(t.cards[card].rect.left, spot.left) << card;
        EXPECT_EQ(t.cards[card].rect.width, geo.cardWidth) << card;
        EXPECT_TRUE(t.cards[card].visible && t.cards[card].enabled) << card;
    }
    EXPECT_GT(t.cards[12].z, t.cards[0].z);
    for (int i = kFirstBack; i < kCardPictures; ++i) EXPECT_FALSE(t.cards[i].visible) << i;
    EXPECT_FALSE(t.tableAreaEnabled);
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(t.seatButtons[seat].enabled);
        EXPECT_TRUE(t.seatLabels[seat].visible);
        EXPECT_TRUE(t.handAreaShown[seat] && t.handAreaEnabled[seat]);
    }
}

TEST(EditorTable, OnlyTheSelectedSeatIsRed) {
    TableModel t;
    t.tableColor = 0x123456;
    // Marking South after East has to clear East, which leaves one red seat; unmarking brings back
    // the table colour.
    MarkEditSeat(t, East);
    MarkEditSeat(t, South);
    for (Seat seat = 0; seat < 4; ++seat)
        EXPECT_EQ(t.seatLabels[seat].backColor, seat == South ? 0xFF0000u : 0x123456u) << seat;
    UnmarkEditSeats(t);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(t.seatLabels[seat].backColor, 0x123456u);
}

TEST(EditorTable, LeavingLaysThePackOfBacks) {
    TableModel t;
    const TableGeometry geo = Spots();
    LayOutEditTable(t, geo);
    // The backs run from left 300 in steps of 20, so the 52nd back sits at 300 + 20 * 51 = 1320.
    LayOutPackAfterEdit(t, geo);
    for (int i = 0; i < kFirstBack; ++i) EXPECT_FALSE(t.cards[i].visible) << i;
    for (int k = 0; k < 52; ++k) {
        const CardPicture& back = t.cards[kFirstBack + k];
        EXPECT_TRUE(back.visible) << k;
        EXPECT_EQ(back.rect.top, 4000) << k;
        EXPECT_EQ(back.rect.left, 300 + 20 * k) << k;
    }
    // Leaving the editor disables the seat buttons and hides the hand areas.
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(t.seatButtons[seat].enabled);
        EXPECT_FALSE(t.handAreaShown[seat] || t.handAreaEnabled[seat]);
    }
}

}  // namespace
}  // namespace quorv
