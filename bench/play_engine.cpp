// The play engine alone: random deals from the deal table, every declarer and
// strain, played out with ChooseCard for all 52 cards. Prints deals per second,
// how often each rule decided, and a signature of the cards played (it changes
// only when the engine's choices change).
// Usage: play_engine [deals]   (default 2000)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "model/dealing.h"
#include "model/engine_context.h"
#include "play/apply_card.h"
#include "play/choose_card.h"

int main(int argc, char** argv) {
    using namespace quorv;
    long deals = argc > 1 ? std::atol(argv[1]) : 2000;
    if (deals <= 0) deals = 1;
    RandomTable table;
    table.fill();
    const DeckDrawer drawer(table);
    Game game;
    Rng rng;
    EngineContext engine{game, rng, EngineOptions{}};
    std::map<std::string, long> rules;
    uint64_t signature = 1469598103934665603ull;
    long cards = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0; n < deals; ++n) {
        Game& g = game;
        g = Game{};
        drawer.draw(static_cast<int>(n % 10000) + 1, g.deck);
        g.dealer = static_cast<Seat>(n % 4);
        if (!FillHandTables(g)) return 1;
        g.declarerSeat = static_cast<Seat>((n / 4) % 4);
        g.contractStrain = static_cast<StrainCode>((n / 16) % 5);
        g.contract = Call::Bid(static_cast<int>((n / 80) % 7) + 1, g.contractStrain);
        g.doubled = (n / 560) % 2 == 1;
        g.resetForPlayOutHand();
        for (auto& suit : g.relativeRank)
            for (int r = 0; r < 13; ++r) suit[r] = r;
        g.cardsLeftInSuit = {13, 13, 13, 13};
        Seat leader = g.openingLeader;
        for (; g.trickNumber <= 13; ++g.trickNumber) {
            g.trickRuffed = false;
            for (int k = 0; k < 4; ++k) {
                g.setSeatRing((leader + k) % 4);
                g.trickRecords[g.trickNumber - 1].position = k;
                const auto [suit, rank] = ChooseCard(engine);
                ++rules[g.play.rule];
                if (!ApplyPlayedCard(g, g.currentSeat, suit, rank)) return 2;
                signature =
                    (signature ^ static_cast<uint64_t>(suit * 13 + rank)) * 1099511628211ull;
                ++cards;
            }
            leader = GatherTrick(g);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld deals, %ld cards in %.3f s: %.0f deals/s, signature %016llx\n", deals, cards,
                seconds, deals / seconds, static_cast<unsigned long long>(signature));
    for (const auto& [rule, count] : rules) std::printf("  %-12s %ld\n", rule.c_str(), count);
    return 0;
}
