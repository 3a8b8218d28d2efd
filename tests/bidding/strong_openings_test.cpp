/*
 * Tests South's responses to North's strong openings (Roman club, Roman 2D, CRODO 2C, natural
 * strong twos and strong 2C), North's rebid after a CRODO ace step, and whole CRODO auctions.
 * ResponseTable and CrodoRebidTable build the auction state in their constructors. Each
 * parameterized row then runs the engine once through ask() and checks the call together with what
 * it recorded: shown points, suit lengths, the comment, the ace map and losers. The whole-auction
 * test instead lets the engine make every call from a full deal.
 */
#include <gtest/gtest.h>

#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "model/numbers.h"
#include "model/words.h"

namespace quorv::test {
namespace {

// Strain codes are derived from the suits, so the row literals read as calls.
constexpr int S = StrainOfSuit(Spades), H = StrainOfSuit(Hearts), D = StrainOfSuit(Diamonds),
              C = StrainOfSuit(Clubs), NT = StrainNotrump;
Call B(int level, int strain) { return Call::Bid(level, strain); }

// North has opened and East passed; South, the engine, responds. Only South's
// hand is dealt.
struct ResponseRow {
    const char* name;
    const char* south;
    Call opening;
    int openingType;
    Call want;
    int shownMin = -1;  // -1: not checked
    int shownMax = -1;
    const char* comment = nullptr;  // English; nullptr: not checked
    // Lengths are checked only when a suit is given and the bound in question is zero or more; -1
    // skips one bound.
    SuitIndex suit = -1;            // a suit whose shown lengths are checked
    int minLength = -1;
    int maxLength = -1;
    // Copied into the aggressiveBidding switch of both sides.
    bool aggressive = false;
};

// The opener's shown length in a natural strong two's suit.
constexpr int kStrongTwoLength = 5;

struct ResponseTable {
    BiddingTable t;
    // Declared after t, so it is bound once t has been constructed. Moving it above t would bind
    // to a member that does not exist yet.
    Game& g = t.g;
    // Sets up North's opening followed by East's pass, with South to respond in the Opened phase.
    // North is recorded as showing at least 21 points whatever the opening.
    ResponseTable(const char* south, Call opening, int openingType, bool aggressive = false)
        : t(std::string("S:") + south + " - - -", North) {
        t.setSwitch(0, "aggressiveBidding", aggressive);
        t.setSwitch(1, "aggressiveBidding", aggressive);
        g.lastCallBySeat[North] = g.contract = opening;
        g.lastCallBySeat[East] = Call::Pass();
        g.lastBidder = g.openerSeat = g.declarerSeat = North;
        g.bid.phase = BiddingPhase::Opened;
        g.bid.openingType = openingType;
        g.shown[North].shownMinPoints = 21;
        if (openingType == opening::StrongTwo)
            g.shown[North].shownMinLength[opening.strain - 1] = kStrongTwoLength;
        g.callCount = 2;
        g.setSeatRing(South);
    }
    SeatInference& south() { return g.shown[South]; }
};

// For example, the Roman club row with four spades expects 1S with South shown as 9 to 11 points
// and at most three hearts. The CRODO rows check only the call and the step's comment, because
// those answers show no range.
const ResponseRow kResponses[] = {
    // Roman club (system 0 plays it).
    {"Roman club, 8 points: negative 1D", "K32.Q32.J432.Q32", B(1, C), opening::OneSuit, B(1, D),
     -1, 8, "negative"},
    {"Roman club, 9 points, four spades: 1S", "KJ32.K32.Q32.432", B(1, C), opening::OneSuit,
     B(1, S), 9, 11, "", Hearts, -1, 3},
    {"Roman club, 9 points, four hearts: 1H", "Q32.KJ32.K32.432", B(1, C), opening::OneSuit,
     B(1, H), 9, 11, "", Hearts, 4, -1},
    {"Roman club, 10 points, five diamonds, no major: 2D", "K32.Q32.AJ432.32", B(1, C),
     opening::OneSuit, B(2, D), 9, -1, "", Diamonds, 4, -1},
    {"Roman club, 11 points, five clubs, no other four-card suit: 2C", "K32.QJ2.32.AJ432", B(1, C),
     opening::OneSuit, B(2, C), 9, -1, "", Clubs, 4, -1},
    {"Roman club, balanced 14: 1NT", "KQ3.K32.AQ32.432", B(1, C), opening::OneSuit, B(1, NT), 12,
     15, "", Spades, 2, 4},
    {"Roman club, balanced 16: 2NT", "KQ3.K32.AJ32.K32", B(1, C), opening::OneSuit, B(2, NT), 16,
     -1, "", Clubs, 2, 4},
    {"Roman club, 13 unbalanced, six hearts: 2H", "3.AKJ932.K32.Q32", B(1, C), opening::OneSuit,
     B(2, H), 12, -1, "", Hearts, 5, -1},
    {"Roman club, 13 unbalanced, six diamonds: 2D", "3.K32.AKJ932.Q32", B(1, C), opening::OneSuit,
     B(2, D), 9, -1, "", Diamonds, 4, -1},
    // The strong three-suited 2D.
    {"Roman 2D, 6 points, five clubs: 3C", "432.Q32.32.KJ432", B(2, D), opening::RomanThreeSuiter,
     B(3, C), -1, 6, "", Clubs, 4, -1},
    {"Roman 2D, 6 points, five hearts: 2H", "432.KJ432.Q32.32", B(2, D), opening::RomanThreeSuiter,
     B(2, H), -1, 6, "", Hearts, 4, -1},
    {"Roman 2D, 7 points: positive 2NT", "432.Q32.32.AJ432", B(2, D), opening::RomanThreeSuiter,
     B(2, NT), 7, -1, "positive"},
    // CRODO 2C: the ace steps.
    {"CRODO, no ace, 7.5 points: 2D", "KQ2.Q32.J32.5432", B(2, C), opening::Crodo, B(2, D), -1, 7,
     "no Aces, few points"},
    {"CRODO, no ace, 8 points: 2NT", "KJ2.Q32.Q32.5432", B(2, C), opening::Crodo, B(2, NT), 8, -1,
     "no Aces, some points"},
    {"CRODO, ace of spades: 2S", "A32.432.5432.432", B(2, C), opening::Crodo, B(2, S), -1, -1,
     "Ace of spades"},
    {"CRODO, ace of hearts: 2H", "432.A32.5432.432", B(2, C), opening::Crodo, B(2, H), -1, -1,
     "Ace of hearts"},
    {"CRODO, ace of diamonds: 3D", "432.432.A432.432", B(2, C), opening::Crodo, B(3, D), -1, -1,
     "Ace of diamonds"},
    {"CRODO, ace of clubs: 3C", "432.432.5432.A32", B(2, C), opening::Crodo, B(3, C), -1, -1,
     "Ace of clubs"},
    {"CRODO, aces of spades and hearts: 3S", "A32.A32.5432.432", B(2, C), opening::Crodo, B(3, S),
     -1, -1, "2 Aces of the same rank"},
    {"CRODO, aces of diamonds and clubs: 3S", "432.432.A432.A32", B(2, C), opening::Crodo, B(3, S),
     -1, -1, "2 Aces of the same rank"},
    {"CRODO, aces of hearts and diamonds: 3H", "432.A32.A432.432", B(2, C), opening::Crodo, B(3, H),
     -1, -1, "2 Aces of the same color"},
    {"CRODO, aces of spades and clubs: 3H", "A32.432.5432.A32", B(2, C), opening::Crodo, B(3, H),
     -1, -1, "2 Aces of the same color"},
    {"CRODO, aces of hearts and clubs: 3NT", "432.A32.5432.A32", B(2, C), opening::Crodo, B(3, NT),
     -1, -1, "2 Aces of different color and rank"},
    {"CRODO, aces of spades and diamonds: 3NT", "A32.432.A432.432", B(2, C), opening::Crodo,
     B(3, NT), -1, -1, "2 Aces of different color and rank"},
    {"CRODO, aces of spades, hearts and clubs: 4D", "A32.A32.5432.A32", B(2, C), opening::Crodo,
     B(4, D), -1, -1, "3 Aces - missing diamonds"},
    {"CRODO, aces of hearts, diamonds and clubs: 4S", "432.A32.A432.A32", B(2, C), opening::Crodo,
     B(4, S), -1, -1, "3 Aces - missing spades"},
    {"CRODO, four aces: 4NT", "A32.A32.A432.A32", B(2, C), opening::Crodo, B(4, NT), -1, -1,
     "4 Aces"},
    // Natural strong twos.
    {"strong 2H, heart fit, 1 trick: 4H", "432.432.A432.432", B(2, H), opening::StrongTwo, B(4, H),
     -1, -1, "", Hearts, 3, -1},
    {"strong 2S, spade fit, 1.5 tricks: 4S", "432.Q32.A432.432", B(2, S), opening::StrongTwo,
     B(4, S)},
    {"strong 2H, heart fit, no trick: 3H", "432.432.J432.432", B(2, H), opening::StrongTwo,
     B(3, H)},
    {"strong 2D, diamond fit, 2 tricks: 5D", "A32.A32.5432.432", B(2, D), opening::StrongTwo,
     B(5, D), -1, -1, "", Diamonds, 3, -1},
    {"strong 2D, diamond fit, 1 trick: 3D", "A32.432.5432.432", B(2, D), opening::StrongTwo,
     B(3, D)},
    {"strong 2C, club fit, 2 tricks: 3C", "A32.A32.432.5432", B(2, C), opening::StrongTwo, B(3, C)},
    {"strong 2H, no fit, 4 points, strong six spades: 2S", "KJT932.2.432.432", B(2, H),
     opening::StrongTwo, B(2, S), 6, -1, "", Spades, 5, -1},
    {"strong 2S, no fit, 7 points, hearts: 3H", "2.KJ932.Q432.J32", B(2, S), opening::StrongTwo,
     B(3, H), 6, -1, "", Hearts, 5, -1},
    {"strong 2H, no fit, 4 points, weak suit: negative 2NT", "J9432.2.K432.432", B(2, H),
     opening::StrongTwo, B(2, NT), -1, 5, "negative"},
    // Strong 2C.
    {"strong 2C, 8 points: negative 2D", "K32.Q32.J432.Q32", B(2, C), opening::StrongTwoClubs,
     B(2, D), -1, 8, "negative"},
    {"strong 2C, 9 balanced: 2NT", "KJ32.K32.Q32.432", B(2, C), opening::StrongTwoClubs, B(2, NT),
     9, -1, "", Diamonds, 2, 4},
    {"strong 2C, 9 unbalanced, six diamonds: 3D", "32.K2.KJ9432.Q32", B(2, C),
     opening::StrongTwoClubs, B(3, D), 9, -1, "", Diamonds, 5, -1},
    {"strong 2C, 9 unbalanced, six hearts: 2H", "32.KJ9432.K2.Q32", B(2, C),
     opening::StrongTwoClubs, B(2, H), 9, -1, "", Hearts, 5, -1},
    {"strong 2C, 7 points and a singleton, aggressive: positive 2H", "2.KJ9432.K32.432", B(2, C),
     opening::StrongTwoClubs, B(2, H), 9, -1, "", Hearts, 5, -1, true},
    {"strong 2C, 7 points and a singleton, not aggressive: 2D", "2.KJ9432.K32.432", B(2, C),
     opening::StrongTwoClubs, B(2, D), -1, 8, "negative"},
};

class StrongResponses : public ::testing::TestWithParam<ResponseRow> {};

TEST_P(StrongResponses, CallAndRecord) {
    const ResponseRow& r = GetParam();
    ResponseTable rt(r.south, r.opening, r.openingType, r.aggressive);
    Game& g = rt.g;
    // On failure the rule that made the call is printed.
    EXPECT_EQ(rt.t.ask(), r.want) << g.bid.rule;
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // Every response moves the auction on to the opener's rebid.
    EXPECT_EQ(g.bid.phase, BiddingPhase::OpenerRebid);
    EXPECT_EQ(g.helpKey, "RESPONSE");
    if (r.shownMin >= 0) {
        EXPECT_EQ(rt.south().shownMinPoints, r.shownMin);
    }
    if (r.shownMax >= 0) {
        EXPECT_EQ(rt.south().shownMaxPoints, r.shownMax);
    }
    if (r.comment) {
        EXPECT_EQ(g.commentText, r.comment);
    }
    if (r.suit >= 0 && r.minLength >= 0) {
        EXPECT_EQ(rt.south().shownMinLength[r.suit], r.minLength);
    }
    if (r.suit >= 0 && r.maxLength >= 0) {
        EXPECT_EQ(rt.south().shownMaxLength[r.suit], r.maxLength);
    }
    // A natural new suit is remembered as the responder's first suit.
    if (r.suit >= 0 && r.minLength > 0 && r.want == Call{StrainOfSuit(r.suit), r.want.level} &&
        r.want.strain != r.opening.strain) {
        EXPECT_EQ(rt.south().firstBidSuit, r.suit);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StrongResponses, ::testing::ValuesIn(kResponses), QUORV_ROW_NAMES);

TEST(StrongResponses, CrodoAnswersShowNoRangeAndListTheOwnAces) {
    ResponseTable rt("432.A32.5432.A32", B(2, C), opening::Crodo);
    // The ace list is prefilled so that the check proves the routine rewrites every entry.
    rt.g.bid.aceMap.ownAceSuits = {0, 1, 2, 3};
    rt.t.ask();
    // The aces of hearts and clubs are listed in suit order, and the unused entries are -1.
    EXPECT_EQ(rt.g.bid.aceMap.ownAceSuits, (std::array<int, 4>{Hearts, Clubs, -1, -1}));
    // Equal to a default SeatInference: a CRODO step records no points or lengths for South.
    EXPECT_EQ(rt.south(), SeatInference{});

    ResponseTable none("KJ2.Q32.Q32.5432", B(2, C), opening::Crodo);
    none.g.bid.aceMap.ownAceSuits = {0, 1, 2, 3};
    none.t.ask();
    // With no ace, the whole list is -1.
    EXPECT_EQ(none.g.bid.aceMap.ownAceSuits, (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST(StrongResponses, CrodoSuitWordFollowsTheLanguage) {
    ResponseTable rt("432.432.5432.A32", B(2, C), opening::Crodo);
    rt.t.s.options.language = Language::Italian;
    rt.t.ask();
    // With one ace, the Italian text is given in full.
    EXPECT_EQ(rt.g.commentText, "asso di fiori");

    ResponseTable fr("A32.A32.5432.A32", B(2, C), opening::Crodo);
    fr.t.s.options.language = Language::French;
    fr.t.ask();
    // No French text: the English one with the French suit word.
    EXPECT_EQ(fr.g.commentText, "3 Aces - missing " + WordsFor(Language::French).callWords[D]);
}

TEST(StrongResponses, StrongTwoWithThreeTricksHandsOverToTheSlamSearch) {
    ResponseTable rt("A32.KQ2.AK32.432", B(2, H), opening::StrongTwo);
    Game& g = rt.g;
    rt.t.ask();
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    // rfind at position 0 tests for a prefix: the final rule must not come from
    // RespondToStrongTwo, because the slam search made the call.
    EXPECT_EQ(std::string(g.bid.rule).rfind("RespondToStrongTwo", 0), std::string::npos)
        << g.bid.rule;
    EXPECT_TRUE(g.bid.fitAgreed);
    EXPECT_EQ(g.bid.openerSuit, Hearts);
    // Eight trumps together less the opener's five: South is shown with three hearts.
    EXPECT_EQ(rt.south().shownMinLength[Hearts], 8 - kStrongTwoLength);
    // South's shown minimum is at least the slam threshold less North's 21.
    EXPECT_GE(rt.south().shownMinPoints, g.bid.thresholds.combinedSlam - 21);
}

// North opened CRODO 2C and South answered with a step; North, the engine, rebids.
struct CrodoRebidRow {
    const char* name;
    const char* north;
    Call answer;
    std::array<int, 4> partnerAces;
    // None skips the call check, for rows where the later placement chooses.
    Call want = Call::None();  // None: placement chooses, not checked
    // The losers the partner's shown aces take off North's count.
    float losersRemoved = -1;  // -1: not checked
    int partnerTarget = -1;    // the partner's mark is target - own points; -1: none made
    // North's own shown minimum after the rebid.
    int ownMin = -1;
    SuitIndex suit = -1;  // a suit whose shown minimum length is checked
    int minLength = -1;
};

constexpr std::array<int, 4> kNoAces{0, 0, 0, 0};
// Partner's shown minimum before the rebid, kept when no mark is made.
constexpr int kPartnerMinBefore = 3;

// For example, the 3C row with AKQJ5432.A.A.KQ2 decodes the ace of clubs, so 1.5 losers come off
// the K-Q-x. North then bids 7S with target 36, shows 32 points and seven spades.
const CrodoRebidRow kCrodoRebids[] = {
    {"2D, longest hearts: 2H", "AK2.AKQJ32.AK2.2", B(2, D), kNoAces, B(2, H), -1, -1, 25, Hearts,
     4},
    {"2D, longest clubs: 3C", "AK2.AK2.A2.AKQJ2", B(2, D), kNoAces, B(3, C), -1, -1, 25, Clubs, 4},
    {"2D, longest spades: 2S", "AKQJ2.AK2.AK2.K2", B(2, D), kNoAces, B(2, S), -1, -1, 25, Spades,
     4},
    {"2S: the ace of spades", "K2.AKQJ32.AKQ.AJ", B(2, S), {1, 0, 0, 0}, Call::None(), 1, 31},
    {"2H: the ace of hearts", "AKQ2.K2.AKQ.AKJ2", B(2, H), {0, 1, 0, 0}},
    {"3D: the ace of diamonds", "AKQ2.AKQ.K2.AKJ2", B(3, D), {0, 0, 1, 0}},
    {"3NT holding the ace of spades", "AKQ2.KQ2.KQ2.KQ2", B(3, NT), {0, 1, 0, 1}},
    {"3NT holding the aces of hearts and clubs",
     "KQ2.AKQ2.KQ2.AK2",
     B(3, NT),
     {1, 0, 1, 0},
     Call::None(),
     -1,
     31},
    {"3NT holding no ace", "KQJ2.KQJ2.KQ2.KQ", B(3, NT), {0, 1, 0, 1}},
    {"3S holding the ace of diamonds",
     "KQJ2.KQJ2.AK2.KQ",
     B(3, S),
     {1, 1, 0, 0},
     Call::None(),
     -1,
     27},
    {"3S holding the ace of hearts", "KQJ2.AKJ2.KQ2.KQ", B(3, S), {0, 0, 1, 1}},
    {"3H holding the ace of spades", "AKJ2.KQJ2.KQ2.KQ", B(3, H), {0, 1, 1, 0}},
    {"3H holding the ace of diamonds",
     "KQJ2.KQJ2.AK2.KQ",
     B(3, H),
     {1, 0, 0, 1},
     Call::None(),
     -1,
     27},
    {"4S: three aces without spades",
     "KQJ2.KQJ2.KQ2.KQ",
     B(4, S),
     {0, 1, 1, 1},
     Call::None(),
     -1,
     31},
    {"4C: three aces without clubs",
     "KQJ2.KQJ2.KQ2.KQ",
     B(4, C),
     {1, 1, 1, 0},
     Call::None(),
     -1,
     31},
    {"4NT: four aces, every loser covered: 7S",
     "KQJ5432.KQ2.KQ.K",
     B(4, NT),
     {1, 1, 1, 1},
     B(7, S),
     4.5f,
     36,
     36 - 16,
     Spades,
     7},
    {"3C covers K-Q-x: no loser left, eight spades: 7S",
     "AKQJ5432.A.A.KQ2",
     B(3, C),
     {0, 0, 0, 1},
     B(7, S),
     1.5f,
     36,
     32,
     Spades,
     7},
    {"2NT: no ace, one loser and seven spades: 6S", "AKQJ432.AKQ.AK.2", B(2, NT), kNoAces, B(6, S),
     0, 31, 31, Spades, 7},
    {"2NT: no ace, two losers: marks then placement", "K2.KQJ432.AKQ.AK", B(2, NT), kNoAces,
     Call::None(), 0, 27},
    {"3C leaves 1.5 losers: placement without marks",
     "KQ2.AKQJ32.AKQ.2",
     B(3, C),
     {0, 0, 0, 1},
     Call::None(),
     1},
};

struct CrodoRebidTable {
    BiddingTable t;
    Game& g = t.g;
    float losersBefore = 0;
    // North opened CRODO 2C and South answered; East and West pass, and North is to rebid.
    CrodoRebidTable(const char* north, Call answer)
        : t(std::string("N:") + north + " - - -", North) {
        // The switches are set on side 0 only: CRODO on, and the Roman 2D and Roman club off.
        t.setSwitch(0, "twoClubsCrodo", true);
        t.setSwitch(0, "twoDiamondsRoman", false);
        t.setSwitch(0, "romanClub", false);
        // Read in the constructor, before ask() takes the covered losers off North's evaluation.
        losersBefore = g.eval[North].losers;
        g.lastCallBySeat[North] = B(2, C);
        g.lastCallBySeat[South] = g.contract = answer;
        g.lastCallBySeat[East] = g.lastCallBySeat[West] = Call::Pass();
        g.lastBidder = g.declarerSeat = South;
        g.openerSeat = North;
        g.bid.phase = BiddingPhase::OpenerRebid;
        g.bid.openingType = opening::Crodo;
        g.bid.openerSuit = Clubs;
        // Prefilled with 1 in every suit, so the check shows the rebid rewrote the map from the
        // answer.
        g.bid.aceMap.partnerHasAce = {1, 1, 1, 1};
        g.shown[North].shownMinPoints = 23;
        g.shown[South].shownMinPoints = kPartnerMinBefore;
        g.callCount = 4;
        g.setSeatRing(North);
    }
};

class CrodoRebids : public ::testing::TestWithParam<CrodoRebidRow> {};

TEST_P(CrodoRebids, DecodeAdjustAndBid) {
    const CrodoRebidRow& r = GetParam();
    CrodoRebidTable ct(r.north, r.answer);
    Game& g = ct.g;
    const Call got = ct.t.ask();
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    EXPECT_EQ(g.bid.aceMap.partnerHasAce, r.partnerAces);
    if (!r.want.isNone()) {
        EXPECT_EQ(got, r.want) << g.bid.rule;
    }
    if (r.losersRemoved >= 0) {
        EXPECT_EQ(g.eval[North].losers, ct.losersBefore - r.losersRemoved);
    }
    const float points = g.eval[North].handPoints;
    // With no target, South's minimum must stay at its starting value. Otherwise it is the target
    // less North's points, rounded half to even; for example, a target of 31 over 22.5 points
    // gives 8.5, which rounds to 8.
    const int partnerMin = r.partnerTarget < 0
                               ? kPartnerMinBefore
                               : static_cast<int>(RoundHalfEven(r.partnerTarget - points));
    EXPECT_EQ(g.shown[South].shownMinPoints, partnerMin);
    if (r.ownMin >= 0) {
        EXPECT_EQ(g.shown[North].shownMinPoints, r.ownMin);
    }
    if (r.suit >= 0) {
        EXPECT_EQ(g.shown[North].shownMinLength[r.suit], r.minLength);
        // firstBidSuit is checked only after the 2D answer, where North's rebid names his longest
        // suit.
        if (r.answer == B(2, D)) {
            EXPECT_EQ(g.shown[North].firstBidSuit, r.suit);
        }
    }
    // Only bids up to the six level are checked, because these set combinedMinPoints to the
    // target.
    if (r.want.isBid() && r.want.level <= LevelCodeOf(6)) {
        EXPECT_FLOAT_EQ(g.bid.combinedMinPoints, static_cast<float>(r.partnerTarget));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CrodoRebids, ::testing::ValuesIn(kCrodoRebids), QUORV_ROW_NAMES);

// The partner's ace of clubs (the 3C step) takes losers off the seat's clubs.
TEST(CrodoRebids, LosersCoveredByThePartnersAce) {
    struct Row {
        const char* north;
        float removed;
    };
    // Each hand is paired with the losers the club ace should remove: 0 with a club void or the
    // ace, 1.5 with K-Q-x or Q-J-x, and 1 with the other holdings.
    const Row rows[] = {
        {"AKQJ32.AKQ2.AKQ.", 0}, {"AKQJ3.AKQ2.AKQ.2", 1},    {"AKQJ.AKQ2.AKQ.32", 1},
        {"AKQJ.AKQ.AK2.A32", 0}, {"AKQJ.AKQ.AK2.KQJ", 1},    {"AKQJ.AKQ.AK2.KQ2", 1.5f},
        {"AKQJ.AKQ.AK2.KJ2", 1}, {"AKQJ.AKQ.AK2.QJ2", 1.5f}, {"AKQJ.AKQ.AK2.Q32", 1},
        {"AKQJ.AKQ.AK2.J32", 1}, {"AKQJ.AKQ.AK2.5432", 1},
    };
    for (const Row& r : rows) {
        CrodoRebidTable ct(r.north, B(3, C));
        ct.t.ask();
        // The hand is printed on failure, since all rows share one test.
        EXPECT_EQ(ct.g.eval[North].losers, ct.losersBefore - r.removed) << r.north;
        EXPECT_EQ(ct.g.bid.guardHits, 0) << r.north << ": " << ct.g.bid.lastGuardReport;
    }
}

// Whole auctions: CRODO 2C, the ace step, and the rebid that reads it.
TEST(CrodoAuctions, TheStepAndTheRebidReachTheGrandSlam) {
    struct Row {
        const char* deal;
        std::array<Call, 5> calls;
    };
    const Row rows[] = {
        // South holds the ace of clubs; North's K-Q-x of clubs then loses nothing.
        {"N:AKQJ5432.A.A.KQ2 876.KT98.QJ76.J9 T9.5432.5432.A43 .QJ76.KT98.T8765",
         {B(2, C), Call::Pass(), B(3, C), Call::Pass(), B(7, S)}},
        // South holds the four aces: 4NT, read as aces, not as an ace ask.
        {"N:KQJT987.KQJ.KQJ. 54.T987.T987.765 A6.A2.A2.AKQJT98 32.6543.6543.432",
         {B(2, C), Call::Pass(), B(4, NT), Call::Pass(), B(7, S)}},
    };
    for (const Row& r : rows) {
        // A full deal of four hands with North to start; system 1 for both sides.
        BiddingTable t(r.deal, North, false, false, 1, 1);
        // On both sides CRODO is turned on and the other two-level openings are turned off, so 2C
        // is read as CRODO.
        for (int side = 0; side < 2; ++side) {
            t.setSwitch(side, "twoClubsCrodo", true);
            for (const char* off :
                 {"twoBidsNatural", "twoClubsStrong", "twoDiamondsRoman", "twoDiamondsFlannery"})
                t.setSwitch(side, off, false);
        }
        // Evaluates all four hands before the auction starts.
        EvaluateForTest(t.g);
        // Five calls in turn, each by whichever seat is current: North's 2C, East's pass, South's
        // step, West's pass and North's grand slam.
        for (const Call& want : r.calls) {
            const Seat seat = t.g.currentSeat;
            EXPECT_EQ(t.call(), want) << r.deal << ", seat " << seat << ", " << t.g.bid.rule;
        }
        EXPECT_EQ(t.g.bid.openingType, opening::Crodo) << r.deal;
        EXPECT_EQ(t.g.bid.guardHits, 0) << t.g.bid.lastGuardReport;
    }
}

}  // namespace
}  // namespace quorv::test
