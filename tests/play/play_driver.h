// Random deals and a headless play loop for the engine's property and soak tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>

#include "model/engine_context.h"
#include "play/apply_card.h"
#include "play/choose_card.h"
#include "play/play_fixture.h"

namespace quorv::test {

// A size from the environment (a larger run from the command line), else the default.
inline int SizeFromEnv(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

struct RandomDeal {
    std::array<int8_t, 52> deck{};
    Seat dealer = 0;
    Seat declarer = 0;
    StrainCode strain = 0;
    int level = 1;
    bool doubled = false;
    bool redoubled = false;
    bool inference = false;  // bounds from what an auction could have shown
    bool rubber = true;
};

inline RandomDeal MakeRandomDeal(uint32_t seed) {
    std::mt19937 gen(seed);
    RandomDeal d;
    std::array<int, 52> cards;
    std::iota(cards.begin(), cards.end(), 0);
    std::shuffle(cards.begin(), cards.end(), gen);
    for (int i = 0; i < 52; ++i) d.deck[i] = static_cast<int8_t>(cards[i]);
    d.dealer = static_cast<Seat>(gen() % 4);
    d.declarer = static_cast<Seat>(gen() % 4);
    d.strain = static_cast<StrainCode>(gen() % 5);
    d.level = static_cast<int>(gen() % 7) + 1;
    int dbl = static_cast<int>(gen() % 4);
    d.doubled = dbl >= 2;
    d.redoubled = dbl == 3;
    d.inference = gen() % 2 == 0;
    d.rubber = gen() % 2 == 0;
    return d;
}

// Lays the deal out from the deck and prepares the play as PlayCard does.
inline void SetUpPlay(EngineContext& s, const RandomDeal& d) {
    Game& g = s.game;
    g = Game{};
    g.deck = d.deck;
    g.dealer = d.dealer;
    g.declarerSeat = d.declarer;
    g.contractStrain = d.strain;
    g.contract = Call::Bid(d.level, d.strain);
    g.doubled = d.doubled || d.redoubled;
    g.redoubled = d.redoubled;
    s.options.rubberMode = d.rubber;
    std::array<std::string, 4> hands;
    const std::string kRanks = "AKQJT98765432";
    std::array<std::array<std::string, 4>, 4> suits;
    for (int i = 0; i < 52; ++i) {
        Seat seat = (d.dealer + 1 + i / 13) % 4;
        suits[seat][SuitOfCode(d.deck[i])] += kRanks[RankOfCode(d.deck[i])];
    }
    for (Seat seat = 0; seat < 4; ++seat)
        hands[seat] =
            suits[seat][0] + "." + suits[seat][1] + "." + suits[seat][2] + "." + suits[seat][3];
    for (Seat seat = 0; seat < 4; ++seat) {
        if (!d.inference) continue;
        // What an auction might have shown: a range around the real length.
        for (SuitIndex x = 0; x < 4; ++x) {
            int n = static_cast<int>(suits[seat][x].size());
            if (n >= 4) g.shown[seat].shownMinLength[x] = n - 1;
            if (n <= 2) g.shown[seat].shownMaxLength[x] = n + 1;
        }
        for (SuitIndex x = 0; x < 4; ++x)
            if (suits[seat][x].size() >= 5 && g.shown[seat].firstBidSuit < 0)
                g.shown[seat].firstBidSuit = x;
    }
    Game laid = MakeGame(hands, d.strain, d.declarer, d.level);
    g.hands = laid.hands;
    g.lengthBySlot = laid.lengthBySlot;
    g.suitOrder = laid.suitOrder;
    g.slotOfSuit = laid.slotOfSuit;
    g.resetForPlayCard();
    g.hands = laid.hands;
    g.lengthBySlot = laid.lengthBySlot;
    g.suitOrder = laid.suitOrder;
    g.slotOfSuit = laid.slotOfSuit;
    g.resetForPlayOutHand();
}

// Called before each card with the card chosen, which it may replace; return
// false to stop before the card is played.
using CardObserver = std::function<bool(EngineContext&, int& suit, int& rank)>;

// Plays the deal with ChooseCard for every card, ReadSignal after a defender's
// third-hand card; returns the number of cards played.
inline int PlayDeal(EngineContext& s, const CardObserver& observe = {}) {
    Game& g = s.game;
    Seat leader = g.openingLeader;
    int cards = 0;
    for (; g.trickNumber <= 13; ++g.trickNumber) {
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        g.trickRuffed = false;
        t.leader = leader;
        for (int k = 0; k < 4; ++k) {
            g.setSeatRing((leader + k) % 4);
            t.position = k;
            g.play.side.attitudeSignals = g.play.side.suitPreferenceSignals = true;
            const Card card = ChooseCard(s);
            int suit = card.suit, rank = card.rank;
            if (observe && !observe(s, suit, rank)) return cards;
            if (!ApplyPlayedCard(g, g.currentSeat, suit, rank)) return cards;
            ++cards;
            if ((g.declarerSeat - g.currentSeat) % 2 != 0 && k == 2) ReadSignal(s);
        }
        leader = GatherTrick(g);
        if (leader < 0) return cards;
    }
    return cards;
}

}  // namespace quorv::test
