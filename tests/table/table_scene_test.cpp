// The table layer on a Game alone: no session, no view.
#include <gtest/gtest.h>

#include "model/game.h"
#include "table/bidding_box.h"
#include "table/evaluation_labels.h"
#include "table/table_layout.h"
#include "table/table_model.h"

namespace quorv {
namespace {

// Holds a table, a geometry and a game together; scene() bundles references to them for each call,
// and backsShown counts the visible back pictures that BackOwner gives to a seat.
struct Scene {
    TableModel table;
    TableGeometry geometry;
    Game game;
    TableScene scene() { return {table, geometry, game, false, true, true}; }
    int backsShown(Seat seat) {
        int n = 0;
        for (int p = kFirstBack; p < kCardPictures; ++p)
            n += BackOwner(game, p) == seat && table.cards[p].visible;
        return n;
    }
};

TEST(TableScene, ShowAllHidesTheBacksAndBringsTheClosedSeatsBack) {
    Scene x;
    x.game.dealer = West;
    x.game.humanSeatPlusOne = South + 1;
    // With the human at South, only the other three seats show their 13 backs.
    ShowClosedBacks(x.scene());
    for (Seat seat : {North, East, West}) EXPECT_EQ(x.backsShown(seat), 13) << seat;
    EXPECT_EQ(x.backsShown(South), 0);

    // Showing all hides every back and opens every seat; switching a second time brings back the
    // backs of the three closed seats.
    SwitchShowAll(x.scene());
    EXPECT_TRUE(x.table.showAll);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(x.backsShown(seat), 0) << seat;
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_TRUE(SeatIsOpen(x.scene(), seat));

    SwitchShowAll(x.scene());
    EXPECT_FALSE(x.table.showAll);
    for (Seat seat : {North, East, West}) EXPECT_EQ(x.backsShown(seat), 13) << seat;
    EXPECT_EQ(x.backsShown(South), 0);
}

TEST(TableScene, ASeatButtonSwitchesItsSidesVulnerability) {
    Scene x;
    x.game.seatNotVulnerable = {true, true, true, true};
    // Switching one seat flips its whole side, so West changes East as well, indices 1 and 3.
    SwitchVulnerability(x.game, West);
    EXPECT_EQ(x.game.seatNotVulnerable, (std::array<bool, 4>{true, false, true, false}));
    PaintVulnerability(x.table, x.game, Language::French);
    // French names the east-west side "E-O".
    EXPECT_EQ(x.table.status[PanelVulnerability], "E-O");
    // The two buttons of a side share a colour that differs from the other side's.
    EXPECT_NE(x.table.seatButtons[East].backColor, x.table.seatButtons[North].backColor);
    EXPECT_EQ(x.table.seatButtons[East].backColor, x.table.seatButtons[West].backColor);
    SwitchVulnerability(x.game, North);
    PaintVulnerability(x.table, x.game, Language::Italian);
    // After North flips its side too, all four seats are vulnerable.
    EXPECT_EQ(x.table.status[PanelVulnerability], "Tutti");
}

TEST(TableScene, EvaluationLabelsOnlyForTheSeatsTheUserSees) {
    Scene x;
    x.game.humanSeatPlusOne = East + 1;
    // Only the human's seat gets a visible label; when every seat is human, all four do.
    FillEvaluationLabels(x.table, x.game, Language::English, ".");
    for (Seat seat = 0; seat < 4; ++seat)
        EXPECT_EQ(x.table.evalLabels[seat].visible, seat == East) << seat;
    EXPECT_FALSE(x.table.evalLabels[East].text.empty());
    x.game.allHuman = true;
    FillEvaluationLabels(x.table, x.game, Language::English, ".");
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_TRUE(x.table.evalLabels[seat].visible) << seat;
}

TEST(TableScene, BiddingBoxAtTheStartOfAnAuction) {
    Game g;
    g.currentSeat = South;
    BiddingBoxModel box;
    // A stale hidden-bid value lets the test see that preparing the box resets it.
    box.lastHiddenBid = 7;
    PrepareBiddingBox(box, g, Language::English);
    // Before any call, double, redouble and all pass are refused.
    EXPECT_FALSE(box.doubleEnabled);
    EXPECT_FALSE(box.redoubleEnabled);
    EXPECT_FALSE(box.allPassEnabled);
    EXPECT_EQ(box.lastHiddenBid, -1);  // every bid shown
    EXPECT_NE(box.caption.find("Your bid"), std::string::npos);
}

}  // namespace
}  // namespace quorv
