#include "files/pbn_log_note.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "model/file_read.h"
#include "model/file_write.h"
#include "model/unique_fd.h"

namespace quorv {

namespace {

constexpr std::string_view kRemark =
    "% Quorvantile: a game cut short while it was written, set aside; it is not read as a game";

constexpr char kStanding = '+', kCleared = '-';
constexpr std::string_view kNoteHead = "Quorvantile log note 1\n";

// A note holds one game of the program's: far less than this.
constexpr uint64_t kMostNote = 16 * 1024 * 1024;

std::string Why() { return std::strerror(errno); }

// FNV-1a: a note that is not whole is told from one that is.
uint64_t Fingerprint(std::string_view head, std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const std::string_view part : {head, bytes}) {
        for (const char c : part) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    }
    return h;
}

std::string NoteFields(const LogNote& n) {
    return std::string(n.kind == LogNote::Kind::Append ? "append " : "set-aside ") +
           std::to_string(n.start) + " " + std::to_string(n.kept) + " " +
           std::to_string(n.bytes.size());
}

bool TakeNumber(std::string_view& text, uint64_t& value, char end) {
    const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || stop == text.data() + text.size() || *stop != end) return false;
    text.remove_prefix(static_cast<size_t>(stop - text.data()) + 1);
    return true;
}

// All of `bytes` written at `at`; false, errno set, when it stops short.
bool WriteAllAt(const LogWrites& io, int fd, std::string_view bytes, uint64_t at) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w =
            io.pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(w);
    }
    return true;
}

// True when the log from the torn part's start holds a first part of the
// set-aside text and, after it, the rest of the torn part: what a write of
// the one over the other leaves when it stops.
bool PartWayMended(std::string_view now, std::string_view torn, std::string_view mended) {
    size_t k = 0;
    while (k < now.size() && k < mended.size() && now[k] == mended[k]) ++k;
    if (k >= torn.size()) return now.size() == k;
    return now.size() == torn.size() && now.substr(k) == torn.substr(k);
}

// Finishes a set-aside a kill stopped: the set-aside text is written over the
// log as it was meant to be; a log changed since keeps it at its end. The
// note read from the file open as `noteFd` is cleared there.
Status FinishSetAside(int fd, const std::filesystem::path& log, const LogNote& note, uint64_t size,
                      const LogWrites& io, int noteFd, bool& setAside) {
    const std::string mended = SetAsideText(note.bytes);
    std::string now;
    const bool fits = size >= note.start && size - note.start <= mended.size() &&
                      ReadStringAt(fd, note.start, static_cast<size_t>(size - note.start), now) &&
                      PartWayMended(now, note.bytes, mended);
    if (!WriteAllAt(io, fd, mended, fits ? note.start : size))
        return FileFailure("write", log, errno);
    ClearLogNote(noteFd);
    setAside = true;
    return Status::Ok();
}

// Sets aside the torn part `torn` that stands at `at`, to the log's end.
Status SetAside(int fd, const std::filesystem::path& log, uint64_t at, std::string_view torn,
                uint64_t size, const LogWrites& io, bool& setAside) {
    const std::string mended = SetAsideText(torn);
    // The note becomes the set-aside's in one step: the append's note stands
    // until the torn part is kept in it.
    LogNote note{LogNote::Kind::SetAside, at, 0, std::string(torn)};
    if (Status kept = ReplaceFileWhole(LogNotePath(log), LogNoteText(note)); !kept.ok())
        return Status::Fail("cannot write " + log.string() + ": " + kept.error, kept.errorNumber);
    // The room first where the file system can tell: a full disk then
    // refuses before a byte of the log has changed.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(at),
                    static_cast<off_t>(mended.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return FileFailure("write", log, errno);
    if (!WriteAllAt(io, fd, mended, at)) {
        const int why = errno;
        // The torn part back where it was, over what was written; the note
        // stays for the next look.
        [[maybe_unused]] const bool back =
            WriteAllAt(LogWrites(), fd, torn, at) && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
        return FileFailure("write", log, why);
    }
    // The note in its place now is the one made above.
    ClearLogNote(log);
    setAside = true;
    return Status::Ok();
}

}  // namespace

std::filesystem::path LogNotePath(const std::filesystem::path& log) {
    return log.parent_path() / ("." + log.filename().string() + "~quorv-note~");
}

std::string LogNoteText(const LogNote& note) {
    const std::string fields = NoteFields(note);
    std::string text(1, kStanding);
    text += kNoteHead;
    text += fields;
    text += " " + std::to_string(Fingerprint(fields, note.bytes)) + "\n";
    text += note.bytes;
    return text;
}

