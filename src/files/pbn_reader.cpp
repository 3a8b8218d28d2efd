#include "files/pbn_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "files/pbn_text.h"
#include "model/numbers.h"
#include "scoring/contract_score.h"
#include "scoring/score_deal.h"

namespace quorv {

PbnLineStore::~PbnLineStore() { clear(); }

void PbnLineStore::unmap() {
    if (map_) munmap(map_, mapLength_);
    map_ = nullptr;
    mapLength_ = 0;
}

void PbnLineStore::clear() {
    unmap();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    listed_ = false;
    latin_ = false;
    owned_.clear();
    text_ = {};
    starts_.clear();
    asideLines_.clear();
    aside_.clear();
    gameStarts_.clear();
}

void PbnLineStore::swap(PbnLineStore& o) {
    std::swap(owned_, o.owned_);
    std::swap(map_, o.map_);
    std::swap(mapLength_, o.mapLength_);
    std::swap(text_, o.text_);
    std::swap(listed_, o.listed_);
    std::swap(fd_, o.fd_);
    std::swap(latin_, o.latin_);
    std::swap(keepComments_, o.keepComments_);
    // Decoded text moved with its string; a short one changed address.
    if (!map_) text_ = owned_;
    if (!o.map_) o.text_ = o.owned_;
    starts_.swap(o.starts_);
    asideLines_.swap(o.asideLines_);
    aside_.swap(o.aside_);
    gameStarts_.swap(o.gameStarts_);
}

std::string_view PbnLineStore::line(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    const uint32_t start = starts_[index];
    if (start & kAside) {
        auto it = std::lower_bound(asideLines_.begin(), asideLines_.end(), index);
        return aside_[static_cast<size_t>(it - asideLines_.begin())];
    }
    // Up to the next line's start, less the line end; the last line up to
    // the end of the text, less its line end if it has one.
    size_t length;
    if (index + 1 < lineCount()) {
        length = (starts_[index + 1] & ~kAside) - start - 1;
    } else {
        length = text_.size() - start;
        if (length > 0 && text_[start + length - 1] == '\n') --length;
    }
    while (length > 0 && text_[start + length - 1] == '\r') --length;
    return text_.substr(start, length);
}

bool IsEmptyLine(std::string_view line) { return TrimBlanks(line).empty(); }

bool IsRemark(std::string_view line) {
    std::string_view t = TrimBlanks(line);
    return !t.empty() && t[0] == '%';
}

void GameRows::FreeBlock::operator()(char* p) const { std::free(p); }

void GameRows::push_back(const GameListRow& row) {
    size_t need = 0;
    for (const std::string& cell : row) need += cell.size() + 1;
    if (need > room_) {
        // A short list takes a small block; a long one blocks of huge pages,
        // which spare the page faults of filling them.
        constexpr size_t kSmall = size_t{64} << 10, kHuge = size_t{2} << 20;
        const size_t block = blocks_.size() < 4 ? kSmall : 2 * kHuge;
        const size_t size = (std::max(block, need) + kHuge - 1) / kHuge * kHuge;
        char* p =
            static_cast<char*>(block == kSmall && need <= kSmall ? std::malloc(kSmall)
                                                                 : std::aligned_alloc(kHuge, size));
        if (!p) throw std::bad_alloc();
        if (block != kSmall || need > kSmall) madvise(p, size, MADV_HUGEPAGE);
        blocks_.emplace_back(p);
        next_ = p;
        room_ = block == kSmall && need <= kSmall ? kSmall : size;
    }
    char* at = next_;
    starts_.push_back(at);
    for (const std::string& cell : row) {
        const size_t n = cell.size();
        std::memcpy(at, cell.data(), n);
        // A NUL in a cell would end it early.
        if (std::memchr(at, '\0', n)) std::replace(at, at + n, '\0', ' ');
        at[n] = '\0';
        at += n + 1;
    }
    next_ = at;
    room_ -= need;
}

std::string_view GameRows::cell(size_t row, int column) const {
    if (row >= starts_.size() || column < 0 || column >= kGameListColumns) return {};
    const char* at = starts_[row];
    for (int c = 0; c < column; ++c) at += std::strlen(at) + 1;
    return std::string_view(at);
}

GameListRow GameRows::operator[](size_t row) const {
    GameListRow out;
    if (row >= starts_.size()) return out;
    const char* at = starts_[row];
    for (std::string& cell : out) {
        const size_t n = std::strlen(at);
        cell.assign(at, n);
        at += n + 1;
    }
    return out;
}

bool operator==(const GameRows& a, const GameRows& b) {
    if (a.size() != b.size()) return false;
    for (size_t r = 0; r < a.size(); ++r)
        for (int c = 0; c < kGameListColumns; ++c)
            if (a.cell(r, c) != b.cell(r, c)) return false;
    return true;
}

void PbnLineStore::read(std::string bytes, bool keepComments) {
    clear();
    if (bytes.size() >= kAside) bytes.resize(kAside - 1);
    if (auto wide = DecodeWideText(bytes))
        owned_ = std::move(*wide);
    else
        owned_ = IsValidUtf8(bytes) ? std::move(bytes) : DecodeText(bytes);
    if (owned_.size() >= kAside) owned_.resize(kAside - 1);
    text_ = owned_;
    split(keepComments);
}

namespace {

std::string Why() { return std::strerror(errno); }

// How much of a file is read before it is known to hold a tag line.
constexpr size_t kFirstLook = size_t{1} << 20;

// True when the text, decoded, holds a tag on the lines where the game list
// looks for tags: those that start with "[", and those a tag runs on to.
bool HoldsTagLine(std::string_view bytes) {
    const std::string text = DecodeText(bytes);
    TagReader tags;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = TrimBlanks(std::string_view(text).substr(at, end - at));
        at = end + 1;
        if (line.empty()) {
            tags.reset();
            continue;
        }
        if (line[0] == '{') tags.reset();
        if (line[0] == '%' || (line[0] != '[' && !tags.pending())) continue;
        size_t pos = 0;
        if (tags.next(line, pos)) return true;
    }
    return false;
}

}  // namespace

