/*
 * Checks the auction step against hand-built states. IsLegalCall is tested on a table of single
 * calls, RunSilentAuction on whole scripted auctions, and ResetAuctionOnTable on the resets it
 * makes. CapPartnerMaximum, FixLengthRanges and FixPointRanges are tested on point and length
 * ranges, and ApplyBiddingSystem and DrawRandomSystems on system choice. Every case builds a fresh
 * Game or TestSession, so nothing carries from one row to the next. For auctions, the
 * ScriptedCalls must be installed and firstCaller set before RunSilentAuction is called, since the
 * run starts from that seat.
 */
#include "flow/call_step.h"

#include <gtest/gtest.h>

#include "flow/system_selection.h"
#include "scripted_engines.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using namespace test;

// One row of the legality table. The auction state is copied field by field into an empty Game:
// the standing contract, the seat that bid it, the double and redouble flags, and the doubling
// seat, where -1 means none. Then come the seat making the call, the call itself and the expected
// verdict.
struct LegalCase {
    const char* name;
    Call contract;
    Seat lastBidder;
    bool doubled, redoubled;
    Seat doubler;
    Seat seat;
    Call call;
    bool legal;
};

// A bid is judged by level first, then by strain within a level. Double and redouble are judged by
// which side made the last bid and which side doubled. Rows built as raw Call{...} codes, and the
// empty Call::None(), must all be refused.
const LegalCase kLegalCases[] = {
    {"opening bid", Call::None(), 0, false, false, -1, North, B(1, C), true},
    {"seven notrump opening", Call::None(), 0, false, false, -1, North, B(7, NT), true},
    {"pass", B(1, S), East, false, false, -1, North, P, true},
    {"repeated pass", B(1, S), East, false, false, -1, North, Call::RepeatedPass(), true},
    {"higher strain same level", B(1, H), East, false, false, -1, South, B(1, S), true},
    {"same bid", B(1, H), East, false, false, -1, South, B(1, H), false},
    {"lower strain same level", B(1, S), East, false, false, -1, South, B(1, H), false},
    {"lower level", B(2, C), East, false, false, -1, South, B(1, NT), false},
    {"strain out of range", Call::None(), 0, false, false, -1, North, Call{6, 3}, false},
    {"level code out of range", Call::None(), 0, false, false, -1, North, Call{1, 7}, false},
    {"negative level code", Call::None(), 0, false, false, -1, North, Call{1, -1}, false},
    {"no call at all", Call::None(), 0, false, false, -1, North, Call::None(), false},
    {"unknown strain 5 code", B(1, S), East, false, false, -1, North, Call{5, 3}, false},
    {"double of opponent", B(1, S), East, false, false, -1, South, X, true},
    {"double before any bid", Call::None(), 0, false, false, -1, South, X, false},
    {"double of partner", B(1, S), North, false, false, -1, South, X, false},
    {"double of own bid", B(1, S), South, false, false, -1, South, X, false},
    {"double of doubled bid", B(1, S), East, true, false, North, South, X, false},
    {"redouble of opponents' double", B(1, S), North, true, false, East, South, XX, true},
    {"redouble undoubled", B(1, S), North, false, false, -1, South, XX, false},
    {"redouble twice", B(1, S), North, true, true, East, South, XX, false},
    {"redouble of opponents' bid", B(1, S), East, true, false, North, South, XX, false},
};

// One TEST walks every row, so each expectation streams the row name to say which case failed.
TEST(IsLegalCall, Table) {
    for (const LegalCase& c : kLegalCases) {
        Game g;
        g.contract = c.contract;
        g.lastBidder = c.lastBidder;
        g.doubled = c.doubled;
        g.redoubled = c.redoubled;
        g.doublerSeat = c.doubler;
        EXPECT_EQ(IsLegalCall(g, c.seat, c.call), c.legal) << c.name;
    }
}

// A whole silent auction on scripted calls; returns the session for inspection.
struct AuctionCase {
    // Expected outcome of one silent auction: the number of calls recorded, whether a contract was
    // reached, its declarer, contract and double state.
    const char* name;
    Seat firstCaller;
    std::vector<Call> calls;
    int callsMade;
    bool playable;
    Seat declarer;
    Call contract;
    bool doubled, redoubled;
};

