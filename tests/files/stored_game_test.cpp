/*
 * Checks the over- or undertricks and the result line worked out from a game's stored score and
 * result tags.
 */
#include "files/stored_game.h"

#include <gtest/gtest.h>

namespace quorv {
namespace {

TEST(StoredGame, OverUnderFromScoreOrResult) {
    Game g;
    struct Row {
        const char* contract;
        Seat declarer;
        const char* score;
        const char* result;
        double expect;
    };
    // No seat is vulnerable in any row, so the scores in the rows are read as non-vulnerable
    // scores.
    g.seatNotVulnerable = {false, false, false, false};
    // When a result is given it decides over the score: "EW 620" with result "9" in 4S gives -1,
    // not 0. With neither tag set the answer is 0.
    for (Row r : {Row{"4S", East, "EW 620", "", 0}, Row{"4S", East, "NS 100", "", -1},
                  Row{"4S", East, "EW 620", "9", -1}, Row{"3NT", North, "", "9", 0},
                  Row{"4S", South, "", "11", 1}, Row{"4H", West, "", "8", -2},
                  Row{"4H", West, "", "", 0}}) {
        g.contractText = r.contract;
        g.declarerSeat = r.declarer;
        g.tags.pbnScore = r.score;
        g.tags.pbnResult = r.result;
        EXPECT_EQ(StoredOverUnder(g), r.expect) << r.contract << " " << r.score << r.result;
    }
}

// Blank tags are left out of the line. The rubber and percentage parts are joined by a single
// blank, not two.
TEST(StoredGame, ResultLineWithTheStoredScores) {
    struct Row {
        const char* result;
        const char* score;
        const char* imp;
        const char* rubber;
        const char* percentage;
        Language lang;
        const char* expect;
    };
    Game g;
    g.contractText = "4H";
    g.declarerSeat = South;
    // Each row sets all five tags, so nothing from the row before carries over.
    for (Row r :
         {Row{"10", "", "", "", "", Language::English, " result: 4H "},
          Row{"11", "NS 450", "", "", "", Language::English, " result: 4H+1  score: NS 450 "},
          Row{"8", "", "-5", "", "", Language::Italian, " risultato: 4H-2  puntiIMP: -5 "},
          Row{"", "", "", "120", "55.5", Language::French,
              " result: 4H  rubber: 120 score%: 55.5"}}) {
        g.tags.pbnResult = r.result;
        g.tags.pbnScore = r.score;
        g.tags.pbnScoreImp = r.imp;
        g.tags.pbnScoreRubber = r.rubber;
        g.tags.pbnScorePercentage = r.percentage;
        EXPECT_EQ(StoredResultLine(g, r.lang), r.expect) << r.result << " " << r.score;
    }
}

}  // namespace
}  // namespace quorv