namespace {

// The big tables are filled once, front to back: huge pages spare most of
// the page faults.
template <class T>
void AdviseHugePages(std::vector<T>& v) {
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    auto b = reinterpret_cast<uintptr_t>(v.data());
    uintptr_t e = b + v.capacity() * sizeof(T);
    b = (b + kHuge - 1) & ~(kHuge - 1);
    e &= ~(kHuge - 1);
    if (e > b) madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
}

constexpr size_t kUndecided = ~size_t{0};

// The first of LF, CR or "{" from `i` on, or `n`.
inline size_t LineStop(const char* buf, size_t n, size_t i) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), brace = _mm_set1_epi8('{');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                                         _mm_cmpeq_epi8(v, brace));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
    }
#endif
    for (; i < n; ++i)
        if (buf[i] == '\n' || buf[i] == '\r' || buf[i] == '{') return i;
    return n;
}

}  // namespace

void PbnLineStore::addLine(uint32_t start, std::string_view text, bool& pending) {
    const auto index = static_cast<int>(starts_.size());
    starts_.push_back(start);
    // Games start at the first line that is neither empty nor a remark,
    // at the start or after an empty line.
    std::string_view t = TrimBlanks(text);
    if (t.empty()) {
        pending = true;
    } else if (t[0] != '%' && pending) {
        gameStarts_.push_back(index);
        pending = false;
    }
}

namespace {

// Cuts a text into the store's lines. A line ends at LF, CR LF (CRs doubled
// by a conversion too) or a CR alone. A line with a comment is read character
// by character: a comment that spans lines makes one line holding LFs, and
// comments not kept leave their "{" and those LFs. A "{" inside a quoted
// value is text.
class LineCutter {
  public:
    struct Cut {
        size_t end = 0, next = 0;  // the line's text is buf[at, end); the next line starts at next
        bool changed = false;      // the text is changedText() instead
    };
    LineCutter(bool keepComments, const std::atomic<bool>* cancel)
        : keep_(keepComments), cancel_(cancel) {}

