// The hand analysis on small end positions: each row is a position and what
// the analysis must find there: suits not to lead, the critical suit, the
// closed suits, the finesses, the suits to develop and the entries.
// South declares, so North is the dummy.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "play/analysis.h"
#include "play/play_session.h"

namespace quorv {
namespace {

using namespace play;

// Selects which analysis field a row checks; the switch in the test reads want, want2 and want3
// differently for each.
enum class Result { AvoidLead, Critical, Closed, Develop, Finesse, Entries };

// One parameter row, holding a position and the expected analysis. Every field but name and hands
// has a default, so each row in kRows names only what differs.
struct AnalysisRow {
    const char* name;
    // North, East, South, West as "spades.hearts.diamonds.clubs"; suits left
    // out are void, and the cards no hand holds are gone.
    std::array<const char*, 4> hands;
    Seat seat = South;  // the seat analysed; it is on lead unless `played`
    Result result = Result::AvoidLead;
    int want = 0;    // avoidLeadSuit of spades, the suit found, or the seat's entries
    int want2 = -1;  // the second suit found, the finesse kind, or the partner's entries
    int want3 = -1;  // the second finesse suit
    // Notrump by default; rows with a trump strain test how trumps change the result.
    StrainCode strain = StrainNotrump;
    // Trick number handed to MakeEndPosition. Two rows differ only here, trick 2 against trick 1,
    // and expect different avoidLeadSuit results.
    int trick = 5;
    // NoSeat leaves the spade bounds as MakeEndPosition built them.
    Seat spadesShownOut = NoSeat;
    int eastMinSpades = 0;                 // what the auction showed of East's spades
    std::vector<std::string> played = {};  // cards already played to the trick
    Seat leader = NoSeat;                  // who led them
};

// PlayEngineTest supplies g, the game, and s, which is passed to AnalyseHand. Each kRows entry
// runs as one instance.
class AnalysisRows : public test::PlayEngineTest,
                     public ::testing::WithParamInterface<AnalysisRow> {};

// Builds the position, plays any cards to the trick and applies the row's known spade lengths. It
// then runs the analysis and checks only the field the row names.
TEST_P(AnalysisRows, FindsWhatThePositionHolds) {
    const AnalysisRow& r = GetParam();
    // With no cards played, the analysed seat is put on lead. Otherwise `leader` starts and the
    // played cards bring the turn to the seat; for example, West leads H3 and North plays H2, so
    // East is next.
    g = test::MakeEndPosition(r.hands, r.strain, South, r.trick,
                              r.played.empty() ? r.seat : r.leader);
    ASSERT_TRUE(test::PlayCards(g, r.played));
    // Stops a row whose played cards do not leave the analysed seat to play.
    ASSERT_EQ(g.currentSeat, r.seat);
    // A maximum of 0 spades records that the seat has shown out of the suit.
    if (r.spadesShownOut != NoSeat) g.maxSuitLengthInPlay[r.spadesShownOut][Spades] = 0;
    // Written on every row, so the default 0 means the auction showed nothing of East's spades.
    g.minSuitLengthInPlay[East][Spades] = r.eastMinSpades;

    AnalyseHand(s);
    const PlayState& a = g.play;
    switch (r.result) {
        case Result::AvoidLead:
            EXPECT_EQ(a.avoidLeadSuit[Spades], r.want);
            break;
        case Result::Critical:
            EXPECT_EQ(a.criticalSuit, r.want);
            // A want of -1 means no suit was found, so the flag must be clear exactly then.
            EXPECT_EQ(a.hasCriticalSuit, r.want >= 0);
            break;
        case Result::Closed:
            EXPECT_EQ(a.closedSuit, r.want);
            EXPECT_EQ(a.secondClosedSuit, r.want2);
            EXPECT_EQ(a.hasSecondClosedSuit, r.want2 >= 0);
            break;
        case Result::Develop:
            EXPECT_EQ(a.developSuit, r.want);
            EXPECT_EQ(a.hasDevelopSuit, r.want >= 0);
            EXPECT_EQ(a.secondDevelopSuit, r.want2);
            break;
        case Result::Finesse:
            EXPECT_EQ(a.finesseSuit, r.want);
            EXPECT_EQ(a.hasFinesse, r.want >= 0);
            // With no finesse expected, finesseKind is not part of the expectation.
            if (r.want >= 0) {
                EXPECT_EQ(a.finesseKind, r.want2);
            }
            EXPECT_EQ(a.secondFinesseSuit, r.want3);
            EXPECT_EQ(a.hasSecondFinesse, r.want3 >= 0);
            break;
        case Result::Entries:
            // Entries are counted in spades only, for the analysed seat and for its partner.
            EXPECT_EQ(a.entries[r.seat][Spades], r.want);
            EXPECT_EQ(a.entries[PartnerOf(r.seat)][Spades], r.want2);
            break;
    }
}

using R = Result;

// A "-" marks a void and a dot moves on to the next suit. Pairs of rows that differ in one field
// isolate one rule. The first two differ only in spadesShownOut, so West's known spade void alone
// raises avoidLeadSuit[Spades] from 0 to 1. DeclarerCountsItsLongerHandUnderAceKing and
// TrumpsAreNeverCritical differ only in strain. In FewerOpposingCardsTakeTheFirstPlace, hearts
// comes first because the opponents hold one heart against three spades.
const AnalysisRow kRows[] = {
    // --- Suits not to lead ---------------------------------------------------
    {.name = "LeftOpponentOutOurAceOverTheirKing",
     .hands = {"A4", "KQ5", "32", "-"},
     .want = 1,
     .spadesShownOut = West},
    {.name = "LeftOpponentNotKnownOutTheAceLeadsFreely", .hands = {"A4", "KQ5", "32", "-"}},
    {.name = "LeftOpponentOutTwoTopCardsThenTheirs",
     .hands = {"3", "QJ4", "AK2", "-"},
     .want = 1,
     .spadesShownOut = West},
    {.name = "TwoTopCardsAgainstADoubletonLeadFreely",
     .hands = {"3", "Q4", "AK2", "-"},
     .spadesShownOut = West},
    {.name = "SeatsAceWithASmallCardThenTheirKing", .hands = {"-", "K4", "A2", "5"}, .want = 1},
    {.name = "SeatsBareAceThenTheirKingLeadsFreely", .hands = {"2", "K4", "A", "5"}},
    {.name = "SeatsKingBetweenTheirAceAndQueen", .hands = {"-", "A5", "K2", "Q"}, .want = 1},
    {.name = "SafetyBareAceAgainstThreeHeadedByTwoHonours",
     .hands = {"32", "KQ", "A", "J"},
     .want = 1},
    {.name = "SafetyBareAceAgainstFourLeadsFreely", .hands = {"32", "KQ5", "A", "J"}},
    {.name = "SafetyAceKingAgainstFourWithTheNextThreeTheirs",
     .hands = {"32", "QJ", "AK", "T9"},
     .want = 1},
    {.name = "SafetyAceKingWithPartnersTenFifthLeadsFreely", .hands = {"T2", "QJ", "AK", "93"}},
    {.name = "SafetyAceKingSplitSeatWithTwoCards", .hands = {"K32", "QJ", "AT", "98"}, .want = 1},
    {.name = "SafetyAceKingSplitSeatWithThreeCardsLeadsFreely", .hands = {"K3", "QJ", "AT2", "98"}},
    {.name = "SafetyAceKingSplitJackWithPartnerSeatWithTwo",
     .hands = {"KJ3", "Q9", "A2", "T8"},
     .want = 1},
    {.name = "SafetyAceKingSplitJackWithPartnerSeatWithThree", .hands = {"KJ", "Q9", "A32", "T8"}},
    // East, third to play, holds the king over the dummy's ace on its right.
    {.name = "KingOverTheDummysAceOnTheRight",
     .hands = {"A5.2", "K2", "3", "Q.3"},
     .seat = East,
     .want = 1,
     .trick = 2,
     .played = {"H3", "H2"},
     .leader = West},
    {.name = "AtTrickOneTheDummysCountIsNotTheKnownOne",
     .hands = {"A5.2", "K2", "3", "Q.3"},
     .seat = East,
     .trick = 1,
     .played = {"H3", "H2"},
     .leader = West},
    // Against hearts East defends: spades, where the declaring side is void
    // while it keeps trumps, would give a ruff and discard.
    {.name = "DefenderAvoidsASuitTheDeclaringSideRuffs",
     .hands = {"-.Q", "A2.3", "-.K", "3.2"},
     .seat = East,
     .want = 1,
     .strain = StrainOfSuit(Hearts)},
    {.name = "DefenderLeadsItWhenTheDeclaringSideHasNoTrumps",
     .hands = {"-.-.2", "A2.-.3", "-.-.4", "3.-.5"},
     .seat = East,
     .strain = StrainOfSuit(Hearts)},

    // --- Critical suit -------------------------------------------------------
    {.name = "DeclarerCountsItsLongerHandUnderAceKing",
     .hands = {"3", "AK4", "Q2", "65"},
     .result = R::Critical,
     .want = Spades},
    {.name = "TrumpsAreNeverCritical",
     .hands = {"3", "AK4", "Q2", "65"},
     .result = R::Critical,
     .want = -1,
     .strain = StrainOfSuit(Spades)},
    {.name = "DeclarersFiveCardsReachItsOwnCard",
     .hands = {"7", "AK", "65432", "Q"},
     .result = R::Critical,
     .want = -1},
    {.name = "DefenderCountsTheExpectedLongestHolding",
     .hands = {"AK", "65432", "Q", "7"},
     .seat = East,
     .result = R::Critical,
     .want = Spades},
    {.name = "SecondPassTopCardsNoHigherThanTheLength",
     .hands = {"AK4", "Q2", "65", "3"},
     .seat = East,
     .result = R::Critical,
     .want = Spades},
    {.name = "SecondPassQueenAtTheHeadOfThreeIsNotCritical",
     .hands = {"AK5", "Q32", "76", "4"},
     .seat = East,
     .result = R::Critical,
     .want = -1},
    {.name = "LaterSuitWithMoreOpposingCardsTakesThePlace",
     .hands = {"3.3", "A.AK", "2.2", "K.Q"},
     .result = R::Critical,
     .want = Hearts},
    {.name = "EqualOpposingCardsKeepTheFirstSuit",
     .hands = {"3.3", "A.A", "2.2", "K.K"},
     .result = R::Critical,
     .want = Spades},

    // --- Closed suits --------------------------------------------------------
    {.name = "TopThreeAgainstFourWithThreeExpectedInOneHand",
     .hands = {"3", "JT98", "AKQ2", "-"},
     .result = R::Closed,
     .want = Spades},
    {.name = "LeftOpponentOutTheFourthCardIsTheirs",
     .hands = {"3", "JT98", "AKQ2", "-"},
     .result = R::Closed,
     .want = -1,
     .spadesShownOut = West},
    {.name = "FewerOpposingCardsTakeTheFirstPlace",
     .hands = {"3.K", "JT.2", "AKQ.A", "9.-"},
     .result = R::Closed,
     .want = Hearts,
     .want2 = Spades},

    // --- Finesses ------------------------------------------------------------
    {.name = "FinesseTowardsPartnersKingJack",
     .hands = {"KJ4", "A765", "32", "Q"},
     .result = R::Finesse,
     .want = Spades,
     .want2 = -1},
    {.name = "NoFinesseWhenTheRightOpponentShowedFour",
     .hands = {"KJ4", "A765", "32", "Q"},
     .result = R::Finesse,
     .want = -1,
     .eastMinSpades = 4},
    {.name = "NoFinesseWithPartnersSingleKing",
     .hands = {"K", "A765", "32", "QJ"},
     .result = R::Finesse,
     .want = -1},
    {.name = "TenaceAceQueenOverTheirKing",
     .hands = {"3", "K4", "AQ2", "J5"},
     .result = R::Finesse,
     .want = Spades,
     .want2 = 0},
    {.name = "LongerPartnershipHoldingIsTheFinesseToTake",
     .hands = {"3.KJ4", "K4.A765", "AQ2.32", "J5.Q"},
     .result = R::Finesse,
     .want = Hearts,
     .want2 = -1,
     .want3 = Spades},

    // --- Suits to develop ----------------------------------------------------
    {.name = "FourCardsAgainstThreeExpected",
     .hands = {"5", "AJ76", "KQ43", "-"},
     .result = R::Develop,
     .want = Spades},
    {.name = "FourCardsAgainstAKnownFour",
     .hands = {"5", "AJ76", "KQ43", "-"},
     .result = R::Develop,
     .want = -1,
     .spadesShownOut = West},
    {.name = "ThreeCardsAgainstThreeExpected",
     .hands = {"5", "A6", "KQ4", "J7"},
     .result = R::Develop,
     .want = -1},
    {.name = "LongerPartnershipHoldingDevelopsFirst",
     .hands = {"5.65", "AJ.AJ", "KQ43.KQ432", "76.T9"},
     .result = R::Develop,
     .want = Hearts,
     .want2 = Spades},
    {.name = "AClosedSuitIsNotDeveloped",
     .hands = {"4", "765", "AKQ32", "-"},
     .result = R::Develop,
     .want = -1},

    // --- Entries -------------------------------------------------------------
    {.name = "AceKingOverPartnersSmallCards",
     .hands = {"32", "QJ", "AK", "T9"},
     .result = R::Entries,
     .want = 2,
     .want2 = 0},
    {.name = "AceAndKingSplitOneEntryEach",
     .hands = {"K3", "QJ", "A2", "T9"},
     .result = R::Entries,
     .want = 1,
     .want2 = 1},
    {.name = "TheirKingEndsTheRunOfWinners",
     .hands = {"32", "K", "AQ", "JT"},
     .result = R::Entries,
     .want = 1,
     .want2 = 0},
};

// Each instance is named after its row, so names must stay unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, AnalysisRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
