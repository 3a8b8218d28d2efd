// The PBN text of the log of finished deals (pbn/quorv.pbn): one game appended
// for every table scored.
#pragma once

#include <filesystem>
#include <string>

#include "files/pbn_log_note.h"
#include "model/result.h"

namespace quorv {

struct Game;

// Today's local date as "yyyy.mm.dd".
std::string LocalDate();

// The PBN text of the game in hand, every line ended by CR LF and the game by
// an empty line. Sets contractText, and dealShortName when it is too short.
std::string PbnGameText(Game& g, const std::string& date);

// Where a file ended after the writer's own last append. Up to there the file
// is known to be outside any comment, so the next append need only look at
// what was added since, not read a long log back to its start every deal.
struct PbnFileEnd {
    std::filesystem::path path;
    uintmax_t size = 0;
    std::string tail;  // the last bytes written, to see the file is still ours
    // The file kept open after the append, and what fstat told of it then.
    // While the path still names that file with that size and those times,
    // nobody has written it since: the next game goes in with no reopen and
    // no read.
    int fd = -1;
    int noteFd = -1;  // the log's note file (files/pbn_log_note.h), kept open too
    uintmax_t device = 0, inode = 0;
    int64_t modifiedNs = 0, changedNs = 0;

    PbnFileEnd() = default;
    PbnFileEnd(const PbnFileEnd&) = delete;
    PbnFileEnd& operator=(const PbnFileEnd&) = delete;
    ~PbnFileEnd() { forget(); }
    // Nothing known; the file is closed.
    void forget();
};

// Appends one game's text (UTF-8, ended by its empty line) to a PBN file in
// ISO-8859-1: the header first when the file is missing or under 10 bytes,
// else whatever closes the file's last game. Anything but a regular file at
// the name is refused, `refused` set to what stands there and the status in
// the opener's words.
Status AppendPbnGame(const std::filesystem::path& path, const std::string& gameText,
                     FileRefusal* refused = nullptr);

// What an append to the log has to tell besides its status.
struct LogAppendNews {
    bool tailSetAside = false;  // a torn game at the log's end was set aside
    // The game went in without its note: what stands at the note's name
    // (LogNotePath), or why it cannot be written. Only for a game written.
    FileRefusal noteLeftOut;
    // What stands at the log's name when it holds no regular file.
    FileRefusal logRefused;
};

// AppendPbnGame for the log, under the log's lock and with its note
// (files/pbn_log_note.h): what a killed append of the program left unfinished
// is put right first. A note that cannot be kept, but for want of room,
// leaves the game to go in without it. `known`, when given, is read and
// updated; `news`, when given, is filled.
Status AppendLogGame(const std::filesystem::path& path, const std::string& gameText,
                     PbnFileEnd* known, LogAppendNews* news = nullptr,
                     const LogWrites& io = LogWrites());

// Appends the game to the log at `path` (folder and header made when
// missing), in ISO-8859-1, with AppendLogGame.
Status AppendDealToPbn(Game& g, const std::filesystem::path& path, const std::string& date,
                       PbnFileEnd* known = nullptr, LogAppendNews* news = nullptr,
                       const LogWrites& io = LogWrites());

}  // namespace quorv
