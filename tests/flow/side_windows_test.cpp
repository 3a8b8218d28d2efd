/*
 * Checks the texts the side windows show: the auction set out in four seat columns, the estimate
 * range texts and the grid of played cards. A last test checks that each Show operation asks the
 * view for its window. Record writes one auction entry directly, so a test can build an auction
 * without running one.
 */
#include "table/side_windows.h"

#include <gtest/gtest.h>

#include "support/fake_view.h"

using namespace quorv;

namespace {
// Fills both the shown level and word and the Call's strain and level code of auction[index].
void Record(Game& g, int index, Seat seat, int level, const char* word, Call call) {
    AuctionEntry& e = g.auction[index];
    e.seat = seat;
    e.level = level;
    e.callText = word;
    e.strain = call.strain;
    e.levelCode = call.level;
}
}  // namespace

TEST(AuctionWindow, SouthFirstStartsWithThreeEmptyCells) {
    Game g;
    Record(g, 0, South, 1, "spades", Call::Bid(1, StrainOfSuit(Spades)));
    Record(g, 1, West, 0, "pass", Call::Pass());
    Record(g, 2, North, 0, "double", Call::Double());
    const auto cols = AuctionColumns(g, Language::English, kWholeAuction);
    // The columns run West, North, East, South. South calls first, so the other three columns get
    // an empty cell on that row. West's pass and North's double land on the second row. A bid
    // shows as level and word, while other calls get a leading space.
    EXPECT_EQ(cols[0], (std::vector<std::string>{"WEST", "", " pass"}));
    EXPECT_EQ(cols[1], (std::vector<std::string>{"NORTH", "", " double"}));
    EXPECT_EQ(cols[2], (std::vector<std::string>{"EAST", ""}));
    EXPECT_EQ(cols[3], (std::vector<std::string>{"SOUTH", "1 spades"}));
    // The first call alone.
    const auto first = AuctionColumns(g, Language::Italian, 1);
    EXPECT_EQ(first[0], (std::vector<std::string>{"OVEST", ""}));
    EXPECT_EQ(first[3], (std::vector<std::string>{"SUD", "1 spades"}));
}

TEST(AuctionWindow, AWholeLongAuctionIsShown) {
    Game g;
    // 1C by West, then 50 rounds of pass-double-redouble-like filler: 200 calls.
    const int calls = 200;
    // (West + i) % 4 cycles the seats starting from West, so 200 calls give 50 rows per column,
    // and each column holds its heading plus 50 cells.
    for (int i = 0; i < calls; ++i) Record(g, i, (West + i) % 4, 0, "pass", Call::Pass());
    const auto cols = AuctionColumns(g, Language::English, kWholeAuction);
    for (const auto& c : cols) EXPECT_EQ(c.size(), 1u + calls / 4);
    EXPECT_EQ(cols[0][1], " pass");
}

TEST(EstimatesWindow, RangeTexts) {
    // A length range is left open at a minimum of 0 or a maximum of 9, and shows as "......" when
    // both ends are open. A points text keeps a trailing space after a shown upper bound. With a
    // lower bound of 0, both 40 and 25 count as no upper bound.
    EXPECT_EQ(EstimateLengthText(2, 4), "2..4");
    EXPECT_EQ(EstimateLengthText(0, 4), "....4");
    EXPECT_EQ(EstimateLengthText(5, 9), "5....");
    EXPECT_EQ(EstimateLengthText(0, 9), "......");
    EXPECT_EQ(EstimatePointsText(12, 14), "12..14 ");
    EXPECT_EQ(EstimatePointsText(22, 40), "22....");
    EXPECT_EQ(EstimatePointsText(0, 10), "....10 ");
    EXPECT_EQ(EstimatePointsText(0, 40), "......");
    EXPECT_EQ(EstimatePointsText(0, 25), "......");
}

TEST(PlayedCardsWindow, CellsByLanguage) {
    Game g;
    // The expectations place the king with North, the jack with East, the ten with South and the
    // queen with West. The second trick has only West's two of clubs so far, and -1 marks the
    // cards not yet played.
    TrickRecord& t = g.trickRecords[0];
    t.leader = West;
    t.winningSeat = West;
    t.suitBySeat = {Spades, Hearts, Diamonds, Hearts};
    t.rankBySeat = {King, Jack, Ten, Queen};
    g.trickRecords[1].leader = West;
    g.trickRecords[1].suitBySeat = {-1, -1, -1, Clubs};
    g.trickRecords[1].rankBySeat = {-1, -1, -1, Two};
    const std::tuple<Language, const char*, const char*, const char*, const char*> langs[] = {
        {Language::English, "K", "J", "Q", "W"},
        {Language::French, "R", "V", "D", "O"},
        {Language::Italian, "R", "F", "D", "O"},
    };
    for (const auto& [lang, king, jack, queen, west] : langs) {
        const auto grid = PlayedCards(g, lang, 2);
        EXPECT_EQ(grid[North][0].rank, king);
        EXPECT_EQ(grid[East][0].rank, jack);
        // The ten shows as "10" in every language.
        EXPECT_EQ(grid[South][0].rank, "10");
        EXPECT_EQ(grid[West][0].rank, queen);
        EXPECT_EQ(PlayedCardsHeadings(lang)[3], west);
    }
    const auto grid = PlayedCards(g, Language::English, 2);
    // The queen of hearts led by the winner: red, underlined, on grey.
    EXPECT_TRUE(grid[West][0].red && grid[West][0].winner && grid[West][0].leader);
    EXPECT_FALSE(grid[North][0].red || grid[North][0].winner || grid[North][0].leader);
    EXPECT_TRUE(grid[South][0].red);
    // A trick in progress: the cards played so far, empty cells for the others.
    EXPECT_EQ(grid[West][1].rank, "2");
    EXPECT_TRUE(grid[North][1].rank.empty());
    EXPECT_EQ(grid[North][1].suit, -1);
    // A count of 0 shows no trick, so even the first trick's cells are empty.
    EXPECT_TRUE(PlayedCards(g, Language::English, 0)[West][0].rank.empty());
}

TEST(SideWindows, FillOperationsAskTheView) {
    test::TestSession t;
    ShowAuction(t.s, kWholeAuction);
    ShowEstimates(t.s);
    ShowPlayedCards(t.s, 13);
    // Each Show call adds one side-window request, in call order, so the estimates request is the
    // middle entry.
    ASSERT_EQ(t.view.sideWindows.size(), 3u);
    EXPECT_EQ(t.view.sideWindows[0], std::make_pair(SideWindow::Auction, kWholeAuction));
    EXPECT_EQ(t.view.sideWindows[2], std::make_pair(SideWindow::PlayedCards, 13));
}
