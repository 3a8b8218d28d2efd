#include "model/file_probe.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace quorv {

OpenOutcome ProbeFile(const std::filesystem::path& p) {
    if (p.empty()) return OpenOutcome::Missing;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return OpenOutcome::Missing;
    errno = 0;
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
        std::fclose(f);
        return OpenOutcome::Opened;
    }
    return (errno == EACCES || errno == EPERM) ? OpenOutcome::PermissionDenied
                                               : OpenOutcome::Missing;
}

bool FileExists(const std::filesystem::path& p, const FileProbe& probe) {
    OpenOutcome o = probe(p);
    return o == OpenOutcome::Opened || o == OpenOutcome::PermissionDenied;
}

}  // namespace quorv
