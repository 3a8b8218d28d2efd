/*
 * Checks the hand-judgement helpers on a table where only North's hand is dealt: long-suit
 * ratings, spade stoppers, playing-trick counts and notrump safety are each compared against a
 * table of expected answers. The safety rows first write what South and East have shown into the
 * Game, then ask JudgeNoTrumpSafety for North at the row's level.
 */
#include "bidding/judgement.h"

#include <gtest/gtest.h>

#include "bidding_fixture.h"

namespace quorv::test {
namespace {

// North's hand alone.
BiddingTable NorthHolds(const std::string& hand) { return BiddingTable("N:" + hand + " - - -"); }

// Each case pairs a hand with the standard passed to RateLongSuit; the same five-card length rates
// kWeak with K9876 but kStrong with KJ876 or AT876. KQ8765 rates kWeak at standard 2, while
// AK87654 rates kStrong there.
TEST(RateLongSuit, Standards) {
    struct Case {
        const char* hand;
        int standard;
        std::string_view want;
    } cases[] = {
        {"K9876.432.432.32", 1, kWeak},   {"KJ876.432.432.32", 1, kStrong},
        {"AT876.432.432.32", 1, kStrong}, {"Q98765.432.32.32", 1, kStrong},
        {"JT9876.432.32.32", 1, kWeak},   {"KQ8765.432.32.32", 2, kWeak},
        {"AK87654.432.32.2", 2, kStrong}, {"KJT9876.432.32.", 2, kStrong},
        {"QJ9876.432.32.32", 3, kWeak},   {"Q8765.AKJ432.2.2", 2, kStrong},
    };
    for (const Case& c : cases) {
        BiddingTable t = NorthHolds(c.hand);
        EXPECT_EQ(RateLongSuit(t.g, c.standard), c.want) << c.hand << " standard " << c.standard;
    }
}

TEST(Stoppers, SingleAndDouble) {
    struct Case {
        const char* spades;
        bool stopper, doubleStopper;
    } cases[] = {
        {"Q32", true, false},  {"Q3", false, false}, {"5432", true, false}, {"AK", true, true},
        {"AQ", true, false},   {"A", true, false},   {"K", false, false},   {"", false, false},
        {"KQ2", true, true},   {"K32", true, false}, {"AQ32", true, true},  {"QJ32", true, true},
        {"Q432", true, false},
    };
    for (const Case& c : cases) {
        // Only the spade holding changes from case to case; the other suits stay fixed, so each
        // result depends on spades alone.
        BiddingTable t = NorthHolds(std::string(c.spades) + ".AKQJT98765432..");
        EXPECT_EQ(HasStopper(t.g, Spades), c.stopper) << c.spades;
        EXPECT_EQ(HasDoubleStopper(t.g, Spades), c.doubleStopper) << c.spades;
    }
}

TEST(CountPlayingTricks, HonoursAndLength) {
    struct Case {
        const char* hand;
        float tricks;
    } cases[] = {
        {"AKQJT98.432.432.", 7},
        {"AK.AQ.A2.K2", 2 + 1.5f + 1 + 1},
        {"AKJ.AQJ.KQJ.Q32", 2.5f + 2.5f + 2 + 0.5f},
        {"AK2.AQ2.KQ2.QJ2", 2 + 1.5f + 1.5f + 1},
        {"A32.K32.J32.A", 1 + 1 + 0 + 1},
        {"AKQ32.J2.Q32.32", 3 + 2 + 0 + 0.5f},
        {"AK532.432.432.2", 2},
    };
    for (const Case& c : cases) {
        BiddingTable t = NorthHolds(c.hand);
        // A float comparison is used because half tricks occur in the expected totals.
        EXPECT_FLOAT_EQ(CountPlayingTricks(t.g), c.tricks) << c.hand;
    }
}

// One notrump-safety scenario: North's hand, the level asked about, and what partner (South) and
// East are taken to have shown.
struct SafetyRow {
    const char* name;
    const char* north;
    int level;
    bool partnerBidNotrump;
    int partnerMaxSpades;  // 9 = nothing shown
    int opponentSpades;    // East's shown minimum in spades
    bool excuse;
    std::string_view want;
    // Partner's shown minimum points; rows that set 30 model a strong partner.
    int partnerMin = 15;
};

const SafetyRow kSafety[] = {
    {"void at level 2", "AKQ2.AKQ2.AKQ32.", 2, false, 9, 0, false, kVulnerable},
    {"void at level 4", "AKQ2.AKQ2.AKQ32.", 4, true, 9, 0, false, kVulnerable},
    {"singleton at level 3, partner short there", "A.AKQ2.AKQ32.AKQ", 3, false, 2, 0, false,
     kVulnerable, 30},
    {"singleton at level 2 passes the shortness test", "A.AKQ2.AKQ32.AKQ", 2, false, 2, 0, false,
     kProtected, 30},
    {"two small cards facing a strong partner", "AKQ2.AKQ.AKQ2.32", 3, false, 9, 0, false,
     kProtected, 30},
    {"two small cards facing a minimum partner", "AKQ2.AKQ.AKQ2.32", 3, false, 9, 0, false,
     kVulnerable},
    {"K-x under a five-card spade bid, partner bid notrump", "K2.AKQ2.AKQ3.AK2", 3, true, 9, 5,
     false, kProtected},
    {"K-x under a five-card spade bid, partner bid a suit", "K2.AKQ2.AKQ3.AK2", 3, false, 9, 5,
     false, kVulnerable},
    {"no stopper at all", "32.AKQ2.AKQ3.AK2", 3, false, 9, 5, false, kVulnerable},
    {"long suit excuses a single stopper", "K2.A2.AKQJ32.AK2", 3, false, 9, 5, true, kProtected},
};

class NoTrumpSafety : public ::testing::TestWithParam<SafetyRow> {};

TEST_P(NoTrumpSafety, Answer) {
    const SafetyRow& r = GetParam();
    BiddingTable t = NorthHolds(r.north);
    Game& g = t.g;
    g.setSeatRing(North);
    // Every row treats South as one-suited and overwrites only the shown fields that the row
    // controls.
    g.shown[South].shownMinPoints = r.partnerMin;
    g.eval[South].shapeClass = ShapeClass::OneSuited;
    // The partner-bid-notrump flag is modelled as South's last call being a one-level bid in
    // strain 0.
    if (r.partnerBidNotrump) g.lastCallBySeat[South] = Call::Bid(1, 0);
    g.shown[South].shownMaxLength[Spades] = r.partnerMaxSpades;
    g.shown[East].shownMinLength[Spades] = r.opponentSpades;
    EXPECT_EQ(JudgeNoTrumpSafety(g, North, r.level, r.excuse, Diamonds), r.want);
}

INSTANTIATE_TEST_SUITE_P(Rows, NoTrumpSafety, ::testing::ValuesIn(kSafety), QUORV_ROW_NAMES);

// Partner's shown length and points are changed between the two asks, so the same North hand is
// judged twice.
TEST(NoTrumpSafety, WeakSuitWithoutPartnerFails) {
    // Three small cards and a partner who has shown nothing: the suit fails step 3.
    BiddingTable t = NorthHolds("432.AKQ2.AKQ3.AK");
    t.g.setSeatRing(North);
    t.g.eval[South].shapeClass = ShapeClass::OneSuited;
    EXPECT_EQ(JudgeNoTrumpSafety(t.g, North, 3, false, Diamonds), kVulnerable);
    // After partner shows four spades and 23 points, the same three small spades are expected to
    // give kProtected.
    t.g.shown[South].shownMinLength[Spades] = 4;
    t.g.shown[South].shownMinPoints = 23;
    EXPECT_EQ(JudgeNoTrumpSafety(t.g, North, 3, false, Diamonds), kProtected);
}

}  // namespace
}  // namespace quorv::test
