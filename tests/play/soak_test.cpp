// Whole deals played by the engine: legality, conservation and determinism.
// QUORV_PLAY_SOAK_DEALS=5000 runs a larger soak.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <vector>

#include "play/other_table.h"
#include "play/play_driver.h"
#include "support/engine_rig.h"

namespace quorv {
namespace {

using test::MakeRandomDeal;
using test::PlayDeal;
using test::SetUpPlay;

// Compares the six listed fields of trick records 0 to 12; any other field of TrickRecord, such as
// position, is not compared.
bool SameTricks(const Game& a, const Game& b) {
    for (int t = 0; t < 13; ++t) {
        const TrickRecord &x = a.trickRecords[t], &y = b.trickRecords[t];
        if (x.rankBySeat != y.rankBySeat || x.suitBySeat != y.suitBySeat ||
            x.suitLed != y.suitLed || x.winningRank != y.winningRank ||
            x.winningSeat != y.winningSeat || x.leader != y.leader)
            return false;
    }
    return true;
}

// Result of one play-through: each card as suit * 13 + rank in play order, the random draws used,
// and the tricks won by each side.
struct Played {
    std::vector<int> cards;
    uint64_t draws = 0;
    int ns = 0, ew = 0;
};

// Sets the deal up again and reseeds the generator, so a second call with the same deal and seed
// must give the same cards. The callback checks each chosen card before returning true; rules is
// null on the repeat run, so the counts cover each deal once.
Played PlayOnce(test::EngineRig& rig, const test::RandomDeal& d, uint32_t seed,
                std::map<std::string, int>* rules) {
    EngineContext& s = rig.ctx;
    SetUpPlay(s, d);
    s.rng.seed(seed);
    Played out;
    PlayDeal(s, [&](EngineContext& ss, int& suit, int& rank) {
        const Game& g = ss.game;
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        EXPECT_TRUE(HoldsCard(g, g.currentSeat, suit, rank)) << "deal " << seed;
        // No seat has a suit recorded yet in this trick, so this card leads and is exempt from the
        // follow-suit check.
        bool led = std::count_if(t.suitBySeat.begin(), t.suitBySeat.end(),
                                 [](int x) { return x >= 0; }) == 0;
        if (!led && g.lengthInPlay(g.currentSeat, t.suitLed) > 0) {
            EXPECT_EQ(suit, t.suitLed) << "deal " << seed << " rule " << g.play.rule;
        }
        EXPECT_STRNE(g.play.rule, "fallback") << "deal " << seed;
        if (rules) ++(*rules)[g.play.rule];
        // Example: suit 2, rank 5 is stored as 31; values run from 0 to 51.
        out.cards.push_back(suit * 13 + rank);
        return true;
    });
    // The draw count is taken after the whole deal, so the repeat check covers how many random
    // numbers were used, not only the cards.
    out.draws = s.rng.draws();
    out.ns = s.game.tricksNS;
    out.ew = s.game.tricksEW;
    return out;
}

TEST(PlaySoak, RandomDealsPlayLegallyAndRepeatExactly) {
    const int deals = test::SizeFromEnv("QUORV_PLAY_SOAK_DEALS", 200);
    test::EngineRig rig;
    std::map<std::string, int> rules;
    for (int i = 0; i < deals; ++i) {
        // Seeds start at 1000 here, 5000 in the next test and 1 in the other-table test, so the
        // three tests play different deals.
        const uint32_t seed = 1000u + static_cast<uint32_t>(i);
        const test::RandomDeal d = MakeRandomDeal(seed);
        Played first = PlayOnce(rig, d, seed, &rules);
        const Game& g = rig.game;
        ASSERT_EQ(first.cards.size(), 52u) << "deal " << seed;
        EXPECT_EQ(first.ns + first.ew, 13);
        // trickRecords is indexed by trickNumber - 1, so trickNumber is 1-based and reaches 14
        // after the thirteenth trick.
        EXPECT_EQ(g.trickNumber, 14);
        for (SuitIndex x = 0; x < 4; ++x) {
            EXPECT_EQ(g.cardsLeftInSuit[x], 0);
            // Once a suit is gone, every rank of it must read -1.
            for (int r = 0; r < 13; ++r) EXPECT_EQ(g.relativeRank[x][r], -1);
        }
        // Every fourth deal (0, 4, 8, ...) is replayed: 50 of the default 200.
        if (i % 4 == 0) {
            Played again = PlayOnce(rig, d, seed, nullptr);
            EXPECT_EQ(again.cards, first.cards) << "deal " << seed;
            EXPECT_EQ(again.draws, first.draws);
        }
    }
    std::cout << "rule ids over " << deals << " deals:\n";
    for (const auto& [rule, n] : rules) std::cout << "  " << rule << " " << n << "\n";
}

TEST(PlaySoak, ChooseCardLeavesThePlayTablesAlone) {
    const int deals = test::SizeFromEnv("QUORV_PLAY_SOAK_DEALS", 200) / 4;
    test::EngineRig rig;
    for (int i = 0; i < deals; ++i) {
        const uint32_t seed = 5000u + static_cast<uint32_t>(i);
        SetUpPlay(rig.ctx, MakeRandomDeal(seed));
        test::PlayDeal(rig.ctx, [&](EngineContext& ss, int&, int&) {
            // The Game is copied before ChooseCard so every play table can be compared after it;
            // only the choice is made, and the card is played by the driver.
            Game before = ss.game;
            ChooseCard(ss);
            const Game& g = ss.game;
            EXPECT_TRUE(test::SameHands(g.handsInPlay, before.handsInPlay));
            EXPECT_EQ(g.lengthInPlayBySlot, before.lengthInPlayBySlot);
            EXPECT_EQ(g.relativeRank, before.relativeRank);
            EXPECT_EQ(g.cardsLeftInSuit, before.cardsLeftInSuit);
            EXPECT_TRUE(SameTricks(g, before));
            EXPECT_EQ(g.tricksNS, before.tricksNS);
            EXPECT_EQ(g.tricksEW, before.tricksEW);
            EXPECT_EQ(g.trickRuffed, before.trickRuffed);
            return true;
        });
    }
}

TEST(PlayOutOtherTable, PlaysThirteenTricksFromTheDeck) {
    test::EngineRig rig;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetUpPlay(rig.ctx, MakeRandomDeal(seed));
        Game& g = rig.game;
        g.shown = {};  // nothing known: the bounds open at 13
        PlayOutOtherTable(rig.ctx);
        EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
        EXPECT_EQ(g.trickNumber, 14);
        // Every seat's signalledSuit must read -1 after the play-out.
        EXPECT_EQ(g.signalledSuit, (std::array<SuitIndex, 4>{-1, -1, -1, -1}));
        for (SuitIndex x = 0; x < 4; ++x) EXPECT_EQ(g.cardsLeftInSuit[x], 0);
    }
}

}  // namespace
}  // namespace quorv
