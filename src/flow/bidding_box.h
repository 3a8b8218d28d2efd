// The bidding box: which of its buttons the human may use, and what each
// button answers to the waiting auction. The window draws this model and
// forwards its clicks here.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Session;
struct Game;

constexpr int kBidButtons = 35;

// Button k (0..34) stands for level k/5 + 1, strain 4 - k%5 (clubs at the left).
constexpr Call BidOfButton(int k) { return {4 - k % 5, 6 - k / 5}; }
constexpr int ButtonOfBid(Call c) { return (6 - c.level) * 5 + 4 - c.strain; }

struct BiddingBoxModel {
    bool visible = false;
    std::string caption;
    bool doubleEnabled = false;
    bool redoubleEnabled = false;
    bool allPassEnabled = false;
    // Bid buttons 0..lastHiddenBid are hidden and disabled (-1: all shown).
    int lastHiddenBid = -1;
    bool bidShown(int k) const { return k > lastHiddenBid; }
    // The window's remembered position, in twips.
    int top = 7695;
    int left = 11190;
};

// The box's caption for the seat to call ("Your bid - South").
std::string BiddingBoxCaption(Language lang, Seat seat);
// The button captions of the box in a language: hint, double, redouble, pass, all pass.
struct BiddingBoxCaptions {
    std::string window, hint, doubleCall, redouble, pass, allPass;
};
BiddingBoxCaptions BiddingBoxButtonCaptions(Language lang, bool allHuman);

// Prepares the box for the human's turn at currentSeat: Double and Redouble
// from the auction itself, the bid buttons above the contract, All Pass only
// when all four seats are human.
void PrepareBiddingBox(Session& s);
// The help key of the human's turn, from the engine's phase.
void SetBiddingHelpKey(Game& g);

// The box's buttons. Each answering button hides the box and releases the wait.
void PressBidButton(Session& s, int k);  // a bid that is not higher is ignored
void PressPass(Session& s);
void PressDouble(Session& s);
void PressRedouble(Session& s);
void PressAllPass(Session& s);
void PressBidHint(Session& s);  // Takeback in all-human mode

// The main window's Step and Takeback buttons, shared by auction and play waits.
// Shows Step, and Takeback when offered, for a wait.
void ShowStepButtons(Session& s, bool offerTakeback);
void PressStep(Session& s);
void PressTakeback(Session& s);

}  // namespace quorv