TEST(CallStep, WholeAuctions) {
    // The declarer is the first of the winning side to name the final strain, not the last bidder.
    // North opens 1H and South raises to 4H, so North declares. When North bids 1S, East 2H and
    // South 3H, East's 2H belongs to the other side, so South declares.
    const AuctionCase cases[] = {
        {"four passes", North, {P, P, P, P}, 4, false, -1, Call::None(), false, false},
        {"1NT and three passes",
         North,
         {B(1, NT), P, P, P},
         4,
         true,
         North,
         B(1, NT),
         false,
         false},
        {"declarer is the first to name the strain",
         North,
         {B(1, H), P, B(4, H), P, P, P},
         6,
         true,
         North,
         B(4, H),
         false,
         false},
        {"double restarts the count",
         East,
         {B(1, S), X, P, P, P},
         5,
         true,
         East,
         B(1, S),
         true,
         false},
        {"redouble restarts the count",
         East,
         {B(1, S), X, XX, P, P, P},
         6,
         true,
         East,
         B(1, S),
         true,
         true},
        {"bid after a double clears it",
         West,
         {B(1, D), X, B(2, H), P, P, P},
         6,
         true,
         East,
         B(2, H),
         false,
         false},
        {"opponents named the strain first",
         North,
         {B(1, S), B(2, H), B(3, H), P, P, P},
         6,
         true,
         South,
         B(3, H),
         false,
         false},
    };
    for (const AuctionCase& c : cases) {
        TestSession ts;
        ScriptedCalls script;
        script.calls.assign(c.calls.begin(), c.calls.end());
        script.install(ts.s);
        ts.s.game.firstCaller = c.firstCaller;
        // Starting at -1 makes the expectation of 0 prove that RunSilentAuction writes the
        // illegal-call count, not just leaves it alone.
        int illegal = -1;
        const bool playable = RunSilentAuction(ts.s, &illegal);
        const Game& g = ts.s.game;
        EXPECT_EQ(illegal, 0) << c.name;
        EXPECT_EQ(playable, c.playable) << c.name;
        EXPECT_EQ(g.callCount, c.callsMade) << c.name;
        EXPECT_EQ(g.contract, c.contract) << c.name;
        EXPECT_EQ(g.doubled, c.doubled) << c.name;
        EXPECT_EQ(g.redoubled, c.redoubled) << c.name;
        // Declarer and dummy are only checked when a contract stands; a passed-out deal leaves
        // them unchecked.
        if (c.playable) {
            EXPECT_EQ(g.declarerSeat, c.declarer) << c.name;
            EXPECT_EQ(g.dummySeat, PartnerOf(c.declarer)) << c.name;
        }
        // Seats rotate from firstCaller: the i-th booked call must come from firstCaller moved i
        // places round the four seats, modulo 4.
        for (int i = 0; i < c.callsMade; ++i)
            EXPECT_EQ(g.auction[i].seat, (c.firstCaller + i) % 4) << c.name << " call " << i;
        // The slot after the last call must be vacant, so nothing is booked past the end of the
        // auction.
        EXPECT_TRUE(g.auction[c.callsMade].vacant()) << c.name;
    }
}

TEST(CallStep, AuctionResetShowsTheDealOnTheTable) {
    TestSession ts;
    Session& s = ts.s;
    // The status text should reach the announcement panel unchanged, and the caption is pre-set to
    // something else so its overwrite shows.
    s.game.dealStatusText = "random hand n.7";
    s.game.bid.phase = BiddingPhase::LaterRounds;
    s.table.caption = "something else";
    ResetAuctionOnTable(s);
    EXPECT_EQ(s.game.bid.phase, BiddingPhase::NotOpened);
    EXPECT_EQ(s.table.caption, "Quorvantile V5.0");
    EXPECT_EQ(s.table.status[PanelAnnouncement], "random hand n.7");
}

