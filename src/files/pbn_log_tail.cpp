#include "files/pbn_log_tail.h"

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

// One append of ours is a game of a few hundred bytes: a tail is looked for
// in the last bytes of the log only.
constexpr size_t kLookBack = 64 * 1024;

constexpr std::string_view kNote =
    "Quorvantile: a game cut short while it was written, set aside; it is not read as a game";

constexpr std::string_view kJournalHead = "Quorvantile set-aside 1\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Why() { return std::strerror(errno); }

// The log's bytes [at, at + count) into `out`; false on a failure.
bool ReadAt(int fd, uint64_t at, size_t count, std::string& out) {
    out.resize(count);
    const ssize_t got = ReadAllAt(fd, out.data(), count, at);
    if (got < 0) return false;
    out.resize(static_cast<size_t>(got));
    return true;
}

// All of `bytes` written at `at` through `write`; false, errno set, when it
// stops short.
bool WriteAllAt(TailWrite write, int fd, std::string_view bytes, uint64_t at) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w =
            write(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(w);
    }
    return true;
}

struct Journal {
    uint64_t start = 0;  // where the torn tail starts in the log
    std::string torn;
};

std::string JournalText(const Journal& j) {
    std::string text(kJournalHead);
    text += std::to_string(j.start) + "\n";
    text += j.torn;
    return text;
}

bool ReadJournal(std::string_view text, Journal& j) {
    if (!text.starts_with(kJournalHead)) return false;
    text.remove_prefix(kJournalHead.size());
    const size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + nl, j.start);
    if (ec != std::errc() || end != text.data() + nl) return false;
    j.torn = text.substr(nl + 1);
    return true;
}

// True when the log from the tail's start holds a first part of the
// set-aside text and, after it, the rest of the torn tail: what a write of
// the one over the other leaves when it stops.
bool PartWayMended(std::string_view now, std::string_view torn, std::string_view mended) {
    size_t k = 0;
    while (k < now.size() && k < mended.size() && now[k] == mended[k]) ++k;
    if (k >= torn.size()) return now.size() == k;
    return now.size() == torn.size() && now.substr(k) == torn.substr(k);
}

// Finishes a set-aside a kill stopped: the journal's tail is written over the
// log as it was meant to be; a log changed since keeps the tail at its end.
Status FinishSetAside(int fd, const std::filesystem::path& log, TailWrite write, bool& setAside) {
    const std::filesystem::path journal = SetAsideJournal(log);
    std::string text;
    const FileRead read = ReadFileInto(journal, 4 * kLookBack, text);
    if (read.outcome == ReadOutcome::Missing) return Status::Ok();
    Journal j;
    // Nothing that is not a whole journal of ours is taken for one.
    if (!read.ok() || !ReadJournal(text, j)) return Status::Ok();
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Status::Fail("cannot read " + log.string() + ": " + Why());
    const auto size = static_cast<uint64_t>(st.st_size);
    const std::string mended = SetAsideText(j.torn);
    std::string now;
    const bool fits = size >= j.start && size - j.start <= mended.size() &&
                      ReadAt(fd, j.start, static_cast<size_t>(size - j.start), now) &&
                      PartWayMended(now, j.torn, mended);
    if (!WriteAllAt(write, fd, mended, fits ? j.start : size))
        return Status::Fail("cannot write " + log.string() + ": " + Why());
    ::unlink(journal.c_str());
    setAside = true;
    return Status::Ok();
}

}  // namespace

size_t TornTailStart(std::string_view end, bool whole) {
    const size_t n = end.size();
    // Past the last empty line, as the reader cuts lines: LF, CRs then LF, or
    // a CR alone each end one. The first line of a part is not whole.
    size_t afterEmpty = whole ? 0 : std::string_view::npos;
    for (size_t at = 0; at < n;) {
        size_t e = at;
        while (e < n && end[e] != '\n' && end[e] != '\r') ++e;
        size_t next = e + 1;
        if (e < n && end[e] == '\r') {
            size_t k = e;
            while (k < n && end[k] == '\r') ++k;
            if (k < n && end[k] == '\n') next = k + 1;
        }
        const bool blank = std::all_of(end.begin() + static_cast<ptrdiff_t>(at),
                                       end.begin() + static_cast<ptrdiff_t>(e), IsBlank);
        if (blank && (at > 0 || whole)) afterEmpty = std::min(next, n);
        at = next;
    }
    if (afterEmpty == std::string_view::npos) return afterEmpty;
    // Remarks after it (the header) neither start nor end a game.
    for (size_t at = afterEmpty; at < n;) {
        size_t e = at;
        while (e < n && end[e] != '\n' && end[e] != '\r') ++e;
        size_t first = at;
        while (first < e && IsBlank(end[first])) ++first;
        if (first < e && end[first] != '%') return at;
        at = e + 1;
    }
    return std::string_view::npos;
}

std::string SetAsideText(std::string_view torn) {
    std::string text = "% {";
    text += kNote;
    text += "\r\n";
    for (const char c : torn) {
        text += c;
        if (c == '}') text += '{';
    }
    if (torn.empty() || torn.back() != '\n') text += "\r\n";
    text += "}\r\n\r\n";
    return text;
}

std::filesystem::path SetAsideJournal(const std::filesystem::path& log) {
    return log.parent_path() / ("." + log.filename().string() + "~quorv-set-aside~");
}

Status MendLogTail(int fd, const std::filesystem::path& log, bool& setAside, TailWrite write) {
    if (Status st = FinishSetAside(fd, log, write, setAside); !st.ok()) return st;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Status::Fail("cannot read " + log.string() + ": " + Why());
    const auto size = static_cast<uint64_t>(st.st_size);
    const size_t look = static_cast<size_t>(std::min<uint64_t>(size, kLookBack));
    std::string end;
    if (!ReadAt(fd, size - look, look, end) || end.size() != look)
        return Status::Fail("cannot read " + log.string() + ": " + Why());
    const size_t tail = TornTailStart(end, look == size);
    if (tail == std::string_view::npos) return Status::Ok();

    const Journal j{size - look + tail, end.substr(tail)};
    const std::string mended = SetAsideText(j.torn);
    const std::filesystem::path journal = SetAsideJournal(log);
    if (Status kept = ReplaceFileWhole(journal, JournalText(j)); !kept.ok())
        return Status::Fail("cannot write " + log.string() + ": " + kept.error);
    // The room first where the file system can tell: a full disk then
    // refuses before a byte of the log has changed.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(j.start),
                    static_cast<off_t>(mended.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        const std::string why = Why();
        ::unlink(journal.c_str());
        return Status::Fail("cannot write " + log.string() + ": " + why);
    }
    if (!WriteAllAt(write, fd, mended, j.start)) {
        const std::string why = Why();
        // The torn tail back where it was, over the part written.
        if (WriteAllAt(::pwrite, fd, j.torn, j.start) &&
            ::ftruncate(fd, static_cast<off_t>(size)) == 0)
            ::unlink(journal.c_str());
        return Status::Fail("cannot write " + log.string() + ": " + why);
    }
    ::unlink(journal.c_str());
    setAside = true;
    return Status::Ok();
}

Status MendLogTail(const std::filesystem::path& log, bool& setAside, TailWrite write) {
    UniqueFd fd(::open(log.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT) return Status::Ok();
        return Status::Fail("cannot open " + log.string() + ": " + Why());
    }
    while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    return MendLogTail(fd.get(), log, setAside, write);
}

}  // namespace quorv
