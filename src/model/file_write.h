// Writing the program's own files so that a failure, a second copy of the
// program or a kill never leaves a file half written.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "model/result.h"

namespace quorv {

// Replaces `file` whole: the bytes go to a temporary file of a name no other
// process uses, which is then renamed over it. A failure leaves the old file.
Status ReplaceFileWhole(const std::filesystem::path& file, std::string_view bytes);

// Appends the bytes to `file` in one write, so two appends never interleave.
// A write that stops short is taken back.
Status AppendWhole(const std::filesystem::path& file, std::string_view bytes);

// How the program replaces a file of its data folder; tests inject failures.
using FileReplacer = std::function<Status(const std::filesystem::path&, std::string_view)>;

}  // namespace quorv
