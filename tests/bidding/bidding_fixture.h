// A bidding table for tests: a deal from a PBN deal string, dealer,
// vulnerability and both sides' systems; the engine asked for calls one at a
// time, with the calls booked as the auction loop books them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "model/engine_context.h"
#include "model/evaluation.h"
#include "settings/settings.h"
#include "support/engine_rig.h"
#include "support/phase_print.h"

namespace quorv::test {

// The three default systems (sets 0, 1, 2).
inline std::array<ConventionSet, 3> DefaultSystems() { return DefaultConventionSets(); }

// A test name from a row's description.
inline std::string RowName(std::string n) {
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}
#define QUORV_ROW_NAMES [](const auto& info) { return ::quorv::test::RowName(info.param.name); }

// Index of a switch by name, for tests that turn one on or off.
inline int SwitchIndex(std::string_view name) {
    static constexpr std::string_view kNames[] = {
#define QUORV_NAME_SWITCH(name) #name,
        QUORV_CONVENTION_SWITCHES(QUORV_NAME_SWITCH)
#undef QUORV_NAME_SWITCH
    };
    for (int k = 0; k < 48; ++k)
        if (kNames[k] == name) return k;
    ADD_FAILURE() << "no switch " << name;
    return 0;
}

inline int RankFromChar(char c) {
    static constexpr std::string_view kRanks = "AKQJT98765432";
    auto p = kRanks.find(c);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

inline Seat SeatFromChar(char c) {
    switch (c) {
        case 'N':
            return North;
        case 'E':
            return East;
        case 'S':
            return South;
        default:
            return West;
    }
}

// Lays out one seat's hand and its slot tables.
inline void SetHand(Game& g, Seat seat, const std::array<std::vector<int>, 4>& suits) {
    std::array<int, 4> lengths{};
    for (SuitIndex x = 0; x < 4; ++x) {
        auto cards = suits[x];
        std::sort(cards.begin(), cards.end());
        g.hands[seat][x].fill(MaybeRank::None());
        for (size_t i = 0; i < cards.size() && i < 13; ++i) g.hands[seat][x][i] = cards[i];
        lengths[x] = static_cast<int>(cards.size());
    }
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return lengths[a] > lengths[b]; });
    for (int slot = 0; slot < 4; ++slot) {
        g.suitOrder[seat][slot] = order[slot];
        g.slotOfSuit[seat][order[slot]] = slot;
        g.lengthBySlot[seat][slot] = lengths[order[slot]];
    }
}

// "N:AKQ2.KJ3.Q92.A87 ..." (seats clockwise from the first; "-" for a hand
// left empty).
inline void DealPbn(Game& g, std::string_view pbn) {
    Seat seat = SeatFromChar(pbn[0]);
    std::string_view rest = pbn.substr(2);
    for (int h = 0; h < 4; ++h) {
        auto end = rest.find(' ');
        std::string_view hand = rest.substr(0, end);
        std::array<std::vector<int>, 4> suits;
        int suit = 0;
        for (char c : hand) {
            if (c == '.')
                ++suit;
            else if (RankFromChar(c) >= 0 && suit < 4)
                suits[suit].push_back(RankFromChar(c));
        }
        SetHand(g, seat, suits);
        seat = NextSeat(seat);
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
    }
}

// The evaluation of every seat, without a fit.
inline void EvaluateForTest(Game& g) { EvaluateRows(g, false); }

struct BiddingTable {
    EngineRig rig;
    EngineContext& s = rig.ctx;
    Game& g = rig.game;
    std::array<ConventionSet, 2> systems;  // North-South, East-West
    int passCount = 0;

    explicit BiddingTable(std::string_view pbn = "", Seat dealer = North, bool nsVul = false,
                          bool ewVul = false, int nsSystem = 0, int ewSystem = 0) {
        auto sets = DefaultSystems();
        systems = {sets[nsSystem], sets[ewSystem]};
        g.dealer = g.firstCaller = dealer;
        g.seatNotVulnerable = {!nsVul, !ewVul, !nsVul, !ewVul};
        g.resetTable();
        if (!pbn.empty()) {
            DealPbn(g, pbn);
            EvaluateForTest(g);
        }
        start();
    }

    void start() {
        ResetAuction(g);
        g.setSeatRing(g.dealer);
        g.bid.phase = BiddingPhase::NotOpened;
        g.callCount = 0;
        g.lastBidder = 0;
        passCount = 0;
        prepare();
    }

    // Turns one switch of a side's system on or off.
    void setSwitch(int side, std::string_view name, bool on) {
        systems[side][SwitchIndex(name)] = on;
        prepare();
    }

    // The switches and thresholds of the seat to call.
    void prepare() {
        const int side = g.currentSeat % 2;
        ApplyConventionSets(g, systems[side], systems[1 - side]);
        SetPointThresholds(g);
    }

    // The engine's call for the seat to call, not yet booked.
    Call ask() {
        prepare();
        g.callWasBid = false;
        ChooseCall(s);
        for (SeatInference& si : g.shown)
            if (si.shownMinPoints > si.shownMaxPoints) si.shownMinPoints = si.shownMaxPoints;
        return g.lastCallBySeat[g.currentSeat];
    }

    // Books the call in lastCallBySeat of the seat to call and moves on.
    void book() {
        const Call c = g.lastCallBySeat[g.currentSeat];
        ++g.callCount;
        AuctionEntry& e = g.auction[g.callCount - 1];
        e.seat = g.currentSeat;
        e.strain = c.strain;
        e.levelCode = c.level;
        e.level = c.isBid() ? c.bidLevel() : 0;
        ++passCount;
        if (c.isBid()) {
            g.contract = c;
            g.lastBidder = g.currentSeat;
            g.doubled = g.redoubled = false;
            passCount = 1;
        } else if (c.isDouble()) {
            g.doubled = true;
            g.doublerSeat = g.currentSeat;
            passCount = 1;
        } else if (c.isRedouble()) {
            g.redoubled = true;
            passCount = 1;
        }
        g.setSeatRing(NextSeat(g.currentSeat));
        prepare();
    }

    // The engine calls and the call is booked.
    Call call() {
        Call c = ask();
        book();
        return c;
    }

    // A call made without the engine (an opponent's call in a test).
    void force(Call c) {
        g.lastCallBySeat[g.currentSeat] = c;
        g.callWasBid = !c.isPass();
        book();
    }

    bool ended() const { return passCount >= 4; }
};

// North opened and South answered (opponents passing); North is to rebid.
inline void SetUpOpenerRebid(BiddingTable& t, Call opening, Call answer, int openingType) {
    Game& g = t.g;
    g.lastCallBySeat[North] = opening;
    g.lastCallBySeat[South] = answer;
    g.lastCallBySeat[East] = g.lastCallBySeat[West] = Call::Pass();
    g.contract = answer.isBid() ? answer : opening;
    g.lastBidder = answer.isBid() ? South : North;
    g.openerSeat = North;
    g.declarerSeat = South;
    g.bid.phase = BiddingPhase::OpenerRebid;
    g.bid.openingType = openingType;
    g.bid.openerSuit = opening.strain - 1;
}

}  // namespace quorv::test
