/*
 * Asks GIB for calls and cards through the session's console and dialogue. A request is written to
 * the input file, any earlier engine is stopped, and the engine is started. Wait then dispatches
 * UI events until the dialogue is no longer pending. The console's output and end events feed the
 * dialogue, and Apply carries out the actions it returns: lines typed to the engine, a stop, a
 * status text or a message. A failure marks the current auction run so GibAvailable refuses GIB
 * for the rest of it, and each answer is checked for legality before the caller gets it.
 */
#include "flow/gib_link.h"

#include "flow/call_step.h"
#include "flow/commands.h"
#include "flow/other_tables.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "gib/explanation.h"
#include "gib/request.h"
#include "model/call_legality.h"
#include "model/file_probe.h"
#include "model/version.h"
#include "play/apply_card.h"
#include "play/other_table.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// Shown when the request argument cannot be built or the request file cannot be written; the
// caller's own engine then decides.
constexpr const char* kNotWritten = "GIB request not written - own engine used";

double Now(Session& s) { return s.ui().now(); }

void SetStatus(Session& s, const std::string& text) {
    SetStatus(s.table, PanelAnnouncement, text);
    s.ui().tableChanged();
}

void Apply(Session& s, const GibActions& a) {
    if (!a.any()) return;
    // With no console the lines and the stop are dropped, but the status and the message are still
    // shown.
    GibConsole* console = s.gib.console;
    if (console)
        for (const std::string& line : a.lines) console->sendLine(line);
    // The stop comes after the typed lines, so a last line is sent before the engine ends.
    if (a.stopEngine && console) console->stop();
    if (a.status) SetStatus(s, *a.status);
    if (a.message) s.ui().message(*a.message, ProductTitle());
}

void StartEngine(Session& s) {
    GibConsole& console = *s.gib.console;
    // gib.exe runs with the program folder as its working folder too.
    console.setProgram(s.paths.programDir / "gib.exe", s.paths.programDir);
    const int result = console.start();
    // Only result 0 sets executing; 1 and 2 leave it unchanged, and the dialogue receives the
    // result and lastError to report a failed start.
    if (result == 0) s.gib.executing = true;
    Apply(s, s.gib.dialogue.started(result, console.lastError(), Now(s)));
}

// Begins a request: an engine still running (a Start GIB of its own, or a
// request this one is nested in) is stopped first, so at most one runs.
void BeginRequest(Session& s, GibRequestKind kind, char seatLetter, int seconds,
                  const std::string& path) {
    GibLink& gib = s.gib;
    // The console is dereferenced without a check: both callers reach here only after GibAvailable
    // has confirmed a console.
    if (gib.dialogue.pending()) Apply(s, gib.dialogue.abandon());
    gib.console->stop();
    gib.executing = false;
    gib.dialogue.beginRequest(kind, seatLetter, seconds, path);
}

// Dispatches events until the request ends, or until the auction or play that
// asked is stopped, which stops the engine too.
GibEnd Wait(Session& s, const GibStopTest& stopped) {
    GibLink& gib = s.gib;
    s.ui().setWaitPointer(true);
    while (gib.dialogue.pending()) {
        // The stop test runs before every dispatch; abandoning applies the dialogue's actions and
        // leaves the loop, and end() still reports how the request ended.
        if (stopped && stopped()) {
            Apply(s, gib.dialogue.abandon());
            break;
        }
        // Dispatching lets console events and nested commands run; tick then gives the dialogue
        // the current time so it can act on elapsed time.
        s.ui().dispatchPending(0.05);
        Apply(s, gib.dialogue.tick(Now(s)));
    }
    s.ui().setWaitPointer(false);
    return gib.dialogue.end();
}

// GIB failed: a hang or garbage costs one request a deal, not one a call or card.
void Failed(Session& s) {
    // failedInRun holds the auctionRun token; GibAvailable refuses GIB until the run counter moves
    // on or StartGib resets it.
    s.gib.failedInRun = s.run.auctionRun;
    SetStatus(s, GibOffText(s.gib.dialogue.failure()));
}

