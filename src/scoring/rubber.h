// Rubber bookkeeping: the totals, games and vulnerability, the rubber summary's
// texts, the rubber columns of the sheet and the score reset.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Game;
struct DealScore;
struct RubberScore;
struct ScoreBook;
struct SummaryWindow;

// What a scored deal puts above the line for each side, for its sheet line.
struct RubberEntry {
    int bonusNS = 0;
    int bonusEW = 0;
};

// The rubber branch of ScoreDeal up to the summary window: the deal's points
// above and below the line, a game or the rubber won (its bonus goes into
// d.dealScore), the rubber's vulnerability for the next deal and the summary's
// texts. The deal's own vulnerability is left as it was played.
RubberEntry AddToRubber(ScoreBook& b, Game& g, Language lang, DealScore& d);

// A new deal of rubber scoring: the seats take the rubber's vulnerability.
void DealAtRubberVulnerability(Game& g, const RubberScore& r);

// The rest of the rubber branch: the rubber headings, the deal's four rubber
// columns of the sheet and the ScoreRubber tag.
void AppendRubberColumns(ScoreBook& b, Game& g, Language lang, const DealScore& d, RubberEntry e);

// The four lower areas of the summary window: the rubber's vulnerability and
// the totals of the moment.
void FillSummaryColumns(SummaryWindow& w, const RubberScore& r, const Game& g, Language lang);

// The summary window as Show rubber scores shows it: its title and the totals.
void FillRubberSummary(SummaryWindow& w, const RubberScore& r, const Game& g, Language lang);

// Reset score: totals, running score and pairs totals back to 0; the games of
// the rubber stay.
void ResetScoreBook(ScoreBook& b, Game& g);

// The tag "NS a/b EW c/d".
std::string RubberScoreTag(const RubberScore& r, const Game& g);

}  // namespace quorv
