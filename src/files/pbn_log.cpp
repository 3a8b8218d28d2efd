#include "files/pbn_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "files/pbn_lines.h"
#include "files/pbn_log_note.h"
#include "files/pbn_text.h"
#include "model/file_append.h"
#include "model/file_read.h"
#include "model/file_write.h"
#include "model/game.h"
#include "model/unique_fd.h"
#include "model/version.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

// The `count` bytes of the file open as `fd` at `at`; false unless all are read.
bool ReadExactly(int fd, uintmax_t at, size_t count, std::string& out) {
    return fd >= 0 && ReadStringAt(fd, at, count, out) && out.size() == count;
}

// True when the file's last brace opens a comment that is never closed: the
// reader would take everything after it, new games too, for the comment.
// Only the bytes from `from` on are read: the file is outside any comment there.
bool EndsInsideComment(int fd, uintmax_t size, uintmax_t from) {
    constexpr uintmax_t kChunk = 64 * 1024;
    std::string chunk;
    for (uintmax_t end = size; end > from;) {
        const uintmax_t take = std::min(end - from, kChunk);
        if (!ReadExactly(fd, end - take, static_cast<size_t>(take), chunk)) return false;
        const size_t brace = chunk.find_last_of("{}");
        if (brace != std::string::npos) return chunk[brace] == '{';
        end -= take;
    }
    return false;
}

// The line ends the reader sees in a run of CR and LF: LF, CRs then LF, and
// a CR followed by no LF each end one line.
int ReaderLineEnds(std::string_view run) {
    int ends = 0;
    for (size_t i = 0; i < run.size(); ++ends) {
        size_t k = i;
        while (k < run.size() && run[k] == '\r') ++k;
        i = k < run.size() && run[k] == '\n' ? k + 1 : i + 1;
    }
    return ends;
}

// True when the last line of `text` (given without its line end) is empty,
// or it and the lines before it, back to an empty line or the file's start,
// are all remarks: a header, which needs no empty line after it. A remark
// after a game's lines belongs to that game, whose empty line is still to
// come. `fileStart` tells that `text` is the whole file; else its first line
// may be cut (down to the LF of a line end), and counts as neither a remark
// nor an empty line.
bool EndsInRemarksAlone(std::string_view text, bool fileStart) {
    if (fileStart && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // The lines as the reader cuts them: at LF, at CRs then LF, at a lone CR.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '\r' && text[i] != '\n') {
            ++i;
            continue;
        }
        size_t k = i;
        while (k < text.size() && text[k] == '\r') ++k;
        lines.push_back(text.substr(start, i - start));
        i = k < text.size() && text[k] == '\n' ? k + 1 : i + 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    for (size_t n = lines.size(); n-- > 0;) {
        if (n == 0 && !fileStart) return false;
        if (IsEmptyLine(lines[n])) return true;
        if (!IsRemark(lines[n])) return false;
    }
    return true;
}

// What a log of `size` bytes, open as `fd` (-1 when it cannot be read), must
// end with before a new game: nothing, or what closes its tail: an open
// comment's brace, a torn line's end, the empty line after the last game.
// The file is read through the descriptor its opener checked, never again by
// its name, which may name something else by now.
std::string Closing(int fd, uintmax_t size, uintmax_t from) {
    if (size == 0) return {};
    if (EndsInsideComment(fd, size, from)) return std::string("}") + kCrLf + kCrLf;
    uintmax_t take = size < 4096 ? size : 4096;
    std::string tail;
    if (!ReadExactly(fd, size - take, static_cast<size_t>(take), tail))
        return std::string(kCrLf) + kCrLf;
    // The file up to the end of its last line, without that line's end.
    std::string body = tail;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    const bool quiet = EndsInRemarksAlone(body, take == size);
    std::string run = tail.substr(body.size());
    if (run.empty()) return quiet ? kCrLf : std::string(kCrLf) + kCrLf;
    // A file that ends in CR would take a CR LF written after it into the
    // same line end: its end is made whole first.
    std::string closing = run.back() == '\r' ? "\n" : "";
    run += closing;
    if (ReaderLineEnds(run) < 2 && !quiet) closing += kCrLf;
    return closing;
}
}  // namespace

