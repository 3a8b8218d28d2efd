// Rubber bookkeeping, the rubber summary and the score reset.
#pragma once

#include <string>

namespace quorv {

struct Session;
struct DealScore;

// The rubber branch of ScoreDeal: totals, games, vulnerability, the summary
// window, the rubber columns of the sheet, the tags and the log.
void ScoreRubber(Session& s, DealScore& d);

// The rubber score of the moment in the summary window (Show rubber scores).
void ShowRubberScores(Session& s);

// Reset score: totals, running score and pairs totals back to 0.
void ResetScore(Session& s);

// The tag "NS a/b EW c/d".
std::string RubberScoreTag(const Session& s);

}  // namespace quorv
