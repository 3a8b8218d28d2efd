// The session's last-deal file: written after every deal, read back on demand.
#pragma once

#include "model/result.h"

namespace quorv {

struct Session;

// Writes the session's last-deal file; the error is a message in the language.
Status WriteLastDeal(Session& s);

// Reads the session's last-deal file into the game: kind, numbers, deck,
// titles (English) and vulnerability. A missing or refused file says so to the
// user, changes nothing and returns the failure. Deal and Conditioned are
// switched on whenever the fall-back decoding was tried.
Status LoadLastDeal(Session& s);

}  // namespace quorv
