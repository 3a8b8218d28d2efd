#include "model/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "model/file_append.h"
#include "model/file_read.h"
#include "model/unique_fd.h"

namespace quorv {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A write that takes nothing has found no room.
            if (w == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(w);
    }
    return true;
}

int SwapNames(const char* a, const char* b) {
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSuffixLetters = 6;

}  // namespace

std::string TemporaryName(const std::filesystem::path& file) {
    unsigned char draw[kSuffixLetters] = {};
    if (::getentropy(draw, sizeof draw) != 0) {
        // Never expected; the exclusive create still keeps the names apart.
        static std::atomic<unsigned> counter{0};
        const unsigned long mix = (static_cast<unsigned long>(::getpid()) << 20) ^
                                  static_cast<unsigned long>(::time(nullptr)) ^ counter++;
        for (size_t i = 0; i < kSuffixLetters; ++i)
            draw[i] = static_cast<unsigned char>(mix >> (5 * i));
    }
    const std::string base = file.filename().string();
    std::string name = base.starts_with('.') ? base : "." + base;
    name += kTemporaryMark;
    for (unsigned char c : draw) name += kNameLetters[c % kNameLetters.size()];
    return (file.parent_path() / name).string();
}

bool IsTemporaryName(std::string_view name) {
    // A dot, a name of at least one character, the mark, six letters or digits.
    const size_t tail = kTemporaryMark.size() + kSuffixLetters;
    if (name.size() < 2 + tail || name[0] != '.') return false;
    const std::string_view suffix = name.substr(name.size() - kSuffixLetters);
    return name.substr(name.size() - tail, kTemporaryMark.size()) == kTemporaryMark &&
           suffix.find_first_not_of(kNameLetters) == std::string_view::npos;
}

