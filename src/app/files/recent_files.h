// The six PBN files opened last, newest first, and their place in the
// per-user settings store.
#pragma once

#include <array>
#include <string>

class QSettings;

namespace quorv {

constexpr int kRecentFiles = 6;
// Entry 0 is the newest; an empty text is a free entry.
using RecentFileList = std::array<std::string, kRecentFiles>;

// Puts `path` at the top, the empty entries first dropped from between the
// others. Paths are compared as exact texts.
void AddRecentFile(RecentFileList& list, const std::string& path);

// Section "Recent Files", keys "RecentFile1" to "RecentFile6". When the first
// key is empty or missing the whole list reads as empty.
RecentFileList ReadRecentFiles(QSettings& store);
// All six keys, a free entry as the empty text.
void WriteRecentFiles(QSettings& store, const RecentFileList& list);

// The menu caption of entry n (1 to 6): "&n  path".
std::string RecentFileCaption(int n, const std::string& path);

}  // namespace quorv
