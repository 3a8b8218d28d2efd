/*
 * Runs whole random auctions with competition and Lebensohl on in every system, once per 1NT
 * defence, through RunRobustness, and prints the bids it turned into passes. A second test counts
 * non-pass calls by the side that did not open, showing the runs reach competitive auctions.
 */
#include <gtest/gtest.h>

#include "bidding/bidding_fixture.h"
#include "bidding/robustness_support.h"
#include "support/fake_view.h"

namespace quorv::test {
namespace {

// Every system with competition on, Lebensohl on and one notrump defence.
void UseVariant(Settings& st, const char* defence) {
    const char* defences[] = {"oneNTDefenceNatural", "oneNTDefenceAstro", "oneNTDefenceLandy",
                              "oneNTDefenceCappelletti"};
    for (ConventionSet& set : st.systems) {
        set[SwitchIndex("interference")] = true;
        set[SwitchIndex("lebensohl")] = true;
        // Every defence switch is written, so the named one ends on and the other three off; a
        // name outside the list would leave all four off.
        for (const char* d : defences) set[SwitchIndex(d)] = std::string_view(d) == defence;
    }
}

class CompetitiveRobustness : public testing::TestWithParam<const char*> {};

// QUORV_BIDDING_DEALS=5000 runs the large version.
TEST_P(CompetitiveRobustness, EveryAuctionIsLegalEndsAndRepeats) {
    TestSession ts;
    UseVariant(ts.s.settings, GetParam());
    int auctions = 0;
    std::map<std::string, int> turned;
    const std::string failure = RunRobustness(ts.s, 1, DealsToRun(60), &auctions, &turned);
    EXPECT_EQ(failure, "");
    PrintBidsTurnedIntoPasses(turned);
    EXPECT_GT(auctions, 0);
}

// The runs above only mean something when the defenders do come in.
TEST(CompetitiveRobustness, DefendersComeIn) {
    TestSession ts;
    UseVariant(ts.s.settings, "oneNTDefenceCappelletti");
    DeckDrawer drawer(ts.s.randomTable);
    int defenderCalls = 0;
    for (int n = 1; n <= 60; ++n) {
        LayOutDeal(ts.s, drawer, n, 0, 1);
        const AuctionCheck a = RunCheckedAuction(ts.s, n, 0, 1);
        ASSERT_EQ(a.failure, "");
        int openerSide = -1;
        for (size_t i = 0; i < a.calls.size(); ++i) {
            // Sides alternate from the first caller: with firstCaller 3, calls 0 and 1 fall on
            // sides 1 and 0.
            const int side = static_cast<int>((ts.s.game.firstCaller + i) % 2);
            // The first bid fixes the opening side; after it, every call by the other side that is
            // not a pass counts, doubles as well as bids.
            if (openerSide < 0 && a.calls[i].isBid())
                openerSide = side;
            else if (openerSide >= 0 && side != openerSide && !a.calls[i].isPass())
                ++defenderCalls;
        }
    }
    EXPECT_GT(defenderCalls, 5);
}

INSTANTIATE_TEST_SUITE_P(Defences, CompetitiveRobustness,
                         testing::Values("oneNTDefenceNatural", "oneNTDefenceAstro",
                                         "oneNTDefenceLandy", "oneNTDefenceCappelletti"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quorv::test