// The card may be played by currentSeat: held, and following suit when it can.
bool Playable(const Game& g, SuitIndex suit, RankIndex rank) {
    const Seat seat = g.currentSeat;
    if (!HoldsCard(g, seat, suit, rank)) return false;
    // A trick number outside 1..13 has no trick record, so the card is refused.
    if (g.trickNumber < 1 || g.trickNumber > 13) return false;
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    // Nothing is led yet (position 0 or no suit led), or the card follows suit: any held card is
    // legal.
    if (t.position <= 0 || t.suitLed < 0 || suit == t.suitLed) return true;
    // A card of another suit is legal only when the seat's first slot of the suit led is empty.
    // For example, with hearts led, a spade is refused while any heart is held.
    return !g.handsInPlay[seat][t.suitLed][0].has();
}

}  // namespace

void AttachGibConsole(Session& s, GibConsole& console) {
    s.gib.console = &console;
    // Both callbacks capture the session by reference, so the session must outlive the console's
    // use of them.
    console.onOutput = [&s](const std::string& piece) {
        Apply(s, s.gib.dialogue.output(piece, Now(s)));
    };
    console.onEnded = [&s] {
        // executing is cleared before the dialogue learns of the end.
        s.gib.executing = false;
        Apply(s, s.gib.dialogue.ended(Now(s)));
    };
}

bool GibAvailable(const Session& s) {
    if (s.gib.failedInRun == s.run.auctionRun) return false;
    // The file is checked on every call, so removing gib.exe turns GIB off at once.
    return s.gib.console && FileExists(s.paths.programDir / "gib.exe");
}

void StartGib(Session& s) {
    // A manual start clears the failure mark even when no console is attached.
    s.gib.failedInRun.reset();
    if (!s.gib.console) return;
    StartEngine(s);
}

void StopGib(Session& s) { Apply(s, s.gib.dialogue.stop()); }

GibOutcome AskGibForBid(Session& s, Game& g, Seat seat, int seconds, const GibStopTest& stopped) {
    if (!GibAvailable(s)) return GibOutcome::OwnEngine;
    const auto path = GibRequestArgument(s.paths.gibInput(), s.paths.programDir);
    // Both the path argument and the request file are needed; if either fails, GIB is not started.
    if (!path || !WriteGibRequest(s.paths.gibInput(), GibBidRequest(g, seat))) {
        SetStatus(s, kNotWritten);
        return GibOutcome::OwnEngine;
    }
    // callWasBid stays true while GIB thinks; a Stopped return below leaves it set.
    g.callWasBid = true;
    BeginRequest(s, GibRequestKind::Bid, GibSeatLetter(seat), seconds, *path);
    StartEngine(s);
    const GibEnd end = Wait(s, stopped);
    // The stop test, not the end value, decides, so a stop that coincides with an answer still
    // wins.
    if (stopped && stopped()) return GibOutcome::Stopped;
    g.callWasBid = false;
    if (s.gib.dialogue.failed()) {
        Failed(s);
        return GibOutcome::OwnEngine;
    }
    const GibAnswer& a = s.gib.dialogue.answer();
    // Any other end without a failure falls back to the own engine without a status.
    if (end == GibEnd::Answered) {
        // The answer is judged against the auction as it stands: nothing else
        // changed while GIB thought.
        if (IsLegalCall(g, seat, a.call)) {
            g.lastCallBySeat[seat] = a.call;
            g.callWasBid = a.callWasBid;
            s.gib.explanation = a.explanation;
            return GibOutcome::Answered;
        }
        SetStatus(s, GibRefusedText(a.line));
    }
    return GibOutcome::OwnEngine;
}

GibOutcome AskGibForBid(Session& s, Seat seat, const GibStopTest& stopped) {
    // The seconds come from the settings column of the seat's team.
    const int seconds = s.settings.columns[TeamColumnOf(s.game, seat)].gibSeconds;
    return AskGibForBid(s, s.game, seat, seconds, stopped);
}

