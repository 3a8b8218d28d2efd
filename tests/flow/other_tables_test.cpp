#include "flow/other_tables.h"

#include <fstream>

#include "comparison_fixture.h"
#include "settings/settings.h"

namespace quorv {
namespace {

using namespace test;

using OtherTableTest = ComparisonTest;

TEST_F(OtherTableTest, ADoubleRestartsThePassCount) {
    calls.calls = {B(1, S), P, P, X, P, P, P};
    ASSERT_TRUE(PlayOtherTable(s));
    EXPECT_EQ(g.callCount, 7);
    EXPECT_EQ(calls.asked, 7);
    EXPECT_EQ(g.contract, B(1, S));
    EXPECT_TRUE(g.doubled);
    EXPECT_FALSE(g.redoubled);
    EXPECT_EQ(g.declarerSeat, North);
    EXPECT_EQ(g.declarerName, "North");
    // Played out: North's spades take every trick.
    EXPECT_EQ(g.tricksNS, 13);
}

TEST_F(OtherTableTest, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
    calls.calls = {B(1, H), P, B(2, H), P, P, P};
    ASSERT_TRUE(PlayOtherTable(s));
    EXPECT_EQ(g.declarerSeat, North);
    EXPECT_EQ(g.contract, B(2, H));
    EXPECT_EQ(g.dummySeat, South);
    // East holds every heart, so North-South take nothing.
    EXPECT_EQ(g.tricksNS, 0);
}

TEST_F(OtherTableTest, AllPassPlaysNothing) {
    g.tricksNS = 5;
    g.tricksEW = 8;
    EXPECT_FALSE(PlayOtherTable(s));
    EXPECT_EQ(g.callCount, 4);
    EXPECT_EQ(g.tricksNS, 5);
    EXPECT_EQ(g.tricksEW, 8);
}

TEST_F(OtherTableTest, SystemsOfTheSidesAndAggressionPerCall) {
    // Each set marked by two switches, so the set in force shows.
    for (int set = 0; set < 3; ++set) {
        s.settings.systems[set][conv::gerber] = set == 1;
        s.settings.systems[set][conv::blackwood] = set == 2;
        s.settings.systems[set][conv::oneNTDefenceLandy] = set == 0;
        s.settings.systems[set][conv::aggressiveBidding] = true;
    }
    s.settings.systemWeB = 1;
    s.settings.systemTheyB = 3;
    g.randomSystemThey = 2;
    g.randomSystemWe = 0;
    struct Seen {
        Seat seat;
        int set;
        bool landy;  // the opponents' defence to 1NT
        bool aggressive;
    };
    std::vector<Seen> seen;
    auto script = s.engines.chooseCall;
    s.engines.chooseCall = [&](EngineContext& c) {
        const ConventionFlags& f = c.game.bid.active;
        seen.push_back({c.game.currentSeat,
                        f.gerber      ? 1
                        : f.blackwood ? 2
                                      : 0,
                        f.opponentsOneNTDefenceLandy, f.aggressiveBidding});
        script(c);
    };
    calls.calls = {B(1, C), B(1, D), B(1, H), B(1, S), B(1, NT), B(2, C), B(2, D), B(2, H)};
    const int before[2] = {s.settings.systemWeB, s.settings.systemTheyB};
    PlayOtherTable(s);
    ASSERT_GE(seen.size(), 8u);
    int aggressive = 0;
    for (const Seen& x : seen) {
        // The human sits South: North-South bid with They/B (drawn: set 2),
        // East-West with We/B (set 1), each reading the other's defence.
        const bool humanSide = IsNorthSouth(x.seat);
        EXPECT_EQ(x.set, humanSide ? 2 : 1) << x.seat;
        EXPECT_FALSE(x.landy);
        aggressive += x.aggressive;
    }
    // Drawn call by call, whatever the systems say.
    EXPECT_GT(aggressive, 0);
    EXPECT_LT(aggressive, static_cast<int>(seen.size()));
    EXPECT_EQ(s.settings.systemWeB, before[0]);
    EXPECT_EQ(s.settings.systemTheyB, before[1]);
}

TEST_F(OtherTableTest, WithoutAHumanNorthSouthBidWithTheyB) {
    g.humanSeatPlusOne = 0;
    s.settings.systems[1][conv::gerber] = true;
    s.settings.systemWeB = 0;
    s.settings.systemTheyB = 1;
    std::vector<std::pair<Seat, bool>> seen;
    auto script = s.engines.chooseCall;
    s.engines.chooseCall = [&](EngineContext& c) {
        seen.emplace_back(c.game.currentSeat, c.game.bid.active.gerber);
        script(c);
    };
    PlayOtherTable(s);
    ASSERT_EQ(seen.size(), 4u);
    for (auto [seat, gerber] : seen) EXPECT_EQ(gerber, IsNorthSouth(seat)) << seat;
}

TEST_F(OtherTableTest, OutsideCallsAreUsedOnlyWhenLegal) {
    // The outside source is asked only for a side bidding by GIB with gib.exe there.
    s.paths.programDir = t.dir.path();
    std::ofstream(t.dir.path() / "gib.exe") << "x";
    s.settings.columns[3].bidByGib = true;  // They/B: the human's side
    std::vector<Call> answers = {B(1, NT), B(1, C), P, P, P, P};
    size_t next = 0;
    int asked = 0;
    s.engines.otherTableCall = [&](Session&, const Engines::StopTest&) -> std::optional<Call> {
        ++asked;
        return next < answers.size() ? answers[next++] : P;
    };
    calls.calls = {P, P, P, P, P, P};
    ASSERT_TRUE(PlayOtherTable(s));
    // North (the human's side) 1NT from outside, East passes (engine), South's
    // 1C is not legal and gives way to the engine's pass, West's pass ends it.
    EXPECT_EQ(g.contract, B(1, NT));
    EXPECT_EQ(g.auction[0].call(), B(1, NT));
    EXPECT_EQ(g.auction[2].call(), P);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(calls.interpreted, 1);
    EXPECT_EQ(calls.asked, 3);

    // Without gib.exe the engine calls.
    std::filesystem::remove(t.dir.path() / "gib.exe");
    asked = 0;
    PlayOtherTable(s);
    EXPECT_EQ(asked, 0);
}

TEST_F(OtherTableTest, PlayerNamesAfterTheirSystems) {
    NameSeatsBySystem(s, 2, 0, true);
    EXPECT_EQ(g.tags.playerNames[North], "QvntV5.0 S1");
    EXPECT_EQ(g.tags.playerNames[South], "* human * S1");
    EXPECT_EQ(g.tags.playerNames[East], "QvntV5.0 S3");
    // At a simulated table every seat is the computer's.
    NameSeatsBySystem(s, 2, 0, false);
    EXPECT_EQ(g.tags.playerNames[South], "QvntV5.0 S1");
    g.humanSeatPlusOne = 0;
    NameSeatsBySystem(s, 1, 2, true);
    EXPECT_EQ(g.tags.playerNames[South], "QvntV5.0 S2");
    EXPECT_EQ(g.tags.playerNames[West], "QvntV5.0 S1");
    g.allHuman = true;
    NameSeatsBySystem(s, 1, 2, true);
    for (const auto& name : g.tags.playerNames) EXPECT_EQ(name, "* human *");
    NameSeatsBySystem(s, 1, 2, false);
    EXPECT_EQ(g.tags.playerNames[North], "QvntV5.0 S2");
}

}  // namespace
}  // namespace quorv
