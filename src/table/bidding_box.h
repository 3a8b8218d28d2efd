// The bidding box: which of its buttons the human may use and its captions.
// The window draws this model; its clicks go to flow/bidding_box.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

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
void PrepareBiddingBox(BiddingBoxModel& box, const Game& g, Language lang);
// The help key of the human's turn, from the engine's phase.
void SetBiddingHelpKey(Game& g);

}  // namespace quorv
