/*
 * Tests how deals are drawn from the random table, numbered, named, laid out and dealt to the
 * table. ReferenceDraw restates the draw rule: it starts deal N at table cell N × 99 mod 10000 and
 * draws again on any repeat. DeckDrawer, DrawDeck and GenerateDeck are checked against it.
 * FillHandTables and SetHands turn a deck into per-seat hand tables sorted into slots, and
 * DealToHands places card backs with pauses and sounds set by the session. SetBoardVulnerability
 * and VulnerabilityText follow a sixteen-board cycle driven by the random deal number.
 */
#include "model/dealing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flow/dealing_table.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "model/deck_draw.h"
#include "model/helpers.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;
using quorv::test::HandText;
using quorv::test::SetHands;
using quorv::test::TestSession;

namespace {

// The draw as the dealing rules state it: one table read per draw through
// NextRandom, a repeat drawn again.
Deck ReferenceDraw(Session& s, int dealNumber) {
    Deck deck;
    deck.fill(-1);
    // Deal 1 starts at cell 99, deal 2 at 198 and deal 10000 at 0.
    s.game.randomIndex = dealNumber * 99 % 10000;
    for (int i = 0; i < 52; ++i) {
        int c;
        bool repeat;
        do {
            // NextRandom moves the index on before reading, so deal 1's first card comes from cell
            // 100.
            c = static_cast<int>(std::floor(52.0 * NextRandom(s)));
            repeat = false;
            for (int k = 0; k < i; ++k) repeat = repeat || deck[k] == c;
        } while (repeat);
        deck[i] = static_cast<int8_t>(c);
    }
    return deck;
}

TEST(DeckDrawer, GivesTheDealsOfTheTableWalk) {
    // The drawer made once for many deals and the draw of one deal straight
    // from the table give the same deck.
    TestSession t;
    DeckDrawer drawer(t.s.randomTable);
    for (int n : {1, 2, 17, 101, 5000, 9999, 10000}) {
        Deck expected = ReferenceDraw(t.s, n);
        Deck got, once;
        // draw returns the table index after the deal's last read, which must equal the index
        // ReferenceDraw left in the session.
        int last = drawer.draw(n, got);
        EXPECT_EQ(got, expected) << "deal " << n;
        EXPECT_EQ(last, t.s.game.randomIndex) << "deal " << n;
        EXPECT_TRUE(IsFullDeck(got));
        EXPECT_EQ(DrawDeck(t.s.randomTable, n, once), last) << "deal " << n;
        EXPECT_EQ(once, expected) << "deal " << n;
    }
}

TEST(DeckDrawer, EndsOnATableThatMissesCards) {
    RandomTable table;
    table.values.fill(0.5f);  // every cell is card 26
    DeckDrawer drawer(table);
    Deck deck;
    drawer.draw(1, deck);
    EXPECT_TRUE(IsFullDeck(deck));
    // floor(52 × 0.5) is 26, so the first card is 26, and the deck must still end up complete.
    EXPECT_EQ(deck[0], 26);
}

TEST(IsFullDeck, RefusesEmptyRepeatedAndOutOfRangeCodes) {
    Deck ok;
    // Codes 51 down to 0, each used once, make a full deck.
    for (int i = 0; i < 52; ++i) ok[i] = static_cast<int8_t>(51 - i);
    EXPECT_TRUE(IsFullDeck(ok));
    Deck empty = ok;
    empty[7] = -1;
    Deck repeated = ok;
    repeated[3] = repeated[4];
    Deck high = ok;
    high[0] = 52;
    EXPECT_FALSE(IsFullDeck(empty));
    EXPECT_FALSE(IsFullDeck(repeated));
    EXPECT_FALSE(IsFullDeck(high));
}

struct TitleCase {
    Language lang;
    const char* name;
};

class RandomDealTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(RandomDealTitle, NumbersNamesAndAnnouncesTheDeal) {
    TestSession t;
    t.s.settings.language = GetParam().lang;
    t.s.game.randomDealNumber = 16;
    t.s.game.conditionedDealNumber = 3;
    t.s.game.editedDealNumber = 2;
    double before = t.view.now();
    ASSERT_TRUE(GenerateDeck(t.s));
    EXPECT_EQ(t.s.game.randomDealNumber, 17);
    // The sum adds the random, constrained and edited numbers: 17 + 3 + 2 = 22.
    EXPECT_EQ(t.s.game.dealNumberSum, 22);
    EXPECT_EQ(t.s.game.dealName, GetParam().name);
    EXPECT_EQ(t.s.game.dealKindTag, " R");
    EXPECT_EQ(t.s.game.dealShortName, " R17");
    EXPECT_EQ(t.s.table.caption, std::string("Quorvantile V5.0 - ") + GetParam().name);
    EXPECT_EQ(t.s.table.status[PanelAnnouncement], GetParam().name);
    // Announcing the deal advances the fake clock by at least 1.
    EXPECT_GE(t.view.now() - before, 1.0);
    EXPECT_TRUE(IsFullDeck(t.s.game.deck));
}

INSTANTIATE_TEST_SUITE_P(Languages, RandomDealTitle,
                         ::testing::Values(TitleCase{Language::English, "random hand n.17"},
                                           TitleCase{Language::French, "donne aléatoire n.17"},
                                           TitleCase{Language::Italian, "mano randomica n.17"}));

TEST(GenerateDeck, DealTenThousandIsFollowedByDealOneFromCellHundred) {
    TestSession t;
    t.s.game.randomDealNumber = 10000;
    ASSERT_TRUE(GenerateDeck(t.s));
    // Number 10000 wraps to 1, whose draw starts at cell 99 and reads cell 100 first.
    EXPECT_EQ(t.s.game.randomDealNumber, 1);
    EXPECT_EQ(t.s.game.deck[0], static_cast<int>(std::floor(52.0 * t.s.randomTable.values[100])));
    Deck again = ReferenceDraw(t.s, 1);
    EXPECT_EQ(t.s.game.deck, again);
}

TEST(GenerateDeck, ConstrainedDealNumbersWrapAndWaitForTheSearch) {
    TestSession t;
    t.s.game.noConstraints = false;
    t.s.game.conditionedDealNumber = 10000;
    t.s.game.randomDealNumber = 40;
    t.s.engines.searchConstrainedDeal = nullptr;
    EXPECT_FALSE(GenerateDeck(t.s));  // no search wired in: nothing dealt
    EXPECT_EQ(t.s.game.conditionedDealNumber, 1);
    // A constrained deal leaves the random number alone. The constrained number still wraps from
    // 10000 to 1 even though nothing is dealt.
    EXPECT_EQ(t.s.game.randomDealNumber, 40);
    EXPECT_EQ(t.s.game.dealName, "hand with constraints n.1");
    EXPECT_EQ(t.s.game.dealShortName, " C1");
    EXPECT_EQ(t.s.game.dealKindTag, " C");
    // The sum is 40 random plus 1 constrained.
    EXPECT_EQ(t.s.game.dealNumberSum, 41);
    for (int8_t c : t.s.game.deck) EXPECT_EQ(c, -1);

    int indexSeen = -1;
    t.s.engines.searchConstrainedDeal = [&](Session& s) {
        indexSeen = s.game.randomIndex;
        for (int i = 0; i < 52; ++i) s.game.deck[i] = static_cast<int8_t>(i);
        return true;
    };
    EXPECT_TRUE(GenerateDeck(t.s));
    EXPECT_EQ(t.s.game.conditionedDealNumber, 2);
    // Constrained deal 2 hands the search a session whose index is 2 × 99 = 198.
    EXPECT_EQ(indexSeen, 198);
}

// Deals pinned to their four hands, laid out with West as dealer (block 0 to North).
struct PinnedDeal {
    int number;
    std::array<const char*, 4> hands;  // North, East, South, West
};

class PinnedDeals : public ::testing::TestWithParam<PinnedDeal> {};

TEST_P(PinnedDeals, DealNumberGivesTheSameHands) {
    TestSession t;
    t.s.game.dealer = West;
    // GenerateDeck raises the number before drawing, so the test starts one below the deal wanted.
    t.s.game.randomDealNumber = GetParam().number - 1;
    ASSERT_TRUE(GenerateDeck(t.s));
    ASSERT_TRUE(FillHandTables(t.s.game));
    for (Seat s = 0; s < 4; ++s) EXPECT_EQ(HandText(t.s.game, s), GetParam().hands[s]) << s;
}

INSTANTIATE_TEST_SUITE_P(Numbers, PinnedDeals,
                         ::testing::Values(PinnedDeal{1,
                                                      {"AK83.98643.T9.K6", "JT5..87532.J9872",
                                                       "Q92.AQJ5.AK4.Q53", "764.KT72.QJ6.AT4"}},
                                           PinnedDeal{2,
                                                      {"3.QT82.QJT9.T762", "A9.J63.K87.J9543",
                                                       "KT7542..A632.KQ8", "QJ86.AK9754.54.A"}},
                                           PinnedDeal{10000,
                                                      {"Q76.AQT87.93.AK8", "J3.6.KQJ87.J9742",
                                                       "AKT85.K942.AT4.Q", "942.J53.652.T653"}}));

TEST(FillHandTables, GivesBlockJToTheSeatAfterTheDealer) {
    Game g;
    g.dealer = East;
    for (int i = 0; i < 52; ++i) g.deck[i] = static_cast<int8_t>(i);
    ASSERT_TRUE(FillHandTables(g));
    // Block 0 (codes 0..12: A, K, Q of every suit, and the J of spades) goes to South.
    EXPECT_EQ(HandText(g, South), "AKQJ.AKQ.AKQ.AKQ");
    // With dealer East, block 1 goes to West, block 2 to North and block 3 to East.
    EXPECT_EQ(HandText(g, North), "765.765.8765.876");
    EXPECT_EQ(HandText(g, East), "432.432.432.5432");
    // Filling the tables also resets the current seat to 0.
    EXPECT_EQ(g.currentSeat, 0);
}

struct SlotCase {
    const char* hand;
    std::array<int, 4> order;    // suit in each slot
    std::array<int, 4> lengths;  // by slot
};

class SlotOrder : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotOrder, LongestFirstAndEqualLengthsKeepSuitOrder) {
    Game g;
    SetHands(g, {GetParam().hand, "", "", ""});
    // Suits are sorted longest first, with ties kept in suit order. For example, 1-4-4-4 gives
    // hearts, diamonds, clubs, spades.
    EXPECT_EQ(g.suitOrder[North], GetParam().order);
    EXPECT_EQ(g.lengthBySlot[North], GetParam().lengths);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(g.slotOfSuit[North][g.suitOrder[North][slot]], slot);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlotOrder,
                         ::testing::Values(SlotCase{"2.AKQJ.AKQJ.AKQJ", {1, 2, 3, 0}, {4, 4, 4, 1}},
                                           SlotCase{"AKQJ.AKQJ.AKQJ.2", {0, 1, 2, 3}, {4, 4, 4, 1}},
                                           SlotCase{"AK.AKQ.AKQJ.AKQJ", {2, 3, 1, 0}, {4, 4, 3, 2}},
                                           SlotCase{
                                               ".AKQJT98765432..", {1, 0, 2, 3}, {13, 0, 0, 0}}));

