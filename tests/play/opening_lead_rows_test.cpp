// The opening lead on whole hands: the master cashed against a slam, the
// ace-king lead against a high contract and the level where each stops, and
// the sequence that is led from the top. South declares, West leads; the
// random long-suit lead is not drawn.
#include <gtest/gtest.h>

#include <string>

#include "play/position_rows.h"

namespace quorv {
namespace {

struct LeadRow {
    const char* name;
    const char* west;  // West's thirteen cards; the others hold the rest
    StrainCode strain;
    int level;
    const char* card;
    const char* rule;
};

class OpeningLeadRows : public test::PlayEngineTest,
                        public ::testing::WithParamInterface<LeadRow> {};

TEST_P(OpeningLeadRows, LeadsTheRulesCard) {
    const LeadRow& r = GetParam();
    Deal({"", "", "", r.west}, r.strain, South, r.level);
    ASSERT_EQ(g.currentSeat, West);
    // Neither the long-suit lead nor the mark is drawn; a low card is the lowest.
    s.rng.seed(test::SeedWithDraws({false, false, false}));
    const std::string card = test::CardText(ChooseCard(s));
    EXPECT_EQ(card, r.card) << g.play.rule;
    EXPECT_STREQ(g.play.rule, r.rule) << card;
}

const StrainCode kHearts = StrainOfSuit(Hearts);
const StrainCode kNotrump = StrainNotrump;

const LeadRow kRows[] = {
    // A bare master against a slam in hearts (lead.6); not at the five level,
    // where a trump goes (lead.14).
    {"SixHeartsCashesTheAce", "A84.762.QT53.J92", kHearts, 6, "SA", "lead.6"},
    {"FiveHeartsKeepsTheAce", "A84.762.QT53.J92", kHearts, 5, "H2", "lead.14"},
    // In notrump the master is cashed against seven only; against six the
    // short hearts go (lead.13).
    {"SevenNotrumpCashesTheAce", "A84.762.QT53.J92", kNotrump, 7, "SA", "lead.6"},
    {"SixNotrumpKeepsTheAce", "A84.762.QT53.J92", kNotrump, 6, "H6", "lead.13"},
    // Ace-king against hearts from the four level up (lead.8): the ace from
    // three, the king from two; at the three level a trump.
    {"FourHeartsAceFromAceKingThird", "AK4.762.QT53.J92", kHearts, 4, "SA", "lead.8"},
    {"FourHeartsKingFromAceKingDoubleton", "AK.7652.QT53.J92", kHearts, 4, "SK", "lead.8"},
    {"ThreeHeartsNoAceKingLead", "AK4.762.QT53.J92", kHearts, 3, "H2", "lead.14"},
    // Ace-king against six notrump (lead.7), not against five.
    {"SixNotrumpAceKing", "AK4.762.QT53.J92", kNotrump, 6, "SA", "lead.7"},
    {"FiveNotrumpNoAceKingLead", "AK4.762.QT53.J92", kNotrump, 5, "H6", "lead.13"},
    // Three touching cards down to the nine lead the top (lead.9); ten-nine-
    // eight does not, and the middle of the short suit goes (lead.15).
    {"JackTenNineLeadsTheJack", "JT9.8762.Q53.K42", kNotrump, 3, "SJ", "lead.9"},
    {"TenNineEightIsNoSequence", "T98.7632.Q54.K32", kNotrump, 3, "S9", "lead.15"},
};

INSTANTIATE_TEST_SUITE_P(Rows, OpeningLeadRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
