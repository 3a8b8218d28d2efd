/*
 * Tests the table's geometry and drawing state on the session the fake view holds. SetPositions
 * turns WindowMetrics into hand origins, trick spots and button rectangles; the Layout and Redraw
 * calls place each card picture within that geometry; RedrawTable, ShowCards and the toggles
 * decide which faces and backs are visible. Each test builds a Table, which deals kDeal with West
 * as dealer and positions for the narrow design window, then changes settings or play state and
 * reruns the call under test. The checks treat pictures 0 to 51 as faces and those from 52 on as
 * backs, which belong to seats in deal order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "flow/table_display.h"
#include "model/dealing.h"
#include "support/fake_view.h"
#include "table/side_windows.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// The index in the string is the rank: ace 0 down to two 12, so the tests' 12 - n names the card n
// places above the two, for example 12 - 6 the eight.
RankIndex RankOfChar(char c) {
    const std::string order = "AKQJT98765432";
    return static_cast<RankIndex>(order.find(c));
}

// Deals the four hands given as "spades.hearts.diamonds.clubs" by seat N, E, S, W.
void Deal(Game& g, const std::array<std::string, 4>& bySeat) {
    // Deck blocks follow deal order: block j goes to the seat j + 1 after the dealer, so with
    // dealer West block 0 is North's, while bySeat stays indexed by seat.
    for (int j = 0; j < 4; ++j) {
        const Seat seat = (g.dealer + 1 + j) % 4;
        int k = 0, suit = 0;
        for (char c : bySeat[seat]) {
            // Each dot moves on to the next suit, spades first, so an empty group leaves a void.
            if (c == '.') {
                ++suit;
                continue;
            }
            // k runs on across suits, filling the block's 13 deck slots in order.
            g.deck[13 * j + k++] = static_cast<int8_t>(CardCodeOf(RankOfChar(c), suit));
        }
    }
    ASSERT_TRUE(FillHandTables(g));
}

// North's six-card spade column, East's four-card longest suit, South's six hearts and West's
// spade void each drive a separate layout case below.
const std::array<std::string, 4> kDeal = {
    "AKQJT9.A2.K2.A32",  // North: six spades
    "8765.KQJ.AQ4.KQJ",  // East
    "432.T98765.J3.T9",  // South: six hearts
    ".43.T98765.87654",  // West: void in spades
};

// The design window: 9765 x 7425 outer, 9645 x 6735 client, status bar 345.
const WindowMetrics kNarrow{};

// Dealer West fixes both the deck order Deal writes and the owners of the backs; SetPositions then
// gives every test the narrow geometry.
struct Table : test::TestSession {
    Table() {
        s.game.dealer = West;
        Deal(s.game, kDeal);
        SetPositions(SceneOf(s), kNarrow);
    }
    // A play under way: every card still held.
    void startPlay() {
        s.run.playStopped = false;
        // The in-play tables, which the in-play layouts read, get the full dealt hands, and
        // clearing playStopped marks a play as running.
        s.game.handsInPlay = s.game.hands;
        s.game.lengthInPlayBySlot = s.game.lengthBySlot;
    }
};

}  // namespace

TEST(TableGeometry, NarrowWindowNumbers) {
    Table t;
    const TableGeometry& g = t.s.geometry;
    // The centre is 860 square; North's trick spot left is the centre's left less the card width
    // plus 795: 4392 - 1424 + 795 = 3763.
    EXPECT_EQ(t.s.table.centre, (Rect{4392, 2765, 860, 860}));
    EXPECT_EQ(g.trickSpot[North].top, 1220);
    EXPECT_EQ(g.trickSpot[North].left, 3763);
    EXPECT_EQ(g.trickSpot[East].top, 1560);
    EXPECT_EQ(g.trickSpot[East].left, 5197);
    EXPECT_EQ(g.trickSpot[South].top, 3370);
    EXPECT_EQ(g.trickSpot[South].left, 4457);
    EXPECT_EQ(g.trickSpot[West].top, 3030);
    EXPECT_EQ(g.trickSpot[West].left, 3023);
    // The table area runs from West's spot left and North's spot top to the far edges of East's
    // and South's spots, a large card being 1424 by 1800.
    EXPECT_EQ(t.s.table.tableArea, (Rect{3023, 1220, 1424 + 5197 - 3023, 1800 + 3370 - 1220}));
    // North and East tops lifted to 620; West's left to 0; East's pulled back to the edge.
    EXPECT_EQ(g.handOrigin[North].top, 620);
    EXPECT_EQ(g.handOrigin[North].left, 123);
    EXPECT_EQ(g.handOrigin[East].top, 620);
    EXPECT_EQ(g.handOrigin[East].left, 9765 - 3600);
    EXPECT_EQ(g.handOrigin[South].top, 3530);
    EXPECT_EQ(g.handOrigin[South].left, 5921);
    EXPECT_EQ(g.handOrigin[West].top, 3030);
    EXPECT_EQ(g.handOrigin[West].left, 0);
    EXPECT_EQ(g.packTop, 4312);  // 4312.5 to the even neighbour
    EXPECT_EQ(g.packLeft, 3682);
    // 6390 is the client height 6735 less the 345 status bar.
    EXPECT_EQ(g.trickRowTop, 6390 - g.cardHeight - 45);  // whole above the status bar
    // Buttons and comment are placed from South's hand left, 5921, using the same base 5921 - 2412
    // - 600.
    EXPECT_EQ(t.s.table.playButtons[BtnHint].rect.left, 5921 - 2412 - 600 + 500);
    EXPECT_EQ(t.s.table.playButtons[BtnTakeback].rect.left, 5921 - 2412 - 600 + 1700);
    EXPECT_EQ(t.s.table.comment.rect.left, 5921 - 2412 - 600 - 816);
    EXPECT_EQ(t.s.table.seatLabels[South].rect.top, 3530 - 255);  // clear of the cards
    EXPECT_EQ(t.s.table.evalLabels[South].rect.left, 5921 + 720);
    // West's call picture is 735 by 495; its right edge meets the centre's left and its bottom
    // lines up with the centre's bottom.
    EXPECT_EQ(t.s.table.callPictures[West].rect, (Rect{4392 - 735, 2765 + 860 - 495, 735, 495}));
}

// panel1, panel2 and panel9 are the expected widths of the announcement, vulnerability-label and
// score panels; movedOut marks widths where the hands leave the narrow positions.
struct WidthCase {
    int width;
    bool large;
    int areaWidth;
    int panel1, panel2, panel9;
    bool movedOut;
};

TEST(TableGeometry, ThresholdsOfTheWindowWidth) {
    // A width of 10000 still gives the narrow layout. From 10001 the hand area grows to 4000 and
    // the hands move out. Above 14000 it widens again: 5000 with large cards and 4500 with small.
    const WidthCase cases[] = {
        {10000, true, 3600, 3500, 750, 780, false}, {10001, true, 4000, 6000, 950, 2400, true},
        {14000, true, 4000, 6000, 950, 2400, true}, {14000, false, 4000, 6000, 950, 2400, true},
        {14001, true, 5000, 6000, 950, 2400, true}, {14001, false, 4500, 6000, 950, 2400, true},
    };
    for (const auto& c : cases) {
        Table t;
        t.s.settings.largeCards = c.large;
        // Outer height 9000, client 120 narrower and 8300 tall, status bar 345; only the width
        // varies between cases.
        WindowMetrics m{c.width, 9000, c.width - 120, 8300, 345};
        SetPositions(SceneOf(t.s), m);
        const TableGeometry& g = t.s.geometry;
        EXPECT_EQ(g.handAreaWidth, c.areaWidth) << c.width;
        EXPECT_EQ(g.handAreaHeight, 2600);
        EXPECT_EQ(t.s.table.statusWidth[PanelAnnouncement], c.panel1) << c.width;
        EXPECT_EQ(t.s.table.statusWidth[PanelVulnerabilityLabel], c.panel2);
        EXPECT_EQ(t.s.table.statusWidth[PanelScore], c.panel9);
        if (c.movedOut) {
            // Moved out, North and South are centred with integer division: (10001 - 4000) / 2 =
            // 3000.
            EXPECT_EQ(g.handOrigin[North].left, static_cast<int>((c.width - c.areaWidth) / 2));
            EXPECT_EQ(g.handOrigin[South].left, g.handOrigin[North].left);
            EXPECT_EQ(g.handOrigin[West].top, g.handOrigin[East].top);
            // The hint button is then anchored 100 plus 2412 from the right edge instead of to
            // South's hand.
            EXPECT_EQ(t.s.table.playButtons[BtnHint].rect.left, c.width - 2412 - 100);
        } else {
            EXPECT_EQ(t.s.table.playButtons[BtnHint].rect.left,
                      g.handOrigin[South].left - 2412 - 600 + 500);
        }
    }
}

TEST(TableGeometry, SouthNeverEndsBelowTheOuterHeight) {
    Table t;
    SetPositions(SceneOf(t.s), WindowMetrics{12000, 6000, 11880, 5310, 345});
    // A 6000-high window puts South's top at 6000 - 2600, so its 2600-high area ends exactly on
    // the outer bottom; a tall window leaves it higher.
    EXPECT_EQ(t.s.geometry.handOrigin[South].top, 6000 - 2600);
    SetPositions(SceneOf(t.s), WindowMetrics{12000, 12000, 11880, 11310, 345});
    EXPECT_LT(t.s.geometry.handOrigin[South].top, 12000 - 2600);
}

TEST(TableGeometry, CardSizeInForceAfterThePositions) {
    Table t;
    t.s.settings.largeCards = false;
    SetPositions(SceneOf(t.s), kNarrow);
    // The spots used the pictures' size at the start; the pictures then shrink.
    EXPECT_EQ(t.s.geometry.trickSpot[North].left, 3763);
    // Small cards measure 1136 by 1440; picture 103 is the last back.
    EXPECT_EQ(t.s.table.cards[0].rect.width, 1136);
    EXPECT_EQ(t.s.table.cards[103].rect.height, 1440);
    // Step and column span shrink with the card to 240 and 2700.
    EXPECT_EQ(t.s.geometry.cardStep, 240);
    EXPECT_EQ(t.s.geometry.suitColumnSpan, 2700);
    SetPositions(SceneOf(t.s), kNarrow);
    // Only a second SetPositions uses the small width: 4392 - 1136 + 795 = 4051.
    EXPECT_EQ(t.s.geometry.trickSpot[North].left, 4392 - 1136 + 795);
}

TEST(HandLayout, TopDownColumnsNotrumpAndTrump) {
    Table t;
    Session& s = t.s;
    s.settings.cardsTopDown = true;
    const int W = s.geometry.handAreaWidth, cw = s.geometry.cardWidth;
    const auto& o = s.geometry.handOrigin[North];
    for (SuitIndex suit = 0; suit < 4; ++suit) LayoutHand(SceneOf(s), North, suit, 0);
    // Notrump: four columns in suit order; six spades give (3400 - 1800) / 5 = 320 to every column.
    EXPECT_EQ(s.table.cards[ImageOf(Spades, Ace)].rect.left, o.left);
    // Four columns spread evenly: each starts a third of W - cw further right than the one before.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Ace)].rect.left, o.left + (W - cw) / 3);
    EXPECT_EQ(s.table.cards[ImageOf(Clubs, Ace)].rect.left, o.left + W - cw);
    // Rank 5 is North's sixth spade, the nine, five steps down.
    EXPECT_EQ(s.table.cards[ImageOf(Spades, 5)].rect.top, o.top + 5 * 320);
    // Rank 12 is North's third club, the two, with the same 320 step even though North has only
    // three clubs: the dealt layout steps every column by the longest suit.
    EXPECT_EQ(s.table.cards[ImageOf(Clubs, 12)].rect.top, o.top + 2 * 320);
    // Hearts trump: hearts first, then spades, diamonds, clubs sharing the rest.
    s.game.contractStrain = StrainOfSuit(Hearts);
    for (SuitIndex suit = 0; suit < 4; ++suit) LayoutHand(SceneOf(s), North, suit, 0);
    // m splits the width left after the trump column and the last column's card into two equal
    // gaps.
    const int m = (W - 2 * cw) / 2;
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Ace)].rect.left, o.left);
    EXPECT_EQ(s.table.cards[ImageOf(Spades, Ace)].rect.left, o.left + cw);
    EXPECT_EQ(s.table.cards[ImageOf(Diamonds, King)].rect.left, o.left + cw + m);
    EXPECT_EQ(s.table.cards[ImageOf(Clubs, Ace)].rect.left, o.left + cw + 2 * m);
    // -1 names no suit: every suit takes the place of one above the trump.
    s.game.contractStrain = -1;
    for (SuitIndex suit = 0; suit < 4; ++suit) LayoutHand(SceneOf(s), North, suit, 0);
    // Spades then sit one gap left of hearts, which take the first place after the trump column at
    // cw.
    EXPECT_EQ(s.table.cards[ImageOf(Spades, Ace)].rect.left, o.left + cw - m);
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Ace)].rect.left, o.left + cw);
}

TEST(HandLayout, StepOfAColumnFollowsTheGoverningLength) {
    Table t;
    Session& s = t.s;
    s.settings.cardsTopDown = true;
    const auto& o = s.geometry.handOrigin[East];
    // East's longest suit has four cards: the plain step.
    LayoutHand(SceneOf(s), East, Hearts, 0);
    // East holds K Q J of hearts, so the jack is the third card, two 300 steps down.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Jack)].rect.top, o.top + 2 * 300);
    // In play each suit has its own step: seven cards left of one suit.
    t.startPlay();
    // A length of seven is written although East holds three hearts; only the count drives the
    // step.
    s.game.lengthInPlayBySlot[East][s.game.slotOfSuit[East][Hearts]] = 7;
    LayoutHandInPlay(SceneOf(s), East, Hearts);
    // Seven cards give (3400 - 1800) / 6 = 266.7, rounded to 267, the same span that gives 320 for
    // six.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Jack)].rect.top, o.top + 2 * 267);
}

TEST(HandLayout, LeftRightRowsEastFlushSouthClamped) {
    Table t;
    Session& s = t.s;
    s.settings.cardsTopDown = false;
    const TableGeometry& g = s.geometry;
    const int step = static_cast<int>(1424 / 6.0 + 0.5);  // 237
    for (Seat seat = 0; seat < 4; ++seat) LayoutHand(SceneOf(s), seat, 0, 0);
    // East: one row a suit, the last card `step` left of flush with the area's edge.
    const int flush = g.handOrigin[East].left + g.handAreaWidth - 1424;
    EXPECT_EQ(s.table.cards[ImageOf(Spades, 12 - 3)].rect.left,
              flush - step);  // the five, last of four
    // The eight, East's first spade, lies three steps further left than the five: flush - 4 *
    // step.
    EXPECT_EQ(s.table.cards[ImageOf(Spades, 12 - 6)].rect.left, flush - 4 * step);
    // Each suit is one row and rows are 400 apart, so hearts fill East's second row.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, King)].rect.top, g.handOrigin[East].top + 400);
    // West is void in spades: hearts still start the second row.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, 12 - 2)].rect.top, g.handOrigin[West].top + 400);
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, 12 - 2)].rect.left, g.handOrigin[West].left);
    // South: bottom of its area, or 600 above the window's outer bottom edge.
    const int southTop = std::min(g.handOrigin[South].top + 2600 - 1800, 7425 - 1800 - 600);
    EXPECT_EQ(s.table.cards[ImageOf(Spades, 12 - 2)].rect.top, southTop);
    EXPECT_EQ(s.table.seatLabels[South].rect.top, southTop - 255);
    // North: one row with a gap after each suit.
    const int gap = -223;  // (3600 - 1424 - 12 x 237) / 3 = -222.67: the suits overlap
    // The ace of hearts is North's seventh card: six steps from the origin plus the one negative
    // gap after spades.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Ace)].rect.left,
              g.handOrigin[North].left + 6 * step + gap);
}

// The windows over the table keep clear of a seat's reach and of the parts
// of it where the corners its cards are read by lie: every card of every
// layout lies in its seat's reach, its corner where the corners lie, for full
// hands and hands played down, in columns and in rows, in a narrow and a wide
// window, with large and small cards.
TEST(HandReach, EveryCardAndItsCornerLieWhereTheWindowsExpectThem) {
    // Each seat holds one complete suit, giving thirteen-card columns and rows that test the reach
    // at its longest.
    const std::array<std::string, 4> longSuits = {"AKQJT98765432...", ".AKQJT98765432..",
                                                  "..AKQJT98765432.", "...AKQJT98765432"};
    struct Case {
        const char* name;
        WindowMetrics window;
        bool large;
    };
    // Narrow with large cards, then wide with large and with small cards.
    const Case windows[] = {{"narrow", kNarrow, true},
                            {"wide", {16000, 11000, 15880, 10310, 345}, true},
                            {"wide, small cards", {16000, 11000, 15880, 10310, 345}, false}};
    // Containment counts touching edges as inside.
    auto inside = [](const Rect& r, const Rect& area) {
        return r.left >= area.left && r.top >= area.top &&
               r.left + r.width <= area.left + area.width &&
               r.top + r.height <= area.top + area.height;
    };
    // Every mix of deal, window, layout, strain 0 or hearts, and dealt or played-down hands is
    // rebuilt from a fresh Table.
    for (const auto& deal : {kDeal, longSuits})
        for (const Case& c : windows)
            for (const bool topDown : {true, false})
                for (const int strain : {0, StrainOfSuit(Hearts)})
                    for (const bool played : {false, true}) {
                        Table t;
                        Session& s = t.s;
                        s.game.dealer = West;
                        Deal(s.game, deal);
                        s.game.contractStrain = strain;
                        s.settings.cardsTopDown = topDown;
                        s.settings.largeCards = c.large;
                        SetPositions(SceneOf(s), c.window);
                        if (played) {
                            // Every seat has played the lowest card of each suit it holds.
                            t.startPlay();
                            for (Seat seat = 0; seat < 4; ++seat)
                                for (SuitIndex suit = 0; suit < 4; ++suit) {
                                    int& left =
                                        s.game.lengthInPlayBySlot[seat]
                                                                 [s.game.slotOfSuit[seat][suit]];
                                    // Held ranks run from the top down, so slot left - 1 is the
                                    // lowest card still held; a void is skipped.
                                    if (left == 0) continue;
                                    s.game.handsInPlay[seat][suit][left - 1] = MaybeRank::None();
                                    --left;
                                }
                        }
                        // Played-down hands are checked against handsInPlay, so the removed low
                        // cards are not looked for.
                        const HandTable& held = played ? s.game.handsInPlay : s.game.hands;
                        auto check = [&](const std::string& how) {
                            for (Seat seat = 0; seat < 4; ++seat) {
                                const Rect reach = HandReach(s.table, s.geometry, seat, topDown);
                                const std::vector<Rect> corners =
                                    HandCorners(s.table, s.geometry, seat, topDown);
                                for (SuitIndex suit = 0; suit < 4; ++suit)
                                    for (MaybeRank rank : held[seat][suit]) {
                                        // A held suit ends at its first empty entry.
                                        if (!rank.has()) break;
                                        const int picture = ImageOf(suit, rank.value());
                                        const Rect& card = s.table.cards[picture].rect;
                                        const std::string where =
                                            std::string(c.name) +
                                            (topDown ? ", columns, " : ", rows, ") + how +
                                            ", strain " + std::to_string(strain) + ", seat " +
                                            std::to_string(seat) + ", card " +
                                            std::to_string(picture);
                                        EXPECT_TRUE(inside(card, reach)) << where;
                                        // Each card's CardCorner must fall wholly inside one of
                                        // the seat's corner rectangles, not just inside the reach.
                                        EXPECT_TRUE(std::any_of(corners.begin(), corners.end(),
                                                                [&](const Rect& r) {
                                                                    return inside(CardCorner(card),
                                                                                  r);
                                                                }))
                                            << where;
                                    }
                            }
                        };
                        LayoutAllHands(SceneOf(s));
                        check(played ? "played down" : "dealt");
                        // The redraw keeps the fractions of the steps.
                        RedrawHands(SceneOf(s));
                        check(played ? "played down, redrawn" : "dealt, redrawn");
                    }
}

// humanPlusOne is the human seat plus one, 0 for none; open lists the seats expected face up.
struct OpenCase {
    const char* name;
    int humanPlusOne;
    bool allHuman;
    bool playRunning;
    bool dummyVisible;
    bool showAll;
    std::array<bool, 4> open;  // N E S W
};

// Read humanPlusOne as 3 for South, 1 for North, 2 for East. A human sees their own hand and sees
// dummy only once dummyVisible is set; as dummy the human sees the declarer. Show-all opens every
// seat in the auction but changes nothing while a play runs.
TEST(TableRedraw, OpenAndClosedSeats) {
    // Declarer North (dummy South) unless the case says otherwise.
    const OpenCase cases[] = {
        {"no human seat", 0, false, true, false, false, {true, true, true, true}},
        {"all human", 3, true, false, false, false, {true, true, true, true}},
        {"human South, auction", 3, false, false, false, false, {false, false, true, false}},
        {"human declarer North, before the lead",
         1,
         false,
         true,
         false,
         false,
         {true, false, false, false}},
        {"human declarer North, dummy open",
         1,
         false,
         true,
         true,
         false,
         {true, false, true, false}},
        {"human dummy South, declarer open",
         3,
         false,
         true,
         false,
         false,
         {true, false, true, false}},
        {"show all during the auction", 3, false, false, false, true, {true, true, true, true}},
        {"show all ignored in the play", 2, false, true, false, true, {false, true, false, false}},
    };
    for (const auto& c : cases) {
        Table t;
        Game& g = t.s.game;
        g.humanSeatPlusOne = c.humanPlusOne;
        g.allHuman = c.allHuman;
        // playStopped is the inverse of whether a play runs.
        t.s.run.playStopped = !c.playRunning;
        g.dummySeat = South;
        g.declarerSeat = North;
        g.dummyVisible = c.dummyVisible;
        g.trickNumber = 1;
        // Copies of the full hands give the redraw cards to show at trick 1.
        g.handsInPlay = g.hands;
        g.lengthInPlayBySlot = g.lengthBySlot;
        t.s.table.showAll = c.showAll;
        RedrawTable(t.s);
        for (Seat seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(SeatIsOpen(SceneOf(t.s), seat), c.open[seat]) << c.name << " seat " << seat;
            const auto& h = g.hands[seat];
            for (SuitIndex su = 0; su < 4; ++su) {
                // Only each suit's top card is checked; a void's empty first entry is skipped.
                if (!h[su][0]) continue;
                EXPECT_EQ(t.s.table.cards[ImageOf(su, h[su][0].value())].visible, c.open[seat])
                    << c.name;
            }
        }
        // Backs must be the exact complement of faces: shown for a closed seat, hidden for an open
        // one.
        for (int p = kFirstBack; p < kCardPictures; ++p)
            EXPECT_EQ(t.s.table.cards[p].visible, !c.open[BackOwner(t.s.game, p)])
                << c.name << " back " << p;
    }
}

TEST(TableRedraw, DuringATrickOnlyTheBacksOfUnplayedCardsAreGoverned) {
    Table t;
    Game& g = t.s.game;
    t.s.run.playStopped = false;
    g.trickNumber = 5;
    g.handsInPlay = g.hands;
    g.lengthInPlayBySlot = g.lengthBySlot;
    // At trick 5 four tricks are quitted, 16 backs, so governed backs start at 52 + 16 = 68.
    EXPECT_EQ(FirstGovernedBack(SceneOf(t.s)), 68);
    // Backs below 68 are made visible first, so the check shows the redraw leaves them alone.
    for (int p = kFirstBack; p < 68; ++p) t.s.table.cards[p].visible = true;
    g.humanSeatPlusOne = 0;  // every seat open: governed backs hide
    RedrawTable(t.s);
    for (int p = kFirstBack; p < 68; ++p) EXPECT_TRUE(t.s.table.cards[p].visible) << p;
    for (int p = 68; p < kCardPictures; ++p) EXPECT_FALSE(t.s.table.cards[p].visible) << p;
    EXPECT_EQ(BackOwner(t.s.game, 52), North);  // dealer West: North receives first
}

struct VulCase {
    bool ns, ew;
    uint32_t nsColor, ewColor;
    const char* en;
    const char* fr;
    const char* it;
};

TEST(Vulnerability, DisplayColoursAndPanelInThreeLanguages) {
    // Green 0x00FF00 marks a side not vulnerable and red 0xFF0000 a vulnerable one; both buttons
    // of a side follow it.
    const VulCase cases[] = {
        {false, false, 0x00FF00, 0x00FF00, " - ", " - ", " - "},
        {true, false, 0xFF0000, 0x00FF00, "N-S", "N-S", "N-S"},
        {false, true, 0x00FF00, 0xFF0000, "E-W", "E-O", "E-O"},
        {true, true, 0xFF0000, 0xFF0000, "ALL", "Tous", "Tutti"},
    };
    for (const auto& c : cases) {
        const std::pair<Language, const char*> langs[] = {
            {Language::English, c.en}, {Language::French, c.fr}, {Language::Italian, c.it}};
        for (const auto& [lang, text] : langs) {
            Table t;
            t.s.settings.language = lang;
            // The array is indexed by seat N, E, S, W, so each side's flag is written twice.
            t.s.game.seatNotVulnerable = {!c.ns, !c.ew, !c.ns, !c.ew};
            PaintVulnerability(t.s.table, t.s.game, t.s.language());
            EXPECT_EQ(t.s.table.status[PanelVulnerability], text);
            EXPECT_EQ(t.s.table.seatButtons[North].backColor, c.nsColor);
            EXPECT_EQ(t.s.table.seatButtons[South].backColor, c.nsColor);
            EXPECT_EQ(t.s.table.seatButtons[East].backColor, c.ewColor);
            EXPECT_EQ(t.s.table.seatButtons[West].backColor, c.ewColor);
        }
    }
}

TEST(Vulnerability, ClickingWSwitchesEastWestAndRepaintsOnlyTheDisplay) {
    Table t;
    // Sound and speech are enabled so any effect the clicks produced would appear in view.effects.
    t.view.waveOut = true;
    t.s.settings.speechOn = true;
    t.s.game.seatNotVulnerable = {true, true, true, true};
    RedrawTable(t.s);
    const auto cards = t.s.table.cards;
    t.view.effects.clear();
    // A click flips the clicked seat's side: West turns East-West on, North then North-South, and
    // East turns East-West back off.
    Command1_Click(t.s, West);
    EXPECT_EQ(t.s.game.seatNotVulnerable, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(t.s.table.seatButtons[East].backColor, 0xFF0000u);
    EXPECT_EQ(t.s.table.seatButtons[West].backColor, 0xFF0000u);
    EXPECT_EQ(t.s.table.status[PanelVulnerability], "E-W");
    Command1_Click(t.s, North);
    EXPECT_EQ(t.s.table.status[PanelVulnerability], "ALL");
    Command1_Click(t.s, East);
    EXPECT_EQ(t.s.table.status[PanelVulnerability], "N-S");
    // No effect is queued and no card picture moves or changes visibility: only the vulnerability
    // display is repainted.
    EXPECT_TRUE(t.view.effects.empty());
    for (int p = 0; p < kCardPictures; ++p) {
        EXPECT_EQ(t.s.table.cards[p].visible, cards[p].visible);
        EXPECT_EQ(t.s.table.cards[p].rect, cards[p].rect);
    }
}

TEST(ViewToggles, TopDownNamesTheLayoutItWouldGoBackTo) {
    Table t;
    Session& s = t.s;
    s.settings.cardsTopDown = false;
    TopDown(s);
    EXPECT_TRUE(s.settings.cardsTopDown);
    // The button shows the picture and tooltip of the layout a further press would switch to, not
    // the current one.
    EXPECT_EQ(s.table.buttonPicture["TopDown"], 17);
    EXPECT_EQ(s.table.buttonTooltip["TopDown"], "Cards Left Right");
    // The language changes between presses, so the second tooltip must follow the new language.
    s.settings.language = Language::French;
    TopDown(s);
    EXPECT_FALSE(s.settings.cardsTopDown);
    EXPECT_EQ(s.table.buttonPicture["TopDown"], 18);
    EXPECT_EQ(s.table.buttonTooltip["TopDown"], "Cartes verticales");
}

TEST(ViewToggles, TopDownLaysOutFullHandsInTheAuctionAndHeldCardsInThePlay) {
    Table t;
    Session& s = t.s;
    s.settings.cardsTopDown = false;
    TopDown(s);  // auction: the full hand
    const auto& o = s.geometry.handOrigin[South];
    // The five of hearts is South's sixth heart, five 320 steps down in a six-card column.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, 12 - 3)].rect.top, o.top + 5 * 320);
    // In the play the ten and nine of hearts are gone: the column is rebuilt from the held cards.
    Game& g = s.game;
    t.startPlay();
    auto& hearts = g.handsInPlay[South][Hearts];
    // Shifts the held hearts two places left, dropping the ten and nine and leaving eight, seven,
    // six, five.
    for (int i = 0; i < 11; ++i) hearts[i] = hearts[i + 2];
    hearts[11] = hearts[12] = MaybeRank::None();
    g.lengthInPlayBySlot[South][g.slotOfSuit[South][Hearts]] = 4;
    // The ten's rectangle is saved before the toggles to show that it stays put.
    const Rect ten = s.table.cards[ImageOf(Hearts, Ten)].rect;
    // Two presses return to top-down, and the second rebuilds the column from the held cards.
    TopDown(s);
    TopDown(s);
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, 12 - 6)].rect.top,
              o.top);  // the eight now leads the column
    // Four held hearts give the plain 300 step; the five is now fourth.
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, 12 - 3)].rect.top, o.top + 3 * 300);
    EXPECT_EQ(s.table.cards[ImageOf(Hearts, Ten)].rect, ten);  // a played card is not moved
}

TEST(ViewToggles, ShowCardsWithNoHumanSeat) {
    Table t;
    Session& s = t.s;
    s.game.humanSeatPlusOne = 0;
    RedrawTable(s);
    // Modify starts disabled so the test sees what ShowCards itself enables.
    DisableModifyCommand(s.commands);
    s.table.showAll = true;
    const auto before = s.table.cards;
    ShowCards(s);  // hide: every seat is open
    for (int p = 0; p < kCardPictures; ++p)
        EXPECT_EQ(s.table.cards[p].visible, before[p].visible) << p;
    EXPECT_FALSE(s.commands.button("Modify"));
    EXPECT_FALSE(s.table.showAll);
    // Show enables Modify only while neither an auction nor a play runs.
    s.run.auctionStopped = false;
    ShowCards(s);
    EXPECT_FALSE(s.commands.button("Modify"));
    ShowCards(s);
    s.run.auctionStopped = true;
    ShowCards(s);
    EXPECT_TRUE(s.commands.button("Modify"));
    EXPECT_TRUE(s.table.showAll);
}

TEST(ViewToggles, ShowAndHideWithTheHumanSouth) {
    Table t;
    Session& s = t.s;
    s.run.auctionStopped = true;
    RedrawTable(s);
    // Showing opens all 52 faces and hides every back.
    ShowCards(s);
    EXPECT_TRUE(s.commands.button("Modify"));
    for (int p = 0; p < 52; ++p) EXPECT_TRUE(s.table.cards[p].visible);
    for (int p = 52; p < kCardPictures; ++p) EXPECT_FALSE(s.table.cards[p].visible);
    // Hiding returns to the human's view: only South's faces, and the backs of every other seat.
    ShowCards(s);
    EXPECT_FALSE(s.commands.button("Modify"));
    EXPECT_TRUE(s.table.cards[ImageOf(Hearts, Ten)].visible);   // South's own
    EXPECT_FALSE(s.table.cards[ImageOf(Spades, Ace)].visible);  // North's
    for (int p = 52; p < kCardPictures; ++p)
        EXPECT_EQ(s.table.cards[p].visible, BackOwner(s.game, p) != South) << p;
}

TEST(FormResize, BacksInDealOrderAndQuittedTricksOfTheHumanSideRaised) {
    Table t;
    Session& s = t.s;
    Game& g = s.game;
    t.startPlay();
    // Three tricks are finished, won by North, East and South.
    g.trickNumber = 4;
    g.trickRecords[0].winningSeat = North;
    g.trickRecords[1].winningSeat = East;
    g.trickRecords[2].winningSeat = South;
    FormResize(s, kNarrow);
    const TableGeometry& geo = s.geometry;
    // Back 52 + 4r + k belongs to seat (dealer + 1 + k) mod 4 and lies in its row.
    const double step = (geo.handAreaWidth - geo.cardWidth) / 13.0;
    // Picture 101 is r 12, k 1: East's back at the far end of its row, 12 steps right.
    const Rect& firstEast = s.table.cards[52 + 4 * 12 + 1].rect;  // r 12, k 1: East
    EXPECT_EQ(firstEast.top, geo.handOrigin[East].top);
    EXPECT_EQ(firstEast.left, static_cast<int>(geo.handOrigin[East].left + 12 * step + 0.5));
    // Picture 102 is South's back, resting at the bottom of its 2600-high area under an 1800-high
    // large card.
    EXPECT_EQ(s.table.cards[52 + 4 * 12 + 2].rect.top, geo.handOrigin[South].top + 2600 - 1800);
    // Quitted tricks: the last back of each, North-South's 300 higher with the human South.
    for (int i = 1; i <= 3; ++i) {
        // 51 + 4i is the last back of trick i: 55, 59, 63.
        const Rect& r = s.table.cards[51 + 4 * i].rect;
        // Quitted tricks lie 200 apart along the trick row.
        EXPECT_EQ(r.left, geo.trickRowLeft + 200 * (i - 1));
        // Tricks 1 and 3, won by North and South, sit 300 higher because South is the human's
        // side; East's trick 2 stays on the row.
        EXPECT_EQ(r.top, geo.trickRowTop - (i == 2 ? 0 : 300)) << i;
        EXPECT_TRUE(s.table.cards[51 + 4 * i].visible);
    }
    // With no human seat, no side's tricks are raised.
    g.humanSeatPlusOne = 0;
    FormResize(s, kNarrow);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.table.cards[51 + 4 * i].rect.top, geo.trickRowTop);
}

TEST(LargeSmall, DuringAPlayTheTrickAndQuittedTricksStayInView) {
    Table t;
    Session& s = t.s;
    Game& g = s.game;
    t.startPlay();
    g.trickNumber = 2;
    g.trickRecords[0].winningSeat = West;
    TrickRecord& now = g.trickRecords[1];
    now.leader = West;  // the winner of trick 1 leads the trick under way
    now.suitBySeat[West] = Clubs;
    now.rankBySeat[West] = 12 - 6;           // the eight of clubs
    g.handsInPlay[West][Clubs][0] = 12 - 5;  // West's clubs now start with the seven
    // LargeSmall switches from large to small cards and repositions for the same window.
    LargeSmall(s, kNarrow);
    EXPECT_FALSE(s.settings.largeCards);
    const Rect& eight = s.table.cards[ImageOf(Clubs, 12 - 6)].rect;
    EXPECT_TRUE(s.table.cards[ImageOf(Clubs, 12 - 6)].visible);
    // The eight played to the trick moves to West's trick spot at the small width.
    EXPECT_EQ(eight.top, s.geometry.trickSpot[West].top);
    EXPECT_EQ(eight.left, s.geometry.trickSpot[West].left);
    EXPECT_EQ(eight.width, 1136);
    // Back 55, the last of trick 1, stays shown at the start of the trick row.
    EXPECT_TRUE(s.table.cards[55].visible);
    EXPECT_EQ(s.table.cards[55].rect.left, s.geometry.trickRowLeft);
}

TEST(TableColor, AChangeRepaintsTheLabelsTheSameColourDoesNothing) {
    Table t;
    Session& s = t.s;
    s.settings.desktopColor = 0x7700;
    // Setting the colour already in the settings returns false.
    EXPECT_FALSE(SetTableColor(s, 0x7700));
    EXPECT_TRUE(SetTableColor(s, 0x0000FF));  // red as the settings keep it
    // The settings' 0x0000FF shows on the table and labels as 0xFF0000: the red and blue bytes
    // swap between the two.
    EXPECT_EQ(s.table.tableColor, 0xFF0000u);
    EXPECT_EQ(s.table.seatLabels[2].backColor, 0xFF0000u);
    EXPECT_EQ(s.table.comment.backColor, 0xFF0000u);
}

namespace {

// Each hand's pictures stacked in the order of their places: within a row or a
// column, the card placed later is drawn later; everything raised stays above.
void ExpectHandsStacked(const Session& s, const std::string& what) {
    const Game& g = s.game;
    const TableModel& t = s.table;
    // A stopped play checks the dealt hands, otherwise only the cards still held.
    const HandTable& hands = s.run.playStopped ? g.hands : g.handsInPlay;
    for (Seat seat = 0; seat < 4; ++seat) {
        int previous = 0, previousZ = 0;
        bool first = true;
        for (SuitIndex x = 0; x < 4; ++x) {
            for (const MaybeRank& c : hands[seat][x]) {
                if (!c.has()) break;
                const int face = ImageOf(x, c.value());
                const int z = t.cards[face].z;
                // Every face in a hand must have z below 1, under anything raised.
                EXPECT_LT(z, 1) << what << ": face " << face << " under every raised picture";
                if (!first) {
                    // Along a seat's hand, suit by suit and rank by rank, each face's z must
                    // exceed the one before, so a later card overlaps an earlier one.
                    EXPECT_GT(z, previousZ)
                        << what << ": face " << face << " drawn after face " << previous;
                }
                first = false;
                previous = face;
                previousZ = z;
            }
        }
    }
}

}  // namespace

TEST(HandStacking, EveryLayoutGivesTheHandItsDrawingOrderBack) {
    struct Case {
        const char* what;
        bool topDown;
        bool inPlay;
        std::function<void(Session&)> layout;
    };
    const Case cases[] = {
        {"redraw, top down", true, false, [](Session& s) { RedrawTable(s); }},
        {"redraw, left right", false, false, [](Session& s) { RedrawTable(s); }},
        {"redraw in the play", true, true, [](Session& s) { RedrawTable(s); }},
        {"layout of each suit", true, false,
         [](Session& s) {
             for (Seat seat = 0; seat < 4; ++seat)
                 for (SuitIndex x = 0; x < 4; ++x) LayoutHand(SceneOf(s), seat, x, 0);
         }},
        {"layout in play, left right", false, true,
         [](Session& s) {
             for (Seat seat = 0; seat < 4; ++seat)
                 for (SuitIndex x = 0; x < 4; ++x) LayoutHandInPlay(SceneOf(s), seat, x);
         }},
        {"resize", true, false, [](Session& s) { FormResize(s, kNarrow); }},
        {"card size", false, true, [](Session& s) { LargeSmall(s, kNarrow); }},
        {"layout switch", false, false, [](Session& s) { TopDown(s); }},
    };
    for (const Case& c : cases) {
        Table x;
        x.s.settings.cardsTopDown = c.topDown;
        // The in-play cases need the in-play tables filled before their layout runs.
        if (c.inPlay) x.startPlay();
        // Cards of the last deal raised as they were played, in an order that
        // runs against each hand's own.
        for (int face = 51; face >= 0; --face) x.s.table.raise(face);
        // Each layout call must undo the reverse raises and restore every hand's order.
        c.layout(x.s);
        ExpectHandsStacked(x.s, c.what);
    }
}

TEST(HandStacking, ACardPlayedIsRaisedOnlyWhileInTheTrick) {
    Table x;
    x.startPlay();
    RedrawTable(x.s);
    Game& g = x.s.game;
    // North's ace of spades goes to the table, above all.
    const int ace = ImageOf(Spades, 0);
    // Raising puts the ace above every other face.
    x.s.table.raise(ace);
    for (int face = 0; face < 52; ++face)
        if (face != ace) {
            EXPECT_GT(x.s.table.cards[ace].z, x.s.table.cards[face].z);
        }
    // Taken back, it lies under its neighbour again.
    LayoutHandInPlay(SceneOf(x.s), North, Spades);
    const int king = ImageOf(Spades, 1);
    // The king must still be held for the check to compare neighbours.
    ASSERT_TRUE(g.handsInPlay[North][Spades][1].has());
    EXPECT_LT(x.s.table.cards[ace].z, x.s.table.cards[king].z);
}
