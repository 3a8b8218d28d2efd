// Opening and reading a file whole: one set of refusals for every reader.
#include "model/file_read.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "model/file_probe.h"
#include "model/words.h"
#include "support/bounded_child.h"
#include "support/name_swapper.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

// 64 KiB is the size named in the too-large message; the cases write exactly this many bytes to be
// read and one more to be refused.
constexpr uint64_t kMost = 64 * 1024;

// Every byte is 'x', so ReadFileInto's result can be compared with a string of c.bytes 'x's.
void WriteBytes(const std::filesystem::path& p, size_t n) {
    std::ofstream(p, std::ios::binary) << std::string(n, 'x');
}

// An empty string comes back for a name that cannot be opened, which the last test relies on where
// no letter was made.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ReadCase {
    const char* name;
    // Builds what stands at the name; the missing case leaves nothing there.
    std::function<void(const std::filesystem::path& file)> make;
    ReadOutcome outcome;
    std::string why;  // the message after the file's name; "" when read
    int error;        // or the errno whose words follow "cannot open FILE: "
    // ProbeFile's own outcome, on a coarser scale than the readers'.
    OpenOutcome probe;
    // The expected size when the file is read.
    size_t bytes = 0;
    bool asUser = false;  // checked by a user other than root
};

// What the four readers make of `file`; "" when each gives the case's
// outcome and message.
std::string Mismatch(const ReadCase& c, const std::filesystem::path& file) {
    // A nonzero errno wins: the message is "cannot open ", the name and strerror's words.
    // Otherwise the case's words follow the name, as in "<dir>/file is a folder, not a file", and
    // an empty why means no error at all.
    const std::string expected =
        c.error ? "cannot open " + file.string() + ": " + std::strerror(c.error)
                : (c.why.empty() ? "" : file.string() + c.why);
    std::string out;
    // Disagreements are gathered as text rather than failed at once. This lets the same check run
    // in the child switched to another user, which reports only through stderr and its exit code.
    auto check = [&](const char* who, ReadOutcome outcome, const std::string& error) {
        if (outcome != c.outcome)
            out +=
                std::string(who) + ": outcome " + std::to_string(static_cast<int>(outcome)) + "; ";
        if (error != expected) out += std::string(who) + ": \"" + error + "\"; ";
    };
    {
        const OpenedFile f = OpenRegularFile(file, kMost);
        check("OpenRegularFile", f.outcome, f.error);
        // ok() must hold exactly when a descriptor is held.
        if (f.ok() != static_cast<bool>(f.fd)) out += "OpenRegularFile: descriptor; ";
        // What the opener says in words of its own, the player's English says alike.
        if (!c.why.empty() &&
            ReadRefusalText(Language::English, RefusalOf(f), file.string()) != f.error)
            out += "ReadRefusalText: \"" +
                   ReadRefusalText(Language::English, RefusalOf(f), file.string()) + "\"; ";
    }
    {
        UniqueFd fd;
        uint64_t size = 0;
        const Status st = OpenForReading(file, kMost, fd, size);
        // OpenForReading returns only a Status, so its outcome is taken as Read on success and as
        // the case's own outcome otherwise. What is really compared is its message and the size.
        check("OpenForReading", st.ok() ? ReadOutcome::Read : c.outcome, st.error);
        if (st.ok() && size != c.bytes) out += "OpenForReading: size; ";
    }
    {
        // The string starts non-empty so a reader that keeps old bytes is caught: a refused read
        // must leave it empty, and a read must leave exactly c.bytes 'x's.
        std::string bytes = "room of an earlier read";
        const FileRead r = ReadFileInto(file, kMost, bytes);
        check("ReadFileInto", r.outcome, r.error);
        if (bytes != (r.ok() ? std::string(c.bytes, 'x') : std::string()))
            out += "ReadFileInto: " + std::to_string(bytes.size()) + " bytes; ";
    }
    // ProbeFile answers on its own scale: folders, FIFOs, devices and broken or looping links come
    // back Missing, while a too-large file is still Opened.
    if (ProbeFile(file) != c.probe) out += "ProbeFile; ";
    return out;
}

