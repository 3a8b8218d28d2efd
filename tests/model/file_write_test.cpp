// Replacing a file whole: readers, other writers and a killed writer only ever
// meet a whole file.
#include "model/file_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "model/file_append.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

using test::TempDir;

// Opens in binary so the "\r\n" line ends come back unchanged. A file that cannot be opened reads
// as an empty string, because the iterator starts at its end.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A deal-sized text of `lines` lines, every line marked with `mark`.
std::string Text(char mark, int lines) {
    // Each line is the mark, a space, i * 7919 and "\r\n"; for example, Text('A', 2) is "A 0\r\nA
    // 7919\r\n". Texts with different marks or line counts differ in both bytes and length, so a
    // mixture of two of them never equals either one.
    std::string t;
    for (int i = 0; i < lines; ++i)
        t += std::string(1, mark) + " " + std::to_string(i * 7919) + "\r\n";
    return t;
}

// Lists leaf names only, one level deep. The tests compare this set with {"hand.hnd"} to show that
// no temporary was left in the folder.
std::set<std::string> FilesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// A child process that replaces `file` with each text by turns, `times` times
// (for ever when 0), and never returns.
pid_t StartWriter(const std::filesystem::path& file, const std::vector<std::string>& texts,
                  long times) {
    // The parent gets the child's pid back, or -1 if the fork failed, which the callers' ASSERT_GT
    // catches. Only the child runs the loop below.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // When times is 0 the loop never ends, and i % texts.size() takes the texts in turn. The child
    // leaves through _exit, which skips atexit handlers and stdio flushing, so it never runs the
    // test framework's exit code. Exit status 2 marks a failed swap.
    for (long i = 0; times == 0 || i < times; ++i)
        if (!SwapFileWhole(file, texts[static_cast<size_t>(i) % texts.size()]).ok()) _exit(2);
    _exit(0);
}

// Waits until the writer has made the file; false when it ended first.
bool WaitForFile(const std::filesystem::path& file, pid_t writer) {
    // Passing an error_code keeps exists() from throwing while the file is still absent.
    std::error_code ec;
    while (!std::filesystem::exists(file, ec)) {
        int status = 0;
        // With WNOHANG, waitpid returns the pid only once the child has ended. If the writer ends
        // before the file exists, it could not write, so waiting longer is pointless. Otherwise
        // the loop polls every 100 microseconds.
        if (::waitpid(writer, &status, WNOHANG) == writer) return false;
        ::usleep(100);
    }
    return true;
}

// While a child keeps replacing the file, alternating between a 56-line text and a 40-line text,
// the parent reads it 3000 times. Any read equal to neither text counts as torn. An empty read
// from a missing file also counts as torn, so the name must never be absent between replaces.
TEST(FileWrite, ReadersAndAKilledWriterOnlyEverSeeAWholeFile) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    // The two texts have different lengths, so a shorter text written over the longer one in place
    // would leave the longer text's tail and show as torn.
    const std::string longer = Text('L', 56), shorter = Text('S', 40);
    const pid_t writer = StartWriter(file, {longer, shorter}, 0);
    ASSERT_GT(writer, 0);
    ASSERT_TRUE(WaitForFile(file, writer)) << "the writer could not write";
    int torn = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string seen = ReadAll(file);
        if (seen != longer && seen != shorter) ++torn;
    }
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_EQ(torn, 0);
    const std::string left = ReadAll(file);
    EXPECT_TRUE(left == longer || left == shorter) << left.size();
    // What the killed writer left beside the file is never taken for it.
    const std::string next = Text('N', 56);
    // Whatever temporary the killed writer left must not stop a later replace or end up as the
    // file's content.
    ASSERT_TRUE(SwapFileWhole(file, next).ok());
    EXPECT_EQ(ReadAll(file), next);
}

