// The reading of a third-hand defender's card as a signal: which spot cards
// count as high, and how many cards of the suit must still be out for an
// attitude or a suit-preference signal to be read. Hearts are trumps, South
// declares; West leads a diamond, the dummy follows and East signals.
#include <gtest/gtest.h>

#include <string>

#include "play/position_rows.h"

namespace quorv {
namespace {

struct SignalRow {
    const char* name;
    std::array<const char*, 4> hands;  // North, East, South, West
    const char* west;                  // West's lead
    const char* east;                  // East's card
    SuitIndex signalled;               // what the reading records, -1 nothing
    const char* helpKey = "";
};

class SignalRows : public test::PlayEngineTest, public ::testing::WithParamInterface<SignalRow> {};

TEST_P(SignalRows, ReadsTheCardAsTheRuleSays) {
    const SignalRow& r = GetParam();
    g = test::MakeEndPosition(r.hands, StrainOfSuit(Hearts), South, 2, West);
    g.play.side.attitudeSignals = true;
    g.play.side.suitPreferenceSignals = true;
    g.signalledSuit.fill(-1);
    g.helpKey = "";
    ASSERT_TRUE(test::PlayCards(g, {r.west, "D2"}));
    ASSERT_EQ(g.currentSeat, East);
    ASSERT_TRUE(ApplyPlayedCard(g, East, Diamonds, test::RankOfChar(r.east[1])));
    ReadSignal(s);
    EXPECT_EQ(g.signalledSuit[East], r.signalled);
    EXPECT_EQ(g.helpKey, r.helpKey);
}

const SignalRow kRows[] = {
    // Attitude under partner's king: the ten to the six are high spots.
    {"TheTenIsHigh", {"..Q72", "..JT865", "..A9", "..K43"}, "DK", "DT", Diamonds, "ATTITUDE"},
    {"TheJackIsNoSpot", {"..Q72", "..JT865", "..A9", "..K43"}, "DK", "DJ", -1},
    {"TheSixIsHigh", {"..Q72", "..JT865", "..A9", "..K43"}, "DK", "D6", Diamonds, "ATTITUDE"},
    {"TheFiveIsLow", {"..Q72", "..JT865", "..A9", "..K43"}, "DK", "D5", -1},
    // Read while nine diamonds are still out after the signal, not eight.
    {"NineLeftIsRead", {"..Q72", "..JT865", "..A", "..K43"}, "DK", "D8", Diamonds, "ATTITUDE"},
    {"EightLeftIsNotRead", {"..Q72", "..JT865", "..A", "..K3"}, "DK", "D8", -1},
    // Suit preference under partner's ace, the dummy holding king-queen: the
    // eight asks for spades while ten diamonds are out, not nine.
    {"PreferenceTenLeftIsRead",
     {"..KQ72", "..T865", "..J9", "..A43"},
     "DA",
     "D8",
     Spades,
     "SUIT PREFERENCE"},
    {"PreferenceNineLeftIsNotRead", {"..KQ72", "..T865", "..J", "..A43"}, "DA", "D8", -1},
};

INSTANTIATE_TEST_SUITE_P(Rows, SignalRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