    // One line of buf[0, n) from `at`. False when it may go on past `n`, in
    // text still to come (`last` false), or when the reading is cancelled.
    bool cut(const char* buf, size_t n, size_t at, bool last, Cut& cut) {
        const size_t i = LineStop(buf, n, at);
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

    bool cutSlowly(const char* buf, size_t n, size_t at, bool last, Cut& cut) {
        kept_.clear();
        bool inside = false, comment = false;
        size_t in = at, end = at;
        uint32_t lines = 0;
        for (;;) {
            bool quoted = false;  // a value in quotes ends with its line at the latest
            for (end = in; end < n; ++end) {
                const char c = buf[end];
                if (c == '\n' || c == '\r') break;
                if (!inside || keep_) kept_ += c;
                if (inside) {
                    if (c == '}') inside = false;
                } else if (quoted) {
                    if (c == '\\' && end + 1 < n && (buf[end + 1] == '"' || buf[end + 1] == '\\')) {
                        kept_ += buf[++end];
                    } else if (c == '"') {
                        quoted = false;
                    }
                } else if (c == '"') {
                    quoted = true;
                } else if (c == '{') {
                    inside = comment = true;
                }
            }
            if (end >= n && !last) return false;
            const size_t line = end;
            in = lineEnd(buf, n, end, last);
            if (in == kUndecided) return false;
            if (!inside || end >= n) {
                end = line;
                break;
            }
            kept_ += '\n';
            if (cancel_ && (++lines & 0xFFF) == 0 && cancel_->load(std::memory_order_relaxed))
                return false;
        }
        // A "{" that stood in quotes only: the line as it stands.
        cut = {comment ? 0 : end, std::min(in, n), comment};
        return true;
    }

    bool keep_;
    const std::atomic<bool>* cancel_;
    std::string kept_;
    size_t loneCrsTo_ = 0;  // buf[.., loneCrsTo_) is a run of CRs not ended by LF
};

}  // namespace

bool PbnLineStore::split(bool keepComments, ReadProgress* progress, bool skipBom) {
    size_t in = skipBom && text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const char* buf = text_.data();
    const size_t n = text_.size();
    // Reserved pages are only touched as lines are stored.
    starts_.reserve(n / 16 + 16);
    AdviseHugePages(starts_);
    LineCutter cutter(keepComments, progress ? &progress->cancel : nullptr);
    bool pending = true;
    uint32_t untilCheck = 0;
    LineCutter::Cut cut;
    while (in < n) {
        if (progress && ++untilCheck == 4096) {
            untilCheck = 0;
            if (progress->cancel) return false;
            progress->reach(2, static_cast<double>(in) / static_cast<double>(n));
        }
        if (!cutter.cut(buf, n, in, true, cut)) return false;
        if (!cut.changed) {
            addLine(static_cast<uint32_t>(in), text_.substr(in, cut.end - in), pending);
        } else {
            const std::string_view changed = cutter.changedText();
            asideLines_.push_back(lineCount());
            addLine(kAside | static_cast<uint32_t>(in), changed, pending);
            aside_.emplace_back(changed);
        }
        in = cut.next;
    }
    return true;
}

bool StartsWithTagLine(const std::filesystem::path& path) {
    // Anything but a regular file that can be read is left to the reader,
    // which names what is wrong; a FIFO is never waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    std::string bytes(kFirstLook, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes.empty() || HoldsTagLine(bytes);
}

namespace {

// Opens a file for reading: a regular file, not too large. The failures name it.
Status OpenForReading(const std::filesystem::path& path, int& fd, size_t& size) {
    const std::string name = path.string();
    // Not blocking: a FIFO would otherwise wait here for a writer.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Status::Fail("cannot open " + name + ": " + Why());
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const std::string why = Why();
        ::close(fd);
        return Status::Fail("cannot read " + name + ": " + why);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Status::Fail(S_ISDIR(st.st_mode) ? name + " is a folder, not a file"
                                                : name + " is not a regular file");
    }
    size = static_cast<size_t>(st.st_size);
    if (size > PbnLineStore::kMaxFileBytes || size >= 0x80000000u) {
        ::close(fd);
        return Status::Fail(name + " is too large: more than " +
                            std::to_string(PbnLineStore::kMaxFileBytes >> 20) + " MB");
    }
    fcntl(fd, F_SETFL, 0);
    return Status::Ok();
}

}  // namespace

Status PbnLineStore::readFile(const std::filesystem::path& path, bool keepComments,
                              ReadProgress* progress) {
    clear();
    const std::string name = path.string();
    int fd = -1;
    size_t size = 0;
    if (Status st = OpenForReading(path, fd, size); !st.ok()) return st;
    // The file is read into memory of our own, on huge pages where the system
    // allows: fewer page faults than mapping the file, and a file that changes
    // while it is read cannot pull pages away under us.
    constexpr size_t kHuge = size_t{2} << 20;
    const size_t length = size + kHuge;
    void* map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) {
        ::close(fd);
        return Status::Fail("cannot read " + name + ": not enough memory");
    }
    auto at = (reinterpret_cast<uintptr_t>(map) + kHuge - 1) & ~(kHuge - 1);
    char* data = reinterpret_cast<char*>(at);
    madvise(data, (size + kHuge - 1) & ~(kHuge - 1), MADV_HUGEPAGE);
    size_t got = 0;
    bool failed = false;
    std::string why;
    while (got < size) {
        if (progress && progress->cancel) break;
        const ssize_t r = ::read(fd, data + got, std::min<size_t>(size - got, size_t{8} << 20));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            failed = true;
            why = Why();
        }
        if (r <= 0) break;
        got += static_cast<size_t>(r);
        if (progress) progress->reach(0, static_cast<double>(got) / static_cast<double>(size));
    }
    ::close(fd);
    if (failed || (progress && progress->cancel)) {
        munmap(map, length);
        return Status::Fail(failed ? "cannot read " + name + ": " + why : "cancelled");
    }
    size = got;
    std::string_view bytes(data, size);
    // Valid UTF-8 is read where it lies; anything else is decoded once. A
    // long decoding still answers Cancel.
    // About 256 pieces, so that the bar moves and Cancel is heard.
    const size_t piece = std::max(size_t{256} << 10, size / 256);
    const TextDecoding decoding = DecodeTextInPieces(
        bytes, owned_, progress ? &progress->cancel : nullptr, piece, [&](double part) {
            if (progress) progress->reach(1, part);
        });
    if (decoding == TextDecoding::Cancelled) {
        munmap(map, length);
        clear();
        return Status::Fail("cancelled");
    }
    if (decoding == TextDecoding::Utf8) {
        map_ = map;
        mapLength_ = length;
        text_ = bytes;
    } else {
        munmap(map, length);
        if (owned_.size() >= kAside) owned_.resize(kAside - 1);
        text_ = owned_;
    }
    if (!split(keepComments, progress)) {
        clear();
        return Status::Fail("cancelled");
    }
    return Status::Ok();
}

namespace {

constexpr std::array<bool, 256> kNameChar = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    return t;
}();

