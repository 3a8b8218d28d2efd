#include "model/file_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "model/file_append.h"

namespace quorv {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

std::string Reason() { return std::strerror(errno); }

int SwapNames(const char* a, const char* b) {
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

// Puts `temp` in the place of `file`. Swapping the names and then removing the
// old file is the same as renaming over it, but a rename over an existing file
// makes ext4 write the new file's blocks out at once (auto_da_alloc), which
// costs far more than the write itself.
bool TakePlace(const std::string& temp, const std::filesystem::path& file, NameSwap swap) {
    if (swap(temp.c_str(), file.c_str()) == 0) {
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

}  // namespace

Status ReplaceFileWhole(const std::filesystem::path& file, std::string_view bytes) {
    return ReplaceFileWholeWith(SwapNames, file, bytes);
}

Status ReplaceFileWholeWith(NameSwap swap, const std::filesystem::path& file,
                            std::string_view bytes) {
    std::string name = file.string() + ".XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    int fd = ::mkstemp(pattern.data());
    // The folder is made only when it is missing.
    if (fd < 0 && errno == ENOENT && file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::copy(name.begin(), name.end(), pattern.begin());
        fd = ::mkstemp(pattern.data());
    }
    if (fd < 0)
        return Status::Fail("cannot create a file beside " + file.string() + ": " + Reason());
    const std::string temp(pattern.data());
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, bytes);
    std::string why = ok ? std::string() : Reason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Reason();
    }
    if (ok && !TakePlace(temp, file, swap)) {
        ok = false;
        why = Reason();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Status::Fail("cannot write " + file.string() + ": " + why);
    }
    return Status::Ok();
}

Status AppendWhole(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Status::Fail("cannot open " + file.string() + ": " + Reason());
    Status st = AppendWholeTo(fd, file, bytes);
    const bool closed = ::close(fd) == 0;
    if (st.ok() && !closed) return Status::Fail("cannot write " + file.string() + ": " + Reason());
    return st;
}

Status AppendWholeTo(int fd, const std::filesystem::path& file, std::string_view bytes) {
    ssize_t w;
    do {
        w = ::write(fd, bytes.data(), bytes.size());
    } while (w < 0 && errno == EINTR);
    std::string why = w < 0 ? Reason() : std::string("the disk is full");
    const bool whole = w == static_cast<ssize_t>(bytes.size());
    if (!whole && w > 0) {
        // Take the torn part back unless another writer has appended since.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        struct stat st {};
        if (end >= w && ::fstat(fd, &st) == 0 && st.st_size == end) {
            if (::ftruncate(fd, end - w) != 0) why += "; the torn part stays";
        }
    }
    if (!whole) return Status::Fail("cannot write " + file.string() + ": " + why);
    return Status::Ok();
}

}  // namespace quorv
