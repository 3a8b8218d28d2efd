// The word tables of one language.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/file_read.h"
#include "model/types.h"

namespace quorv {

struct Words {
    std::array<std::string, 8>
        callWords;  // notrump, spades, hearts, diamonds, clubs, pass, double, redouble
    std::array<std::string, 4> seatNames;
    std::string notVulnerableText;
    std::string vulnerableText;
    // Score-sheet column headings, printed as they stand: their blanks count.
    std::array<std::string, 19> columnHeadings;
    // A "&" marks the access key of a caption.
    std::string showCaption;          // show/hide state while the closed hands are hidden
    std::string hideCaption;          // that state while all four hands are face up
    std::string goOnCaption;          // cmdStep
    std::string takebackCaption;      // cmdTakeback
    std::string playCardFromCaption;  // cmdPlayhint, followed by a seat name
    std::string dealerWord;           // window caption and first status panel of a new deal
    std::string toCallWord;
    std::string continuePrompt;  // while a deal is being modified
};

// The tables of a language (any value other than Italian and French is English).
const Words& WordsFor(Language lang);

// 0 Italian, 1 French, 2 English (any other value): the column of a text that
// is given in the three languages.
int LanguageColumn(Language lang);

// Of three values given in Italian, French and English, the one of `lang`.
template <class T>
const T& InLanguage(Language lang, const T& it, const T& fr, const T& en) {
    const T* const columns[] = {&it, &fr, &en};
    return *columns[LanguageColumn(lang)];
}

// A side's vulnerability as text in a language.
const std::string& VulnerabilityText(bool notVulnerable, Language lang);
// Reads a stored vulnerability text of any of the three languages (blanks
// around it ignored): true for not vulnerable, false for vulnerable, nullopt
// for anything else.
std::optional<bool> ParseVulnerabilityText(std::string_view text);

// A contract written with English strain letters ("4S", "3NTX", "3NX", "6DXX")
// in the letters of the language; anything else comes back unchanged.
std::string TranslateContract(std::string_view contract, Language lang);

// The nineteen score-sheet column headings of a language, blanks included.
const std::array<std::string, 19>& ColumnHeadings(Language lang);

}  // namespace quorv

namespace quorv {

// Texts of dealing, the last-deal file, the contract announcement and the
// evaluation labels.
struct ModelWords {
    std::string randomDealTitle;       // followed by the deal number
    std::string constrainedDealTitle;  // followed by the deal number
    std::string summaryTitle;
    std::string contractOpening;
    std::string doubledLine;
    std::string redoubledLine;
    std::string declarerOpening;
    std::string leaderPrefix, leaderSuffix;  // around the leader's seat name
    std::string captionContractPrefix;
    std::array<std::string, 4> shapeWords;  // balanced, one-, two-, three-suited
    std::string losersSuffix;
    std::string lastDealFileError;
    std::string cannotWriteFile;  // followed by the file name
    std::string dealNotSaved;     // after cannotWriteFile and the name of hand.hnd
    std::string numbersRestart;   // after the name of an unreadable hand.hnd
    // Around the log's name, when a game cut short at its end was set aside.
    std::string tornGameSetAside, tornGameSetAsideEnd;
    // Around the log's name, then why its note cannot be kept (naming the
    // note's file): the game went in without it.
    std::string logNoteLeftOut, logNoteLeftOutEnd;
};

const ModelWords& ModelWordsFor(Language lang);

// What stands at a file's name, or why it cannot be written, in the words of
// the language: "X is a folder, not a file"; with no name, as it follows a
// message that named the file ("it is a folder, not a file").
std::string FileRefusalText(Language lang, const FileRefusal& why, const std::string& name = {});

// Why the file `name` is not read, in the words of the language: what
// stands at its name as FileRefusalText says it, "X is too large: more than
// 2047 MB", or "X cannot be read (permission denied)".
std::string ReadRefusalText(Language lang, const FileRefusal& why, const std::string& name);

// "cannot write the file X", and why when something stands at its name or
// the write failed with an errno: "cannot write the file X: no room left on
// the disk".
std::string CannotWriteText(Language lang, const std::string& name, const FileRefusal& why = {});

// The same for hand.hnd, why in brackets before the deal's loss: "cannot
// write the file X (no room left on the disk): the deal is not saved".
std::string DealNotSavedText(Language lang, const std::string& name, const FileRefusal& why = {});

}  // namespace quorv
