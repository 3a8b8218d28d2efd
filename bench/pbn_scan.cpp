// Lists the games of a PBN file as the game list window does and reports the games, the speed and
// the peak memory as a multiple of the file's size:
//   pbn_scan FILE
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "files/pbn_reader.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pbn_scan FILE\n");
        return 2;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    quorv::PbnLineStore store;
    quorv::GameList list;
    quorv::Status st = quorv::ReadGameList(argv[1], true, store, list);
    if (!st.ok()) {
        std::fprintf(stderr, "%s\n", st.error.c_str());
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games: %zu\n", list.rows.size());
    std::printf("MB/s: %.1f\n", seconds > 0 ? static_cast<double>(size) / 1e6 / seconds : 0.0);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "peak memory: %.2f x the file\n",
        size > 0 ? static_cast<double>(usage.ru_maxrss) * 1024 / static_cast<double>(size) : 0.0);
    return 0;
}
