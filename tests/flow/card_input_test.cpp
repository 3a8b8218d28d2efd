/*
 * Checks how South's card is picked at the table: by keys, by clicks and drags, and by the hint
 * button. The fixture gives South a five-card hand and enables the table area. TableKeyPressed
 * moves a cursor over South's cards and keeps the card under it in markedCard, while Enter,
 * clicks, double clicks and drops set cardChosen with the suit and rank. All steps of a test share
 * s.cardInput, so later steps depend on where earlier ones left the cursor.
 */
#include "flow/card_input.h"

#include <gtest/gtest.h>

#include "flow/play_loop.h"
#include "flow/session.h"
#include "scripted_engines.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

struct CardInputFixture : ::testing::Test {
    TestSession ts;
    Session& s = ts.s;
    Game& g = ts.s.game;
    void SetUp() override {
        // South has left: spades A K, no hearts, diamond Q, clubs 3 2.
        for (auto& seat : g.handsInPlay)
            for (auto& suit : seat) suit.fill(MaybeRank::None());
        auto& south = g.handsInPlay[South];
        south[Spades][0] = Ace;
        south[Spades][1] = King;
        south[Diamonds][0] = Queen;
        south[Clubs][0] = 11;
        south[Clubs][1] = 12;
        g.setSeatRing(South);
        s.table.tableAreaEnabled = true;
    }
    // Presses one key and returns the chosen suit and rank the press leaves in cardInput.
    std::pair<int, int> walk(int key) {
        TableKeyPressed(s, key);
        return {s.cardInput.chosenSuit, s.cardInput.chosenRank};
    }
};

TEST_F(CardInputFixture, KeyboardWalk) {
    struct Step {
        int key;
        int suit, rank;
    };
    // Rows run in order, each from where the previous key left the cursor, so inserting a row
    // shifts every later expectation. Left and Down at the diamond queen, the only diamond, leave
    // it there.
    const Step steps[] = {
        {kKeyPageDown, Spades, King}, {kKeyEnd, Diamonds, Queen},    {'A', Clubs, 11},
        {kKeyCtrl, Clubs, 12},        {kKeyPageDown, Spades, Ace},   {kKeyHome, Clubs, 12},
        {kKeyShift, Clubs, 11},       {kKeyPageUp, Diamonds, Queen}, {kKeyLeft, Diamonds, Queen},
        {kKeyDown, Diamonds, Queen},  {kKeyPageUp, Spades, King},
    };
    for (const Step& st : steps) {
        const auto card = walk(st.key);
        EXPECT_EQ(card.first, st.suit) << st.key;
        EXPECT_EQ(card.second, st.rank) << st.key;
        EXPECT_EQ(s.cardInput.markedCard, ImageOf(st.suit, st.rank));
        // A key alone only marks a card; no row may choose one.
        EXPECT_FALSE(s.cardInput.cardChosen);
    }
}

TEST_F(CardInputFixture, EnterPlaysTheCardAtTheCursor) {
    s.cardInput.keyCursorSuit = Clubs;
    s.cardInput.keyCursorPosition = 1;
    // Enter plays the card at clubs position 1, rank 12 in this hand, and returns false so the key
    // still reaches the focused control.
    EXPECT_FALSE(TableKeyPressed(s, kKeyEnter)) << "Enter goes on to the focused control";
    EXPECT_TRUE(s.cardInput.cardChosen);
    EXPECT_EQ(s.cardInput.chosenSuit, Clubs);
    EXPECT_EQ(s.cardInput.chosenRank, 12);
}

TEST_F(CardInputFixture, ArrowOnAnEmptyPlaceLeavesTheCursor) {
    s.cardInput.keyCursorSuit = Hearts;  // South has no hearts
    s.cardInput.keyCursorPosition = 3;
    EXPECT_TRUE(TableKeyPressed(s, kKeyLeft));
    EXPECT_EQ(s.cardInput.keyCursorSuit, Hearts);
    EXPECT_EQ(s.cardInput.keyCursorPosition, 3);
    EXPECT_EQ(s.cardInput.chosenSuit, -1);
}

TEST_F(CardInputFixture, NoWalkUnlessACardIsAwaited) {
    s.table.tableAreaEnabled = false;
    EXPECT_FALSE(TableKeyPressed(s, kKeyPageDown));
    // With the table area disabled the key is refused and the cursor is not moved.
    EXPECT_EQ(s.cardInput.keyCursorPosition, 0);
    // An empty hand never loops: the cursor stays.
    s.table.tableAreaEnabled = true;
    for (auto& suit : g.handsInPlay[South]) suit.fill(MaybeRank::None());
    // The press is handled on an empty hand, but with no card to land on the cursor stays at suit
    // 0, position 0.
    EXPECT_TRUE(TableKeyPressed(s, kKeyPageDown));
    EXPECT_EQ(s.cardInput.keyCursorSuit, 0);
    EXPECT_EQ(s.cardInput.keyCursorPosition, 0);
}

TEST_F(CardInputFixture, MouseAndDrop) {
    // A press with the third argument true chooses at once and returns false. With false it
    // returns true, starting a drag that chooses nothing until a drop.
    EXPECT_FALSE(PressCardPicture(s, ImageOf(Diamonds, Queen), true, false));
    EXPECT_TRUE(s.cardInput.cardChosen);
    EXPECT_EQ(s.cardInput.chosenSuit, Diamonds);
    s.cardInput = {};
    EXPECT_TRUE(PressCardPicture(s, ImageOf(Spades, Ace), false, false)) << "a drag starts";
    EXPECT_FALSE(s.cardInput.cardChosen);
    DropOnTableCentre(s, ImageOf(Spades, Ace));
    EXPECT_TRUE(s.cardInput.cardChosen);
    EXPECT_EQ(s.cardInput.chosenRank, Ace);
    s.cardInput = {};
    DoubleClickCardPicture(s, ImageOf(Clubs, 11));
    EXPECT_EQ(s.cardInput.chosenRank, 11);
    s.cardInput = {};
    DropOnTableCentre(s, 60);  // a back is never a card
    EXPECT_FALSE(s.cardInput.cardChosen);
}

TEST_F(CardInputFixture, HintPlaysTheMarkedCardFirst) {
    int asked = 0;
    s.engines.chooseCard = test::CardScript([&](EngineContext&, int& suit, int& rank) {
        ++asked;
        suit = Spades;
        rank = Ace;
    });
    s.cardInput.awaitedSeat = South;
    TableKeyPressed(s, kKeyEnd);  // marks the spade king
    // A marked card wins over the engine. Since End marked the spade king, the hint plays it
    // without asking the engine and clears markedCard to -1.
    PressCardHint(s);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(s.cardInput.cardChosen);
    EXPECT_EQ(s.cardInput.chosenRank, King);
    EXPECT_EQ(s.cardInput.markedCard, -1);
    // Nothing marked: the engine's card.
    s.cardInput.cardChosen = false;
    // The choice is cleared so the second hint, with nothing marked, has to ask the engine once.
    s.cardInput.chosenSuit = s.cardInput.chosenRank = -1;
    PressCardHint(s);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(s.cardInput.chosenRank, Ace);
}

}  // namespace
}  // namespace quorv
