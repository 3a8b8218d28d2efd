// The log's note: only what an append of the program left unfinished is set
// aside, in lines every PBN reader skips, and no kill or full disk at any
// write loses a byte.
#include "files/pbn_log_note.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/pbn_fixture.h"
#include "files/pbn_log.h"
#include "files/pbn_reader.h"
#include "model/words.h"
#include "support/bounded_child.h"
#include "support/file_size_limit.h"
#include "support/name_swapper.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

using test::BoardsInList;
using test::GamesSkippingRemarks;
using test::ReadAll;

const std::string& kHeader = test::kLogHeader;

// A whole game as the log holds it, with braces in a name.
std::string GameText(int board) {
    return "[Event \"Computer\"]\r\n[Board \"" + std::to_string(board) +
           "\"]\r\n[North \"a}b{c\"]\r\n[Deal \"N:AKQJT98765432... .AKQJT98765432.. "
           "..AKQJT98765432. ...AKQJT98765432\"]\r\n[Declarer \"N\"]\r\n[Contract \"7S\"]\r\n"
           "[Result \"13\"]\r\n[Play \"E\"]\r\nH2 SA D2 C2 \r\n[Score \"NS 1510\"]\r\n\r\n";
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// True when every byte of `part` stands in `whole`, in its order.
bool KeptInOrder(std::string_view part, std::string_view whole) {
    size_t at = 0;
    for (const char c : part) {
        at = whole.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

// Writes that stop at the `call`-th write, after none, one, half, all but one
// or all of its bytes; then the process is killed, or every later write
// fails as on a full disk.
struct Stop {
    int call = 0;
    int part = 0;  // 0 none, 1 one byte, 2 half, 3 all but one, 4 all
    bool kill = true;
};
Stop stop;
int calls = 0;
bool full = false;

template <class Real>
ssize_t Step(size_t n, Real real) {
    if (full) {
        errno = ENOSPC;
        return -1;
    }
    if (++calls < stop.call) return real(n);
    const size_t parts[] = {0, 1, n / 2, n > 0 ? n - 1 : 0, n};
    const size_t m = std::min(n, parts[stop.part]);
    const ssize_t w = m > 0 ? real(m) : 0;
    if (stop.kill) ::raise(SIGKILL);
    full = true;
    if (w <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return w;
}
ssize_t StopPwrite(int fd, const void* bytes, size_t n, off_t at) {
    return Step(n, [&](size_t m) { return ::pwrite(fd, bytes, m, at); });
}
ssize_t StopWrite(int fd, const void* bytes, size_t n) {
    return Step(n, [&](size_t m) { return ::write(fd, bytes, m); });
}
LogWrites Stopping(Stop s) {
    stop = s;
    calls = 0;
    full = false;
    return LogWrites{StopPwrite, StopWrite};
}

// Appends a game in a child process that the stop kills; true when the stop
// came (the append did not run to its end).
bool KilledAppend(const std::filesystem::path& log, const std::string& game, Stop s) {
    const test::ChildEnd end = test::RunBounded([&] {
        LogAppendNews news;
        return AppendLogGame(log, game, nullptr, &news, Stopping(s)).ok() ? 0 : 1;
    });
    EXPECT_TRUE(end.signal == SIGKILL || (end.exited && end.code == 0)) << end.describe();
    return end.signal == SIGKILL;
}

// True when the log ends with the game, but maybe for line ends: what a
// killed append must have written for its game to stay a game.
bool WholeAtEnd(std::string log, std::string game) {
    for (std::string* text : {&log, &game})
        while (!text->empty() && (text->back() == '\r' || text->back() == '\n')) text->pop_back();
    return log.ends_with(game);
}

TEST(PbnLogNote, ANoteReadsBackWholeAndNothingLessIsANote) {
    for (const LogNote& note : {LogNote{LogNote::Kind::Append, 1234, 4, "\r\n\r\n" + GameText(2)},
                                LogNote{LogNote::Kind::SetAside, 77, 0, "[Event \"x\"]\r\n[Res"}}) {
        const std::string text = LogNoteText(note);
        LogNote back;
        ASSERT_TRUE(ReadLogNote(text, back));
        EXPECT_EQ(back.kind, note.kind);
        EXPECT_EQ(back.start, note.start);
        EXPECT_EQ(back.kept, note.kept);
        EXPECT_EQ(back.bytes, note.bytes);
        // What a longer note before it left after it is not read.
        ASSERT_TRUE(ReadLogNote(text + "[Event \"old\"]\r\n", back));
        EXPECT_EQ(back.bytes, note.bytes);
        // A note a kill cut short, or one changed by a byte, names nothing.
        for (size_t n = 0; n < text.size(); ++n)
            EXPECT_FALSE(ReadLogNote(text.substr(0, n), back)) << "cut at " << n;
        for (size_t i = 0; i < text.size(); ++i) {
            std::string changed = text;
            changed[i] = static_cast<char>(changed[i] ^ 0x01);
            EXPECT_FALSE(ReadLogNote(changed, back)) << "byte " << i;
        }
    }
}

TEST(PbnLogNote, ASetAsideIsRemarkLinesThatKeepEveryByteAndLeaveNoCommentOpen) {
    const std::string game = GameText(2);
    const std::string cases[] =
        {
            game.substr(0, game.find("[Result")),
            game.substr(0, game.find("a}b{c") + 3),  // inside an open brace
            game.substr(0, game.find("[Deal") + 1),
            game.substr(0, game.find("\r\n") + 1),  // between a CR and its LF
            "[Event \"x\"]\n[Board \"9\"]\n[Deal \"N:{",
            "a line\ra lone CR\r\rtwo\r\n{",
            "}",
        };
    for (const std::string& torn : cases) {
        SCOPED_TRACE(testing::PrintToString(torn));
        const std::string text = SetAsideText(torn);
        EXPECT_TRUE(KeptInOrder(torn, text));
        EXPECT_TRUE(text.ends_with("\r\n"));
        // Every line, whatever ends it (LF, CR LF, a lone CR), is a remark.
        for (size_t at = 0; at < text.size();) {
            EXPECT_EQ(text[at], '%') << "a line at " << at;
            size_t e = at;
            while (e < text.size() && text[e] != '\n' &&
                   !(text[e] == '\r' && e + 1 < text.size() && text[e + 1] != '\n' &&
                     text[e + 1] != '\r'))
                ++e;
            at = e + 1;
        }
        // Between two games of a log, every reader sees the two games alone.
        test::TempDir dir;
        const auto log = dir.path() / "quorv.pbn";
        Write(log, kHeader + GameText(1) + text + GameText(3));
        EXPECT_EQ(BoardsInList(log), (std::vector<std::string>{"1", "3"}));
        EXPECT_EQ(BoardsInList(log, false), (std::vector<std::string>{"1", "3"}));
        EXPECT_EQ(GamesSkippingRemarks(ReadAll(log)), 2);
    }
}

TEST(PbnLogNote, AKillAtAnyWriteOfAnAppendOrOfItsSetAsideLosesNothing) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    int runs = 0;
    // The second game's append killed at each of its writes, then the third's,
    // then a fourth appended by a run that is not killed.
    for (int call2 = 1;; ++call2) {
        bool reached2 = false;
        for (int part2 = 0; part2 <= 4; ++part2) {
            for (int call3 = 1;; ++call3) {
                bool reached3 = false;
                for (int part3 = 0; part3 <= 4; ++part3) {
                    SCOPED_TRACE("second game stopped at write " + std::to_string(call2) +
                                 " part " + std::to_string(part2) + ", third at write " +
                                 std::to_string(call3) + " part " + std::to_string(part3));
                    std::filesystem::remove(log);
                    ASSERT_TRUE(AppendLogGame(log, GameText(1), nullptr).ok());
                    const std::string first = ReadAll(log);
                    reached2 |= KilledAppend(log, GameText(2), Stop{call2, part2});
                    const std::string after2 = ReadAll(log);
                    const bool whole2 = WholeAtEnd(after2, GameText(2));
                    reached3 |= KilledAppend(log, GameText(3), Stop{call3, part3});
                    const std::string after3 = ReadAll(log);
                    const bool whole3 = WholeAtEnd(after3, GameText(3));
                    LogAppendNews news;
                    ASSERT_TRUE(AppendLogGame(log, GameText(4), nullptr, &news).ok());
                    ++runs;
                    const std::string now = ReadAll(log);
                    EXPECT_TRUE(now.starts_with(first));
                    EXPECT_TRUE(KeptInOrder(after2, now));
                    EXPECT_TRUE(KeptInOrder(after3, now));
                    EXPECT_TRUE(now.ends_with("\r\n\r\n" + GameText(4)) ||
                                now.ends_with("\r\n" + GameText(4)));
                    std::vector<std::string> boards{"1"};
                    if (whole2) boards.push_back("2");
                    if (whole3) boards.push_back("3");
                    boards.push_back("4");
                    EXPECT_EQ(BoardsInList(log), boards);
                    EXPECT_EQ(GamesSkippingRemarks(now), static_cast<int>(boards.size()));
                    EXPECT_FALSE(test::LogNoteStands(log));
                    if (HasFailure()) return;
                }
                if (!reached3) break;
            }
        }
        if (!reached2) break;
    }
    EXPECT_GT(runs, 100);
}

TEST(PbnLogNote, AFullDiskAtAnyWriteLeavesTheLogAsItWasAndTheNextAppendMendsIt) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const std::string first = kHeader + GameText(1);
    // On a whole log, and on one a killed append left torn (its note standing).
    for (const bool torn : {false, true}) {
        for (int call = 1;; ++call) {
            bool reached = false;
            for (int part = 0; part <= 3; ++part) {
                SCOPED_TRACE(std::string(torn ? "torn log" : "whole log") + ", full at write " +
                             std::to_string(call) + " part " + std::to_string(part));
                std::filesystem::remove(log);
                if (torn)
                    test::LeaveKilledAppend(log, first, GameText(2), 150);
                else
                    Write(log, first);
                const std::string before = ReadAll(log);
                LogAppendNews news;
                const Status st =
                    AppendLogGame(log, GameText(3), nullptr, &news, Stopping({call, part, false}));
                if (!full) {
                    ASSERT_TRUE(st.ok()) << st.error;
                    break;
                }
                reached = true;
                // Reported as failed, the log is as it was, or has the torn
                // game set aside when the disk filled after that. A failure
                // to clear the note after a whole append fails nothing.
                const std::string kept =
                    torn ? first + SetAsideText(before.substr(first.size())) : before;
                if (!st.ok()) {
                    EXPECT_TRUE(ReadAll(log) == before ||
                                (news.tailSetAside && ReadAll(log) == kept));
                }
                // With room again, the next game goes in and the torn one is set aside.
                LogAppendNews next;
                ASSERT_TRUE(AppendLogGame(log, GameText(4), nullptr, &next).ok());
                EXPECT_EQ(news.tailSetAside || next.tailSetAside, torn);
                EXPECT_FALSE(news.tailSetAside && next.tailSetAside);
                std::vector<std::string> boards{"1"};
                if (st.ok()) boards.push_back("3");
                boards.push_back("4");
                EXPECT_EQ(BoardsInList(log), boards);
                EXPECT_EQ(GamesSkippingRemarks(ReadAll(log)), static_cast<int>(boards.size()));
                EXPECT_TRUE(KeptInOrder(before, ReadAll(log)));
                EXPECT_FALSE(test::LogNoteStands(log));
                if (HasFailure()) return;
            }
            if (!reached) break;
        }
    }
}

TEST(PbnLogNote, AWriterKeepingTheLogOpenNotesItsAppendsEvenWhenTheNoteFileWasRemoved) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    PbnFileEnd known;
    ASSERT_TRUE(AppendLogGame(log, GameText(1), &known).ok());
    ASSERT_TRUE(AppendLogGame(log, GameText(2), &known).ok());
    std::filesystem::remove(LogNotePath(log));
    // The next append, through the files kept open, is killed in its game.
    const test::ChildEnd end = test::RunBounded([&] {
        return AppendLogGame(log, GameText(3), &known, nullptr, Stopping({2, 2})).ok() ? 0 : 1;
    });
    ASSERT_EQ(end.signal, SIGKILL) << end.describe();
    known.forget();
    EXPECT_TRUE(test::LogNoteStands(log));
    LogAppendNews news;
    ASSERT_TRUE(AppendLogGame(log, GameText(4), nullptr, &news).ok());
    EXPECT_TRUE(news.tailSetAside);
    EXPECT_EQ(BoardsInList(log), (std::vector<std::string>{"1", "2", "4"}));
}

TEST(PbnLogNote, ALogChangedSinceAKilledSetAsideKeepsTheTornPartAtItsEnd) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const std::string first = kHeader + GameText(1);
    const std::string torn = GameText(2).substr(0, 120);
    test::LeaveKilledAppend(log, first, GameText(2), torn.size());
    // The set-aside killed half way through its write over the torn part.
    ASSERT_TRUE(test::RunBounded([&] {
                    bool setAside = false;
                    MendLog(log, setAside, Stopping({1, 2}));
                    return 0;
                }).signal == SIGKILL);
    LogNote note;
    ASSERT_TRUE(ReadLogNote(ReadAll(LogNotePath(log)), note));
    EXPECT_EQ(note.kind, LogNote::Kind::SetAside);
    EXPECT_EQ(note.bytes, torn);
    // Another program writes to the log before the next look.
    std::ofstream(log, std::ios::binary | std::ios::app)
        << "[Event \"x\"]\r\n[Board \"9\"]\r\n\r\n";
    const std::string before = ReadAll(log);
    bool setAside = false;
    ASSERT_TRUE(MendLog(log, setAside).ok());
    EXPECT_TRUE(setAside);
    EXPECT_EQ(ReadAll(log), before + SetAsideText(torn));
    EXPECT_FALSE(test::LogNoteStands(log));
}

