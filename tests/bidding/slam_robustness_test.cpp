#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bidding_fixture.h"
#include "robustness_support.h"
#include "support/fake_view.h"

namespace quorv::test {
namespace {

// One side holds slam values together.
bool SlamValues(const Game& g) {
    const auto& e = g.eval;
    return e[North].handPoints + e[South].handPoints >= 31 ||
           e[East].handPoints + e[West].handPoints >= 31;
}

struct SlamRun {
    std::string failure;
    int deals = 0;
    std::map<std::string, int> rules;  // slam rules by routine name
};

// Up to `wanted` slam deals of the numbered deals, bid by system `system` on
// both sides; each auction must be legal, end, and repeat.
SlamRun RunSlamDeals(Session& s, int system, int wanted) {
    DeckDrawer drawer(s.randomTable);
    SlamRun run;
    for (int n = 1; n <= s.game.maxRandomDealNumber && run.deals < wanted; ++n) {
        LayOutDeal(s, drawer, n, system, system);
        if (!SlamValues(s.game)) continue;
        ++run.deals;
        const AuctionCheck one = RunCheckedAuction(s, n, system, system);
        if (!one.failure.empty()) {
            run.failure = one.failure;
            break;
        }
        LayOutDeal(s, drawer, n, system, system);
        if (RunCheckedAuction(s, n, system, system).calls != one.calls) {
            run.failure = "deal " + std::to_string(n) + " gave two different auctions";
            break;
        }
        for (const std::string& rule : one.rules) {
            const std::string routine = rule.substr(0, rule.find(':'));
            for (const char* slam :
                 {"PlaceSlamWithFit", "InvestigateSlam", "AskForKings", "AnswerBlackwood",
                  "AnswerGerber", "AnswerDopi", "AnswerQueenRelay"})
                if (routine == slam) ++run.rules[routine];
        }
    }
    return run;
}

// QUORV_BIDDING_DEALS=2000 runs the large version.
TEST(SlamRobustness, SlamDealsBidLegallyUnderEverySystem) {
    const int wanted = DealsToRun(60);
    std::map<std::string, int> used;
    for (int system = 0; system < 3; ++system) {
        TestSession ts;
        const SlamRun run = RunSlamDeals(ts.s, system, wanted);
        EXPECT_EQ(run.failure, "") << "system " << system;
        EXPECT_GT(run.deals, 0);
        for (const auto& [rule, count] : run.rules) used[rule] += count;
    }
    // Plain Blackwood in place of Roman Key Card, with cue-bids and Gerber.
    TestSession ts;
    ConventionSet& plain = ts.s.settings.systems[2];
    plain[SwitchIndex("romanKeyCard")] = false;
    plain[SwitchIndex("blackwood")] = true;
    const SlamRun run = RunSlamDeals(ts.s, 2, wanted);
    EXPECT_EQ(run.failure, "") << "plain Blackwood";
    for (const auto& [rule, count] : run.rules) used[rule] += count;

    EXPECT_GT(used["PlaceSlamWithFit"] + used["InvestigateSlam"], 0);
    EXPECT_GT(used["AnswerBlackwood"], 0);
}

}  // namespace
}  // namespace quorv::test
