// The deal bid and played again at a simulated other table, as the teams and
// pairs comparisons need it.
#pragma once

#include "flow/run_state.h"

namespace quorv {

struct Game;
struct Session;

// The two teams' systems at the other table (0..2; 3 takes the set drawn for
// the deal). The human's team sits the other way round there: its side bids
// with `they`, the other side with `we`.
struct OtherTableSystems {
    int we = 3;
    int they = 3;
};

// A system setting turned into the set it stands for: 3 gives the drawn set.
int SystemSet(int system, int drawn);

// The team column of a seat at the other table: 3 (They/B) for the human's
// side (North-South without a human seat), 2 (We/B) for the other side.
int OtherTableColumn(const Game& g, Seat seat);

// Bids the deal again with the engine for all four seats (the outside call
// source where the side's column bids by GIB and gib.exe is there) and, when
// the auction ends in a contract, plays it out silently (the outside cards
// while the play is paced). The shared auction, contract, declarer and, after
// a play-out, the hands, tricks and counts then describe the other table.
// The player's auction window keeps the player's own table: the other table's
// calls are not shown there.
// True when a contract was played; false when all four passed (nothing
// played, the trick counts kept). A new deal, redeal or load made during one
// of the outside engine's waits ends it at once, the table left to that run.
bool PlayOtherTable(Session& s, OtherTableSystems systems);
// With the play options' systemWeB / systemTheyB.
bool PlayOtherTable(Session& s);

// The player names of the log, each seat after the set it bid with:
// "QvntV5.0 S<n>" (n = 3 - set). At the human's table the human's seat is
// "* human * S<n>", and all four "* human *" in all-human play. The human's
// side (North-South without a human seat) bid with `humanSideSet`, the other
// side with `otherSideSet`.
void NameSeatsBySystem(Session& s, int humanSideSet, int otherSideSet, bool humanTable);

}  // namespace quorv
