// Reading files: a regular file opened with its size (or for writing, with the
// same refusals), reads that retry when a signal interrupts them, and memory
// on huge pages for large texts.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.h"
#include "model/unique_fd.h"

namespace quorv {

// What came of opening or reading a file: the one set of refusals of every
// reader of the program.
enum class ReadOutcome {
    Read,           // opened (by OpenRegularFile) or read whole (by ReadFileInto)
    Missing,        // no such file
    LinkToNothing,  // a link whose file is not there (looked at where links are followed)
    Folder,         // a folder of that name
    NotRegular,     // a FIFO, a device or a socket
    Link,           // a link, or a file of more than one name, where links are refused
    TooLarge,       // more than the most bytes asked for
    Unreadable,     // refused or failed
};

struct OpenedFile {
    ReadOutcome outcome = ReadOutcome::Missing;
    UniqueFd fd;            // open for reading, blocking, when Read
    uint64_t size = 0;      // when Read
    std::string error;      // else a message naming the file and why
    int errorNumber = 0;    // the errno of a failed look, open or read of the file
    uint64_t maxBytes = 0;  // when TooLarge, the most bytes taken
    bool ok() const { return outcome == ReadOutcome::Read; }
    // Something other than a regular file of its own stands at the name.
    bool notAFile() const {
        return outcome == ReadOutcome::Folder || outcome == ReadOutcome::NotRegular ||
               outcome == ReadOutcome::Link;
    }
};

// Why a file was not opened, for the words of the player's language
// (model/words.h): what stands at its name, or the errno of the failure.
struct FileRefusal {
    ReadOutcome outcome = ReadOutcome::Read;  // Read: nothing refused
    int errorNumber = 0;
    uint64_t maxBytes = 0;  // when TooLarge, the most bytes taken
    bool any() const { return outcome != ReadOutcome::Read; }
};
inline FileRefusal RefusalOf(const OpenedFile& f) { return {f.outcome, f.errorNumber, f.maxBytes}; }
// Why a write failed, from its errno: nothing when it had none, and a folder
// at the name (a rename over it) as the opener names one.
inline FileRefusal RefusalOf(const Status& st) {
    if (st.errorNumber == 0) return {};
    if (st.errorNumber == EISDIR) return {ReadOutcome::Folder, EISDIR};
    return {ReadOutcome::Unreadable, st.errorNumber};
}

// A failed call on `file` as a status: "cannot <what> X: " and the system's
// words for `error`, then `after`; the errno kept for the player's words.
Status FileFailure(std::string_view what, const std::filesystem::path& file, int error,
                   std::string_view after = {});

// Whether a link at a file's name is followed to the file it names, or
// refused (and never followed): a name of the program's own, where a link
// could only send its writes into somebody else's file. A file with a second
// name (a hard link) is refused there too: its bytes are another name's.
enum class LinkAtName { Follow, Refuse };

// Opens a regular file, or a link to one, for reading and gives its size.
// Only a regular file is ever opened: a FIFO or a device is looked at and
// refused, so it can neither block the reader nor feed it without end, nor
// see an open it did not expect. A file larger than `maxBytes` is refused.
OpenedFile OpenRegularFile(const std::filesystem::path& path, uint64_t maxBytes,
                           LinkAtName links = LinkAtName::Follow);

// OpenRegularFile for writing: `flags` are open(2)'s O_WRONLY or O_RDWR, with
// O_APPEND and O_CREAT (a missing file is made, 0644 less the umask) as
// wanted. A FIFO, a device or a folder is refused in the same words, so a
// write neither blocks on a FIFO nor vanishes into it; no size is refused.
OpenedFile OpenRegularFileToWrite(const std::filesystem::path& path, int flags,
                                  LinkAtName links = LinkAtName::Follow);

// OpenRegularFile as a Status that carries its message and errno; `refused`,
// when given, is told why something at the name was not opened.
Status OpenForReading(const std::filesystem::path& path, uint64_t maxBytes, UniqueFd& fd,
                      uint64_t& size, FileRefusal* refused = nullptr);

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::string error;  // a message naming the file and why, when not Read
    bool ok() const { return outcome == ReadOutcome::Read; }
};

// A whole file of at most `maxBytes` into `bytes`, whose room is used again;
// `bytes` is empty unless the outcome is Read. Refuses what OpenRegularFile
// refuses, and a file that grew past `maxBytes` while it was read.
FileRead ReadFileInto(const std::filesystem::path& path, uint64_t maxBytes, std::string& bytes,
                      LinkAtName links = LinkAtName::Follow);

// read(2) and pread(2) again while a signal interrupts them: the bytes read,
// 0 at the end of the file, -1 on a failure (errno set).
ssize_t ReadSome(int fd, void* to, size_t want);
ssize_t ReadSomeAt(int fd, void* to, size_t want, uint64_t at);
// Up to `want` bytes at `at`, as many as the file holds; -1 on a failure.
ssize_t ReadAllAt(int fd, void* to, size_t want, uint64_t at);
// The same into `out`, sized to what was read; false on a failure.
bool ReadStringAt(int fd, uint64_t at, size_t want, std::string& out);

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