TEST(FileRead, EveryReaderRefusesTheSameFilesWithTheSameWords) {
    // Makes a maker that creates a symbolic link to a fixed target.
    auto link = [](const char* to) {
        return [to](const std::filesystem::path& f) { std::filesystem::create_symlink(to, f); };
    };
    // FIFOs, devices reached through links and folders are refused without an errno, while a link
    // loop and a denied permission surface as ELOOP and EACCES in the cannot-open form.
    const ReadCase cases[] = {
        {"missing", [](const std::filesystem::path&) {}, ReadOutcome::Missing, "", ENOENT,
         OpenOutcome::Missing},
        {"link to nothing",
         [](const std::filesystem::path& f) {
             std::filesystem::create_symlink(f.parent_path() / "gone", f);
         },
         ReadOutcome::LinkToNothing, " is a link that leads nowhere", 0, OpenOutcome::Missing},
        {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         ReadOutcome::Folder, " is a folder, not a file", 0, OpenOutcome::Missing},
        {"FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         ReadOutcome::NotRegular, " is not a regular file", 0, OpenOutcome::Missing},
        {"link to /dev/zero", link("/dev/zero"), ReadOutcome::NotRegular, " is not a regular file",
         0, OpenOutcome::Missing},
        {"link to /dev/null", link("/dev/null"), ReadOutcome::NotRegular, " is not a regular file",
         0, OpenOutcome::Missing},
        {"too large", [](const std::filesystem::path& f) { WriteBytes(f, kMost + 1); },
         ReadOutcome::TooLarge, " is too large: more than 64 KB", 0, OpenOutcome::Opened},
        {"the most", [](const std::filesystem::path& f) { WriteBytes(f, kMost); },
         ReadOutcome::Read, "", 0, OpenOutcome::Opened, kMost},
        {"empty", [](const std::filesystem::path& f) { WriteBytes(f, 0); }, ReadOutcome::Read, "",
         0, OpenOutcome::Opened},
        {"link to a file",
         [](const std::filesystem::path& f) {
             WriteBytes(f.parent_path() / "target", 5);
             std::filesystem::create_symlink(f.parent_path() / "target", f);
         },
         ReadOutcome::Read, "", 0, OpenOutcome::Opened, 5},
        {"links in a loop",
         [](const std::filesystem::path& f) {
             std::filesystem::create_symlink(f.parent_path() / "other", f);
             std::filesystem::create_symlink(f, f.parent_path() / "other");
         },
         ReadOutcome::Unreadable, "", ELOOP, OpenOutcome::Missing},
        {"unreadable",
         [](const std::filesystem::path& f) {
             WriteBytes(f, 5);
             ASSERT_EQ(::chmod(f.c_str(), 0), 0);
         },
         ReadOutcome::Unreadable, "", EACCES, OpenOutcome::PermissionDenied, 0, true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // The folder must be searchable by the other user the root run switches to, or that user
        // could not reach the file at all.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const auto file = dir.path() / "file";
        c.make(file);
        // Cases that need no other user, and any run not as root, are checked in this process.
        if (!c.asUser || ::geteuid() != 0) {
            EXPECT_EQ(Mismatch(c, file), "");
            continue;
        }
        // Root reads any file: the refusal is met as another user.
        const test::ChildEnd end = test::RunBounded([&] {
            // The group is dropped before the user, since after setuid a process without root can
            // no longer call setgid. Exit code 2 tells a failed switch apart from a mismatch,
            // which exits with 1.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 2;
            const std::string m = Mismatch(c, file);
            if (!m.empty()) std::fprintf(stderr, "%s\n", m.c_str());
            return m.empty() ? 0 : 1;
        });
        // Only a normal exit with code 0 passes.
        EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
    }
}

// A writer's open on a FIFO blocks until some reader opens it. So if the writer is still waiting
// afterwards, none of the four readers opened the FIFO.
TEST(FileRead, AFifoIsNeverOpened) {
    test::TempDir dir;
    const auto fifo = dir.path() / "hand.hnd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer waits in its open until a reader opens the FIFO.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::alarm(10);
        // Blocks here; the alarm set just before ends the child if nothing ever releases it.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        ::_exit(fd >= 0 ? 0 : 1);
    }
    // The writer waits in its open by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string bytes;
    // Each reader must refuse the FIFO without opening it.
    EXPECT_EQ(OpenRegularFile(fifo, kMost).outcome, ReadOutcome::NotRegular);
    UniqueFd fd;
    uint64_t size = 0;
    EXPECT_FALSE(OpenForReading(fifo, kMost, fd, size).ok());
    EXPECT_EQ(ReadFileInto(fifo, kMost, bytes).outcome, ReadOutcome::NotRegular);
    EXPECT_EQ(ProbeFile(fifo), OpenOutcome::Missing);
    // Gives the writer time to finish if any reader had opened the FIFO.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child is still running.
    EXPECT_EQ(::waitpid(writer, &status, WNOHANG), 0) << "a reader opened the FIFO";
    // Lets the writer go.
    const int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ::waitpid(writer, &status, 0);
    // The non-blocking read open above frees the writer, which is then reaped; the descriptor is
    // closed only if that open worked.
    if (release >= 0) ::close(release);
}

// With LinkAtName::Refuse, a symbolic link (even one to nothing) and a second hard name of a file
// are all refused as links, while Follow opens through them. A FIFO, a device and a folder are
// refused either way.
TEST(FileRead, AWriterOpensARegularFileAloneAndALinkOnlyWhereItIsFollowed) {
    namespace fs = std::filesystem;
    // A known text in the target lets the test see whether a refused open changed it.
    const std::string kept = "a user's text";
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> make;
        int flags;
        LinkAtName links;
        ReadOutcome outcome;
        const char* why;  // after the file's name; "" when opened
    } cases[] = {
        {"a file", [&](const fs::path& f) { std::ofstream(f) << kept; }, O_WRONLY | O_APPEND,
         LinkAtName::Refuse, ReadOutcome::Read, ""},
        {"missing, made", [](const fs::path&) {}, O_RDWR | O_CREAT, LinkAtName::Refuse,
         ReadOutcome::Read, ""},
        {"a link to a file, followed",
         [&](const fs::path& f) {
             std::ofstream(f.parent_path() / "target") << kept;
             fs::create_symlink(f.parent_path() / "target", f);
         },
         O_WRONLY | O_APPEND, LinkAtName::Follow, ReadOutcome::Read, ""},
        {"a link to a file, refused",
         [&](const fs::path& f) {
             std::ofstream(f.parent_path() / "target") << kept;
             fs::create_symlink(f.parent_path() / "target", f);
         },
         O_RDWR | O_CREAT, LinkAtName::Refuse, ReadOutcome::Link, " is a link, not a file"},
        {"a link to nothing, refused",
         [](const fs::path& f) { fs::create_symlink(f.parent_path() / "target", f); },
         O_RDWR | O_CREAT, LinkAtName::Refuse, ReadOutcome::Link, " is a link, not a file"},
        {"a second name of a file, followed",
         [&](const fs::path& f) {
             std::ofstream(f.parent_path() / "target") << kept;
             fs::create_hard_link(f.parent_path() / "target", f);
         },
         O_WRONLY | O_APPEND, LinkAtName::Follow, ReadOutcome::Read, ""},
        {"a second name of a file, refused",
         [&](const fs::path& f) {
             std::ofstream(f.parent_path() / "target") << kept;
             fs::create_hard_link(f.parent_path() / "target", f);
         },
         O_RDWR | O_CREAT, LinkAtName::Refuse, ReadOutcome::Link, " is a link, not a file"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         O_WRONLY | O_APPEND | O_CREAT, LinkAtName::Follow, ReadOutcome::NotRegular,
         " is not a regular file"},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
         O_RDWR, LinkAtName::Follow, ReadOutcome::NotRegular, " is not a regular file"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, O_RDWR | O_CREAT,
         LinkAtName::Follow, ReadOutcome::Folder, " is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir.path() / "file";
        const auto target = dir.path() / "target";
        c.make(file);
        // The target's text is read before the open so a refusal can be shown to have left it as
        // it was.
        const std::string before = fs::exists(target) ? ReadAll(target) : "";
        const OpenedFile f = OpenRegularFileToWrite(file, c.flags, c.links);
        EXPECT_EQ(f.outcome, c.outcome);
        // A successful open carries no message; a refusal carries the name followed by the case's
        // words.
        EXPECT_EQ(f.error, *c.why ? file.string() + c.why : "");
        // notAFile holds exactly for the refusals that name what stands at the path.
        EXPECT_EQ(f.notAFile(), *c.why != '\0');
        if (!f.ok()) {
            EXPECT_FALSE(f.fd);
            // Nothing a link points to is made or changed.
            EXPECT_EQ(fs::exists(target) ? ReadAll(target) : "", before);
            std::string bytes;
            // Where a link to an existing file is refused, the reader with LinkAtName::Refuse must
            // give the same words. The link to nothing is skipped here since it has no target.
            if (c.links == LinkAtName::Refuse && fs::exists(target)) {
                EXPECT_EQ(ReadFileInto(file, kMost, bytes, LinkAtName::Refuse).error,
                          file.string() + c.why);
            }
            continue;
        }
        // Open for writing as asked, and blocking.
        const int status = ::fcntl(f.fd.get(), F_GETFL);
        EXPECT_EQ(status & O_NONBLOCK, 0);
        EXPECT_EQ(status & O_APPEND, c.flags & O_APPEND);
        EXPECT_EQ(::write(f.fd.get(), "x", 1), 1);
    }
}