TEST(PbnLogNote, ANoteTheLogNoLongerMatchesSetsNothingAside) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const std::string first = kHeader + GameText(1);
    const std::string append = GameText(2);
    const struct {
        const char* name;
        std::string log;  // the log as the next look finds it
    } cases[] = {
        {"the append whole", first + append},
        {"the append whole, and more after it", first + append + GameText(3)},
        {"nothing of the append written", first},
        {"the log cut before the append", first.substr(0, 40)},
        {"the log replaced by a user's file",
         "% a file of the user's\r\n" + GameText(7).substr(0, 200)},
        {"another text where the append went", first + GameText(5).substr(0, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::LeaveKilledAppend(log, first, append, 0);
        Write(log, c.log);
        bool setAside = false;
        ASSERT_TRUE(MendLog(log, setAside).ok());
        EXPECT_FALSE(setAside);
        EXPECT_EQ(ReadAll(log), c.log);
        EXPECT_FALSE(test::LogNoteStands(log));
    }
    // A note that is not whole names nothing, and is cleared.
    Write(log, first + append.substr(0, 50));
    Write(LogNotePath(log),
          LogNoteText(LogNote{LogNote::Kind::Append, first.size(), 0, append}).substr(0, 60));
    bool setAside = false;
    ASSERT_TRUE(MendLog(log, setAside).ok());
    EXPECT_FALSE(setAside);
    EXPECT_EQ(ReadAll(log), first + append.substr(0, 50));
    EXPECT_FALSE(test::LogNoteStands(log));
}

TEST(PbnLogNote, AnAppendStoppedInTheHeaderOrTheClosingIsCompletedNotSetAside) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const std::string closing = "}\r\n\r\n";
    const std::string open = kHeader + GameText(1) + "{ an open note";
    const struct {
        const char* name;
        std::string before;
        std::string lead;
    } cases[] = {{"a new log", "", kHeader}, {"a log whose last comment is open", open, closing}};
    for (const auto& c : cases) {
        for (size_t cut = 1; cut < c.lead.size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + ", cut after " + std::to_string(cut));
            test::LeaveKilledAppend(log, c.before, c.lead + GameText(2), cut, c.lead.size());
            LogAppendNews news;
            ASSERT_TRUE(AppendLogGame(log, GameText(3), nullptr, &news).ok());
            EXPECT_FALSE(news.tailSetAside);
            EXPECT_EQ(ReadAll(log), c.before + c.lead + GameText(3));
        }
    }
}

