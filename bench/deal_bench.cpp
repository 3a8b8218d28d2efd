// Deals per second of the core dealing loop: the deck draw from a deal number,
// the hand tables and the four evaluation rows (no pauses, captions or labels).
// Usage: deal_bench [deals]   (default 2000000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/game.h"
#include "model/random.h"

int main(int argc, char** argv) {
    using namespace quorv;
    long deals = argc > 1 ? std::atol(argv[1]) : 2000000;
    if (deals <= 0) deals = 1;
    RandomTable table;
    table.fill();
    const DeckDrawer drawer(table);
    Game g;
    double checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (long n = 0; n < deals; ++n) {
        drawer.draw(static_cast<int>(n % 10000) + 1, g.deck);
        if (!FillHandTables(g)) return 1;
        EvaluateRows(g, false);
        checksum += g.eval[North].handPoints + g.eval[East].losers;
    }
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("deals: %ld  cpu seconds: %.3f  wall seconds: %.3f  checksum: %.1f\n", deals, cpu,
                wall, checksum);
    // Per second of processor time, so a busy machine does not lower the figure.
    std::printf("deals/s: %.0f\n", static_cast<double>(deals) / (cpu > 0 ? cpu : wall));
    return 0;
}
