// What the session keeps of the link to GIB: the console, the dialogue's
// state, the latest explanation and the deal in which GIB failed.
#pragma once

#include <optional>
#include <string>

#include "flow/gib_console.h"
#include "gib/dialogue.h"

namespace quorv {

// What the session keeps of the link for the whole run.
struct GibLink {
    GibConsole* console = nullptr;  // none: GIB is never asked
    GibDialogue dialogue;
    bool executing = false;   // bExecute: our engine process runs
    std::string explanation;  // the latest "I bid" text
    // The deal (its auction run) in which GIB failed: the own engines play the
    // rest of it; the next deal, or Start GIB, asks GIB again.
    std::optional<int> failedInRun;
};

}  // namespace quorv