inline bool NameChar(char c) { return kNameChar[static_cast<unsigned char>(c)]; }

}  // namespace

bool TagReader::next(std::string_view l, size_t& i) {
    const size_t n = l.size();
    for (;;) {
        while (i < n && (l[i] == ' ' || l[i] == '\t')) ++i;
        if (i >= n) break;
        const char c = l[i];
        switch (state_) {
            case Outside:
                if (c == '{') {
                    const size_t close = l.find('}', i);
                    i = close == std::string_view::npos ? n : close + 1;
                    continue;
                }
                if (c != '[') {
                    i = n;  // the rest of the line holds no tag
                    return false;
                }
                ++i;
                state_ = Opened;
                continue;
            case Opened: {
                if (!NameChar(c)) {
                    state_ = Outside;  // no tag: this character is read again
                    continue;
                }
                const size_t b = i;
                while (i < n && NameChar(l[i])) ++i;
                name_ = l.substr(b, i - b);
                state_ = Named;
                continue;
            }
            case Named: {
                if (c != '"') {
                    state_ = Outside;
                    continue;
                }
                const size_t vb = ++i;
                // Most values hold no backslash: their end is the next quote.
                const void* quote = std::memchr(l.data() + i, '"', n - i);
                const size_t q =
                    quote ? static_cast<size_t>(static_cast<const char*>(quote) - l.data()) : n;
                bool escaped = false;
                if (std::memchr(l.data() + i, '\\', q - i)) {
                    while (i < n && l[i] != '"') {
                        if (l[i] == '\\' && i + 1 < n && (l[i + 1] == '"' || l[i + 1] == '\\')) {
                            escaped = true;
                            ++i;
                        }
                        ++i;
                    }
                } else {
                    i = q;
                }
                if (i >= n) {
                    state_ = Outside;  // a value not closed on its line: no tag
                    return false;
                }
                value_ = l.substr(vb, i - vb);
                ++i;
                if (escaped) {
                    unescaped_.clear();
                    for (size_t k = 0; k < value_.size(); ++k) {
                        if (value_[k] == '\\' && k + 1 < value_.size() &&
                            (value_[k + 1] == '"' || value_[k + 1] == '\\'))
                            ++k;
                        unescaped_ += value_[k];
                    }
                    value_ = unescaped_;
                }
                state_ = Valued;
                continue;
            }
            case Valued:
                if (c != ']') {
                    state_ = Outside;
                    continue;
                }
                ++i;
                state_ = Outside;
                return true;
        }
    }
    // A tag that goes on on the next line keeps what it has read.
    if (state_ == Named || state_ == Valued) {
        if (name_.data() != nameKept_.data()) {
            nameKept_.assign(name_);
            name_ = nameKept_;
        }
        if (state_ == Valued && value_.data() != valueKept_.data()) {
            valueKept_.assign(value_);
            value_ = valueKept_;
        }
    }
    return false;
}

bool ReadPlainTag(std::string_view t, std::string_view& name, std::string_view& value) {
    const size_t n = t.size();
    if (n < 6 || t[0] != '[' || t[n - 1] != ']' || t[n - 2] != '"') return false;
    size_t i = 1;
    while (i < n && NameChar(t[i])) ++i;
    if (i == 1 || i + 3 > n || t[i] != ' ' || t[i + 1] != '"') return false;
    const size_t vb = i + 2, ve = n - 2;
    if (vb > ve || std::memchr(t.data() + vb, '"', ve - vb) ||
        std::memchr(t.data() + vb, '\\', ve - vb))
        return false;
    name = t.substr(1, i - 1);
    value = t.substr(vb, ve - vb);
    return true;
}

std::vector<PbnTag> ParseTagLine(std::string_view line) {
    std::vector<PbnTag> tags;
    TagCursor c(line);
    while (c.next()) tags.push_back({std::string(c.name()), std::string(c.value())});
    return tags;
}

bool ReadVulnerableValue(std::string_view v, bool& ns, bool& ew) {
    std::string_view two = v.substr(0, 2);
    if (v == "-" || two == "No" || two == "Lo")
        ns = ew = false;
    else if (two == "NS")
        ns = true, ew = false;
    else if (two == "EW")
        ns = false, ew = true;
    else if (two == "Al" || two == "Bo")
        ns = ew = true;
    else
        return false;
    return true;
}

std::string PbnTagValue(std::string_view line) {
    std::vector<PbnTag> tags = ParseTagLine(line);
    return tags.empty() ? std::string() : tags[0].value;
}

