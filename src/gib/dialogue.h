// The dialogue with GIB on its console, as a state machine over the engine's
// output: the prompts it answers, the argument line, the decoding of "I bid"
// and "I play", and the bounds that end every wait. It performs nothing
// itself: each event returns what its owner must do (lines to type, a stop,
// a status text, a message).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

// How long a request may wait; tests shorten them. The engine gets its GIB
// seconds twice over at most: from the start to "Enter argument line", and
// from the argument line to the answer, each with the margin.
struct GibBounds {
    double marginSeconds = 2;             // beyond the GIB seconds: starting, answering
    double bidSilenceSeconds = 0.5;       // an "I bid" without its end marker is whole then
    double cardPauseSeconds = 0.5;        // the pause after a card answer
    std::size_t bufferBytes = 64 * 1024;  // the engine's output kept, its newest part
};

enum class GibRequestKind { Bid, Card };

// How a request ended.
enum class GibEnd {
    Pending,
    Answered,     // "I bid" or "I play", decoded into the answer
    TimedOut,     // no prompt or no answer within its bound
    EngineEnded,  // the engine ended without an answer
    StartFailed,  // StartProgram gave 1 or 2
    CannotOpen,   // the engine could not open the request
    Stopped,      // Stop GIB
    Abandoned,    // the auction or play that asked was stopped
};

struct GibAnswer {
    bool isCard = false;
    // "I play": suit 0..3 and rank 0..12, -1 for a letter that is no card.
    int suit = -1;
    int rank = -1;
    // "I bid": the call, and whether it was read as one; callWasBid False for a pass.
    Call call{};
    bool callRead = false;
    bool callWasBid = true;
    std::string explanation;  // from "I bid" to the end of the answer, lines ended by CR LF
    std::string line;         // the answer's first line without its line end
};

struct GibActions {
    std::vector<std::string> lines;  // to type, each then ended by CR LF
    bool stopEngine = false;
    std::optional<std::string> status;   // status panel 1
    std::optional<std::string> message;  // a message box
    bool any() const { return !lines.empty() || stopEngine || status || message; }
};

class GibDialogue {
  public:
    explicit GibDialogue(GibBounds bounds = {}) : bounds_(bounds) {}

    GibBounds& bounds() { return bounds_; }

    // A request begins: the seat letter ("n", "e", "s", "w"), the seconds and
    // the request path for the argument line. Any earlier answer is dropped.
    void beginRequest(GibRequestKind kind, char seatLetter, int seconds, std::string requestPath);
    // StartProgram's result (0 started, 1 already running, 2 error).
    GibActions started(int result, int errorNumber, double now);
    // A piece of the engine's output.
    GibActions output(const std::string& piece, double now);
    // The engine ended.
    GibActions ended(double now);
    // Time passes: the bounds and the silence after an "I bid".
    GibActions tick(double now);
    // Stop GIB: the engine is stopped and any request ends.
    GibActions stop();
    // The auction or play that asked has gone: the request ends, the engine stops.
    GibActions abandon();

    bool pending() const { return end_ == GibEnd::Pending && active_; }
    // The request ended in a way that says the engine does not work: no
    // prompt or answer in time, an end or a start error without an answer,
    // "Cannot open", or an answer that is no card (card request) or no call
    // (call request). A refused but readable answer is no failure.
    bool failed() const;
    // Why it failed, for the status panel.
    std::string failure() const;
    bool argumentSent() const { return argumentSent_; }
    GibEnd end() const { return end_; }
    const GibAnswer& answer() const { return answer_; }
    bool version4() const { return version4_; }
    // The line typed at "Enter argument line".
    std::string argumentLine() const;

  private:
    GibActions finish(GibEnd how, std::optional<std::string> status);
    GibActions decodeCard(std::size_t at, std::size_t lineEnd);
    GibActions decodeBid(std::size_t at, std::size_t end);
    // The end of a whole "I bid" answer in the buffer, npos while it may go on.
    std::size_t bidAnswerEnd(std::size_t at) const;
    GibActions examine(double now);

    GibBounds bounds_;
    std::string buffer_;
    bool active_ = false;  // a request was begun and has not ended
    GibRequestKind kind_ = GibRequestKind::Bid;
    char seat_ = 's';
    int seconds_ = 0;
    std::string path_;
    bool argumentSent_ = false;
    bool startedOk_ = false;
    std::string startStatus_;
    double promptDeadline_ = 0;
    double answerDeadline_ = 0;
    double lastOutput_ = 0;
    bool version4_ = false;  // learnt once, kept for the run
    GibEnd end_ = GibEnd::Pending;
    GibAnswer answer_;
};

// The status texts of the link.
inline constexpr const char* kGibTimedOut = "GIB timed out";
inline constexpr const char* kGibEndedWithoutAnswer = "GIB ended without an answer";
inline constexpr const char* kGibCannotOpen = "GIB could not open its request";
std::string GibRefusedText(const std::string& answer);
std::string GibUnreadableText(const std::string& answer);
// Said once when GIB fails: the own engines play the rest of the deal.
std::string GibOffText(const std::string& reason);

}  // namespace quorv
