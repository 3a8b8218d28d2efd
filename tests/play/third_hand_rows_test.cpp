// Third hand on small end positions: when it wins the trick, when it plays low
// under partner's winning card and when it overtakes it. South declares and
// North is the dummy: the dummy plays third to South's lead, East to West's.
#include <gtest/gtest.h>

#include "play/position_rows.h"

namespace quorv {
namespace {

using test::PositionRow;

class ThirdHandRows : public test::PositionRows {};

TEST_P(ThirdHandRows, PlaysTheRulesCard) {
    const PositionRow& r = GetParam();
    const std::string card = Choose(r);
    EXPECT_EQ(card, r.card) << g.play.rule;
    EXPECT_STREQ(g.play.rule, r.rule) << card;
}

const StrainCode kNotrump = StrainNotrump;
const StrainCode kHearts = StrainOfSuit(Hearts);

const PositionRow kRows[] = {
    // The dummy over South's lead: under a jack it plays low (third.9); a ten
    // with four cards above it still out is overtaken (third.22), a ten with
    // three above it is left to win (third.24, the declaring side's low card).
    {"DummyLowUnderTheJack",
     {"A32", "K98", "J76", "Q54"},
     kNotrump,
     South,
     {"SJ", "S4"},
     "S2",
     "third.9"},
    {"DummyOvertakesTheTenWithFourAbove",
     {"A32", "KJ9", "T76", "Q54"},
     kNotrump,
     South,
     {"ST", "S4"},
     "SA",
     "third.22"},
    {"DummyLowUnderTheTenWithThreeAbove",
     {"A32", "K98", "T76", "Q54"},
     kNotrump,
     South,
     {"ST", "S4"},
     "S2",
     "third.24"},
    // East over the dummy's king, hearts trumps: with four spades left to the
    // declaring side a ruff may come, and East wins at once (third.7); with
    // five East wins because its partner is not winning (third.20).
    {"FourLeftToThemWinsBeforeTheRuff",
     {"KQ3.2", "A87.3", "J9.4.4", "T65.5"},
     kHearts,
     West,
     {"S5", "SK"},
     "SA",
     "third.7"},
    {"FiveLeftToThemWinsOverTheKing",
     {"KQ32.2", "A87.3.2", "J9.4.43", "T65.5.5"},
     kHearts,
     West,
     {"S5", "SK"},
     "SA",
     "third.20"},
    // West's nine wins with four spades left to them: East overtakes against
    // the ruff (third.7). West's ten is let alone by the ruff rule and East
    // overtakes it only because four cards above it are out (third.22).
    {"PartnersNineOvertakenAgainstTheRuff",
     {"KQ2.2", "A43.3", "J8.4.4", "96.5.5"},
     kHearts,
     West,
     {"S9", "S2"},
     "SA",
     "third.7"},
    {"PartnersTenOvertakenWithFourAbove",
     {"KQ2.2", "A43.3", "J8.4.4", "T6.5.5"},
     kHearts,
     West,
     {"ST", "S2"},
     "SA",
     "third.22"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ThirdHandRows, ::testing::ValuesIn(kRows), test::RowName);

}  // namespace
}  // namespace quorv