// What may stand at the note's name instead of a note file the program can
// write: how it is made, why the game goes in without its note (given the
// note's name), and whether it and what it points to are as they were.
struct InTheNotesWay {
    const char* name;
    std::function<void(const std::filesystem::path& note)> make;
    std::function<std::string(const std::filesystem::path& note)> why;
    std::function<bool(const std::filesystem::path& note)> intact;
    bool asUser = false;    // met by a user other than root
    bool noteKept = false;  // made beside the note the run keeps open, not in its place
};

const std::string kLetter = "Dear club,\r\nthe next session is on Friday.\r\n";

std::filesystem::path Beside(const std::filesystem::path& note, const char* name) {
    return note.parent_path() / name;
}

std::function<std::string(const std::filesystem::path&)> Words(const char* words) {
    return [words](const std::filesystem::path& note) { return note.string() + words; };
}

// Games 2 to 4 appended with that in the note's way, after a first one
// noted as usual: the second and third through the files a run keeps open,
// the fourth as a new run. "" when all went as it should, else what did not.
std::string AppendBeside(const InTheNotesWay& c, const std::filesystem::path& log) {
    const auto note = LogNotePath(log);
    std::string out;
    PbnFileEnd known;
    LogAppendNews first;
    if (!AppendLogGame(log, GameText(1), &known, &first).ok() || first.noteLeftOut.any())
        return "the first game, noted as usual, failed";
    if (!c.noteKept) std::filesystem::remove(note);
    c.make(note);
    for (int board = 2; board <= 4; ++board) {
        if (board == 4) known.forget();
        LogAppendNews news;
        const Status st = AppendLogGame(log, GameText(board), &known, &news);
        if (!st.ok()) out += "game " + std::to_string(board) + " failed: " + st.error + "; ";
        const std::string told = news.noteLeftOut.any()
                                     ? FileRefusalText(Language::English, news.noteLeftOut, note)
                                     : "";
        if (told != c.why(note))
            out += "game " + std::to_string(board) + " told \"" + told + "\"; ";
    }
    std::vector<std::string> boards = BoardsInList(log);
    if (boards != std::vector<std::string>{"1", "2", "3", "4"})
        out += std::to_string(boards.size()) + " games listed; ";
    if (GamesSkippingRemarks(ReadAll(log)) != 4) out += "not 4 games skipping remarks; ";
    if (!c.intact(note)) out += "what stood at the note's name changed; ";
    return out;
}

