// The ordered lead rules of a trump contract at trick 2: in each position the
// rule named is the first that leads. Spades are trumps, South declares.
#include <gtest/gtest.h>

#include <string>

#include "play/choose_card.h"
#include "play/play_session.h"

namespace quorv {
namespace {

struct LeadRow {
    const char* name;
    std::array<std::string, 4> hands;  // North, East, South, West; 13 cards each
    Seat leader;
    int partnerShownOut;  // a suit the leader's partner has shown out of, -1 none
    const char* rule;
    const char* card;  // "HA", or just the suit "H" when the card is the routine's
};

class LeadRules : public test::PlayEngineTest, public ::testing::WithParamInterface<LeadRow> {};

TEST_P(LeadRules, TheFirstRuleThatAppliesLeads) {
    const LeadRow& row = GetParam();
    g = test::MakeGame(row.hands, StrainOfSuit(Spades), South);
    // Trick 1 was won by the declarer; the leader is on lead at trick 2.
    g.trickRecords[0].winningSeat = South;
    g.trickNumber = 2;
    g.trickRecords[1].leader = row.leader;
    g.trickRecords[1].position = 0;
    g.setSeatRing(row.leader);
    g.signalledSuit.fill(-1);
    if (row.partnerShownOut >= 0) g.maxSuitLengthInPlay[g.partnerSeat][row.partnerShownOut] = 0;
    const Card c = ChooseCard(s);
    ASSERT_FALSE(c.isNone());
    const std::string card = std::string(1, "SHDC"[c.suit]) + "AKQJT98765432"[c.rank];
    EXPECT_STREQ(g.play.rule, row.rule) << card;
    EXPECT_EQ(card.substr(0, std::string(row.card).size()), row.card);
}

const LeadRow kLeadRows[] = {
    // East has shown out of diamonds and still holds trumps; the declaring side
    // holds diamonds: West gives the ruff with its lowest diamond.
    {"RuffForPartner",
     {"AKQ.5432.432.432", "6543.JT9876.-.T98", "JT987.AK.AK.AK65", "2.Q.QJT98765.QJ7"},
     West,
     Diamonds,
     "trump.r1",
     "D5"},
    // The dummy is void in clubs and South's clubs are losers: one goes now.
    {"EliminateALoser",
     {"AKQ2.5432.65432.-", "543.9876.T98.T98", "JT987.AK.AK.6543", "6.QJT.QJ7.AKQJ72"},
     South,
     -1,
     "trump.r2",
     "C"},
    // Against four spades West, without trumps, cashes the master club: North,
    // who would ruff, still has clubs.
    {"CashAgainstAHighContract",
     {"AKQ.5432.432.432", "65432.9876.765.5", "JT987.AK.AK.9876", "-.QJT.QJT98.AKQJT"},
     West,
     -1,
     "trump.r6",
     "C"},
    // The dummy, without trumps, cashes its master heart where South is void.
    {"MasterWherePartnerIsVoid",
     {"-.AKQ2.65432.5432", "5432.76543.98.98", "AKQJT9.-.AK7.AK76", "876.JT98.QJT.QJT"},
     North,
     -1,
     "trump.r9",
     "HA"},
    // The dummy is void in clubs and South's club is the ace, no loser to
    // throw: the low club goes for a ruff in the dummy.
    {"RuffInPartnersHand",
     {"6543.KQJT9.KQJT.-", "87.62.762.987654", "AKQ2.543.543.A32", "JT9.A87.A98.KQJT"},
     South,
     -1,
     "trump.r4",
     "C2"},
    // A-K doubleton opposite Q-J-T-9-8 of hearts: the doubleton goes first.
    {"UnblockTheDoubleton",
     {"98.QJT98.765.765", "432.432.T98.JT98", "AKQJT.AK.432.432", "765.765.AKQJ.AKQ"},
     South,
     -1,
     "trump.r7",
     "H"},
    // A defender without trumps and nothing better: the queens of hearts and
    // diamonds rank alike, and the later suit wins the tie (the clubs, with
    // four cards out, are left for a lower limit).
    {"BestCardTieGoesToTheLaterSuit",
     {"98762.JT98.JT98.-", "543.432.432.JT92", "AKQJT.AK.AK.AK87", "-.Q765.Q765.Q6543"},
     West,
     -1,
     "trump.r17.1",
     "D"},
    // The same defender with five clubs out: its long clubs are developed
    // before the best card is looked for.
    {"DevelopTheLongSuit",
     {"9876.JT98.JT98.2", "5432.432.432.JT9", "AKQJT.AK.AK.AK87", "-.Q765.Q765.Q6543"},
     West,
     -1,
     "trump.r11c",
     "C"},
    // The dummy, without trumps, holds eleven clubs where South is void and the
    // opponents have two: no loser to eliminate there, no trump to draw, so a
    // low club goes for the ruff (the second chance).
    {"RuffInPartnersHandSecondChance",
     {"-.7.7.QJT98765432", "32.98654.98654.K", "AKQJT9876.32.32.-", "54.AKQJT.AKQJT.A"},
     North,
     -1,
     "trump.r16",
     "C2"},
    // Every trump is ours and the tricks are there, the dummy holds every
    // suit and nothing needs unblocking: South runs its winners, hearts first.
    {"RunTheWinners",
     {"98765432.54.5.54", "-.T987.JT9876.QJT", "AKQJT.AKQ.AK2.32", "-.J632.Q43.AK9876"},
     South,
     -1,
     "trump.r10.1",
     "H"},
    // Ten trumps against three and the tricks counted: trumps are drawn.
    {"DrawTrumps",
     {"8765.5432.543.54", "2.876.T9876.8763", "AKQJT9.AK.A2.AK2", "43.QJT9.KQJ.QJT9"},
     South,
     -1,
     "trump.r14.1",
     "S"},
};

// K-Q doubleton with the ace out is no unblock: the seat's cards are not the
// highest.
TEST_F(LeadRules, NoUnblockWhenTheAceIsOut) {
    g = test::MakeGame(
        {"98.JT987.765.765", "432.432.T98.JT98", "AKQJT.KQ.432.432", "765.A65.AKQJ.AKQ"},
        StrainOfSuit(Spades), South);
    g.trickRecords[0].winningSeat = South;
    g.trickNumber = 2;
    g.trickRecords[1].leader = South;
    g.trickRecords[1].position = 0;
    g.setSeatRing(South);
    ASSERT_FALSE(ChooseCard(s).isNone());
    EXPECT_STRNE(g.play.rule, "trump.r7");
}

INSTANTIATE_TEST_SUITE_P(Rows, LeadRules, ::testing::ValuesIn(kLeadRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv
