// The background tunes: the .mid files of the music folder in file-name
// order, played one after another and from the first again after the last.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace quorv {

class MusicPlaylist {
  public:
    // Takes the listing of the folder; a missing folder gives no tunes.
    void load(const std::filesystem::path& folder);
    bool empty() const { return tunes_.empty(); }
    const std::vector<std::filesystem::path>& tunes() const { return tunes_; }
    // The first tune after load, then each in turn; empty when there is none.
    std::filesystem::path next();

  private:
    std::vector<std::filesystem::path> tunes_;
    std::size_t next_ = 0;
};

}  // namespace quorv
