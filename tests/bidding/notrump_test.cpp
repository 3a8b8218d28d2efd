/*
 * Checks notrump auctions from both sides. In one group South answers North's 1NT or 2NT; in the
 * other North rebids after South's answer. Each row writes the auction into a Game, applies any
 * convention switches, asks the engine for a call, and checks the call, that no guard fired, and
 * what the call recorded as shown. Two further tests cover the Stayman flags and the Texas help
 * key after a strong 2C followed by 2NT.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "bidding/routines.h"
#include "bidding_fixture.h"

namespace quorv::test {
namespace {

// Strain codes in the order the engine uses, spades first; notrump uses the engine's own constant.
constexpr Call P = Call::Pass();
constexpr StrainCode NT = StrainNotrump, S = 1, H = 2, D = 3, C = 4;
using Switches = std::vector<std::pair<const char*, bool>>;

// Lengths as four digits in suit order (spades first); "" is not checked.
void ExpectLengths(const std::array<int, 4>& got, const char* want, const char* what) {
    // A null or empty pattern skips the check; any other pattern must hold four digits.
    if (!want || !*want) return;
    // Each character is read as one digit, so "3399" expects maxima of 3, 3, 9 and 9 for spades,
    // hearts, diamonds and clubs.
    for (SuitIndex x = 0; x < 4; ++x) EXPECT_EQ(got[x], want[x] - '0') << what << " in suit " << x;
}

// What the row says the call shows, and its explanation.
template <typename Row>
void ExpectRecord(const Game& g, Seat seat, const Row& r) {
    const SeatInference& me = g.shown[seat];
    // -1 in either point bound means that bound is not checked.
    if (r.shownMin >= 0) {
        EXPECT_EQ(me.shownMinPoints, r.shownMin);
    }
    if (r.shownMax >= 0) {
        EXPECT_EQ(me.shownMaxPoints, r.shownMax);
    }
    ExpectLengths(me.shownMinLength, r.minLengths, "minimum length");
    ExpectLengths(me.shownMaxLength, r.maxLengths, "maximum length");
    // Only nullptr skips the explanation check; any other string must match commentText exactly.
    if (r.explanation) {
        EXPECT_EQ(g.commentText, r.explanation);
    }
}

// North opened 1NT or 2NT and East passed; South, the engine, responds.
struct ResponseRow {
    const char* name;
    const char* south;
    Call opening;
    // The convention system number, passed to the table for both positions.
    int system;
    // Named switches set on the table before the auction is prepared, such as turning Jacoby
    // transfers off.
    Switches switches;
    Call want;
    int shownMin = -1;  // -1: not checked
    int shownMax = -1;
    const char* minLengths = "";
    const char* maxLengths = "";
    const char* explanation = nullptr;  // English; nullptr: not checked
    int partnerMax = 0;                 // 0: the top of the opening's range
};

// clang-format off
const ResponseRow kResponses[] = {
    // 1NT 15-17: invitation floor 8, game floor 10.
    {"1NT balanced nine with a minor invites", "432.432.KQ32.A32", Call::Bid(1, NT), 2, {},
     Call::Bid(2, NT), 8, 10, "2222", "3399", ""},
    {"1NT balanced eight with a minor invites", "432.432.KQ32.K32", Call::Bid(1, NT), 2, {},
     Call::Bid(2, NT), 8, 10},
    {"1NT balanced ten with a minor still invites", "432.Q32.KQ32.K32", Call::Bid(1, NT), 2, {},
     Call::Bid(2, NT), 8, 10},
    {"1NT balanced eleven with a minor bids game", "432.K32.KQ32.K32", Call::Bid(1, NT), 2, {},
     Call::Bid(3, NT), 11, 14, "2222", "3399", ""},
    {"1NT balanced fourteen with a minor bids game", "432.A32.KQ32.AJ2", Call::Bid(1, NT), 2, {},
     Call::Bid(3, NT), 11, 14},
    {"1NT ten with four hearts asks Stayman", "32.KQJ2.A432.432", Call::Bid(1, NT), 2, {},
     Call::Bid(2, C), 8, -1, "", "", "Stayman"},
    {"1NT weak five spades unbalanced transfers", "KJ432.432.5432.2", Call::Bid(1, NT), 2, {},
     Call::Bid(2, H), -1, 7, "5000", "", "Jacoby"},
    {"1NT weak five hearts unbalanced transfers", "2.KJ432.5432.432", Call::Bid(1, NT), 2, {},
     Call::Bid(2, D), -1, 7, "0500", "", "Jacoby"},
    {"1NT balanced six passes", "432.K32.K432.432", Call::Bid(1, NT), 2, {}, P, -1, 7, "2222"},
    {"1NT weak spades without transfers signs off", "KJ432.432.5432.2", Call::Bid(1, NT), 2,
     {{"jacobyTransfers", false}, {"minorSuitStayman", false}}, Call::Bid(2, S), -1, 7, "5000"},
    {"1NT weak clubs without transfers signs off in 3C", "2.432.5432.KJ432", Call::Bid(1, NT), 2,
     {{"jacobyTransfers", false}, {"minorSuitStayman", false}}, Call::Bid(3, C), -1, 7, "0005"},
    {"1NT weak spades, minor Stayman on, Jacoby off: pass", "KJ432.432.5432.2", Call::Bid(1, NT), 2,
     {{"jacobyTransfers", false}}, P, -1, 7, "0000"},
    {"1NT minor transfer seven diamonds at three points", "32.432.Q765432.2", Call::Bid(1, NT), 2,
     {{"minorSuitTransfer", true}}, Call::Bid(3, C), -1, -1, "0060", "3393", "Minor-Suit Transfer"},
    {"1NT minor transfer seven clubs", "32.432.2.Q765432", Call::Bid(1, NT), 2,
     {{"minorSuitTransfer", true}}, Call::Bid(2, NT), -1, -1, "0006", "3339"},
    {"1NT minor transfer on: balanced nine no longer invites", "432.432.KQ32.A32", Call::Bid(1, NT),
     2, {{"minorSuitTransfer", true}}, Call::Bid(2, C), 8},
    {"1NT eleven with five diamonds and four clubs: minor Stayman", "32.A2.KJ432.K432",
     Call::Bid(1, NT), 2, {}, Call::Bid(2, S), 8, -1, "0044", "3399", "Minor-Suit Stayman"},
    {"1NT forcing Stayman: nine with four hearts is weak", "32.KQ32.A432.432", Call::Bid(1, NT), 2,
     {{"staymanForcing", true}}, P, -1, 7},
    {"1NT forcing Stayman: eleven asks and shows game values", "32.KQJ2.AJ32.432", Call::Bid(1, NT),
     2, {{"staymanForcing", true}}, Call::Bid(2, C), 10},
    {"1NT balanced sixteen: quantitative 4NT", "A32.K32.KQ32.A32", Call::Bid(1, NT), 2, {},
     Call::Bid(4, NT), 16, -1, "2222", "4444", "Quantative 4NT"},
    {"1NT balanced eighteen is past the quantitative zone", "A32.KQ2.KQ32.A32", Call::Bid(1, NT), 2,
     {}, Call::Bid(2, C), 8},
    {"1NT seven strong spades: Texas", "KQJ9876.2.32.432", Call::Bid(1, NT), 2, {}, Call::Bid(4, H),
     -1, -1, "5000", "", "Texas"},
    {"1NT seven strong hearts: Texas", "2.KQJ9876.32.432", Call::Bid(1, NT), 2, {}, Call::Bid(4, D),
     -1, -1, "0500", "", "Texas"},
    {"1NT seven strong spades, Texas off: game", "KQJ9876.2.32.432", Call::Bid(1, NT), 2,
     {{"texasTransfers", false}}, Call::Bid(4, S), -1, -1, "5000"},
    // 2NT 20-21: the response floor is 4 at twoNTMax, 5 at strongBalancedMax.
    {"2NT balanced three passes", "432.K32.5432.432", Call::Bid(2, NT), 2, {}, P, -1, 3, "2222"},
    {"2NT balanced five with a long minor bids 3NT", "432.K32.Q5432.32", Call::Bid(2, NT), 2, {},
     Call::Bid(3, NT), 4, 6, "2222", "3399"},
    {"2NT seven with a four-card major asks Stayman", "K432.Q32.Q432.32", Call::Bid(2, NT), 2, {},
     Call::Bid(3, C), 4, -1, "", "", "Stayman"},
    {"2NT weak long spades, Jacoby off: three of the suit", "J98765.2.432.432", Call::Bid(2, NT), 2,
     {{"jacobyTransfers", false}}, Call::Bid(3, S), -1, 3, "5000"},
    {"2NT weak long spades, Jacoby on: pass", "J98765.2.432.432", Call::Bid(2, NT), 2, {}, P, -1, 3,
     "0000"},
    {"2NT weak long clubs passes", "2.432.432.J98765", Call::Bid(2, NT), 2, {{"jacobyTransfers",
     false}}, P, -1, 3, "2222"},
    {"2NT seven strong spades: Texas showing six", "KQJ9876.2.32.432", Call::Bid(2, NT), 2, {},
     Call::Bid(4, H), -1, -1, "6000", "", "Texas"},
    {"2NT at the strong balanced maximum the floor is five", "432.K32.Q5432.32", Call::Bid(2, NT),
     2, {}, Call::Bid(3, NT), 5, 7, "", "", nullptr, 19},
    {"2NT with partner's maximum two above: floor two", "432.K32.5432.432", Call::Bid(2, NT), 2, {},
     Call::Bid(3, NT), 2, 4, "", "", nullptr, 23},
    {"2NT with any other maximum: every hand responds", "432.K32.5432.432", Call::Bid(2, NT), 2, {},
     Call::Bid(3, C), 0, -1, "", "", nullptr, 25},
};
// clang-format on

class NotrumpResponses : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(NotrumpResponses, CallAndRecord) {
    const ResponseRow& r = GetParam();
    // Only South's hand is dealt; South is the engine seat that responds.
    BiddingTable t(std::string("S:") + r.south + " - - -", North, false, false, r.system, r.system);
    Game& g = t.g;
    // Switches are applied before prepare(), so the prepared state reflects them.
    for (const auto& [name, on] : r.switches) t.setSwitch(0, name, on);
    const bool oneNT = r.opening == Call::Bid(1, NT);
    // The auction is North's opening followed by East's pass, which is two calls, with North as
    // opener, declarer and last bidder.
    g.lastCallBySeat[North] = g.contract = r.opening;
    g.lastCallBySeat[East] = P;
    g.openerSeat = g.declarerSeat = g.lastBidder = North;
    g.bid.phase = BiddingPhase::Opened;
    g.bid.openingType = oneNT ? opening::OneNT : opening::TwoNT;
    g.callCount = 2;
    g.setSeatRing(South);
    t.prepare();
    const BiddingThresholds& th = g.bid.thresholds;
    // North's shown range is written after prepare() because the thresholds come from it. Over 1NT
    // the floor is oneNTMin; over 2NT it is one below twoNTMax, giving the two-point range the
    // rows describe.
    g.shown[North].shownMinPoints = oneNT ? th.oneNTMin : th.twoNTMax - 1;
    // A nonzero partnerMax replaces the opening's top. The last three 2NT rows use 19, 23 and 25
    // to move the response floor to 5, then 2, then 0.
    g.shown[North].shownMaxPoints = r.partnerMax ? r.partnerMax : oneNT ? th.oneNTMax : th.twoNTMax;

    EXPECT_EQ(t.ask(), r.want);
    // guardHits must stay zero; on failure the last guard report is printed.
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    ExpectRecord(g, South, r);
}

INSTANTIATE_TEST_SUITE_P(Rows, NotrumpResponses, ::testing::ValuesIn(kResponses), QUORV_ROW_NAMES);

// The same ten-point hand with four hearts is asked over both 1NT and 2NT.
TEST(NotrumpResponses, StaymanMarksTheQuestionAndItsFollowUp) {
    for (bool twoNT : {false, true}) {
        BiddingTable t("S:32.KQJ2.A432.432 - - -", North, false, false, 2, 2);
        Game& g = t.g;
        const Call opening = twoNT ? Call::Bid(2, NT) : Call::Bid(1, NT);
        g.lastCallBySeat[North] = g.contract = opening;
        g.openerSeat = g.declarerSeat = g.lastBidder = North;
        g.bid.phase = BiddingPhase::Opened;
        g.bid.openingType = twoNT ? opening::TwoNT : opening::OneNT;
        g.setSeatRing(South);
        t.prepare();
        // North's maximum is set to 17 over 1NT and to twoNTMax over 2NT.
        g.shown[North].shownMaxPoints = twoNT ? g.bid.thresholds.twoNTMax : 17;
        EXPECT_EQ(t.ask(), twoNT ? Call::Bid(3, C) : Call::Bid(2, C));
        EXPECT_TRUE(g.bid.staymanAsked);
        // Only over 1NT is a follow-up bid still due.
        EXPECT_EQ(g.bid.staymanFollowUp, !twoNT);
    }
}

// The answer to the strong 2C opener's 2NT rebid keeps its own help key.
TEST(NotrumpResponses, AfterStrongTwoClubsAndTwoNotrumpTheTexasHelpKeyStays) {
    // South holds seven spades after the sequence 2C-2D-2NT, with six calls made and the auction
    // in later rounds.
    BiddingTable t("S:QJT9876.2.32.432 - - -", North, false, false, 2, 2);
    Game& g = t.g;
    g.lastCallBySeat[North] = g.contract = Call::Bid(2, NT);
    g.lastCallBySeat[South] = Call::Bid(2, D);
    g.openerSeat = g.declarerSeat = g.lastBidder = North;
    g.bid.phase = BiddingPhase::LaterRounds;
    g.bid.openingType = opening::StrongTwoClubs;
    g.callCount = 6;
    g.setSeatRing(South);
    t.prepare();
    // North is shown one to two points above twoNTMax, which is stronger than a direct 2NT
    // opening.
    g.shown[North].shownMinPoints = g.bid.thresholds.twoNTMax + 1;
    g.shown[North].shownMaxPoints = g.bid.thresholds.twoNTMax + 2;
    // Besides the Texas call, the ask is expected to re-tag the auction as a 2NT opening at the
    // opener-rebid phase while keeping the TEXAS help key.
    EXPECT_EQ(t.ask(), Call::Bid(4, H));
    EXPECT_EQ(g.bid.openingType, opening::TwoNT);
    EXPECT_EQ(g.helpKey, "TEXAS");
    EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
}

// North opened, East passed or overcalled, South answered, West passed; North,
// the engine, rebids.
struct RebidRow {
    const char* name;
    const char* north;
    Call opening;
    Call answer;
    int system;
    Switches switches;
    Call want;
    int shownMin = -1;
    int shownMax = -1;
    const char* minLengths = "";
    const char* maxLengths = "";
    const char* explanation = nullptr;
    // An overcall by East; the Lebensohl relay row sets 2H here.
    Call east = P;            // an overcall of the opening
    // The Lebensohl relay row sets this to South.
    Seat lastAction = North;  // declarerSeat before the rebid
};

// clang-format off
const RebidRow kRebids[] = {
    // System 0: 1NT 16-18, extended Stayman.
    {"extended Stayman, both majors, seventeen", "AKJ2.KQ32.A32.32", Call::Bid(1, NT),
     Call::Bid(2, C), 0, {}, Call::Bid(3, C), 16, 17, "4400", "", "answer to Stayman"},
    {"extended Stayman, both majors, eighteen", "AKJ2.KQJ2.A32.32", Call::Bid(1, NT),
     Call::Bid(2, C), 0, {}, Call::Bid(3, D), 18, 18, "4400"},
    {"extended Stayman, hearts, seventeen", "A32.KQJ2.AK2.432", Call::Bid(1, NT), Call::Bid(2, C),
     0, {}, Call::Bid(2, H), -1, -1, "0400", "3999"},
    {"extended Stayman, hearts, eighteen", "A32.AQJ2.AK2.432", Call::Bid(1, NT), Call::Bid(2, C), 0,
     {}, Call::Bid(3, H), 18, 18, "0400", "3999"},
    {"extended Stayman, hearts, nineteen is no maximum", "A32.AKJ2.AK2.432", Call::Bid(1, NT),
     Call::Bid(2, C), 0, {}, Call::Bid(2, H)},
    {"extended Stayman, spades, eighteen", "AQJ2.A32.AK2.432", Call::Bid(1, NT), Call::Bid(2, C), 0,
     {}, Call::Bid(3, S), 18, 18, "4000", "9399"},
    {"extended Stayman, no major, seventeen", "A32.K32.AKJ2.Q32", Call::Bid(1, NT), Call::Bid(2, C),
     0, {}, Call::Bid(2, D), -1, -1, "0033", "3399"},
    {"extended Stayman, no major, eighteen", "A32.A32.AKJ2.Q32", Call::Bid(1, NT), Call::Bid(2, C),
     0, {}, Call::Bid(2, NT), 18, 18, "0033", "3399"},
    // System 2: 1NT 15-17, basic Stayman.
    {"basic Stayman, both majors: hearts first", "AKJ2.KQ32.A32.32", Call::Bid(1, NT),
     Call::Bid(2, C), 2, {}, Call::Bid(2, H), -1, -1, "0400"},
    {"basic Stayman, spades only", "AKJ2.K32.A32.432", Call::Bid(1, NT), Call::Bid(2, C), 2, {},
     Call::Bid(2, S), -1, -1, "4000", "9399"},
    {"basic Stayman, no major", "A32.K32.AKJ2.432", Call::Bid(1, NT), Call::Bid(2, C), 2, {},
     Call::Bid(2, D), -1, -1, "0033", "3399"},
    {"invitation declined with seventeen", "A32.KQJ.AK32.432", Call::Bid(1, NT), Call::Bid(2, NT),
     2, {{"minorSuitTransfer", false}, {"lebensohl", false}}, P},
    {"invitation accepted with exactly eighteen", "A32.KQ2.AK32.Q32", Call::Bid(1, NT),
     Call::Bid(2, NT), 2, {{"minorSuitTransfer", false}, {"lebensohl", false}}, Call::Bid(3, NT),
     18, 18},
    {"Lebensohl on, own uncontested 2NT is still an invitation", "A32.KQ2.AK32.432",
     Call::Bid(1, NT), Call::Bid(2, NT), 2, {{"lebensohl", true}}, P},
    {"Lebensohl 2NT over an overcall: relay", "A32.KQ2.AK32.432", Call::Bid(1, NT),
     Call::Bid(2, NT), 2, {{"lebensohl", true}}, Call::Bid(3, C), -1, -1, "", "", "relay",
     Call::Bid(2, H), South},
    {"minor-suit transfer to clubs: relay", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(2, NT),
     2, {{"minorSuitTransfer", true}}, Call::Bid(3, C), -1, -1, "", "", "relay"},
    {"minor-suit transfer to diamonds: 3D", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(3, C),
     2, {{"minorSuitTransfer", true}}, Call::Bid(3, D), -1, -1, "", "", "answer to transfer"},
    {"Jacoby 2D: 2H", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(2, D), 2, {},
     Call::Bid(2, H)},
    {"Jacoby 2H: 2S", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(2, H), 2, {},
     Call::Bid(2, S)},
    {"2S with transfers on: 2NT", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(2, S), 2, {},
     Call::Bid(2, NT)},
    {"Texas 4D: 4H", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(4, D), 2, {}, Call::Bid(4, H)},
    {"Texas 4H: 4S", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(4, H), 2, {}, Call::Bid(4, S)},
    {"4S is no transfer: pass", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(4, S), 2, {}, P},
    {"4H with Texas off is natural: pass", "A32.KQ2.AK32.432", Call::Bid(1, NT), Call::Bid(4, H), 2,
     {{"texasTransfers", false}}, P},
    // Over 2NT.
    {"2NT Stayman, both majors: 3NT", "AK32.AQ32.KQ2.A2", Call::Bid(2, NT), Call::Bid(3, C), 2, {},
     Call::Bid(3, NT), -1, -1, "4400", "", "Stayman"},
    {"2NT Stayman, hearts only: 3H", "AK2.AQ32.KQ32.A2", Call::Bid(2, NT), Call::Bid(3, C), 2, {},
     Call::Bid(3, H), -1, -1, "0400", "3999"},
    {"2NT Stayman, no major: 3D", "AK2.AQ2.KQ32.A32", Call::Bid(2, NT), Call::Bid(3, C), 2, {},
     Call::Bid(3, D), -1, -1, "0033", "3399"},
    {"2NT Texas 4D: 4H", "AK2.AQ2.KQ32.A32", Call::Bid(2, NT), Call::Bid(4, D), 2, {},
     Call::Bid(4, H)},
    {"2NT, 3D is no transfer here", "AK2.AQ2.KQ32.A32", Call::Bid(2, NT), Call::Bid(3, D), 2, {},
     Call::Bid(3, NT)},
};
// clang-format on

class NotrumpRebids : public ::testing::TestWithParam<RebidRow> {};

TEST_P(NotrumpRebids, CallAndRecord) {
    const RebidRow& r = GetParam();
    // Only North's hand is dealt; North is the engine seat that rebids.
    BiddingTable t(std::string("N:") + r.north + " - - -", North, false, false, r.system, r.system);
    Game& g = t.g;
    for (const auto& [name, on] : r.switches) t.setSwitch(0, name, on);
    const bool oneNT = r.opening == Call::Bid(1, NT);
    // The auction so far is opening, East's call, South's answer and West's pass: four calls, with
    // South as last bidder.
    g.lastCallBySeat[North] = r.opening;
    g.lastCallBySeat[East] = r.east;
    g.lastCallBySeat[South] = g.contract = r.answer;
    g.lastCallBySeat[West] = P;
    g.lastBidder = South;
    g.openerSeat = North;
    g.declarerSeat = r.lastAction;
    g.bid.phase = BiddingPhase::OpenerRebid;
    g.bid.openingType = oneNT ? opening::OneNT : opening::TwoNT;
    // staymanAsked starts true only for 2C over 1NT or 3C over 2NT; for example, the 1NT then 3C
    // transfer row starts with it false.
    g.bid.staymanAsked = r.answer == Call::Bid(oneNT ? 2 : 3, C);
    g.callCount = 4;
    g.setSeatRing(North);

    EXPECT_EQ(t.ask(), r.want);
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    ExpectRecord(g, North, r);
    // The check keys on a club answer at any level, so it also covers the 1NT then 3C transfer
    // row. That row starts with staymanAsked false, but its phase must still reach LaterRounds.
    if (g.lastCallBySeat[North].isBid() && r.answer.strain == C) {
        // A Stayman answer closes the question, so the auction moves on.
        EXPECT_FALSE(g.bid.staymanAsked);
        EXPECT_EQ(g.bid.phase, BiddingPhase::LaterRounds);
    }
}

// Each kRebids entry becomes one parameterised case of NotrumpRebids.CallAndRecord.
INSTANTIATE_TEST_SUITE_P(Rows, NotrumpRebids, ::testing::ValuesIn(kRebids), QUORV_ROW_NAMES);

}  // namespace
}  // namespace quorv::test