std::string LocalDate() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::string PbnGameText(Game& g, const std::string& date) {
    const GameTags& t = g.tags;
    if (g.dealShortName.size() < 3) g.dealShortName = " R0";
    std::string out;
    AppendPbnTag(out, "Event", "Computer");
    AppendPbnTag(out, "Site", "Home");
    AppendPbnTag(out, "Date", date);
    AppendPbnTag(out, "Round", g.dealShortName.substr(1, 1));
    AppendPbnTag(out, "Board", g.dealShortName.substr(2));
    AppendPbnTag(out, "West", t.playerNames[West]);
    AppendPbnTag(out, "North", t.playerNames[North]);
    AppendPbnTag(out, "East", t.playerNames[East]);
    AppendPbnTag(out, "South", t.playerNames[South]);
    AppendPbnTag(out, "Dealer", SeatLetter(g.dealFromPbn ? g.firstCaller : g.dealer));
    AppendPbnTag(out, "Vulnerable", VulnerableValue(g));
    AppendPbnTag(out, "Deal", PbnDealString(g));
    g.contractText = PbnContractText(g);
    bool passed = g.contractText == "Pass";
    AppendPbnTag(out, "Declarer", passed ? "" : SeatLetter(g.declarerSeat));
    std::vector<std::string> auction = PbnAuctionLines(g);
    if (!auction.empty()) {
        Seat first = g.auction[0].seat;
        AppendPbnTag(out, "Auction", SeatLetter(first));
        for (const std::string& l : auction) AppendPbnLine(out, l);
    }
    AppendPbnTag(out, "Contract", g.contractText);
    std::string result;
    if (!passed) result = std::to_string(IsNorthSouth(g.declarerSeat) ? g.tricksNS : g.tricksEW);
    AppendPbnTag(out, "Result", result);
    if (!passed) {
        std::vector<std::string> play = PbnPlayLines(g);
        if (!play.empty()) {
            AppendPbnTag(out, "Play", SeatLetter(g.openingLeader));
            for (const std::string& l : play) AppendPbnLine(out, l);
        }
    }
    if (!t.pbnRoom.empty()) AppendPbnTag(out, "Room", t.pbnRoom);
    if (!t.pbnTable.empty()) AppendPbnTag(out, "Table", t.pbnTable);
    if (!t.pbnScore.empty()) AppendPbnTag(out, "Score", t.pbnScore);
    if (!t.pbnScoreRubber.empty()) AppendPbnTag(out, "ScoreRubber", t.pbnScoreRubber);
    if (t.pbnRoom == "Closed") AppendPbnTag(out, "ScoreIMP", t.pbnScoreImp);
    out += kCrLf;
    return out;
}

namespace {

// Where the file at `path`, open as `fd`, is known to be outside a comment:
// the end of the writer's own last append when the file still holds it
// unchanged, else its start.
uintmax_t KnownOutsideComment(int fd, const std::filesystem::path& path, uintmax_t size,
                              const PbnFileEnd* known) {
    if (!known || known->path != path || known->size == 0 || known->size > size ||
        known->tail.size() > known->size)
        return 0;
    std::string bytes;
    return ReadExactly(fd, known->size - known->tail.size(), known->tail.size(), bytes) &&
                   bytes == known->tail
               ? known->size
               : 0;
}

}  // namespace

void PbnFileEnd::forget() {
    if (fd >= 0) ::close(fd);
    if (noteFd >= 0) ::close(noteFd);
    fd = noteFd = -1;
    path.clear();
    size = 0;
    tail.clear();
    device = inode = 0;
    modifiedNs = changedNs = 0;
}