// Two children each replace the file 400 times, each with its own text, while the parent keeps
// reading. "start" is accepted because a read can come before either child's first replace.
TEST(FileWrite, TwoWritersAtOnceLeaveOneWholeFileAndNothingElse) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    const std::string first = Text('A', 56), second = Text('B', 30);
    ASSERT_TRUE(SwapFileWhole(file, "start").ok());
    const pid_t a = StartWriter(file, {first}, 400);
    const pid_t b = StartWriter(file, {second}, 400);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int torn = 0, done = 0;
    // Once a child has been reaped, waitpid for it no longer returns its pid, so each child raises
    // done exactly once.
    while (done < 2) {
        const std::string seen = ReadAll(file);
        if (seen != "start" && seen != first && seen != second) ++torn;
        int status = 0;
        for (pid_t pid : {a, b})
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ++done;
                // A child exits with 0 only if all 400 of its swaps reported ok.
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
    }
    EXPECT_EQ(torn, 0);
    const std::string left = ReadAll(file);
    EXPECT_TRUE(left == first || left == second);
    // Neither writer leaves a temporary behind, even though their replaces interleave.
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
}

// Fails every call with EINVAL. ReplaceFileWholeWith must then still replace the file without the
// name swap.
int SwapUnsupported(const char*, const char*) {
    errno = EINVAL;
    return -1;
}

// Fails every call with ENOSYS, as a system without the call would.
int SwapMissing(const char*, const char*) {
    errno = ENOSYS;
    return -1;
}

TEST(FileWrite, WhereNamesCannotBeSwappedTheFileIsStillReplaced) {
    for (NameSwap swap : {SwapUnsupported, SwapMissing}) {
        TempDir dir;
        const auto file = dir.path() / "hand.hnd";
        // The first call creates the file and the second replaces an existing file, so both cases
        // go through the failing swap.
        ASSERT_TRUE(ReplaceFileWholeWith(swap, file, Text('A', 56)).ok());
        ASSERT_TRUE(ReplaceFileWholeWith(swap, file, Text('B', 20)).ok());
        EXPECT_EQ(ReadAll(file), Text('B', 20));
        EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
    }
}

// Runs four texts in turn: long, short, empty, then long again. Before each replace, a stream is
// opened on the current file. hadFile is false on the first pass, when there is no file yet.
TEST(FileWrite, EachTextReadsBackExactlyAndAnOpenReaderKeepsTheOldOne) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    // umask returns the previous mask, which is restored after the loop.
    const mode_t mask = ::umask(077);
    for (const std::string& text : {Text('L', 56), Text('S', 3), std::string(), Text('M', 56)}) {
        std::ifstream before(file, std::ios::binary);
        const bool hadFile = before.is_open();
        const std::string old = ReadAll(file);
        // The empty text still has to produce an existing file, which the stat below checks.
        ASSERT_TRUE(SwapFileWhole(file, text).ok());
        EXPECT_EQ(ReadAll(file), text);
        if (hadFile) {
            // The stream opened before the replace still yields the old bytes, so the replace
            // never rewrote the old file in place.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), old);
        }
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // Made under umask 077, the file stays the user's alone.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    ::umask(mask);
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
}

// A folder at the file's name makes the swap fail. The folder and its contents stay, and no
// temporary is left beside it.
TEST(FileWrite, AFolderOfTheFilesNameStaysAndTheWriteFails) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    std::filesystem::create_directory(file);
    // The temporary ofstream writes "kept" and closes at the end of the statement.
    std::ofstream(file / "inside") << "kept";
    EXPECT_FALSE(SwapFileWhole(file, Text('A', 56)).ok());
    EXPECT_EQ(ReadAll(file / "inside"), "kept");
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
}

// Returns only the permission bits. 07777 on a failed stat has bits outside 0777, so it never
// equals any expected mode.
mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 07777;
    return st.st_mode & 0777;
}

