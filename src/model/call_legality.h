// Whether a call may be made against the auction as it stands.
#pragma once

#include "model/game.h"
#include "model/types.h"

namespace quorv {

// The auction facts a call is judged against.
struct AuctionFacts {
    Call contract;
    bool doubled, redoubled;
    Seat lastBidder, doubler;
    static AuctionFacts Of(const Game& g) {
        return {g.contract, g.doubled, g.redoubled, g.lastBidder, g.doublerSeat};
    }
};

// A bid has strain 0..4, level code 0..6 and outranks the contract; a double
// needs an undoubled bid by an opponent; a redouble needs an opponents' double
// not yet redoubled; a pass is (5,0) or (5,5).
bool IsLegalAgainst(const AuctionFacts& f, Seat seat, Call c);

// The legality of a call by `seat` against the auction as it stands (contract,
// doubled, redoubled, lastBidder).
bool IsLegalCall(const Game& g, Seat seat, Call c);

}  // namespace quorv
