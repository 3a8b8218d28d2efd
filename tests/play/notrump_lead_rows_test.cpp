// South's lead in notrump at a later trick, from the spades it develops: the
// top of three touching cards down to the jack, of two down to the queen, the
// queen from ace-queen-jack, the top card when the opponents hold two cards at
// most, and otherwise a low card. The opponents hold the top hearts.
#include <gtest/gtest.h>

#include "play/position_rows.h"

namespace quorv {
namespace {

using test::PositionRow;

class NotrumpLeadRows : public test::PositionRows {};

TEST_P(NotrumpLeadRows, LeadsTheRulesCard) {
    const PositionRow& r = GetParam();
    const std::string card = Choose(r);
    EXPECT_EQ(card, r.card) << g.play.rule;
    EXPECT_STREQ(g.play.rule, r.rule) << card;
}

const StrainCode kNotrump = StrainNotrump;

const PositionRow kRows[] = {
    // Three touching cards headed by the jack, three cards above it out.
    {"JackTenNineLeadsTheJack",
     {"76.T98", "AK83.A", "JT954", "Q2.KQJ"},
     kNotrump,
     South,
     {},
     "SJ",
     "nt.9a"},
    // Headed by the ten, with four above it out: a low card.
    {"TenNineEightLeadsLow",
     {"76.T98", "AKJ3.A", "T9854", "Q2.KQJ"},
     kNotrump,
     South,
     {},
     "S4",
     "nt.9e"},
    // Two touching cards headed by the queen lead the queen; by the jack, low.
    {"QueenJackLeadsTheQueen",
     {"98.T76", "AKT3.A", "QJ754", "62.KQJ"},
     kNotrump,
     South,
     {},
     "SQ",
     "nt.9b"},
    {"JackTenLeadsLow",
     {"98.T76", "AKQ3.A", "JT754", "62.KQJ"},
     kNotrump,
     South,
     {},
     "S4",
     "nt.9e"},
    // Ace-queen-jack with the king out: the queen; king-jack-ten with the ace
    // and queen out: a low card.
    {"AceQueenJackLeadsTheQueen",
     {"98.T76", "KT73.A", "AQJ54", "62.KQJ"},
     kNotrump,
     South,
     {},
     "SQ",
     "nt.9c"},
    {"KingJackTenLeadsLow",
     {"98.T76", "AQ73.A", "KJT54", "62.KQJ"},
     kNotrump,
     South,
     {},
     "S4",
     "nt.9e"},
    // Two spades with the opponents: the king; three: a low card.
    {"TwoOutLeadsTheTop",
     {"T98.T7", "AQ.AK6", "K7654", "-.QJ32.2"},
     kNotrump,
     South,
     {},
     "SK",
     "nt.9d"},
    {"ThreeOutLeadsLow",
     {"T98.T7", "AQ.AK6", "K7654", "3.QJ32"},
     kNotrump,
     South,
     {},
     "S4",
     "nt.9e"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NotrumpLeadRows, ::testing::ValuesIn(kRows), test::RowName);

}  // namespace
}  // namespace quorv
