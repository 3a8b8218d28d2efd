// Scripted engines for the flow tests: calls and cards taken from queues.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "flow/session.h"
#include "support/phase_print.h"

namespace quorv::test {

// Calls handed to ChooseCall in turn; an empty queue passes.
struct ScriptedCalls {
    std::deque<Call> calls;
    int asked = 0;
    int interpreted = 0;

    void install(Session& s) {
        s.engines.chooseCall = [this](EngineContext& ss) {
            ++asked;
            Game& g = ss.game;
            Call c = g.lastCallBySeat[g.currentSeat] == Call::Pass() ? Call::RepeatedPass()
                                                                     : Call::Pass();
            if (!calls.empty()) {
                c = calls.front();
                calls.pop_front();
                if (c == Call::Pass() && g.lastCallBySeat[g.currentSeat] == Call::Pass())
                    c = Call::RepeatedPass();
            }
            g.lastCallBySeat[g.currentSeat] = c;
            g.callWasBid = c.isBid();
            // An engine raises the phase after the opening and marks what it saw.
            if (c.isBid() && g.bid.phase == BiddingPhase::NotOpened) {
                g.bid.phase = BiddingPhase::Opened;
                g.openerSeat = g.declarerSeat = g.currentSeat;
            }
            g.bid.thresholds.extraValuesPoints += 1;
        };
        s.engines.interpretCall = [this](EngineContext& ss) {
            ++interpreted;
            Game& g = ss.game;
            const Call c = g.lastCallBySeat[g.currentSeat];
            if (c.isBid() && g.bid.phase == BiddingPhase::NotOpened) {
                g.bid.phase = BiddingPhase::Opened;
                g.openerSeat = g.declarerSeat = g.currentSeat;
            }
        };
    }
};

// A scripted card engine written with suit and rank out-parameters.
inline std::function<Card(EngineContext&)> CardScript(
    std::function<void(EngineContext&, int& suit, int& rank)> script) {
    return [script](EngineContext& c) {
        int suit = -1, rank = -1;
        script(c, suit, rank);
        return Card{suit, rank};
    };
}

inline Call B(int level, StrainCode strain) { return Call::Bid(level, strain); }
inline constexpr Call P = Call::Pass();
inline constexpr Call X = Call::Double();
inline constexpr Call XX = Call::Redouble();
inline constexpr StrainCode NT = 0, S = 1, H = 2, D = 3, C = 4;

}  // namespace quorv::test
