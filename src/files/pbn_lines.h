// The line store: a PBN file's text cut into lines, read whole or one part
// of it at a time, and how far a long read has gone.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_read.h"
#include "model/result.h"
#include "model/unique_fd.h"

namespace quorv {

constexpr uint64_t kProgressSteps = 1000;
// How far a long read has gone, and the user's wish to stop it; shared with
// the thread that reads.
// The steps go a quarter each to reading the bytes, decoding them, cutting
// them into lines and listing the games.
struct ReadProgress {
    std::atomic<uint64_t> done{0};  // of kProgressSteps
    std::atomic<bool> cancel{false};
    // Heard on the reading thread each time `done` moves, when set.
    std::function<void(uint64_t)> onStep;
    // `part` (0 to 1) of quarter `quarter` (0 to 3) done.
    void reach(int quarter, double part) {
        reachSteps(static_cast<uint64_t>((quarter + std::clamp(part, 0.0, 1.0)) *
                                         static_cast<double>(kProgressSteps / 4)));
    }
    // `part` (0 to 1) of the whole work done.
    void reachWhole(double part) {
        reachSteps(static_cast<uint64_t>(std::clamp(part, 0.0, 1.0) *
                                         static_cast<double>(kProgressSteps)));
    }

  private:
    void reachSteps(uint64_t steps) {
        if (steps <= done.load()) return;
        done = steps;
        if (onStep) onStep(steps);
    }
};

// Blanks (spaces and tabs) removed from both ends.
inline std::string_view TrimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}
bool IsEmptyLine(std::string_view line);
bool IsRemark(std::string_view line);

// Cuts a text into the store's lines. A line ends at LF, CR LF (CRs doubled
// by a conversion too) or a CR alone. A line with a comment is read character
// by character: a comment that spans lines makes one line holding LFs, and
// comments not kept leave their "{" and those LFs. A "{" inside a quoted
// value is text. A run of CRs is looked at once, however many lines it ends.
class LineCutter {
  public:
    struct Cut {
        size_t end = 0, next = 0;  // the line's text is buf[at, end); the next line starts at next
        bool changed = false;      // the text is changedText() instead
    };
    LineCutter(bool keepComments, const std::atomic<bool>* cancel)
        : keep_(keepComments), cancel_(cancel) {}

    // The first of LF, CR or "{" from `i` on, or `n`.
    static size_t stop(const char* buf, size_t n, size_t i);
    // One line of buf[0, n) from `at`. False when it may go on past `n`, in
    // text still to come (`last` false), or when the reading is cancelled.
    bool cut(const char* buf, size_t n, size_t at, bool last, Cut& cut) {
        const size_t i = stop(buf, n, at);
        if (i >= n && !last) return false;
        if (i >= n || buf[i] != '{') {
            const size_t next = lineEnd(buf, n, i, last);
            if (next == kUndecided) return false;
            cut = {i, std::min(next, n), false};
            return true;
        }
        return cutSlowly(buf, n, at, last, cut);
    }
    std::string_view changedText() const { return kept_; }
    // The text moved `by` bytes towards its start.
    void shift(size_t by) { loneCrsTo_ = loneCrsTo_ > by ? loneCrsTo_ - by : 0; }

  private:
    static constexpr size_t kUndecided = ~size_t{0};

    // Where the line after a line end at `i` starts; kUndecided when that
    // depends on text still to come. A run of CRs not ended by LF is a run of
    // line ends, scanned once: each CR of it then ends its line at once.
    size_t lineEnd(const char* buf, size_t n, size_t i, bool last) {
        if (i >= n || buf[i] == '\n') return i + 1;
        if (i < loneCrsTo_) return i + 1;
        size_t k = i;
        while (k < n && buf[k] == '\r') ++k;
        if (k == n && !last) return kUndecided;
        if (k < n && buf[k] == '\n') return k + 1;
        loneCrsTo_ = k;
        return i + 1;
    }
    bool cutSlowly(const char* buf, size_t n, size_t at, bool last, Cut& cut);

