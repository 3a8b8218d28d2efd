// Reading files: a regular file opened with its size, reads that retry when a
// signal interrupts them, and memory on huge pages for large texts.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/result.h"
#include "model/unique_fd.h"

namespace quorv {

// Opens a regular file for reading and gives its size. A FIFO is not waited
// on; a folder, a device, a file larger than `maxBytes` or one that cannot be
// opened fails with a message naming it.
Status OpenForReading(const std::filesystem::path& path, uint64_t maxBytes, UniqueFd& fd,
                      uint64_t& size);

// read(2) and pread(2) again while a signal interrupts them: the bytes read,
// 0 at the end of the file, -1 on a failure (errno set).
ssize_t ReadSome(int fd, void* to, size_t want);
ssize_t ReadSomeAt(int fd, void* to, size_t want, uint64_t at);
// Up to `want` bytes at `at`, as many as the file holds; -1 on a failure.
ssize_t ReadAllAt(int fd, void* to, size_t want, uint64_t at);

// The text of errno.
std::string ErrnoText();

// Memory of our own for `bytes`, aligned on huge pages and advised to use
// them, which spares most page faults of a large text filled front to back.
class HugePageMemory {
  public:
    HugePageMemory() = default;
    HugePageMemory(HugePageMemory&& o) noexcept;
    HugePageMemory& operator=(HugePageMemory&& o) noexcept;
    HugePageMemory(const HugePageMemory&) = delete;
    HugePageMemory& operator=(const HugePageMemory&) = delete;
    ~HugePageMemory();
    // False when the memory cannot be had.
    bool allocate(size_t bytes);
    void release();
    char* data() const { return data_; }

  private:
    void* map_ = nullptr;
    size_t length_ = 0;
    char* data_ = nullptr;
};

// Advises huge pages for the whole pages of [p, p + bytes).
void AdviseHugePages(void* p, size_t bytes);

}  // namespace quorv
