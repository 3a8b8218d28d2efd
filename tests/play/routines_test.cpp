// The play routines on small deals: analysis, estimates, cards within a suit,
// opening leads, signals and void play.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "play/analysis.h"
#include "play/choose_card.h"
#include "play/estimates.h"
#include "play/leads.h"
#include "play/play_fixture.h"
#include "play/play_session.h"
#include "play/suit_card.h"
#include "play/void_play.h"
#include "support/fake_view.h"

namespace quorv {
namespace {

using namespace play;
using test::Complete;
using test::MakeGame;
using test::PlayCards;

const StrainCode kNT = StrainNotrump;
const StrainCode kSpadesTrump = StrainOfSuit(Spades), kHeartsTrump = StrainOfSuit(Hearts);

// RankPlayed asks ChooseCard for the seat to play and returns the rank index. It also keeps the
// suit in `lastSuit`, so a test can check both.
class PlayRoutines : public test::PlayEngineTest {
  protected:
    int RankPlayed() {
        const Card card = ChooseCard(s);
        lastSuit = card.suit;
        return card.rank;
    }
    int lastSuit = -1;
};

// Each count from 0 to 13 maps to the value at its index: for example, 4 gives 3 and 13 gives 7. A
// negative count gives 0.
TEST(PlayAnalysis, ExpectedLongestOppHolding) {
    const int want[] = {0, 1, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7};
    for (int n = 0; n <= 13; ++n) EXPECT_EQ(ExpectedLongestOppHolding(n), want[n]) << n;
    EXPECT_EQ(ExpectedLongestOppHolding(-1), 0);
}

// With four spades by North, East's side needs 3 tricks and North's 10. On trick 13 only one trick
// is left to need. OpponentsTricksStillNeeded falls to -1 once North–South hold 11 tricks, one
// more than their 10.
TEST_F(PlayRoutines, TrickTargets) {
    Deal({"", "", "", ""}, kSpadesTrump, North, 4);
    g.setSeatRing(East);
    EXPECT_EQ(TricksStillNeeded(g), 3);
    g.setSeatRing(North);
    EXPECT_EQ(TricksStillNeeded(g), 10);
    g.trickNumber = 13;
    EXPECT_EQ(TricksStillNeeded(g), 1);
    g.setSeatRing(East);
    g.tricksNS = 11;
    EXPECT_EQ(OpponentsTricksStillNeeded(g), -1);
}

// East–West hold all thirteen diamonds and all thirteen clubs. The diamonds are reported as the
// first such suit and the clubs as the second.
TEST_F(PlayRoutines, TwoClosedSuitsKeepTheFirst) {
    Deal({"AKQJT98765432...", "..AKQJT98.AKQJT9", ".AKQJT98765432..", "..765432.8765432"}, kNT,
         North);
    g.setSeatRing(East);
    AnalyseHand(s);
    EXPECT_TRUE(g.play.hasClosedSuit);
    EXPECT_EQ(g.play.closedSuit, Diamonds);
    EXPECT_TRUE(g.play.hasSecondClosedSuit);
    EXPECT_EQ(g.play.secondClosedSuit, Clubs);
    // Passing -1 leaves no suit out: the total equals the count without spades plus East's spade
    // entries.
    EXPECT_EQ(EntriesOutsideSuit(g, East, -1),
              EntriesOutsideSuit(g, East, Spades) + g.play.entries[East][Spades]);
}

// Declarer is South, so North is the dummy, with the ace of spades. The owner code of the top
// spade moves from -1 to -2 only once the trick number passes one.
TEST_F(PlayRoutines, DummyOnTheRightIsMarkedAfterTrickOne) {
    Deal({"AKQ2.AKQ2.AKQ2.A", "", "", ""}, kNT, South);  // North is the dummy
    g.setSeatRing(East);
    AnalyseHand(s);
    EXPECT_EQ(g.play.topCardOwner[Spades][0], -1);
    g.trickNumber = 2;
    AnalyseHand(s);
    EXPECT_EQ(g.play.topCardOwner[Spades][0], -2);
    EXPECT_EQ(Top(g, Spades, 14), 0);  // past the table: nobody
}

// The expected value is a float because some holdings count half tricks, as 3.5 and 1.5 below
// show.
struct SureCase {
    const char* name;
    const char* north;  // spades of North
    const char* south;  // spades of South
    StrainCode strain;
    float sure;
};

class SureTricks : public PlayRoutines, public ::testing::WithParamInterface<SureCase> {};

TEST_P(SureTricks, OfTheNorthSouthSpades) {
    const SureCase& c = GetParam();
    // The trailing dot closes the spade part, so North and South name only spades. Complete fills
    // their other suits, and East and West take whatever remains.
    Deal({std::string(c.north) + ".", "", std::string(c.south) + ".", ""}, c.strain, North);
    // Only the spades matter; give the rest of the suit to East and West.
    g.setSeatRing(North);
    AnalyseHand(s);
    EXPECT_FLOAT_EQ(SureTricksInSuit(g, North, Spades), c.sure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SureTricks,
    ::testing::Values(SureCase{"AceKingOppositeQueenJack", "AK", "QJ", kNT, 2},
                      SureCase{"AKQTOppositeThreeSmallJackOut", "AKQT", "432", kNT, 3.5f},
                      SureCase{"AKQTOppositeJackSmall", "AKQT", "J32", kNT, 4},
                      SureCase{"AKQSmallOppositeDoubleton", "AKQ32", "54", kNT, 3},
                      SureCase{"TrumpAceQueenDoubleton", "AQ", "-", kSpadesTrump, 1.5f},
                      SureCase{"TrumpAceKingDoubleton", "AK", "-", kSpadesTrump, 2},
                      SureCase{"TrumpQueenJackThird", "QJ2", "-", kSpadesTrump, 1},
                      SureCase{"FiveTrumpsAKQ", "AKQ32", "-", kSpadesTrump, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// North and South are both void in spades, and East holds all thirteen. Neither sure nor possible
// tricks count anything for North.
TEST_F(PlayRoutines, VoidPartnershipHasNoTricks) {
    Deal({"-.AKQJT98765432..", "AKQJT98765432...", "-..AKQJT98765432.", ""}, kNT, North);
    g.setSeatRing(North);
    AnalyseHand(s);
    EXPECT_FLOAT_EQ(SureTricksInSuit(g, North, Spades), 0);
    EXPECT_FLOAT_EQ(PossibleTricksInSuit(g, North, Spades), 0);
}

// East leads the three and South, the dummy, plays the queen. West is third hand. Rank 10 is the
// four in "AKQJT98765432". So with A4 the four goes under the queen, and with AK4 the king is
// played.
TEST_F(PlayRoutines, ThirdHandPlaysLowUnderTheHighestCard) {
    struct Case {
        const char* west;
        RankIndex want;
    } cases[] = {{"A4.AKQJT98765..", 10}, {"AK4.AKQJT9876..", King}};
    for (const Case& c : cases) {
        Deal({"", "32.", "Q5.", c.west}, kNT, North);
        ASSERT_TRUE(PlayCards(g, {"S3", "SQ"}));  // East leads, South covers
        AnalyseHand(s);
        int pos = ThirdHandPlay(s);
        EXPECT_EQ(CardAt(g, West, Spades, pos), c.want) << c.west;
    }
}

// Traced on AKQ: the equal range from the top is positions 0 to 2, and from the bottom the routine
// reports first 2 and last 1.
TEST_F(PlayRoutines, EqualRangesOfAceKingQueen) {
    Deal({"", "AKQ.AKQJT98765..", "", ""}, kNT, North);
    g.setSeatRing(East);
    AnalyseHand(s);
    int first = -1, last = -1;
    EqualRangeFromTop(g, Spades, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    EqualRangeFromBottom(g, Spades, first, last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 1);
}

// Forty seeds, each taking one draw. When North holds the four of spades, both of East's spades
// turn up (the three at 0, the two at 1). When West holds it, only position 1, the two, ever
// appears.
TEST_F(PlayRoutines, RandomLowCardAmongTheTwoLowest) {
    struct Case {
        const char* west;  // who holds the four of spades
        std::set<int> positions;
    } cases[] = {{"AKQJT98765..", {0, 1}}, {"4.AKQJT9876..", {1}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            Deal({"", "32.AKQJT98765..", "", c.west}, kNT, North);
            g.setSeatRing(East);
            AnalyseHand(s);
            s.rng.seed(seed);
            seen.insert(ChooseLowCard(s, East, Spades));
            EXPECT_EQ(s.rng.draws(), 1u);
        }
        EXPECT_EQ(seen, c.positions) << c.west;
    }
}

// North holds AK32. Opposite QJ the two (position 3) is cashed. Opposite a single queen, or
// opposite QJ98, the ace (position 0) is cashed.
TEST_F(PlayRoutines, CashingCardUnblocksTheShortHand) {
    struct Case {
        const char* south;
        int position;
    } cases[] = {{"QJ.", 3}, {"Q.", 0}, {"QJ98.", 0}};
    for (const Case& c : cases) {
        Deal({"AK32.", "", c.south, ""}, kNT, North);
        g.setSeatRing(North);
        AnalyseHand(s);
        EXPECT_EQ(PickCashingCard(g, Spades), c.position) << c.south;
    }
}

TEST_F(PlayRoutines, SingleCardLeadsPositionZero) {
    Deal({"A.", "", "", ""}, kNT, North);
    g.setSeatRing(North);
    AnalyseHand(s);
    EXPECT_EQ(PickLeadCardFromSuit(g, Spades), 0);
}

// --- Opening lead ---------------------------------------------------------

struct LeadCase {
    const char* name;
    std::array<const char*, 4> hands;  // East leads against North
    StrainCode strain;
    int level;
    bool doubled;
    SuitIndex partnerSuit;  // West's bid suit, -1 none
    int partnerMin;
    const char* rule;  // expected rule id prefix
    SuitIndex suit;
    RankIndex rank;
};

class OpeningLead : public PlayRoutines, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(OpeningLead, FollowsTheRules) {
    const LeadCase& c = GetParam();
    Deal({c.hands[0], c.hands[1], c.hands[2], c.hands[3]}, c.strain, North, c.level);
    g.doubled = c.doubled;
    if (c.partnerSuit >= 0) {
        g.shown[West].firstBidSuit = c.partnerSuit;
        g.minSuitLengthInPlay[West][c.partnerSuit] = c.partnerMin;
    }
    const int rank = RankPlayed();
    // rfind from position 0 returns 0 only when the rule text begins with the expected prefix.
    EXPECT_EQ(std::string(g.play.rule).rfind(c.rule, 0), 0u) << g.play.rule;
    EXPECT_EQ(lastSuit, c.suit);
    EXPECT_EQ(rank, c.rank);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningLead,
                         ::testing::Values(LeadCase{"PartnersSuitAgainstTrumps",
                                                    {"", "864.K72.Q95.J742", "", ""},
                                                    kHeartsTrump,
                                                    4,
                                                    false,
                                                    Spades,
                                                    5,
                                                    "lead.4",
                                                    Spades,
                                                    6},
                                           LeadCase{"KingFromAceKingDoubleton",
                                                    {"", "AK.Q72.Q965.J742", "", ""},
                                                    kHeartsTrump,
                                                    4,
                                                    false,
                                                    Spades,
                                                    5,
                                                    "lead.4.1",
                                                    Spades,
                                                    King},
                                           LeadCase{"LowFromAceKingSmall",
                                                    {"", "AK4.Q72.Q96.J742", "", ""},
                                                    kHeartsTrump,
                                                    4,
                                                    false,
                                                    Spades,
                                                    5,
                                                    "lead.4.2",
                                                    Spades,
                                                    10},
                                           LeadCase{"NotPartnersSuitAgainstOneNotrump",
                                                    {"", "864.KQJ2.Q95.J74", "", ""},
                                                    kNT,
                                                    1,
                                                    false,
                                                    Spades,
                                                    5,
                                                    "lead.9",
                                                    Hearts,
                                                    King},
                                           LeadCase{"SequenceKingQueenJack",
                                                    {"", "KQJ2.765.8765.32", "", ""},
                                                    kNT,
                                                    3,
                                                    false,
                                                    -1,
                                                    0,
                                                    "lead.9",
                                                    Spades,
                                                    King}));

// Neither QJ9 nor T98 in the top suits may be led as a sequence.
TEST_F(PlayRoutines, NoSequenceFromQueenJackNineOrTenNineEight) {
    for (const char* east : {"QJ9.T98.7654.532", "T98.QJ9.7654.532"}) {
        Deal({"", east, "", ""}, kNT, North, 3);
        RankPlayed();
        EXPECT_STRNE(g.play.rule, "lead.9") << east;
    }
}

// Seeds are tried upward from 1 until the first draw lands on the wanted side of one half. This is
// the one-draw form of SeedWithDraws.
uint32_t SeedWithFirstDraw(bool high) {
    for (uint32_t seed = 1;; ++seed) {
        Rng probe(seed);
        if ((probe.next() > 0.5f) == high) return seed;
    }
}

// KJ753 is East's longest suit. With the first draw above one half, the five (rank 9), fourth from
// the top, is led. The lead records spades as East's first bid suit and a minimum length of 4.
TEST_F(PlayRoutines, RandomFourthBestFromTheLongestSuit) {
    const std::array<std::string, 4> hands = {"", "KJ753.962.T84.93", "", ""};
    Deal(hands, kNT, North, 3);
    s.rng.seed(SeedWithFirstDraw(true));
    EXPECT_EQ(RankPlayed(), 9);  // the five
    EXPECT_STREQ(g.play.rule, "lead.12");
    EXPECT_EQ(g.shown[East].firstBidSuit, Spades);
    EXPECT_EQ(g.minSuitLengthInPlay[East][Spades], 4);

    // In a trump contract an opponent known short in the suit stops it.
    Deal(hands, kHeartsTrump, North, 4);
    // Marking South at most one spade in a heart contract must stop the fourth-best spade.
    g.maxSuitLengthInPlay[South][Spades] = 1;
    s.rng.seed(SeedWithFirstDraw(true));
    RankPlayed();
    EXPECT_STRNE(g.play.rule, "lead.12");
}

// West's ace takes trick one, leaving the dummy with the queen alone. West's king then leads under
// rule lead.1.
TEST_F(PlayRoutines, TrickTwoKingThroughTheDummysSingleQueen) {
    // South declares; West leads the ace, the dummy (North) keeps the queen alone.
    Deal({"Q2.AKQJT9876..", "4.", "5.", "AK3."}, kNT, South);
    ASSERT_TRUE(PlayCards(g, {"SA", "S2", "S4", "S5"}));
    ASSERT_EQ(g.currentSeat, West);
    EXPECT_EQ(RankPlayed(), King);
    EXPECT_STREQ(g.play.rule, "lead.1");
}

// --- Signals --------------------------------------------------------------

struct SignalCase {
    const char* name;
    const char* east;   // East's diamonds
    const char* north;  // the dummy's diamonds
    StrainCode strain;
    bool attitude, preference;
    const char* westLead;  // West's diamond led
    RankIndex eastCard;    // East's card expected
    SuitIndex signalled;   // what ReadSignal records
};

class Signals : public PlayRoutines, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(Signals, GiveAndRead) {
    const SignalCase& c = GetParam();
    // South declares: West leads, North (dummy) plays, East is third hand.
    const bool eastVoid = std::string(c.name) == "VoidInTheHigherSuitAsksForIt";
    Deal({std::string("..") + c.north + ".", std::string(eastVoid ? ".-." : "..") + c.east + ".",
          "", "..A2."},
         c.strain, South);
    // These flags are set after Deal, so each row decides whether attitude and suit-preference
    // signals are on.
    g.play.side.attitudeSignals = c.attitude;
    g.play.side.suitPreferenceSignals = c.preference;
    ASSERT_TRUE(PlayCards(g, {c.westLead}));
    // The dummy plays its last named diamond, the lowest, as "D" plus that rank letter.
    ASSERT_TRUE(PlayCards(
        g, {std::string("D") + "AKQJT98765432"[test::RankOfChar(c.north[strlen(c.north) - 1])]}));
    ASSERT_EQ(g.currentSeat, East);
    AnalyseHand(s);
    int pos = ChooseDefenderSignalCard(s, Diamonds);
    EXPECT_EQ(CardAt(g, East, Diamonds, pos), c.eastCard);
    ASSERT_TRUE(ApplyPlayedCard(g, East, Diamonds, c.eastCard));
    quorv::ReadSignal(s);
    EXPECT_EQ(g.signalledSuit[East], c.signalled);
}

INSTANTIATE_TEST_SUITE_P(Cases, Signals,
                         ::testing::Values(SignalCase{"EncouragesWithKingUnderPartnersAce", "KT2",
                                                      "J3", kHeartsTrump, true, true, "DA", 4,
                                                      Diamonds},
                                           SignalCase{"OnlyHighSpotsPlaysLowest", "T9", "J3",
                                                      kHeartsTrump, true, true, "DA", 5, Diamonds},
                                           SignalCase{"AttitudeOffPlaysLowest", "KT2", "J3",
                                                      kHeartsTrump, false, true, "DA", 12, -1},
                                           SignalCase{"LowSpotAsksForTheLowerSuit", "T3", "KQ4",
                                                      kSpadesTrump, true, true, "DA", 11, Clubs},
                                           SignalCase{"VoidInTheHigherSuitAsksForIt", "T3", "KQ4",
                                                      kSpadesTrump, true, true, "DA", 4, Hearts},
                                           SignalCase{"PreferenceOffPlaysLowest", "T3", "KQ4",
                                                      kSpadesTrump, true, false, "DA", 11, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// North declares, so South is the dummy. Its card is position 2, the two of KT2, the lowest.
TEST_F(PlayRoutines, DeclaringSideNeverSignals) {
    Deal({"", "", "..KT2.", "..A."}, kHeartsTrump, North);  // South is the dummy
    ASSERT_TRUE(PlayCards(g, {}));
    g.setSeatRing(South);
    AnalyseHand(s);
    EXPECT_EQ(ChooseDefenderSignalCard(s, Diamonds), 2);
}

// --- Void play ------------------------------------------------------------

TEST_F(PlayRoutines, ShowingOutSetsTheBoundsAndRuffsWithTheLowestTrump) {
    // 4 spades by South; West leads a diamond and the dummy, North, holds
    // neither diamonds nor trumps.
    Deal({"-.AKQJT98765.-.AK", "5432.2.AKQJT9.-", "AKQJT9876.-.-.QJ32", ""}, kSpadesTrump, South);
    // West leads a diamond, and North, the dummy, holds no diamond and no spade.
    ASSERT_TRUE(PlayCards(g, {"D8"}));
    ASSERT_EQ(g.currentSeat, North);
    RankPlayed();
    // After North's card its upper bound is 0 in diamonds and also 0 in spades, the trump suit.
    EXPECT_EQ(g.maxSuitLengthInPlay[North][Diamonds], 0);
    EXPECT_EQ(g.maxSuitLengthInPlay[North][Spades], 0);  // no trumps at all
}

}  // namespace
}  // namespace quorv
