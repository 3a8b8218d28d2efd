// Duplicate teams: the table just played is the open room; the closed room is
// the stored game of the PBN file the deal came from, or the deal bid and
// played again with the other table's systems.
#pragma once

namespace quorv {

struct Session;
struct DealScore;

// The teams branch of ScoreDeal: the open-room record, the closed room, the
// IMPs into dealScore and the sheet. True when it ended the deal itself (a
// nested command stopped it); false when the common end of ScoreDeal follows.
// The human's table is put back whole once the closed room is logged.
bool ScoreTeams(Session& s, DealScore& d);

}  // namespace quorv
