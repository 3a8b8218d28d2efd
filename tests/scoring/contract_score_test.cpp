/*
 * Checks contract scoring against LawScore, a reference that adds up the duplicate score trick by
 * trick. The full-table test runs every level, strain, doubling and vulnerability through each
 * result from zero to thirteen tricks. For each case it checks the duplicate score, the rubber
 * score (the same less the game or part-score bonus), the score read from contract and trick text
 * for two seats, and TricksFromScore as the inverse. Worked examples, case and seat handling, and
 * the IMP scale bounds follow.
 */
#include "scoring/contract_score.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorv;

namespace {

// The laws' duplicate scoring, written trick by trick, as a reference.
int LawScore(int level, int strain, int dbl, bool vul, int overUnder) {
    // Undertricks: 50 or 100 each undoubled; doubled, the first costs 100 or 200, the second and
    // third 200 not vulnerable, later ones 300; redoubled doubles that. Example: 4S doubled, not
    // vulnerable, down four: 100 + 200 + 200 + 300 = 800.
    if (overUnder < 0) {
        int total = 0;
        for (int k = 1; k <= -overUnder; ++k) {
            if (dbl == 0)
                total += vul ? 100 : 50;
            else {
                int t = k == 1 ? (vul ? 200 : 100) : (k <= 3 && !vul ? 200 : 300);
                total += t * dbl;  // dbl is 1 or 2
            }
        }
        return -total;
    }
    // Strain 0 is notrump, 1 and 2 score 30 a trick, 3 and 4 score 20. Example: 3NT gives (40 + 2
    // * 30) * 1 = 100 trick points, a game.
    int mult = dbl == 0 ? 1 : dbl == 1 ? 2 : 4;
    int first = strain == 0 ? 40 : (strain <= 2 ? 30 : 20);
    int other = strain == 0 ? 30 : (strain <= 2 ? 30 : 20);
    int trick = (first + (level - 1) * other) * mult;
    int score = trick + (trick >= 100 ? (vul ? 500 : 300) : 50);
    if (level == 6) score += vul ? 750 : 500;
    if (level == 7) score += vul ? 1500 : 1000;
    score += dbl == 1 ? 50 : dbl == 2 ? 100 : 0;
    // Doubled overtricks are 100 or 200 each whatever the strain, twice that redoubled.
    int over = dbl == 0 ? other : (vul ? 200 : 100) * dbl;
    return score + overUnder * over;
}

// Indexed by the same strain numbers as LawScore, so index 0 is notrump.
const char* kStrainText[] = {"NT", "S", "H", "D", "C"};

std::string ContractText(int level, int strain, int dbl) {
    // dbl 2 appends "XX", as in "6HXX".
    return std::to_string(level) + kStrainText[strain] + std::string(dbl, 'X');
}

}  // namespace

TEST(ContractScore, FullTableMatchesTheLaws) {
    for (int level = 1; level <= 7; ++level)
        for (int strain = 0; strain <= 4; ++strain)
            for (int dbl = 0; dbl <= 2; ++dbl)
                for (bool vul : {false, true})
                    for (int ou = -(6 + level); ou <= 7 - level; ++ou) {
                        if (ou < -13) continue;
                        std::string where = ContractText(level, strain, dbl) +
                                            (vul ? " V " : " NV ") + std::to_string(ou);
                        int expect = LawScore(level, strain, dbl, vul, ou);
                        Call c = Call::Bid(level, strain);
                        ContractScore dup = ComputeScore(c, dbl >= 1, dbl == 2, ou, vul, false);
                        EXPECT_EQ(dup.total(), expect) << where;
                        if (ou < 0) {
                            EXPECT_EQ(dup.trickPoints, 0) << where;
                        }

                        // Rubber: the same without the game or part-score bonus.
                        ContractScore rub = ComputeScore(c, dbl >= 1, dbl == 2, ou, vul, true);
                        // The rubber total differs from the duplicate one only by this bonus when
                        // made. Example: 3NT not vulnerable, made: 400 - 300 = 100.
                        int gameBonus = ou < 0                   ? 0
                                        : dup.trickPoints >= 100 ? (vul ? 500 : 300)
                                                                 : 50;
                        EXPECT_EQ(rub.trickPoints, dup.trickPoints) << where;
                        EXPECT_EQ(rub.total(), expect - gameBonus) << where;

                        // From the PBN text, and back to the tricks.
                        SideVulnerability sides{vul, !vul};
                        // The trick text counts tricks taken: 4S one down gives "9".
                        std::string tricks = std::to_string(6 + level + ou);
                        EXPECT_EQ(ScoreFromContract(ContractText(level, strain, dbl), tricks, South,
                                                    sides),
                                  expect)
                            << where;
                        EXPECT_EQ(ScoreFromContract(ContractText(level, strain, dbl), tricks, West,
                                                    SideVulnerability{!vul, vul}),
                                  expect)
                            << where;
                        if (expect != 0) {
                            EXPECT_DOUBLE_EQ(TricksFromScore(ContractText(level, strain, dbl),
                                                             North, sides, expect),
                                             ou)
                                << where;
                        }
                    }
}

