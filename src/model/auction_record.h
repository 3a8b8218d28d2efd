// The auction record, the contract it gives, and the announcement of the contract.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Game;

// Writes entry n (1-based, 1..kMaxCalls) from lastCallBySeat[currentSeat]:
// the codes of the call and its word in the language in force. No call, or n
// out of range, records nothing.
void RecordCall(Game& g, Language lang, int n);

// The contract of the recorded auction in PBN form ("4S", "3NTX", "1SXX"),
// read from the codes of the calls so the language they were recorded in does
// not matter; contractText when the record holds no bid.
std::string AuctionContractString(const Game& g);

// What the recorded auction has reached: its contract in PBN form, "Pass"
// for four passes and no bid, "" while it holds no bid.
std::string RecordedContract(const Game& g);
// The declarer of the recorded auction so far: the first of the last bidder's
// side to name the strain of the last bid; NoSeat while it holds no bid.
Seat RecordedDeclarer(const Game& g);

// The seat's pass: (5,5) after its own pass (5,0), else (5,0).
Call PassFor(const Game& g, Seat seat);

}  // namespace quorv
