/*
 * Checks how the bidding state is derived and reset. SetPointThresholds turns the active switches
 * and vulnerability into point ranges, and ConventionFlags reads a convention set by position.
 * ResetAuction clears and keeps fields, and the inference helpers move a seat's shown point and
 * length ranges. Other tests cover the game and slam tests on a contract and the lengths a takeout
 * double shows. The last test checks that restoring an engine snapshot undoes what a
 * recommendation changed. Each test builds a Game directly or through the fixture's BiddingTable.
 */
#include <gtest/gtest.h>

#include "bidding/inference.h"
#include "bidding_fixture.h"

namespace quorv::test {
namespace {

// One case of the threshold table: the named switches are turned on for a seat with the given
// vulnerability, and the last five fields are the thresholds expected afterwards.
struct ThresholdRow {
    const char* name;
    std::vector<const char*> on;  // every other switch off
    bool vulnerable;
    int oneNTMin, oneNTMax, suitMin, suitMax, twoOverOne;
};

// With variableOneNT on, vulnerability swaps the ranges. For 12-14 vulnerable, 1NT becomes 15-17
// and the suit range 12-14. Not vulnerable, 1NT stays 12-14 and the suit range is 15-17. With both
// 12-14 and 16-18 on, the 16-18 values are expected. forcingTwoOverOne moves twoOverOne from 11 to
// 12.
const ThresholdRow kThresholds[] = {
    {"12-14 variable, vulnerable", {"oneNT12to14", "variableOneNT"}, true, 15, 17, 12, 14, 11},
    {"12-14 variable, not vulnerable", {"oneNT12to14", "variableOneNT"}, false, 12, 14, 15, 17, 11},
    {"16-18 variable, not vulnerable", {"oneNT16to18", "variableOneNT"}, false, 12, 15, 16, 18, 11},
    {"16-18 variable, vulnerable", {"oneNT16to18", "variableOneNT"}, true, 16, 18, 12, 15, 11},
    {"13-15 without variable", {"oneNT13to15"}, false, 12, 15, 16, 18, 11},
    {"15-17 and forcing two over one",
     {"oneNT15to17", "forcingTwoOverOne"},
     false,
     15,
     17,
     12,
     14,
     12},
    {"16-18 wins over 12-14", {"oneNT12to14", "oneNT16to18"}, false, 16, 18, 12, 15, 11},
};

TEST(SetPointThresholds, RangesBySwitchAndVulnerability) {
    for (const ThresholdRow& r : kThresholds) {
        SCOPED_TRACE(r.name);
        Game g;
        // The row's vulnerability is put on South, which is also the seat to call.
        g.currentSeat = South;
        g.seatNotVulnerable[South] = !r.vulnerable;
        // All 48 switches start off; only the row's names are set, and the second set passed to
        // assign is empty.
        std::array<bool, 48> set{};
        for (const char* name : r.on) set[SwitchIndex(name)] = true;
        g.bid.active.assign(set, {});
        SetPointThresholds(g);
        const BiddingThresholds& t = g.bid.thresholds;
        EXPECT_EQ(t.oneNTMin, r.oneNTMin);
        EXPECT_EQ(t.oneNTMax, r.oneNTMax);
        EXPECT_EQ(t.suitNTRangeMin, r.suitMin);
        EXPECT_EQ(t.suitNTRangeMax, r.suitMax);
        EXPECT_EQ(t.twoOverOnePoints, r.twoOverOne);
        // These two values are expected in every row, whatever the switches.
        EXPECT_EQ(t.minOpenPoints, 12);
        EXPECT_EQ(t.combinedGame, 25);
    }
}

// twoNT21to22 yields a strong balanced maximum of 20 and a 2NT maximum of 22.
TEST(SetPointThresholds, TwoNTRangesAndKeptValues) {
    Game g;
    std::array<bool, 48> set{};
    set[SwitchIndex("twoNT21to22")] = true;
    g.bid.active.assign(set, {});
    SetPointThresholds(g);
    EXPECT_EQ(g.bid.thresholds.strongBalancedMax, 20);
    EXPECT_EQ(g.bid.thresholds.twoNTMax, 22);
    // A set with no 2NT switch keeps the values of the previous call.
    g.bid.active.assign({}, {});
    SetPointThresholds(g);
    EXPECT_EQ(g.bid.thresholds.twoNTMax, 22);
}

TEST(SetPointThresholds, SidesWithDifferentSystemsAlternate) {
    BiddingTable t("", North, false, false, 0, 2);  // 16-18 against 15-17
    EXPECT_EQ(t.g.bid.thresholds.oneNTMin, 16);
    // Each booked call moves to the next seat, and prepare loads that seat's side's system, so the
    // 1NT minimum alternates 16, 15, 16.
    t.force(Call::Pass());
    EXPECT_EQ(t.g.bid.thresholds.oneNTMin, 15);
    t.force(Call::Pass());
    EXPECT_EQ(t.g.bid.thresholds.oneNTMin, 16);
}

// The flags read the first set by position, and asSet gives that first set back unchanged.
TEST(ConventionFlags, AssignsByPosition) {
    auto sets = DefaultSystems();
    ConventionFlags f;
    f.assign(sets[0], sets[2]);
    EXPECT_TRUE(f.interference);
    EXPECT_FALSE(f.longestSuitFirst);
    EXPECT_TRUE(f.oneNT16to18);
    EXPECT_TRUE(f.romanKeyCard);
    EXPECT_TRUE(f.jumpOvercallStrong);
    EXPECT_FALSE(f.opponentsOneNTDefenceAstro);
    EXPECT_TRUE(f.opponentsOneNTDefenceCappelletti);
    EXPECT_EQ(f.asSet(), sets[0]);
}

TEST(ResetAuction, StartsClean) {
    // Only North gets cards; "-" leaves the other three hands empty.
    BiddingTable t("N:AKQ2.AKQ.AKQ.AKQ - - -");
    Game& g = t.g;
    g.shown[East].shownMinPoints = 12;
    g.shown[East].shownMaxLength[Hearts] = 3;
    g.shown[West].firstBidSuit = Clubs;
    g.lastCallBySeat[North] = Call::Bid(1, 1);
    g.contract = Call::Bid(1, 1);
    g.auction[0].seat = North;
    g.bid.phase = BiddingPhase::LaterRounds;
    g.bid.openingType = opening::OneNT;
    g.bid.slamPhase = SlamPhase::ShowingControls;
    g.bid.firstRoundControls[2][1] = 1;
    g.bid.staymanAsked = g.bid.fitAgreed = true;
    g.openerSeat = East;
    g.declarerSeat = West;
    g.dealStatusText = "random hand n.7";
    // Every field set above is checked afterwards except the status text.
    ResetAuction(t.g);
    for (Seat seat = 0; seat < 4; ++seat) {
        // After a reset, each seat shows 0 to 40 points, lengths 0 to 9, no first bid suit and no
        // last call; first-round controls go to -1.
        EXPECT_EQ(g.shown[seat].shownMinPoints, 0);
        EXPECT_EQ(g.shown[seat].shownMaxPoints, 40);
        EXPECT_EQ(g.shown[seat].shownMinLength, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(g.shown[seat].shownMaxLength, (std::array<int, 4>{9, 9, 9, 9}));
        EXPECT_EQ(g.shown[seat].firstBidSuit, NoSuit);
        EXPECT_EQ(g.lastCallBySeat[seat], Call::None());
    }
    EXPECT_EQ(g.contract, Call::None());
    EXPECT_EQ(g.auction[0].seat, NoSeat);
    EXPECT_EQ(g.bid.phase, BiddingPhase::NotOpened);
    EXPECT_EQ(g.bid.openingType, opening::None);
    EXPECT_EQ(g.bid.slamPhase, SlamPhase::Off);
    EXPECT_EQ(g.bid.firstRoundControls[2][1], -1);
    EXPECT_FALSE(g.bid.staymanAsked);
    EXPECT_FALSE(g.bid.fitAgreed);
    // The tracked seats keep their values until the next opening.
    EXPECT_EQ(g.openerSeat, East);
    EXPECT_EQ(g.declarerSeat, West);
}

// North is the seat acting and South its partner. The cap rows expect North's maximum to be
// lowered but never below North's minimum: 12-40 with target 25 becomes 12-12. The raise rows
// expect North's minimum to be raised but not past its maximum. With target 25 and partner at most
// 17, partner's minimum becomes 8. When North's minimum already exceeds what the raise asks,
// nothing changes.
TEST(Inference, CapAndRaise) {
    struct Case {
        const char* name;
        bool cap;
        int target;
        int partnerMin, partnerMax, ownMin, ownMax;
        int wantOwnMin, wantOwnMax, wantPartnerMin;
    } cases[] = {
        {"cap below the minimum", true, 25, 0, 40, 12, 40, 12, 12, 0},
        {"cap with a half", true, 21, 0, 15, 0, 40, 0, 12, 0},
        {"cap above the maximum", true, 25, 0, 10, 0, 18, 0, 18, 0},
        {"raise sets partner's minimum", false, 25, 0, 17, 0, 40, 17, 40, 8},
        {"raise stops at the maximum", false, 25, 0, 17, 0, 14, 14, 14, 8},
        {"raise below the minimum", false, 21, 12, 14, 10, 40, 10, 40, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.setSeatRing(North);
        g.shown[South].shownMinPoints = c.partnerMin;
        g.shown[South].shownMaxPoints = c.partnerMax;
        g.shown[North].shownMinPoints = c.ownMin;
        g.shown[North].shownMaxPoints = c.ownMax;
        // The row's cap flag picks which helper runs.
        c.cap ? CapShownMax(g, c.target) : RaiseShownMin(g, c.target);
        EXPECT_EQ(g.shown[North].shownMinPoints, c.wantOwnMin);
        EXPECT_EQ(g.shown[North].shownMaxPoints, c.wantOwnMax);
        EXPECT_EQ(g.shown[South].shownMinPoints, c.wantPartnerMin);
    }
}

TEST(Inference, FitLengthAndNoVoid) {
    Game g;
    g.setSeatRing(North);
    g.shown[South].shownMinLength[Hearts] = 5;
    g.shown[North].shownMinLength[Spades] = 4;
    // Partner has shown five hearts, so agreeing the suit gives North at least three and marks the
    // fit as agreed.
    RecordFitLength(g, Hearts);
    EXPECT_EQ(g.shown[North].shownMinLength[Hearts], 3);
    EXPECT_TRUE(g.bid.fitAgreed);
    // Minimums of zero go up to 1, while the 4 and 3 already shown stay.
    MarkNoVoid(g);
    EXPECT_EQ(g.shown[North].shownMinLength, (std::array<int, 4>{4, 3, 1, 1}));
}

// Whether a contract is game depends on both its level and its strain. In rubber play, the
// declaring side's score below the line also counts: East-West's 60 makes 1 in strain 0 game but
// not 1 in strain 1. A small slam needs level 6 and a grand slam level 7, and a grand is not also
// a small slam.
TEST(ContractTests, GameAndSlams) {
    struct Case {
        Call contract;
        bool rubber;
        int below;
        bool game, small, grand;
    } cases[] = {
        {Call::None(), false, 0, false, false, false},
        {Call::Bid(3, 0), false, 0, true, false, false},
        {Call::Bid(2, 0), false, 0, false, false, false},
        {Call::Bid(4, 2), false, 0, true, false, false},
        {Call::Bid(4, 3), false, 0, false, false, false},
        {Call::Bid(5, 4), false, 0, true, false, false},
        {Call::Bid(6, 1), false, 0, true, true, false},
        {Call::Bid(7, 0), false, 0, true, false, true},
        {Call::Bid(1, 0), true, 60, true, false, false},
        {Call::Bid(1, 1), true, 60, false, false, false},
        {Call::Bid(2, 1), true, 60, true, false, false},
        {Call::Bid(2, 2), true, 40, true, false, false},
        {Call::Bid(2, 4), true, 70, true, false, false},
        {Call::Bid(1, 4), true, 70, false, false, false},
        {Call::Bid(3, 0), true, 0, true, false, false},
        {Call::Bid(4, 1), true, 0, true, false, false},
        {Call::Bid(3, 1), true, 0, false, false, false},
    };
    for (const Case& c : cases) {
        Game g;
        g.contract = c.contract;
        // Declarer is East, so the row's below-the-line score belongs to the declaring side;
        // North-South holds a different value.
        g.declarerSeat = East;
        g.rubberBelowEW = c.below;
        g.rubberBelowNS = 90;
        SCOPED_TRACE(std::to_string(c.contract.bidLevel()) + " strain " +
                     std::to_string(c.contract.strain) + " below " + std::to_string(c.below));
        EXPECT_EQ(IsGameReached(g, c.rubber), c.game);
        EXPECT_EQ(IsSmallSlam(g), c.small);
        EXPECT_EQ(IsGrandSlam(g), c.grand);
    }
}

TEST(TakeoutDouble, ShowsTheOtherSuits) {
    // Both an opened suit and no opened suit are tried.
    for (int openerSuit : {Hearts, NoSuit}) {
        BiddingTable t;
        t.g.setSeatRing(East);
        t.g.bid.openerSuit = openerSuit;
        MakeTakeoutDouble(t.s);
        EXPECT_EQ(t.g.lastCallBySeat[East], Call::Double());
        EXPECT_TRUE(t.g.doubled);
        EXPECT_EQ(t.g.helpKey, "takeout double");
        EXPECT_EQ(t.g.commentText, "takeout double");
        // East shows at least three cards in every suit but the opener's. With hearts opened, that
        // entry stays 0; with no opener suit, the last entry stays 0.
        const auto want =
            openerSuit == Hearts ? std::array<int, 4>{3, 0, 3, 3} : std::array<int, 4>{3, 3, 3, 0};
        EXPECT_EQ(t.g.shown[East].shownMinLength, want);
    }
}

TEST(Recommendation, SaveThenRestoreGivesBackTheState) {
    // A full deal, with North-South on system 2 and East-West on system 1.
    BiddingTable t("N:AQ852.K43.K2.Q32 K43.AQ852.Q32.K2 Q32.K2.AQ852.K43 K2.Q32.K43.AQ852", North,
                   false, false, 2, 1);
    Game& g = t.g;
    const Game before = g;
    const EngineSnapshot snap = SaveEngineState(g);
    t.ask();  // the recommendation for North
    // The recommendation must change the state, or the restore below would prove nothing.
    EXPECT_NE(g.bid.phase, before.bid.phase);
    g.eval[South].losers = 1;  // a routine's in-place change
    RestoreEngineState(g, snap);
    EXPECT_EQ(g.bid, before.bid);
    EXPECT_EQ(g.shown, before.shown);
    EXPECT_EQ(g.eval, before.eval);
    EXPECT_EQ(g.openerSeat, before.openerSeat);
    EXPECT_EQ(g.declarerSeat, before.declarerSeat);
    EXPECT_EQ(g.doubled, before.doubled);
}

}  // namespace
}  // namespace quorv::test