TEST(PbnLogNote, WhatStandsInTheNotesWayIsLeftAsItIsAndTheGamesGoInWithoutANote) {
    namespace fs = std::filesystem;
    const InTheNotesWay cases[] = {
        {"a link to a user's file",
         [](const fs::path& note) {
             std::ofstream(Beside(note, "letter.txt"), std::ios::binary) << kLetter;
             fs::create_symlink(Beside(note, "letter.txt"), note);
         },
         Words(" is a link, not a file"),
         [](const fs::path& note) {
             return fs::is_symlink(note) && fs::read_symlink(note) == Beside(note, "letter.txt") &&
                    ReadAll(Beside(note, "letter.txt")) == kLetter;
         }},
        {"a link to nothing",
         [](const fs::path& note) { fs::create_symlink(Beside(note, "gone"), note); },
         Words(" is a link, not a file"),
         [](const fs::path& note) {
             return fs::is_symlink(note) && !fs::exists(fs::symlink_status(Beside(note, "gone")));
         }},
        {"a FIFO", [](const fs::path& note) { ASSERT_EQ(::mkfifo(note.c_str(), 0600), 0); },
         Words(" is not a regular file"), [](const fs::path& note) { return fs::is_fifo(note); }},
        {"a folder",
         [](const fs::path& note) {
             fs::create_directory(note);
             std::ofstream(note / "kept", std::ios::binary) << kLetter;
         },
         Words(" is a folder, not a file"),
         [](const fs::path& note) { return ReadAll(note / "kept") == kLetter; }},
        {"a second name of a user's file",
         [](const fs::path& note) {
             std::ofstream(Beside(note, "letter.txt"), std::ios::binary) << kLetter;
             fs::create_hard_link(Beside(note, "letter.txt"), note);
         },
         Words(" is a link, not a file"),
         [](const fs::path& note) {
             return fs::hard_link_count(note) == 2 &&
                    ReadAll(Beside(note, "letter.txt")) == kLetter;
         }},
        {"a second name given to the note the run keeps open",
         [](const fs::path& note) { fs::create_hard_link(note, Beside(note, "copy")); },
         Words(" is a link, not a file"),
         [](const fs::path& note) {
             const std::string copy = ReadAll(Beside(note, "copy"));
             return fs::hard_link_count(note) == 2 && copy.find(GameText(1)) != std::string::npos &&
                    copy.find(GameText(2)) == std::string::npos;
         },
         false, true},
        {"a note file that cannot be written",
         [](const fs::path& note) {
             std::ofstream(note, std::ios::binary) << "-";
             fs::permissions(note, fs::perms::owner_read | fs::perms::group_read);
         },
         [](const fs::path& note) {
             return note.string() + " cannot be written (permission denied)";
         },
         [](const fs::path& note) { return ReadAll(note) == "-"; }, true},
    };
    for (const InTheNotesWay& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
        const auto log = dir.path() / "quorv.pbn";
        // In a child, which is stopped should an open wait for ever.
        const test::ChildEnd end = test::RunBounded([&] {
            if (c.asUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return 2;
            const std::string m = AppendBeside(c, log);
            if (!m.empty()) std::fprintf(stderr, "%s: %s\n", c.name, m.c_str());
            return m.empty() ? 0 : 1;
        });
        EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
    }
}

// The note holds every byte of the append and a little more: a disk with room
// for the game but not for its note refuses the game, as a full disk does,
// rather than take it unguarded.
TEST(PbnLogNote, NoRoomForTheNoteFailsTheAppendAndLeavesTheLogAsItWas) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const std::string text = kHeader + GameText(1);
    ASSERT_GT(LogNoteText(LogNote{LogNote::Kind::Append, 0, kHeader.size(), text}).size(),
              text.size() + 10);
    LogAppendNews news;
    Status st;
    {
        test::FileSizeLimit full(text.size() + 10);
        st = AppendLogGame(log, GameText(1), nullptr, &news);
    }
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.error.find("cannot write " + log.string() + ": "), 0u) << st.error;
    EXPECT_FALSE(news.noteLeftOut.any());
    EXPECT_EQ(ReadAll(log), "");
    EXPECT_FALSE(test::LogNoteStands(log));
    // With room again the game goes in, noted.
    ASSERT_TRUE(AppendLogGame(log, GameText(1), nullptr, &news).ok());
    EXPECT_EQ(ReadAll(log), text);
    EXPECT_FALSE(news.noteLeftOut.any());
}

