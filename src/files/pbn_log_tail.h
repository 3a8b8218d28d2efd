// The end of the log of finished deals as the writer left it: a kill during
// an append can stop the write part way (the kernel may stop a write between
// pages), leaving a game cut in the middle that claims a contract and a
// result with no play or score. Before it appends, the writer sets such a
// torn tail aside, keeping every byte of it.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.h"

namespace quorv {

// Where the torn tail of a log starts in `end`, the last bytes of the log
// (`whole`: all of it): the first line after the last empty line that is not
// a remark. npos when the log ends as the writer ends a game (with its empty
// line, or the header's remarks), or when `end` holds no empty line and is
// not the whole log: a tail that long was never one append of ours.
size_t TornTailStart(std::string_view end, bool whole);

// The torn tail as it is set aside: a remark line ("%") holding a comment that
// says what it is, with the tail's bytes inside, each "}" of them followed by
// a "{" that opens the comment again; then the empty line that ends a game.
// The game list and the loader read it as a remark, and no line of it as a
// tag, whatever braces the tail holds.
std::string SetAsideText(std::string_view torn);

// Where the set-aside keeps the tail until the log is mended: beside the log,
// under a name of the program's own that start-up leaves alone.
std::filesystem::path SetAsideJournal(const std::filesystem::path& log);

// How the set-aside writes over the torn tail: pwrite(2); a test puts in a
// write that stops part way, as a kill would.
using TailWrite = ssize_t (*)(int fd, const void* bytes, size_t count, off_t at);

// Looks at the end of the log open read-write as `fd`, locked by the caller,
// and sets a torn tail aside. First the tail goes to the journal, written
// whole or not at all; then the set-aside text is written over the tail, and
// the journal is removed. A kill at any moment leaves the torn log or the
// mended one, and while the journal stays the next look finishes its work
// (or, when the log has changed since, keeps the tail by appending its
// set-aside text). A write that fails (a full disk) puts the tail back and
// fails. `setAside` is set when a tail was set aside, now or by finishing a
// killed set-aside.
Status MendLogTail(int fd, const std::filesystem::path& log, bool& setAside,
                   TailWrite write = ::pwrite);

// MendLogTail on the log at `log`, opened and locked against other copies of
// the program for the time of it. A missing log is left missing.
Status MendLogTail(const std::filesystem::path& log, bool& setAside, TailWrite write = ::pwrite);

}  // namespace quorv
