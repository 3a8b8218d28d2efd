/*
 * Tests single slam routines called directly on a table where only South's hand is dealt and North
 * made the highest bid. The Table helper sets the state these routines read, and each test records
 * the auction before the routine runs. South's call is then compared with the wanted call and
 * checked as legal against that earlier auction. The cases are small and grand slam bids, the
 * grand slam try over 6S, a quiet rebid of a long suit, and placement with grand-slam values.
 */
#include <gtest/gtest.h>

#include <string>

#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "robustness_support.h"

namespace quorv::test {
namespace {

constexpr Call Bid(int level, StrainCode strain) { return Call::Bid(level, strain); }

// South, the engine, to call; North, its partner, made the highest bid unless
// a row says otherwise. Only South's hand is dealt.
struct Table {
    BiddingTable t;
    // Bound to t's game, so it must stay declared after t, which is then built first.
    Game& g = t.g;
    explicit Table(const char* south, int system = 1)
        : t(std::string("S:") + south + " - - -", North, false, false, system, system) {
        g.setSeatRing(South);
        // By default partner has answered with two aces. The slam tests expect the routine to
        // leave -1 here once it uses that answer.
        g.shown[North].acesShown = 2;
        g.callWasBid = true;
        g.bid.callWritten = false;
    }
    // The call becomes the contract and that seat's last call, and the seat becomes last bidder
    // and declarer.
    void highest(Call c, Seat by = North) {
        g.contract = g.lastCallBySeat[by] = c;
        g.lastBidder = g.declarerSeat = by;
    }
    Call call() const { return g.lastCallBySeat[South]; }
};

// The call of one slam routine checked against the rules of the auction.
void ExpectLegal(const Table& t, const AuctionBefore& before) {
    // CallRuleBroken returns an empty string when the call is legal after the auction as it stood
    // before.
    EXPECT_STREQ(CallRuleBroken(before, South, t.call(), t.g.callWasBid), "")
        << CallText(t.call()) << " by " << t.g.bid.rule;
}

struct SlamRow {
    const char* name;
    const char* south;
    bool grand;
    SuitIndex suit;
    int partnerLength;  // partner's shown length in the suit
    Call highest;
    Call want;
};

// Rows with an equal or higher bid already standing expect a pass, since the slam call would not
// outrank it. Those bids are 6NT, six of the suit, 6S over hearts, a seven-level bid and 7NT.
const SlamRow kSlamRows[] = {
    {"six hearts, partner three: 6NT", "A2.AKQ832.K32.32", false, Hearts, 3, Bid(5, 2), Bid(6, 0)},
    {"five hearts, partner four: 6H", "A32.AKQ32.K32.32", false, Hearts, 4, Bid(5, 2), Bid(6, 2)},
    {"six hearts but only eight together: 6H", "A2.AKQ832.K32.32", false, Hearts, 2, Bid(5, 2),
     Bid(6, 2)},
    {"6NT already the highest bid: pass", "A2.AKQ832.K32.32", false, Hearts, 3, Bid(6, 0),
     Call::Pass()},
    {"six of the suit already the highest bid: pass", "A32.AKQ32.K32.32", false, Hearts, 4,
     Bid(6, 2), Call::Pass()},
    {"6H cannot outrank 6S: pass", "A32.AKQ32.K32.32", false, Hearts, 4, Bid(6, 1), Call::Pass()},
    {"six over a seven-level bid: pass", "A32.AKQ32.K32.32", false, Hearts, 4, Bid(7, 3),
     Call::Pass()},
    {"seven spades, partner two: 7NT", "AKQJ832.A2.K2.32", true, Spades, 2, Bid(6, 1), Bid(7, 0)},
    {"six spades, partner three: 7S", "AKQJ83.A2.K32.32", true, Spades, 3, Bid(6, 1), Bid(7, 1)},
    {"7NT already the highest bid: pass", "AKQJ832.A2.K2.32", true, Spades, 2, Bid(7, 0),
     Call::Pass()},
    {"seven of the suit already the highest bid: pass", "AKQJ83.A2.K32.32", true, Spades, 3,
     Bid(7, 1), Call::Pass()},
};

class SlamBids : public ::testing::TestWithParam<SlamRow> {};

TEST_P(SlamBids, CallAndTheAceAnswerIsUsed) {
    const SlamRow& r = GetParam();
    Table t(r.south);
    t.highest(r.highest);
    t.g.shown[North].shownMinLength[r.suit] = r.partnerLength;
    // Taken before the routine writes South's call, so legality is judged against the auction
    // South faced.
    const AuctionBefore before = AuctionBeforeCall(t.g);
    if (r.grand)
        BidGrandSlam(t.t.s, r.suit);
    else
        BidSmallSlam(t.t.s, r.suit);
    EXPECT_EQ(t.call(), r.want) << CallText(t.call());
    ExpectLegal(t, before);
    // The ace answer must be consumed, leaving -1 in place of Table's 2.
    EXPECT_EQ(t.g.shown[North].acesShown, -1);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlamBids, ::testing::ValuesIn(kSlamRows), QUORV_ROW_NAMES);

struct GrandTryRow {
    const char* name;
    const char* south;
    int partnerSpades;
    bool doubled;
    bool secondSuitBid;
    Call want;  // None: BidWithoutFit decides
};

// Four spades opposite three make seven together, which gives 7S even when doubled. With six
// together and doubled, South passes whether one-suited or with a second suit bid.
const GrandTryRow kGrandTryRows[] = {
    {"four spades and partner's three: 7S", "AK32.AK2.K432.32", 3, false, false, Bid(7, 1)},
    {"seven together even when doubled: 7S", "AK32.AK2.K432.32", 3, true, false, Bid(7, 1)},
    {"six together, doubled, one-suited: pass", "K32.AKQ832.K2.32", 3, true, false, Call::Pass()},
    {"six together, doubled, a second suit bid: pass", "K32.AK32.K32.K32", 3, true, true,
     Call::Pass()},
};

class GrandTry : public ::testing::TestWithParam<GrandTryRow> {};

TEST_P(GrandTry, Call) {
    const GrandTryRow& r = GetParam();
    Table t(r.south);
    t.highest(Bid(6, 1));
    t.g.doubled = r.doubled;
    t.g.shown[North].shownMinLength[Spades] = r.partnerSpades;
    // Hearts as South's second suit marks a second suit as bid.
    if (r.secondSuitBid) t.g.shown[South].secondBidSuit = Hearts;
    const AuctionBefore before = AuctionBeforeCall(t.g);
    TryGrandSlamInSuit(t.t.s);
    EXPECT_EQ(t.call(), r.want) << CallText(t.call()) << " by " << t.g.bid.rule;
    ExpectLegal(t, before);
}

INSTANTIATE_TEST_SUITE_P(Rows, GrandTry, ::testing::ValuesIn(kGrandTryRows), QUORV_ROW_NAMES);

// A quiet rebid of the long suit over partner's slam or game.
struct QuietRebidRow {
    const char* name;
    Call highest;
    Call want;
    bool heartsBidAndDoubled = false;
};

const QuietRebidRow kQuietRebidRows[] = {
    {"over partner's 6NT the seven level is out of reach: pass", Bid(6, 0), Call::Pass()},
    {"over partner's 5NT: 6H", Bid(5, 0), Bid(6, 2)},
    {"hearts bid, partner's 6NT doubled: no suit at the seven level, pass", Bid(6, 0), Call::Pass(),
     true},
};

class QuietRebid : public ::testing::TestWithParam<QuietRebidRow> {};

TEST_P(QuietRebid, Call) {
    const QuietRebidRow& r = GetParam();
    // Seven hearts, five diamonds, one spade and no clubs. The shown minimum is set to South's own
    // hand points, so the points have already been shown.
    Table t("8.AK86543.AJ654.");
    t.highest(r.highest);
    t.g.shown[South].shownMinPoints = t.g.eval[South].handPoints;
    if (r.heartsBidAndDoubled) {
        t.g.shown[South].firstBidSuit = Hearts;
        t.g.doubled = true;
    }
    const AuctionBefore before = AuctionBeforeCall(t.g);
    int suit = -1;
    BidWithoutFit(t.t.s, false, suit);
    EXPECT_EQ(t.call(), r.want) << CallText(t.call()) << " by " << t.g.bid.rule;
    ExpectLegal(t, before);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuietRebid, ::testing::ValuesIn(kQuietRebidRows), QUORV_ROW_NAMES);

// North's shown 16 plus South's 14.5 gives 30.5, which rounds half to even to 30, not up to 31.
TEST(GrandTry, WithoutEnoughTrumpsTheCombinedFigureIsRoundedHalfToEven) {
    Table t("K32.AK32.K32.K32");
    t.highest(Bid(6, 1));
    t.g.shown[North].shownMinLength[Spades] = 3;
    t.g.shown[North].shownMinPoints = 16;
    // Overrides the evaluation of the dealt hand so the sum is exactly 30.5.
    t.g.eval[South].handPoints = 14.5f;
    const AuctionBefore before = AuctionBeforeCall(t.g);
    TryGrandSlamInSuit(t.t.s);
    EXPECT_EQ(t.g.bid.combinedMinPoints, 30.0f);
    ExpectLegal(t, before);
}

// Placement with no fit and grand-slam values (36 or more together).
struct GrandValuesRow {
    const char* name;
    const char* south;
    int partnerMin;
    Call highest;
    int partnerHearts;
    Call want;
};

// South holds 25 high-card points, so partner's 13 or 12 gives the 38 or 37 in the names: 38
// reaches 7NT, while 37 stops at 6NT.
const GrandValuesRow kGrandValuesRows[] = {
    {"6H by partner, seven hearts together: 7H", "AKQ2.A32.AKQ.K32", 16, Bid(6, 2), 4, Bid(7, 2)},
    {"7H by partner: nothing more", "AKQ2.A32.AKQ.K32", 16, Bid(7, 2), 4, Call::Pass()},
    {"38 together, safe at the four level: 7NT", "AKQ2.AK3.AQ3.K32", 13, Bid(1, 0), 2, Bid(7, 0)},
    {"37 together, safe at the four level: 6NT", "AKQ2.AK3.AQ3.K32", 12, Bid(1, 0), 2, Bid(6, 0)},
    {"6NT by partner with 37 together: pass", "AKQ2.AK3.AQ3.K32", 12, Bid(6, 0), 2, Call::Pass()},
};

class GrandValues : public ::testing::TestWithParam<GrandValuesRow> {};

TEST_P(GrandValues, Call) {
    const GrandValuesRow& r = GetParam();
    Table t(r.south);
    Game& g = t.g;
    // No ace answer pending, unlike Table's default of 2.
    g.shown[North].acesShown = -1;
    g.shown[North].shownMinPoints = r.partnerMin;
    g.shown[North].shownMaxPoints = r.partnerMin + 2;
    // Indices run spades, hearts, diamonds, clubs, and only partner's heart minimum varies by row.
    g.shown[North].shownMinLength = {2, r.partnerHearts, 2, 2};
    g.shown[North].shownMaxLength = {4, 4, 4, 4};
    t.highest(r.highest);
    const AuctionBefore before = AuctionBeforeCall(g);
    PlaceContract(t.t.s);
    EXPECT_EQ(t.call(), r.want) << CallText(t.call()) << " by " << g.bid.rule;
    ExpectLegal(t, before);
}

INSTANTIATE_TEST_SUITE_P(Rows, GrandValues, ::testing::ValuesIn(kGrandValuesRows), QUORV_ROW_NAMES);

// At 4H with no slam bid yet, PlaceContract must agree hearts as the slam trump suit and begin the
// slam investigation. No call is checked here.
TEST(GrandValues, GameInASuitWithoutASlamStartsTheInvestigationInThatSuit) {
    Table t("AKQ2.A32.AKQ.K32");
    Game& g = t.g;
    g.shown[North].acesShown = -1;
    g.shown[North].shownMinPoints = 16;
    g.shown[North].shownMaxPoints = 18;
    g.shown[North].shownMinLength = {2, 4, 2, 2};
    t.highest(Bid(4, 2));
    PlaceContract(t.t.s);
    EXPECT_TRUE(g.bid.fitAgreed);
    EXPECT_EQ(g.bid.slamTrumpSuit, Hearts);
    EXPECT_EQ(g.bid.guardHits, 0);
}

}  // namespace
}  // namespace quorv::test
