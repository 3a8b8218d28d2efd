// Opens a PBN file in the game list window through the window's own code, as
// Open PBN does, and reports the games listed and the time it took:
//   game_list_load FILE
// Runs under the offscreen platform unless another is set.
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "app/files/frm_games.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: game_list_load FILE\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quorv::Session s;
    quorv::frmGames games(s);
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = games.Form_Load(argv[1]);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games: %d\nseconds: %.2f\n", games.rowCount(), seconds);
    return loaded ? 0 : 1;
}
