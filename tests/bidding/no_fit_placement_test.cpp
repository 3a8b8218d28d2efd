// Contract placement without a fit, zone by zone: South, the engine, places
// the contract from its hand and what North has shown. Each row is the
// auction's picture and the call or hand-over that the zone gives.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "robustness_support.h"

namespace quorv::test {
namespace {

// Strain codes in the order the engine uses: spades 1, hearts 2, diamonds 3, clubs 4.
constexpr Call Bid(int level, StrainCode strain) { return Call::Bid(level, strain); }
constexpr StrainCode NT = StrainNotrump, C = 4, D = 3, H = 2, S = 1;

// One no-fit scenario: South's hand, the highest bid so far and North's shown range and lengths,
// together with the call and record that PlaceContract must leave behind.
struct NoFitRow {
    const char* name;
    const char* south;
    Call highest;
    // Row names count South's high-card points plus North's minimum. ThirtyThreeSafeSixNotrump has
    // 21 in South's hand plus 12, giving 33 and 6NT; the same hand with a minimum of 11 gives 32
    // and 3NT.
    int partnerMin, partnerMax;        // North's shown points
    std::array<int, 4> partnerLength;  // North's shown minimum lengths
    const char* safe;                  // notrump safe at 2, 3 and 4: "yyn"
    Call want;                         // None: the routine handed over decides
    const char* route = "";            // the start of the rule that made the call
    // For example, the vulnerable part-score row expects South's maximum to be capped at 13 after
    // passing, while the rows that bid on expect 40.
    int wantMax = -1;                  // South's shown maximum afterwards
    int wantMin = -1;                  // South's shown minimum afterwards
    Seat bidder = North;               // who made the highest bid
    bool vulnerable = false;
    // When set, this is copied into g.bid.staymanFollowUp; the Stayman row expects BidWithoutFit
    // instead of a 3NT placement.
    bool stayman = false;
    int wantHearts = -1;  // South's shown minimum length in hearts afterwards
};

class NoFitPlacement : public ::testing::TestWithParam<NoFitRow> {};

TEST_P(NoFitPlacement, Call) {
    const NoFitRow& r = GetParam();
    BiddingTable t(std::string("S:") + r.south + " - - -", North, r.vulnerable, false, 1, 1);
    Game& g = t.g;
    g.setSeatRing(South);
    SeatInference& north = g.shown[North];
    north.shownMinPoints = r.partnerMin;
    north.shownMaxPoints = r.partnerMax;
    north.shownMinLength = r.partnerLength;
    // When an opponent made the highest bid, North's last call is set to a pass so that North is
    // not seen as the last bidder.
    if (r.bidder != North) g.lastCallBySeat[North] = Call::Pass();
    // The highest bid becomes both the contract and the bidder's last call, and the bidder becomes
    // both the last bidder and the declarer.
    g.contract = g.lastCallBySeat[r.bidder] = r.highest;
    g.lastBidder = g.declarerSeat = r.bidder;
    g.bid.staymanFollowUp = r.stayman;
    g.callWasBid = true;
    g.bid.callWritten = false;
    // prepare() runs only after the auction picture is in place, so anything it derives sees the
    // row's values.
    t.prepare();

    // The row's picture of notrump safety ('?' not part of the picture).
    for (int level = 2; level <= 4; ++level) {
        // The index level - 2 maps levels 2 to 4 onto the characters 0 to 2 of the safety string.
        if (r.safe[level - 2] == '?') continue;
        int w = -1;
        // The safety check is made for South; w starts at -1 and only a kProtected answer counts
        // as safe.
        const bool safe = JudgeNoTrumpSafety(g, South, level, false, w) == kProtected;
        EXPECT_EQ(safe, r.safe[level - 2] == 'y')
            << "safe at " << level << ", points " << g.eval[South].handPoints;
    }

    // PlaceContract acts on the table's engine state, and its call is read back from South's last
    // call.
    PlaceContract(t.s);
    const Call c = g.lastCallBySeat[South];
    // Rows whose want is kAny skip this check and rely on the route prefix instead.
    if (!r.want.isNone()) {
        EXPECT_EQ(c, r.want) << CallText(c) << " by " << g.bid.rule;
    }
    // rfind(route, 0) == 0 is a prefix test: "MakePass" matches any rule that starts with it, and
    // the default empty route matches every rule.
    EXPECT_EQ(std::string(g.bid.rule).rfind(r.route, 0), 0u) << g.bid.rule;
    // A value of -1 in wantMax, wantMin or wantHearts leaves that part of South's record
    // unchecked.
    if (r.wantMax >= 0) {
        EXPECT_EQ(g.shown[South].shownMaxPoints, r.wantMax);
    }
    if (r.wantMin >= 0) {
        EXPECT_EQ(g.shown[South].shownMinPoints, r.wantMin);
    }
    if (r.wantHearts >= 0) {
        EXPECT_EQ(g.shown[South].shownMinLength[Hearts], r.wantHearts);
    }
}

const Call kPass = Call::Pass();
// A None call means any call is accepted, because the routine that gets the hand-over decides.
const Call kAny = Call::None();
// No shown minimum length in any suit.
const std::array<int, 4> kNone = {0, 0, 0, 0};

// Hands: South's high-card points are in the names' counts; North's shown
// points are added to them.
const NoFitRow kRows[] = {
    // Part score: fewer than 21 together and no 25 in reach.
    {"PartScoreOverTheirOneLevelBidBidsOn", "2.KQJ932.432.432", Bid(1, D), 10, 14, kNone, "nnn",
     kAny, "BidWithoutFit", 40, -1, East},
    {"PartScoreVulnerableCapsAndPasses", "2.KQJ932.432.432", Bid(1, D), 10, 14, kNone, "nnn", kPass,
     "MakePass", 13, -1, East, true},
    {"VulnerableWithGameInReachBidsOn", "2.KQJ932.432.432", Bid(1, D), 10, 20, kNone, "nnn", kAny,
     "BidWithoutFit", 40, -1, East, true},
    {"PartScoreOverTheirTwoLevelBidCapsAndPasses", "2.KQJ932.432.432", Bid(2, D), 10, 14, kNone,
     "nnn", kPass, "MakePass", 13, -1, East},

    // Invitation: 21 to 24 together, or 25 only in reach.
    {"GameAlreadyBidCapsAtGame",
     "K432.3.KQ32.Q432",
     Bid(4, H),
     12,
     15,
     {0, 5, 0, 0},
     "???",
     kPass,
     "MakePass",
     16},
    {"SafeAfterTwoDiamondsTwoNotrump",
     "K32.Q32.K32.Q432",
     Bid(2, D),
     12,
     14,
     {0, 0, 4, 0},
     "yyn",
     Bid(2, NT),
     "PlaceContract"},
    {"OneDiamondWithGameInReachTwoNotrump",
     "K32.Q32.K32.Q432",
     Bid(1, D),
     12,
     15,
     {0, 0, 4, 0},
     "yyn",
     Bid(2, NT),
     "PlaceContract"},
    {"OneDiamondWithoutGameOneNotrump",
     "K32.Q32.K32.Q432",
     Bid(1, D),
     12,
     14,
     {0, 0, 4, 0},
     "yyn",
     Bid(1, NT),
     "PlaceContract"},
    {"OneNotrumpWithGameInReachTwoNotrump",
     "K32.Q32.K32.Q432",
     Bid(1, NT),
     12,
     15,
     {2, 2, 2, 2},
     "yyy",
     Bid(2, NT),
     "PlaceContract"},
    {"OneNotrumpWithoutGamePasses",
     "K32.Q32.K32.Q432",
     Bid(1, NT),
     12,
     14,
     {2, 2, 2, 2},
     "yyy",
     kPass,
     "MakePass"},
    {"UnsafeWithALongSuitBidsIt",
     "-.KQ932.K432.Q32",
     Bid(2, D),
     12,
     14,
     {0, 0, 3, 0},
     "nnn",
     kAny,
     "BidWithoutFit"},
    {"UnsafeWithSevenSpadesRaisesAndShowsGameValues",
     "KJ32.-.Q432.K432",
     Bid(3, D),
     9,
     11,
     {3, 0, 3, 0},
     "nnn",
     kAny,
     "BidWithoutFit",
     -1,
     16},
    {"UnsafeWithSixSpadesCapsAndPasses",
     "KJ32.-.Q432.K432",
     Bid(3, D),
     12,
     14,
     {2, 0, 3, 0},
     "nnn",
     kPass,
     "MakePass",
     17},

    // Small slam: 31 to 35 together.
    {"SmallSlamAlreadyBidPasses",
     "AK2.KQ3.K32.AQ32",
     Bid(6, D),
     12,
     14,
     {0, 0, 4, 0},
     "yyy",
     kPass,
     "MakePass"},
    {"ThirtyThreeSafeSixNotrump",
     "AK2.KQ3.K32.AQ32",
     Bid(1, D),
     12,
     14,
     {0, 0, 4, 0},
     "yyy",
     Bid(6, NT),
     "PlaceContract"},
    {"ThirtyTwoSafeThreeNotrump",
     "AK2.KQ3.K32.AQ32",
     Bid(1, D),
     11,
     13,
     {0, 0, 4, 0},
     "yyy",
     Bid(3, NT),
     "PlaceContract"},
    {"ThirtyTwoAfterPartnersThreeNotrumpPasses",
     "AK2.KQ3.K32.AQ32",
     Bid(3, NT),
     11,
     13,
     {0, 0, 4, 0},
     "yyy",
     kPass,
     "MakePass"},
    {"ThirtyTwoAfterStaymanBidsWithoutFit",
     "AK2.KQ3.K32.AQ32",
     Bid(1, D),
     11,
     13,
     {0, 0, 4, 0},
     "yyy",
     kAny,
     "BidWithoutFit",
     -1,
     -1,
     North,
     false,
     true},
    {"SevenHeartsOverFourClubsFourHearts",
     "AK32.KQ32.-.AQ432",
     Bid(4, C),
     12,
     14,
     {2, 3, 0, 0},
     "nnn",
     Bid(4, H),
     "PlaceContract",
     17,
     -1,
     North,
     false,
     false,
     4},
    {"SevenHeartsOverFourSpadesFiveHearts",
     "AK32.KQ32.-.AQ432",
     Bid(4, S),
     12,
     14,
     {2, 3, 0, 0},
     "nnn",
     Bid(5, H),
     "PlaceContract",
     17,
     -1,
     North,
     false,
     false,
     4},
    {"SevenHeartsOverFourHeartsPasses",
     "AK32.KQ32.-.AQ432",
     Bid(4, H),
     12,
     14,
     {2, 3, 0, 0},
     "nnn",
     kPass,
     "MakePass",
     17},

    // Game in a minor or better: 27 to 30 together.
    {"TwentyEightSafeThreeNotrump",
     "AQ2.KJ3.K32.QJ32",
     Bid(1, D),
     12,
     14,
     {0, 0, 4, 0},
     "yyy",
     Bid(3, NT),
     "PlaceContract",
     -1,
     13},
    {"TwentySevenUnsafeBidsWithoutFit",
     "AQ32.KJ32.-.KJ432",
     Bid(1, D),
     13,
     15,
     {0, 0, 4, 0},
     "nnn",
     kAny,
     "BidWithoutFit",
     -1,
     14},
    {"AfterThreeNotrumpUnsafeBidsWithoutFit",
     "AQ32.KJ32.-.KJ432",
     Bid(3, NT),
     13,
     15,
     {0, 0, 4, 0},
     "nnn",
     kAny,
     "BidWithoutFit",
     -1,
     14},
    {"AfterThreeNotrumpSafePasses",
     "AQ2.KJ3.K32.QJ32",
     Bid(3, NT),
     12,
     14,
     {0, 0, 4, 0},
     "yyy",
     kPass,
     "MakePass"},

    // Game: 25 or 26 together.
    {"GameValuesAfterThreeNotrumpPass",
     "AQ2.KJ3.K32.J432",
     Bid(3, NT),
     11,
     13,
     {0, 0, 0, 3},
     "???",
     kPass,
     "MakePass"},
    {"FlatTwentyFiveOverOneClubThreeNotrump",
     "AQ2.KJ3.K32.J432",
     Bid(1, C),
     11,
     13,
     {0, 0, 0, 3},
     "???",
     Bid(3, NT),
     "PlaceContract",
     -1,
     14},
    {"TwentyFiveUnsafeAtFourNoVoidThreeNotrump",
     "AKQ2.AKJ.432.432",
     Bid(1, C),
     8,
     10,
     {0, 0, 0, 3},
     "??n",
     Bid(3, NT),
     "PlaceContract",
     -1,
     17},
    {"SevenHeartsWithAVoidOverThreeDiamondsFourHearts",
     "KQ32.KJ32.-.J5432",
     Bid(3, D),
     13,
     15,
     {2, 3, 4, 0},
     "nnn",
     Bid(4, H),
     "PlaceContract"},
    {"SevenHeartsOverFourClubsFourHeartsAtGame",
     "KQ32.KJ32.-.J5432",
     Bid(4, C),
     11,
     13,
     {2, 3, 0, 2},
     "nnn",
     Bid(4, H),
     "PlaceContract"},
    {"FourCardSuitsOverFourClubsPasses",
     "KQ32.KJ32.Q432.2",
     Bid(4, C),
     14,
     16,
     {2, 2, 2, 4},
     "???",
     kPass,
     "MakePass"},
    {"LongSuitOverFourClubsBidsWithoutFit",
     "KQJ932.K32.Q32.2",
     Bid(4, C),
     14,
     16,
     {0, 2, 2, 4},
     "???",
     kAny,
     "BidWithoutFit",
     -1,
     11},
};

// Each kRows entry becomes one parameterised case of NoFitPlacement.Call.
INSTANTIATE_TEST_SUITE_P(Rows, NoFitPlacement, ::testing::ValuesIn(kRows), QUORV_ROW_NAMES);

}  // namespace
}  // namespace quorv::test