// The three ways a file is replaced: hand.hnd's swap, the rename of quorv.ini
// and saved files, and the swap's fall-back where names cannot be swapped.
const struct {
    // The label shown by SCOPED_TRACE.
    const char* name;
    Status (*replace)(const std::filesystem::path&, std::string_view);
} kReplacers[] = {
    {"swap", SwapFileWhole},
    {"rename", ReplaceFileWhole},
    {"swap unsupported",
     [](const std::filesystem::path& f, std::string_view b) {
         // A lambda with no captures converts to a plain function pointer, which is what the
         // replace field needs.
         return ReplaceFileWholeWith(SwapUnsupported, f, b);
     }},
};

// The mode a file has after a replace, under a umask, with a file of a mode
// there before.
const struct {
    // When no file exists, the new file gets 0666 minus the umask's bits: 0666 & ~022 = 0644 and
    // 0666 & ~002 = 0664. An existing file's mode is kept whatever the umask, as in {077, 0640,
    // 0640}.
    mode_t umask;
    mode_t before;  // 0: no file yet
    mode_t after;
} kModeCases[] = {
    {077, 0, 0600},    {022, 0, 0644},    {002, 0, 0664},    {022, 0600, 0600},
    {077, 0640, 0640}, {077, 0644, 0644}, {022, 0400, 0400}, {000, 0604, 0604},
};

TEST(FileWrite, AReplacedFileKeepsItsModeAndANewFileTakesTheUmask) {
    for (const auto& r : kReplacers) {
        for (const auto& c : kModeCases) {
            // std::to_string prints the modes in decimal, so umask 077 appears in the trace as 63.
            SCOPED_TRACE(std::string(r.name) + " umask " + std::to_string(c.umask) + " before " +
                         std::to_string(c.before));
            TempDir dir;
            const auto file = dir.path() / "hand.hnd";
            if (c.before) {
                // The file is created under the test's own umask, so chmod sets the starting mode
                // explicitly.
                std::ofstream(file) << "old";
                ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
            }
            // The umask is changed only around the replace call and restored before any ASSERT, so
            // an early return never leaves the process with the case's mask.
            const mode_t mask = ::umask(c.umask);
            const Status st = r.replace(file, Text('A', 56));
            ::umask(mask);
            ASSERT_TRUE(st.ok()) << st.error;
            EXPECT_EQ(ModeOf(file), c.after);
            EXPECT_EQ(ReadAll(file), Text('A', 56));
            EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
        }
    }
}

// The replaced link name now reads "new" while the target still reads "kept". So the name gets a
// new file carrying the target's 0640 mode, and the target itself is never written.
TEST(FileWrite, AReplacedLinkTakesTheModeOfWhatItPointedTo) {
    for (const auto& r : kReplacers) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        const auto target = dir.path() / "elsewhere.ini";
        std::ofstream(target) << "kept";
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        const auto file = dir.path() / "quorv.ini";
        std::filesystem::create_symlink(target, file);
        ASSERT_TRUE(r.replace(file, "new").ok());
        EXPECT_EQ(ModeOf(file), 0640u);
        EXPECT_EQ(ReadAll(file), "new");
        EXPECT_EQ(ReadAll(target), "kept");
    }
}

