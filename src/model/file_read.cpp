/*
 * Opens and reads files and sets up huge-page memory. OpenRegular, behind every opener here, looks
 * at the name with stat or lstat, opens without blocking, looks again with fstat on the
 * descriptor, and only then clears O_NONBLOCK. ReadFileInto reads into a buffer that grows to one
 * byte past the limit. The read helpers retry calls that a signal interrupts, and HugePageMemory
 * aligns its mapping to 2 MiB.
 */
#include "model/file_read.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "model/words.h"

namespace quorv {

namespace {

// 2 MiB: the boundary HugePageMemory aligns to and the unit AdviseHugePages rounds to.
constexpr size_t kHuge = size_t{2} << 20;

}  // namespace

// Reads errno when called, so a caller takes it before any other call can change it, as
// ReadFileInto does before clearing.
std::string ErrnoText() { return std::strerror(errno); }

// Builds "cannot ", what, a space, the file, ": ", the system's words for error, then after, and
// keeps error as the status's errno.
Status FileFailure(std::string_view what, const std::filesystem::path& file, int error,
                   std::string_view after) {
    std::string text = "cannot ";
    text.append(what).append(" ").append(file.string()).append(": ").append(std::strerror(error));
    text.append(after);
    return Status::Fail(std::move(text), error);
}

namespace {

// The one opener of the program: what stands at the name is looked at first
// and again once open, and only a regular file is kept open.
OpenedFile OpenRegular(const std::filesystem::path& path, int flags, uint64_t maxBytes,
                       LinkAtName links) {
    OpenedFile out;
    const std::string name = path.string();
    const bool follow = links == LinkAtName::Follow;
    // Every failure goes through here: it sets the outcome and message, closes any descriptor and
    // moves out away, so each caller returns at once.
    auto refuse = [&](ReadOutcome outcome, std::string why) {
        out.outcome = outcome;
        out.error = std::move(why);
        out.fd.reset();
        return std::move(out);
    };
    // Nothing but a regular file of at most maxBytes passes, and where links
    // are refused, one of a single name.
    auto refusal = [&](const struct stat& st) -> std::optional<ReadOutcome> {
        if (S_ISDIR(st.st_mode)) return ReadOutcome::Folder;
        if (!follow && S_ISLNK(st.st_mode)) return ReadOutcome::Link;
        if (!S_ISREG(st.st_mode)) return ReadOutcome::NotRegular;
        // With links refused, a second hard link counts as a link; it is checked after S_ISREG, so
        // a folder or device is named for what it is.
        if (!follow && st.st_nlink > 1) return ReadOutcome::Link;
        if (static_cast<uint64_t>(st.st_size) > maxBytes) return ReadOutcome::TooLarge;
        return std::nullopt;
    };
    // The English words of the player's message, for the program's own.
    auto refusalText = [&](ReadOutcome o) {
        return ReadRefusalText(Language::English, {o, 0, maxBytes}, name);
    };
    auto refuseAs = [&](ReadOutcome o) {
        if (o == ReadOutcome::TooLarge) out.maxBytes = maxBytes;
        return refuse(o, refusalText(o));
    };
    auto cannot = [&](const char* what) {
        // errno is taken before the message is built; ENOENT and ENOTDIR (a part of the path is a
        // file) read as Missing, anything else as Unreadable.
        const int why = errno;
        const ReadOutcome o =
            why == ENOENT || why == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Unreadable;
        out.errorNumber = why;
        return refuse(o, std::string(what) + " " + name + ": " + std::strerror(why));
    };
    struct stat st {};
    if (path.empty()) {
        errno = ENOENT;
        return cannot("cannot open");
    }
    const int looked = follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    // A missing name passes only when flags carry O_CREAT, and then the refusal check below is
    // skipped because nothing was looked at.
    if (looked != 0 && !(errno == ENOENT && (flags & O_CREAT))) {
        // Something the player put at the name, named for what it is.
        if (errno == ENOENT && follow && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // stat failed for want of a target but lstat found a link, so this is a dangling link,
            // named LinkToNothing rather than Missing.
            out.errorNumber = ENOENT;
            return refuseAs(ReadOutcome::LinkToNothing);
        }
        return cannot("cannot open");
    }
    if (looked == 0)
        if (auto o = refusal(st)) return refuseAs(*o);
    // Not blocking, and never taking a terminal: what holds the name may have
    // changed since the look above, and is looked at again once open.
    out.fd.reset(::open(
        path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW), 0644));
    if (!out.fd) {
        out.errorNumber = errno;
        if (!follow && errno == ELOOP) return refuseAs(ReadOutcome::Link);
        return cannot("cannot open");
    }
    // This look is at what was actually opened, so anything put at the name after the first look
    // is refused here in the same way.
    if (::fstat(out.fd.get(), &st) != 0) return cannot("cannot read");
    if (auto o = refusal(st)) return refuseAs(*o);
    ::fcntl(out.fd.get(), F_SETFL, ::fcntl(out.fd.get(), F_GETFL) & ~O_NONBLOCK);
    out.outcome = ReadOutcome::Read;
    out.size = static_cast<uint64_t>(st.st_size);
    return out;
}

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& path, uint64_t maxBytes, LinkAtName links) {
    return OpenRegular(path, O_RDONLY, maxBytes, links);
}