TEST(CallStep, AuctionResetCopiesTheSavePlayersToTheTable) {
    TestSession ts;
    Session& s = ts.s;
    // Names already in the game are thrown away. East takes its save tag, and every seat whose
    // save tag is left unset comes out as the default name checked below.
    s.game.tags.playerNames = {"a", "b", "c", "d"};
    s.saveTags.saveTagEast = "Eve";
    ResetAuctionOnTable(s);
    EXPECT_EQ(s.game.tags.playerNames,
              (std::array<std::string, 4>{"Qvnt5.0", "Eve", "Qvnt5.0", "Qvnt5.0"}));
}

TEST(CallStep, SecondPassOfASeatIsCodedRepeated) {
    TestSession ts;
    ScriptedCalls script;
    // North, East and South pass, West opens 1C at index 3, and then North passes again at index
    // 4. That second pass by the same seat is stored as RepeatedPass, but its text still reads
    // pass.
    script.calls = {P, P, P, B(1, C), P, P, P};
    script.install(ts.s);
    ts.s.game.firstCaller = North;
    RunSilentAuction(ts.s);
    const Game& g = ts.s.game;
    ASSERT_EQ(g.callCount, 7);
    EXPECT_EQ(g.auction[4].call(), Call::RepeatedPass());  // North's second pass
    EXPECT_EQ(g.auction[4].callText, "pass");
    EXPECT_EQ(g.auction[3].callText, "clubs");
    EXPECT_EQ(g.auction[3].level, 1);
}

// Each script ends in exactly one illegal call. The auction must count it once and book a pass in
// its place. The contract stays at the first scripted call when that was a bid, and none
// otherwise, and no redouble is left set.
TEST(CallStep, IllegalEngineCallIsNeverBooked) {
    const std::vector<std::vector<Call>> scripts = {
        {B(2, H), B(1, S)},  // an insufficient bid
        {B(1, S), P, X},     // a double of partner
        {B(1, S), XX},       // a redouble without a double
        {X},                 // a double with no bid
        {B(1, S), Call{5, 3}},
    };
    for (const auto& calls : scripts) {
        TestSession ts;
        ScriptedCalls script;
        script.calls.assign(calls.begin(), calls.end());
        script.install(ts.s);
        ts.s.game.firstCaller = North;
        // Starting at 0 makes the expectation of 1 mean exactly one rejection was counted.
        int illegal = 0;
        RunSilentAuction(ts.s, &illegal);
        const Game& g = ts.s.game;
        EXPECT_EQ(illegal, 1);
        // Calls are booked in order from index 0, so the illegal call, the last in its script,
        // sits at index size - 1.
        const int bad = static_cast<int>(calls.size()) - 1;
        EXPECT_TRUE(g.auction[bad].call().isPass()) << bad;
        EXPECT_EQ(g.contract, calls.front().isBid() ? calls.front() : Call::None());
        EXPECT_FALSE(g.redoubled);
    }
}

TEST(CallStep, LongAuctionRunsToItsEndAndScansTheWholeRecord) {
    // North-South bid every suit up the ladder, each bid followed by a pass, then
    // North names notrump for the first time beyond the 40th call.
    TestSession ts;
    ScriptedCalls script;
    std::vector<Call> calls;
    // Seven levels of four suits, each bid followed by a pass, give 7 × 4 × 2 = 56 calls at
    // indexes 0 to 55. That puts 7NT at index 56, and 56 being a multiple of four makes it North's
    // call.
    for (int level = 1; level <= 7; ++level)
        for (StrainCode st : {C, D, H, S}) {
            calls.push_back(B(level, st));
            calls.push_back(P);
        }
    calls.push_back(B(7, NT));
    calls.push_back(X);
    calls.push_back(XX);
    script.calls.assign(calls.begin(), calls.end());
    script.install(ts.s);
    ts.s.game.firstCaller = North;
    ASSERT_TRUE(RunSilentAuction(ts.s));
    const Game& g = ts.s.game;
    // The script holds 59 calls. The three calls beyond it are what let the auction close after
    // the redouble, giving 62.
    EXPECT_EQ(g.callCount, static_cast<int>(calls.size()) + 3);
    EXPECT_EQ(g.contract, B(7, NT));
    EXPECT_TRUE(g.doubled);
    EXPECT_TRUE(g.redoubled);
    ASSERT_EQ(g.auction[56].call(), B(7, NT));
    // North is declarer only if the strain scan reaches index 56, past the 40th call, since no
    // earlier notrump exists.
    EXPECT_EQ(g.declarerSeat, North);
    EXPECT_EQ(g.auction[56].seat, North);
    EXPECT_TRUE(g.auction[g.callCount].vacant());
}

