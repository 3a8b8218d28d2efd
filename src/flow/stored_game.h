// The stored game of the PBN file in hand brought back over the table as the
// closed room of a teams match. Nothing is committed: the deal number, the
// last-deal file and the commands stay as they are.
#pragma once

#include <optional>
#include <string>

#include "files/stored_game.h"

namespace quorv {

struct Session;

// The game chosen in the list, read from the file, when it holds the deal on
// the table; nullopt for no game, a game without a deal or another deal (a
// list opened during the play).
std::optional<ParsedGame> SelectedGameOnTable(const Session& s);

// The deal on the table is a file's game the loader could use for duplicate,
// and the game chosen in the list holds a result of its own: a teams or pairs
// comparison may take the file's results as the other tables'.
bool FileResultStands(const Session& s);

// The stored game into the tables: its tags, contract, declarer, opening
// leader and play; the hands from the deck; the stored auction into the
// auction record and the seats' last calls by its codes; the contract caption
// in panel 1 and the auction window when its option is on. An empty auction
// says "no game in memory". False, with nothing changed, when the file holds
// no game for the deal on the table.
bool RestoreGame(Session& s);

// After RestoreGame: the contract read from contractText, the stored play
// replayed trick by trick with the play's own winner rule up to where it
// stops (a trick in progress is not counted), and the result line in panel 1.
void ShowGameResult(Session& s);

}  // namespace quorv
