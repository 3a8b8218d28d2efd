// The parts of start-up, exit and the menu commands that need no window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/file_probe.h"
#include "model/helpers.h"
#include "model/types.h"

namespace quorv {

struct Session;

inline constexpr const char* kVersionText = "5.0";
// "Quorvantile V5.0": the window title and the title of its message boxes.
std::string ProgramTitle();

// The whole command line taken as one path: a leading double quote removes the
// first and the last character. Empty (or a lone quote) gives nothing.
std::optional<std::string> CommandLineFile(const std::string& commandLine);
// True when the command-line file exists and its name ends in "PBN" in any case.
bool CommandLineOpensViewer(const std::string& file, const FileProbe& probe = ProbeFile);
// Why a PBN name is not opened, when something holds it that the game list
// will not read (a FIFO, a device, a folder, a file too large or that cannot
// be read): the words Load PBN says in `lang`. Nothing for a name that leads
// nowhere or ends otherwise, which start-up passes over without a word.
std::optional<std::string> CommandLineRefusal(const std::string& file, Language lang);

// The folders of the program's pictures, sounds, tunes and help pages that are
// missing or hold no file (calls.bmp is looked for in the program folder).
std::vector<std::filesystem::path> MissingResourceFolders(const std::filesystem::path& programDir);
// Says once, naming the folders, that some of the program's files are missing.
void ReportMissingResources(Session& s);

// The starting values of every run (whether or not a settings file exists).
void SetRunStartValues(Session& s);

}  // namespace quorv