// Sets the time a file was last written, `ago` before now, without following a link.
void WrittenAgo(const std::filesystem::path& p, std::chrono::seconds ago) {
    // Sets both the access time and the write time to the same whole second. AT_SYMLINK_NOFOLLOW
    // changes a link's own times, so the 48-hour-old file a link points to keeps its own. An
    // ASSERT failure here returns only from this function, and the caller carries on.
    const auto when = std::chrono::system_clock::now() - ago;
    const auto secs = std::chrono::system_clock::to_time_t(when);
    const timespec times[2] = {{secs, 0}, {secs, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

enum class Kind { File, Link, Folder, Fifo };

// A name of the temporary pattern for `stem`, with the six letters given.
std::string Marked(const std::string& stem, const std::string& six) {
    // Adds a leading dot unless the stem already starts with one. For example, ".quorv-write-test"
    // keeps its single dot, while "hand.hnd" becomes ".hand.hnd" followed by kTemporaryMark and
    // the six letters.
    return (stem.starts_with('.') ? stem : "." + stem) + std::string(kTemporaryMark) + six;
}

// The entries cover three groups. Dotted stems ending in the mark and six letters or digits are
// removed only when their age is over the one-hour limit, so 61 minutes goes and 59 does not.
// Names that do not end that way are kept at any age. Marked links, folders and fifos are kept
// too. Exactly five cases expect removal.
TEST(FileWrite, OnlyOldRegularFilesThatCarryTheMarkAreRemoved) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    TempDir dir;
    const auto outside = dir.path() / "outside";
    std::filesystem::create_directory(outside);
    const auto victim = outside / "letter.txt";
    std::ofstream(victim) << "dear";
    WrittenAgo(victim, hours(48));
    const struct {
        std::string name;
        Kind kind;
        seconds age;
        bool removed;
    } cases[] = {
        // The program's own, by their age: an hour is the line.
        {Marked("hand.hnd", "aB3xYz"), Kind::File, hours(48), true},
        {Marked("hand.hnd", "000000"), Kind::File, minutes(61), true},
        {Marked("quorv.ini", "Zz00Yy"), Kind::File, hours(2), true},
        {Marked(".quorv-write-test", "a1b2c3"), Kind::File, hours(2), true},
        {Marked("match_Winter Cup.pbn", "Qq1Ww2"), Kind::File, hours(2), true},
        {Marked("hand.hnd", "ZZZZZZ"), Kind::File, minutes(59), false},
        {Marked("hand.hnd", "yOunG1"), Kind::File, minutes(2), false},
        {Marked("hand.hnd", "Qw7Er1"), Kind::File, seconds(0), false},
        // The user's, however old, and names the mark does not end.
        {"hand.hnd", Kind::File, hours(48), false},
        {"hand.hnd.backup", Kind::File, hours(48), false},
        {"quorv.ini.backup", Kind::File, hours(48), false},
        {"quorv.ini.v2copy", Kind::File, hours(48), false},
        {"hand.hnd.aB3xYz", Kind::File, hours(48), false},
        {".hand.hnd.aB3xYz", Kind::File, hours(48), false},
        {"hand.hnd" + std::string(kTemporaryMark) + "aB3xYz", Kind::File, hours(48), false},
        {"." + std::string(kTemporaryMark) + "aB3xYz", Kind::File, hours(48), false},
        {Marked("hand.hnd", "aB3xY"), Kind::File, hours(48), false},
        {Marked("hand.hnd", "aB3xYzz"), Kind::File, hours(48), false},
        {Marked("hand.hnd", "aB-xYz"), Kind::File, hours(48), false},
        {Marked("hand.hnd", "aB3xYz") + ".old", Kind::File, hours(48), false},
        {".single.pbn.part", Kind::File, hours(48), false},
        // The mark on anything but a regular file.
        {Marked("hand.hnd", "LinkEd"), Kind::Link, hours(48), false},
        {Marked("hand.hnd", "Folder"), Kind::Folder, hours(48), false},
        {Marked("hand.hnd", "FifoXx"), Kind::Fifo, hours(48), false},
    };
    // Each removed case adds 1, as a bool converts to 0 or 1. This total must match the count
    // RemoveStrayTemporaries returns.
    int expected = 0;
    for (const auto& c : cases) {
        const auto p = dir.path() / c.name;
        switch (c.kind) {
            case Kind::File:
                // Each file holds its own name, so the survivor check below would notice a kept
                // file that had been emptied or rewritten.
                std::ofstream(p) << c.name;
                break;
            case Kind::Link:
                // The link points at the 48-hour-old letter outside, so following the link would
                // have removed or altered that file.
                std::filesystem::create_symlink(victim, p);
                break;
            case Kind::Folder:
                std::filesystem::create_directory(p);
                // Writing inside the folder updates the folder's time, which is why WrittenAgo
                // runs after each entry is filled.
                std::ofstream(p / "inside") << "kept";
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                break;
        }
        WrittenAgo(p, c.age);
        expected += c.removed;
    }
    // The current time is passed in, and only entries older than one hour before it count.
    EXPECT_EQ(RemoveStrayTemporaries(dir.path(), hours(1), std::chrono::system_clock::now()),
              expected);
    for (const auto& c : cases) {
        std::error_code ec;
        // symlink_status looks at the entry itself, so a kept link counts as present whatever its
        // target.
        EXPECT_EQ(std::filesystem::symlink_status(dir.path() / c.name, ec).type() ==
                      std::filesystem::file_type::not_found,
                  c.removed)
            << c.name;
        if (!c.removed && c.kind == Kind::File) {
            EXPECT_EQ(ReadAll(dir.path() / c.name), c.name);
        }
    }
    EXPECT_EQ(ReadAll(victim), "dear");
    EXPECT_EQ(ReadAll(dir.path() / Marked("hand.hnd", "Folder") / "inside"), "kept");
}

// Draws 50 names for each of four files, 200 in all. Each name must lie in the file's own folder,
// carry the mark, and begin with the file's dotted stem. The test then leaves each name as a file
// two hours old.
TEST(FileWrite, TheTemporaryNamesCarryTheMarkAndAreRemovedOnceOld) {
    TempDir dir;
    std::set<std::string> names;
    for (const char* file : {"quorv.ini", "hand.hnd", ".quorv-write-test", "my game.pbn"}) {
        for (int i = 0; i < 50; ++i) {
            const std::string name = TemporaryName(dir.path() / file);
            ASSERT_EQ(std::filesystem::path(name).parent_path(), dir.path());
            const std::string leaf = std::filesystem::path(name).filename().string();
            EXPECT_TRUE(IsTemporaryName(leaf)) << leaf;
            // find returning 0 means the leaf starts with the stem, with a dot added when the stem
            // has none.
            EXPECT_EQ(leaf.find(file[0] == '.' ? file : std::string(".") + file), 0u) << leaf;
            names.insert(name);
            std::ofstream(name) << "left";
            WrittenAgo(name, std::chrono::hours(2));
        }
    }
    // Drawn at random: two hundred draws give two hundred names.
    EXPECT_EQ(names.size(), 200u);
    EXPECT_EQ(
        RemoveStrayTemporaries(dir.path(), std::chrono::hours(1), std::chrono::system_clock::now()),
        200);
    // All 200 names are removed because each is older than the one-hour limit, leaving the folder
    // empty.
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}

// The folder's events while `write` runs: each event's kind and name.
std::vector<std::pair<uint32_t, std::string>> FolderEvents(const std::filesystem::path& dir,
                                                           const std::function<void()>& write) {
    // The watch is nonblocking, so once the queue is drained, read returns -1 and the loop ends.
    // Events for entries in the folder carry the entry's name, and an event with no name is kept
    // as an empty string. If inotify cannot be set up, the result is an empty list and write never
    // runs.
    std::vector<std::pair<uint32_t, std::string>> events;
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0) return events;
    ::inotify_add_watch(watch, dir.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO);
    write();
    alignas(inotify_event) char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(watch, buf, sizeof buf);
        if (n <= 0) break;
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            events.emplace_back(e->mask, e->len ? std::string(e->name) : std::string());
            // Each record is an inotify_event header followed by len bytes of name, so the next
            // record starts that far on.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watch);
    return events;
}

// Each replacer replaces an existing hand.hnd. Exactly one entry is created, and it has a
// temporary name. Every write event seen comes before that creation and under a name that is not
// temporary, so the bytes went into a file without a name until it was named whole.
TEST(FileWrite, WhereTheFileSystemOffersItTheBytesGoToAFileWithoutAName) {
    TempDir dir;
    {
        // A file system that refuses O_TMPFILE skips the test instead of failing it.
        const int probe = ::open(dir.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (probe < 0) GTEST_SKIP() << "no O_TMPFILE here: " << std::strerror(errno);
        ::close(probe);
    }
    const auto file = dir.path() / "hand.hnd";
    // Gives every replacer an existing file to replace.
    ASSERT_TRUE(SwapFileWhole(file, "old").ok());
    for (const auto& r : kReplacers) {
        SCOPED_TRACE(r.name);
        const std::string text = Text('A', 4000);
        const auto events =
            FolderEvents(dir.path(), [&] { ASSERT_TRUE(r.replace(file, text).ok()); });
        // No byte is written into a file that has a name in the folder: the
        // temporary is named once whole, just before it takes the file's place.
        int created = 0;
        for (const auto& [mask, name] : events) {
            if (mask & IN_CREATE) {
                ++created;
                EXPECT_TRUE(IsTemporaryName(name)) << name;
            }
            if (mask & IN_MODIFY) {
                EXPECT_FALSE(IsTemporaryName(name)) << "written under its name: " << name;
                EXPECT_EQ(created, 0) << "written after it was named: " << name;
            }
        }
        EXPECT_EQ(created, 1);
        EXPECT_EQ(ReadAll(file), text);
        EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
    }
}

// A file system without unnamed files (vfat, some network file systems): open
// with O_TMPFILE is refused; a missing folder is still told as missing.
std::atomic<int> unnamedRefusals{0};
// Counts each call. It fails with EOPNOTSUPP when the folder exists and ENOENT when it does not,
// so the caller can still tell a missing folder apart.
int NoUnnamedFiles(const char* folder) {
    ++unnamedRefusals;
    struct stat st {};
    errno = ::stat(folder, &st) == 0 ? EOPNOTSUPP : ENOENT;
    return -1;
}

int SwapExchange(const char* a, const char* b) {
    // RENAME_EXCHANGE swaps the two names in one step; both names must already exist.
    return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

// The three ways again, on a file system that refuses unnamed files.
const struct {
    // Each way is paired with the NameSwap it passes to ReplaceFileWholeWith. The "rename" way
    // passes a null swap.
    const char* name;
    NameSwap swap;
} kNamedWays[] = {
    {"swap", SwapExchange}, {"rename", nullptr}, {"swap unsupported", SwapUnsupported}};

// With every unnamed open refused, each way and mode case must still produce the exact text and
// the expected mode, with nothing left beside the file. Write events under a temporary name show
// that a named temporary received the bytes.
TEST(FileWrite, WithoutUnnamedFilesANamedTemporaryWritesTheFileWholeWithItsMode) {
    const std::string text = Text('A', 4000);
    for (const auto& w : kNamedWays) {
        for (const auto& c : kModeCases) {
            SCOPED_TRACE(std::string(w.name) + " umask " + std::to_string(c.umask) + " before " +
                         std::to_string(c.before));
            TempDir dir;
            const auto file = dir.path() / "hand.hnd";
            if (c.before) {
                std::ofstream(file) << "old";
                ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
            }
            unnamedRefusals = 0;
            const mode_t mask = ::umask(c.umask);
            // The lambda assigns st, so it needs a starting value.
            Status st = Status::Ok();
            const auto events = FolderEvents(
                dir.path(), [&] { st = ReplaceFileWholeWith(w.swap, file, text, NoUnnamedFiles); });
            ::umask(mask);
            ASSERT_TRUE(st.ok()) << st.error;
            // At least one refusal shows the replace first tried the given opener for an unnamed
            // file.
            EXPECT_GT(unnamedRefusals, 0);
            // The bytes went to a file of a temporary name, not to one without a name.
            int writtenUnderTemporary = 0;
            for (const auto& [what, name] : events)
                writtenUnderTemporary += (what & IN_MODIFY) && IsTemporaryName(name);
            EXPECT_GT(writtenUnderTemporary, 0);
            EXPECT_EQ(ReadAll(file), text);
            EXPECT_EQ(ModeOf(file), c.after);
            EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"hand.hnd"});
        }
    }
}

// The "pbn" folder does not exist yet, and the replace has to create it. Under umask 027 the new
// file gets 0666 & ~027 = 0640, and the new folder holds only quorv.pbn.
TEST(FileWrite, WithoutUnnamedFilesAMissingFolderIsMadeAndTheFileWritten) {
    for (const auto& w : kNamedWays) {
        SCOPED_TRACE(w.name);
        TempDir dir;
        const auto file = dir.path() / "pbn" / "quorv.pbn";
        const mode_t mask = ::umask(027);
        const Status st = ReplaceFileWholeWith(w.swap, file, "% PBN 2.1\r\n", NoUnnamedFiles);
        ::umask(mask);
        ASSERT_TRUE(st.ok()) << st.error;
        EXPECT_EQ(ReadAll(file), "% PBN 2.1\r\n");
        EXPECT_EQ(ModeOf(file), 0640u);
        EXPECT_EQ(FilesIn(file.parent_path()), std::set<std::string>{"quorv.pbn"});
    }
}

// The errno of a write that fails comes back with its status, for the
// player's words; a write that stops short has found no room.
TEST(FileWrite, AFailedWriteKeepsItsErrno) {
    namespace fs = std::filesystem;
    // The replace-onto-a-full-disk case depends on this device, where every write fails with
    // ENOSPC.
    ASSERT_TRUE(fs::is_character_file("/dev/full"));
    // Appends through the given write call to a file that already holds one header line. After a
    // failed append, the file must still read as exactly that header, with no partial game left.
    auto appendThrough = [](const fs::path& dir, WriteCall write) {
        const auto file = dir / "games.pbn";
        std::ofstream(file, std::ios::binary) << "% PBN 2.1\r\n";
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const Status st = AppendWholeTo(fd, file, Text('A', 56), write);
        ::close(fd);
        EXPECT_EQ(ReadAll(file), "% PBN 2.1\r\n");
        return st;
    };
    const struct {
        const char* name;
        std::function<Status(const fs::path& dir)> write;
        int error;
    } cases[] = {
        {"a replace onto a full disk",
         [](const fs::path& dir) {
             // The opener hands back a descriptor of /dev/full, so writing the text fails with
             // ENOSPC.
             return ReplaceFileWholeWith(nullptr, dir / "hand.hnd", Text('A', 56), [](const char*) {
                 return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
             });
         },
         ENOSPC},
        {"a swap over a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "hand.hnd");
             return SwapFileWhole(dir / "hand.hnd", Text('A', 56));
         },
         EISDIR},
        {"a rename over a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "hand.hnd");
             return ReplaceFileWhole(dir / "hand.hnd", Text('A', 56));
         },
         EISDIR},
        {"a replace where a file holds the folder's name",
         [](const fs::path& dir) {
             std::ofstream(dir / "pbn") << "a file";
             return ReplaceFileWhole(dir / "pbn" / "quorv.pbn", Text('A', 56));
         },
         ENOTDIR},
        {"an append in a folder that is missing",
         [](const fs::path& dir) { return AppendWhole(dir / "pbn" / "quorv.pbn", "game"); },
         ENOENT},
        {"an append that stops short",
         [&](const fs::path& dir) {
             return appendThrough(dir, [](int fd, const void* bytes, size_t count) {
                 // Writes only half of what is asked each time. Per the comment above the test,
                 // the status of a write that stops short carries ENOSPC.
                 return ::write(fd, bytes, count / 2);
             });
         },
         ENOSPC},
        {"an append the disk refuses",
         [&](const fs::path& dir) {
             return appendThrough(dir, [](int, const void*, size_t) -> ssize_t {
                 // Every write fails with EIO, and that errno must come back in the status.
                 errno = EIO;
                 return -1;
             });
         },
         EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const Status st = c.write(dir.path());
        EXPECT_FALSE(st.ok());
        // The status keeps the failing call's errno and also includes strerror's text for it in
        // its message.
        EXPECT_EQ(st.errorNumber, c.error) << st.error;
        EXPECT_NE(st.error.find(std::strerror(c.error)), std::string::npos) << st.error;
    }
}

}  // namespace
}  // namespace quorv
