/*
 * Runs whole auctions with the engine in every seat over deals 1 to DealsToRun(300) under every
 * system pairing. It expects no failure and at least one auction, and prints the bids turned into
 * passes.
 */
#include <gtest/gtest.h>

#include "robustness_support.h"
#include "support/fake_view.h"

namespace quorv::test {
namespace {

// QUORV_BIDDING_DEALS=5000 runs the large version.
TEST(BiddingRobustness, EveryAuctionIsLegalEndsAndRepeats) {
    TestSession ts;
    int auctions = 0;
    std::map<std::string, int> turned;
    const std::string failure = RunRobustness(ts.s, 1, DealsToRun(300), &auctions, &turned);
    EXPECT_EQ(failure, "");
    PrintBidsTurnedIntoPasses(turned);
    EXPECT_GT(auctions, 0);
}

}  // namespace
}  // namespace quorv::test
