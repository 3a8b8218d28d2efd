// quorv.ini: 211 positional lines, CR LF, numbers written as "-1 " or " 0 ",
// the PBN folder whole on the last line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_write.h"
#include "model/result.h"
#include "settings/settings.h"

namespace quorv {

constexpr int kSettingsLines = 211;
constexpr int kWindowStateLine = 209;
constexpr int kPbnFolderLine = 211;

// A settings file as read. A missing file, a value that is missing, not a
// number or out of its range, and an exclusive group without exactly one
// switch on each take their defaults; the rest still loads.
struct SettingsLoad {
    Settings settings;
    bool fileFound = false;
    std::string error;                // the file exists but could not be read
    std::vector<int> defaultedLines;  // 1-based, in order
    // The wrong number of lines, or values failing their checks on more than
    // a few lines: the file is not trusted at all.
    bool damaged = false;
    std::filesystem::path setAsideAs;  // where a damaged file was moved
};

// More lines than this failing their checks make the whole file damaged.
constexpr int kFewDamagedLines = 3;

// Brings every side window's place onto the screen area given in twips, so at
// least a corner of the window can be seen and moved.
void BringWindowsOnScreen(Settings& settings, int left, int top, int width, int height);

// The bytes of the file; line 209 holds `windowStateNow` (the main window's
// state at the moment of writing), not settings.windowState.
std::string FormatSettings(const Settings& settings, int windowStateNow);
SettingsLoad ParseSettings(std::string_view text, const std::string& programFolder);

// The most bytes a settings file is read to: 211 short lines and a folder.
constexpr size_t kMostSettingsBytes = 64 * 1024;

// A damaged file is renamed to its name followed by ".bad" and the defaults
// are used. A FIFO, a device or a file too large to be one of ours is damaged
// and is not read.
SettingsLoad LoadSettings(const std::filesystem::path& file, const std::string& programFolder);
// Writes a temporary file beside `file` and renames it over the old one: a
// failed save leaves the old file whole.
Status SaveSettings(const std::filesystem::path& file, const Settings& settings, int windowStateNow,
                    const FileReplacer& write = ReplaceFileWhole);

// The side windows' default places for a screen of the given size in twips.
void SetDefaultPositions(Settings& settings, int screenWidth, int screenHeight);

}  // namespace quorv
