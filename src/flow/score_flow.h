// The end of every deal as the window sees it: the spoken result, the score
// sheet, the branch of the scoring mode, the running score, the summary
// windows and the log. The arithmetic and the texts are scoring/'s.
#pragma once

#include "scoring/score_deal.h"

namespace quorv {

struct Session;
struct ScoreBook;

void ScoreDeal(Session& s);

// Tags and log of one scored table: player names, the Score tag, then the log.
void LogScoredTable(Session& s, const DealScore& d);

// The part of ScoreDeal after the mode's branch: running score, sheet end,
// score window, commands, closing sound.
void FinishScoreDeal(Session& s, const DealScore& d);

// The rubber branch of ScoreDeal: totals, games, vulnerability, the summary
// window, the rubber columns of the sheet, the tags and the log.
void ScoreRubber(Session& s, DealScore& d);

// The rubber score of the moment in the summary window (Show rubber scores).
void ShowRubberScores(Session& s);

// Reset score: totals, running score and pairs totals back to 0.
void ResetScore(Session& s);

// A new pairs series (a change of scoring mode or of the pairs method): the
// running score, the boards and the pairs totals back to 0. The rubber stays.
void ResetPairsSeries(Session& s);

// The score sheet of a scoring mode that has been left: the next deal starts
// a new one, so no sheet mixes two modes' columns.
void StartNewScoreSheet(ScoreBook& b);

}  // namespace quorv
