// Saving the game in hand to a PBN file of the user's choice with a full set
// of tags: the tag values kept for the run, the values the save dialog opens
// with, the checks of its OK button and the game text it appends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/pbn_log.h"
#include "model/types.h"

namespace quorv {

struct FileGameIdentity;
struct Game;

// "Qvnt" and the version: the players' names until the user gives others.
std::string DefaultPlayerName();

// One value per field of the save dialog, in the dialog's storing order. They
// live for the run only.
struct PbnSaveTags {
    std::string saveTagEvent = "Computer";
    std::string saveTagSite = "Home";
    std::string saveTagDate = LocalDate();  // the start-up date
    std::string saveTagCompetition;
    std::string saveTagSection;
    std::string saveTagStage;
    std::string saveTagBoard;
    std::string saveTagRound;
    std::string saveTagTable;
    std::string saveTagRoom;
    std::string saveTagWest = DefaultPlayerName();
    std::string saveTagNorth = DefaultPlayerName();
    std::string saveTagEast = DefaultPlayerName();
    std::string saveTagSouth = DefaultPlayerName();
    std::string saveTagDealer;
    std::string saveTagVulnerable;
    std::string saveTagHomeTeam;
    std::string saveTagVisitTeam;
    std::string saveTagDeclarer;
    std::string saveTagContract;
    std::string saveTagResult;
    std::string saveTagScore;
    std::string saveTagScoreImp;

    friend bool operator==(const PbnSaveTags&, const PbnSaveTags&) = default;
};

// The four players copied to the names shown at the table.
void CopySavePlayers(const PbnSaveTags& tags, Game& g);

// The contract of the game in hand and its declarer (NoSeat for none), as a
// save gives them: a game still the file's has the file's; else the one it
// has apart from its auction (Set contract's with its doubles, or the one its
// play was started in); else its auction's so far ("Pass" for four passes);
// else none.
struct ContractInHand {
    std::string contract;
    Seat declarer = NoSeat;
};
ContractInHand ContractOfGameInHand(const Game& g);
// A file's game in hand still in the contract its file gives it (or none),
// which names no declarer (no Declarer tag, no bid in its auction, no opening
// leader in its play): nobody declares it until it is bid or a contract is set.
bool FileGameWithoutDeclarer(const Game& g);

// What the dialog opens with: the fourteen kept values from `kept`, the other
// nine from the game; a game loaded from a file brings its own Event, Site,
// Date, Round, Board and players, and its own Competition, Section, Stage,
// Table, Room, HomeTeam and VisitTeam (empty where it has none). While it is
// still the file's game (StillTheFileGame) its Result is the file's.
// Contract, Declarer, Result, Score and ScoreIMP are the deal in hand's only:
// ContractOfGameInHand; a result from its own 13 tricks; a score from its own
// scoring. Round and Board come from dealShortName (" R0" when it is too
// short). Changes nothing of the game.
PbnSaveTags SaveDialogValues(const Game& g, const PbnSaveTags& kept);

// After the save of a game loaded from a file: the kept values it brought go
// back to `before`, so the program's own deals keep their names.
void KeepProgramIdentity(PbnSaveTags& kept, const PbnSaveTags& before);

// What a save of a loaded game keeps of it, read from the game's text: the
// save dialog's tags that the loader does not take, its Result and the tags
// the dialog does not show. A "#" value (the game before's) is not kept, nor
// a tag that comes with lines of its own (Auction, Play, Note, the tables).
void TakeKeptFileTags(FileGameIdentity& id, std::string_view gameText);
// The calls and cards of the game in hand, kept as the ones it was loaded with.
void TakeLoadedPlay(FileGameIdentity& id, const Game& g);
// A game loaded from a file that holds no call and no card other than those
// it was loaded with, and was not bid again: its auction and play so far are
// the file's.
bool StillTheFileGame(const Game& g);

// The texts of the save's own messages, by language.
struct SaveTexts {
    const char* title;           // the Save PBN command's
    const char* incompleteDeal;  // a deal the hand editor left half done
};
const SaveTexts& SaveTextsFor(Language lang);

// OK's copy of the entered values into the kept ones. A field that fails its
// check keeps its stored value; the messages of the failed checks, in order.
std::vector<std::string> StoreSaveTags(const PbnSaveTags& entered, PbnSaveTags& kept);

struct SavedGameText {
    std::string text;     // UTF-8, CR LF lines, ended by an empty line
    bool noDeal = false;  // all four hands empty: no Deal tag
    // Hands that are not four of 13 cards (an edit left half done): a file
    // no reader takes, so nothing is written.
    bool incompleteDeal = false;
};
// The game as the save writes it: the tags of `t`, the deal, auction and play
// of `g` (the file's while it is still the file's game; no play of the file's
// under a contract set since), and after them the tags a game loaded from a
// file brought that the dialog does not show (those of its score only while
// it is still the file's game).
SavedGameText PbnSavedGameText(const Game& g, const PbnSaveTags& t);

}  // namespace quorv
