#include "flow/engines.h"

#include "bidding/engine.h"
#include "flow/session.h"
#include "scoring/score_deal.h"
#include "flow/system_selection.h"

namespace quorv {

namespace {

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
    e.chooseCall = [](Session& s) { ChooseCall(s); };
    e.interpretCall = [](Session&) {};
    e.resetAuction = [](Session& s) { ResetAuction(s); };
    e.setPointThresholds = [](Session& s) { SetPointThresholds(s); };
    e.applyBiddingSystem = ApplyBiddingSystem;
    e.makePass = [](Session& s) { MakePass(s); };
    e.chooseCard = LowestCardStandIn;
    e.readSignal = [](Session&) {};
    e.scoreDeal = ScoreDeal;
    return e;
}

}  // namespace quorv