TEST(FillHandTables, RefusesADeckThatIsNotADealAndChangesNothing) {
    Game g;
    SetHands(g, {"AKQJ.AKQJ.AKQJ.2", "", "", ""});
    Game before = g;
    // A repeated code means the deck is not a deal, so the call fails and leaves the tables as
    // they were.
    g.deck[5] = g.deck[6];
    EXPECT_FALSE(FillHandTables(g));
    EXPECT_EQ(HandText(g, North), HandText(before, North));
    EXPECT_EQ(g.lengthBySlot, before.lengthBySlot);
}

TEST(DealToHands, BacksGoToTheHandAreasFourAtATime) {
    TestSession t;
    TableGeometry& geo = t.s.geometry;
    geo.cardHeight = 1800;
    geo.handAreaHeight = 2600;
    geo.handOrigin = {TablePoint{100, 3000}, TablePoint{3500, 9000}, TablePoint{7000, 3000},
                      TablePoint{3500, 500}};
    t.s.game.dealer = South;
    for (int i = 0; i < 52; ++i) t.s.game.deck[i] = static_cast<int8_t>(i);
    t.s.game.currentSeat = South;
    // Backs are cards 52 to 103. Back 52 + 4k + j is round k's card for the j-th seat after dealer
    // South.
    ASSERT_TRUE(DealToHands(t.s, false));
    for (int k = 0; k < 13; ++k) {
        for (int j = 0; j < 4; ++j) {
            Seat seat = (South + 1 + j) % 4;
            const CardPicture& back = t.s.table.cards[52 + 4 * k + j];
            EXPECT_TRUE(back.visible);
            // Each round moves the back 200 to the right.
            EXPECT_EQ(back.rect.left, geo.handOrigin[seat].left + 200 * k);
            int top = geo.handOrigin[seat].top;
            // East and South backs sit at the bottom of their areas, 2600 - 1800 = 800 lower.
            if (seat == East || seat == South) top += 2600 - 1800;
            EXPECT_EQ(back.rect.top, top) << "back " << 52 + 4 * k + j;
        }
    }
    // Later backs lie on top of earlier ones.
    EXPECT_GT(t.s.table.cards[103].z, t.s.table.cards[52].z);
    EXPECT_EQ(t.s.game.currentSeat, 0);
    EXPECT_FALSE(t.s.run.distributingCards);
    // West, the first seat after dealer South, receives block 0.
    EXPECT_EQ(HandText(t.s.game, West), "AKQJ.AKQ.AKQ.AKQ");
}

