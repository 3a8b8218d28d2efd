/*
 * Tests the engine's slam bidding: answers to partner's asks (RKC, plain Blackwood, Gerber, DOPI
 * and the queen relay), the slam placement with a fit, the slam investigation, the king ask, and
 * slam values without a fit. Each case fills a Deal with the auction state as the engine keeps it.
 * Table deals South's hand into a BiddingTable, and Lay then writes the Deal into the Game and
 * BiddingState, so Table must come first. A case then either runs the engine's later rounds
 * through t.ask() or calls one routine through CallOf, which checks that the routine wrote a legal
 * call. Row tables feed gtest's parameterized suites, and PrintTo names each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bidding/routines.h"
#include "bidding_fixture.h"
#include "flow/call_step.h"

namespace quorv::test {
namespace {

// Every suit's control entry is -1, the default for first- and second-round controls when nothing
// has been shown.
constexpr std::array<int, 4> kUnknown{-1, -1, -1, -1};

// South to call, North its partner. Only South's hand is dealt; the rest of
// the auction is given as the engine keeps it.
struct Deal {
    const char* south = "";
    // Goes to BiddingTable as the system of both sides. In these rows, system 0 answers 4NT as RKC
    // where system 1 answers plain Blackwood, and Gerber over partner's 2NT is on in system 1 and
    // off in system 0.
    int system = 0;
    Call contract = Call::None();
    Seat lastBidder = North;
    Call northLast = Call::None();
    Call southLast = Call::None();
    Seat declarer = North;
    Seat opener = North;
    int trump = -1;  // slamTrumpSuit
    // When set, Lay puts North's trump length on this suit instead of on trump.
    int workSuit = -1;
    int partnerTrumpLength = 4;  // North's shown length in the trump suit
    int partnerMin = 12;
    int opponentsMin = 0;   // East's shown minimum
    float handPoints = -1;  // South's, when given
    float combined = 0;     // combinedMinPoints left by the placement
    // -1 means North has given no answer; the placement rows use it for "no answer".
    int acesShown = -1;     // North's answers
    int kingsShown = -1;
    // Copied to the engine's trumpQueenState; in the answer rows 1 means the queen was shown and 0
    // means it was denied.
    int trumpQueenState = -1;
    SlamPhase slamPhase = SlamPhase::Off;
    bool fitAgreed = false;
    bool doubled = false;
    bool gerberAsked = false;
    bool relayPending = false;
    bool aggressive = false;
    int openingType = opening::OneSuit;
    SuitIndex partnerFirstBidSuit = -1;
    // Per-suit first-round controls North has shown, indexed by suit; -1 means unknown.
    std::array<int, 4> partnerFirst = kUnknown;
    std::array<int, 4> partnerSecond = kUnknown;
    // South's own first-round controls, which decide whether the investigation continues with a
    // first- or a second-round cue-bid.
    std::array<int, 4> ownFirst = kUnknown;
    std::array<int, 4> partnerLengths{0, 0, 0, 0};  // North's shown minimum lengths
};

// Writes a Deal into a freshly built table. Every Game and BiddingState assignment comes after
// prepare(), so these are the values the routine under test reads.
void Lay(BiddingTable& t, const Deal& d) {
    Game& g = t.g;
    BiddingState& b = g.bid;
    // The aggressiveBidding switch is set here for side 0 only.
    t.systems[0][SwitchIndex("aggressiveBidding")] = d.aggressive;
    g.setSeatRing(South);
    t.prepare();
    g.contract = d.contract;
    g.lastBidder = d.lastBidder;
    g.doubled = d.doubled;
    // The array is indexed by seat (North, East, South, West). The opponents are recorded as
    // passing unless East is the last bidder.
    g.lastCallBySeat = {d.northLast, Call::Pass(), d.southLast, Call::Pass()};
    // When East is the last bidder, East's last call is the contract itself, so the auction reads
    // as East's bid over North's ask (the DOPI rows).
    if (d.lastBidder == East) g.lastCallBySeat[East] = d.contract;
    g.openerSeat = d.opener;
    g.declarerSeat = d.declarer;
    g.callCount = 12;
    b.phase = BiddingPhase::LaterRounds;
    b.openingType = d.openingType;
    SeatInference& north = g.shown[North];
    north.shownMinPoints = d.partnerMin;
    north.acesShown = d.acesShown;
    north.kingsShown = d.kingsShown;
    north.firstBidSuit = d.partnerFirstBidSuit;
    north.shownMinLength = d.partnerLengths;
    // workSuit takes precedence. If neither workSuit nor trump is set, no trump length is written
    // and partnerLengths stands alone.
    const int trump = d.workSuit >= 0 ? d.workSuit : d.trump;
    if (trump >= 0) north.shownMinLength[trump] = d.partnerTrumpLength;
    g.shown[East].shownMinPoints = d.opponentsMin;
    // A negative handPoints keeps the evaluation the table computed from the dealt hand.
    if (d.handPoints >= 0) g.eval[South].handPoints = d.handPoints;
    b.slamTrumpSuit = d.trump;
    b.workSuit = d.workSuit;
    b.combinedMinPoints = d.combined;
    b.trumpQueenState = d.trumpQueenState;
    b.slamPhase = d.slamPhase;
    b.fitAgreed = d.fitAgreed;
    b.gerberAsked = d.gerberAsked;
    b.queenRelayPending = d.relayPending;
    b.firstRoundControls[North] = d.partnerFirst;
    b.secondRoundControls[North] = d.partnerSecond;
    b.firstRoundControls[South] = d.ownFirst;
}

// A routine called as the engine calls it: a fresh call and explanation.
Call CallOf(BiddingTable& t, const std::function<void(EngineContext&)>& routine) {
    Game& g = t.g;
    // callWasBid is preset to true and callWritten to false, so the checks below prove that the
    // routine itself wrote a call and cleared callWasBid when it passed. The comment text is
    // cleared so that only this routine's explanation is compared.
    g.callWasBid = true;
    g.bid.callWritten = false;
    g.commentText.clear();
    routine(t.s);
    EXPECT_TRUE(g.bid.callWritten);
    // The routine's call is read back from South's last call, not from a return value.
    const Call c = g.lastCallBySeat[South];
    // If the call is illegal, the strain and level are printed.
    EXPECT_TRUE(IsLegalCall(g, South, c)) << c.strain << "," << c.level;
    EXPECT_EQ(g.callWasBid, !c.isPass());
    return c;
}

// Only South's cards are given and the other three seats are '-'. The Deal's system is passed for
// both sides.
BiddingTable Table(const Deal& d) {
    return BiddingTable(std::string("S:") + d.south + " - - -", North, false, false, d.system,
                        d.system);
}

constexpr Call B(int level, StrainCode strain) { return Call::Bid(level, strain); }
// Strain codes count down from spades, so Sp..Cl are 1..4. Strain minus one is the suit index used
// by shownMinLength, so hearts are index 1.
constexpr StrainCode NT = StrainNotrump, Sp = 1, He = 2, Di = 3, Cl = 4;
// This sentinel is kept apart from -1 because -1 is itself an expected value. For example, the
// DOPI seven-level row expects acesShown to stay -1.
constexpr int kNotChecked = -2;

// ---------------------------------------------------------------------------
// Answers to partner's asks, through the later rounds of the engine.

struct AnswerRow {
    // Printed as the test's name through PrintTo.
    const char* name;
    Deal d;
    Call want;
    int aces = kNotChecked;  // South's recorded answers
    int kings = kNotChecked;
    int queen = kNotChecked;  // trumpQueenState
    // The expected helpKey; nullptr skips the check.
    const char* help = nullptr;
};

// Each row runs the whole engine from the Deal. For example, in the first row hearts are trumps
// (trump 1) and South holds two aces plus the trump king, which makes three key cards: 5C is
// expected, acesShown becomes 3, and trumpQueenState stays -1 because the 5C step says nothing
// about the queen.
const AnswerRow kAnswers[] = {
    {"RKC two aces and K-Q of trumps: 5C for three",
     {.south = "A32.KQ2.A432.432", .contract = B(4, NT), .northLast = B(4, NT), .trump = 1},
     B(5, Cl),
     3,
     kNotChecked,
     -1,
     "RKC"},
    {"RKC two side aces and Q-x-x of trumps: 5S with the queen",
     {.south = "A32.Q32.A432.432", .contract = B(4, NT), .northLast = B(4, NT), .trump = 1},
     B(5, Sp),
     2,
     kNotChecked,
     1,
     "RKC"},
    {"RKC two side aces and x-x-x of trumps: 5H without the queen",
     {.south = "A32.432.A432.Q32", .contract = B(4, NT), .northLast = B(4, NT), .trump = 1},
     B(5, He),
     2,
     kNotChecked,
     0,
     "RKC"},
    {"RKC five key cards: the 1-or-4 step",
     {.south = "A32.AK2.A432.A2", .contract = B(4, NT), .northLast = B(4, NT), .trump = 1},
     B(5, Di),
     4,
     kNotChecked,
     -1,
     "RKC"},
    {"RKC no key card: 5C",
     {.south = "K32.Q32.K432.K32", .contract = B(4, NT), .northLast = B(4, NT), .trump = 1},
     B(5, Cl),
     3},
    {"RKC king ask, trump king and one side king: 6D",
     {.south = "K32.K32.A432.432", .contract = B(5, NT), .northLast = B(5, NT), .trump = 1},
     B(6, Di),
     kNotChecked,
     1,
     kNotChecked,
     "RKC"},
    {"RKC queen ask with the trump king and no queen: 6C",
     {.south = "K32.K32.A432.432",
      .contract = B(5, NT),
      .northLast = B(5, NT),
      .trump = 1,
      .openingType = opening::Crodo},
     B(6, Cl)},
    {"RKC off: plain Blackwood even with a trump suit",
     {.south = "A32.KQ2.A432.432",
      .system = 1,
      .contract = B(4, NT),
      .northLast = B(4, NT),
      .trump = 1},
     B(5, He),
     2,
     kNotChecked,
     kNotChecked,
     "BLACKWOOD"},
    {"plain Blackwood, four aces: 5C showing none",
     {.south = "A32.A32.A432.A32", .system = 1, .contract = B(4, NT), .northLast = B(4, NT)},
     B(5, Cl),
     0},
    {"plain Blackwood king ask, two kings: 6H",
     {.south = "K32.K32.A432.432", .system = 1, .contract = B(5, NT), .northLast = B(5, NT)},
     B(6, He),
     kNotChecked,
     2},
    {"Gerber over own 1NT, three aces: 4NT",
     {.south = "A32.A32.A432.432",
      .system = 1,
      .contract = B(4, Cl),
      .northLast = B(4, Cl),
      .southLast = B(1, NT)},
     B(4, NT),
     3,
     kNotChecked,
     kNotChecked,
     "GERBER"},
    {"Gerber king ask, two kings: 5S",
     {.south = "K32.K32.A432.432",
      .system = 1,
      .contract = B(5, Cl),
      .northLast = B(5, Cl),
      .gerberAsked = true},
     B(5, Sp),
     kNotChecked,
     2,
     kNotChecked,
     "GERBER"},
    {"DOPI over 5H, three aces: 5NT",
     {.south = "A32.A32.A432.432",
      .system = 1,
      .contract = B(5, He),
      .lastBidder = East,
      .northLast = B(4, NT),
      .declarer = East},
     B(5, NT),
     3,
     kNotChecked,
     kNotChecked,
     "DOPI"},
    {"DOPI over 5H, four aces: 6C",
     {.south = "A32.A32.A432.A32",
      .system = 1,
      .contract = B(5, He),
      .lastBidder = East,
      .northLast = B(4, NT),
      .declarer = East},
     B(6, Cl),
     4},
    {"DOPI over 5C, two aces: 5D",
     {.south = "A32.A32.K432.432",
      .system = 1,
      .contract = B(5, Cl),
      .lastBidder = East,
      .northLast = B(4, NT),
      .declarer = East},
     B(5, Di),
     2},
    {"DOPI, no ace: double",
     {.south = "K32.K32.K432.K32",
      .system = 1,
      .contract = B(5, He),
      .lastBidder = East,
      .northLast = B(4, NT),
      .declarer = East},
     Call::Double(),
     0,
     kNotChecked,
     kNotChecked,
     "DOPI"},
    {"DOPI, one ace: pass",
     {.south = "A32.K32.K432.K32",
      .system = 1,
      .contract = B(5, He),
      .lastBidder = East,
      .northLast = B(4, NT),
      .declarer = East},
     Call::Pass(),
     1},
    {"DOPI over a seven-level bid, three aces: pass, nothing shown",
     {.south = "A32.A32.A432.432",
      .system = 1,
      .contract = B(7, Sp),
      .lastBidder = East,
      .northLast = B(4, NT),
      .declarer = East},
     Call::Pass(),
     -1},
    {"relay 5H, trump queen and one side king: 6D",
     {.south = "Q32.K32.A432.432",
      .contract = B(5, He),
      .northLast = B(5, He),
      .trump = 0,
      .relayPending = true},
     B(6, Di),
     kNotChecked,
     1,
     1,
     "RKC"},
    {"relay 5S, no trump queen: 5NT",
     {.south = "K32.J32.A432.432",
      .contract = B(5, Sp),
      .northLast = B(5, Sp),
      .trump = 1,
      .relayPending = true},
     B(5, NT),
     kNotChecked,
     1,
     0},
    {"relay 5D, trump queen and three side kings: 6H",
     {.south = "K32.K32.K432.Q32",
      .contract = B(5, Di),
      .northLast = B(5, Di),
      .trump = 3,
      .relayPending = true},
     B(6, He),
     kNotChecked,
     3,
     1},
    {"relay 5S, trump queen and three side kings: 6NT",
     {.south = "K32.Q32.K432.K32",
      .contract = B(5, Sp),
      .northLast = B(5, Sp),
      .trump = 1,
      .relayPending = true},
     B(6, NT),
     kNotChecked,
     3,
     1},
};

// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const AnswerRow& r, std::ostream* os) { *os << r.name; }

class Answers : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(Answers, CallAndRecord) {
    const AnswerRow& r = GetParam();
    BiddingTable t = Table(r.d);
    Lay(t, r.d);
    Game& g = t.g;
    // ask() runs the engine for South from the laid-out state and returns South's call.
    EXPECT_EQ(t.ask(), r.want);
    // guardHits counts the engine's internal guard checks that fired; on failure the last report
    // is printed.
    EXPECT_EQ(g.bid.guardHits, 0) << g.bid.lastGuardReport;
    if (r.aces != kNotChecked) {
        EXPECT_EQ(g.shown[South].acesShown, r.aces);
    }
    if (r.kings != kNotChecked) {
        EXPECT_EQ(g.shown[South].kingsShown, r.kings);
    }
    if (r.queen != kNotChecked) {
        EXPECT_EQ(g.bid.trumpQueenState, r.queen);
    }
    if (r.help) {
        EXPECT_EQ(g.helpKey, r.help);
    }
    // Checked on every row: after any answer the queen relay flag is cleared, including rows where
    // no relay was pending.
    EXPECT_FALSE(g.bid.queenRelayPending);
}

INSTANTIATE_TEST_SUITE_P(Rows, Answers, ::testing::ValuesIn(kAnswers), QUORV_ROW_NAMES);

TEST(Answers, ExplanationsReadTheSameInEveryLanguage) {
    const Deal d{
        .south = "A32.KQ2.A432.432", .system = 1, .contract = B(4, NT), .northLast = B(4, NT)};
    // The explanation for the answer to plain Blackwood must be the same word in all three
    // languages.
    for (Language lang : {Language::Italian, Language::French, Language::English}) {
        BiddingTable t = Table(d);
        // Set before Lay, and kept by it, because Lay does not touch the options.
        t.s.options.language = lang;
        Lay(t, d);
        t.ask();
        EXPECT_EQ(t.g.commentText, "Blackwood");
    }
}

// A relay in a strain with no answer is not answered: the contract is placed.
TEST(Answers, RelayInClubsIsNotAnswered) {
    const Deal d{.south = "Q32.K32.A432.432",
                 .contract = B(5, Cl),
                 .northLast = B(5, Cl),
                 .trump = 0,
                 .relayPending = true};
    BiddingTable t = Table(d);
    Lay(t, d);
    // Only the state is checked here; the call itself is not compared.
    t.ask();
    EXPECT_EQ(t.g.bid.guardHits, 0) << t.g.bid.lastGuardReport;
    EXPECT_FALSE(t.g.bid.queenRelayPending);
    // -1 shows that no queen answer was recorded.
    EXPECT_EQ(t.g.bid.trumpQueenState, -1);
    EXPECT_NE(t.g.helpKey, "RKC");
}

// ---------------------------------------------------------------------------
// The slam placement with a fit.

struct PlacementRow {
    const char* name;
    Deal d;
    Call want;
};

// North has answered South's 4NT at the five level.
constexpr Deal Answered(const char* south, int system, int trump, Call answer, int aces,
                        float combined) {
    Deal d;
    d.south = south;
    d.system = system;
    d.contract = answer;
    d.northLast = answer;
    d.southLast = B(4, NT);
    d.workSuit = trump;
    d.acesShown = aces;
    d.combined = combined;
    return d;
}

// Replaces North's trump length and the queen state. A contract other than None replaces both the
// contract and North's last call, as after a later answer.
constexpr Deal With(Deal d, int partnerTrumpLength, int trumpQueenState = -1,
                    Call contract = Call::None()) {
    d.partnerTrumpLength = partnerTrumpLength;
    d.trumpQueenState = trumpQueenState;
    if (!contract.isNone()) d.contract = d.northLast = contract;
    return d;
}

// Turns on aggressiveBidding, which Lay copies into side 0's switches.
constexpr Deal Aggressive(Deal d) {
    d.aggressive = true;
    return d;
}

// Sets the minimum East has shown. The rows use 11 to change how an ambiguous 5C answer is read.
constexpr Deal Opponents(Deal d, int points) {
    d.opponentsMin = points;
    return d;
}

// Each row calls PlaceSlamWithFit directly. With an ambiguous step, South's own aces decide the
// reading. For example, holding A432.J432.A32.A2 (three aces), a 5C answer of zero or three can
// only be zero, so the expected call is the sign-off 5H rather than a relay.
const PlacementRow kPlacements[] = {
    {"grand zone RKC 5D answer, three aces with A-K-x of hearts: relay 5S",
     Answered("A32.AK2.A432.432", 0, 1, B(5, Di), 4, 36), B(5, Sp)},
    {"the same with diamonds as trumps: relay 5H",
     Answered("A32.A32.AK2.5432", 0, 2, B(5, Di), 4, 36), B(5, He)},
    {"grand zone RKC 5C answer, four aces and A-K-x of spades: relay 5D",
     Answered("AK2.A32.A32.A432", 0, 0, B(5, Cl), 3, 36), B(5, Di)},
    {"the same 5C answer with diamonds as trumps: relay 5H",
     Answered("A32.A32.AK2.A432", 0, 2, B(5, Cl), 3, 36), B(5, He)},
    {"small zone RKC 5C as three, two aces and no trump king: relay 5D",
     Answered("A432.J432.A32.32", 0, 1, B(5, Cl), 3, 31), B(5, Di)},
    {"small zone RKC 5C with three aces of own: read as none, 5H",
     Answered("A432.J432.A32.A2", 0, 1, B(5, Cl), 3, 31), B(5, He)},
    {"small zone RKC 5C as three, opponents showing 11: read as none, 5H",
     Opponents(Answered("A432.J432.A32.32", 0, 1, B(5, Cl), 3, 31), 11), B(5, He)},
    {"small zone RKC 5C read as none, one ace and no trump king: none is not four, 5H",
     Opponents(Answered("7.J92.73.AKQJ964", 0, 1, B(5, Cl), 3, 31), 11), B(5, He)},
    {"queen denied, six hearts and three shown: 6NT",
     With(Answered("A2.AK5432.A32.32", 0, 1, B(5, NT), 4, 36), 3, 0), B(6, NT)},
    {"queen denied, five hearts and four shown: 6H",
     With(Answered("A2.AK543.A432.32", 0, 1, B(5, NT), 4, 36), 4, 0), B(6, He)},
    {"relay answered with the queen and no side king: 6H",
     [] {
         // North has answered the relay 5S with 6D, showing the queen, and kingsShown 0 means no
         // side king.
         Deal d = With(Answered("A2.AK543.A432.32", 0, 1, B(5, NT), 4, 36), 4, 1, B(6, Di));
         d.southLast = B(5, Sp);
         d.kingsShown = 0;
         return d;
     }(),
     B(6, He)},
    {"plain Blackwood 5C answer with no ace of own: read as four, grand slam",
     Answered("KQ32.KQ32.KJ2.Q2", 1, 0, B(5, Cl), 0, 31), B(7, Sp)},
    {"plain Blackwood 5D answer with no ace of own: five of the fit",
     Answered("KQ32.KQ32.KJ2.Q2", 1, 0, B(5, Di), 1, 31), B(5, Sp)},
    {"clubs as trumps, two kings: no room to ask for kings, 6C",
     Answered("AK32.K432..A5432", 1, 3, B(5, Di), 1, 36), B(6, Cl)},
    {"clubs as trumps, two kings, aggressive: 5NT asks for kings",
     Aggressive(Answered("AK32.K432..A5432", 1, 3, B(5, Di), 1, 36)), B(5, NT)},
    {"clubs as trumps, three kings: 5NT asks for kings",
     Answered("AK32.K432..AK432", 1, 3, B(5, Di), 1, 36), B(5, NT)},
    {"spades as trumps, no king: 5NT asks for kings",
     Answered("A432.Q432..A5432", 1, 0, B(5, Di), 1, 36), B(5, NT)},
    {"Gerber answer 4H after own 4C: 4NT",
     [] {
         // South's previous call is the Gerber ask 4C, so North's 4H is read as a Gerber answer.
         Deal d = Answered("KQ32.KQ32.K32.K2", 1, 0, B(4, He), 1, 31);
         d.southLast = B(4, Cl);
         return d;
     }(),
     B(4, NT)},
    {"Gerber answer 4NT after own 4C: 4NT cannot be bid again, pass",
     [] {
         // Here North's answer is itself 4NT, which leaves South nothing but a pass.
         Deal d = Answered("Q432.Q432.Q32.K2", 1, 0, B(4, NT), 3, 31);
         d.southLast = B(4, Cl);
         return d;
     }(),
     Call::Pass()},
    {"small zone, no answer, partner at the five level: six of the fit",
     Answered("KQ32.KQ32.KJ2.Q2", 1, 0, B(5, Di), -1, 31), B(6, Sp)},
    {"grand zone, no answer, doubled: partner's five-level bid stands",
     [] {
         // North's five-level bid has been doubled, and North is the last bidder. The expected
         // pass leaves that contract standing.
         Deal d = Answered("KQ32.KQ32.KJ2.Q2", 1, 0, B(5, Sp), -1, 36);
         d.doubled = true;
         d.lastBidder = North;
         return d;
     }(),
     Call::Pass()},
};

void PrintTo(const PlacementRow& r, std::ostream* os) { *os << r.name; }

class SlamPlacement : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(SlamPlacement, Call) {
    const PlacementRow& r = GetParam();
    BiddingTable t = Table(r.d);
    Lay(t, r.d);
    // The routine's call is compared with the row's expected call.
    EXPECT_EQ(CallOf(t, PlaceSlamWithFit), r.want);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlamPlacement, ::testing::ValuesIn(kPlacements), QUORV_ROW_NAMES);

TEST(SlamPlacement, RelayLeavesTheAnswerPendingWithItsText) {
    // Each pair is a combined value (grand zone 36, small zone 31) and the French text expected
    // after the relay in that zone.
    for (const auto& [combined, french] :
         {std::pair{36.0f, "relais"}, std::pair{31.0f, "realais"}}) {
        const Deal d = Answered("A432.J432.A32.32", 0, 1, B(5, Cl), 3, combined);
        BiddingTable t = Table(d);
        t.s.options.language = Language::French;
        Lay(t, d);
        CallOf(t, PlaceSlamWithFit);
        // The relay leaves queenRelayPending set, so North's next call is read as a queen answer.
        EXPECT_TRUE(t.g.bid.queenRelayPending);
        EXPECT_EQ(t.g.commentText, french);
    }
}

TEST(SlamPlacement, GrandSlamForceNeedsTwoTrumps) {
    // System 2, spades as the working suit, North showing five spades and 13 points, and combined
    // 36.
    Deal d{.south = "A32.A2.A432.5432",
           .system = 2,
           .contract = B(4, Sp),
           .northLast = B(4, Sp),
           .southLast = B(3, Sp),
           .workSuit = 0,
           .partnerTrumpLength = 5,
           .partnerMin = 13,
           .combined = 36};
    {
        BiddingTable t = Table(d);
        Lay(t, d);
        // With three spades to the ace, 5NT is bid and spades are recorded as the suit of the
        // force.
        EXPECT_EQ(CallOf(t, PlaceSlamWithFit), B(5, NT));
        EXPECT_EQ(t.g.bid.grandSlamForceSuit, Spades);
        EXPECT_EQ(t.g.helpKey, "GSF");
        EXPECT_EQ(t.g.commentText, "Grand Slam Force");
    }
    // Same deal with a singleton spade: the force is not used.
    d.south = "A.A32.A432.65432";
    BiddingTable t = Table(d);
    Lay(t, d);
    // The investigation starts instead: spades are agreed one level up.
    EXPECT_EQ(CallOf(t, PlaceSlamWithFit), B(5, Sp));
    EXPECT_EQ(t.g.bid.grandSlamForceSuit, -1);
    EXPECT_EQ(t.g.bid.slamTrumpSuit, Spades);
    EXPECT_EQ(t.g.bid.slamPhase, SlamPhase::ShowingControls);
}

TEST(SlamPlacement, AnswersAreUsedOnce) {
    // No room for the king ask: the answer is spent on the way to six.
    const Deal d = Answered("AK32.K432..A5432", 1, 3, B(5, Di), 1, 36);
    BiddingTable t = Table(d);
    Lay(t, d);
    CallOf(t, PlaceSlamWithFit);
    // North's ace answer is reset to -1 once the routine has used it, so a later call cannot count
    // it twice.
    EXPECT_EQ(t.g.shown[North].acesShown, -1);
    // After the king ask the answer of kings is counted, then spent.
    Deal k = Answered("AK32.K432..AK432", 1, 3, B(6, He), 1, 36);
    // South's previous call is the king ask, and North has answered 6H with two kings.
    k.southLast = B(5, NT);
    k.kingsShown = 2;
    BiddingTable t2 = Table(k);
    Lay(t2, k);
    CallOf(t2, PlaceSlamWithFit);
    EXPECT_EQ(t2.g.shown[North].kingsShown, -1);
}

TEST(SlamPlacement, SlowRaiseOverTwoLevel) {
    const Deal d{.south = "A32.KQ32.A432.32",
                 .contract = B(2, He),
                 .northLast = B(2, He),
                 .workSuit = 1,
                 .partnerMin = 16,
                 .combined = 31};
    BiddingTable t = Table(d);
    Lay(t, d);
    // Set after Lay because Lay never writes South's shown points.
    t.g.shown[South].shownMinPoints = 10;
    // Partner has 16 and 2H, and South has 10 shown: the fit is raised one level only, and the
    // slam phase stays off.
    EXPECT_EQ(CallOf(t, PlaceSlamWithFit), B(3, He));
    EXPECT_TRUE(t.g.bid.fitAgreed);
    EXPECT_EQ(t.g.bid.slamPhase, SlamPhase::Off);
}

// ---------------------------------------------------------------------------
// The slam investigation.

struct InvestigationRow {
    const char* name;
    Deal d;
    // Passed to InvestigateSlam. The rows use 1 for a direct ask and 2 for the cue-bid
    // investigation.
    int mode;
    Call want;
    SlamPhase slamPhase;
    // An empty string expects no comment text at all.
    const char* comment = "";  // English
};

// Hearts agreed and control-showing under way over partner's bid.
constexpr Deal Showing(const char* south, Call contract, int partnerMin, float handPoints) {
    Deal d;
    d.south = south;
    d.system = 1;
    d.contract = contract;
    d.northLast = contract;
    d.trump = 1;
    d.workSuit = 1;
    d.partnerMin = partnerMin;
    d.handPoints = handPoints;
    d.slamPhase = SlamPhase::ShowingControls;
    d.fitAgreed = true;
    return d;
}

// Sets North's shown first-round controls and, optionally, South's own.
constexpr Deal Controls(Deal d, std::array<int, 4> partnerFirst,
                        std::array<int, 4> ownFirst = kUnknown) {
    d.partnerFirst = partnerFirst;
    d.ownFirst = ownFirst;
    return d;
}

// Sets doubled and records the suit North opened, so a row can check whether a doubled suit is
// skipped as a cue-bid.
constexpr Deal Doubled(Deal d, SuitIndex partnerOpened) {
    d.doubled = true;
    d.partnerFirstBidSuit = partnerOpened;
    return d;
}

// Moves both trump and work suit to another suit, keeping the rest of a Showing deal.
constexpr Deal Trump(Deal d, int trump) {
    d.trump = d.workSuit = trump;
    return d;
}

// Several rows differ only in North's shown minimum. With South's 18 points, partner's 14 gives 32
// together and the sign-off 5H, while 15 gives 33 and the cue-bid 5S. With 22 points over 6D,
// partner's 10 (32 together) expects 7S and 11 (33) expects the sign-off 6S.
const InvestigationRow kInvestigations[] = {
    {"mode 1 over a three-level bid: 4NT",
     {.south = "AK32.KQ32.A32.K2",
      .system = 1,
      .contract = B(3, He),
      .northLast = B(3, He),
      .workSuit = 1},
     1,
     B(4, NT),
     SlamPhase::Off,
     "Blackwood - asking for Aces"},
    {"mode 1 over partner's 2NT with Gerber on: 4C",
     {.south = "AK32.KQ32.A32.K2", .system = 1, .contract = B(2, NT), .northLast = B(2, NT)},
     1,
     B(4, Cl),
     SlamPhase::Off,
     "Gerber - asking for Aces"},
    {"mode 1 over partner's 2NT with Gerber off: 4NT",
     {.south = "AK32.KQ32.A32.K2", .system = 0, .contract = B(2, NT), .northLast = B(2, NT)},
     1,
     B(4, NT),
     SlamPhase::Off,
     "Blackwood - asking for Aces"},
    {"mode 1 over a five-level bid: pass",
     {.south = "AK32.KQ32.A32.K2",
      .system = 1,
      .contract = B(5, He),
      .northLast = B(5, He),
      .workSuit = 1},
     1,
     Call::Pass(),
     SlamPhase::Off},
    {"mode 1 over 4D when 4C would be asked: pass",
     {.south = "AK32.KQ32.A32.K2",
      .system = 1,
      .contract = B(4, Di),
      .lastBidder = East,
      .northLast = B(2, NT),
      .workSuit = 3},
     1,
     Call::Pass(),
     SlamPhase::Off},
    {"the CRODO opener asks for kings",
     {.south = "AK32.KQ32.A32.K2",
      .system = 1,
      .contract = B(3, He),
      .northLast = B(3, He),
      .opener = South,
      .workSuit = 1,
      .openingType = opening::Crodo},
     1,
     B(4, NT),
     SlamPhase::Off,
     "Blackwood - asking for Kings"},
    {"cue-bids off: ask at once",
     {.south = "AK32.KQ32.A32.K2",
      .system = 0,
      .contract = B(3, He),
      .northLast = B(3, He),
      .trump = 1,
      .workSuit = 1,
      .slamPhase = SlamPhase::Started},
     2,
     B(4, NT),
     SlamPhase::Off,
     "Blackwood - asking for Aces"},
    {"no trump ace over a two-level bid: three of the trump suit",
     {.south = "KQ32.A32.A32.K32",
      .system = 1,
      .contract = B(2, Sp),
      .northLast = B(2, Sp),
      .trump = 0,
      .workSuit = 0,
      .slamPhase = SlamPhase::Started},
     2,
     B(3, Sp),
     SlamPhase::Off},
    {"two suits above the trumps uncontrolled at the four level: ask",
     {.south = "K432.Q32.AK32.A2",
      .system = 1,
      .contract = B(4, Di),
      .northLast = B(4, Di),
      .trump = 2,
      .workSuit = 2,
      .slamPhase = SlamPhase::Started},
     2,
     B(4, NT),
     SlamPhase::Off,
     "Blackwood - asking for Aces"},
    {"no trump suit in mode 2: the seat looks for a fit",
     {.south = "AK32.KQ32.A32.K2",
      .system = 1,
      .contract = B(4, He),
      .lastBidder = East,
      .slamPhase = SlamPhase::Started},
     2,
     Call::Pass(),
     SlamPhase::Off},
    {"control gap of 2 with 32 together: sign off",
     Controls(Showing("AK2.AQJ32.432.A2", B(5, Cl), 14, 18), {-1, -1, 0, 1}), 2, B(5, He),
     SlamPhase::ShowingControls, "sign off"},
    {"the same gap with 33 together: a five-level cue-bid",
     Controls(Showing("AK2.AQJ32.432.A2", B(5, Cl), 15, 18), {-1, -1, 0, 1}), 2, B(5, Sp),
     SlamPhase::ShowingControls, "first round cue-bid"},
    {"four aces, two kings, no gap, 32 together, over 6D: grand slam",
     Trump(Showing("AK32.AK2.A432.A2", B(6, Di), 10, 22), 0), 2, B(7, Sp),
     SlamPhase::ShowingControls, ""},
    {"the same with 33 together: sign off in six",
     Trump(Showing("AK32.AK2.A432.A2", B(6, Di), 11, 22), 0), 2, B(6, Sp),
     SlamPhase::ShowingControls, "sign off"},
    {"hearts agreed over a lower three-level bid: early sign-off",
     Showing("A32.KQ32.A32.432", B(3, Di), 13, 13), 2, B(3, He), SlamPhase::Off},
    {"no first-round control shown: back to the trump suit",
     Controls(Showing("K32.AQ32.K32.K32", B(4, Cl), 16, 15), kUnknown, {0, -1, 0, 0}), 2, B(4, He),
     SlamPhase::ShowingControls},
    {"a first-round control shown: second-round cue-bid",
     Controls(Showing("K32.AQ32.K32.K32", B(4, Cl), 16, 15), kUnknown, {1, -1, 0, 0}), 2, B(4, Di),
     SlamPhase::ShowingControls, "second round cue-bid"},
    {"partner's opened suit doubled: not cue-bid",
     Doubled(Controls(Showing("A32.KQ32.A32.432", B(4, Cl), 12, 13), {-1, -1, -1, 1}), Diamonds), 2,
     B(4, Sp), SlamPhase::ShowingControls, "first round cue-bid"},
    {"partner's opened suit undoubled: cue-bid",
     Controls(Showing("A32.KQ32.A32.432", B(4, Cl), 12, 13), {-1, -1, -1, 1}), 2, B(4, Di),
     SlamPhase::ShowingControls, "first round cue-bid"},
};

void PrintTo(const InvestigationRow& r, std::ostream* os) { *os << r.name; }

class Investigation : public ::testing::TestWithParam<InvestigationRow> {};

TEST_P(Investigation, Call) {
    const InvestigationRow& r = GetParam();
    BiddingTable t = Table(r.d);
    Lay(t, r.d);
    // The mode is taken from the row through the lambda's capture.
    EXPECT_EQ(CallOf(t, [&](EngineContext& s) { InvestigateSlam(s, r.mode); }), r.want);
    // slamPhase is checked after the call, because some routes turn the investigation off and
    // others keep it in ShowingControls.
    EXPECT_EQ(t.g.bid.slamPhase, r.slamPhase);
    EXPECT_EQ(t.g.commentText, r.comment);
}

INSTANTIATE_TEST_SUITE_P(Rows, Investigation, ::testing::ValuesIn(kInvestigations),
                         QUORV_ROW_NAMES);

TEST(Investigation, CueBidsAreRecorded) {
    const Deal d = Controls(Showing("A32.KQ32.A32.432", B(4, Cl), 12, 13), {-1, -1, -1, 1});
    BiddingTable t = Table(d);
    Lay(t, d);
    // Partner has shown a diamond control, so the first cue-bid is 4D and is stored as South's
    // first-round diamond control.
    CallOf(t, [](EngineContext& s) { InvestigateSlam(s, 2); });
    EXPECT_EQ(t.g.bid.firstRoundControls[South][Diamonds], 1);
    EXPECT_EQ(t.g.helpKey, "CUEBIDS");
    // Partner bids on: the next cue-bid is spades, diamonds are not shown twice.
    t.g.contract = t.g.lastCallBySeat[North] = B(4, He);
    EXPECT_EQ(CallOf(t, [](EngineContext& s) { InvestigateSlam(s, 2); }), B(4, Sp));
    EXPECT_EQ(t.g.bid.firstRoundControls[South][Spades], 1);
}

TEST(Investigation, GapStopWipesTheSeatsControls) {
    // South starts with a spade control marked 1 and the other suits -1; partner's controls leave
    // a gap, as in the sign-off row.
    const Deal d =
        Controls(Showing("AK2.AQJ32.432.A2", B(5, Cl), 14, 18), {-1, -1, 0, 1}, {1, -1, -1, -1});
    BiddingTable t = Table(d);
    Lay(t, d);
    CallOf(t, [](EngineContext& s) { InvestigateSlam(s, 2); });
    // After the stop every entry is 0, including the spade entry that was 1 and the suits that
    // were -1.
    EXPECT_EQ(t.g.bid.firstRoundControls[South], (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(t.g.bid.secondRoundControls[South], (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Investigation, TrumpSuitAgreedFirst) {
    Deal d = Showing("A32.KQ32.A32.432", B(4, Cl), 13, 13);
    // With the fit not yet agreed, the first call has to agree hearts before any cue-bid.
    d.fitAgreed = false;
    d.partnerFirst = {-1, -1, -1, 1};
    BiddingTable t = Table(d);
    Lay(t, d);
    EXPECT_EQ(CallOf(t, [](EngineContext& s) { InvestigateSlam(s, 2); }), B(4, He));
    EXPECT_TRUE(t.g.bid.fitAgreed);
    // South's shown minimum becomes the slam threshold less partner's 13: the points South must
    // hold for the combined slam values.
    EXPECT_EQ(t.g.shown[South].shownMinPoints, t.g.bid.thresholds.combinedSlam - 13);
}

TEST(AskForKings, ByThePreviousAsk) {
    const struct {
        Call previous;
        Call want;
        const char* comment;
    } cases[] = {{B(4, NT), B(5, NT), "Blackwood - asking for K"},
                 {B(4, Cl), B(5, Cl), "Gerber - asking for K"},
                 {B(4, Sp), Call::Pass(), ""}};
    for (const auto& c : cases) {
        const Deal d{.south = "AK32.KQ32.A32.K2",
                     .contract = B(4, Sp),
                     .northLast = B(4, Sp),
                     .southLast = c.previous};
        BiddingTable t = Table(d);
        Lay(t, d);
        EXPECT_EQ(CallOf(t, AskForKings), c.want);
        EXPECT_EQ(t.g.commentText, c.comment);
    }
}

// ---------------------------------------------------------------------------
// Grand-slam and small-slam values without a fit, through the later rounds.

struct NoFitRow {
    const char* name;
    Deal d;
    Call want;
};

void PrintTo(const NoFitRow& r, std::ostream* os) { *os << r.name; }

// South, balanced with every suit stopped, after North's bid; nothing fits.
constexpr Deal NoFit(const char* south, Call contract, std::array<int, 4> partnerLengths,
                     int partnerMin, float handPoints = -1) {
    // No trump or work suit is set; partnerLengths gives North's shown suit lengths and partnerMin
    // North's shown points.
    Deal d;
    d.south = south;
    d.system = 1;
    d.contract = contract;
    d.northLast = contract;
    d.partnerMin = partnerMin;
    d.handPoints = handPoints;
    d.partnerLengths = partnerLengths;
    return d;
}

// handPoints 29 is added to North's shown minimum: 29+9=38 gives 7NT, 29+7=36 gives 6NT, and
// 29+4=33 still reaches 6NT when no slam has been bid yet.
const NoFitRow kNoFit[] = {
    {"38 together, notrump safe: 7NT", NoFit("AKQ2.AKQ.AQ2.KQ2", B(2, Di), {0, 0, 4, 0}, 9, 29),
     B(7, NT)},
    {"36 together, notrump safe: 6NT", NoFit("AKQ2.AKQ.AQ2.KQ2", B(2, Di), {0, 0, 4, 0}, 7, 29),
     B(6, NT)},
    {"33 together, no slam bid yet: 6NT", NoFit("AKQ2.AKQ.AQ2.KQ2", B(2, Di), {0, 0, 4, 0}, 4, 29),
     B(6, NT)},
    {"partner's game in hearts, grand-slam values: the investigation's first cue-bid",
     NoFit("AKQ2.A2.AKQ2.KQ2", B(4, He), {0, 4, 0, 0}, 10, 27), B(4, Sp)},
    {"partner's small slam in hearts, seven hearts together: 7H",
     NoFit("AKQ2.432.AK2.AK2", B(6, He), {0, 4, 0, 0}, 16), B(7, He)},
    {"partner's grand slam: pass", NoFit("AKQ2.A2.AKQ2.KQ2", B(7, He), {0, 4, 0, 0}, 10, 27),
     Call::Pass()},
};

class SlamValuesWithoutFit : public ::testing::TestWithParam<NoFitRow> {};

TEST_P(SlamValuesWithoutFit, Call) {
    const NoFitRow& r = GetParam();
    BiddingTable t = Table(r.d);
    Lay(t, r.d);
    // Like the answer rows, this runs the whole engine through ask() rather than one routine.
    EXPECT_EQ(t.ask(), r.want);
    EXPECT_EQ(t.g.bid.guardHits, 0) << t.g.bid.lastGuardReport;
}

INSTANTIATE_TEST_SUITE_P(Rows, SlamValuesWithoutFit, ::testing::ValuesIn(kNoFit), QUORV_ROW_NAMES);

TEST(SlamValuesWithoutFit, GameInASuitStartsTheInvestigationThere) {
    // The same deal as the kNoFit row that expects 4S.
    const Deal d = NoFit("AKQ2.A2.AKQ2.KQ2", B(4, He), {0, 4, 0, 0}, 10, 27);
    BiddingTable t = Table(d);
    Lay(t, d);
    t.ask();
    EXPECT_EQ(t.g.bid.slamTrumpSuit, Hearts);
    EXPECT_EQ(t.g.bid.slamPhase, SlamPhase::ShowingControls);
    EXPECT_TRUE(t.g.bid.fitAgreed);
    // The 4S cue-bid is recorded as South's first-round spade control, which shows the
    // investigation began in hearts.
    EXPECT_EQ(t.g.bid.firstRoundControls[South][Spades], 1);
}

}  // namespace
}  // namespace quorv::test
