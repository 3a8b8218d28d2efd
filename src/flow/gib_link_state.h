// What the session keeps of the link to GIB: the console, the dialogue's
// state and the latest explanation.
#pragma once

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
};

}  // namespace quorv