struct PaceCase {
    bool animate, allowTakeback, waveOut, speechOn, dealInProgress;
    int pauses;   // Delay calls
    int effects;  // "suono3" plays
};

class DealingPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(DealingPace, PausesAndSoundOnlyUnderTheirConditions) {
    const PaceCase& c = GetParam();
    TestSession t;
    t.s.settings.allowTakeback = c.allowTakeback;
    t.s.settings.speechOn = c.speechOn;
    t.view.waveOut = c.waveOut;
    t.s.run.dealInProgress = c.dealInProgress;
    for (int i = 0; i < 52; ++i) t.s.game.deck[i] = static_cast<int8_t>(i);
    ASSERT_TRUE(DealToHands(t.s, c.animate));
    EXPECT_EQ(t.view.dispatches, c.pauses);
    EXPECT_EQ(static_cast<int>(t.view.effects.size()), c.effects);
    for (const auto& e : t.view.effects) EXPECT_EQ(e, "suono3");
}

// In these rows, animation adds 13 pauses only when takeback is allowed. Sound adds 13 pauses and
// 13 suono3 plays only with waveOut and speech on and no deal in progress, whether or not the deal
// is animated.
INSTANTIATE_TEST_SUITE_P(Cases, DealingPace,
                         ::testing::Values(PaceCase{true, true, false, true, false, 13, 0},
                                           PaceCase{false, true, false, true, false, 0, 0},
                                           PaceCase{true, false, false, true, false, 0, 0},
                                           PaceCase{false, false, true, true, false, 13, 13},
                                           PaceCase{true, true, true, true, false, 26, 13},
                                           PaceCase{true, true, true, false, false, 13, 0},
                                           PaceCase{true, true, true, true, true, 13, 0}));

