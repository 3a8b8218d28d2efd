// The link to GIB: Start GIB and Stop GIB, the call and card requests and
// their waits, and the reading of GIB's explanation.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "flow/gib_link_state.h"
#include "gib/dialogue.h"
#include "model/types.h"

namespace quorv {

struct Session;
struct Game;
struct CardSource;

// Connects the console's events to the session's dialogue.
void AttachGibConsole(Session& s, GibConsole& console);

// True when gib.exe lies in the program folder and a console is attached.
bool GibAvailable(const Session& s);

// mnuStartGIB_Click: starts gib.exe of the program folder, working in that
// folder; the status panel tells a start that failed.
void StartGib(Session& s);
// mnuStopGIB_Click: stops the engine, ends any wait, "GIB Stopped !".
void StopGib(Session& s);

// How a request ended for its caller.
enum class GibOutcome {
    Answered,   // a legal call, or a held card that follows suit
    OwnEngine,  // no usable answer: the caller's own engine decides; the status says why
    Stopped,    // the auction or play that asked was stopped meanwhile
};
// True when the auction or play that asked has been stopped or replaced.
using GibStopTest = std::function<bool()>;

// AskGibForBid: the call of `seat` in `g` from GIB, thinking `seconds`. On
// Answered lastCallBySeat(seat) and callWasBid hold it and the explanation is
// kept for ParseGibBidExplanation.
GibOutcome AskGibForBid(Session& s, Game& g, Seat seat, int seconds, const GibStopTest& stopped);
// The auction loop's request: the session's game, the calling column's seconds.
GibOutcome AskGibForBid(Session& s, Seat seat, const GibStopTest& stopped);

// AskGibForCard: the card of currentSeat in `g` from GIB, thinking `seconds`.
GibOutcome AskGibForCard(Session& s, const Game& g, int seconds, SuitIndex& suit, RankIndex& rank,
                         const GibStopTest& stopped);
// The play's request: the session's game, the seconds of the side to play.
GibOutcome AskGibForCard(Session& s, SuitIndex& suit, RankIndex& rank, const GibStopTest& stopped);

// True when the card of currentSeat goes to GIB: gib.exe there, paced play,
// GIB on for the side to play, and not the opening lead.
bool GibPlaysCard(const Session& s);

// The other table's call of currentSeat from GIB, thinking the GIB seconds of
// the seat's column there (They/B for the human's side, We/B for the other).
// Nothing when GIB gives no legal call or `stopped` ended the wait: the own
// engine calls, or the stopped auction ends. The explanation is not read.
std::optional<Call> GibOtherTableCall(Session& s, const GibStopTest& stopped);

// The other table's card source: GIB for its GIB sides, a pause of a second
// after each of its cards; `stopped` ends the play-out.
CardSource GibCardSource(Session& s, const GibStopTest& stopped);

// ParseGibBidExplanation: GIB's explanation into status panel 1, commentText
// and what currentSeat has shown.
void ParseGibBidExplanation(Session& s);

}  // namespace quorv
