/*
 * These tests cover the hand editor and the hand tables it keeps. AddCardToHand and TakeOutCard
 * keep each suit packed highest first, and update the length stored in the suit's slot as
 * slotOfSuit maps it. CardsHeld, HoldsWholeDeck, HolderOf and HandCountMessages are then checked
 * against full and altered deals. The Editing fixture pairs a Game with a started HandEditor and
 * feeds RandomFill a scripted list of draws, to test GiveCard, RandomFill and ResetSeat.
 */
#include "model/hand_editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "model/game.h"
#include "support/deals.h"

namespace quorv {
namespace {

// The suit as text, highest first ("AQ95"), read from the hand table.
std::string SuitText(const Game& g, Seat seat, SuitIndex suit) {
    // A rank value indexes this string, so 0 is the ace and 12 is the two. Reading stops at the
    // first empty place, which shows only the packed front of the suit.
    static const char* kRanks = "AKQJT98765432";
    std::string out;
    for (const MaybeRank& r : g.hands[seat][suit]) {
        if (!r.has()) break;
        out += kRanks[r.value()];
    }
    return out;
}

void PutSuit(Game& g, Seat seat, SuitIndex suit, const std::string& cards) {
    // Empties the suit and zeroes its length through slotOfSuit before adding each card, so the
    // stored length matches the new cards.
    g.hands[seat][suit].fill(MaybeRank::None());
    g.lengthBySlot[seat][g.slotOfSuit[seat][suit]] = 0;
    for (char c : cards) AddCardToHand(g, seat, suit, test::RankOfChar(c));
}

TEST(HandEditorTables, InsertionKeepsEachSuitHighestFirst) {
    Game g;
    // The cards go in as K, 2, A, T, 5, Q and must read back in order as AKQT52.
    for (char c : std::string("K2AT5Q")) AddCardToHand(g, East, Hearts, test::RankOfChar(c));
    EXPECT_EQ(SuitText(g, East, Hearts), "AKQT52");
    EXPECT_EQ(g.lengthBySlot[East][Hearts], 6);
    EXPECT_EQ(SuitText(g, East, Spades), "");
}

struct MoveCase {
    const char* what;
    std::string fromBefore, toBefore;
    char card;
    std::string fromAfter, toAfter;
};

TEST(HandEditorTables, MovingACardKeepsBothSuitsPacked) {
    // Each case moves one spade from North to East. The taken card's place must close up in
    // North's suit, and the card must land at its rank's place in East's. The last case starts
    // North with a 13-card suit and East with none.
    const MoveCase cases[] = {
        {"ace of spades", "AQ95", "KJ3", 'A', "Q95", "AKJ3"},
        {"a middle card", "AQ95", "KJ3", '9', "AQ5", "KJ93"},
        {"the last card of the suit", "7", "AK", '7', "", "AK7"},
        {"from a 13-card suit", "AKQJT98765432", "", '8', "AKQJT9765432", "8"},
    };
    for (const MoveCase& c : cases) {
        Game g;
        // North's spades in slot 2 and East's in slot 3: the lengths follow the slots.
        g.suitOrder[North] = {1, 2, 0, 3};
        g.slotOfSuit[North] = {2, 0, 1, 3};
        g.suitOrder[East] = {1, 2, 3, 0};
        g.slotOfSuit[East] = {3, 0, 1, 2};
        PutSuit(g, North, Spades, c.fromBefore);
        PutSuit(g, East, Spades, c.toBefore);
        const RankIndex rank = test::RankOfChar(c.card);
        ASSERT_EQ(HolderOf(g, Spades, rank), North) << c.what;
        TakeOutCard(g, North, Spades, rank);
        AddCardToHand(g, East, Spades, rank);
        EXPECT_EQ(SuitText(g, North, Spades), c.fromAfter) << c.what;
        EXPECT_EQ(SuitText(g, East, Spades), c.toAfter) << c.what;
        EXPECT_EQ(g.lengthBySlot[North][2], static_cast<int>(c.fromAfter.size())) << c.what;
        EXPECT_EQ(g.lengthBySlot[East][3], static_cast<int>(c.toAfter.size())) << c.what;
        EXPECT_EQ(HolderOf(g, Spades, rank), East) << c.what;
        // The thirteenth place is empty after a removal, even when the suit started with 13 cards.
        EXPECT_FALSE(g.hands[North][Spades][12].has()) << c.what;
    }
}

TEST(HandEditorTables, TakenOutAndPutBackLeavesTheHand) {
    Game g;
    PutSuit(g, South, Clubs, "KT432");
    TakeOutCard(g, South, Clubs, test::RankOfChar('T'));
    AddCardToHand(g, South, Clubs, test::RankOfChar('T'));
    EXPECT_EQ(SuitText(g, South, Clubs), "KT432");
    EXPECT_EQ(g.lengthBySlot[South][Clubs], 5);
}

TEST(HandEditorTables, CardsHeldAndTheWholeDeck) {
    Game g;
    // Suits in each string are separated by dots, so North holds all thirteen spades and each
    // later seat holds the whole of the next suit.
    const std::array<std::string, 4> bySuit = {"AKQJT98765432...", ".AKQJT98765432..",
                                               "..AKQJT98765432.", "...AKQJT98765432"};
    test::SetHands(g, bySuit);
    EXPECT_EQ(CardsHeld(g, North), 13);
    EXPECT_TRUE(HoldsWholeDeck(g));
    EXPECT_EQ(HolderOf(g, Spades, Ace), North);
    // A card twice and one missing: 52 cards, not the whole deck.
    g.hands[West][Clubs][12] = g.hands[West][Clubs][11];
    EXPECT_FALSE(HoldsWholeDeck(g));
    // A card short.
    test::SetHands(g, bySuit);
    TakeOutCard(g, North, Spades, Two);
    EXPECT_EQ(CardsHeld(g, North), 12);
    EXPECT_FALSE(HoldsWholeDeck(g));
    EXPECT_EQ(HolderOf(g, Spades, Two), NoSeat);
}

TEST(HandEditorTables, HandCountMessagesSeatBySeat) {
    Game g;
    const std::array<std::string, 4> bySuit = {"AKQJT98765432...", ".AKQJT98765432..",
                                               "..AKQJT98765432.", "...AKQJT98765432"};
    test::SetHands(g, bySuit);
    EXPECT_TRUE(HandCountMessages(g, Language::English).empty());
    // Two of South's diamonds to North, one of West's clubs to East.
    for (RankIndex r : {Ace, King}) {
        TakeOutCard(g, South, Diamonds, r);
        AddCardToHand(g, North, Diamonds, r);
    }
    TakeOutCard(g, West, Clubs, Ace);
    AddCardToHand(g, East, Clubs, Ace);
    EXPECT_EQ(HandCountMessages(g, Language::English),
              (std::vector<std::string>{"North has too many cards !", "North has too many cards !",
                                        "East has too many cards !", "South has too few cards !",
                                        "West has too few cards !"}));
    const std::vector<std::string> italian = HandCountMessages(g, Language::Italian);
    ASSERT_EQ(italian.size(), 5u);
    EXPECT_EQ(italian[4], "Ovest ha troppo poche carte !");
}

struct Editing : ::testing::Test {
    Game g;
    HandEditor ed;
    // Each test starts with a freshly started editor.
    void SetUp() override { ed.start(); }
    // Draws answered from a script, in order.
    std::deque<int> script;
    int draws = 0;
    std::function<int()> scripted() {
        // Each call counts as a draw and takes the next scripted value. A draw beyond the script
        // adds a failure and returns 0.
        return [this] {
            ++draws;
            if (script.empty()) {
                ADD_FAILURE() << "a draw more than the script holds";
                return 0;
            }
            const int c = script.front();
            script.pop_front();
            return c;
        };
    }
};

TEST_F(Editing, GivingACard) {
    // After start, the selected seat is West.
    EXPECT_EQ(ed.editSeat, West);
    EXPECT_EQ(GiveCard(ed, g, South, ImageOf(Hearts, Queen)), GiveResult::Given);
    EXPECT_FALSE(ed.cardFree[ImageOf(Hearts, Queen)]);
    EXPECT_EQ(ed.editCardsPerSeat[South], 1);
    EXPECT_EQ(SuitText(g, South, Hearts), "Q");
    // Given already: nothing changes.
    EXPECT_EQ(GiveCard(ed, g, North, ImageOf(Hearts, Queen)), GiveResult::NotFree);
    EXPECT_EQ(ed.editCardsPerSeat[North], 0);
    EXPECT_EQ(HolderOf(g, Hearts, Queen), South);
    // A full seat takes no 14th card, which stays free.
    for (int r = 0; r < 13; ++r) ASSERT_EQ(GiveCard(ed, g, East, r), GiveResult::Given);
    EXPECT_EQ(GiveCard(ed, g, East, ImageOf(Clubs, Two)), GiveResult::SeatFull);
    EXPECT_TRUE(ed.cardFree[ImageOf(Clubs, Two)]);
    EXPECT_EQ(ed.cardsGiven(), 14);
}

TEST_F(Editing, RandomFillsTheSelectedSeatWithFreeCards) {
    ed.editSeat = North;
    // North already holds cards 0 to 8, so four more fill the seat.
    for (int c = 0; c < 9; ++c) GiveCard(ed, g, North, c);  // the nine top spades
    // Taken and out-of-range draws are drawn again.
    script = {3, 40, 8, 52, 20, 40, 51, 0, 27};
    const auto given = RandomFill(ed, g, scripted());
    EXPECT_EQ(given, (std::vector<int>{40, 20, 51, 27}));
    EXPECT_EQ(ed.editCardsPerSeat[North], 13);
    // By these expectations, cards 40 and 51 are clubs K and 2, 20 is the seven of hearts and 27
    // is the king of diamonds.
    EXPECT_EQ(SuitText(g, North, Clubs), "K2");
    EXPECT_EQ(SuitText(g, North, Hearts), "7");
    EXPECT_EQ(SuitText(g, North, Diamonds), "K");
    EXPECT_EQ(draws, 9);
    EXPECT_TRUE(script.empty());
    // A full seat draws nothing.
    EXPECT_TRUE(RandomFill(ed, g, scripted()).empty());
    EXPECT_EQ(draws, 9);
}

TEST_F(Editing, ResetGivesBackOnlyTheSelectedSeat) {
    GiveCard(ed, g, West, ImageOf(Spades, Ace));
    GiveCard(ed, g, West, ImageOf(Clubs, Ten));
    GiveCard(ed, g, East, ImageOf(Spades, King));
    ed.editSeat = West;
    // Only West's two cards come back, in the order listed here, and become free. East's king
    // stays given, and West's slot lengths all return to 0.
    const auto back = ResetSeat(ed, g);
    EXPECT_EQ(back, (std::vector<int>{ImageOf(Spades, Ace), ImageOf(Clubs, Ten)}));
    EXPECT_TRUE(ed.cardFree[ImageOf(Spades, Ace)]);
    EXPECT_TRUE(ed.cardFree[ImageOf(Clubs, Ten)]);
    EXPECT_FALSE(ed.cardFree[ImageOf(Spades, King)]);
    EXPECT_EQ(ed.editCardsPerSeat[West], 0);
    EXPECT_EQ(ed.editCardsPerSeat[East], 1);
    EXPECT_EQ(CardsHeld(g, West), 0);
    EXPECT_EQ(g.lengthBySlot[West], (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(SuitText(g, East, Spades), "K");
}

}  // namespace
}  // namespace quorv