    bool keep_;
    const std::atomic<bool>* cancel_;
    std::string kept_;
    size_t loneCrsTo_ = 0;  // buf[.., loneCrsTo_) is a run of CRs not ended by LF
};

// The lines of a file, decoded to UTF-8, without their line ends. A comment
// in braces that spans lines is one line holding its inner LF characters; with
// comments not kept it leaves only its "{" and those LFs.
class PbnLineStore {
  public:
    PbnLineStore() = default;
    PbnLineStore(const PbnLineStore&) = delete;
    PbnLineStore& operator=(const PbnLineStore&) = delete;
    ~PbnLineStore() = default;

    // Any size; CR LF, LF, CR and a last line without a line end; UTF-8,
    // UTF-16 or UTF-32 with a byte-order mark, else Windows-1252.
    void read(std::string bytes, bool keepComments);
    // A file that is not a regular file, too large, unreadable or cancelled
    // fails with a message naming it, and leaves the store empty; `refused`,
    // when given, is told why a file there was not read.
    Status readFile(const std::filesystem::path& path, bool keepComments,
                    ReadProgress* progress = nullptr, FileRefusal* refused = nullptr);
    // The lines of bytes read from a file listed a piece at a time, starting
    // at a line (a byte-order mark there is text): UTF-8, or Windows-1252
    // when `latin`.
    void readPart(std::string bytes, bool latin, bool keepComments);
    // The largest file the store takes.
    static constexpr uint64_t kMaxFileBytes = 0x7FFFFFFFu;
    void clear();
    // Exchanges the two stores' whole contents.
    void swap(PbnLineStore& other);

    int lineCount() const { return static_cast<int>(starts_.size()); }
    // Line `index` (0-based); "" outside the store.
    std::string_view line(int index) const;
    // The first line of each game: the first line that is neither empty nor a
    // remark, at the start or after an empty line.
    const std::vector<int>& gameStarts() const { return gameStarts_; }

    // A store left by ReadGameList holds no lines, only the file its games are
    // read from again one at a time, kept open so that it stays the file
    // listed, its name, and how it was read.
    bool listed() const { return listed_; }
    void holdListedFile(UniqueFd fd, std::filesystem::path path, bool latin, bool keepComments);
    int listedFile() const { return fd_.get(); }
    const std::filesystem::path& listedPath() const { return path_; }
    bool listedAsLatin() const { return latin_; }
    bool keepsComments() const { return keepComments_; }

  private:
    // A line is read where it stands in the text, up to the next line's start;
    // a line that needed changes (comments, stray CRs) is kept aside, its
    // start marked by the high bit.
    static constexpr uint32_t kAside = 0x80000000u;
    bool split(bool keepComments, ReadProgress* progress = nullptr, bool skipBom = true);
    void addLine(uint32_t start, std::string_view text, bool& pending);
    bool listed_ = false;
    UniqueFd fd_;
    std::filesystem::path path_;
    bool latin_ = false;
    bool keepComments_ = true;
    std::string owned_;      // decoded text
    HugePageMemory memory_;  // or the file's bytes, read where they lie
    std::string_view text_;
    std::vector<uint32_t> starts_;
    std::vector<int> asideLines_;  // the line of each text kept aside
    std::vector<std::string> aside_;
    std::vector<int> gameStarts_;
};

inline size_t LineCutter::stop(const char* buf, size_t n, size_t i) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), brace = _mm_set1_epi8('{');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                                         _mm_cmpeq_epi8(v, brace));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask != 0) return i + static_cast<size_t>(std::countr_zero(mask));
    }
#endif
    for (; i < n; ++i)
        if (buf[i] == '\n' || buf[i] == '\r' || buf[i] == '{') return i;
    return n;
}

}  // namespace quorv
