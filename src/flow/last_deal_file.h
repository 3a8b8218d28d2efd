// The session's last-deal file: written after every deal, read back on demand.
#pragma once

#include "model/result.h"

namespace quorv {

struct Session;

// Makes the game's deal the session's held deal and writes the last-deal
// file; the error is a message in the language naming the file.
Status WriteLastDeal(Session& s);

// The numbering continues from the held deal, else from the session's file; a
// file whose numbers cannot be read says that the numbering starts again.
void TakeDealCounters(Session& s);

// Reads the session's held deal, else its last-deal file, into the game: kind, numbers, deck,
// titles (English) and vulnerability. A missing or refused file says so to the
// user, changes nothing and returns the failure. Deal and Conditioned are
// switched on whenever the fall-back decoding was tried.
Status LoadLastDeal(Session& s);

}  // namespace quorv
