// Whether a file can be opened for reading, and reading a small file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace quorv {

// How opening a file for reading went; injectable so tests can play the cases
// they cannot make as root.
enum class OpenOutcome { Opened, PermissionDenied, Missing };
using FileProbe = std::function<OpenOutcome(const std::filesystem::path&)>;
OpenOutcome ProbeFile(const std::filesystem::path& p);
// True when the file opens for reading or is refused for lack of permission;
// a folder, an empty path or a missing file is False.
bool FileExists(const std::filesystem::path& p, const FileProbe& probe = ProbeFile);

// A small file of the program's own read whole. Only a regular file (a link
// to one too) is opened: a FIFO or a device is never opened, so it can neither
// block the reader nor feed it without end, nor see an open it did not expect.
enum class SmallFileOutcome {
    Read,        // `bytes` holds the whole file
    Missing,     // no such file, or a link to nothing
    Folder,      // a folder of that name
    NotRegular,  // a FIFO, a device or a socket
    TooLarge,    // more than the most bytes asked for
    Unreadable,  // refused or failed; `error` says why
};
struct SmallFile {
    SmallFileOutcome outcome = SmallFileOutcome::Missing;
    std::string bytes;
    std::string error;
};
SmallFile ReadSmallFile(const std::filesystem::path& p, size_t maxBytes);

}  // namespace quorv
