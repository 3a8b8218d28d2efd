// The constrained-deal search on two conditions: how many deals meet every
// constraint, the cost evaluations per deal, and deals per processor second.
//
//   constrained_bench [DEALS]   (default 1000; limits 200/50, dealer North)
//
// bench/dealer/a.dl and b.dl state the same conditions for Debian's `dealer`.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "model/constrained_search.h"

using namespace quorv;

namespace {

struct Condition {
    const char* name;
    DealConstraints k;
};

Condition A() {
    Condition c{"A: North and South balanced, N-S 25-30 points", {}};
    c.k.shapeClassTargets[North] = c.k.shapeClassTargets[South] = ShapeClassTarget::Balanced;
    c.k.bestLineChoice = BestLine::NorthSouth;
    c.k.bestLinePointsMin = 25;
    c.k.bestLinePointsMax = 30;
    return c;
}

Condition B() {
    Condition c{"B: North 4-4-3-2, East 5-4-3-1, South 5-3-3-2, West 4-4-3-2", {}};
    c.k.shapeTargets[North] = {4, 4, 3, 2};
    c.k.shapeTargets[East] = {5, 4, 3, 1};
    c.k.shapeTargets[South] = {5, 3, 3, 2};
    c.k.shapeTargets[West] = {4, 4, 3, 2};
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    RandomTable table;
    table.fill();
    for (const Condition& c : {A(), B()}) {
        Rng general;
        bool ns = false;
        int met = 0;
        long long evaluations = 0;
        const std::clock_t start = std::clock();
        for (int n = 1; n <= deals; ++n) {
            int index = static_cast<int>((static_cast<long long>(n) * 99) % kRandomTableSize);
            const SearchResult r =
                SearchConstrainedDeal(c.k, North, ns, general, TableDraws{table, index});
            met += r.bestCost == 0;
            evaluations += r.costEvaluations;
        }
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        std::printf(
            "%s\n  meeting every constraint: %d of %d\n  cost evaluations per deal: %.0f\n"
            "  deals/s: %.0f\n",
            c.name, met, deals, static_cast<double>(evaluations) / deals,
            seconds > 0 ? deals / seconds : 0.0);
    }
    return 0;
}
