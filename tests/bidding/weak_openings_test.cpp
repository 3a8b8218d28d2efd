/*
 * Checks how the engine responds to and rebids after weak and artificial openings: weak twos,
 * Flannery 2D, suit preempts, the Gambling 3NT, the Roman three-suited 2D and strong twos.
 * Responder rows put North's opening on a BiddingTable through SetUpResponse and ask South; rebid
 * rows go through SetUpRebid and ask North. When a row's Route says the routine hands over, a twin
 * table is set up the same way, evaluated and run through the named routine directly, and its call
 * and comment must match those from the real ask. ExpectShown then checks the points and suit
 * lengths recorded for the bidding seat, skipping every field left at -1. Standalone tests cover
 * fit agreement, the inference about partner after a Gambling 3NT response, Stayman after 2C–2NT,
 * and the combined minimum after a strong two without stoppers.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "flow/table_display.h"
#include "model/numbers.h"

namespace quorv::test {
namespace {

constexpr Call Bid(int level, StrainCode strain) { return Call::Bid(level, strain); }
// Suit strains run 1 to 4, so strain minus one is the suit index used by the length arrays: spades
// 0, hearts 1, diamonds 2, clubs 3.
constexpr StrainCode NT = StrainNotrump, S = 1, H = 2, D = 3, C = 4;

// Where the call should come from: the routine itself or the routine it
// hands over to (checked against that routine on a twin table).
enum class Route { Own, PlaceContract, InvestigateSlam, LaterRound };

// Route::Own does nothing; the twin comparison only calls this for the other routes.
// InvestigateSlam is called with 1 for every row.
void RunRoute(EngineContext& s, Route r) {
    switch (r) {
        case Route::PlaceContract:
            return PlaceContract(s);
        case Route::InvestigateSlam:
            return InvestigateSlam(s, 1);
        case Route::LaterRound:
            return LaterRoundBid(s);
        case Route::Own:
            return;
    }
}

// A length the call must record: -1 where not checked.
struct LengthCheck {
    // A suit of -1 turns the whole check off, which is what the default LengthCheck{} in a row
    // gives.
    SuitIndex suit = -1;
    int min = -1;
    int max = -1;
};

// Points and lengths the call must record: -1 where not checked.
void ExpectShown(const SeatInference& si, int minPoints, int maxPoints,
                 std::initializer_list<LengthCheck> lengths) {
    // Each bound is compared separately, so a row can pin only the minimum, only the maximum, or
    // both.
    if (minPoints >= 0) {
        EXPECT_EQ(si.shownMinPoints, minPoints);
    }
    if (maxPoints >= 0) {
        EXPECT_EQ(si.shownMaxPoints, maxPoints);
    }
    for (const LengthCheck& c : lengths) {
        // Suits below zero are skipped before indexing, so an empty length entry in a row is
        // harmless.
        if (c.suit < 0) continue;
        if (c.min >= 0) {
            EXPECT_EQ(si.shownMinLength[c.suit], c.min) << "suit " << c.suit;
        }
        if (c.max >= 0) {
            EXPECT_EQ(si.shownMaxLength[c.suit], c.max) << "suit " << c.suit;
        }
    }
}

// ---- The responder: North opened, South (the engine) answers. ----

struct ResponseRow {
    const char* name;
    const char* south;
    Call opening;
    int openingType;
    // Indexed by suit: spades, hearts, diamonds, clubs.
    std::array<int, 4> openerMin;  // North's shown minimum lengths
    Call want;
    int shownMin = -1;
    int shownMax = -1;
    LengthCheck length{};
    // Compared with the engine's comment text only for Route::Own rows; other routes compare
    // against the twin instead.
    const char* comment = "";
    Route route = Route::Own;
    // Passed to the BiddingTable constructor, so the two 3H rows with the same hand differ only
    // here.
    bool vulnerable = false;
    // System 2 is used by the weak 2D rows and the 2NT-positive row; the rest use 1.
    int system = 1;
};

// Builds the state after North opened and East passed, with South to call.
void SetUpResponse(BiddingTable& t, const ResponseRow& r) {
    Game& g = t.g;
    // The opening is both North's last call and the contract so far, and North is opener, declarer
    // and last bidder.
    g.lastCallBySeat[North] = g.contract = r.opening;
    g.lastCallBySeat[East] = Call::Pass();
    g.openerSeat = g.declarerSeat = g.lastBidder = North;
    g.bid.phase = BiddingPhase::Opened;
    g.bid.openingType = r.openingType;
    g.shown[North].shownMinLength = r.openerMin;
    g.shown[North].shownMinPoints = 10;
    // North's shown points are 10 to 11 for a suit opening and 10 to 12 when the opening is in
    // notrump, so a Gambling 3NT gets 12 and a weak 2H gets 11.
    g.shown[North].shownMaxPoints = r.opening.strain == NT ? 12 : 11;
    // Two calls have been made: North's opening and East's pass.
    g.callCount = 2;
    // The seat ring starts at South, the seat the engine answers for.
    g.setSeatRing(South);
}

const std::array<int, 4> kNone{0, 0, 0, 0};
// Each array gives North's shown minimum length per suit. For example, kFlannery shows four spades
// and five hearts.
const std::array<int, 4> kFiveSpades{5, 0, 0, 0}, kFiveHearts{0, 5, 0, 0},
    kFiveDiamonds{0, 0, 5, 0};
const std::array<int, 4> kFlannery{4, 5, 0, 0};
const std::array<int, 4> kSevenSpades{7, 0, 0, 0}, kSevenHearts{0, 7, 0, 0},
    kSevenClubs{0, 0, 0, 7};

// clang-format off
const ResponseRow kResponses[] = {
    // Weak twos.
    {"weak 2H, fit and 9: pass", "K32.Q32.KJ32.432", Bid(2, H), opening::WeakTwo, kFiveHearts,
     Call::Pass(), -1, -1, {Hearts, 3}},
    {"weak 2H, fit and 12: single raise", "K32.Q32.AK32.432", Bid(2, H), opening::WeakTwo,
     kFiveHearts, Bid(3, H), 10, 13, {Hearts, 3}},
    {"weak 2H, fit and 16: game", "K32.Q32.AK32.A32", Bid(2, H), opening::WeakTwo, kFiveHearts,
     Bid(4, H), 14, 17},
    {"weak 2H, fit and 21: ace ask", "KQJ.K83.KQJ2.AQ2", Bid(2, H), opening::WeakTwo, kFiveHearts,
     Bid(4, NT), 18, -1, {}, "", Route::InvestigateSlam},
    {"weak 2D, fit and 16: 2NT positive", "AK2.K32.K32.QJ32", Bid(2, D), opening::WeakTwo,
     kFiveDiamonds, Bid(2, NT), 12, -1, {}, "positive", Route::Own, false, 2},
    {"weak 2S, no fit, 10 with six clubs: 3C", "2.K32.Q32.AJ5432", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Bid(3, C), -1, 11, {Clubs, 5}},
    {"weak 2S, no fit, 10 and no long suit: pass", "32.K432.Q432.AJ2", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Call::Pass(), -1, -1, {Spades, -1, 2}},
    {"weak 2S, no fit, 14: 2NT positive", "32.AK32.Q432.AJ2", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Bid(2, NT), 12, -1, {}, "positive"},
    {"weak 2D, six hearts: 2H at the two level", "2.AJ5432.32.K432", Bid(2, D), opening::WeakTwo,
     kFiveDiamonds, Bid(2, H), -1, 11, {Hearts, 5}, "", Route::Own, false, 2},
    // Flannery 2D.
    {"Flannery, three hearts and 8: 2H", "32.K32.Q432.QJ32", Bid(2, D), opening::Flannery,
     kFlannery, Bid(2, H), -1, 9, {Hearts, 3}},
    {"Flannery, three hearts and 11: 3H", "32.K32.KQ32.QJ32", Bid(2, D), opening::Flannery,
     kFlannery, Bid(3, H), 10, 11, {Hearts, 3}},
    {"Flannery, three hearts and 15: 2NT", "32.A32.KQ32.KQJ2", Bid(2, D), opening::Flannery,
     kFlannery, Bid(2, NT), 0, 40, {Hearts, 3}},
    {"Flannery, four spades and three hearts: spades first", "Q432.K32.Q32.432", Bid(2, D),
     opening::Flannery, kFlannery, Bid(2, S), -1, 9, {Spades, 4}},
    {"Flannery, no fit and 3: 2NT", "32.32.K5432.5432", Bid(2, D), opening::Flannery, kFlannery,
     Bid(2, NT), 0, 40},
    // Suit preempts.
    {"3S, K-x of spades and 18: placement", "K2.AK32.AQ32.Q32", Bid(3, S), opening::Preempt,
     kSevenSpades, Call::None(), -1, -1, {}, "", Route::PlaceContract},
    {"3S, x-x of spades and 17: no support, 3NT", "32.AK32.AQ32.KJ2", Bid(3, S), opening::Preempt,
     kSevenSpades, Bid(3, NT), 15},
    {"3H, support and 3.5 tricks, vulnerable: game", "K32.A32.A432.Q32", Bid(3, H),
     opening::Preempt, kSevenHearts, Bid(4, H), -1, 15, {Hearts, 3}, "", Route::Own, true},
    {"3H, support and 3.5 tricks, not vulnerable: pass", "K32.A32.A432.Q32", Bid(3, H),
     opening::Preempt, kSevenHearts, Call::Pass(), 0, 40},
    {"3C, support, 14 and five spades: 3S", "AK432.32.A32.K32", Bid(3, C), opening::Preempt,
     kSevenClubs, Bid(3, S), 14, -1, {Spades, 5}},
    {"3C, support, 13 and five spades: pass", "AK432.32.K32.K32", Bid(3, C), opening::Preempt,
     kSevenClubs, Call::Pass(), 0},
    {"4H, no support, strong: pass", "AKQ2.2.AKQ2.A432", Bid(4, H), opening::Preempt, kSevenHearts,
     Call::Pass(), 0},
    {"4H, support and 12: pass", "K32.432.AQ32.K32", Bid(4, H), opening::Preempt, kSevenHearts,
     Call::Pass(), 0},
    {"3H, no support, 14 and five spades: 3S", "AKJ32.2.A32.Q432", Bid(3, H), opening::Preempt,
     kSevenHearts, Bid(3, S), 14, -1, {Spades, 5}},
    {"3S, no support, 14 and five hearts: too low, pass", "2.AKJ32.A32.Q432", Bid(3, S),
     opening::Preempt, kSevenSpades, Call::Pass(), 0, 40, {Hearts, 0}},
    // Gambling 3NT.
    {"Gambling, 21: 4D slam invitation", "AK32.AK2.KQ2.Q32", Bid(3, NT), opening::Preempt, kNone,
     Bid(4, D), 21, -1, {}, "slam invitation"},
    {"Gambling, 12 with a void: 4C", "Q5432.K5432.A32.", Bid(3, NT), opening::Preempt, kNone,
     Bid(4, C), -1, 16},
    {"Gambling, 17 without a six-card major: 5C", "AQ432.KQ432.K32.", Bid(3, NT), opening::Preempt,
     kNone, Bid(5, C), 17},
    {"Gambling, 15 with seven spades: 4S", "AJ65432.K32.K32.", Bid(3, NT), opening::Preempt, kNone,
     Bid(4, S), 15, -1, {Spades, 6}},
};
// clang-format on

class WeakResponses : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(WeakResponses, CallAndRecords) {
    const ResponseRow& r = GetParam();
    // Only South's cards are dealt; North's holding comes from openerMin and the shown points set
    // below.
    BiddingTable t(std::string("S:") + r.south + " - - -", North, r.vulnerable, false, r.system,
                   r.system);
    Game& g = t.g;
    SetUpResponse(t, r);
    const Call got = t.ask();
    // Checked for every row, whichever route it takes.
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // PlaceContract and LaterRound rows carry Call::None() as want, so for them only the twin
    // comparison below decides.
    if (r.route == Route::Own || r.route == Route::InvestigateSlam) {
        EXPECT_EQ(got, r.want) << g.bid.rule;
    }
    // The twin repeats the steps the engine takes before handing over, then calls the target
    // routine itself.
    if (r.route != Route::Own) {
        // The routine handed over: the twin gets the same call from the target.
        BiddingTable twin(std::string("S:") + r.south + " - - -", North, r.vulnerable, false,
                          r.system, r.system);
        SetUpResponse(twin, r);
        twin.prepare();
        // Strain minus one gives the suit index: 2H has strain 2, so openerSuit is 1, hearts.
        twin.g.bid.openerSuit = r.opening.strain - 1;
        EvaluateRows(twin.g, false);
        // The fit evaluation runs only when the combined length reaches eight. For example, the 3S
        // row with K-2 of spades gives 2 + 7 = 9. The strain > 0 test keeps notrump openings out,
        // since their strain minus one names no suit.
        if (r.opening.strain > 0 &&
            twin.g.length(South, r.opening.strain - 1) + r.openerMin[r.opening.strain - 1] >= 8)
            EvaluateRows(twin.g, true);
        // Marks that a bid was made before the routine runs, matching the state at hand-over.
        twin.g.callWasBid = true;
        RunRoute(twin.s, r.route);
        // The twin's routine records its call as South's last call, so that is what the real ask
        // must have returned.
        EXPECT_EQ(got, twin.g.lastCallBySeat[South]) << "not handed over";
        EXPECT_EQ(g.commentText, twin.g.commentText);
    } else {
        EXPECT_EQ(g.commentText, r.comment);
    }
    // Response rows carry a single length check.
    ExpectShown(g.shown[South], r.shownMin, r.shownMax, {r.length});
}

INSTANTIATE_TEST_SUITE_P(Rows, WeakResponses, ::testing::ValuesIn(kResponses), QUORV_ROW_NAMES);

TEST(WeakResponses, FitOverWeakTwoAndFlanneryIsAgreed) {
    // Each case pairs a response hand with the fitAgreed value expected after South calls.
    const struct {
        const char* south;
        Call opening;
        int type;
        std::array<int, 4> openerMin;
        bool agreed;
    } cases[] = {
        {"K32.Q32.KJ32.432", Bid(2, H), opening::WeakTwo, kFiveHearts, true},
        {"32.K432.Q432.AJ2", Bid(2, S), opening::WeakTwo, kFiveSpades, false},
        {"32.K32.Q432.QJ32", Bid(2, D), opening::Flannery, kFlannery, true},
        {"32.A32.KQ32.KQJ2", Bid(2, D), opening::Flannery, kFlannery, false},
    };
    for (const auto& c : cases) {
        // The Pass in want is never compared; only fitAgreed is checked.
        ResponseRow r{"", c.south, c.opening, c.type, c.openerMin, Call::Pass()};
        BiddingTable t(std::string("S:") + c.south + " - - -", North, false, false, 1, 1);
        SetUpResponse(t, r);
        t.ask();
        EXPECT_EQ(t.g.bid.fitAgreed, c.agreed) << c.south;
    }
}

TEST(WeakResponses, GamblingWithALongMinorMarksPartnerInTheOther) {
    BiddingTable t("S:32.K32.AK5432.32 - - -", North, false, false, 1, 1);
    // Only the opening fields of the row matter here; the name and hand strings in it are unused.
    SetUpResponse(t, {"", "", Bid(3, NT), opening::Preempt, kNone, Call::Pass()});
    t.ask();
    // South's response must leave North marked with at least seven clubs and no diamond minimum.
    EXPECT_EQ(t.g.shown[North].shownMinLength[Clubs], 7);
    EXPECT_EQ(t.g.shown[North].shownMinLength[Diamonds], 0);
}

// ---- The opener: North opened, South answered, North (the engine) rebids. ----

struct RebidRow {
    const char* name;
    const char* north;
    Call opening;
    int openingType;
    std::array<int, 4> openerMin;
    // South's response to the opening; want is North's expected rebid over it.
    Call answer;
    Call want;
    int shownMin = -1;
    int shownMax = -1;
    LengthCheck length{};
    // A second length check, so a rebid row can pin two suits, such as a short suit together with
    // a long one.
    LengthCheck length2{};
    const char* comment = "";
    Route route = Route::Own;
    int system = 1;
};

// SetUpOpenerRebid lays out the opening and the answer. The row's lengths and the point floors are
// then written over it, with 10 for North and 8 for South, before four calls are counted and North
// is set to act.
void SetUpRebid(BiddingTable& t, const RebidRow& r) {
    Game& g = t.g;
    SetUpOpenerRebid(t, r.opening, r.answer, r.openingType);
    g.shown[North].shownMinLength = r.openerMin;
    g.shown[North].shownMinPoints = 10;
    g.shown[South].shownMinPoints = 8;
    g.callCount = 4;
    g.setSeatRing(North);
}

// kFiveSpadesStrong holds the same lengths as kFiveSpades; it is used for the strong 2S rows.
const std::array<int, 4> kSixSpades{6, 0, 0, 0}, kSixHearts{0, 6, 0, 0},
    kFiveSpadesStrong{5, 0, 0, 0};

// clang-format off
const RebidRow kRebids[] = {
    // Three-suited 2D.
    {"Roman 2D, singleton club, 2NT: 3C", "AK32.KQ32.AQ32.2", Bid(2, D), opening::RomanThreeSuiter,
     kNone, Bid(2, NT), Bid(3, C), -1, -1, {Clubs, -1, 1}, {Diamonds, 4}, "shortness",
     Route::Own, 0},
    {"Roman 2D, partner 2H: pass with four hearts", "AK32.KQ32.AQ32.2", Bid(2, D),
     opening::RomanThreeSuiter, kNone, Bid(2, H), Call::Pass(), -1, -1, {Hearts, 4},
     {Clubs, -1, 9}, "", Route::Own, 0},
    {"Roman 2D, partner 3C in the singleton: longest suit", "AK32.KQ32.AQ32.2", Bid(2, D),
     opening::RomanThreeSuiter, kNone, Bid(3, C), Bid(3, S), -1, -1, {Clubs, -1, 1},
     {Spades, 4}, "", Route::Own, 0},
    {"Roman 2D, partner 3NT: pass, nothing shown", "AK32.KQ32.AQ32.2", Bid(2, D),
     opening::RomanThreeSuiter, kNone, Bid(3, NT), Call::Pass(), -1, -1, {Clubs, 0, 9},
     {Spades, 0, 9}, "", Route::Own, 0},
    // Weak twos.
    {"weak 2H, four diamonds, 2NT: 3D", "32.KQJ432.Q432.2", Bid(2, H), opening::WeakTwo,
     kFiveHearts, Bid(2, NT), Bid(3, D), -1, -1, {Diamonds, 4}, {}, "", Route::Own, 2},
    {"weak 2S, A-x-x of hearts and 11: feature", "KQT432.A32.32.32", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Bid(2, NT), Bid(3, H), 11, -1, {Hearts, 3, 3}, {}, "", Route::Own, 2},
    {"weak 2S, K-x-x of hearts: no feature", "AQT432.K32.32.32", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Bid(2, NT), Bid(3, S), -1, -1, {Spades, 6}, {Hearts, 0, 9}, "", Route::Own, 2},
    {"weak 2S, 10 and a strong suit: 3NT", "KQJ432.32.Q32.32", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Bid(2, NT), Bid(3, NT), 10, -1, {Spades, 6}, {}, "", Route::Own, 2},
    {"weak 2S, 11 and a weak suit: three spades", "KT9432.32.AQ2.32", Bid(2, S), opening::WeakTwo,
     kFiveSpades, Bid(2, NT), Bid(3, S), -1, -1, {Spades, 6}, {}, "", Route::Own, 2},
    {"weak 2S, partner 3S: placement", "KT9432.32.AQ2.32", Bid(2, S), opening::WeakTwo, kFiveSpades,
     Bid(3, S), Call::None(), -1, -1, {}, {}, "", Route::PlaceContract, 2},
    // Flannery 2D.
    {"Flannery 4-5-2-2, 13: 3H", "AJ32.KQ432.32.K2", Bid(2, D), opening::Flannery, kFlannery,
     Bid(2, NT), Bid(3, H), -1, 13, {Clubs, 2}, {Diamonds, -1, 2}, "alert"},
    {"Flannery 4-5-2-2, 16, minors held: 3NT", "K432.KJ432.KQ.A2", Bid(2, D), opening::Flannery,
     kFlannery, Bid(2, NT), Bid(3, NT), 14, -1, {Clubs, 2}, {Diamonds, -1, 2}, "alert"},
    {"Flannery 4-5-2-2, Q-x of diamonds: 3S", "A432.AJ432.Q2.A2", Bid(2, D), opening::Flannery,
     kFlannery, Bid(2, NT), Bid(3, S), 14, -1, {Clubs, 2}, {}, "alert"},
    {"Flannery 4-5-3-1: three diamonds", "A432.AK432.K32.2", Bid(2, D), opening::Flannery,
     kFlannery, Bid(2, NT), Bid(3, D), 14, -1, {Diamonds, 3}, {Clubs, -1, 1}, "alert"},
    {"Flannery 4-5-0-4: 4C", "A432.AK432..K432", Bid(2, D), opening::Flannery, kFlannery,
     Bid(2, NT), Bid(4, C), 15, -1, {Clubs, 4}, {Diamonds, -1, 0}, "alert"},
    {"Flannery 4-7-1-1, 10: 3H without minor marks", "AJ32.KQ65432.2.2", Bid(2, D),
     opening::Flannery, kFlannery, Bid(2, NT), Bid(3, H), -1, 13, {Clubs, 0, 9}, {Diamonds, 0, 9},
     "alert"},
    {"Flannery 4-7-1-1, 16: 3S", "AK32.AKQ5432.2.2", Bid(2, D), opening::Flannery, kFlannery,
     Bid(2, NT), Bid(3, S), 14, -1, {Clubs, 0, 9}, {}, "alert"},
    {"Flannery, partner 3H, 14: game", "A432.AK432.K32.2", Bid(2, D), opening::Flannery, kFlannery,
     Bid(3, H), Bid(4, H)},
    {"Flannery, partner 3H, 13: pass", "A432.AK432.Q32.2", Bid(2, D), opening::Flannery, kFlannery,
     Bid(3, H), Call::Pass()},
    {"Flannery, partner 3NT: pass", "A432.AK432.K32.2", Bid(2, D), opening::Flannery, kFlannery,
     Bid(3, NT), Call::Pass()},
    // Preempts and the Gambling 3NT.
    {"Gambling, seven diamonds, partner 4C: 4D", "2.32.AKQ5432.432", Bid(3, NT), opening::Preempt,
     kNone, Bid(4, C), Bid(4, D), -1, -1, {Diamonds, 7}},
    {"Gambling, seven clubs, partner 4C: pass", "2.32.432.AKQ5432", Bid(3, NT), opening::Preempt,
     kNone, Bid(4, C), Call::Pass(), -1, -1, {Clubs, 7}},
    {"Gambling, seven diamonds, partner 5C: 5D", "2.32.AKQ5432.432", Bid(3, NT), opening::Preempt,
     kNone, Bid(5, C), Bid(5, D), -1, -1, {Diamonds, 7}},
    {"suit preempt, partner 4S: later rounds", "KQJ5432.32.32.32", Bid(3, S), opening::Preempt,
     kSevenSpades, Bid(4, S), Call::None(), -1, -1, {}, {}, "", Route::LaterRound},
    // Natural strong two.
    {"strong 2S, game reached: pass", "AKQJ2.AK2.K2.A32", Bid(2, S), opening::StrongTwo,
     kFiveSpadesStrong, Bid(4, S), Call::Pass()},
    {"strong 2S, every suit stopped: 3NT", "AKQJ2.AK2.K2.A32", Bid(2, S), opening::StrongTwo,
     kFiveSpadesStrong, Bid(2, NT), Bid(3, NT)},
    // Strong 2C.
    {"strong 2C, 2D, balanced 23: 2NT", "AKQ2.AK2.KQ2.Q32", Bid(2, C), opening::StrongTwoClubs,
     kNone, Bid(2, D), Bid(2, NT), 22, 23, {Spades, 2, 4}, {}, "", Route::Own, 2},
    {"strong 2C, 2D, balanced 24: 3NT", "AKQ2.AK2.KQ2.K32", Bid(2, C), opening::StrongTwoClubs,
     kNone, Bid(2, D), Bid(3, NT), 24, -1, {Clubs, 2, 4}, {}, "", Route::Own, 2},
    {"strong 2C, 2D, long clubs: 3C", "A2.K2.AK2.AKQJ32", Bid(2, C), opening::StrongTwoClubs, kNone,
     Bid(2, D), Bid(3, C), -1, -1, {Clubs, 5}, {}, "", Route::Own, 2},
    {"strong 2C, 2D, long hearts: 2H", "A2.AKQJ32.K2.A32", Bid(2, C), opening::StrongTwoClubs,
     kNone, Bid(2, D), Bid(2, H), -1, -1, {Hearts, 5}, {}, "", Route::Own, 2},
    {"strong 2C, 2NT: Stayman 3C", "AKQ2.AK2.KQ2.Q32", Bid(2, C), opening::StrongTwoClubs, kNone,
     Bid(2, NT), Bid(3, C), -1, -1, {}, {}, "Stayman", Route::Own, 2},
    {"strong 2C, 2H, balanced and safe: 2NT", "AK32.AK2.KQ2.KJ2", Bid(2, C),
     opening::StrongTwoClubs, kNone, Bid(2, H), Bid(2, NT), -1, -1, {}, {}, "", Route::Own, 2},
    {"strong 2C, 3C, balanced and safe: 3NT", "AK32.AK2.KQ2.KJ2", Bid(2, C),
     opening::StrongTwoClubs, kNone, Bid(3, C), Bid(3, NT), -1, -1, {}, {}, "", Route::Own, 2},
    {"strong 2C, 3C, not balanced: placement", "A2.AKQJ32.K2.A32", Bid(2, C),
     opening::StrongTwoClubs, kNone, Bid(3, C), Call::None(), -1, -1, {}, {}, "",
     Route::PlaceContract, 2},
};
// clang-format on

class ArtificialRebids : public ::testing::TestWithParam<RebidRow> {};

TEST_P(ArtificialRebids, CallAndRecords) {
    const RebidRow& r = GetParam();
    BiddingTable t(std::string("N:") + r.north + " - - -", North, false, false, r.system, r.system);
    Game& g = t.g;
    SetUpRebid(t, r);
    const Call got = t.ask();
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // Own rows must give want exactly; the others must give what the target routine gives on the
    // twin.
    if (r.route == Route::Own) {
        EXPECT_EQ(got, r.want) << g.bid.rule;
    } else {
        BiddingTable twin(std::string("N:") + r.north + " - - -", North, false, false, r.system,
                          r.system);
        SetUpRebid(twin, r);
        twin.prepare();
        EvaluateRows(twin.g, false);
        // The fit evaluation runs only when South's answer is a bid in the opener's strain, such
        // as 3S over a weak 2S.
        if (r.answer.isBid() && r.answer.strain == r.opening.strain) EvaluateRows(twin.g, true);
        twin.g.callWasBid = true;
        RunRoute(twin.s, r.route);
        // The twin's routine records the call as North's last call, since North is the seat
        // rebidding.
        EXPECT_EQ(got, twin.g.lastCallBySeat[North]) << "not handed over";
        EXPECT_EQ(g.commentText, twin.g.commentText);
    }
    // Expected comments are checked only for Own rows; the other routes already matched the twin's
    // comment above.
    if (r.route == Route::Own) {
        EXPECT_EQ(g.commentText, r.comment);
    }
    // Both length checks are applied to North's inference; either one can be empty.
    ExpectShown(g.shown[North], r.shownMin, r.shownMax, {r.length, r.length2});
}

INSTANTIATE_TEST_SUITE_P(Rows, ArtificialRebids, ::testing::ValuesIn(kRebids), QUORV_ROW_NAMES);

TEST(ArtificialRebids, StaymanOverTwoNotrumpHandsTheNextCallToPartner) {
    const RebidRow r{"",    "AKQ2.AK2.KQ2.Q32", Bid(2, C), opening::StrongTwoClubs,
                     kNone, Bid(2, NT),         Bid(3, C)};
    // Uses system 2 for both sides, as the strong 2C rows in the table do.
    BiddingTable t(std::string("N:") + r.north + " - - -", North, false, false, 2, 2);
    SetUpRebid(t, r);
    t.ask();
    // After 2C–2NT–3C the auction is treated as a 2NT opening in the opener-rebid phase, with
    // Stayman marked as asked and the help key set to STAYMAN.
    EXPECT_TRUE(t.g.bid.staymanAsked);
    EXPECT_EQ(t.g.bid.openingType, opening::TwoNT);
    EXPECT_EQ(t.g.bid.phase, BiddingPhase::OpenerRebid);
    EXPECT_EQ(t.g.helpKey, "STAYMAN");
}

TEST(ArtificialRebids, StrongTwoWithoutStoppersNamesTheCombinedMinimum) {
    // Hearts unstopped: no 3NT; the combined minimum goes to the no-fit bidding.
    const RebidRow r{
        "",        "AKQJ32.32.AKQ.AQ", Bid(2, S), opening::StrongTwo, kFiveSpadesStrong,
        Bid(3, C), Call::Pass()};
    BiddingTable t(std::string("N:") + r.north + " - - -", North, false, false, 1, 1);
    SetUpRebid(t, r);
    // Read before asking, so the expected value uses North's hand points as they stand before the
    // call.
    const float hp = t.g.eval[North].handPoints;
    t.ask();
    // The 8 is South's minimum set in SetUpRebid, so the combined minimum is North's points plus
    // 8, rounded by RoundHalfEven.
    EXPECT_EQ(t.g.bid.combinedMinPoints, static_cast<float>(RoundHalfEven(hp + 8)));
    EXPECT_EQ(t.g.bid.guardHits, 0);
}

}  // namespace
}  // namespace quorv::test