TEST(ContractScore, WorkedExamples) {
    ContractScore s = ComputeScore(Call::Bid(3, 0), false, false, 0, false, false);
    EXPECT_EQ(s.trickPoints, 100);
    EXPECT_EQ(s.bonusPoints, 300);
    s = ComputeScore(Call::Bid(3, 0), false, false, 0, false, true);
    EXPECT_EQ(s.trickPoints, 100);
    EXPECT_EQ(s.bonusPoints, 0);
    // 2S doubled, not vulnerable: 60 * 2 = 120 trick points, a game (300), plus 50 for the insult
    // = 470.
    EXPECT_EQ(ComputeScore(Call::Bid(2, 1), true, false, 0, false, false).total(), 470);
    EXPECT_EQ(ComputeScore(Call::Bid(1, 0), false, false, 1, true, false).total(), 120);
    EXPECT_EQ(ComputeScore(Call::Bid(4, 1), true, false, -4, false, false).total(), -800);
    EXPECT_EQ(ComputeScore(Call::Bid(4, 1), true, false, -4, true, false).total(), -1100);
    // Redoubled, vulnerable, down three: (200 + 300 + 300) * 2 = 1600.
    EXPECT_EQ(ComputeScore(Call::Bid(4, 1), true, true, -3, true, false).total(), -1600);
    // Rubber: a doubled contract made keeps its insult and doubled overtricks above the line.
    s = ComputeScore(Call::Bid(2, 2), true, false, 1, false, true);
    EXPECT_EQ(s.trickPoints, 120);
    EXPECT_EQ(s.bonusPoints, 150);

    // 6H redoubled: 720 + 300 game + 500 slam + 100 insult = 1620.
    EXPECT_EQ(ScoreFromContract("6HXX", "12", South, {}), 1620);
    EXPECT_DOUBLE_EQ(TricksFromScore("4S", North, {}, 450), 1);
    EXPECT_DOUBLE_EQ(TricksFromScore("3NT", North, {true, false}, -300), -3);
    // 2SXX not vulnerable: 240 + 300 + 100 = 640, exactly made.
    EXPECT_DOUBLE_EQ(TricksFromScore("2SXX", North, {}, 640), 0);
}

TEST(ContractScore, TextIsReadInEitherCaseAndAnOddSeatIsVulnerable) {
    EXPECT_EQ(ScoreFromContract("3nt", "9", North, {}), 400);
    EXPECT_EQ(ScoreFromContract("4sx", "10", North, {}), 590);
    EXPECT_EQ(ScoreFromContract("4sxx", "10", North, {}), 880);
    EXPECT_DOUBLE_EQ(TricksFromScore("4h", East, {}, 450), 1);
    // Seat 7 is vulnerable even when neither side is.
    EXPECT_EQ(ScoreFromContract("4S", "10", 7, {}), 620);
    // -200 is the vulnerable score for two down, so seat -1 also reads as vulnerable.
    EXPECT_DOUBLE_EQ(TricksFromScore("3NT", -1, {}, -200), -2);
    // A score no result can give comes back as a fraction.
    EXPECT_DOUBLE_EQ(TricksFromScore("4S", North, {}, 435), 0.5);
    // A result that is no number reads as 0 tricks.
    EXPECT_EQ(ScoreFromContract("1C", "x", North, {}), -350);
}

// Rows sit on the band edges (10 and 20, 120 and 130, 420 and 430, 3990 and 4000); negatives
// mirror positives and the scale stops at 24.
TEST(ImpScale, BoundsAndSign) {
    struct Row {
        int64_t points;
        int imps;
    };
    for (Row r :
         {Row{0, 0}, Row{10, 0}, Row{20, 1}, Row{-50, -2}, Row{120, 3}, Row{130, 4}, Row{420, 9},
          Row{430, 10}, Row{3990, 23}, Row{4000, 24}, Row{-9999, -24}, Row{1000000, 24}})
        EXPECT_EQ(ImpFromPoints(r.points), r.imps) << r.points;
}
