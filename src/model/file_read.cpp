#include "model/file_read.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace quorv {

namespace {

constexpr size_t kHuge = size_t{2} << 20;

}  // namespace

std::string ErrnoText() { return std::strerror(errno); }

Status OpenForReading(const std::filesystem::path& path, uint64_t maxBytes, UniqueFd& fd,
                      uint64_t& size) {
    const std::string name = path.string();
    // Not blocking: a FIFO would otherwise wait here for a writer.
    UniqueFd f(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!f) return Status::Fail("cannot open " + name + ": " + ErrnoText());
    struct stat st {};
    if (fstat(f.get(), &st) != 0) return Status::Fail("cannot read " + name + ": " + ErrnoText());
    if (!S_ISREG(st.st_mode))
        return Status::Fail(S_ISDIR(st.st_mode) ? name + " is a folder, not a file"
                                                : name + " is not a regular file");
    size = static_cast<uint64_t>(st.st_size);
    if (size > maxBytes)
        return Status::Fail(name + " is too large: more than " + std::to_string(maxBytes >> 20) +
                            " MB");
    fcntl(f.get(), F_SETFL, 0);
    fd = std::move(f);
    return Status::Ok();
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
        if (r < 0) return -1;
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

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
    b = (b + kHuge - 1) & ~(kHuge - 1);
    e &= ~(kHuge - 1);
    if (e > b) madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
}

}  // namespace quorv
