// Where the program reads its resources and writes its files.
#pragma once

#include <filesystem>

#include "model/file_write.h"

namespace quorv {

struct Paths {
    std::filesystem::path programDir;              // resources: cards, wav, mid, help
    std::filesystem::path dataDir;                 // quorv.ini, hand.hnd, pbn/quorv.pbn, input.dat
    FileReplacer replaceFile = ReplaceFileWhole;   // how quorv.ini is written
    FileReplacer replaceLastDeal = SwapFileWhole;  // and hand.hnd, at every deal

    std::filesystem::path settingsFile() const { return dataDir / "quorv.ini"; }
    std::filesystem::path lastDealFile() const { return dataDir / "hand.hnd"; }
    std::filesystem::path pbnLog() const { return dataDir / "pbn" / "quorv.pbn"; }
    std::filesystem::path gibInput() const { return dataDir / "input.dat"; }
    std::filesystem::path resource(const std::filesystem::path& rel) const {
        return programDir / rel;
    }

    // The data folder is the program folder when it is writable, otherwise the
    // per-user data folder (created on demand). Chosen once at start-up.
    static Paths Choose(const std::filesystem::path& programDir,
                        const std::filesystem::path& userDataDir);
    // Both folders the same (tests use a temporary folder).
    static Paths At(const std::filesystem::path& dir) {
        return {dir, dir, ReplaceFileWhole, SwapFileWhole};
    }
};

// True when a file can be created in `dir`. The probe is a new file of a
// temporary name beside `kWriteProbeName`, removed at once.
inline constexpr const char* kWriteProbeName = ".quorv-write-test";
bool FolderWritable(const std::filesystem::path& dir);

// A temporary file of ours is written and renamed within a moment; one this
// old was left by a killed copy of the program, since a running copy would
// have had to stall for an hour between creating and renaming it. (A copy
// stalled that long only fails its save: its file is never touched.)
inline constexpr std::chrono::seconds kStrayTemporaryAge{3600};

// Removes, at start-up, the temporary files killed copies left in the data
// folder and the log's folder: only names that carry the program's mark
// (IsTemporaryName), never a user's file; returns how many were removed.
int RemoveStrayTemporaries(const Paths& paths, std::chrono::system_clock::time_point now =
                                                   std::chrono::system_clock::now());

}  // namespace quorv
