/*
 * Checks single-trick play on fixed deals: who wins under notrump and trump rules, and how
 * ApplyPlayedCard updates cards in play, suit counts, length bounds and the trick record. It also
 * checks that bad cards are refused, that RemovePlayedCard closes the gap a card leaves, and that
 * GatherTrick scores a full trick and recomputes relative ranks. MakeGame builds a Game from four
 * hand strings, and PlayCards plays cards in turn from the seat to play. Each test then reads the
 * Game's fields.
 */
#include "play/apply_card.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "play/play_fixture.h"

namespace quorv {
namespace {

using test::MakeGame;
using test::PlayCards;

// N, E, S, W
const std::array<std::string, 4> kDeal = {"AKQ2.T98.-.QJT765", "J76.AKQ2.T98.432",
                                          "T98.J76.AKQ2.K98", "543.543.J76543.A"};
// Voids in clubs for North and South.
const std::array<std::string, 4> kClubVoids = {"AKQJ.AT98.AKQJT.-", "T9.KQ.98.AKQJT98",
                                               "876.J7654.76543.-", "5432.32.2.765432"};

// One trick, with cards listed from the opening leader. In these rows the leader is the seat to
// the declarer's left, so with North declaring East leads. winningRank counts from the ace as 0,
// so 6 is the eight.
struct WinnerCase {
    const char* name;
    const std::array<std::string, 4>* deal;
    StrainCode strain;
    Seat declarer;
    std::vector<std::string> cards;  // from the opening leader on
    Seat winner;
    RankIndex winningRank;
    bool ruffed;
};

class TrickWinner : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(TrickWinner, FollowsTheTrumpRules) {
    const WinnerCase& c = GetParam();
    Game g = MakeGame(*c.deal, c.strain, c.declarer);
    ASSERT_TRUE(PlayCards(g, c.cards));
    const TrickRecord& t = g.trickRecords[0];
    EXPECT_EQ(t.winningSeat, c.winner);
    EXPECT_EQ(t.winningRank, c.winningRank);
    // TrumpLedHigherTrumpTakesOver also expects this flag set, so the rows expect it whenever a
    // trump wins the trick, even when trumps were led.
    EXPECT_EQ(g.trickRuffed, c.ruffed);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 1);
    // Exactly one trick was scored, it went to the winner's side, and the winner is to lead next.
    EXPECT_EQ(IsNorthSouth(c.winner) ? g.tricksNS : g.tricksEW, 1);
    EXPECT_EQ(g.currentSeat, c.winner);
}

const StrainCode kSpadesTrump = StrainOfSuit(Spades), kHeartsTrump = StrainOfSuit(Hearts);

// Tracing OverRuffWins: East leads CA, South ruffs with H4, West follows with C2 and North
// overruffs with H8, so North wins with rank 6. In SuitLedAfterRuffDoesNotWin, the ace of clubs
// comes after North's ruff and loses.
INSTANTIATE_TEST_SUITE_P(Cases, TrickWinner,
                         ::testing::Values(WinnerCase{"NotrumpHighestOfSuitLed",
                                                      &kDeal,
                                                      StrainNotrump,
                                                      North,
                                                      {"HA", "HJ", "H5", "HT"},
                                                      East,
                                                      Ace,
                                                      false},
                                           WinnerCase{"NotrumpDiscardNeverWins",
                                                      &kDeal,
                                                      StrainNotrump,
                                                      North,
                                                      {"D8", "D2", "DJ", "CQ"},
                                                      West,
                                                      Jack,
                                                      false},
                                           WinnerCase{"TrumpLedHigherTrumpTakesOver",
                                                      &kDeal,
                                                      kSpadesTrump,
                                                      North,
                                                      {"S7", "S8", "S5", "SA"},
                                                      North,
                                                      Ace,
                                                      true},
                                           WinnerCase{"RuffWithTheTwoWins",
                                                      &kDeal,
                                                      kSpadesTrump,
                                                      North,
                                                      {"DT", "DA", "D3", "S2"},
                                                      North,
                                                      Two,
                                                      true},
                                           WinnerCase{"DiscardInTrumpContractNeverWins",
                                                      &kDeal,
                                                      kHeartsTrump,
                                                      North,
                                                      {"DT", "DQ", "D3", "CQ"},
                                                      South,
                                                      Queen,
                                                      false},
                                           WinnerCase{"OverRuffWins",
                                                      &kClubVoids,
                                                      kHeartsTrump,
                                                      North,
                                                      {"CA", "H4", "C2", "H8"},
                                                      North,
                                                      6,
                                                      true},
                                           WinnerCase{"SuitLedAfterRuffDoesNotWin",
                                                      &kClubVoids,
                                                      kHeartsTrump,
                                                      South,
                                                      {"C2", "H8", "CA", "D3"},
                                                      North,
                                                      6,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

// East starts with hearts AKQ2. Playing the king packs the rest to the front (A, Q and the two at
// index 12), leaving slot 3 empty. Hearts left drops from 13 to 12, and the minimum length bound
// drops from 1 to 0.
TEST(ApplyPlayedCard, KeepsCountsBoundsAndRecord) {
    Game g = MakeGame(kDeal, StrainNotrump, North);
    g.minSuitLengthInPlay[East][Hearts] = 1;
    g.maxSuitLengthInPlay[East][Hearts] = 0;  // a bound already at 0 stays at 0
    // As the trick's first card, it makes East the leader and hearts the suit led.
    ASSERT_TRUE(ApplyPlayedCard(g, East, Hearts, King));
    EXPECT_EQ(g.lengthInPlay(East, Hearts), 3);
    EXPECT_EQ(g.lengthInPlay(East, Spades), 3);
    EXPECT_EQ(g.handsInPlay[East][Hearts][0].value(), Ace);
    EXPECT_EQ(g.handsInPlay[East][Hearts][1].value(), Queen);
    EXPECT_EQ(g.handsInPlay[East][Hearts][2].value(), 12);
    EXPECT_FALSE(g.handsInPlay[East][Hearts][3].has());
    EXPECT_EQ(g.cardsLeftInSuit[Hearts], 12);
    EXPECT_EQ(g.minSuitLengthInPlay[East][Hearts], 0);
    EXPECT_EQ(g.maxSuitLengthInPlay[East][Hearts], 0);
    const TrickRecord& t = g.trickRecords[0];
    EXPECT_EQ(t.leader, East);
    EXPECT_EQ(t.suitLed, Hearts);
    EXPECT_EQ(t.rankBySeat[East], King);
    EXPECT_EQ(t.suitBySeat[East], Hearts);
    // hands keeps the deal; only handsInPlay loses the card.
    EXPECT_EQ(g.hands[East][Hearts][1].value(), King);  // the dealt hand is untouched
}

// Each bad entry breaks one check: East holds no spade ace, suits -1 and 4 and rank 13 lie outside
// their ranges, and seat 4 is past West. A refusal must leave hands, counts and the trick record
// untouched.
TEST(ApplyPlayedCard, RefusesCardsNotHeldOrOutOfRange) {
    Game g = MakeGame(kDeal, StrainNotrump, North);
    Game before = g;
    struct Bad {
        Seat seat;
        SuitIndex suit;
        RankIndex rank;
    } bad[] = {
        {East, Spades, Ace}, {East, -1, 0}, {East, 4, 0}, {East, Hearts, 13}, {4, Hearts, Ace}};
    for (const Bad& b : bad) {
        EXPECT_FALSE(ApplyPlayedCard(g, b.seat, b.suit, b.rank));
        EXPECT_TRUE(test::SameHands(g.handsInPlay, before.handsInPlay));
        EXPECT_EQ(g.cardsLeftInSuit, before.cardsLeftInSuit);
        EXPECT_EQ(g.trickRecords[0].suitLed, -1);
    }
    ASSERT_TRUE(ApplyPlayedCard(g, East, Hearts, Ace));
    EXPECT_FALSE(ApplyPlayedCard(g, East, Hearts, King));  // a second card to the same trick
}

// Each seat holds one full suit. Removing the two, in the last slot, just shortens the suit.
// Removing the ace shifts the rest down, so the king moves to slot 0.
TEST(RemovePlayedCard, LastCardOfAFullSuitAndEmptySuit) {
    Game g =
        MakeGame({"AKQJT98765432...", "-.AKQJT98765432..", "..AKQJT98765432.", "...AKQJT98765432"},
                 StrainNotrump, North);
    RemovePlayedCard(g, North, Spades, Two);
    EXPECT_EQ(g.lengthInPlay(North, Spades), 12);
    EXPECT_FALSE(g.handsInPlay[North][Spades][12].has());
    RemovePlayedCard(g, North, Spades, Ace);
    EXPECT_EQ(g.lengthInPlay(North, Spades), 11);
    EXPECT_EQ(g.handsInPlay[North][Spades][0].value(), King);
    RemovePlayedCard(g, North, Hearts, Ace);  // an empty suit
    EXPECT_EQ(g.lengthInPlay(North, Hearts), -1);
}

// East leads HK, then South plays H6, West H3 and North HT. Afterwards a played card ranks -1, and
// an unplayed one counts the unplayed cards above it: the queen has only the ace, and the nine has
// A, Q and J. Untouched spades keep their plain index.
TEST(GatherTrick, RelativeRanksAndTrickCounts) {
    Game g = MakeGame(kDeal, StrainNotrump, North);
    ASSERT_TRUE(PlayCards(g, {"HK", "H6", "H3", "HT"}));  // East wins with the king
    EXPECT_EQ(g.tricksEW, 1);
    EXPECT_EQ(g.tricksNS, 0);
    EXPECT_EQ(g.currentSeat, East);
    EXPECT_EQ(g.trickNumber, 2);
    const auto& rel = g.relativeRank[Hearts];
    EXPECT_EQ(rel[Ace], 0);
    EXPECT_EQ(rel[King], -1);
    EXPECT_EQ(rel[Queen], 1);  // only the ace is above it now
    EXPECT_EQ(rel[Ten], -1);
    EXPECT_EQ(rel[5], 3);   // the nine: A, Q, J above it
    EXPECT_EQ(rel[12], 8);  // the two: 13 - 4 played - 1
    EXPECT_EQ(g.relativeRank[Spades][Two], Two);
}

// Three cards leave the trick open, so GatherTrick returns NoSeat and neither the ranks nor the
// trick counts change.
TEST(GatherTrick, IncompleteTrickChangesNothing) {
    Game g = MakeGame(kDeal, StrainNotrump, North);
    ASSERT_TRUE(PlayCards(g, {"HK", "H6", "H3"}));
    Game before = g;
    EXPECT_EQ(GatherTrick(g), NoSeat);
    EXPECT_EQ(g.relativeRank, before.relativeRank);
    EXPECT_EQ(g.tricksEW + g.tricksNS, 0);
}

}  // namespace
}  // namespace quorv
