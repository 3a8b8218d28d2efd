/*
 * Holds start-up steps that need no window: the program title, taking a PBN path from the command
 * line and checking whether it can be opened, setting the run's starting flags, and finding
 * resource folders that are missing or empty. The checks only look at names and the file system,
 * and problems are reported through the view's message box.
 */
#include "flow/startup.h"

#include <cctype>

#include "files/game_list.h"
#include "flow/session.h"
#include "model/file_probe.h"
#include "model/words.h"
#include "table/table_controls.h"
#include "table/table_texts.h"

namespace quorv {

std::string ProgramTitle() { return std::string("Quorvantile V") + kVersionText; }

std::optional<std::string> CommandLineFile(const std::string& commandLine) {
    if (commandLine.empty()) return std::nullopt;
    if (commandLine.front() != '"') return commandLine;
    if (commandLine.size() < 2) return std::nullopt;
    // Drops the first and last characters without checking that the last one is a quote: "a.pbn"
    // gives a.pbn.
    std::string inner = commandLine.substr(1, commandLine.size() - 2);
    if (inner.empty()) return std::nullopt;
    return inner;
}

namespace {

bool NamesPbnFile(const std::string& file) {
    if (file.size() < 3) return false;
    // Compares only the last three characters, uppercased, so a.pbn and A.Pbn both pass.
    std::string tail = file.substr(file.size() - 3);
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tail == "PBN";
}

}  // namespace

bool CommandLineOpensViewer(const std::string& file, const FileProbe& probe) {
    return NamesPbnFile(file) && FileExists(file, probe);
}

std::optional<std::string> CommandLineRefusal(const std::string& file, Language lang) {
    if (!NamesPbnFile(file)) return std::nullopt;
    const std::optional<FileRefusal> why = GameFileRefusal(file);
    if (!why) return std::nullopt;
    return ReadRefusalText(lang, *why, file);
}

void SetRunStartValues(Session& s) {
    s.game.resetForStartup();
    // Play and auction start stopped and unpaced; the card back and table colour come from
    // s.settings as they stand at the call.
    s.run.playStopped = true;
    s.run.playPaced = false;
    s.run.auctionStopped = true;
    s.game.helpKey = "Main window";
    SetCardBack(s.table, s.settings.cardBack);
    UseTableColor(s.table, s.settings.desktopColor);
}

}  // namespace quorv

namespace quorv {

std::vector<std::filesystem::path> MissingResourceFolders(const std::filesystem::path& programDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> missing;
    for (const char* rel : {"cards/backs", "cards/medium", "cards/small", "wav", "wav/e", "wav/f",
                            "wav/i", "mid", "help/en", "help/fr", "help/it"}) {
        const fs::path dir = programDir / rel;
        std::error_code ec;
        bool any = false;
        // A folder counts as present only when it opens and holds a regular file directly inside
        // it; an open or read error ends the scan.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) {
                any = true;
                break;
            }
        if (!any) missing.push_back(dir);
    }
    std::error_code ec;
    // The short-circuit asks for the size only of an existing regular file; a missing or empty
    // calls.bmp adds the program folder itself.
    if (!fs::is_regular_file(programDir / "calls.bmp", ec) ||
        fs::file_size(programDir / "calls.bmp", ec) == 0)
        missing.push_back(programDir);
    return missing;
}

void ReportMissingResources(Session& s) {
    const auto missing = MissingResourceFolders(s.paths.programDir);
    if (missing.empty()) return;
    std::vector<std::string> folders;
    for (const auto& dir : missing) folders.push_back(dir.string());
    s.view->message(MissingResourcesText(s.language(), folders), ProgramTitle());
}

}  // namespace quorv
