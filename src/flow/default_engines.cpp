#include "bidding/engine.h"
#include "competitive/interpret.h"
#include "flow/constrained_deal.h"
#include "flow/engines.h"
#include "flow/session.h"
#include "flow/system_selection.h"
#include "play/choose_card.h"
#include "scoring/score_deal.h"

namespace quorv {

Engines DefaultEngines() {
    Engines e;
    e.chooseCall = [](Session& s) { ChooseCall(s); };
    e.interpretCall = [](Session& s) { InterpretCall(s); };
    e.resetAuction = [](Session& s) { ResetAuction(s); };
    e.setPointThresholds = [](Session& s) { SetPointThresholds(s); };
    e.applyBiddingSystem = ApplyBiddingSystem;
    e.makePass = [](Session& s) { MakePass(s); };
    e.chooseCard = ChooseCard;
    e.readSignal = ReadSignal;
    e.scoreDeal = ScoreDeal;
    e.searchConstrainedDeal = RunConstrainedSearch;
    return e;
}

}  // namespace quorv