// Another process swaps a user's letter with the note again and again while
// the log is looked at: the note is cleared where it was read, never through
// its name opened again, so the letter keeps every byte.
TEST(PbnLogNote, ANoteSwappedWithAUsersFileIsClearedWhereItWasRead) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const auto note = LogNotePath(log);
    const auto letter = dir.path() / "letter.txt";
    const std::string logged = kHeader + GameText(1);
    Write(log, logged);
    Write(letter, kLetter);
    Write(note, "");
    // A note of an append that went in whole: it is cleared and nothing mended.
    const std::string standing =
        LogNoteText(LogNote{LogNote::Kind::Append, kHeader.size(), 0, GameText(1)});
    const UniqueFd noteFile(::open(note.c_str(), O_RDWR | O_CLOEXEC));
    const UniqueFd letterFile(::open(letter.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(noteFile && letterFile);
    int cleared = 0;
    {
        test::NameSwapper swapper(note, letter);
        for (int i = 0; i < 5000; ++i) {
            ASSERT_EQ(::pwrite(noteFile.get(), standing.data(), standing.size(), 0),
                      static_cast<ssize_t>(standing.size()));
            bool setAside = false;
            ASSERT_TRUE(MendLog(log, setAside).ok());
            EXPECT_FALSE(setAside);
            char first = 0;
            ASSERT_EQ(::pread(noteFile.get(), &first, 1, 0), 1);
            cleared += first == '-';
        }
    }
    std::string now(kLetter.size() + 1, '\0');
    now.resize(static_cast<size_t>(::pread(letterFile.get(), now.data(), now.size(), 0)));
    EXPECT_EQ(now, kLetter);
    EXPECT_GT(cleared, 0);
    EXPECT_EQ(ReadAll(log), logged);
}

TEST(PbnLogNote, ANoteReachedThroughALinkIsNeitherReadNorClearedNorReplaced) {
    test::TempDir dir;
    const auto log = dir.path() / "quorv.pbn";
    const auto note = LogNotePath(log);
    const auto elsewhere = dir.path() / "elsewhere";
    // A log torn as a killed append leaves it, its note moved away and
    // reached through a link.
    test::LeaveKilledAppend(log, kHeader + GameText(1), GameText(2), 120);
    std::filesystem::rename(note, elsewhere);
    std::filesystem::create_symlink(elsewhere, note);
    const std::string noteText = ReadAll(elsewhere);
    const std::string before = ReadAll(log);
    ClearLogNote(log);
    bool setAside = false;
    ASSERT_TRUE(MendLog(log, setAside).ok());
    EXPECT_FALSE(setAside);
    LogAppendNews news;
    ASSERT_TRUE(AppendLogGame(log, GameText(3), nullptr, &news).ok());
    EXPECT_FALSE(news.tailSetAside);
    EXPECT_EQ(news.noteLeftOut.outcome, ReadOutcome::Link);
    // Only a note of the program's own names bytes to set aside: the torn
    // game stays as it was, closed as a user's cut game is.
    EXPECT_EQ(ReadAll(log).find(before), 0u);
    EXPECT_TRUE(std::filesystem::is_symlink(note));
    EXPECT_EQ(ReadAll(elsewhere), noteText);
    EXPECT_EQ(BoardsInList(log).back(), "3");
}

}  // namespace
}  // namespace quorv
