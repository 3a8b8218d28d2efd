// The score of one deal and its texts: the result sentence, the spoken words,
// the score sheet's columns and headings, the tags of a scored table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scoring/result_texts.h"

namespace quorv {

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

// The score of the contract in hand; `rubber` for rubber scoring's bonuses.
DealScore ScoreContract(const Game& g, Language lang, bool rubber);
std::string ContractResultText(Language lang, const Game& g, int overUnder, int dealScore);
std::string ResultSentence(Language lang, const Game& g, int overUnder);
// Words spoken for the result, in order; "" stands for the half-second pause.
std::vector<std::string> SpokenResult(Language lang, const Game& g, int overUnder);
// The teams comparison's closed room, for its message: played (the contract
// and its result for `closedPoints`), passed out, or the file's result; then
// the difference with the open room and its IMPs.
std::string ClosedRoomPlayedText(Language lang, const Game& g, int overUnder, int closedPoints);
std::string ClosedRoomPassedOutText(Language lang);
std::string ClosedRoomFileText(Language lang, const std::string& result);
std::string RoomDifferenceText(Language lang, int difference, int imps);
// The score window's caption while the pairs mode plays the other tables.
std::string PlayingOtherTablesCaption(Language lang);
// The vulnerability word of the sheet.
std::string SheetVulnerability(const ResultTexts& t, const Game& g);

// A text fitted to `width` characters: cut or padded with blanks.
std::string Fit(std::string_view text, int width);
// Fit, appended to `out`.
void AppendFitted(std::string& out, std::string_view text, int width);

// The start of a deal's sheet line: the deal, the dealer, the vulnerability.
std::string SheetLineStart(const Game& g, Language lang);

// Tags of one scored table: player names, then the Score tag.
void SetPlayerNames(Game& g);
void TagScoredTable(Game& g, const DealScore& d);

// The five headings every sheet starts with, and a headings line padded with
// blanks up to a 1-based column.
std::string CommonHeadings(Language lang);
void PadToColumn(std::string& line, int column);

// The headings line of the rubber score sheet.
std::string RubberHeadings(Language lang);

}  // namespace quorv
