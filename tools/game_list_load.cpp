// Opens a PBN file in the game list window through the window's own code, as
// Open PBN does, and reports the games listed, the time to the list and the
// peak memory of the process, also as a multiple of the file's size:
//   game_list_load FILE
// Runs under the offscreen platform unless another is set.
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>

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
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    std::error_code ec;
    const double fileMb = static_cast<double>(std::filesystem::file_size(argv[1], ec)) / (1 << 20);
    std::printf("peak MB: %.0f (%.2f x the file)\n", peakMb,
                !ec && fileMb > 0 ? peakMb / fileMb : 0.0);
    return loaded ? 0 : 1;
}
