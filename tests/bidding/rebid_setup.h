// North opened one of a suit and South answered; North, the engine, is to
// rebid. Only North's hand is dealt.
#pragma once

#include <string>

#include "bidding_fixture.h"

namespace quorv::test {

struct RebidSetup {
    const char* north;
    Call opening;
    Call answer;
    int answerMinPoints;
    int answerLength;  // South's shown length in the suit answered (the opened suit for a raise)
    int system;
    const char* switchOn = nullptr;  // one more switch of North-South's system
};

inline void PrepareRebid(BiddingTable& t, const RebidSetup& r) {
    Game& g = t.g;
    if (r.switchOn) t.systems[0][SwitchIndex(r.switchOn)] = true;
    g.lastCallBySeat[North] = r.opening;
    g.lastCallBySeat[South] = r.answer;
    g.lastCallBySeat[East] = g.lastCallBySeat[West] = Call::Pass();
    g.contract = r.answer;
    g.lastBidder = South;
    g.openerSeat = North;
    g.declarerSeat = South;
    g.bid.phase = BiddingPhase::OpenerRebid;
    g.bid.openingType = opening::OneSuit;
    g.bid.openerSuit = r.opening.strain - 1;
    g.shown[North].firstBidSuit = r.opening.strain - 1;
    g.shown[North].shownMinLength[r.opening.strain - 1] = 4;
    g.shown[North].shownMinPoints = 12;
    g.shown[South].shownMinPoints = r.answerMinPoints;
    if (r.answer.strain >= 1) g.shown[South].shownMinLength[r.answer.strain - 1] = r.answerLength;
    g.callCount = 4;
    g.setSeatRing(North);
}

// North's rebid for a setup, checked to have hit no guard.
inline Call AskRebid(BiddingTable& t, const RebidSetup& r) {
    PrepareRebid(t, r);
    const Call got = t.ask();
    EXPECT_EQ(t.g.bid.guardHits, 0) << t.g.bid.lastGuardReport;
    return got;
}

}  // namespace quorv::test
