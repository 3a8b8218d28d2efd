// Deals per second of the core dealing loop: random deals by number dealt
// straight into the four hands and evaluated (points, shape, distribution
// points and losers of every seat), as a caller does that deals many and
// keeps few; no pauses, captions or labels.
// With "tables" the loop also lays out every deal into the game's hand tables
// and evaluates those, as for a deal that is kept.
// Usage: deal_bench [deals [tables]]   (default 2000000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/game.h"
#include "model/random.h"

int main(int argc, char** argv) {
    using namespace quorv;
    long deals = argc > 1 ? std::atol(argv[1]) : 2000000;
    if (deals <= 0) deals = 1;
    const bool tables = argc > 2 && std::strcmp(argv[2], "tables") == 0;
    RandomTable table;
    table.fill();
    const DeckDrawer drawer(table);
    Game g;
    HandMasks hands;
    double checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (long n = 0; n < deals; ++n) {
        const int number = static_cast<int>(n % 10000) + 1;
        if (tables) {
            drawer.draw(number, g.deck);
            if (!FillHandTables(g)) return 1;
            EvaluateRows(g, false);
        } else {
            drawer.drawHands(number, g.dealer, hands);
            EvaluateHands(g, hands, false, g.eval);
        }
        checksum += g.eval[North].handPoints + g.eval[East].losers;
    }
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("deals: %ld  cpu seconds: %.3f  wall seconds: %.3f  checksum: %.1f%s\n", deals, cpu,
                wall, checksum, tables ? "  (with the hand tables)" : "");
    // Per second of processor time, so a busy machine does not lower the figure.
    std::printf("deals/s: %.0f\n", static_cast<double>(deals) / (cpu > 0 ? cpu : wall));
    return 0;
}
