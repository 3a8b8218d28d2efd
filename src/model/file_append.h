// Appending through a descriptor the caller keeps open (model/file_write.h
// has the whole-file forms).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "model/result.h"

namespace quorv {

// AppendWhole through a descriptor opened with O_APPEND; `file` names it in
// messages. A write that stops short is taken back and fails as no room
// (ENOSPC). `write` is write(2); a test puts in one that stops part way.
using WriteCall = ssize_t (*)(int fd, const void* bytes, size_t count);
Status AppendWholeTo(int fd, const std::filesystem::path& file, std::string_view bytes,
                     WriteCall write = ::write);

}  // namespace quorv
