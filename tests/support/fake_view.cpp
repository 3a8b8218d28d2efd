/*
 * Wires a session to the fake view and recording log, with files in a temporary folder.
 */
#include "support/fake_view.h"

namespace quorv::test {

TestSession::TestSession() {
    s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
    s.view = &view;
    s.log = &log;
    s.randomTable.fill();
    s.game.resetForStartup();
}

}  // namespace quorv::test