OpenedFile OpenRegularFileToWrite(const std::filesystem::path& path, int flags, LinkAtName links) {
    return OpenRegular(path, flags, UINT64_MAX, links);
}

Status OpenForReading(const std::filesystem::path& path, uint64_t maxBytes, UniqueFd& fd,
                      uint64_t& size, FileRefusal* refused) {
    OpenedFile f = OpenRegularFile(path, maxBytes);
    if (!f.ok()) {
        // A missing file leaves refused untouched; anything else that failed is reported there.
        if (refused && f.outcome != ReadOutcome::Missing) *refused = RefusalOf(f);
        return Status::Fail(std::move(f.error), f.errorNumber);
    }
    fd = std::move(f.fd);
    size = f.size;
    return Status::Ok();
}

FileRead ReadFileInto(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes,
                      LinkAtName links) {
    bytes.clear();
    // One byte more than allowed tells a file that grew since it was opened.
    maxBytes = std::min<uint64_t>(maxBytes, bytes.max_size() - 1);
    OpenedFile f = OpenRegularFile(path, maxBytes, links);
    if (!f.ok()) return {f.outcome, std::move(f.error)};
    // Room for one byte past the opened size: a 100-byte file gets 101 and reads 100, then 0. If
    // it grew, the full buffer grows to min(maxBytes + 1, got × 2), and once maxBytes + 1 bytes
    // are in, the loop stops and the file is TooLarge.
    bytes.resize(static_cast<size_t>(f.size + 1));
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) break;
            bytes.resize(static_cast<size_t>(std::min<uint64_t>(maxBytes + 1, uint64_t{got} * 2)));
        }
        const ssize_t r = ReadSome(f.fd.get(), bytes.data() + got, bytes.size() - got);
        if (r < 0) {
            const std::string why = ErrnoText();
            bytes.clear();
            return {ReadOutcome::Unreadable, "cannot read " + path.string() + ": " + why};
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    if (got > maxBytes) {
        bytes.clear();
        return {ReadOutcome::TooLarge,
                ReadRefusalText(Language::English, {ReadOutcome::TooLarge, 0, maxBytes},
                                path.string())};
    }
    bytes.resize(got);
    return {ReadOutcome::Read, {}};
}

ssize_t ReadSome(int fd, void* to, size_t want) {
    for (;;) {
        const ssize_t r = ::read(fd, to, want);
        if (r < 0 && errno == EINTR) continue;
        return r;
    }
}

ssize_t ReadSomeAt(int fd, void* to, size_t want, uint64_t at) {
    for (;;) {
        const ssize_t r = ::pread(fd, to, want, static_cast<off_t>(at));
        if (r < 0 && errno == EINTR) continue;
        return r;
    }
}

ssize_t ReadAllAt(int fd, void* to, size_t want, uint64_t at) {
    size_t got = 0;
    while (got < want) {
        const ssize_t r = ReadSomeAt(fd, static_cast<char*>(to) + got, want - got, at + got);
        // A failure drops the count read before it; a read of 0 ends early at the file's end.
        if (r < 0) return -1;
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

bool ReadStringAt(int fd, uint64_t at, size_t want, std::string& out) {
    // Sized to want before reading and shrunk to the count after; on false it keeps want bytes of
    // whatever was there.
    out.resize(want);
    const ssize_t got = ReadAllAt(fd, out.data(), want, at);
    if (got < 0) return false;
    out.resize(static_cast<size_t>(got));
    return true;
}

// The source is left null and zero, so its destructor's release does nothing.
HugePageMemory::HugePageMemory(HugePageMemory&& o) noexcept
    : map_(std::exchange(o.map_, nullptr)),
      length_(std::exchange(o.length_, 0)),
      data_(std::exchange(o.data_, nullptr)) {}

HugePageMemory& HugePageMemory::operator=(HugePageMemory&& o) noexcept {
    if (this != &o) {
        release();
        map_ = std::exchange(o.map_, nullptr);
        length_ = std::exchange(o.length_, 0);
        data_ = std::exchange(o.data_, nullptr);
    }
    return *this;
}

HugePageMemory::~HugePageMemory() { release(); }

bool HugePageMemory::allocate(size_t bytes) {
    release();
    // One extra huge page leaves room to round the start up: a mapping 4 KiB past a 2 MiB boundary
    // puts data_ 2 MiB − 4 KiB in, and bytes still fit after it.
    const size_t length = bytes + kHuge;
    void* map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return false;
    map_ = map;
    length_ = length;
    data_ = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(map) + kHuge - 1) & ~(kHuge - 1));
    madvise(data_, (bytes + kHuge - 1) & ~(kHuge - 1), MADV_HUGEPAGE);
    return true;
}

void HugePageMemory::release() {
    if (map_) munmap(map_, length_);
    map_ = nullptr;
    length_ = 0;
    data_ = nullptr;
}

void AdviseHugePages(void* p, size_t bytes) {
    auto b = reinterpret_cast<uintptr_t>(p);
    uintptr_t e = b + bytes;
    // The start rounds up and the end rounds down, so only whole huge pages inside the range are
    // advised: 4 MiB from 1 MiB advises [2 MiB, 4 MiB).
    b = (b + kHuge - 1) & ~(kHuge - 1);
    e &= ~(kHuge - 1);
    if (e > b) madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
}

}  // namespace quorv
