#include "model/paths.h"

#include <fstream>
#include <system_error>

namespace quorv {

bool FolderWritable(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    auto probe = dir / ".quorv-write-test";
    {
        std::ofstream f(probe);
        if (!f) return false;
    }
    std::filesystem::remove(probe, ec);
    return true;
}

Paths Paths::Choose(const std::filesystem::path& programDir,
                    const std::filesystem::path& userDataDir) {
    if (FolderWritable(programDir))
        return {programDir, programDir, ReplaceFileWhole, SwapFileWhole};
    std::error_code ec;
    std::filesystem::create_directories(userDataDir, ec);
    return {programDir, userDataDir, ReplaceFileWhole, SwapFileWhole};
}

}  // namespace quorv