struct BoardCase {
    int numberBefore;  // randomDealNumber when it is called
    bool nsVulnerable, ewVulnerable;
};

class BoardVulnerability : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardVulnerability, FollowsTheSixteenBoardCycle) {
    Game g;
    g.randomDealNumber = GetParam().numberBefore;
    // Deal N takes board N mod 16, so deal 17 repeats deal 1. Deal 10000 = 16 × 625 takes board
    // 16, East-West vulnerable.
    SetBoardVulnerability(g);
    EXPECT_EQ(g.seatNotVulnerable[North], !GetParam().nsVulnerable);
    EXPECT_EQ(g.seatNotVulnerable[South], !GetParam().nsVulnerable);
    EXPECT_EQ(g.seatNotVulnerable[East], !GetParam().ewVulnerable);
    EXPECT_EQ(g.seatNotVulnerable[West], !GetParam().ewVulnerable);
}

// Deal N is dealt with the number N - 1 in force.
INSTANTIATE_TEST_SUITE_P(Boards, BoardVulnerability,
                         ::testing::Values(BoardCase{0, false, false},      // deal 1
                                           BoardCase{1, true, false},       // deal 2
                                           BoardCase{2, false, true},       // deal 3
                                           BoardCase{3, true, true},        // deal 4
                                           BoardCase{4, true, false},       // deal 5
                                           BoardCase{8, false, true},       // deal 9
                                           BoardCase{12, true, true},       // deal 13
                                           BoardCase{15, false, true},      // deal 16
                                           BoardCase{16, false, false},     // deal 17
                                           BoardCase{9999, false, true}));  // deal 10000

TEST(BoardVulnerability, ConstrainedDealAfterRandomDealNGetsBoardNPlusOne) {
    TestSession t;
    t.s.game.randomDealNumber = 4;  // random deal 4 was the last
    t.s.game.noConstraints = false;
    SetBoardVulnerability(t.s.game);
    // GenerateDeck for a constrained deal keeps the random number, so the board set from number 4
    // still stands.
    GenerateDeck(t.s);
    EXPECT_EQ(t.s.game.randomDealNumber, 4);
    // Board 5: North-South vulnerable only.
    EXPECT_FALSE(t.s.game.seatNotVulnerable[North]);
    EXPECT_TRUE(t.s.game.seatNotVulnerable[East]);
}

TEST(VulnerabilityText, IsWrittenInTheLanguageAsked) {
    Game g;
    g.seatNotVulnerable = {false, true, false, true};
    // Texts are compared exactly, padding included.
    EXPECT_EQ(VulnerabilityText(g, Language::English, true), "vulnerable");
    EXPECT_EQ(VulnerabilityText(g, Language::English, false), "not vulnrbl");
    EXPECT_EQ(VulnerabilityText(g, Language::Italian, true), " in zona    ");
    EXPECT_EQ(VulnerabilityText(g, Language::French, false), "non vulnèrbl");
}

}  // namespace