namespace {

std::string_view TrimSpaces(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// Table tags have a column list for a value and data lines after them.
bool IsTableTag(std::string_view name) {
    return name.size() >= 5 && std::memcmp(name.data() + name.size() - 5, "Table", 5) == 0;
}

// A name equal to a literal, length first: most names differ there.
template <size_t N>
inline bool Is(std::string_view name, const char (&literal)[N]) {
    return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

}  // namespace

std::string DeclarerTricks(std::string_view result, Seat declarer) {
    std::string_view r = TrimSpaces(result);
    if (r.size() >= 3 && (r.substr(0, 3) == "NS " || r.substr(0, 3) == "EW ")) {
        bool nsSide = r[0] == 'N';
        int tricks = static_cast<int>(std::clamp(Val(std::string(r.substr(3))), 0.0, 13.0));
        if (nsSide != IsNorthSouth(declarer)) tricks = 13 - tricks;
        return std::to_string(tricks);
    }
    return std::string(r);
}

namespace {

// `cell` = Fit(v, width) and one blank more, in place.
void SetFitted(std::string& cell, std::string_view v, int width) {
    cell.clear();
    AppendFitted(cell, v, width);
    cell += ' ';
}

// A fingerprint of a run of bytes, the same however the run comes in pieces:
// four lanes of eight bytes mixed side by side.
class ByteHash {
  public:
    void add(const char* p, size_t n) {
        length_ += n;
        if (held_ > 0) {
            const size_t take = std::min(n, sizeof block_ - held_);
            std::memcpy(block_ + held_, p, take);
            held_ += take;
            p += take;
            n -= take;
            if (held_ < sizeof block_) return;
            mix(block_);
            held_ = 0;
        }
        for (; n >= sizeof block_; p += sizeof block_, n -= sizeof block_) mix(p);
        std::memcpy(block_, p, n);
        held_ = n;
    }
    uint64_t value() const {
        ByteHash h = *this;
        std::memset(h.block_ + held_, 0, sizeof block_ - held_);
        h.mix(h.block_);
        uint64_t v = length_;
        for (const uint64_t lane : h.lanes_) v = std::rotl((v ^ lane) * kMul, 29);
        return v ^ (v >> 32);
    }

  private:
    static constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    void mix(const char* p) {
        for (size_t k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + 8 * k, 8);
            lanes_[k] = std::rotl((lanes_[k] ^ w) * kMul, 31);
        }
    }
    std::array<uint64_t, 4> lanes_{1, 2, 3, 4};
    char block_[32] = {};
    size_t held_ = 0;
    uint64_t length_ = 0;
};

// The cells a game without the tag takes from the game before it.
constexpr int kInherited[] = {ColRound, ColBoard, ColDeal, ColWest, ColNorth, ColEast, ColSouth};

struct Scan {
    GameList out;
    // The row being read and the row listed last, by turns.
    std::array<GameListRow, 2> turns;
    int current = 0;
    bool inGame = false;
    Seat seat = North;
    double scoreValue = 0;
    SideVulnerability vul;
    bool vulKnown = false;
    Seat dealer = NoSeat;
    std::string lastRound;
    std::string tableHead;
    std::vector<std::string> tableRows;
    uint64_t start = 0;  // the game's first line: its index, or its byte for a file
    bool bytes = false;  // the lines are placed by their bytes in a file
    // For a file: the bytes in hand from its byte `textBase` on, and the game's
    // bytes taken into its fingerprint up to `hashedTo`.
    const char* text = nullptr;
    uint64_t textBase = 0, hashedTo = 0;
    ByteHash hash;
    uint32_t setCells = 0;  // the cells this game's tags set
    bool tagSeen = false;   // a block without a tag (a note, a torn start) is no game

    GameListRow& row() { return turns[current]; }
    const GameListRow& previous() const { return turns[1 - current]; }

    // A table's data lines, up to the next tag line or the end of the game;
    // kept for a ScoreTable.
    bool inTable = false, keepTable = false;
    // The nearest Deal value that is neither empty nor "#", as the loader
    // looks back for one; the one before the game; a "#" deal in the game.
    std::string lastDeal = "#", dealBefore;
    bool hashDeal = false;
    TagReader tags;

    void beginRow(uint64_t where) {
        inGame = true;
        start = where;
        if (bytes) {
            hash = ByteHash{};
            hashedTo = where;
        }
        hashDeal = false;
        dealBefore = lastDeal;
        setCells = 0;
        tagSeen = false;
        tableHead.clear();
        tableRows.clear();
        GameListRow& r = row();
        for (std::string& c : r) c.clear();
        r[ColDeclarer].assign(2, ' ');
        r[ColContract].assign(6, ' ');
        r[ColResult].assign(6, ' ');
        r[ColScore].assign(9, ' ');
        r[ColScoreImp].assign(7, ' ');
        r[ColHome].assign(9, ' ');
        r[ColVisit].assign(9, ' ');
    }

    void set(int column, std::string_view v) {
        std::string& cell = row()[column];
        cell.assign(v);
        cell += ' ';
        setCells |= 1u << column;
    }
    void fit(int column, std::string_view v, int width) {
        SetFitted(row()[column], v, width);
        setCells |= 1u << column;
    }

    // A team: its first three characters in a cell eight wide.
    void team(int column, std::string_view v) {
        fit(column, v, 3);
        row()[column].append(5, ' ');
    }

    void tag(std::string_view n, std::string_view v) {
        if (n.empty() || n.size() > 11) return;
        // By the first letter, then the whole name.
        switch (n[0]) {
            case 'S':
                if (Is(n, "Score"))
                    fit(ColScore, v, 8);
                else if (Is(n, "ScoreIMP"))
                    fit(ColScoreImp, v, 6);
                else if (Is(n, "ScoreRubber"))
                    fit(ColScoreRubber, v, 20);
                else if (Is(n, "South"))
                    set(ColSouth, v);
                break;
            case 'H':
                if (Is(n, "HomeTeam")) team(ColHome, v);
                break;
            case 'C':
                if (Is(n, "Contract")) fit(ColContract, v, 5);
                break;
            case 'D':
                if (Is(n, "Declarer")) {
                    fit(ColDeclarer, v, 1);
                } else if (Is(n, "Dealer")) {
                    if (!v.empty() && SeatOfLetter(v[0]) != NoSeat) dealer = SeatOfLetter(v[0]);
                } else if (Is(n, "Deal")) {
                    row()[ColDeal].assign(v);
                    setCells |= 1u << ColDeal;
                }
                break;
            case 'R':
                if (Is(n, "Result"))
                    fit(ColResult, v, v.size() > 2 ? 5 : 2);
                else if (Is(n, "Round"))
                    fit(ColRound, v, 2);
                break;
            case 'V':
                if (Is(n, "VisitTeam")) {
                    team(ColVisit, v);
                } else if (Is(n, "Vulnerable")) {
                    if (ReadVulnerableValue(v, vul.ns, vul.ew)) vulKnown = true;
                }
                break;
            case 'B':
                if (Is(n, "Board")) fit(ColBoard, v, 4);
                break;
            case 'W':
                if (Is(n, "West")) set(ColWest, v);
                break;
            case 'N':
                if (Is(n, "North")) set(ColNorth, v);
                break;
            case 'E':
                if (Is(n, "East")) set(ColEast, v);
                break;
            default:
                break;
        }
    }

    // One line of the text; `where` places it (its index, or its first byte),
    // `next` places the line after it.
    void line(std::string_view text, uint64_t where, uint64_t next) {
        // Most lines of a game are its auction and play: nothing to list.
        if (inGame && !inTable && !text.empty() && text[0] != '[' && text[0] != ' ' &&
            text[0] != '\t' && !tags.pending())
            return;
        std::string_view trimmed = TrimBlanks(text);
        if (inTable) {
            if (!trimmed.empty() && trimmed[0] != '[') {
                if (keepTable && trimmed[0] != '%') tableRows.emplace_back(text);
                return;
            }
            inTable = false;
        }
        if (trimmed.empty()) {
            tags.reset();
            if (inGame) endRow(next);
            return;
        }
        if (trimmed[0] == '%') return;
        if (!inGame) beginRow(where);
        if (trimmed[0] == '{') {
            tags.reset();  // commentary: no tag goes on through it
            return;
        }
        if (trimmed[0] != '[' && !tags.pending()) return;
        std::string_view name, value;
        if (!tags.pending() && ReadPlainTag(trimmed, name, value)) {
            tagSeen = true;
            if (Is(name, "Deal")) {
                if (!value.empty() && value[0] == '#') {
                    hashDeal = true;
                } else if (!value.empty()) {
                    lastDeal.assign(value);
                }
            } else if (IsTableTag(name)) {
                keepTable = Is(name, "ScoreTable");
                if (keepTable) tableHead = value;
                inTable = true;
                return;
            }
            tag(name, value);
            return;
        }
        size_t pos = 0;
        bool table = false;
        while (tags.next(trimmed, pos)) {
            name = tags.name();
            value = tags.value();
            if (Is(name, "Deal")) {
                if (!value.empty() && value[0] == '#')
                    hashDeal = true;
                else if (!value.empty())
                    lastDeal.assign(value);
            }
            // The tags after a table's are only looked at for their deal.
            if (table) continue;
            tagSeen = true;
            if (IsTableTag(name)) {
                keepTable = Is(name, "ScoreTable");
                if (keepTable) tableHead = value;
                inTable = table = true;
                continue;
            }
            tag(name, value);
        }
        // A table's rows start on the line after its tag.
        if (table) tags.reset();
    }

    // The game's bytes in hand up to the file's byte `to` taken into its fingerprint.
    void hashTo(uint64_t to) {
        if (!inGame || to <= hashedTo) return;
        hash.add(text + (hashedTo - textBase), to - hashedTo);
        hashedTo = to;
    }

    // The game ends before `end` (a line index, or a byte).
    void endRow(uint64_t end) {
        if (bytes) hashTo(end);
        inGame = false;
        if (!tagSeen) return;
        GameListRow& r = row();
        // A game that leaves its deal out is another table of the board before
        // it when it gives a result and no other board; else it has no deal.
        const auto own = [&](int column) { return (setCells & (1u << column)) != 0; };
        const bool dealOfItsOwn = own(ColDeal);
        const bool sameBoard = !own(ColBoard) || out.rows.empty() ||
                               TrimSpaces(r[ColBoard]) == TrimSpaces(previous()[ColBoard]);
        const bool anotherTable = sameBoard && (own(ColContract) || own(ColResult));
        if (!out.rows.empty()) {
            const GameListRow& before = previous();
            for (int c : kInherited)
                if (!(setCells & (1u << c))) r[c] = before[c];
        }
        if (TrimSpaces(r[ColRound]) == "#")
            r[ColRound] = lastRound;
        else
            lastRound = r[ColRound];
        if (!r[ColScoreRubber].empty()) r[ColScore].clear();
        r[ColN] = std::to_string(out.rows.size() + 1);
        if (r[ColN].size() < 3) r[ColN].insert(0, 3 - r[ColN].size(), '0');

        std::string_view declarer = TrimSpaces(r[ColDeclarer]);
        if (declarer.size() == 1 && SeatOfLetter(declarer[0]) != NoSeat)
            seat = SeatOfLetter(declarer[0]);
        std::string_view contract = TrimSpaces(r[ColContract]);
        std::string_view result = TrimSpaces(r[ColResult]);
        std::string_view score = TrimSpaces(r[ColScore]);
        if (!result.empty() && score.empty() && contract != "Pass" && !contract.empty()) {
            scoreValue = ScoreFromContract(contract, DeclarerTricks(result, seat), seat, vul);
        } else if (!score.empty()) {
            if (score.substr(0, 2) == "NS" || score.substr(0, 2) == "EW") {
                double v = Val(std::string(score.substr(2)));
                if (score[0] == 'E') v = -v;
                if (seat == East || seat == West) v = -v;
                scoreValue = v;
            } else {
                scoreValue = Val(std::string(score));
            }
        }
        GameListEntry& e = out.entries.emplace_back();
        if (bytes) {
            e.textStart = start;
            e.textEnd = end;
            e.textHash = hash.value();
        } else {
            e.startLine = static_cast<int>(start);
        }
        if (hashDeal) e.dealBefore = dealBefore;
        e.declarer = seat;
        e.score = static_cast<int>(std::clamp<double>(RoundHalfEven(scoreValue), -1e9, 1e9));
        if (dealOfItsOwn || anotherTable) e.deal = r[ColDeal];
        e.dealer = dealer;
        e.vulnerableKnown = vulKnown;
        e.vulnerableNS = vul.ns;
        e.vulnerableEW = vul.ew;
        if (contract == "Pass") {
            e.result = "Pass";
        } else {
            double over = TricksFromScore(contract, seat, vul, scoreValue);
            e.result = contract;
            if (over > 0) e.result += '+';
            if (over > 0 || over < 0) e.result += NumberText(over);
        }
        if (!tableHead.empty()) {
            e.scoreTableHead = tableHead;
            e.scoreTableRows = std::move(tableRows);
        }
        tableRows.clear();
        out.rows.push_back(r);
        current = 1 - current;
    }
};

}  // namespace

GameList ScanGames(const PbnLineStore& store, ReadProgress* progress) {
    Scan scan;
    scan.out.rows.reserve(store.gameStarts().size());
    scan.out.entries.reserve(store.gameStarts().size());
    AdviseHugePages(scan.out.entries);
    int n = store.lineCount();
    for (int i = 0; i < n; ++i) {
        if (progress && (i & 0xFFFF) == 0) {
            if (progress->cancel) break;
            progress->reach(3, static_cast<double>(i) / static_cast<double>(n));
        }
        scan.line(store.line(i), static_cast<uint64_t>(i), static_cast<uint64_t>(i) + 1);
    }
    if (scan.inGame) scan.endRow(static_cast<uint64_t>(n));
    return std::move(scan.out);
}

namespace {

// Reads up to `want` bytes at `at`; what was read, or -1 on a failure.
ssize_t ReadAt(int fd, char* to, size_t want, uint64_t at) {
    for (;;) {
        const ssize_t r = ::pread(fd, to, want, static_cast<off_t>(at));
        if (r < 0 && errno == EINTR) continue;
        return r;
    }
}

enum class Pass { Listed, NotUtf8, Cancelled, Failed };

}  // namespace

Status ReadGameList(const std::filesystem::path& path, bool keepComments, PbnLineStore& store,
                    GameList& list, ReadProgress* progress, size_t pieceBytes) {
    store.clear();
    list = GameList{};
    const std::string name = path.string();
    int fd = -1;
    size_t size = 0;
    if (Status st = OpenForReading(path, fd, size); !st.ok()) return st;
    // A UTF-16 or UTF-32 text is decoded whole, as readFile decodes it.
    char head[4];
    const ssize_t headBytes = ReadAt(fd, head, sizeof head, 0);
    if (headBytes > 0 && DecodeWideText(std::string_view(head, static_cast<size_t>(headBytes)))) {
        ::close(fd);
        Status st = store.readFile(path, keepComments, progress);
        if (st.ok()) list = ScanGames(store, progress);
        if (progress && progress->cancel) {
            store.clear();
            list = GameList{};
            return Status::Fail("cancelled");
        }
        return st;
    }

    // The file a piece at a time: the lines whole in the piece are listed, the
    // rest goes to the front of the next. A line longer than the piece makes
    // it grow. A file found not to be UTF-8 is read again as Windows-1252.
    std::string buf(std::max<size_t>(pieceBytes, 1), '\0');
    std::string decoded, why;
    Scan scan;
    double progressFrom = 0;
    const auto pass = [&](bool latin) {
        scan = Scan{};
        scan.bytes = true;
        // A game takes some hundreds of bytes: the room reserved costs no
        // memory until used.
        scan.out.rows.reserve(size / 256 + 16);
        scan.out.entries.reserve(size / 256 + 16);
        AdviseHugePages(scan.out.entries);
        uint64_t base = 0, read = 0;  // the file's byte at buf[0]; the bytes read
        size_t have = 0, at = 0;
        bool last = false, bomLooked = latin;
        LineCutter cutter(keepComments, progress ? &progress->cancel : nullptr);
        LineCutter::Cut cut;
        uint32_t untilCheck = 0;
        while (!last || at < have) {
            if (progress && progress->cancel) return Pass::Cancelled;
            if (at > 0) {
                scan.hashTo(base + at);
                std::memmove(buf.data(), buf.data() + at, have - at);
                cutter.shift(at);
                base += at;
                have -= at;
                at = 0;
            }
            if (have == buf.size()) buf.resize(buf.size() * 2);
            if (!last) {
                const ssize_t r = ReadAt(fd, buf.data() + have,
                                         std::min<uint64_t>(buf.size() - have, size - read), read);
                if (r < 0) {
                    why = Why();
                    return Pass::Failed;
                }
                have += static_cast<size_t>(r);
                read += static_cast<uint64_t>(r);
                last = r == 0 || read >= size;
            }
            if (!bomLooked) {
                if (have < 3 && !last) continue;
                bomLooked = true;
                if (std::string_view(buf.data(), std::min<size_t>(have, 3)) == "\xEF\xBB\xBF")
                    at = 3;
            }
            const size_t from = at;
            const char* const b = buf.data();
            scan.text = b;
            scan.textBase = base;
            while (at < have) {
                // A line ended by LF or CR LF, without a comment: most lines.
                const size_t stop = LineStop(b, have, at);
                if (stop + 1 < have &&
                    (b[stop] == '\n' || (b[stop] == '\r' && b[stop + 1] == '\n'))) {
                    cut = {stop, stop + (b[stop] == '\n' ? 1 : 2), false};
                } else if (!cutter.cut(b, have, at, last, cut)) {
                    break;
                }
                std::string_view text =
                    cut.changed ? cutter.changedText() : std::string_view(b + at, cut.end - at);
                if (latin) {
                    decoded.clear();
                    AppendWindows1252(decoded, text);
                    text = decoded;
                }
                scan.line(text, base + at, base + cut.next);
                at = cut.next;
                // Cancel is heard inside a piece too, and the bar moves there.
                if (progress && ++untilCheck == 4096) {
                    untilCheck = 0;
                    if (progress->cancel) return Pass::Cancelled;
                    if (size > 0)
                        progress->reachWhole(progressFrom + (1 - progressFrom) *
                                                                static_cast<double>(base + at) /
                                                                static_cast<double>(size));
                }
            }
            if (!latin && !IsValidUtf8(std::string_view(buf.data() + from, at - from)))
                return Pass::NotUtf8;
            if (progress && size > 0)
                progress->reachWhole(progressFrom + (1 - progressFrom) * static_cast<double>(read) /
                                                        static_cast<double>(size));
        }
        if (scan.inGame) scan.endRow(base + have);
        return Pass::Listed;
    };
    bool latin = false;
    Pass result = pass(false);
    if (result == Pass::NotUtf8) {
        // The bar goes on from where the first reading stopped.
        if (progress) progressFrom = static_cast<double>(progress->done.load()) / kProgressSteps;
        latin = true;
        result = pass(true);
    }
    if (result != Pass::Listed) {
        ::close(fd);
        return Status::Fail(result == Pass::Cancelled ? "cancelled"
                                                      : "cannot read " + name + ": " + why);
    }
    list = std::move(scan.out);
    store.listed_ = true;
    store.fd_ = fd;
    store.latin_ = latin;
    store.keepComments_ = keepComments;
    return Status::Ok();
}

bool PbnLineStore::readListedGame(const GameListEntry& game, PbnLineStore& out) const {
    out.clear();
    if (!listed_ || fd_ < 0 || game.textEnd <= game.textStart) return false;
    std::string bytes(game.textEnd - game.textStart, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t r = ReadAt(fd_, bytes.data() + got, bytes.size() - got, game.textStart + got);
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    // The bytes listed, else the file changed since.
    ByteHash hash;
    hash.add(bytes.data(), bytes.size());
    if (hash.value() != game.textHash) return false;
    if (latin_) {
        AppendWindows1252(out.owned_, bytes);
    } else {
        out.owned_ = std::move(bytes);
    }
    if (out.owned_.size() >= kAside) out.owned_.resize(kAside - 1);
    out.text_ = out.owned_;
    // The game's bytes start at a line: a byte-order mark there is text.
    out.split(keepComments_, nullptr, false);
    return true;
}

}  // namespace quorv
