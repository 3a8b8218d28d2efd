/*
 * Checks the hand evaluation that fills Game::eval for each seat with points, distribution points,
 * losers and a shape class. Each row case deals North a hand and may record how many cards South
 * and West have shown in one suit. It also sets the Roman two-diamonds flag and the extra-values
 * threshold, then runs EvaluateRows. Separate tables pin down SuitLosers on a padded spade
 * holding, and SuitLosersInPlay, whose relativeRank and opponents' length the test builds itself.
 * The last tests cover the label text from EvaluationLabel and which seats' labels EvaluateHands
 * makes visible on a TestSession.
 */
#include "model/evaluation.h"

#include <gtest/gtest.h>

#include "flow/session.h"
#include "flow/table_display.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;
using quorv::test::SetHands;
using quorv::test::TestSession;

namespace {

// A spade holding made up to 13 cards with small cards of the other suits.
std::string WithSpades(const std::string& spades) {
    // Pads the hand to 13 cards: hearts and diamonds take up to four of 5432 each, and clubs take
    // the rest from 65432. For "AQ5", rest is 10, so h = 4, d = 4 and clubs get 2, giving
    // "AQ5.5432.5432.65". An empty holding gives a spade void with 4-4-5 in the other suits.
    int rest = 13 - static_cast<int>(spades.size());
    int h = std::min(rest, 4), d = std::min(rest - h, 4);
    return spades + "." + std::string("5432").substr(0, h) + "." +
           std::string("5432").substr(0, d) + "." + std::string("65432").substr(0, rest - h - d);
}

// North's row with what the other seats have shown in one suit.
struct RowCase {
    const char* name;
    const char* hand;
    SuitIndex shownSuit;  // -1 nothing shown
    // partnerShown is written to South and opponentShown to West, and only when a suit is named.
    int partnerShown, opponentShown;
    bool withFit, roman;
    // withFit goes straight to EvaluateRows; extraValues becomes the extra-values threshold in the
    // bid thresholds.
    int extraValues;
    float points;
    int distribution;
    float losers;
    ShapeClass shape;
};

class EvaluateRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(EvaluateRow, PointsShapeDistributionAndLosers) {
    const RowCase& c = GetParam();
    Game g;
    SetHands(g, {c.hand, "", "", ""});
    if (c.shownSuit >= 0) {
        g.shown[South].shownMinLength[c.shownSuit] = c.partnerShown;
        g.shown[West].shownMinLength[c.shownSuit] = c.opponentShown;
    }
    g.bid.active.twoDiamondsRoman = c.roman;
    // The Roman rows hold North at 13 points and show the threshold matters only while points
    // exceed it: 12 gives ThreeSuited, while 13 keeps TwoSuited.
    g.bid.thresholds.extraValuesPoints = c.extraValues;
    EvaluateRows(g, c.withFit);
    const HandEvaluation& e = g.eval[North];
    // EXPECT_EQ on floats is exact; the expected values are halves and whole numbers, which a
    // float holds exactly.
    EXPECT_EQ(e.handPoints, c.points);
    EXPECT_EQ(e.distributionPoints, c.distribution);
    EXPECT_EQ(e.losers, c.losers);
    // Comparing tokens as strings makes a failure print readable names rather than enum values.
    EXPECT_STREQ(ShapeToken(e.shapeClass), ShapeToken(c.shape));
}

// Short names keep each case row of the table narrow.
constexpr auto Bal = ShapeClass::Balanced, One = ShapeClass::OneSuited, Two = ShapeClass::TwoSuited,
               Three = ShapeClass::ThreeSuited;

// Rows differ in one input at a time. A singleton king gains a distribution point with a fit (2 to
// 3). Spades shown by partner or opponent raise its points from 11 to 12 and leave distribution at
// 2. The queen doubleton is 8.5 alone, 9 when partner showed 3 and opponent 2, and 7 when opponent
// showed 3.
INSTANTIATE_TEST_SUITE_P(
    Hands, EvaluateRow,
    ::testing::Values(
        // name, hand, shown suit, partner, opponent, withFit, roman, extra, points, dist, losers
        RowCase{"JackThird", "AK72.Q53.J84.K62", -1, 0, 0, false, false, 0, 12.5f, 0, 8.5f, Bal},
        RowCase{"SingletonKing", "K.AQ864.QJ75.T93", -1, 0, 0, false, false, 15, 11, 2, 7.5f, Two},
        RowCase{"SingletonKingFit", "K.AQ864.QJ75.T93", -1, 0, 0, true, false, 15, 11, 3, 7.5f,
                Two},
        RowCase{"FitPartnerFour", "K.AQ864.QJ75.T93", Spades, 4, 0, true, false, 15, 12, 2, 7.5f,
                Two},
        RowCase{"PartnerSpades", "K.AQ864.QJ75.T93", Spades, 3, 0, false, false, 15, 12, 2, 7.5f,
                Two},
        RowCase{"OpponentSpades", "K.AQ864.QJ75.T93", Spades, 0, 3, false, false, 15, 12, 2, 7.5f,
                Two},
        RowCase{"QueenDoubleton", "Q5.AK2.8765.5432", -1, 0, 0, false, false, 15, 8.5f, 0, 9, Bal},
        RowCase{"QueenDoubletonPartner", "Q5.AK2.8765.5432", Spades, 3, 2, false, false, 15, 9, 0,
                9, Bal},
        RowCase{"QueenDoubletonOpponent", "Q5.AK2.8765.5432", Spades, 3, 3, false, false, 15, 7, 0,
                9, Bal},
        RowCase{"KingDoubleton", "K5.AK2.8765.5432", Spades, 0, 3, false, false, 15, 10, 0, 8, Bal},
        RowCase{"QueenJackDoubleton", "QJ.AK2.8765.5432", Spades, 0, 3, false, false, 15, 8, 0, 9,
                Bal},
        RowCase{"JackDoubletonPartner", "J5.AK2.8765.5432", Spades, 3, 0, false, false, 15, 8, 0, 9,
                Bal},
        RowCase{"FiveDiamonds", "K52.Q53.AKJ84.62", -1, 0, 0, false, false, 15, 13, 0, 7, Bal},
        RowCase{"FiveHearts", "K52.AKJ84.Q53.62", -1, 0, 0, false, false, 15, 13, 1, 7, One},
        RowCase{"FourFourFourOne", "AK72.QJ53.K984.6", -1, 0, 0, false, false, 15, 13, 2, 6, Three},
        RowCase{"FiveFourFourZero", "AK762.QJ53.K984.", -1, 0, 0, false, false, 15, 13, 3, 5, Two},
        RowCase{"RomanAboveExtra", "AK762.QJ53.K984.", -1, 0, 0, false, true, 12, 13, 3, 5, Three},
        RowCase{"RomanNotAboveExtra", "AK762.QJ53.K984.", -1, 0, 0, false, true, 13, 13, 3, 5, Two},
        // Before the first SetPointThresholds the threshold is 0.
        RowCase{"RomanBeforeThresholds", "AK762.QJ53.K984.", -1, 0, 0, false, true, 0, 13, 3, 5,
                Three},
        RowCase{"SevenThreeTwoOne", "AKQJ762.K53.62.2", -1, 0, 0, false, false, 15, 13, 4, 5, One},
        RowCase{"EightCardSuit", "AKQJ7652.K53.62.", -1, 0, 0, false, false, 15, 13, 6, 4, One}),
    [](const auto& info) { return std::string(info.param.name); });

// The second hand given to SetHands is scored as East's, and the seats given "" are scored too:
// the total must pass 30 while North holds 12.5 and East 15.
TEST(EvaluateRows, RewritesAllFourSeats) {
    Game g;
    SetHands(g, {"AK72.Q53.J84.K62", "Q.AKJ64.AQ75.T93", "", ""});
    // Every seat starts at 99 losers, so any entry EvaluateRows left alone would fail the 12-loser
    // bound below.
    for (auto& e : g.eval) e.losers = 99;
    EvaluateRows(g, false);
    float points = 0;
    for (const auto& e : g.eval) {
        EXPECT_LE(e.losers, 12);
        points += e.handPoints;
    }
    EXPECT_EQ(g.eval[East].handPoints, 15);
    EXPECT_GT(points, 30);
}

struct LoserCase {
    const char* suit;  // a spade holding
    float losers;
};

class SuitLoserTable : public ::testing::TestWithParam<LoserCase> {};

// Only the top three cards count, so AKT5 is 1 loser like AJ, AKQ2 is none, and a void is none.
TEST_P(SuitLoserTable, CountsTheTopThreeCards) {
    Game g;
    SetHands(g, {WithSpades(GetParam().suit), "", "", ""});
    EXPECT_EQ(SuitLosers(g, North, Spades), GetParam().losers) << GetParam().suit;
}

// A queen under the ace is half a loser (AQ 0.5, AQ5 1.5, AQJ 0.5), while a third-round card below
// the top three costs a full loser (AJ5 2, A65 2).
INSTANTIATE_TEST_SUITE_P(
    Holdings, SuitLoserTable,
    ::testing::Values(LoserCase{"", 0}, LoserCase{"A", 0}, LoserCase{"K", 1}, LoserCase{"AK", 0},
                      LoserCase{"AQ", 0.5f}, LoserCase{"AJ", 1}, LoserCase{"KQ", 1},
                      LoserCase{"K2", 1}, LoserCase{"QJ", 2}, LoserCase{"AKQ2", 0},
                      LoserCase{"AKJ", 0.5f}, LoserCase{"AKT5", 1}, LoserCase{"AQJ", 0.5f},
                      LoserCase{"AQ5", 1.5f}, LoserCase{"AJ5", 2}, LoserCase{"A65", 2},
                      LoserCase{"KQJ", 1}, LoserCase{"KQ5", 1.5f}, LoserCase{"KJ5", 2},
                      LoserCase{"QJ5", 2}, LoserCase{"QT5", 2.5f}, LoserCase{"JT95", 3},
                      LoserCase{"7654", 3}));

// The play: spades of North judged by the cards still out.
struct InPlayCase {
    const char* name;
    const char* holding;
    const char* played;  // spades already played
    int opponentsLength;
    float losers;
};

class InPlayLosers : public ::testing::TestWithParam<InPlayCase> {};

TEST_P(InPlayLosers, JudgesCardsByWhatIsStillOut) {
    const InPlayCase& c = GetParam();
    Game g;
    SetHands(g, {WithSpades(c.holding), "", "", ""});
    // relativeRank: unplayed spades above each spade.
    std::array<bool, 13> gone{};
    // Each played character is mapped to its rank index and marked gone.
    for (const char* p = c.played; *p; ++p) gone[quorv::test::RankOfChar(*p)] = true;
    // Index 0 has nothing above it, so lower indices are the higher ranks. With nothing played,
    // each entry equals its index; marking index 1 played sets it to -1 and lowers every later
    // index by one.
    for (int r = 0; r < 13; ++r) {
        int above = 0;
        for (int h = 0; h < r; ++h) above += gone[h] ? 0 : 1;
        g.relativeRank[Spades][r] = gone[r] ? -1 : above;
    }
    // These are the spades the opponents still hold; a zero makes even a small singleton no loser.
    g.play.opponentsSuitLength[Spades] = c.opponentsLength;
    // The length and hand tables are passed in explicitly; here they are the live ones.
    EXPECT_EQ(SuitLosersInPlay(g, North, Spades, g.lengthBySlot, g.hands), c.losers);
}

// With the king played, the queen counts as a top card: AQ5 has 1 loser against three outstanding
// cards and none against two, the same as AQ5 with only one card out.
INSTANTIATE_TEST_SUITE_P(
    Holdings, InPlayLosers,
    ::testing::Values(
        InPlayCase{"SmallSingletonSuitGone", "2", "", 0, 0},
        InPlayCase{"SmallSingleton", "2", "", 1, 1},
        InPlayCase{"AceQueenFiveAllOut", "AQ5", "", 2, 1.5f},
        InPlayCase{"AceQueenFiveOneOut", "AQ5", "", 1, 0},
        InPlayCase{"AceQueenFiveKingGone", "AQ5", "K", 3, 1},
        InPlayCase{"AceQueenFiveKingGoneShort", "AQ5", "K", 2, 0},
        InPlayCase{"KingQueenAfterAce", "KQ", "A", 2, 0},
        InPlayCase{"KingDoubleton", "K5", "", 3, 1}, InPlayCase{"QueenDoubleton", "Q5", "", 2, 2},
        InPlayCase{"QueenDoubletonShort", "Q5", "", 1, 1},
        InPlayCase{"KingQueenJack", "KQJ", "", 3, 1},
        InPlayCase{"KingQueenSmall", "KQ5", "", 3, 1.5f}, InPlayCase{"KingSmall", "K65", "", 3, 2},
        InPlayCase{"QueenJackSmall", "QJ5", "", 4, 2}, InPlayCase{"QueenSmall", "Q65", "", 4, 2.5f},
        InPlayCase{"SmallCards", "765", "", 4, 3}, InPlayCase{"AceSmallLongOut", "A65", "", 3, 2},
        InPlayCase{"AceSmallTwoOut", "A65", "", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// SuitLosersInPlay must judge the holding found in the tables it is passed: a copy with the queen
// removed gives 1 loser, while the live AQ5 still gives 1.5.
TEST(SuitLosersInPlay, ReadsTheTablesItIsGivenNotTheLiveOnes) {
    Game g;
    SetHands(g, {WithSpades("AQ5"), "", "", ""});
    // An identity relativeRank means no spade has been played.
    for (int r = 0; r < 13; ++r) g.relativeRank[Spades][r] = r;
    g.play.opponentsSuitLength[Spades] = 2;
    HandTable trial = g.hands;
    SeatSuitInts lengths = g.lengthBySlot;
    // The five moves into the queen's slot and the third slot is cleared, leaving A5 of length 2.
    trial[North][Spades][1] = trial[North][Spades][2];  // the queen taken out
    trial[North][Spades][2] = MaybeRank::None();
    // Lengths are indexed by North's slot for spades, found through slotOfSuit, not by the suit
    // itself.
    lengths[North][g.slotOfSuit[North][Spades]] = 2;
    EXPECT_EQ(SuitLosersInPlay(g, North, Spades, lengths, trial), 1);
    EXPECT_EQ(SuitLosersInPlay(g, North, Spades, g.lengthBySlot, g.hands), 1.5f);
}

// The label is the class token, then hand points plus distribution points, then losers, with the
// decimal separator taken from the argument: 12.5 prints as 12,5 with ",".
TEST(EvaluationLabel, JoinsClassPointsAndLosersInTheLanguage) {
    HandEvaluation e{12.5f, 0, 8.5f, ShapeClass::Balanced};
    EXPECT_EQ(EvaluationLabel(e, Language::English, "."), "balanc 12.5+0; 8.5 losers");
    EXPECT_EQ(EvaluationLabel(e, Language::French, ","), "régul. 12,5+0; 8,5 perd.");
    HandEvaluation w{11, 3, 7, ShapeClass::TwoSuited};
    EXPECT_EQ(EvaluationLabel(w, Language::Italian, ","), "bicol 11+3; 7 perd.");
}

struct VisibilityCase {
    // A value of 0 with allHuman false shows every seat, 3 shows only the seat at index 2, and
    // allHuman shows every seat whatever this value is.
    int humanSeatPlusOne;
    bool allHuman;
    std::array<bool, 4> visible;
};

class LabelVisibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(LabelVisibility, OnlyTheSeatsTheUserPlays) {
    TestSession t;
    SetHands(t.s.game, {"AK72.Q53.J84.K62", "Q.AKJ64.AQ75.T93", "", ""});
    t.s.game.humanSeatPlusOne = GetParam().humanSeatPlusOne;
    t.s.game.allHuman = GetParam().allHuman;
    EvaluateHands(t.s, false);
    for (Seat s = 0; s < 4; ++s) EXPECT_EQ(t.s.table.evalLabels[s].visible, GetParam().visible[s]);
    // The text is checked only where North's label is visible, against the English label of
    // North's 12.5-point hand.
    if (t.s.table.evalLabels[North].visible) {
        EXPECT_EQ(t.s.table.evalLabels[North].text, "balanc 12.5+0; 8.5 losers");
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, LabelVisibility,
                         ::testing::Values(VisibilityCase{3, false, {false, false, true, false}},
                                           VisibilityCase{0, false, {true, true, true, true}},
                                           VisibilityCase{2, true, {true, true, true, true}}));

}  // namespace
