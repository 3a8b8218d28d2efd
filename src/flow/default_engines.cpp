/*
 * Wires the program's bidding, play, scoring and constrained-deal engines into one Engines set,
 * with GIB for the other table. It also builds the options and the context those engines read from
 * the session.
 */
#include "bidding/engine.h"
#include "competitive/interpret.h"
#include "flow/constrained_deal.h"
#include "flow/engines.h"
#include "flow/gib_link.h"
#include "flow/score_flow.h"
#include "flow/session.h"
#include "flow/system_selection.h"
#include "play/choose_card.h"

namespace quorv {

Engines DefaultEngines() {
    Engines e;
    e.chooseCall = [](EngineContext& c) { ChooseCall(c); };
    e.interpretCall = [](EngineContext& c) { InterpretCall(c); };
    e.resetAuction = [](EngineContext& c) { ResetAuction(c.game); };
    e.setPointThresholds = [](EngineContext& c) { SetPointThresholds(c.game); };
    // These take a Session directly, so the functions are stored as they are. The other entries
    // adapt an EngineContext.
    e.applyBiddingSystem = ApplyBiddingSystem;
    e.makePass = [](EngineContext& c) { MakePass(c.game); };
    e.chooseCard = [](EngineContext& c) { return ChooseCard(c); };
    e.readSignal = [](EngineContext& c) { ReadSignal(c); };
    e.scoreDeal = ScoreDeal;
    e.searchConstrainedDeal = RunConstrainedSearch;
    // Each asks only when a console is attached and gib.exe is there.
    e.otherTableCall = GibOtherTableCall;
    e.otherTableCards = GibCardSource;
    return e;
}

EngineOptions EngineOptionsOf(const Settings& settings) {
    EngineOptions o;
    o.rubberMode = settings.rubberMode;
    o.language = settings.language;
    // One option set for each team column; a nonzero carding setting becomes true.
    for (size_t i = 0; i < o.columns.size(); ++i) {
        const TeamColumnOptions& c = settings.columns[i];
        o.columns[i] = SidePlayOptions{c.playByGib, c.gibSeconds, c.attitudeCarding != 0,
                                       c.suitPreferenceCarding != 0};
    }
    return o;
}

EngineContext EngineContextOf(Session& s) {
    // The options are rebuilt from the settings on each call, so a context made now reflects the
    // current settings.
    return EngineContext{s.game, s.rng, EngineOptionsOf(s.settings)};
}

}  // namespace quorv
