#include "flow/play_flow.h"

#include "flow/session.h"

namespace quorv {

void PlayCard(Session&) {}

}  // namespace quorv
