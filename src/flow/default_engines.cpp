#include "flow/engines.h"
#include "flow/session.h"
#include "play/choose_card.h"

namespace quorv {

namespace {

void PassStandIn(Session& s) {
    Game& g = s.game;
    Call prev = g.lastCallBySeat[g.currentSeat];
    g.lastCallBySeat[g.currentSeat] = prev == Call::Pass() ? Call::RepeatedPass() : Call::Pass();
    g.callWasBid = false;
}

}  // namespace

Engines DefaultEngines() {
    Engines e;
    e.chooseCall = PassStandIn;
    e.interpretCall = [](Session&) {};
    e.resetAuction = [](Session& s) { s.game.resetAuction(); };
    e.setPointThresholds = [](Session&) {};
    e.applyBiddingSystem = [](Session&) {};
    e.makePass = PassStandIn;
    e.chooseCard = ChooseCard;
    e.readSignal = ReadSignal;
    e.scoreDeal = [](Session&) {};
    return e;
}

}  // namespace quorv
