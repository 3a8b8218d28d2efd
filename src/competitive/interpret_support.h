// Small helpers the call readers share: the call just made and what it shows
// for currentSeat.
#pragma once

#include <algorithm>

#include "bidding/texts.h"
#include "model/engine_context.h"
#include "model/game.h"

namespace quorv::reading {

inline bool ValidSuit(SuitIndex x) { return x >= 0 && x < 4; }

// The call of currentSeat and the auction facts the readers keep asking.
struct CallRead {
    EngineContext& s;
    Game& g;
    SeatInference& me;
    const SeatInference& partner;
    const BiddingThresholds& t;
    const ConventionFlags& on;
    Call call;
    SuitIndex suit;  // of a suit bid, else -1
    int level;       // of a bid, else 0

    explicit CallRead(EngineContext& context)
        : s(context),
          g(context.game),
          me(g.shown[g.currentSeat]),
          partner(g.shown[g.partnerSeat]),
          t(g.bid.thresholds),
          on(g.bid.active),
          call(g.lastCallBySeat[g.currentSeat]),
          suit(call.isBid() && call.strain > 0 ? SuitOfStrain(call.strain) : NoSuit),
          level(call.isBid() ? call.bidLevel() : 0) {}

    bool isBid() const { return call.isBid(); }
    bool isNotrump() const { return call.isBid() && call.strain == StrainNotrump; }
    bool isSuit() const { return suit >= 0; }
    bool is(int lvl, StrainCode strain) const { return call == Call::Bid(lvl, strain); }
    bool isSuitBid(int lvl, SuitIndex x) const { return is(lvl, StrainOfSuit(x)); }

    // Lengths stay within a hand; a derived length may not go below 0 or past 13.
    void minLen(SuitIndex x, int n) {
        if (ValidSuit(x)) me.shownMinLength[x] = std::clamp(n, 0, 13);
    }
    void maxLen(SuitIndex x, int n) {
        if (ValidSuit(x)) me.shownMaxLength[x] = std::clamp(n, 0, 13);
    }
    int partnerMin(SuitIndex x) const { return ValidSuit(x) ? partner.shownMinLength[x] : 0; }
    // Enough cards for eight with the partner's shown length.
    void fitLen(SuitIndex x) { minLen(x, 8 - partnerMin(x)); }
    void minPts(int n) { me.shownMinPoints = n; }
    void maxPts(int n) { me.shownMaxPoints = n; }
    void points(int lo, int hi) {
        me.shownMinPoints = lo;
        me.shownMaxPoints = hi;
    }
    // Every suit 2 to 4.
    void balanced() {
        for (SuitIndex x = 0; x < 4; ++x) {
            me.shownMinLength[x] = 2;
            me.shownMaxLength[x] = 4;
        }
    }
    // At most n cards in x and in every suit ranking above it.
    void atMostFromUp(SuitIndex x, int n) {
        for (SuitIndex y = std::min(x, 3); y >= 0; --y) maxLen(y, n);
    }
    // At most n cards in each of the three suits after x in suit order.
    void atMostInOthers(SuitIndex x, int n) {
        for (int k = 1; k <= 3; ++k) maxLen(((x + k) % 4 + 4) % 4, n);
    }
    void phase(BiddingPhase p) { g.bid.phase = p; }
    void explain(Explain id) { GiveExplanation(s, id); }

    // A natural suit opposite partner's notrump: weak at the two level and in
    // 3C, else forcing to game.
    void naturalSuitOverNotrump() {
        minLen(suit, 5);
        if (level == 2 || is(3, StrainOfSuit(Clubs))) {
            maxPts(5);
            phase(BiddingPhase::OpenerRebid);
        } else {
            minPts(13);
        }
    }
};

// The latest call of the seat before the one being read, from the auction record.
Call PreviousCallOf(const Game& g, Seat seat);

// A suit bid read by the rules of the later rounds.
struct NewSuitRules {
    bool lengthSixAtFourLevel = true;  // 4 at the one level, 5 at two and three, 6 higher
    bool cueBidTest = true;            // a new suit at game by a supported side starts cue-bids
    bool openerPoints = true;          // the opener's second suit limits or raises the points
};
void ReadSuitBidInLaterRounds(CallRead& r, const NewSuitRules& rules);

}  // namespace quorv::reading
