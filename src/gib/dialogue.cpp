/*
 * Drives one GIB request at a time from the engine's output. beginRequest resets the per-request
 * state. started sets the deadline for the prompt, and output appends to a bounded buffer that
 * examine scans for markers in a fixed order. tick enforces the deadlines and the silence rule,
 * and ended decodes whatever answer has arrived. Every ending goes through finish, which clears
 * the buffer and sets end_. Only version4_ is kept from one request to the next.
 */
#include "gib/dialogue.h"

#include <cctype>

namespace quorv {

namespace {

constexpr auto npos = std::string::npos;

// LF alone counts as CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a bare LF gets a CR, e.g. "a\nb" becomes "a\r\nb" and "a\r\nb" is left unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string FirstLine(const std::string& text) {
    const std::size_t end = text.find_first_of("\r\n");
    return end == npos ? text : text.substr(0, end);
}

std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const std::size_t a = s.find_first_not_of(blanks);
    if (a == npos) return {};
    // An all-blank string gives an empty result; "  P\r" gives "P".
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// GIB writes its suits in capitals; anything else is no suit.
int SuitOfCapital(char c) {
    switch (c) {
        case 'S':
            return 0;
        case 'H':
            return 1;
        case 'D':
            return 2;
        case 'C':
            return 3;
        default:
            return -1;
    }
}

int RankOfLetter(char c) {
    switch (c) {
        case 'A':
            return 0;
        case 'K':
            return 1;
        case 'Q':
            return 2;
        case 'J':
            return 3;
        case 'T':
            return 4;
        default:
            // Digits count down from the ten: '9' gives 5 and '2' gives 12, so ranks run from 0
            // for the ace to 12 for the two.
            return c >= '2' && c <= '9' ? 14 - (c - '0') : -1;
    }
}

int StrainOfLetter(char c) {
    switch (c) {
        case 'N':
            return 0;
        case 'S':
            return 1;
        case 'H':
            return 2;
        case 'D':
            return 3;
        case 'C':
            return 4;
        default:
            return -1;
    }
}

// A read past the end gives '\0', which every letter decoder maps to -1.
char At(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

}  // namespace

std::string GibRefusedText(const std::string& answer) {
    return "GIB answer refused: " + answer + " - own engine used";
}

std::string GibUnreadableText(const std::string& answer) {
    return "GIB answer unreadable: " + answer;
}

std::string GibOffText(const std::string& reason) {
    return reason + " - own engines play the rest of the deal";
}

void GibDialogue::beginRequest(GibRequestKind kind, char seatLetter, int seconds,
                               std::string requestPath) {
    kind_ = kind;
    seat_ = seatLetter;
    seconds_ = seconds;
    path_ = std::move(requestPath);
    active_ = true;
    end_ = GibEnd::Pending;
    argumentSent_ = false;
    startedOk_ = false;
    startStatus_.clear();
    buffer_.clear();
    answer_ = {};
}

std::string GibDialogue::argumentLine() const {
    const std::string time = std::to_string(seconds_);
    // E.g. seat 'n', 10 seconds and path p give "-c -q -N -T 10 p" for version 4, and "-c -q -T 10
    // p" otherwise.
    if (version4_)
        return std::string("-c -q -") +
               static_cast<char>(std::toupper(static_cast<unsigned char>(seat_))) + " -T " + time +
               " " + path_;
    return "-c -q -T " + time + " " + path_;
}

GibActions GibDialogue::finish(GibEnd how, std::optional<std::string> status) {
    GibActions a;
    end_ = how;
    a.stopEngine = true;
    a.status = std::move(status);
    // Clearing the buffer ensures that no later output is decoded as an answer to this request.
    buffer_.clear();
    return a;
}

GibActions GibDialogue::started(int result, int errorNumber, double now) {
    GibActions a;
    if (result == 0) {
        startedOk_ = true;
        // E.g. 10 GIB seconds and the default margin of 2 give a deadline 12 seconds after the
        // start.
        promptDeadline_ = now + seconds_ + bounds_.marginSeconds;
        lastOutput_ = now;
        return a;
    }
    std::optional<std::string> status;
    if (result == 1) status = "GIB is already running";
    if (result == 2) status = "Error: " + std::to_string(errorNumber) + "!";
    // With no request pending, a start error is only reported and nothing ends.
    if (!pending()) {
        a.status = status;
        return a;
    }
    // A result other than 0, 1 or 2 has no status, so the fallback text serves as the failure
    // reason.
    startStatus_ = status.value_or("GIB did not start");
    a = finish(GibEnd::StartFailed, status);
    a.stopEngine = false;  // nothing of ours runs
    return a;
}

GibActions GibDialogue::output(const std::string& piece, double now) {
    if (!pending()) return {};
    buffer_ += piece;
    // Only the newest bufferBytes are kept, e.g. 70000 bytes are cut down to the last 65536.
    if (buffer_.size() > bounds_.bufferBytes)
        buffer_.erase(0, buffer_.size() - bounds_.bufferBytes);
    lastOutput_ = now;
    return examine(now);
}

GibActions GibDialogue::examine(double now) {
    GibActions a;
    // "Cannot open" is checked first, so it ends the request even when the buffer also holds a
    // prompt or an answer.
    if (buffer_.find("Cannot open") != npos) {
        a = finish(GibEnd::CannotOpen, std::nullopt);
        a.message = "Error while starting engine";
        return a;
    }
    // The version banner does not end the request: the buffer is cleared, the fixed lines are
    // typed and version4_ is set for later argument lines.
    if (buffer_.find("GIB Version 4") != npos) {
        buffer_.clear();
        a.lines = {"j86.8742.t.q6543", "s", "b", "q"};
        version4_ = true;
        return a;
    }
    if (buffer_.find("Enter argument line") != npos) {
        buffer_.clear();
        // A repeated prompt after the argument has been sent only clears the buffer, so the
        // argument goes out once per request.
        if (!argumentSent_) {
            a.lines = {argumentLine()};
            argumentSent_ = true;
            answerDeadline_ = now + seconds_ + bounds_.marginSeconds;
            answer_.suit = answer_.rank = -1;
        }
        return a;
    }
    // Answer text seen before the argument line is ignored.
    if (!argumentSent_) return a;
    if (const std::size_t p = buffer_.find("I play"); p != npos) {
        const std::size_t lineEnd = buffer_.find('\n', p);
        if (lineEnd == npos) return a;  // not whole yet
        return decodeCard(p, lineEnd + 1);
    }
    if (const std::size_t b = buffer_.find("I bid"); b != npos) {
        const std::size_t end = bidAnswerEnd(b);
        if (end != npos) return decodeBid(b, end);
    }
    return a;
}

std::size_t GibDialogue::bidAnswerEnd(std::size_t at) const {
    // The answer ends with the line that holds "points" after "That bid shows:", or "HCP" when
    // "points" is absent.
    const std::size_t shows = buffer_.find("That bid shows:", at);
    if (shows == npos) return npos;
    std::size_t marker = buffer_.find("points", shows);
    if (marker == npos) marker = buffer_.find("HCP", shows);
    if (marker == npos) return npos;
    const std::size_t lineEnd = buffer_.find('\n', marker);
    return lineEnd == npos ? npos : lineEnd + 1;
}

GibActions GibDialogue::decodeCard(std::size_t at, std::size_t end) {
    const std::string piece = WithCrLf(buffer_.substr(at, end - at));
    answer_.isCard = true;
    answer_.line = FirstLine(piece);
    answer_.suit = SuitOfCapital(At(piece, 7));
    answer_.rank = RankOfLetter(At(piece, 8));
    // The card text: the piece less its last character, cut down to the card
    // and its reason when the engine gave one in brackets.
    std::string text = piece.empty() ? piece : piece.substr(0, piece.size() - 1);
    const std::size_t open = text.find('(');
    const std::size_t close = open == npos ? npos : text.find(')', open + 1);
    if (open != npos && close != npos) {
        const std::size_t from = open >= 3 ? open - 3 : 0;
        text = text.substr(from, close - from + 1);
    }
    return finish(GibEnd::Answered, "GIB played " + text);
}

GibActions GibDialogue::decodeBid(std::size_t at, std::size_t end) {
    const std::string t = WithCrLf(buffer_.substr(at, end - at));
    answer_.isCard = false;
    answer_.line = FirstLine(t);
    answer_.explanation = t;
    answer_.callWasBid = true;
    const std::string token = Trim(t.size() > 6 ? t.substr(6, 2) : std::string());
    if (token == "P") {
        answer_.call = Call::Pass();
        // A pass counts as a call that was read, but not as a bid.
        answer_.callWasBid = false;
        answer_.callRead = true;
    } else if (token == "X") {
        answer_.call = Call::Double();
        answer_.callRead = true;
    } else if (token == "XX") {
        answer_.call = Call::Redouble();
        answer_.callRead = true;
    } else if (token.size() == 2 && token[0] >= '1' && token[0] <= '7') {
        const int strain = StrainOfLetter(token[1]);
        if (strain >= 0) {
            answer_.call = Call::Bid(token[0] - '0', strain);
            answer_.callRead = true;
        }
    }
    // An unreadable token still ends the request as Answered; failed() reports it because callRead
    // stays false.
    return finish(GibEnd::Answered, std::nullopt);
}

GibActions GibDialogue::ended(double) {
    if (!pending()) return {};
    // Once the engine has ended, everything from the marker to the end of the buffer is decoded,
    // with no end marker needed.
    if (argumentSent_) {
        if (const std::size_t p = buffer_.find("I play"); p != npos)
            return decodeCard(p, buffer_.size());
        if (const std::size_t b = buffer_.find("I bid"); b != npos)
            return decodeBid(b, buffer_.size());
    }
    return finish(GibEnd::EngineEnded, kGibEndedWithoutAnswer);
}

GibActions GibDialogue::tick(double now) {
    if (!pending()) return {};
    if ((startedOk_ && !argumentSent_ && now >= promptDeadline_) ||
        (argumentSent_ && now >= answerDeadline_))
        return finish(GibEnd::TimedOut, kGibTimedOut);
    if (argumentSent_ && buffer_.find("I play") == npos &&
        now - lastOutput_ >= bounds_.bidSilenceSeconds) {
        if (const std::size_t b = buffer_.find("I bid"); b != npos)
            return decodeBid(b, buffer_.size());
    }
    return {};
}

bool GibDialogue::failed() const {
    switch (end_) {
        case GibEnd::TimedOut:
        case GibEnd::EngineEnded:
        case GibEnd::StartFailed:
        case GibEnd::CannotOpen:
            return true;
        case GibEnd::Answered:
            if (kind_ == GibRequestKind::Card)
                return !answer_.isCard || answer_.suit < 0 || answer_.rank < 0;
            // A bid request fails on a card answer or on a call that could not be read.
            return answer_.isCard || !answer_.callRead;
        default:
            return false;
    }
}

std::string GibDialogue::failure() const {
    switch (end_) {
        case GibEnd::TimedOut:
            return kGibTimedOut;
        case GibEnd::EngineEnded:
            return kGibEndedWithoutAnswer;
        case GibEnd::StartFailed:
            return startStatus_;
        case GibEnd::CannotOpen:
            return kGibCannotOpen;
        case GibEnd::Answered:
            return failed() ? GibUnreadableText(answer_.line) : std::string();
        default:
            return {};
    }
}

GibActions GibDialogue::stop() {
    GibActions a;
    if (pending()) a = finish(GibEnd::Stopped, std::nullopt);
    // The engine is asked to stop and the status is set even when no request is pending.
    a.stopEngine = true;
    a.status = "GIB Stopped !";
    return a;
}

GibActions GibDialogue::abandon() {
    GibActions a;
    if (pending()) a = finish(GibEnd::Abandoned, std::nullopt);
    a.stopEngine = true;
    return a;
}

}  // namespace quorv
