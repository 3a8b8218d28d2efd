#include "flow/startup.h"

#include <cctype>
#include <cstdlib>
#include <regex>

#include "flow/session.h"
#include "model/file_probe.h"
#include "model/numbers.h"
#include "table/table_controls.h"

namespace quorv {

std::string ProgramTitle() { return std::string("Quorvantile V") + kVersionText; }

std::optional<std::string> CommandLineFile(const std::string& commandLine) {
    if (commandLine.empty()) return std::nullopt;
    if (commandLine.front() != '"') return commandLine;
    if (commandLine.size() < 2) return std::nullopt;
    std::string inner = commandLine.substr(1, commandLine.size() - 2);
    if (inner.empty()) return std::nullopt;
    return inner;
}

bool CommandLineOpensViewer(const std::string& file, const FileProbe& probe) {
    if (file.size() < 3 || !FileExists(file, probe)) return false;
    std::string tail = file.substr(file.size() - 3);
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tail == "PBN";
}

int ParseDelayAnswer(const std::string& answer, int current) {
    std::string head = Left(answer, 4);
    if (head.empty()) return current;
    // Blanks inside the number are ignored; an exponent counts, as in "1e99".
    std::string compact;
    for (char c : head)
        if (c != ' ' && c != '\t') compact += c;
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    std::smatch m;
    double value = 0;
    if (std::regex_search(compact, m, number)) {
        std::string text = m.str(0);
        for (char& c : text)
            if (c == 'd' || c == 'D') c = 'e';
        value = std::strtod(text.c_str(), nullptr);
    }
    if (value <= 0) return 0;
    if (value >= 10) return 10;
    return static_cast<int>(RoundHalfEven(value));
}

std::string ExitQuestion(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "vuoi uscire dal programma ?";
        case Language::French:
            return "voulez-vous quitter ?";
        default:
            return "are you sure ?";
    }
}

std::string ViewerCaption(bool viewerOn, Language lang) {
    const char* state = viewerOn ? "OFF" : "ON";
    switch (lang) {
        case Language::Italian:
            return std::string("&Imposta Viewer ") + state;
        case Language::French:
            return std::string("&PBN Viewer ") + state;
        default:
            return std::string("&Set PBN Viewer ") + state;
    }
}

std::string DelayTitle(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "Imposta ritardo";
        case Language::French:
            return "... ? ";
        default:
            return "Set delay";
    }
}

std::string DelayPrompt(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "Introdurre il ritardo (0..10)";
        case Language::French:
            return "Introduire le ... s'il vous plaît (0..10)";
        default:
            return "Input delay value (0..10)";
    }
}

void SetRunStartValues(Session& s) {
    s.game.resetForStartup();
    s.run.playStopped = true;
    s.run.playPaced = false;
    s.run.auctionStopped = true;
    s.game.helpKey = "Main window";
    SetCardBack(s.table, s.settings.cardBack);
    SetTableColor(s.table, s.settings.desktopColor);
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
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) {
                any = true;
                break;
            }
        if (!any) missing.push_back(dir);
    }
    std::error_code ec;
    if (!fs::is_regular_file(programDir / "calls.bmp", ec) ||
        fs::file_size(programDir / "calls.bmp", ec) == 0)
        missing.push_back(programDir);
    return missing;
}

void ReportMissingResources(Session& s) {
    const auto missing = MissingResourceFolders(s.paths.programDir);
    if (missing.empty()) return;
    const Language lang = s.language();
    std::string text = lang == Language::Italian
                           ? "Mancano dei file del programma (carte, suoni, musica o aiuto) in:"
                       : lang == Language::French
                           ? "Des fichiers du programme (cartes, sons, musique ou aide) manquent "
                             "dans :"
                           : "Some of the program's files (cards, sounds, music or help) are "
                             "missing in:";
    for (const auto& dir : missing) text += "\n" + dir.string();
    s.view->message(text, ProgramTitle());
}

}  // namespace quorv