namespace {

constexpr int kNameTries = 100;

// Creates a new file of a temporary name beside `file`, never through a link
// and never over anything already there. The mode is 0666 less the umask, as
// open applies it.
int CreateTemporary(const std::filesystem::path& file, std::string& temp) {
    for (int i = 0; i < kNameTries; ++i) {
        temp = TemporaryName(file);
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

int OpenTmpFile(const char* folder) {
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// A file without a name in the folder of `file` (O_TMPFILE), for file systems
// that have them: a kill before it is named leaves nothing behind.
int CreateUnnamed(const std::filesystem::path& file, UnnamedOpen open) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return (open ? open : OpenTmpFile)(folder.c_str());
}

// Gives the unnamed file open as `fd` a temporary name beside `file`.
bool NameUnnamed(int fd, const std::filesystem::path& file, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int i = 0; i < kNameTries; ++i) {
        temp = TemporaryName(file);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// A replaced file keeps the permissions of the one it replaces (of a link's
// target, as the user sees it); a new file keeps what open gave it.
void KeepMode(int fd, const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 0777);
}

// Puts `temp` in the place of `file`, renaming it over the file, or with
// `swap` swapping the names and then removing the old file.
bool TakePlace(const std::string& temp, const std::filesystem::path& file, NameSwap swap) {
    if (swap && swap(temp.c_str(), file.c_str()) == 0) {
        if (::unlink(temp.c_str()) == 0 || errno != EISDIR) return true;
        // A folder of that name stays where it was, as a rename would leave it.
        const int why = errno;
        swap(temp.c_str(), file.c_str());
        errno = why;
        return false;
    }
    // No file yet, or a file system that cannot swap.
    return ::rename(temp.c_str(), file.c_str()) == 0;
}

// Makes the folder of `file` when it is missing.
void MakeFolder(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
}

enum class Written { Named, NoUnnamedFile, Failed };

// Writes the bytes to an unnamed file and names it only then, so that the
// name exists just from there to the swap.
Written WriteUnnamed(const std::filesystem::path& file, std::string_view bytes, UnnamedOpen open,
                     std::string& temp, int& why) {
    int fd = CreateUnnamed(file, open);
    if (fd < 0 && errno == ENOENT) {
        MakeFolder(file);
        fd = CreateUnnamed(file, open);
    }
    if (fd < 0) return Written::NoUnnamedFile;
    KeepMode(fd, file);
    if (!WriteAll(fd, bytes)) {
        why = errno;
        ::close(fd);
        return Written::Failed;
    }
    if (!NameUnnamed(fd, file, temp)) {
        // No /proc, or a file system that cannot name it: the named way.
        ::close(fd);
        return Written::NoUnnamedFile;
    }
    if (::close(fd) != 0) {
        why = errno;
        ::unlink(temp.c_str());
        return Written::Failed;
    }
    return Written::Named;
}

bool WriteNamed(const std::filesystem::path& file, std::string_view bytes, std::string& temp,
                int& why, int& createFailure) {
    int fd = CreateTemporary(file, temp);
    // The folder is made only when it is missing.
    if (fd < 0 && errno == ENOENT) {
        MakeFolder(file);
        fd = CreateTemporary(file, temp);
    }
    if (fd < 0) {
        createFailure = errno;
        return false;
    }
    KeepMode(fd, file);
    bool ok = WriteAll(fd, bytes);
    if (!ok) why = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

Status ReplaceFileWhole(const std::filesystem::path& file, std::string_view bytes) {
    return ReplaceFileWholeWith(nullptr, file, bytes);
}

Status SwapFileWhole(const std::filesystem::path& file, std::string_view bytes) {
    return ReplaceFileWholeWith(SwapNames, file, bytes);
}

Status ReplaceFileWholeWith(NameSwap swap, const std::filesystem::path& file,
                            std::string_view bytes, UnnamedOpen unnamed) {
    std::string temp;
    int why = 0;
    switch (WriteUnnamed(file, bytes, unnamed, temp, why)) {
        case Written::Named:
            break;
        case Written::Failed:
            return FileFailure("write", file, why);
        case Written::NoUnnamedFile: {
            int createFailure = 0;
            if (!WriteNamed(file, bytes, temp, why, createFailure)) {
                if (createFailure != 0)
                    return FileFailure("create a file beside", file, createFailure);
                return FileFailure("write", file, why);
            }
            break;
        }
    }
    if (!TakePlace(temp, file, swap)) {
        why = errno;
        ::unlink(temp.c_str());
        return FileFailure("write", file, why);
    }
    return Status::Ok();
}

int RemoveStrayTemporaries(const std::filesystem::path& folder, std::chrono::seconds age,
                           std::chrono::system_clock::time_point now) {
    UniqueFd opened(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) return 0;
    DIR* dir = ::fdopendir(opened.get());
    if (!dir) return 0;
    // closedir closes it from here on.
    const int dirFd = opened.release();
    const auto oldest = std::chrono::system_clock::to_time_t(now - age);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (!IsTemporaryName(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_mtime >= oldest) continue;
        // Whatever holds the name by now, unlinking it leaves any file it
        // points to as it was, and a folder is never unlinked.
        if (::unlinkat(dirFd, e->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

Status AppendWhole(const std::filesystem::path& file, std::string_view bytes,
                   FileRefusal* refused) {
    return AppendWhole(
        file, [bytes](int, uint64_t) { return std::string(bytes); }, refused);
}

Status AppendWhole(const std::filesystem::path& file,
                   const std::function<std::string(int fd, uint64_t size)>& bytesFor,
                   FileRefusal* refused) {
    OpenedFile opened = OpenRegularFileToWrite(file, O_RDWR | O_APPEND | O_CREAT);
    // A file its user may write but not read is still appended to, unread.
    const bool readable = opened.ok() || opened.errorNumber != EACCES;
    if (!readable) opened = OpenRegularFileToWrite(file, O_WRONLY | O_APPEND | O_CREAT);
    if (!opened.ok()) {
        if (refused && opened.notAFile()) *refused = RefusalOf(opened);
        return Status::Fail(opened.error, opened.errorNumber);
    }
    const int fd = opened.fd.release();
    Status st = AppendWholeTo(fd, file, bytesFor(readable ? fd : -1, opened.size));
    const bool closed = ::close(fd) == 0;
    if (st.ok() && !closed) return FileFailure("write", file, errno);
    return st;
}

Status AppendWholeTo(int fd, const std::filesystem::path& file, std::string_view bytes,
                     WriteCall write) {
    ssize_t w;
    do {
        w = write(fd, bytes.data(), bytes.size());
    } while (w < 0 && errno == EINTR);
    // A write that stops short has found no room.
    const int why = w < 0 ? errno : ENOSPC;
    const bool whole = w == static_cast<ssize_t>(bytes.size());
    const char* after = "";
    if (!whole && w > 0) {
        // Take the torn part back unless another writer has appended since.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        struct stat st {};
        if (end >= w && ::fstat(fd, &st) == 0 && st.st_size == end) {
            if (::ftruncate(fd, end - w) != 0) after = "; the torn part stays";
        }
    }
    if (!whole) return FileFailure("write", file, why, after);
    return Status::Ok();
}

}  // namespace quorv
