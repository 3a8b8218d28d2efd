// Loading one game of the session's PBN file (files/pbn_loader.h reads it).
#pragma once

#include "files/pbn_loader.h"

namespace quorv {

struct Session;

// Loads game `selectedGameIndex` of the session's file: stops a running
// auction and play, and when the game's deal is accepted, makes it the
// current deal with its tags, auction and play. A refused game, or one asked
// for while the cards of a deal go out, changes nothing of the game state.
// False when no deal was loaded.
bool LoadGame(Session& s);

}  // namespace quorv
