// Whether a file can be opened for reading (model/file_read.h reads it).
#pragma once

#include <filesystem>
#include <functional>

namespace quorv {

// How opening a file for reading went; injectable so tests can play the cases
// they cannot make as root.
enum class OpenOutcome { Opened, PermissionDenied, Missing };
using FileProbe = std::function<OpenOutcome(const std::filesystem::path&)>;
// Opened for a regular file that opens for reading; PermissionDenied when its
// open is refused for lack of permission; Missing for anything else (no
// file, a folder, a FIFO or a device, which is never opened).
OpenOutcome ProbeFile(const std::filesystem::path& p);
// True when the file opens for reading or is refused for lack of permission;
// a folder, an empty path or a missing file is False.
bool FileExists(const std::filesystem::path& p, const FileProbe& probe = ProbeFile);

}  // namespace quorv
