// What the loops share with the window while a deal runs: stop flags, run
// tokens, waits and the user's answers. It is not part of the game, so a copy
// of the `Game` is the whole of what an engine question may change.
#pragma once

#include "model/types.h"

namespace quorv {

struct RunState {
    bool playStopped = true;
    bool auctionStopped = false;
    bool dealInProgress = false;
    bool playPaced = false;
    bool distributingCards = false;  // DealToHands is moving the card backs
    bool pbnViewerOn = false;        // the PBN viewer replays stored auctions and plays

    // A new token for every auction and play started; a loop whose token is
    // stale has been replaced and ends.
    int auctionRun = 0;
    int playRun = 0;

    // The wait for the human's call and what the bidding box answered.
    bool waitingForUser = false;
    bool allPassRequested = false;
    bool takebackRequested = false;
    Call humanCall{};
    bool humanCallIsBid = false;
};

// The runs under way when a step began. A deal, redeal or load started since
// (inside one of the step's waits) has moved a token on, and the step ends.
struct RunMark {
    int auctionRun = 0;
    int playRun = 0;
    static RunMark Of(const RunState& r) { return {r.auctionRun, r.playRun}; }
    bool stale(const RunState& r) const {
        return r.auctionRun != auctionRun || r.playRun != playRun;
    }
};

}  // namespace quorv
