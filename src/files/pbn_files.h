// The PBN file in hand: its lines, its game list, the game chosen last and the
// texts of the game loaded last.
#pragma once

#include <filesystem>
#include <string>

#include "files/pbn_reader.h"

namespace quorv {

struct PbnFiles {
    std::filesystem::path fileName;
    PbnLineStore store;
    GameList list;
    int selectedGameIndex = -1;
    std::string annotationText;  // the commentary of the game loaded last
    std::string gameText;        // its lines as the file holds them, CR LF ended
};

}  // namespace quorv
