// Whole auctions by the engine for four seats over numbered deals, checking
// what must hold after every call. Shared by the ctest run and the larger runs.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/engine.h"
#include "flow/call_step.h"
#include "flow/session.h"
#include "model/dealing.h"
#include "model/evaluation.h"
#include "settings/settings.h"

namespace quorv::test {

// The number of deals of a run: the environment's QUORV_BIDDING_DEALS (or the
// variable named), else `fallback`.
inline int DealsToRun(int fallback, const char* variable = "QUORV_BIDDING_DEALS") {
    const char* v = std::getenv(variable);
    int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

struct AuctionCheck {
    std::vector<Call> calls;
    std::vector<std::string> rules;                 // the rule that wrote each call
    std::vector<std::string> bidsTurnedIntoPasses;  // the rules whose bid became a pass
    std::string failure;                            // empty when every call was sound
};

inline std::string CallText(Call c) {
    if (c.isPass()) return "P";
    if (c.isDouble()) return "X";
    if (c.isRedouble()) return "XX";
    if (c.isBid()) return std::to_string(c.bidLevel()) + "NSHDC"[c.strain];
    return "?" + std::to_string(c.strain) + "," + std::to_string(c.level);
}

// Lays out deal `number` with dealer and vulnerability from its board number.
inline void LayOutDeal(Session& s, const DeckDrawer& drawer, int number, int nsSystem,
                       int ewSystem) {
    Game& g = s.game;
    g.randomDealNumber = number;
    s.settings.systemWeA = nsSystem;
    s.settings.systemTheyA = ewSystem;
    s.settings.hideMessages = true;
    g.humanSeatPlusOne = 0;
    g.dealer = g.firstCaller = number % 4;
    Deck deck{};
    drawer.draw(number, deck);
    g.deck = deck;
    g.resetTable();
    FillHandTables(g);
    SetBoardVulnerability(g);
    // The shape class reads the switches in force: take the dealer's side's.
    g.setSeatRing(g.dealer);
    s.engines.applyBiddingSystem(s);
    EvaluateRows(g, false);
}

// One auction with the engine for all four seats.
inline AuctionCheck RunCheckedAuction(Session& s, int number, int nsSystem, int ewSystem) {
    Game& g = s.game;
    s.settings.systemWeA = nsSystem;
    s.settings.systemTheyA = ewSystem;
    s.settings.hideMessages = true;
    g.humanSeatPlusOne = 0;
    AuctionCheck out;
    AuctionCounter a;
    StartAuction(s, a);
    auto fail = [&](Seat seat, int phase, const std::string& what) {
        std::ostringstream m;
        m << what << ": deal " << number << ", systems " << nsSystem << "/" << ewSystem
          << ", dealer " << g.dealer << ", seat " << seat << ", phase " << phase << ", rule "
          << g.bid.rule << ", auction";
        for (Call c : out.calls) m << ' ' << CallText(c);
        if (!g.bid.lastGuardReport.empty()) m << " (" << g.bid.lastGuardReport << ")";
        out.failure = m.str();
    };
    while (!a.ended()) {
        if (g.callCount >= kMaxCalls) {
            fail(g.currentSeat, static_cast<int>(g.bid.phase), "the auction never ends");
            break;
        }
        const Seat seat = g.currentSeat;
        const int phase = static_cast<int>(g.bid.phase);
        const CallStepResult r = CallStep(s, a);
        out.calls.push_back(r.call);
        out.rules.emplace_back(g.bid.rule);
        if (g.bid.bidTurnedIntoPass[0] != '\0')
            out.bidsTurnedIntoPasses.emplace_back(g.bid.bidTurnedIntoPass);
        if (!r.engineCallWasLegal || g.bid.guardHits != 0) {
            fail(seat, phase, "an illegal call");
            break;
        }
        if (g.bid.phase < BiddingPhase::NotOpened || g.bid.phase > BiddingPhase::LaterRounds) {
            fail(seat, phase, "phase out of range");
            break;
        }
        for (const SeatInference& si : g.shown) {
            if (si.shownMinPoints > si.shownMaxPoints) {
                fail(seat, phase, "shown minimum above maximum");
                break;
            }
        }
        if (!out.failure.empty()) break;
    }
    return out;
}

// How often each rule's bid was turned into a pass, one line per rule; so a new
// site shows in the output of a run.
inline void PrintBidsTurnedIntoPasses(const std::map<std::string, int>& counts) {
    for (const auto& [rule, n] : counts)
        std::printf("bid turned into a pass: %s, %d times\n", rule.c_str(), n);
}

// Deals first..last under every pairing of the three default systems, each
// auction twice; the first failure, or empty. Counts by rule the bids turned
// into passes when `turned` is given.
inline std::string RunRobustness(Session& s, int first, int last, int* auctions = nullptr,
                                 std::map<std::string, int>* turned = nullptr) {
    DeckDrawer drawer(s.randomTable);
    int count = 0;
    for (int ns = 0; ns < 3; ++ns) {
        for (int ew = 0; ew < 3; ++ew) {
            for (int n = first; n <= last; ++n) {
                LayOutDeal(s, drawer, n, ns, ew);
                AuctionCheck one = RunCheckedAuction(s, n, ns, ew);
                if (!one.failure.empty()) return one.failure;
                if (turned)
                    for (const std::string& rule : one.bidsTurnedIntoPasses) ++(*turned)[rule];
                LayOutDeal(s, drawer, n, ns, ew);
                AuctionCheck two = RunCheckedAuction(s, n, ns, ew);
                if (two.calls != one.calls)
                    return "deal " + std::to_string(n) + " gave two different auctions";
                count += 2;
            }
        }
    }
    if (auctions) *auctions = count;
    return "";
}

}  // namespace quorv::test
