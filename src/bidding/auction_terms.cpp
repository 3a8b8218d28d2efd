/*
 * Writes calls for the bidding routines: a bid that turns a suit index, with a negative index
 * meaning notrump, into a strain and reports through callWasBid whether it stood, and a double
 * that becomes a pass when it is not legal.
 */
#include "bidding/auction_terms.h"

#include "bidding/engine.h"

namespace quorv {

bool BidStands(const Game& g, StrainCode strain, LevelCode level) {
    const Call c{strain, level};
    return c.isBid() && c.higherThan(g.contract);
}

bool Bid(Game& g, SuitIndex x, LevelCode level, const char* rule) {
    const StrainCode strain = x < 0 ? StrainNotrump : StrainOfSuit(x);
    BidOrPass(g, Call{strain, level}, rule);
    return g.callWasBid;
}

bool BidNotrump(Game& g, LevelCode level, const char* rule) { return Bid(g, NoSuit, level, rule); }

bool DoubleOrPass(Game& g, const char* rule) {
    if (!CanDouble(g)) {
        MakePass(g);
        g.bid.rule = rule;
        return false;
    }
    WriteCall(g, Call::Double(), rule);
    return true;
}

}  // namespace quorv
