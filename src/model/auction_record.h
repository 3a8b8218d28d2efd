// The auction record, the contract it gives, and the announcement of the contract.
#pragma once

#include <string>

namespace quorv {

struct Game;
struct Session;

// Writes entry n (1-based, 1..kMaxCalls) from lastCallBySeat[currentSeat]:
// the codes of the call and its word in the language in force. No call, or n
// out of range, records nothing.
void RecordCall(Session& s, int n);

// The contract of the recorded auction in PBN form ("4S", "3NTX", "1SXX"),
// read from the codes of the calls so the language they were recorded in does
// not matter; contractText when the record holds no bid.
std::string AuctionContractString(const Game& g);

// Tells the user the contract: spoken, or in the summary box, and in the
// caption and the first status panel. Sets declarerName and helpKey. Stops
// short when the auction is stopped during its spoken pause.
void AnnounceContract(Session& s);

}  // namespace quorv
