// The engines the game flow calls, injected so that tests can script them.
// DefaultEngines() wires the program's own engines.
#pragma once

#include <functional>

namespace quorv {

struct Session;

struct Engines {
    std::function<void(Session&)> chooseCall;          // ChooseCall: the call of currentSeat
    std::function<void(Session&)> interpretCall;       // InterpretCall: read a human or GIB call
    std::function<void(Session&)> resetAuction;        // ResetAuction
    std::function<void(Session&)> setPointThresholds;  // SetPointThresholds
    std::function<void(Session&)> applyBiddingSystem;  // ApplyBiddingSystem for the side to call
    std::function<void(Session&)> makePass;            // MakePass for currentSeat
    std::function<void(Session&, int& suit, int& rank)> chooseCard;  // ChooseCard
    std::function<void(Session&)> readSignal;                        // ReadSignal
    std::function<void(Session&)> scoreDeal;                         // ScoreDeal
    // SearchConstrainedDeal: fills deck under the user's constraints; false when
    // no deal was found.
    std::function<bool(Session&)> searchConstrainedDeal;
};

// The program's own engines.
Engines DefaultEngines();

}  // namespace quorv