bool ReadLogNote(std::string_view text, LogNote& note) {
    if (text.empty() || text[0] != kStanding) return false;
    text.remove_prefix(1);
    if (!text.starts_with(kNoteHead)) return false;
    text.remove_prefix(kNoteHead.size());
    const size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return false;
    std::string_view line = text.substr(0, nl + 1);
    LogNote n;
    if (line.starts_with("append ")) {
        line.remove_prefix(7);
    } else if (line.starts_with("set-aside ")) {
        n.kind = LogNote::Kind::SetAside;
        line.remove_prefix(10);
    } else {
        return false;
    }
    uint64_t size = 0, fingerprint = 0;
    if (!TakeNumber(line, n.start, ' ') || !TakeNumber(line, n.kept, ' ') ||
        !TakeNumber(line, size, ' ') || !TakeNumber(line, fingerprint, '\n') || !line.empty())
        return false;
    const std::string_view bytes = text.substr(nl + 1);
    if (bytes.size() < size || n.kept > size) return false;
    n.bytes = bytes.substr(0, size);
    if (Fingerprint(NoteFields(n), n.bytes) != fingerprint) return false;
    note = std::move(n);
    return true;
}

std::string SetAsideText(std::string_view torn) {
    std::string text(kRemark);
    text += "\r\n%";
    for (size_t i = 0; i < torn.size(); ++i) {
        const char c = torn[i];
        text += c;
        if (c == '{') text += '}';
        const bool more = i + 1 < torn.size();
        // A line ends at LF, and at a CR that no CR or LF follows.
        if (more && (c == '\n' || (c == '\r' && torn[i + 1] != '\n' && torn[i + 1] != '\r')))
            text += '%';
    }
    if (torn.empty() || torn.back() != '\n') text += torn.ends_with('\r') ? "\n" : "\r\n";
    return text;
}

OpenedFile OpenLogNote(const std::filesystem::path& log) {
    return OpenRegularFileToWrite(LogNotePath(log), O_RDWR | O_CREAT, LinkAtName::Refuse);
}

bool WriteLogNote(int fd, const LogNote& note, const LogWrites& io, std::string& why) {
    // In one write: a kill that stops it leaves a note whose fingerprint
    // fails, which names nothing.
    if (!WriteAllAt(io, fd, LogNoteText(note), 0)) {
        const int error = errno;
        why = Why();
        ClearLogNote(fd);
        errno = error;
        return false;
    }
    return true;
}

void ClearLogNote(int fd, const LogWrites& io) {
    [[maybe_unused]] const bool cleared = WriteAllAt(io, fd, std::string_view(&kCleared, 1), 0);
}

void ClearLogNote(const std::filesystem::path& log) {
    const OpenedFile note = OpenRegularFileToWrite(LogNotePath(log), O_WRONLY, LinkAtName::Refuse);
    if (note.ok()) ClearLogNote(note.fd.get());
}

Status MendLog(int fd, const std::filesystem::path& log, bool& setAside, const LogWrites& io) {
    // The note is read and cleared through the one descriptor its opener
    // checked, never by its name again. One the program may read but not
    // write is still read (its clearing then fails, as any write to it).
    OpenedFile opened = OpenRegularFileToWrite(LogNotePath(log), O_RDWR, LinkAtName::Refuse);
    if (!opened.ok() && opened.errorNumber == EACCES)
        opened = OpenRegularFile(LogNotePath(log), kMostNote, LinkAtName::Refuse);
    std::string text;
    // No note, or one the program cannot read (it then names nothing it can mend).
    if (!opened.ok() || opened.size > kMostNote ||
        !ReadStringAt(opened.fd.get(), 0, static_cast<size_t>(opened.size), text))
        return Status::Ok();
    const int noteFd = opened.fd.get();
    LogNote note;
    if (!ReadLogNote(text, note)) {
        if (!text.empty() && text[0] == kStanding) ClearLogNote(noteFd);
        return Status::Ok();
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return FileFailure("read", log, errno);
    const auto size = static_cast<uint64_t>(st.st_size);
    if (note.kind == LogNote::Kind::SetAside)
        return FinishSetAside(fd, log, note, size, io, noteFd, setAside);

    const std::string& bytes = note.bytes;
    std::string got;
    if (size > note.start &&
        !ReadStringAt(fd, note.start,
                      static_cast<size_t>(std::min<uint64_t>(size - note.start, bytes.size())),
                      got))
        return FileFailure("read", log, errno);
    // Nothing of the append is in the log, the append is whole, or the log is
    // no longer the one it went to: nothing to mend.
    if (got.empty() || got.size() == bytes.size() || bytes.compare(0, got.size(), got) != 0) {
        ClearLogNote(noteFd);
        return Status::Ok();
    }
    const size_t t = got.size();
    const std::string_view rest = std::string_view(bytes).substr(t);
    if (t <= note.kept || rest.find_first_not_of("\r\n") == std::string_view::npos) {
        // Stopped in the header or in what closes the last game, or in the
        // empty line that ends the game: the rest of it.
        const std::string_view missing = t <= note.kept ? rest.substr(0, note.kept - t) : rest;
        if (!WriteAllAt(io, fd, missing, size)) return FileFailure("write", log, errno);
        ClearLogNote(noteFd);
        return Status::Ok();
    }
    return SetAside(fd, log, note.start + note.kept,
                    std::string_view(bytes).substr(note.kept, t - note.kept), size, io, setAside);
}

Status MendLog(const std::filesystem::path& log, bool& setAside, const LogWrites& io) {
    UniqueFd fd(::open(log.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT) return Status::Ok();
        return FileFailure("open", log, errno);
    }
    while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    return MendLog(fd.get(), log, setAside, io);
}

}  // namespace quorv
