// The table's waiting state before every deal: no hands, the undealt pack.
#pragma once

namespace quorv {

struct Session;

// ResetTable: clears the per-deal tables, hides faces, call pictures and play
// buttons, stacks the 52 backs at the pack position and sets the waiting
// command states.
void ResetTable(Session& s);

}  // namespace quorv
