#include "support/fake_view.h"

#include <random>

namespace quorv::test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("quorv-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestSession::TestSession() {
    s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
    s.view = &view;
    s.log = &log;
    s.randomTable.fill();
    s.game.resetForStartup();
}

}  // namespace quorv::test
