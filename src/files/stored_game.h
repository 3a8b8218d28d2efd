// The stored game of a PBN file on a Game: the game of the file that holds the
// deal on the table, its tags and auction taken in, and its result line (the
// replay of its play is play/stored_play.h). The session half (the window, the captions) is
// flow/stored_game.h.
#pragma once

#include <optional>
#include <string>

#include "files/pbn_files.h"
#include "files/pbn_loader.h"
#include "model/contract_text.h"
#include "model/game.h"

namespace quorv {

const char* StoredContractCaption(Language lang);  // "Contract: "
const char* StoredDeclarerCaption(Language lang);  // " declarer: "
const char* NoGameInMemoryText(Language lang);     // "no game in memory"

// The game of row `index` of the file's list, read as the loader read it, when
// it holds the deal of `onTable` (its dealer and deck); nullopt for no row, a
// game without a deal or another deal.
std::optional<ParsedGame> StoredGameOfDeal(const PbnFiles& pbn, int index, Language lang,
                                           const Game& onTable);

// The stored game's tags, contract, declarer, opening leader and play lines;
// the hands from the deck; the stored auction into the auction record and the
// seats' last calls by its codes.
void TakeStoredGame(Game& g, const ParsedGame& p, Language lang);

// The over- or undertricks of the stored result: from Result when it is
// there, else from Score (an "NS"/"EW" prefix turned to the declarer's side);
// 0 with neither. Not rounded.
double StoredOverUnder(const Game& g);

// The result line of a replayed game: the contract with its over- or
// undertricks, then the stored score tags.
std::string StoredResultLine(const Game& g, Language lang);

}  // namespace quorv
