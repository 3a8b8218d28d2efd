/*
 * Checks ShouldPenaltyDouble, the judgement of whether South doubles a contract East has just bid.
 * Each row builds a table with South's hand, makes South the acting seat and writes the contract
 * as East's call. It then sets South's hand points, North's shown minimum points and trump length,
 * each opponent's shown maximum in the trump suit, and the opponents' shape classes. A further
 * test covers notrump slams where East has shown a long club suit.
 */
#include <gtest/gtest.h>

#include <string>

#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "robustness_support.h"

namespace quorv::test {
namespace {

// Shorthand so rows read Bid(4, 1) for 4S; strain codes are 0 notrump, 1 spades, 2 hearts, 3
// diamonds, 4 clubs.
constexpr Call Bid(int level, StrainCode strain) { return Call::Bid(level, strain); }

// East bid the contract; South, the engine, decides whether to double it.
struct PenaltyRow {
    const char* name;
    const char* south;
    Call contract;
    float points;          // South's handPoints
    int partnerMin;        // North's shown minimum points
    int partnerTrumps;     // North's shown minimum length in the contract's suit
    int opponentsMaxEach;  // each opponent's shown maximum in the contract's suit
    // Any value above zero makes West one-suited instead of balanced; East stays balanced.
    int unbalancedOpponents;
    // Turns on the aggressiveBidding switch for the row.
    bool aggressive;
    bool want;
};

// Ours is South's points plus North's shown minimum, and theirs is 40 less ours: 14 + 7 = 21
// doubles 4S, while 14 + 6 = 20 leaves theirs at 20 and does not; 13.5 + 2 = 15.5 leaves theirs at
// 24.5, and the unbalanced-opponent row names 26.5 for the same figures. Trumps add South's length
// to North's: three spades and four shown make seven; two opponents capped at 3 each hold at most
// six.
const PenaltyRow kPenaltyRows[] = {
    // 4S: ours above 20; theirs below 20; five trumps with theirs below 25.
    {"4S, seven spades our side: double", "432.K32.K432.432", Bid(4, 1), 6, 4, 4, 9, 0, false,
     true},
    {"4S, ours 21: double", "432.AK2.A432.K32", Bid(4, 1), 14, 7, 0, 9, 0, false, true},
    {"4S, ours 20 and theirs 20: no double", "432.AK2.A432.K32", Bid(4, 1), 14, 6, 0, 9, 0, false,
     false},
    {"4S, ours 19 with three spades: no double", "432.AK2.A432.K32", Bid(4, 1), 14, 5, 2, 9, 0,
     false, false},
    {"4S, ours 19 with five spades: double", "Q5432.AK2.A4.K32", Bid(4, 1), 14, 5, 0, 9, 0, false,
     true},
    {"4S, ours 19, opponents at most six spades: double", "432.AK2.A432.K32", Bid(4, 1), 14, 5, 2,
     3, 0, false, true},
    {"4S, theirs 24.5 with five spades: double", "Q5432.AK2.A4.K32", Bid(4, 1), 13.5f, 2, 0, 9, 0,
     false, true},
    {"4S, theirs 26.5 with five spades and an unbalanced opponent: no double", "Q5432.AK2.A4.K32",
     Bid(4, 1), 13.5f, 2, 0, 9, 1, false, false},
    {"4S, theirs 25 with five spades: no double", "Q5432.AK2.A4.K32", Bid(4, 1), 14, 1, 0, 9, 0,
     false, false},
    {"4S, theirs 25 with five spades, aggressive: double", "Q5432.AK2.A4.K32", Bid(4, 1), 14, 1, 0,
     9, 0, true, true},
    // Notrump games: five playing tricks, theirs below 23, ours above 17.
    {"3NT, five playing tricks: double", "AKQ2.A32.432.432", Bid(3, 0), 13, 0, 0, 9, 0, false,
     true},
    {"3NT, three playing tricks: no double", "AK32.A32.432.432", Bid(3, 0), 11, 0, 0, 9, 0, false,
     false},
    {"3NT, ours 17: no double", "AK32.A32.432.432", Bid(3, 0), 11, 6, 0, 9, 0, false, false},
    {"3NT, ours 17.5: double", "AK32.A32.432.432", Bid(3, 0), 11.5f, 6, 0, 9, 0, false, true},
    // Low contracts are never doubled.
    {"2S, whatever the seat holds: no double", "AKQJ2.AK2.A4.K32", Bid(2, 1), 24, 12, 4, 1, 0,
     false, false},
    {"3D, whatever the seat holds: no double", "A2.AK2.AKQJ2.K32", Bid(3, 3), 24, 12, 4, 1, 0,
     false, false},
    // 3H, 3S, 4C, 4D: our trumps above 7, theirs below 6.
    {"3H, eight hearts our side: double", "32.K432.K432.432", Bid(3, 2), 6, 4, 4, 9, 0, false,
     true},
    {"3H, seven hearts our side: no double", "32.K432.K432.432", Bid(3, 2), 6, 4, 3, 9, 0, false,
     false},
    {"4C, opponents at most five clubs: double", "32.K432.K432.432", Bid(4, 4), 6, 4, 0, 2, 0,
     false, true},
    // Five of a suit.
    {"5C, ours 18: no double", "432.AK2.A432.K32", Bid(5, 4), 14, 4, 2, 9, 0, false, false},
    {"5C, ours 18.5: double", "432.AK2.A432.K32", Bid(5, 4), 14.5f, 4, 2, 9, 0, false, true},
    // Slams.
    {"6H, ours 13: double", "432.K32.K432.432", Bid(6, 2), 6, 7, 2, 9, 0, false, true},
    {"6H, ours 12: no double", "432.K32.K432.432", Bid(6, 2), 6, 6, 2, 9, 0, false, false},
    {"6NT, two aces: double", "A32.A32.5432.432", Bid(6, 0), 8, 0, 0, 9, 0, false, true},
    {"6NT, one ace: no double", "A32.Q32.5432.432", Bid(6, 0), 6, 0, 0, 9, 0, false, false},
    {"7H, opponents at most six hearts: double", "432.432.5432.432", Bid(7, 2), 0, 0, 2, 3, 0,
     false, true},
    {"7H, nothing: no double", "432.432.5432.432", Bid(7, 2), 0, 0, 2, 9, 0, false, false},
    {"7NT, one ace: double", "A32.432.5432.432", Bid(7, 0), 4, 0, 0, 9, 0, false, true},
    {"7NT, no ace: no double", "K32.K32.5432.432", Bid(7, 0), 6, 0, 0, 9, 0, false, false},
};

class PenaltyDouble : public ::testing::TestWithParam<PenaltyRow> {};

TEST_P(PenaltyDouble, Decision) {
    const PenaltyRow& r = GetParam();
    // Only South's hand is dealt; setSeatRing then makes South the seat to act before prepare
    // runs.
    BiddingTable t(std::string("S:") + r.south + " - - -", North, false, false, 1, 1);
    if (r.aggressive) t.setSwitch(0, "aggressiveBidding", true);
    Game& g = t.g;
    g.setSeatRing(South);
    t.prepare();
    // The contract is also East's last call, and East is both last bidder and declarer, so the
    // judgement faces an opponent's contract.
    g.contract = g.lastCallBySeat[East] = r.contract;
    g.lastBidder = g.declarerSeat = East;
    g.eval[South].handPoints = r.points;
    // Both opponents start balanced so only unbalancedOpponents changes the shape input.
    g.eval[East].shapeClass = g.eval[West].shapeClass = ShapeClass::Balanced;
    if (r.unbalancedOpponents > 0) g.eval[West].shapeClass = ShapeClass::OneSuited;
    g.shown[North].shownMinPoints = r.partnerMin;
    // A notrump contract has no trump suit, so no lengths are set; strain codes 1-4 map to suit
    // indices 0-3.
    if (r.contract.strain != StrainNotrump) {
        const SuitIndex t = r.contract.strain - 1;
        g.shown[North].shownMinLength[t] = r.partnerTrumps;
        g.shown[East].shownMaxLength[t] = g.shown[West].shownMaxLength[t] = r.opponentsMaxEach;
    }
    EXPECT_EQ(ShouldPenaltyDouble(t.s), r.want);
}

INSTANTIATE_TEST_SUITE_P(Rows, PenaltyDouble, ::testing::ValuesIn(kPenaltyRows), QUORV_ROW_NAMES);

// 6NT and 7NT: an opponent who has shown a long suit takes the points test away.
TEST(PenaltyDouble, LongSuitShownByAnOpponentKeepsNotrumpSlamsUndoubled) {
    // Each case gives the contract, the club length East has shown, and whether South doubles: 6NT
    // is doubled with five clubs shown but not six, 7NT with six but not seven.
    struct Case {
        Call contract;
        int shownLength;
        bool want;
    } cases[] = {
        {Bid(6, 0), 5, true}, {Bid(6, 0), 6, false}, {Bid(7, 0), 6, true}, {Bid(7, 0), 7, false}};
    for (const Case& c : cases) {
        BiddingTable t("S:K32.K32.5432.432 - - -", North, false, false, 1, 1);
        Game& g = t.g;
        g.setSeatRing(South);
        t.prepare();
        g.contract = c.contract;
        g.lastBidder = East;
        g.eval[East].shapeClass = g.eval[West].shapeClass = ShapeClass::Balanced;
        // 6NT: ours 12, theirs 28 (below 30); 7NT: ours 10, theirs 30 (below 32).
        g.eval[South].handPoints = c.contract.level == LevelCodeOf(6) ? 6 : 4;
        g.shown[North].shownMinPoints = 6;
        // Only East shows length here, as a minimum in clubs, unlike the row test's maxima in the
        // trump suit.
        g.shown[East].shownMinLength[Clubs] = c.shownLength;
        EXPECT_EQ(ShouldPenaltyDouble(t.s), c.want) << CallText(c.contract) << " " << c.shownLength;
    }
}

}  // namespace
}  // namespace quorv::test