namespace {

int64_t Nanoseconds(const struct timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool SameFile(const PbnFileEnd& k, const struct stat& st) {
    return static_cast<uintmax_t>(st.st_dev) == k.device &&
           static_cast<uintmax_t>(st.st_ino) == k.inode &&
           static_cast<uintmax_t>(st.st_size) == k.size &&
           Nanoseconds(st.st_mtim) == k.modifiedNs && Nanoseconds(st.st_ctim) == k.changedNs;
}

// After our own append through `fd`: the file as fstat sees it, when it is
// still the one the path names and nobody else wrote it during our write.
bool Remember(PbnFileEnd& k, int fd, const std::filesystem::path& path, uintmax_t size,
              const std::string& text) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_nlink == 0 ||
        static_cast<uintmax_t>(st.st_size) != size + text.size())
        return false;
    k.path = path;
    k.fd = fd;
    k.size = static_cast<uintmax_t>(st.st_size);
    constexpr size_t kTail = 64;
    k.tail = text.substr(text.size() - std::min(text.size(), kTail));
    k.device = static_cast<uintmax_t>(st.st_dev);
    k.inode = static_cast<uintmax_t>(st.st_ino);
    k.modifiedNs = Nanoseconds(st.st_mtim);
    k.changedNs = Nanoseconds(st.st_ctim);
    return true;
}

bool EndsClosed(const std::string& tail) {
    return tail.size() >= 4 && tail.compare(tail.size() - 4, 4, "\r\n\r\n") == 0;
}

}  // namespace

