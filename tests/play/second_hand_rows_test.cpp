// Second hand on small end positions: when it goes up with the king (from a
// doubleton, not from three cards) and when the risk of a ruff makes it win
// the trick at once. South declares; the dummy, North, leads to East.
#include <gtest/gtest.h>

#include "play/position_rows.h"

namespace quorv {
namespace {

using test::PositionRow;

class SecondHandRows : public test::PositionRows {};

TEST_P(SecondHandRows, PlaysTheRulesCard) {
    const PositionRow& r = GetParam();
    const std::string card = Choose(r);
    EXPECT_EQ(card, r.card) << g.play.rule;
    EXPECT_STREQ(g.play.rule, r.rule) << card;
}

const StrainCode kNotrump = StrainNotrump;
const StrainCode kSpades = StrainOfSuit(Spades);

const PositionRow kRows[] = {
    // The king over the dummy's low card, the ace unseen: from two cards the
    // king goes up (second.8.1), from three a low card (second.8.4).
    {"KingDoubletonGoesUp",
     {"Q32.2", "K4.32", "A76.4", "J98.5"},
     kNotrump,
     North,
     {"S2"},
     "SK",
     "second.8.1"},
    {"KingThirdStaysLow",
     {"Q32.2", "K54.3", "A76.4", "J98.5"},
     kNotrump,
     North,
     {"S2"},
     "S4",
     "second.8.4"},
    // Spades are trumps and the dummy leads a heart. With four hearts left to
    // the declaring side a ruff may come: the king wins at once (second.3).
    {"FourLeftToThemTheKingWinsAtOnce",
     {"2.Q32", "3.K54", "AK.A7", "4.JT9"},
     kSpades,
     North,
     {"H2"},
     "HK",
     "second.3"},
    {"ThreeLeftToThemTheKingWinsAtOnce",
     {"2.Q32", "3.K54", "AKQ.A", "4.JT9"},
     kSpades,
     North,
     {"H2"},
     "HK",
     "second.3"},
    // With five the suit goes round: a low card from three (second.8.4).
    {"FiveLeftToThemALowCard",
     {"2.Q32", "3.K54", "A.A76", "4.JT9"},
     kSpades,
     North,
     {"H2"},
     "H4",
     "second.8.4"},
    // Four left but no trump with them: nothing to fear.
    {"FourLeftNoTrumpWithThemALowCard",
     {"-.Q32.2", "3.K54", "-.A7.54", "4.JT9"},
     kSpades,
     North,
     {"H2"},
     "H4",
     "second.8.4"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SecondHandRows, ::testing::ValuesIn(kRows), test::RowName);

}  // namespace
}  // namespace quorv
