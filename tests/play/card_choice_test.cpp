// ChooseCard by position, the void play, the lead planners' answer to a
// signal and the play-out at another table, on small deals.
#include <gtest/gtest.h>

#include <string>

#include "model/dealing.h"
#include "play/analysis.h"
#include "play/choose_card.h"
#include "play/leads.h"
#include "play/other_table.h"
#include "play/play_driver.h"
#include "play/play_session.h"
#include "support/fake_view.h"

namespace quorv {
namespace {

using test::Complete;
using test::MakeGame;
using test::PlayCards;

class CardChoice : public test::PlayEngineTest {
  protected:
    // ChooseCard's card as "SA" style text.
    std::string Chosen() {
        const Card card = ChooseCard(s);
        return std::string(1, "SHDC"[card.suit]) + "AKQJT98765432"[card.rank];
    }
};

TEST_F(CardChoice, FourthHandRuffsOnlyWhenAnOpponentWins) {
    // 4 spades by North; East leads diamonds, North is void and fourth to play.
    const std::array<std::string, 4> hands = {"AKQJT98.AKQJ.-.AK", "..A4.", "..K2.", "..53."};
    Deal(hands, StrainOfSuit(Spades), North);
    ASSERT_TRUE(PlayCards(g, {"DA", "D2", "D3"}));
    EXPECT_EQ(Chosen(), "S8");
    EXPECT_STREQ(g.play.rule, "void.8");
    EXPECT_EQ(g.maxSuitLengthInPlay[North][Diamonds], 0);

    Deal(hands, StrainOfSuit(Spades), North);
    ASSERT_TRUE(PlayCards(g, {"D4", "DK", "D3"}));  // partner South wins
    EXPECT_NE(Chosen()[0], 'S');
}

TEST_F(CardChoice, OverRuffsWithTheCheapestWinningTrump) {
    // 4 spades by North, dummy South; East leads a diamond, South ruffs with the five.
    Deal({"AKQJ.AK.8765432.-", "8732.JT9.AKQJT9.-", "54.Q.-.AKQJT98765", "T96.8765432.-.432"},
         StrainOfSuit(Spades), North);
    ASSERT_TRUE(PlayCards(g, {"DA", "S5"}));
    EXPECT_EQ(Chosen(), "S6");
    EXPECT_STREQ(g.play.rule, "void.3");
}

TEST_F(CardChoice, SecondHandLowWhenItCannotBeat) {
    Deal({"76.", "A5.", "K32.", ""}, StrainNotrump, North);
    ASSERT_TRUE(PlayCards(g, {"SA"}));
    const std::string card = Chosen();
    EXPECT_TRUE(card == "S3" || card == "S2") << card;
    EXPECT_STREQ(g.play.rule, "second.2");
}

TEST_F(CardChoice, SecondHandKingDoubletonWithTheAceUnseen) {
    // South is the dummy with K 3; East leads low, the ace is with West.
    Deal({"QJ9.", "52.", "K3.", "A.AKQJT98765.."}, StrainNotrump, North);
    ASSERT_TRUE(PlayCards(g, {"S2"}));
    EXPECT_EQ(Chosen(), "SK");
    EXPECT_STREQ(g.play.rule, "second.8.1");
}

TEST_F(CardChoice, DeclarerAgainstAKingLeadWithAceJackSmall) {
    // South declares; West leads the king, the dummy plays its singleton.
    const std::array<std::string, 4> hands = {"2.6543.5432.5432", "", "AJ4.AK2.AKQ.AKQJ", "KQT9."};
    Deal(hands, StrainNotrump, South, 7);  // short of the target: keep the ace
    ASSERT_TRUE(PlayCards(g, {"SK", "S2", "S3"}));
    EXPECT_EQ(Chosen(), "S4");
    EXPECT_STREQ(g.play.rule, "fourth.6");

    Deal(hands, StrainNotrump, South, 1);  // on target: the cheapest winner
    ASSERT_TRUE(PlayCards(g, {"SK", "S2", "S3"}));
    EXPECT_EQ(Chosen(), "SA");
    EXPECT_STREQ(g.play.rule, "fourth.10");
}

TEST_F(CardChoice, FourthHandCheapestWinner) {
    Deal({"AQ4.", "J.", "2.", "3."}, StrainNotrump, North);
    ASSERT_TRUE(PlayCards(g, {"SJ", "S2", "S3"}));
    EXPECT_EQ(Chosen(), "SQ");
    EXPECT_STREQ(g.play.rule, "fourth.10");
}

// Trick 12 of 4S by South: West leads a heart and North ruffs; East, without
// hearts or trumps, discards. Only a ruff with the master trump tells East that
// North leads next.
struct RuffedTrick {
    const char* name;
    const char* north;
    const char* ruff;
    bool nextLeaderKnown;
};

class RuffedTrickDiscard : public CardChoice, public ::testing::WithParamInterface<RuffedTrick> {};

TEST_P(RuffedTrickDiscard, KnowsTheNextLeaderFromTheWinningTrump) {
    const RuffedTrick& c = GetParam();
    g = MakeGame({c.north, "..32.", "K..4.", ".3.5."}, StrainOfSuit(Spades), South);
    g.trickNumber = 12;
    g.trickRecords[11].leader = West;
    g.trickRecords[11].position = 0;
    g.setSeatRing(West);
    // The eight cards still out rank among themselves.
    for (SuitIndex x = 0; x < 4; ++x) {
        int k = 0;
        for (RankIndex r = 0; r < 13; ++r) {
            bool out = false;
            for (Seat seat = 0; seat < 4; ++seat)
                for (const MaybeRank& card : g.handsInPlay[seat][x]) out |= card.same(MaybeRank(r));
            g.relativeRank[x][r] = out ? k++ : -1;
        }
        g.cardsLeftInSuit[x] = k;
    }
    ASSERT_TRUE(PlayCards(g, {"H3", c.ruff}));
    const std::string card = Chosen();
    if (c.nextLeaderKnown) {
        EXPECT_STREQ(g.play.rule, "void.19") << card;
    } else {
        EXPECT_STRNE(g.play.rule, "void.19") << card;
    }
}

INSTANTIATE_TEST_SUITE_P(Trumps, RuffedTrickDiscard,
                         ::testing::Values(RuffedTrick{"RuffWithTheMasterTrump", "A...4", "SA",
                                                       true},
                                           // The three of spades is not the master, though the
                                           // three of hearts led would be.
                                           RuffedTrick{"RuffUnderTheKing", "3...4", "S3", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignalAnswer {
    const char* name;
    StrainCode strain;
    const char* east;  // East's clubs
    RankIndex led;
    bool signalStays;
};

class AnswerSignal : public CardChoice, public ::testing::WithParamInterface<SignalAnswer> {};

TEST_P(AnswerSignal, MasterKeepsTheSignalLowCancelsIt) {
    const SignalAnswer& c = GetParam();
    Deal({"...KQ", std::string("...") + c.east, "", ""}, c.strain, North);
    g.trickNumber = 2;
    g.trickRecords[0].winningSeat = North;
    g.signalledSuit[West] = Clubs;
    g.setSeatRing(East);
    s.rng.seed(3);
    EXPECT_EQ(Chosen(), std::string("C") + "AKQJT98765432"[c.led]);
    EXPECT_EQ(g.signalledSuit[West], c.signalStays ? Clubs : -1);
    if (c.strain != StrainNotrump) {
        EXPECT_EQ(s.rng.draws(), 2u);  // the trick target is drawn first
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerSignal,
    ::testing::Values(SignalAnswer{"TrumpMaster", StrainOfSuit(Hearts), "A52", Ace, true},
                      SignalAnswer{"NotrumpMaster", StrainNotrump, "A52", Ace, true},
                      SignalAnswer{"NotrumpLow", StrainNotrump, "J52", 12, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardChoice, OtherTableDealsFromTheDeck) {
    test::RandomDeal d = test::MakeRandomDeal(7);
    d.dealer = West;
    test::SetUpPlay(s, d);
    PlayOutOtherTable(s);
    // Block 0 of the deck is North's with West dealing.
    for (int i = 0; i < 13; ++i) {
        const int code = g.deck[i];
        bool found = false;
        for (const MaybeRank& c : g.hands[North][SuitOfCode(code)])
            found = found || c == RankOfCode(code);
        EXPECT_TRUE(found) << code;
    }
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
}

TEST_F(CardChoice, OtherTableTakesOnlyLegalOutsideCards) {
    test::SetUpPlay(s, test::MakeRandomDeal(11));
    for (auto& col : s.options.columns) col.gibForSide = true;
    int asked = 0, used = 0, pauses = 0;
    CardSource outside;
    outside.used = [&] { ++pauses; };
    outside.card = [&](EngineContext& ss) {
        Card card;
        ++asked;
        const Game& gg = ss.game;
        EXPECT_FALSE(gg.trickNumber == 1 && gg.trickRecords[0].suitBySeat[gg.openingLeader] < 0);
        // Every other answer is the seat's highest card of any suit, legal or not.
        for (SuitIndex x = 0; x < 4; ++x)
            if (play::Len(gg, gg.currentSeat, x) > 0) {
                card.suit = x;
                card.rank = play::CardAt(gg, gg.currentSeat, x, 0).value();
                if (asked % 2 == 0)
                    card.rank = (card.rank + 1) % 13;  // a card the seat may not hold
                break;
            }
        ++used;
        return card;
    };
    PlayOutOtherTable(s, outside);
    EXPECT_EQ(asked, 51);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    EXPECT_EQ(pauses > 0, true);  // a pause after each outside card

    test::SetUpPlay(s, test::MakeRandomDeal(11));
    PlayOutOtherTable(s, CardSource{[](EngineContext&) { return Card::None(); }, {}});
    EXPECT_EQ(g.tricksNS + g.tricksEW, 0);  // no card: the play-out ends at once
    EXPECT_EQ(g.trickNumber, 1);
    (void)used;

    // A source that can tell: no card and not stopped, the own engine plays it.
    bool stopped = false;
    int noCards = 0;
    CardSource silent{[&](EngineContext&) {
                          ++noCards;
                          return Card::None();
                      },
                      {},
                      [&] { return stopped; }};
    test::SetUpPlay(s, test::MakeRandomDeal(11));
    PlayOutOtherTable(s, silent);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    EXPECT_EQ(noCards, 51);
    stopped = true;
    test::SetUpPlay(s, test::MakeRandomDeal(11));
    PlayOutOtherTable(s, silent);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 0);
}

TEST_F(CardChoice, OtherTableEndsWhenStoppedInThePauseAfterAnOutsideCard) {
    test::SetUpPlay(s, test::MakeRandomDeal(11));
    for (auto& col : s.options.columns) col.gibForSide = true;
    int answered = 0;
    bool stopped = false;
    Seat lastAsked = NoSeat;
    CardSource outside{[&](EngineContext& ss) {
                           ++answered;
                           lastAsked = ss.game.currentSeat;
                           return ChooseCard(ss);
                       },
                       [&] { stopped = answered == 3; },  // a new deal during the third pause
                       [&] { return stopped; }};
    PlayOutOtherTable(s, outside);
    EXPECT_EQ(answered, 3);
    // The opening lead and two outside cards were played; the third was not.
    EXPECT_EQ(g.trickRecords[0].suitBySeat[lastAsked], -1);
    int left = 0;
    for (int n : g.cardsLeftInSuit) left += n;
    EXPECT_EQ(left, 52 - 3);
}

}  // namespace
}  // namespace quorv
