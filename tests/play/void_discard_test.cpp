// The discard finders of the play when void, and the tie order of the most
// expendable card, on whole deals at trick 2 with spades trumps.
#include <gtest/gtest.h>

#include <string>

#include "play/analysis.h"
#include "play/choose_card.h"
#include "play/play_session.h"
#include "play/void_play.h"

namespace quorv {
namespace {

class VoidDiscard : public test::PlayEngineTest {
  protected:
    // The seat to play at trick 2, its hand analysed as ChooseCard does first.
    void At(const std::array<std::string, 4>& hands, Seat seat, Seat declarer = South,
            int level = 4) {
        g = test::MakeGame(hands, StrainOfSuit(Spades), declarer, level);
        g.trickRecords[0].winningSeat = seat;
        g.trickNumber = 2;
        g.trickRecords[1].leader = seat;
        g.trickRecords[1].position = 0;
        g.setSeatRing(seat);
        play::AnalyseHand(s);
    }
    std::string Text(const play::Discard& d) {
        if (!d.found) return "none";
        const MaybeRank r = g.handsInPlay[g.currentSeat][d.suit][d.position];
        return std::string(1, "SHDC"[d.suit]) + (r.has() ? "AKQJT98765432"[r.value()] : '?');
    }
};

// South's Q-3 of hearts opposite A-J-2 is half a loser, which the second card
// saves; the 3-2 of clubs opposite 7-6-5-4 is a whole loser. The diamonds,
// longer than the dummy's, are never a loser discard.
TEST_F(VoidDiscard, LoserFindersTakeTheSuitThatSavesAWholeOrAHalfLoser) {
    At({"8765.AJ2.54.7654", "2.7654.98632.T98", "AKQJT9.Q3.AK7.32", "43.KT98.QJT.AKQJ"}, South);
    EXPECT_EQ(Text(play::FindLoserDiscard(s, Diamonds)), "C2");
    EXPECT_EQ(Text(play::FindHalfLoserDiscard(s, Diamonds)), "H3");
    // With the opponents out of the suit led, partner's cards there give slack.
    g.play.opponentsSuitLength[Diamonds] = 0;
    EXPECT_EQ(Text(play::FindLoserDiscard(s, Diamonds)), "C2");
}

// Two side suits at least as long as the dummy's, each with its two as the
// most expendable card: the earlier suit gives it.
TEST_F(VoidDiscard, LongSuitDiscardTakesTheEarlierSuitOnATie) {
    At({"8765.54.43.KQJT9", "2.9876.9876.5432", "AKQJT9.K32.J52.A", "43.AQJT.AKQT.876"}, South);
    ASSERT_NE(g.play.closedSuit, Hearts);
    ASSERT_NE(g.play.closedSuit, Diamonds);
    EXPECT_EQ(Text(play::FindLongSuitDiscard(s)), "H2");
}

// East sits over the dummy: A-K-9-8 of clubs against the dummy's Q-3-2 is a
// tenace, and East encourages with the nine. West, not over the dummy, signals
// with the ace's suit only in a slam; the declaring side never signals.
TEST_F(VoidDiscard, SignalDiscardFromATenaceOverTheDummyOrAnAceInASlam) {
    const std::array<std::string, 4> hands = {"AKQJ.K54.AKQ.Q32", "32.763.8765.AK98",
                                              "T9876.JT8.JT9.JT", "54.AQ92.432.7654"};
    At(hands, East);
    EXPECT_EQ(Text(play::FindSignalDiscard(s)), "C9");
    At(hands, West);
    EXPECT_EQ(Text(play::FindSignalDiscard(s)), "none");
    At(hands, West, South, 6);
    EXPECT_EQ(Text(play::FindSignalDiscard(s)), "H9");
    At(hands, South, South, 6);
    EXPECT_EQ(Text(play::FindSignalDiscard(s)), "none");
}

// In notrump the dummy, void in the clubs led, holds A-K of spades over
// South's Q-J-T-9-8: it throws the ace so the spades can run (step 10).
TEST_F(VoidDiscard, UnblocksTheTopCardsOverPartnersLongSuit) {
    g = test::MakeGame(
        {"AK.765432.65432.-", "432.T98.987.5432", "QJT98.AK.AK.AKQJ", "765.QJ.QJT.T9876"},
        StrainNotrump, South, 3);
    g.trickRecords[0].winningSeat = West;
    g.trickNumber = 2;
    g.trickRecords[1].leader = West;
    g.trickRecords[1].position = 0;
    g.setSeatRing(West);
    ASSERT_TRUE(test::PlayCards(g, {"C6"}));
    const Card c = ChooseCard(s);
    EXPECT_STREQ(g.play.rule, "void.10");
    EXPECT_EQ(c, (Card{Spades, Ace}));
}

// West, void in the clubs led against 3NT, has nothing to unblock or signal:
// of the opponents' suits, spades (six of ours against seven of theirs) is
// the first, and its four-five are no guard: the two goes (step 14).
TEST_F(VoidDiscard, ThrowsTheLowCardOfAnUnguardedSuitOfTheOpponents) {
    g = test::MakeGame(
        {"JT98.543.543.T98", "76.76.876.765432", "AKQ.AK2.AK2.AKQJ", "5432.QJT98.QJT9.-"},
        StrainNotrump, South, 3);
    g.trickRecords[0].winningSeat = South;
    g.trickNumber = 2;
    g.trickRecords[1].leader = South;
    g.trickRecords[1].position = 0;
    g.setSeatRing(South);
    ASSERT_TRUE(test::PlayCards(g, {"CA"}));
    const Card c = ChooseCard(s);
    EXPECT_STREQ(g.play.rule, "void.14");
    EXPECT_EQ(c, (Card{Spades, Two}));
}

}  // namespace
}  // namespace quorv