// The partner's maximum is cut to what is left of 40 points after taking off the own hand and both
// opponents' shown minimums, rounded half to even and floored at zero. It is only ever lowered.
// Row one gives 40 − 12 − 11 − 0 = 17, and 40 − 11.5 − 11 = 17.5 rounds to 18.
TEST(CallStep, PartnerCapRoundsHalfToEven) {
    struct Case {
        float points;
        int lhoMin, rhoMin;
        int unbalanced;
        int partnerMaxBefore, partnerMaxAfter;
    };
    const Case cases[] = {
        {12, 11, 0, 0, 40, 17},    {12.5f, 11, 0, 0, 40, 16},  // 16.5 goes to the even 16
        {11.5f, 11, 0, 0, 40, 18},                             // 17.5 goes to 18
        {12, 11, 0, 0, 15, 15},                                // a lower maximum stays
        {12, 11, 0, 2, 40, 21},  // two unbalanced hands raise the total by 4
        {30, 20, 15, 0, 40, 0},  // never below zero
    };
    for (const Case& c : cases) {
        Game g;
        // With South as the ring's seat, the partner whose maximum is capped is North, and lhoSeat
        // and rhoSeat are the opponents read below.
        g.setSeatRing(South);
        g.eval[South].handPoints = c.points;
        // Marks the first `unbalanced` seats, in seat order, as two-suited.
        for (int i = 0; i < c.unbalanced; ++i) g.eval[i].shapeClass = ShapeClass::TwoSuited;
        g.shown[g.lhoSeat].shownMinPoints = c.lhoMin;
        g.shown[g.rhoSeat].shownMinPoints = c.rhoMin;
        g.shown[North].shownMaxPoints = c.partnerMaxBefore;
        CapPartnerMaximum(g);
        EXPECT_EQ(g.shown[North].shownMaxPoints, c.partnerMaxAfter) << c.points;
    }
}

// For lengths, a maximum below its minimum is raised to the minimum: East's {4,9,2,9} becomes
// {5,9,3,9}. For points, the minimum is lowered to the maximum instead: 22 over 18 ends at 18.
// West's inverted spade range stays, since only the ring's seat, East, is fixed.
TEST(CallStep, RangeUpkeep) {
    Game g;
    g.setSeatRing(East);
    g.shown[East].shownMinLength = {5, 0, 3, 0};
    g.shown[East].shownMaxLength = {4, 9, 2, 9};
    g.shown[West].shownMaxLength = {1, 9, 9, 9};  // another seat is left alone
    g.shown[West].shownMinLength = {3, 0, 0, 0};
    FixLengthRanges(g);
    EXPECT_EQ(g.shown[East].shownMaxLength, (std::array<int, 4>{5, 9, 3, 9}));
    EXPECT_EQ(g.shown[West].shownMaxLength[0], 1);
    g.shown[North].shownMinPoints = 22;
    g.shown[North].shownMaxPoints = 18;
    FixPointRanges(g);
    EXPECT_EQ(g.shown[North].shownMinPoints, 18);
}

// ---- System selection ----

struct SystemCase {
    const char* name;
    // Human seat plus one; 0 means no human at the table.
    int humanPlusOne;
    // Settings choosing the system set for each side. In the rows, 3 makes the side use its random
    // draw instead: weA 3 with randomWe 0 gives set 0.
    int weA, theyA;
    int randomWe, randomThey;
    Seat seat;
    int callCount;
    bool hide;
    Language lang;
    // Index of the set expected for the calling side, and of the set whose 1NT defence the
    // opponents must show.
    int expectOwnSet;
    int expectOppSet;
    const char* message;  // nullptr: none
};

