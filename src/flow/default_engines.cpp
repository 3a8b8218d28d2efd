#include "flow/engines.h"

#include "flow/session.h"
#include "flow/system_selection.h"

namespace quorv {

namespace {

void PassStandIn(Session& s) {
    Game& g = s.game;
    Call prev = g.lastCallBySeat[g.currentSeat];
    g.lastCallBySeat[g.currentSeat] = prev == Call::Pass() ? Call::RepeatedPass() : Call::Pass();
    g.callWasBid = false;
}

// The lowest card of the suit led, else the lowest card of the longest suit.
void LowestCardStandIn(Session& s, int& suit, int& rank) {
    Game& g = s.game;
    Seat seat = g.currentSeat;
    auto lowest = [&](SuitIndex x) -> int {
        int r = -1;
        for (const MaybeRank& c : g.handsInPlay[seat][x])
            if (c.has()) r = c.value();
        return r;
    };
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    if (t.suitLed >= 0 && lowest(t.suitLed) >= 0) {
        suit = t.suitLed;
        rank = lowest(suit);
        return;
    }
    suit = -1;
    rank = -1;
    int best = 0;
    for (SuitIndex x = 0; x < 4; ++x) {
        int n = g.lengthInPlay(seat, x);
        if (n > best) {
            best = n;
            suit = x;
            rank = lowest(x);
        }
    }
}

}  // namespace

Engines DefaultEngines() {
    Engines e;
    e.chooseCall = PassStandIn;
    e.interpretCall = [](Session&) {};
    e.resetAuction = [](Session& s) { s.game.resetAuction(); };
    e.setPointThresholds = [](Session&) {};
    e.applyBiddingSystem = ApplyBiddingSystem;
    e.makePass = PassStandIn;
    e.chooseCard = LowestCardStandIn;
    e.readSignal = [](Session&) {};
    e.scoreDeal = [](Session&) {};
    return e;
}

}  // namespace quorv
