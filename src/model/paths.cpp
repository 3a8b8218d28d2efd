/*
 * Decides where the program writes its files by probing whether a folder accepts a new file. At
 * start-up it also removes leftover temporaries from the data folder and from the log's folder.
 */
#include "model/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace quorv {

bool FolderWritable(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    // A new file of a name of our own: never opened through a link or over
    // anything already there, so nothing of anyone's is emptied.
    const std::filesystem::path probe = dir / kWriteProbeName;
    std::string name;
    // Only EEXIST, a file already at the probe's name, leads to another of up to 100 tries; any
    // other open failure means the folder is not writable.
    for (int tries = 0; tries < 100; ++tries) {
        name = TemporaryName(probe);
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(name.c_str());
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

Paths Paths::Choose(const std::filesystem::path& programDir,
                    const std::filesystem::path& userDataDir) {
    // Both outcomes use the same whole-file replacers; only the data folder differs.
    if (FolderWritable(programDir))
        return {programDir, programDir, ReplaceFileWhole, SwapFileWhole};
    std::error_code ec;
    // Creation errors are ignored here, and the user folder is returned whatever the outcome.
    std::filesystem::create_directories(userDataDir, ec);
    return {programDir, userDataDir, ReplaceFileWhole, SwapFileWhole};
}

// The count is the sum over the two folders, both checked against the same one-hour age.
int RemoveStrayTemporaries(const Paths& paths, std::chrono::system_clock::time_point now) {
    return RemoveStrayTemporaries(paths.dataDir, kStrayTemporaryAge, now) +
           RemoveStrayTemporaries(paths.pbnLog().parent_path(), kStrayTemporaryAge, now);
}

}  // namespace quorv
