/*
 * Tests the auction helpers on a Game built by Over, in which South calls over West's last bid.
 * The helpers cover the cheapest legal level for a suit or notrump, whether a bid stands, and
 * writing a bid. They also give the highest suit bid and suit ranking, and turn a bid that is too
 * low into a pass. Another rule allows a double only of the opponents' undoubled bid.
 */
#include "bidding/auction_terms.h"

#include <gtest/gtest.h>

#include <string>

namespace quorv::test {
namespace {

// South to call over a bid of West's.
Game Over(Call contract) {
    Game g;
    g.contract = contract;
    g.lastBidder = West;
    g.currentSeat = South;
    g.callWasBid = true;  // as ChooseCall leaves it before a routine runs
    return g;
}

// One case: the suit to bid over a contract and the level that the cheapest legal bid should have.
struct CheapestRow {
    const char* name;
    Call contract;
    SuitIndex suit;  // NoSuit: notrump
    int level;       // the cheapest bid level
};

// Over 1H, spades and notrump come at level 1, while hearts and diamonds need level 2. Over 1NT,
// everything needs level 2. Over 6S, clubs needs 7.
const CheapestRow kCheapest[] = {
    {"spades over 1H", Call::Bid(1, StrainOfSuit(Hearts)), Spades, 1},
    {"hearts over 1H", Call::Bid(1, StrainOfSuit(Hearts)), Hearts, 2},
    {"diamonds over 1H", Call::Bid(1, StrainOfSuit(Hearts)), Diamonds, 2},
    {"notrump over 1H", Call::Bid(1, StrainOfSuit(Hearts)), NoSuit, 1},
    {"spades over 1NT", Call::Bid(1, StrainNotrump), Spades, 2},
    {"notrump over 1NT", Call::Bid(1, StrainNotrump), NoSuit, 2},
    {"hearts over 2C", Call::Bid(2, StrainOfSuit(Clubs)), Hearts, 2},
    {"clubs over 2C", Call::Bid(2, StrainOfSuit(Clubs)), Clubs, 3},
    {"clubs over 6S", Call::Bid(6, StrainOfSuit(Spades)), Clubs, 7},
};

TEST(AuctionTerms, CheapestLevelIsTheLowestBidThatStands) {
    for (const CheapestRow& r : kCheapest) {
        SCOPED_TRACE(r.name);
        Game g = Over(r.contract);
        const LevelCode cheapest = CheapestLevel(g, r.suit);
        EXPECT_EQ(LevelOfCode(cheapest), r.level);
        // A negative suit, as NoSuit, maps to the notrump strain.
        const StrainCode strain = r.suit < 0 ? StrainNotrump : StrainOfSuit(r.suit);
        EXPECT_TRUE(BidStands(g, strain, cheapest));
        EXPECT_FALSE(BidStands(g, strain, cheapest + 1));
        // The bid written at that level stands, with either helper.
        Game h = g;
        EXPECT_TRUE(Bid(h, r.suit, cheapest, "test"));
        EXPECT_EQ(h.lastCallBySeat[South], (Call{strain, cheapest}));
        BidSuit(g, r.suit, cheapest, "test");
        EXPECT_EQ(g.lastCallBySeat[South], h.lastCallBySeat[South]);
    }
}

TEST(AuctionTerms, HighestSuitAndRanking) {
    // Neither an empty contract nor a notrump contract has a highest suit.
    EXPECT_EQ(HighestSuit(Over(Call::None())), NoSuit);
    EXPECT_EQ(HighestSuit(Over(Call::Bid(3, StrainNotrump))), NoSuit);
    EXPECT_EQ(HighestSuit(Over(Call::Bid(2, StrainOfSuit(Diamonds)))), Diamonds);
    // Notrump outranks a suit bid at its level; as a suit it ranks above none.
    const Game g = Over(Call::Bid(1, StrainOfSuit(Clubs)));
    EXPECT_TRUE(Outranks(g, NoSuit));
    EXPECT_FALSE(RanksAbove(NoSuit, Clubs));
    EXPECT_TRUE(RanksAbove(Spades, Clubs));
    EXPECT_FALSE(RanksAbove(Clubs, NoSuit));
}

TEST(AuctionTerms, BidTooLowBecomesAPass) {
    Game g = Over(Call::Bid(2, StrainOfSuit(Hearts)));
    // 1NT cannot be bid over 2H, so a pass is written and the reason is kept in bidTurnedIntoPass.
    EXPECT_FALSE(BidNotrump(g, LevelCodeOf(1), "test"));
    EXPECT_EQ(g.lastCallBySeat[South], Call::Pass());
    EXPECT_EQ(std::string(g.bid.bidTurnedIntoPass), "test");
    // Restores the flag Over sets, before the legal 2NT is tried.
    g.callWasBid = true;
    EXPECT_TRUE(BidNotrump(g, LevelCodeOf(2), "test"));
    EXPECT_EQ(g.lastCallBySeat[South], Call::Bid(2, StrainNotrump));
}

TEST(AuctionTerms, DoubleOnlyOfTheOpponentsUndoubledBid) {
    struct Row {
        const char* name;
        Seat lastBidder;
        bool doubled;
        bool doubles;
    };
    // West is South's opponent and North its partner; East's bid already doubled may not be
    // doubled again.
    const Row rows[] = {
        {"opponents' bid", West, false, true},
        {"partner's bid", North, false, false},
        {"already doubled", East, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Game g = Over(Call::Bid(1, StrainOfSuit(Spades)));
        g.lastBidder = r.lastBidder;
        g.doubled = r.doubled;
        EXPECT_EQ(CanDouble(g), r.doubles);
        // The rule text is recorded whether the result is a double or a pass.
        EXPECT_EQ(DoubleOrPass(g, "rule"), r.doubles);
        EXPECT_EQ(g.lastCallBySeat[South], r.doubles ? Call::Double() : Call::Pass());
        EXPECT_EQ(std::string(g.bid.rule), "rule");
    }
}

}  // namespace
}  // namespace quorv::test