namespace {

// flock(2) held for the life of the object: every append of the log, its note
// and any set-aside run under it, so one copy of the program never writes
// inside another's append.
class FileLock {
  public:
    FileLock(int fd, int how) : fd_(fd) {
        while (::flock(fd_, how) != 0 && errno == EINTR) {
        }
    }
    ~FileLock() { ::flock(fd_, LOCK_UN); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_;
};

const std::string& Header() {
    static const std::string header =
        Utf8ToLatin1(std::string("% PBN 1.0\r\n% Quorvantile output\r\n%\r\n"));
    return header;
}

// What goes before a game appended to the file at `path`, open as `fd`, of
// `size` bytes: the header of a new file (after what closes a few bytes it
// held, so they keep to their own lines), else what closes the file's last
// game.
std::string Lead(int fd, const std::filesystem::path& path, uintmax_t size,
                 const PbnFileEnd* known) {
    if (size >= 10) return Closing(fd, size, KnownOutsideComment(fd, path, size, known));
    return (size > 0 ? Closing(fd, size, 0) : std::string()) + Header();
}

// The log's note file for an append: open as `fd`, or -1 with why not.
struct NoteFile {
    int fd = -1;
    FileRefusal why;
};

NoteFile NoteOf(const OpenedFile& opened) {
    if (opened.ok()) return {opened.fd.get(), {}};
    return {-1, RefusalOf(opened)};
}

// No room for the note: the append fails as any write to a full disk would.
bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// One append to the log under its note: the note first, the bytes in one
// write, the note cleared once they are whole, or taken back. A note that
// cannot be had or written, but for want of room, leaves the game to go in
// without it, and says why in `news` once the game is in.
Status NotedAppend(const std::filesystem::path& path, NoteFile note, int fd, uintmax_t start,
                   size_t kept, const std::string& text, const LogWrites& io, LogAppendNews* news) {
    if (note.fd >= 0) {
        std::string why;
        if (!WriteLogNote(note.fd, LogNote{LogNote::Kind::Append, start, kept, text}, io, why)) {
            note.why = {ReadOutcome::Unreadable, errno};
            note.fd = -1;
        }
    }
    if (note.fd < 0) {
        if (NoRoom(note.why.errorNumber)) return FileFailure("write", path, note.why.errorNumber);
        Status written = AppendWholeTo(fd, path, text, io.write);
        if (news && written.ok()) news->noteLeftOut = note.why;
        return written;
    }
    Status written = AppendWholeTo(fd, path, text, io.write);
    struct stat st {};
    if (written.ok() || (::fstat(fd, &st) == 0 && static_cast<uintmax_t>(st.st_size) == start))
        ClearLogNote(note.fd, io);
    return written;
}

// The note file kept open for the next append, unless it has been removed or
// given a second name since (it is then looked at again).
NoteFile KeptNote(PbnFileEnd& k, const std::filesystem::path& path) {
    struct stat st {};
    if (k.noteFd >= 0 && (::fstat(k.noteFd, &st) != 0 || st.st_nlink != 1)) {
        ::close(k.noteFd);
        k.noteFd = -1;
    }
    if (k.noteFd >= 0) return {k.noteFd, {}};
    OpenedFile opened = OpenLogNote(path);
    NoteFile note = NoteOf(opened);
    k.noteFd = opened.fd.release();
    return note;
}

}  // namespace

Status AppendPbnGame(const std::filesystem::path& path, const std::string& gameText,
                     FileRefusal* refused) {
    return AppendWhole(
        path,
        [&](int fd, uint64_t size) {
            return Lead(fd, path, size, nullptr) + Utf8ToLatin1(gameText);
        },
        refused);
}

Status AppendLogGame(const std::filesystem::path& path, const std::string& gameText,
                     PbnFileEnd* known, LogAppendNews* news, const LogWrites& io) {
    const std::string game = Utf8ToLatin1(gameText);
    // Our last game is still the end of the file, closed by its empty line:
    // nothing to read, the game is written at once.
    if (known && known->fd >= 0 && known->path == path && EndsClosed(known->tail)) {
        std::optional<FileLock> lock;
        lock.emplace(known->fd, LOCK_EX);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && SameFile(*known, st)) {
            const uintmax_t size = known->size;
            const int fd = known->fd;
            Status written = NotedAppend(path, KeptNote(*known, path), fd, size, 0, game, io, news);
            lock.reset();
            known->fd = -1;
            if (written.ok() && Remember(*known, fd, path, size, game)) return written;
            ::close(fd);
            known->forget();
            if (!written.ok()) return written;
            struct stat now {};
            // The file was replaced while we wrote: the game went with the old
            // one, and is written again to the file the path names now.
            if (::stat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino &&
                now.st_dev == st.st_dev)
                return written;
        }
    }
    if (known && known->fd >= 0) {
        ::close(known->fd);
        known->fd = -1;
    }
    // A FIFO, a device or a folder at the log's name is refused: it would
    // take the games and keep none.
    OpenedFile whole = OpenRegularFileToWrite(path, O_RDWR | O_CREAT);
    if (!whole.ok()) {
        if (news && whole.notAFile()) news->logRefused = RefusalOf(whole);
        return Status::Fail(whole.error, whole.errorNumber);
    }
    // The game goes into the file whose end was read: the one opened, checked
    // and locked here, never the name opened again.
    const int fd = whole.fd.get();
    FileLock lock(fd, LOCK_EX);
    bool setAside = false;
    const Status mended = MendLog(fd, path, setAside, io);
    if (setAside && news) news->tailSetAside = true;
    if (!mended.ok()) return mended;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return FileFailure("read", path, errno);
    const auto size = static_cast<uintmax_t>(st.st_size);
    const std::string lead = Lead(fd, path, size, known);
    const std::string text = lead + game;
    if (known) known->forget();
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_APPEND) != 0)
        return FileFailure("write", path, errno);
    // The note file is opened again: a set-aside may have put a new one in
    // its place.
    OpenedFile note = OpenLogNote(path);
    Status written = NotedAppend(path, NoteOf(note), fd, size, lead.size(), text, io, news);
    if (known && written.ok()) known->noteFd = note.fd.release();
    // The file is kept open from here on only when nobody else wrote it
    // meanwhile; it is closed once unlocked.
    if (known && written.ok() && Remember(*known, fd, path, size, text)) {
        [[maybe_unused]] const int kept = whole.fd.release();
    }
    return written;
}

Status AppendDealToPbn(Game& g, const std::filesystem::path& path, const std::string& date,
                       PbnFileEnd* known, LogAppendNews* news, const LogWrites& io) {
    std::error_code ec;
    const std::string text = PbnGameText(g, date);
    // The folder is made when the log is not already open; and again when it
    // was removed since.
    const bool open = known && known->fd >= 0 && known->path == path;
    if (!open && path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    Status st = AppendLogGame(path, text, known, news, io);
    if (!st.ok() && open && path.has_parent_path() &&
        !std::filesystem::exists(path.parent_path(), ec)) {
        std::filesystem::create_directories(path.parent_path(), ec);
        st = AppendLogGame(path, text, known, news, io);
    }
    return st;
}

}  // namespace quorv