GibOutcome AskGibForCard(Session& s, const Game& g, int seconds, SuitIndex& suit, RankIndex& rank,
                         const GibStopTest& stopped) {
    // suit and rank stay -1 on every path except Answered.
    suit = rank = -1;
    if (!GibAvailable(s)) return GibOutcome::OwnEngine;
    CommandStates& c = s.commands;
    // Deal, Conditioned and ReDeal are disabled only while the request is written and the engine
    // starts.
    DisableDealCommand(c);
    DisableConditionedCommands(c);
    DisableReDealCommand(c);
    const auto path = GibRequestArgument(s.paths.gibInput(), s.paths.programDir);
    const bool written = path && WriteGibRequest(s.paths.gibInput(), GibCardRequest(g));
    if (written) {
        BeginRequest(s, GibRequestKind::Card, GibSeatLetter(GibCardRequestSeat(g)), seconds, *path);
        StartEngine(s);
    }
    // Usable while the engine thinks: they run nested in the wait and stop it.
    EnableDealCommand(c);
    EnableConditionedCommands(c);
    EnableReDealCommand(c);
    if (!written) {
        SetStatus(s, kNotWritten);
        return GibOutcome::OwnEngine;
    }
    const GibEnd end = Wait(s, stopped);
    if (stopped && stopped()) return GibOutcome::Stopped;
    const GibAnswer& a = s.gib.dialogue.answer();
    if (end == GibEnd::Answered && a.isCard) {
        Delay(s, s.gib.dialogue.bounds().cardPauseSeconds);
        // The stop is tested again after the card pause.
        if (stopped && stopped()) return GibOutcome::Stopped;
        // A card answer with a negative suit or rank counts as a GIB failure for this run.
        if (a.suit < 0 || a.rank < 0) {
            s.ui().message("error while playing GIB", ProductTitle());
            Failed(s);
            return GibOutcome::OwnEngine;
        }
        if (Playable(g, a.suit, a.rank)) {
            suit = a.suit;
            rank = a.rank;
            return GibOutcome::Answered;
        }
        SetStatus(s, GibRefusedText(a.line));
        return GibOutcome::OwnEngine;
    }
    if (s.gib.dialogue.failed()) {
        Failed(s);
        return GibOutcome::OwnEngine;
    }
    // A stopped request gets an error message only once its argument was sent; otherwise the
    // fallback is silent.
    if (end == GibEnd::Stopped && s.gib.dialogue.argumentSent())
        s.ui().message("error while playing GIB", ProductTitle());
    return GibOutcome::OwnEngine;
}

GibOutcome AskGibForCard(Session& s, SuitIndex& suit, RankIndex& rank, const GibStopTest& stopped) {
    return AskGibForCard(s, s.game, s.game.play.side.gibTime, suit, rank, stopped);
}

bool GibPlaysCard(const Session& s) {
    const Game& g = s.game;
    if (!s.run.playPaced || !g.play.side.gibForSide || !GibAvailable(s)) return false;
    // The opening lead is never sent to GIB: trick 1 with the current seat as its leader.
    const bool openingLead = g.trickNumber == 1 && g.currentSeat == g.trickRecords[0].leader;
    return !openingLead;
}

std::optional<Call> GibOtherTableCall(Session& s, const GibStopTest& stopped) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    const int seconds = s.settings.columns[OtherTableColumn(g, seat)].gibSeconds;
    // The call is handed back, not made: the caller records it as its own.
    const Call before = g.lastCallBySeat[seat];
    if (AskGibForBid(s, g, seat, seconds, stopped) != GibOutcome::Answered) return std::nullopt;
    const Call call = g.lastCallBySeat[seat];
    // Only the call is restored; callWasBid and the explanation set on Answered stay as
    // AskGibForBid left them.
    g.lastCallBySeat[seat] = before;
    return call;
}

CardSource GibCardSource(Session& s, const GibStopTest& stopped) {
    CardSource source;
    source.card = [&s, stopped](EngineContext& c) {
        // Unpaced play returns no card without asking GIB.
        if (!s.run.playPaced) return Card::None();
        SuitIndex suit;
        RankIndex rank;
        const GibOutcome o =
            AskGibForCard(s, c.game, c.game.play.side.gibTime, suit, rank, stopped);
        return o == GibOutcome::Answered ? Card{suit, rank} : Card::None();
    };
    source.used = [&s] { Delay(s, 1); };
    source.stopped = stopped;
    return source;
}

void ParseGibBidExplanation(Session& s) {
    Game& g = s.game;
    const GibExplanationReading r =
        ReadGibBidExplanation(s.gib.explanation, g.shown[g.currentSeat]);
    g.commentText = r.comment;
    SetStatus(s, r.status);
}

}  // namespace quorv
