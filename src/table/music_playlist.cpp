/*
 * Lists a folder's .mid files, with the extension matched in any letter case, sorted by file name,
 * and then hands them out in turn, wrapping to the first after the last.
 */
#include "table/music_playlist.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace quorv {

namespace {

bool IsMidi(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".mid";
}

}  // namespace

void MusicPlaylist::load(const std::filesystem::path& folder) {
    tunes_.clear();
    next_ = 0;
    std::error_code ec;
    // Listing errors end the loop without throwing, so a missing folder leaves no tunes; a file
    // whose type can't be read is skipped.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fileEc;
        if (it->is_regular_file(fileEc) && IsMidi(it->path())) tunes_.push_back(it->path());
    }
    std::sort(tunes_.begin(), tunes_.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
}

std::filesystem::path MusicPlaylist::next() {
    if (tunes_.empty()) return {};
    if (next_ >= tunes_.size()) next_ = 0;
    return tunes_[next_++];
}

}  // namespace quorv
