/*
 * Judges a call against the contract, the doubled and redoubled flags, the last bidder and the
 * doubler.
 */
#include "model/call_legality.h"

namespace quorv {

namespace {

// Seats 0 and 2 are on one side, while 1 and 2 are not, since (1 - 2) % 2 is -1. A negative seat
// is never on a side.
bool SameSide(Seat a, Seat b) { return a >= 0 && b >= 0 && (a - b) % 2 == 0; }

}  // namespace

bool IsLegalAgainst(const AuctionFacts& f, Seat seat, Call c) {
    if (c.isPass()) return true;
    if (c.isBid()) return c.higherThan(f.contract);
    const bool haveBid = f.contract.isBid();
    if (c.isDouble()) return haveBid && !f.doubled && !f.redoubled && !SameSide(f.lastBidder, seat);
    if (c.isRedouble())
        return haveBid && f.doubled && !f.redoubled && SameSide(f.lastBidder, seat) &&
               !SameSide(f.doubler, seat);
    return false;
}

bool IsLegalCall(const Game& g, Seat seat, Call c) {
    return IsLegalAgainst(AuctionFacts::Of(g), seat, c);
}

}  // namespace quorv
