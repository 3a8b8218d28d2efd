// The end of every deal: its score, the spoken result, the score sheet, the
// branch of the scoring mode, the running score and the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scoring/result_texts.h"

namespace quorv {

struct Session;
struct Game;

// The values of one deal that the scoring branches share.
struct DealScore {
    bool passedOut = false;
    bool nsDeclared = true;
    int overUnder = 0;
    int trickPoints = 0;
    int bonusPoints = 0;
    int dealScore = 0;               // moves the running score at the end
    int nsScore = 0;                 // this table's score as seen by North-South
    std::string nsColumn, ewColumn;  // the score in the scoring side's column
    std::string resultSentence;
    std::string contractResultText;
    std::string declarerName;
    const ResultTexts* texts = nullptr;
    std::string savedContractText;  // put back at the end
};

void ScoreDeal(Session& s);

// Pieces of ScoreDeal, usable on their own.
DealScore ScoreContract(Session& s);
std::string ContractResultText(Language lang, const Game& g, int overUnder, int dealScore);
std::string ResultSentence(Language lang, const Game& g, int overUnder);
// Words spoken for the result, in order; "" stands for the half-second pause.
std::vector<std::string> SpokenResult(Language lang, const Game& g, int overUnder);
// The vulnerability word of the sheet.
std::string SheetVulnerability(const ResultTexts& t, const Game& g);

// A text fitted to `width` characters: cut or padded with blanks.
std::string Fit(std::string_view text, int width);
// Fit, appended to `out`.
void AppendFitted(std::string& out, std::string_view text, int width);

// Tags and log of one scored table: player names, the Score tag, then the log.
void SetPlayerNames(Session& s);
void LogScoredTable(Session& s, const DealScore& d);

// The part of ScoreDeal after the mode's branch: running score, sheet end,
// score window, commands, closing sound.
void FinishScoreDeal(Session& s, const DealScore& d);

// The five headings every sheet starts with, and a headings line padded with
// blanks up to a 1-based column.
std::string CommonHeadings(Language lang);
void PadToColumn(std::string& line, int column);

// The headings line of the rubber score sheet.
std::string RubberHeadings(Language lang);

}  // namespace quorv
