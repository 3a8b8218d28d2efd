// The announcement of the contract at the end of the auction.
#pragma once

namespace quorv {

struct Session;

// Tells the user the contract: spoken, or in the summary box, and in the
// caption and the first status panel. Sets declarerName and helpKey. Stops
// short when the auction is stopped during its spoken pause.
void AnnounceContract(Session& s);

}  // namespace quorv
