// Writing the program's own files so that a failure, a second copy of the
// program or a kill never leaves a file half written. A failed write's status
// carries its errno (ENOSPC for a write that stops short), for the player's
// words (model/words.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/file_read.h"
#include "model/result.h"

namespace quorv {

// Replaces `file` whole: the bytes go to a temporary file of a name no other
// process uses, which then takes the file's place in one step. A failure leaves
// the old file; a reader sees the whole old file or the whole new one.
// The file keeps the permissions of the one it replaces; a new file gets 0666
// less the umask. The temporary file is named by TemporaryName; where the
// file system allows it (O_TMPFILE), it has no name until the bytes are
// written.
// On ext4 the rename over the old file also sends the new file's blocks to the
// disk, so a power cut leaves the old text or the new one.
Status ReplaceFileWhole(const std::filesystem::path& file, std::string_view bytes);

// The same for a file replaced at every deal: the temporary file and the file
// swap names and the old one is removed, which spares ext4's writing out (it
// costs far more than the write itself). A reader, a second copy or a kill
// still finds a whole file; after a power cut the file may come back empty.
// Where names cannot be swapped, or the file is new, it renames.
Status SwapFileWhole(const std::filesystem::path& file, std::string_view bytes);

// Swaps two names in one step, as renameat2 with RENAME_EXCHANGE: 0, else -1
// with errno set; null renames over the file instead.
using NameSwap = int (*)(const char* a, const char* b);
// Opens a file without a name in `folder` for writing, as open with O_TMPFILE:
// a descriptor, else -1 with errno set; null is O_TMPFILE itself. Where there
// is none, the bytes go to a named temporary.
using UnnamedOpen = int (*)(const char* folder);
Status ReplaceFileWholeWith(NameSwap swap, const std::filesystem::path& file,
                            std::string_view bytes, UnnamedOpen unnamed = nullptr);

// Appends the bytes to `file` in one write, so two appends never interleave.
// A write that stops short is taken back. Only a regular file (or a link to
// one) is appended to, made when missing: anything else at the name is
// refused in the opener's words (model/file_read.h), `refused` set to what
// stands there.
Status AppendWhole(const std::filesystem::path& file, std::string_view bytes,
                   FileRefusal* refused = nullptr);
// The same with the bytes made from the file once it is open: its size, and
// the descriptor it is appended through, to read it by (-1 when the file
// cannot be read).
Status AppendWhole(const std::filesystem::path& file,
                   const std::function<std::string(int fd, uint64_t size)>& bytesFor,
                   FileRefusal* refused = nullptr);

// The mark every temporary file of the program carries in its name: no name
// a user gives holds it, so what carries it can only be the program's own.
inline constexpr std::string_view kTemporaryMark = "~quorv-temp~";

// The name of a temporary file for `file`, beside it: a dot (the file is
// hidden; none is added to a name that starts with one), the file's name, the
// mark and six letters or digits drawn at random.
std::string TemporaryName(const std::filesystem::path& file);

// True when `name`, a name in a folder, is one TemporaryName gives.
bool IsTemporaryName(std::string_view name);

// Removes what killed writers left in `folder`: regular files (not links,
// folders or anything else) whose names carry the mark (IsTemporaryName),
// last written more than `age` before `now`. Nothing else is touched. Returns
// how many were removed.
int RemoveStrayTemporaries(const std::filesystem::path& folder, std::chrono::seconds age,
                           std::chrono::system_clock::time_point now);

// How the program replaces a file of its data folder; tests inject failures.
using FileReplacer = std::function<Status(const std::filesystem::path&, std::string_view)>;

}  // namespace quorv
