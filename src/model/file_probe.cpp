/*
 * Turns OpenRegularFile's result, with no size limit, into three cases and counts a permission
 * refusal as a file that exists.
 */
#include "model/file_probe.h"

#include <cerrno>
#include <cstdint>

#include "model/file_read.h"

namespace quorv {

OpenOutcome ProbeFile(const std::filesystem::path& p) {
    const OpenedFile f = OpenRegularFile(p, UINT64_MAX);
    if (f.ok()) return OpenOutcome::Opened;
    // Only EACCES or EPERM counts as refused; a folder, a device or a dangling link reads as
    // Missing.
    const bool refused =
        f.outcome == ReadOutcome::Unreadable && (f.errorNumber == EACCES || f.errorNumber == EPERM);
    return refused ? OpenOutcome::PermissionDenied : OpenOutcome::Missing;
}

bool FileExists(const std::filesystem::path& p, const FileProbe& probe) {
    OpenOutcome o = probe(p);
    return o == OpenOutcome::Opened || o == OpenOutcome::PermissionDenied;
}

}  // namespace quorv
