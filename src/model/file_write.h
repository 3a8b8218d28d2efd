// Writing the program's own files so that a failure, a second copy of the
// program or a kill never leaves a file half written.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "model/result.h"

namespace quorv {

// Replaces `file` whole: the bytes go to a temporary file of a name no other
// process uses, which then takes the file's place in one step. A failure leaves
// the old file; a reader sees the whole old file or the whole new one.
Status ReplaceFileWhole(const std::filesystem::path& file, std::string_view bytes);

// Swaps two names in one step, as renameat2 with RENAME_EXCHANGE: 0, else -1
// with errno set. ReplaceFileWhole swaps with renameat2; where that is not
// supported, or the file is new, it renames.
using NameSwap = int (*)(const char* a, const char* b);
Status ReplaceFileWholeWith(NameSwap swap, const std::filesystem::path& file,
                            std::string_view bytes);

// Appends the bytes to `file` in one write, so two appends never interleave.
// A write that stops short is taken back.
Status AppendWhole(const std::filesystem::path& file, std::string_view bytes);

// How the program replaces a file of its data folder; tests inject failures.
using FileReplacer = std::function<Status(const std::filesystem::path&, std::string_view)>;

}  // namespace quorv
