// The engines the game flow calls, injected so that tests can script them.
// DefaultEngines() wires the program's own engines, and GIB at the other
// table. The engine questions take an EngineContext: the flow makes one over
// its own game (EngineContextOf) or over a copy when it only asks, and shows
// on the table what came back.
#pragma once

#include <functional>
#include <optional>

#include "model/engine_context.h"
#include "play/other_table.h"

namespace quorv {

struct Session;
struct Settings;

struct Engines {
    std::function<void(EngineContext&)> chooseCall;     // ChooseCall: the call of currentSeat
    std::function<void(EngineContext&)> interpretCall;  // InterpretCall: read a human or GIB call
    std::function<void(EngineContext&)> resetAuction;   // ResetAuction
    std::function<void(EngineContext&)> setPointThresholds;  // SetPointThresholds
    std::function<void(Session&)> applyBiddingSystem;  // ApplyBiddingSystem for the side to call
    std::function<void(EngineContext&)> makePass;      // MakePass for currentSeat
    std::function<Card(EngineContext&)> chooseCard;    // ChooseCard
    std::function<void(EngineContext&)> readSignal;    // ReadSignal
    std::function<void(Session&)> scoreDeal;           // ScoreDeal
    // SearchConstrainedDeal: fills deck under the user's constraints; false when
    // no deal was found.
    std::function<bool(Session&)> searchConstrainedDeal;
    // The outside engine (GIB) at a simulated other table, asked only for a side
    // whose column bids or plays by GIB: the call of currentSeat (nullopt: none,
    // the own engine calls) and the card source of the play-out. `stopped` tells
    // when the comparison that asked was replaced by a new deal, redeal or load;
    // it ends their waits. Empty: the own engines.
    using StopTest = std::function<bool()>;
    std::function<std::optional<Call>(Session&, const StopTest& stopped)> otherTableCall;
    std::function<CardSource(Session&, const StopTest& stopped)> otherTableCards;
};

// The program's own engines; GIB at the other table where its column asks for
// it, gib.exe is there and a console is attached.
Engines DefaultEngines();

// The options the engines read, taken from the settings.
EngineOptions EngineOptionsOf(const Settings& settings);
// A context over the session's own game and general generator.
EngineContext EngineContextOf(Session& s);

}  // namespace quorv
