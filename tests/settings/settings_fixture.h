// Settings values and file bytes shared by the codec's tests and the session's.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace quorv::test::settings_fixture {

// A program path shared by the tests; nothing here opens or reads it.
inline const std::string kProgram = "/opt/quorvantile";

// Reads the whole file in binary mode, so CR LF pairs reach the test unchanged.
inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Splits text whose lines each end in CR LF: "a\r\n\r\nb\r\n" gives {"a", "", "b"}, with empty
// lines kept as empty strings.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Appends CR LF after each line, so JoinLines(Lines(x)) gives back x for such text.
inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// A settings value far from the defaults wherever a field allows it.
inline Settings Unusual() {
    // The folder path holds a comma and blanks, characters that a field separator or trimming
    // could split or lose.
    Settings s = DefaultSettings("C:\\Users\\me, myself\\pbn");
    s.musicOn = false;
    s.speechOn = false;
    s.rubberMode = false;
    s.mitchellMode = true;
    s.allowTakeback = true;
    s.cardsTopDown = false;
    s.pairsScoring = 2;
    s.delaySeconds = 10;
    s.systemWeA = 0;
    s.systemTheyB = 1;
    // Flips gerber in every system, so each set differs from the default whatever that default is.
    for (auto& set : s.systems) set[conv::gerber] = !set[conv::gerber];
    s.systems[1][conv::twoDiamondsFlannery] = false;
    s.systems[1][conv::twoBidsNatural] = true;
    s.columns[0] = {true, true, 600, 0, 0};
    s.columns[3] = {false, true, 1, 0, 1};
    s.cardBack = 8;
    s.desktopColor = 0xFFFFFF;
    // Negative and large window values, to test the signs and widths of numbers.
    s.gamesWindow = {-1, -1167};
    s.commentWindow = {0, 123456};
    s.language = Language::Italian;
    s.windowState = kWindowMinimised;
    s.showPlayedCards = false;
    return s;
}

}  // namespace quorv::test::settings_fixture
