#include "scoring/pairs_board.h"

#include "scoring/contract_score.h"

namespace quorv {

void ScoreBoard(PairsTableList& tables, int p) {
    for (size_t i = 0; i < tables.size(); ++i) {
        double sum = 0;
        for (size_t j = 0; j < tables.size(); ++j) {
            if (j == i) continue;
            const int mine = tables[i].nsScore, theirs = tables[j].nsScore;
            if (p == 0)
                sum += ImpFromPoints(mine - theirs);
            else if (theirs < mine)
                sum += p;
            else if (theirs == mine)
                sum += p / 2.0;
        }
        tables[i].points = sum;
    }
}

}  // namespace quorv