// What stands at the name may change between the opener's look and its open:
// another process swaps a regular file with a link to a user's letter, a FIFO
// or a folder while the name is opened again and again. Only the regular
// file is ever opened, and anything else is refused in the opener's words.
TEST(FileRead, ANameSwappedWhileItIsOpenedOpensOnlyTheRegularFile) {
    namespace fs = std::filesystem;
    // make builds what is swapped in at the other name, open is the opener under test, and refusal
    // is the one outcome accepted when the name does not hold the regular file.
    const struct {
        const char* name;
        std::function<void(const fs::path& other)> make;
        std::function<OpenedFile(const fs::path& file)> open;
        ReadOutcome refusal;
    } cases[] = {
        {"a link to a letter, where links are refused",
         [](const fs::path& other) {
             std::ofstream(other.parent_path() / "letter.txt") << "Dear partner";
             fs::create_symlink(other.parent_path() / "letter.txt", other);
         },
         [](const fs::path& file) {
             return OpenRegularFileToWrite(file, O_RDWR | O_CREAT, LinkAtName::Refuse);
         },
         ReadOutcome::Link},
        {"a FIFO", [](const fs::path& other) { ASSERT_EQ(::mkfifo(other.c_str(), 0600), 0); },
         [](const fs::path& file) { return OpenRegularFileToWrite(file, O_RDWR); },
         ReadOutcome::NotRegular},
        {"a folder", [](const fs::path& other) { fs::create_directory(other); },
         [](const fs::path& file) { return OpenRegularFile(file, kMost); }, ReadOutcome::Folder},
    };
    // Many opens raise the chance that some fall between the opener's look and its open.
    constexpr int kOpens = 20000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir.path() / "file";
        const auto other = dir.path() / "other";
        // The regular file's inode is recorded so any descriptor that comes back can be checked to
        // be this file and nothing swapped in.
        std::ofstream(file) << "the program's own";
        struct stat own {};
        ASSERT_EQ(::stat(file.c_str(), &own), 0);
        c.make(other);
        int opened = 0, refused = 0;
        std::string wrong;
        {
            // The swapper lives only within this block, so the final checks run after it is gone.
            test::NameSwapper swapper(file, other);
            for (int i = 0; i < kOpens && wrong.empty(); ++i) {
                // Both names are opened in turn, since at any moment either may hold the regular
                // file.
                const OpenedFile f = c.open(i % 2 ? file : other);
                struct stat st {};
                if (f.ok()) {
                    ++opened;
                    if (::fstat(f.fd.get(), &st) != 0 || st.st_ino != own.st_ino)
                        wrong = "opened something else than the regular file";
                } else if (f.outcome == c.refusal) {
                    ++refused;
                } else {
                    wrong = "refused as \"" + f.error + "\"";
                }
            }
            // At least one swap shows the names really moved during the opens.
            EXPECT_GT(swapper.swaps(), 0);
        }
        EXPECT_EQ(wrong, "");
        // Counts above zero on both sides show the opener met both the regular file and the thing
        // swapped in.
        EXPECT_GT(opened, 0);
        EXPECT_GT(refused, 0);
        // The letter reached through the link must keep its text; in the other cases no letter
        // exists and ReadAll gives an empty string.
        EXPECT_EQ(ReadAll(dir.path() / "letter.txt"),
                  fs::exists(dir.path() / "letter.txt") ? "Dear partner" : "");
    }
}

}  // namespace
}  // namespace quorv
