// The note the writer keeps beside the log of finished deals while it writes
// to it. A kill can stop an append part way (the kernel may stop a write
// between pages), leaving a game cut in the middle that claims a contract and
// a result with no play or score. Before each append the writer notes where
// it starts and every byte it will write, and removes the note once the
// append is whole; a note still standing at the next append names exactly
// the bytes a killed append left, and only those are set aside. Without a
// note nothing is set aside: whatever else the log holds, a user's games
// among them, stays as it is. The note's file stays beside the log and is
// written in place: its first byte tells whether a note stands ("+") or not
// ("-"), so noting an append and clearing it cost a few bytes written, not a
// file made and removed.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/file_read.h"
#include "model/result.h"

namespace quorv {

// Where the note of the log at `log` lives: beside it, under a name of the
// program's own that start-up leaves alone.
std::filesystem::path LogNotePath(const std::filesystem::path& log);

struct LogNote {
    enum class Kind {
        Append,    // an append under way: `bytes` all it writes, from `start`
        SetAside,  // the set-aside of a killed append: `bytes` the torn part at `start`
    };
    Kind kind = Kind::Append;
    uint64_t start = 0;
    // Append: how many first bytes are the header of a new log or what closes
    // the log's last game; they are the program's own and stay in place.
    uint64_t kept = 0;
    std::string bytes;
};

// The text of a standing note, and the note read back from a note file's
// bytes: false for a cleared note and for anything that is not a whole note (a
// note a kill cut short was written before its append began, so it names
// nothing). Bytes after the note, left by a longer one before it, are not
// read.
std::string LogNoteText(const LogNote& note);
bool ReadLogNote(std::string_view text, LogNote& note);

// The torn part as it is set aside: a remark line that says what it is, then
// every line of the torn part behind a "%", so every reader of PBN skips it,
// whether it skips a "%" line whole or reads its braces; each "{" of it is
// followed by a "}" so no comment stays open for the program's own reader.
// Every byte of the torn part stands in it, in order.
std::string SetAsideText(std::string_view torn);

// How the log and its note are written: pwrite(2) and write(2); a test puts
// in writes that stop part way, as a kill or a full disk would.
struct LogWrites {
    ssize_t (*pwrite)(int fd, const void* bytes, size_t count, off_t at) = ::pwrite;
    ssize_t (*write)(int fd, const void* bytes, size_t count) = ::write;
};

// The note file of the log at `log`, opened read-write (made when missing).
// Only a regular file of that name is a note: a link there is never
// followed, and a link, a FIFO or a folder is refused in the opener's words
// (model/file_read.h), as is a file that cannot be written (errno set).
OpenedFile OpenLogNote(const std::filesystem::path& log);

// Makes `note` the standing note of the note file open as `fd`, in one
// write: a kill leaves the old note, cleared, or a new one whose fingerprint
// tells whether it is whole. False, `why` and errno set, when it cannot be
// written.
bool WriteLogNote(int fd, const LogNote& note, const LogWrites& io, std::string& why);

// Clears the standing note (it stays on disk, marked cleared); by the log's
// name, only in a note OpenLogNote would open.
void ClearLogNote(int fd, const LogWrites& io = LogWrites());
void ClearLogNote(const std::filesystem::path& log);

// Before an append to the log open read-write as `fd`, locked by the caller:
// what a note still standing names is put right. An append that stopped in
// the header, in what closes the last game or in the empty line that ends its
// own is completed; one that stopped inside its game has the torn part set
// aside: first the note becomes a note of
// the set-aside (written whole or not at all), then the set-aside text is
// written over the torn part and the note removed. A kill at any moment leaves
// the log and a note that the next look finishes from (a log changed since
// keeps the torn part by appending its set-aside text); a write that fails (a
// full disk) puts the torn part back and fails, the note kept. A note that no
// longer matches the log is dropped. `setAside` is set when a torn part was
// set aside, now or by finishing a killed set-aside. Only a note OpenLogNote
// would open is read: a link at its name names nothing.
Status MendLog(int fd, const std::filesystem::path& log, bool& setAside,
               const LogWrites& io = LogWrites());

// MendLog on the log at `log`, opened and locked against other copies of the
// program for the time of it. A missing log is left missing.
Status MendLog(const std::filesystem::path& log, bool& setAside, const LogWrites& io = LogWrites());

}  // namespace quorv
