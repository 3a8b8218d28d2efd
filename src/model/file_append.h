// Appending through a descriptor the caller keeps open (model/file_write.h
// has the whole-file forms).
#pragma once

#include <filesystem>
#include <string_view>

#include "model/result.h"

namespace quorv {

// AppendWhole through a descriptor opened with O_APPEND; `file` names it in
// messages. A write that stops short is taken back.
Status AppendWholeTo(int fd, const std::filesystem::path& file, std::string_view bytes);

}  // namespace quorv
