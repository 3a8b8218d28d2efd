// lin_convert IN_DIR OUT_DIR: converts every LIN file of IN_DIR into PBN files
// in OUT_DIR (created when missing; existing files replaced) and prints the
// boards written and the boards per second.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "files/lin_converter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lin_convert IN_DIR OUT_DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    if (!std::filesystem::is_directory(argv[2])) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }
    quorv::LinMemoryUi ui;
    ui.onAsk = [](const std::string&) { return true; };
    quorv::LinConverter conv(ui);
    conv.Form_Load(argv[1], "");
    conv.state().outputFolder = argv[2];
    const auto start = std::chrono::steady_clock::now();
    conv.cmdConvertAll_Click();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& r : ui.reports) std::cerr << r;
    const int boards = conv.boardsWritten();
    std::printf("boards: %d\n", boards);
    std::printf("boards/s: %.0f\n", seconds > 0 ? boards / seconds : 0.0);
    return 0;
}
