/*
 * Replays the deal at a simulated other table. PlayOtherTable resets the engine's auction, calls
 * CallStep until the auction ends, then settles the contract and plays it out. Before each call,
 * ApplyOtherTableSystem loads the systems of the side whose turn it is, and OutsideCall may supply
 * the call from the outside engine. SidesFor reverses the two system settings for the human's
 * side. One stop test, made from a RunMark of the session's run tokens, lets a new deal, redeal or
 * load end the run at any CallStep. NameSeatsBySystem then names the seats in the log after the
 * sets they used.
 */
#include "flow/other_tables.h"

#include <string>

#include "flow/call_step.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "model/file_probe.h"
#include "model/version.h"
#include "play/other_table.h"

namespace quorv {

namespace {

constexpr const char* kHumanName = "* human *";

// The sets of the side to call and of its opponents at the other table.
struct SidePair {
    int own;
    int opponents;
    int column;  // the team column of the own side: 3 They/B, 2 We/B
};

// Example: with we = 0, they = 1 and the current seat on the human's side (column 3), own is 1 and
// opponents 0, so the human's side bids with `they`.
SidePair SidesFor(const Session& s, OtherTableSystems sys) {
    const Game& g = s.game;
    const int we = SystemSet(sys.we, g.randomSystemWe);
    const int they = SystemSet(sys.they, g.randomSystemThey);
    const int column = OtherTableColumn(g, g.currentSeat);
    if (column == 3) return {they, we, column};
    return {we, they, column};
}

// Runs before every call, so the GIB flag and the active systems follow whichever side is about to
// call.
void ApplyOtherTableSystem(Session& s, OtherTableSystems sys) {
    Game& g = s.game;
    const SidePair side = SidesFor(s, sys);
    g.gibForSide = s.settings.columns[side.column].bidByGib;
    g.bid.active.assign(s.settings.systems[side.own], s.settings.systems[side.opponents]);
    // Drawn afresh for every call, whatever the system says.
    g.bid.active.aggressiveBidding = s.rng.next() > 0.5;
}

// Gives nullopt, meaning no outside call, unless an outside engine is set, the side's column bids
// by GIB and gib.exe sits in the program folder.
std::optional<Call> OutsideCall(Session& s, const Engines::StopTest& stopped) {
    if (!s.engines.otherTableCall || !s.game.gibForSide) return std::nullopt;
    if (!FileExists(s.paths.programDir / "gib.exe")) return std::nullopt;
    return s.engines.otherTableCall(s, stopped);
}

}  // namespace

// Example: SystemSet(3, 1) gives 1, while SystemSet(2, 1) gives 2.
int SystemSet(int system, int drawn) { return system == 3 ? drawn : system; }

int OtherTableColumn(const Game& g, Seat seat) { return TeamColumnOf(g, seat) == 0 ? 3 : 2; }

bool PlayOtherTable(Session& s, OtherTableSystems systems) {
    Game& g = s.game;
    // The other table tests the run tokens, never playStopped, which stays
    // set after a passed-out deal.
    const RunMark mark = RunMark::Of(s.run);
    // The test compares the marked tokens with the live ones, so any later run makes it true; it
    // holds the session by reference.
    const Engines::StopTest stopped = [&s, mark] { return mark.stale(s.run); };
    EngineContext engine = EngineContextOf(s);
    s.engines.resetAuction(engine);
    EvaluateHands(s, false);
    AuctionCounter a;
    BeginAuction(g, a);
    CallSources sources;
    sources.applySystem = [systems](Session& ss) { ApplyOtherTableSystem(ss, systems); };
    sources.outsideCall = [stopped](Session& ss) { return OutsideCall(ss, stopped); };
    sources.stopped = stopped;
    // Every call is legal, so the record always holds the auction.
    while (!a.ended() && g.callCount < kMaxCalls)
        if (CallStep(s, a, sources).stopped) return false;
    // A negative strain means all four passed: nothing is settled or played, and the trick counts
    // stay as they were.
    if (g.contract.strain < 0) return false;
    SettleContract(g);
    g.declarerName = s.words().seatNames[g.declarerSeat];
    CardSource cards;
    // cards stays default-constructed unless the play is paced and an outside card source exists.
    if (s.run.playPaced && s.engines.otherTableCards) cards = s.engines.otherTableCards(s, stopped);
    EngineContext play = EngineContextOf(s);
    PlayOutOtherTable(play, cards);
    return true;
}

bool PlayOtherTable(Session& s) {
    return PlayOtherTable(s, {s.settings.systemWeB, s.settings.systemTheyB});
}

void NameSeatsBySystem(Session& s, int humanSideSet, int otherSideSet, bool humanTable) {
    Game& g = s.game;
    // Seats on team column 0 are the human's side and take humanSideSet; the others take
    // otherSideSet.
    for (Seat seat = 0; seat < 4; ++seat) {
        const int set = TeamColumnOf(g, seat) == 0 ? humanSideSet : otherSideSet;
        // Example: set 0 gives " S3" and set 2 gives " S1".
        const std::string system = " S" + std::to_string(3 - set);
        std::string& name = g.tags.playerNames[seat];
        if (humanTable && g.allHuman)
            name = kHumanName;
        else if (humanTable && g.humanSeatPlusOne == seat + 1)
            name = kHumanName + system;
        else
            name = "QvntV" + std::string(kVersionText) + system;
    }
}

}  // namespace quorv
