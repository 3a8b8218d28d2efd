#include "model/file_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace quorv {

namespace {

// Read-only and never waiting: a FIFO put in a regular file's place between
// the look and the open must not hold the program.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

OpenOutcome ProbeFile(const std::filesystem::path& p) {
    if (p.empty()) return OpenOutcome::Missing;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return OpenOutcome::Missing;
    const int fd = ::open(p.c_str(), kReadFlags);
    if (fd >= 0) {
        ::close(fd);
        return OpenOutcome::Opened;
    }
    return (errno == EACCES || errno == EPERM) ? OpenOutcome::PermissionDenied
                                               : OpenOutcome::Missing;
}

bool FileExists(const std::filesystem::path& p, const FileProbe& probe) {
    OpenOutcome o = probe(p);
    return o == OpenOutcome::Opened || o == OpenOutcome::PermissionDenied;
}

SmallFile ReadSmallFile(const std::filesystem::path& p, size_t maxBytes) {
    SmallFile out;
    const std::string name = p.string();
    auto fail = [&](SmallFileOutcome o, std::string why) {
        out.outcome = o;
        out.error = std::move(why);
        return out;
    };
    auto classify = [&](const struct stat& st) -> std::optional<SmallFile> {
        if (S_ISDIR(st.st_mode))
            return fail(SmallFileOutcome::Folder, name + " is a folder, not a file");
        if (!S_ISREG(st.st_mode))
            return fail(SmallFileOutcome::NotRegular, name + " is not a regular file");
        if (static_cast<unsigned long long>(st.st_size) > maxBytes)
            return fail(SmallFileOutcome::TooLarge, name + " is too large");
        return std::nullopt;
    };
    struct stat st {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0) {
        if (p.empty() || errno == ENOENT || errno == ENOTDIR) return out;
        return fail(SmallFileOutcome::Unreadable,
                    "cannot read " + name + ": " + std::strerror(errno));
    }
    if (auto refused = classify(st)) return *refused;
    const int fd = ::open(p.c_str(), kReadFlags);
    if (fd < 0) {
        if (errno == ENOENT) return out;
        return fail(SmallFileOutcome::Unreadable,
                    "cannot read " + name + ": " + std::strerror(errno));
    }
    // The name may have been given to something else since the look above.
    if (::fstat(fd, &st) != 0) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return fail(SmallFileOutcome::Unreadable, "cannot read " + name + ": " + why);
    }
    if (auto refused = classify(st)) {
        ::close(fd);
        return *refused;
    }
    // One byte more than allowed tells a file that grew since the look.
    std::string bytes(maxBytes + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return fail(SmallFileOutcome::Unreadable, "cannot read " + name + ": " + why);
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    if (got > maxBytes) return fail(SmallFileOutcome::TooLarge, name + " is too large");
    bytes.resize(got);
    out.outcome = SmallFileOutcome::Read;
    out.bytes = std::move(bytes);
    return out;
}

}  // namespace quorv
