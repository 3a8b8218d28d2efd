/*
 * These tests check the Game reset methods, each of which should write only its own set of fields.
 * Dirty fills every table with values different from any reset value; one reset runs, and the
 * tests check what changed and what was kept. Further tests check the auction record's size, call
 * codes and their order, and MaybeRank, whose empty value compares false under every operator.
 */
#include "model/game.h"

#include <gtest/gtest.h>

using namespace quorv;

namespace {

// A game with every table written away from its reset value.
Game Dirty() {
    // The shown entry is {11, 15, {4,1,2,0}, {6,5,4,3}, 2, 1, Hearts, Clubs}. The tests read these
    // positions back as the minimum and maximum points, the minimum and maximum lengths, then aces
    // and kings shown, then the first and second bid suits. The length arrays reappear at 690 as
    // the play's limits.
    Game g;
    g.contractStrain = 3;
    g.doubled = g.redoubled = true;
    for (Seat s = 0; s < 4; ++s) {
        g.eval[s] = {12.5f, 3, 7.5f, ShapeClass::TwoSuited};
        g.lengthBySlot[s] = {5, 4, 3, 1};
        g.suitOrder[s] = {1, 0, 2, 3};
        g.slotOfSuit[s] = {1, 0, 2, 3};
        g.hands[s][0][0] = 2;
        g.shown[s] = {11, 15, {4, 1, 2, 0}, {6, 5, 4, 3}, 2, 1, Hearts, Clubs};
    }
    // At 622 the contract is compared with Call::Bid(4, 1), and the test expects that to be the
    // same call as this one.
    g.contract = Call::Bid(4, StrainOfSuit(Spades));
    g.lastCallBySeat.fill(Call::Pass());
    g.doublerSeat = 2;
    g.auction[0] = {North, 1, "spades", 1, 6};
    g.callCount = 1;
    g.trickRecords[0].rankBySeat = {1, 2, 3, 4};
    g.trickRecords[0].suitBySeat = {0, 0, 0, 0};
    g.trickRecords[0].leader = 1;
    return g;
}

// After resetTable, points, losers, slot lengths, suitOrder, hands and the shown ranges are reset.
// distributionPoints, shapeClass, slotOfSuit and the bid suits keep their Dirty values. So
// suitOrder returns to {0,1,2,3} while slotOfSuit stays {1,0,2,3}, and the two no longer agree.
TEST(GameReset, ResetTableWritesExactlyItsRow) {
    Game g = Dirty();
    g.resetTable();
    EXPECT_EQ(g.contractStrain, 0);
    EXPECT_FALSE(g.doubled);
    EXPECT_FALSE(g.redoubled);
    for (Seat s = 0; s < 4; ++s) {
        EXPECT_EQ(g.eval[s].handPoints, 0);
        EXPECT_EQ(g.eval[s].losers, 0);
        // Kept until the next evaluation.
        EXPECT_EQ(g.eval[s].distributionPoints, 3);
        EXPECT_EQ(g.eval[s].shapeClass, ShapeClass::TwoSuited);
        EXPECT_EQ(g.lengthBySlot[s], (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(g.suitOrder[s], (std::array<int, 4>{0, 1, 2, 3}));
        EXPECT_EQ(g.slotOfSuit[s], (std::array<int, 4>{1, 0, 2, 3}));  // not reset
        EXPECT_FALSE(g.hands[s][0][0].has());
        EXPECT_EQ(g.shown[s].shownMinPoints, 0);
        EXPECT_EQ(g.shown[s].shownMaxPoints, 40);
        EXPECT_EQ(g.shown[s].acesShown, -1);
        EXPECT_EQ(g.shown[s].kingsShown, -1);
        EXPECT_EQ(g.shown[s].shownMinLength, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(g.shown[s].shownMaxLength, (std::array<int, 4>{9, 9, 9, 9}));
        EXPECT_EQ(g.shown[s].firstBidSuit, Hearts);  // only ResetAuction clears the bid suits
    }
    // Not part of ResetTable.
    EXPECT_EQ(g.contract, Call::Bid(4, 1));
    EXPECT_EQ(g.callCount, 1);
    EXPECT_FALSE(g.auction[0].vacant());
    EXPECT_EQ(g.trickRecords[0].leader, 1);
}

// resetForDeal empties every auction entry and sets each trick record's ranks and suits to -1. The
// leader, the contract and the hands keep their values.
TEST(GameReset, DealResetClearsAuctionAndTrickCardsOnly) {
    Game g = Dirty();
    g.resetForDeal();
    for (const auto& e : g.auction) ASSERT_TRUE(e.vacant());
    EXPECT_EQ(g.trickRecords[0].rankBySeat, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(g.trickRecords[0].suitBySeat, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(g.trickRecords[0].leader, 1);  // fields 0..4 are left alone
    EXPECT_EQ(g.contract, Call::Bid(4, 1));
    EXPECT_TRUE(g.hands[0][0][0].has());
}

// Every entry of a cleared record is a fresh entry, whatever it held.
TEST(GameReset, ClearedAuctionEntriesAreFreshEntries) {
    // Fills every entry with different seats, levels, text lengths of 1 to 40, strains and codes.
    // Clearing must make each entry equal, field by field, to a default-constructed AuctionEntry.
    Game g;
    for (int i = 0; i < kAuctionEntries; ++i)
        g.auction[i] = {i % 4, 1 + i % 7, std::string(1 + i % 40, 'x'), i % 6, i % 38};
    g.clearAuctionRecord();
    const AuctionEntry fresh;
    for (const auto& e : g.auction) {
        ASSERT_EQ(e.seat, fresh.seat);
        ASSERT_EQ(e.level, fresh.level);
        ASSERT_EQ(e.callText, fresh.callText);
        ASSERT_EQ(e.strain, fresh.strain);
        ASSERT_EQ(e.levelCode, fresh.levelCode);
    }
}

// resetAuction clears the contract, every seat's last call, the doubler, the double flags and the
// bid suits. It keeps the hands and the hand evaluation.
TEST(GameReset, ResetAuctionWritesItsRow) {
    Game g = Dirty();
    g.resetAuction();
    EXPECT_TRUE(g.contract.isNone());
    for (Call c : g.lastCallBySeat) EXPECT_EQ(c, Call::None());
    EXPECT_EQ(g.doublerSeat, -1);
    EXPECT_FALSE(g.doubled);
    EXPECT_FALSE(g.redoubled);
    for (const auto& s : g.shown) {
        EXPECT_EQ(s.firstBidSuit, NoSuit);
        EXPECT_EQ(s.secondBidSuit, NoSuit);
        EXPECT_EQ(s.shownMaxPoints, 40);
    }
    for (const auto& e : g.auction) ASSERT_TRUE(e.vacant());
    EXPECT_TRUE(g.hands[0][0][0].has());
    EXPECT_EQ(g.eval[0].handPoints, 12.5f);
}

TEST(GameReset, PlayCardAndPlayOutHandSetUp) {
    Game g = Dirty();
    // After resetForPlayCard, each suit again has 13 cards left, relativeRank[2][7] is 7, the
    // hands are empty and suitOrder is back to {0,1,2,3}.
    g.resetForPlayCard();
    EXPECT_EQ(g.cardsLeftInSuit, (std::array<int, 4>{13, 13, 13, 13}));
    EXPECT_EQ(g.relativeRank[2][7], 7);
    EXPECT_FALSE(g.hands[0][0][0].has());
    EXPECT_EQ(g.suitOrder[1], (std::array<int, 4>{0, 1, 2, 3}));

    g = Dirty();
    // With East declaring, the expected dummy is West and the expected opening leader is South.
    g.declarerSeat = East;
    g.resetForPlayOutHand();
    EXPECT_EQ(g.dummySeat, West);
    EXPECT_EQ(g.openingLeader, South);
    EXPECT_EQ(g.trickNumber, 1);
    EXPECT_EQ(g.tricksNS + g.tricksEW, 0);
    EXPECT_FALSE(g.dummyVisible);
    // The play copies take Dirty's hands and shown lengths: a rank of 2, minimums {4,1,2,0} and
    // maximums {6,5,4,3}.
    EXPECT_TRUE(g.handsInPlay[0][0][0] == 2);
    EXPECT_EQ(g.minSuitLengthInPlay[0], (std::array<int, 4>{4, 1, 2, 0}));
    EXPECT_EQ(g.maxSuitLengthInPlay[0], (std::array<int, 4>{6, 5, 4, 3}));
    g.shown[1].shownMaxLength = {9, 9, 2, 9};
    g.resetForPlayOutHand();
    // A shown maximum of 9 (nothing known) becomes 13 for the play.
    EXPECT_EQ(g.maxSuitLengthInPlay[1], (std::array<int, 4>{13, 13, 2, 13}));
}

TEST(GameReset, StartupValues) {
    Game g = Dirty();
    g.resetForStartup();
    // After startup, the dealer, first caller, declarer and humanSeatPlusOne all read 3,
    // pendingDealer is -1, and every seat is not vulnerable.
    EXPECT_EQ(g.dealer, 3);
    EXPECT_EQ(g.firstCaller, 3);
    EXPECT_EQ(g.declarerSeat, 3);
    EXPECT_EQ(g.humanSeatPlusOne, 3);
    EXPECT_EQ(g.pendingDealer, -1);
    EXPECT_EQ(g.dealShortName, " R0");
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{true, true, true, true}));
    for (const auto& e : g.auction) ASSERT_TRUE(e.vacant());
}

TEST(Auction, RecordHoldsTheLongestLegalAuction) {
    Game g;
    // An untouched record already has all 320 entries.
    EXPECT_EQ(g.auction.size(), 320u);
    // A vacant strain never reads as notrump.
    EXPECT_NE(g.auction[0].strain, StrainNotrump);
    EXPECT_FALSE(g.auction[0].call().isBid());
}

TEST(Calls, Codes) {
    EXPECT_TRUE(Call::Pass().isPass());
    EXPECT_TRUE(Call::RepeatedPass().isPass());
    EXPECT_FALSE(Call::Double().isPass());
    EXPECT_FALSE(Call::Pass().isBid());
    EXPECT_TRUE(Call::Bid(1, StrainOfSuit(Clubs)).isBid());
    // Higher in this order means a higher strain at the same level, with notrump above spades. Any
    // bid at a higher level beats every bid at a lower one, and a bid never beats itself.
    EXPECT_TRUE(Call::Bid(1, StrainOfSuit(Spades)).higherThan(Call::Bid(1, StrainOfSuit(Hearts))));
    EXPECT_TRUE(Call::Bid(1, StrainNotrump).higherThan(Call::Bid(1, StrainOfSuit(Spades))));
    EXPECT_TRUE(Call::Bid(2, StrainOfSuit(Clubs)).higherThan(Call::Bid(1, StrainNotrump)));
    EXPECT_FALSE(Call::Bid(1, 1).higherThan(Call::Bid(1, 1)));
}

TEST(MaybeRank, NoCardMatchesNoComparison) {
    MaybeRank none, king(King);
    // An empty rank makes every comparison false, != included, so a missing card never passes a
    // test in either direction. same() is the only way here to find two empty ranks equal.
    EXPECT_FALSE(none < 5);
    EXPECT_FALSE(none > 5);
    EXPECT_FALSE(none == 5);
    EXPECT_FALSE(none != 5);
    EXPECT_FALSE(none <= king);
    EXPECT_FALSE(5 > none);
    // King compares below Queen, and King equals 1.
    EXPECT_TRUE(king < Queen);
    EXPECT_TRUE(king == 1);
    EXPECT_TRUE(none.same(MaybeRank::None()));
}

}  // namespace