TEST(SystemSelection, Table) {
    // The calling side's partnership is We or They by the human's seat; with no human, North-South
    // are We. In these rows a message appears only when the caller's side uses its random draw,
    // callCount is below two and messages are not hidden. French rows get the English text.
    const SystemCase cases[] = {
        {"random set announced at first call", 3, 3, 1, 0, 2, North, 0, false, Language::English, 0,
         1, "We are using system 3"},
        {"not announced later", 3, 3, 1, 0, 2, South, 2, false, Language::English, 0, 1, nullptr},
        {"their random set", 3, 0, 3, 1, 2, East, 1, false, Language::Italian, 2, 0,
         "Loro usano il sistema 1"},
        {"French uses English", 3, 1, 3, 0, 0, West, 0, false, Language::French, 0, 1,
         "They are using system 3"},
        {"messages hidden", 3, 3, 1, 2, 0, South, 0, true, Language::English, 2, 1, nullptr},
        {"opponents' defence from their random set", 3, 3, 1, 2, 0, East, 3, false,
         Language::English, 1, 2, nullptr},
        {"no human: North-South are We", 0, 0, 2, 0, 0, North, 0, false, Language::English, 0, 2,
         nullptr},
        {"no human: East-West are They", 0, 0, 2, 0, 0, West, 0, false, Language::English, 2, 0,
         nullptr},
        {"human West", 4, 1, 2, 0, 0, East, 0, false, Language::English, 1, 2, nullptr},
        {"Italian We", 1, 3, 0, 1, 0, South, 1, false, Language::Italian, 1, 0,
         "Noi usiamo il sistema 2"},
    };
    for (const SystemCase& c : cases) {
        TestSession ts;
        Session& s = ts.s;
        // Each set has its own marker switch and its own 1NT defence.
        for (int set = 0; set < 3; ++set) {
            s.settings.systems[set].fill(false);
            s.settings.systems[set][set] = true;
            s.settings.systems[set][conv::oneNTDefenceAstro] = set == 0;
            s.settings.systems[set][conv::oneNTDefenceLandy] = set == 1;
            s.settings.systems[set][conv::oneNTDefenceCappelletti] = set == 2;
        }
        s.settings.systemWeA = c.weA;
        s.settings.systemTheyA = c.theyA;
        s.settings.hideMessages = c.hide;
        s.settings.language = c.lang;
        s.game.humanSeatPlusOne = c.humanPlusOne;
        s.game.randomSystemWe = c.randomWe;
        s.game.randomSystemThey = c.randomThey;
        s.game.callCount = c.callCount;
        s.game.setSeatRing(c.seat);
        ApplyBiddingSystem(s);
        const ConventionFlags& a = s.game.bid.active;
        EXPECT_EQ(a.asSet(), s.settings.systems[c.expectOwnSet]) << c.name;
        EXPECT_EQ(a.opponentsOneNTDefenceAstro, c.expectOppSet == 0) << c.name;
        EXPECT_EQ(a.opponentsOneNTDefenceLandy, c.expectOppSet == 1) << c.name;
        EXPECT_EQ(a.opponentsOneNTDefenceCappelletti, c.expectOppSet == 2) << c.name;
        if (c.message) {
            ASSERT_EQ(ts.view.messages.size(), 1u) << c.name;
            EXPECT_EQ(ts.view.messages[0].first, c.message) << c.name;
            EXPECT_EQ(ts.view.messages[0].second, "Quorvantile V5.0") << c.name;
        } else {
            EXPECT_TRUE(ts.view.messages.empty()) << c.name;
        }
    }
}

TEST(SystemSelection, RandomDrawsAreInRange) {
    TestSession ts;
    // Over 200 draws, both random picks must stay within 0 to 2, the indexes of the three system
    // sets above.
    for (int i = 0; i < 200; ++i) {
        DrawRandomSystems(ts.s);
        EXPECT_GE(ts.s.game.randomSystemWe, 0);
        EXPECT_LE(ts.s.game.randomSystemWe, 2);
        EXPECT_GE(ts.s.game.randomSystemThey, 0);
        EXPECT_LE(ts.s.game.randomSystemThey, 2);
    }
}

}  // namespace
}  // namespace quorv
