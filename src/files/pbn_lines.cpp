#include "files/pbn_lines.h"

#include <bit>
#include <cstring>

#include "files/pbn_text.h"

namespace quorv {

void PbnLineStore::clear() {
    memory_.release();
    fd_.reset();
    path_.clear();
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
    std::swap(memory_, o.memory_);
    std::swap(text_, o.text_);
    std::swap(listed_, o.listed_);
    std::swap(fd_, o.fd_);
    std::swap(path_, o.path_);
    std::swap(latin_, o.latin_);
    std::swap(keepComments_, o.keepComments_);
    // Decoded text moved with its string; a short one changed address.
    if (!memory_.data()) text_ = owned_;
    if (!o.memory_.data()) o.text_ = o.owned_;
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

void PbnLineStore::readPart(std::string bytes, bool latin, bool keepComments) {
    clear();
    if (latin)
        AppendWindows1252(owned_, bytes);
    else
        owned_ = std::move(bytes);
    if (owned_.size() >= kAside) owned_.resize(kAside - 1);
    text_ = owned_;
    split(keepComments, nullptr, false);
}

void PbnLineStore::holdListedFile(UniqueFd fd, std::filesystem::path path, bool latin,
                                  bool keepComments) {
    clear();
    listed_ = true;
    fd_ = std::move(fd);
    path_ = std::move(path);
    latin_ = latin;
    keepComments_ = keepComments;
}

bool LineCutter::cutSlowly(const char* buf, size_t n, size_t at, bool last, Cut& cut) {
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

bool PbnLineStore::split(bool keepComments, ReadProgress* progress, bool skipBom) {
    size_t in = skipBom && text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const char* buf = text_.data();
    const size_t n = text_.size();
    // Reserved pages are only touched as lines are stored.
    starts_.reserve(n / 16 + 16);
    AdviseHugePages(starts_.data(), starts_.capacity() * sizeof(uint32_t));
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

Status PbnLineStore::readFile(const std::filesystem::path& path, bool keepComments,
                              ReadProgress* progress, FileRefusal* refused) {
    clear();
    const std::string name = path.string();
    UniqueFd fd;
    uint64_t fileSize = 0;
    if (Status st = OpenForReading(path, std::min<uint64_t>(kMaxFileBytes, kAside - 1), fd,
                                   fileSize, refused);
        !st.ok())
        return st;
    auto size = static_cast<size_t>(fileSize);
    // The file is read into memory of our own, on huge pages where the system
    // allows: fewer page faults than mapping the file, and a file that changes
    // while it is read cannot pull pages away under us.
    HugePageMemory memory;
    if (!memory.allocate(size)) return Status::Fail("cannot read " + name + ": not enough memory");
    char* data = memory.data();
    size_t got = 0;
    while (got < size) {
        if (progress && progress->cancel) return Status::Fail("cancelled");
        const ssize_t r =
            ReadSome(fd.get(), data + got, std::min<size_t>(size - got, size_t{8} << 20));
        if (r < 0) {
            const int why = errno;
            if (refused) *refused = {ReadOutcome::Unreadable, why};
            return Status::Fail("cannot read " + name + ": " + ErrnoText(), why);
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
        if (progress) progress->reach(0, static_cast<double>(got) / static_cast<double>(size));
    }
    fd.reset();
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
        clear();
        return Status::Fail("cancelled");
    }
    if (decoding == TextDecoding::Utf8) {
        memory_ = std::move(memory);
        text_ = bytes;
    } else {
        memory.release();
        if (owned_.size() >= kAside) owned_.resize(kAside - 1);
        text_ = owned_;
    }
    if (!split(keepComments, progress)) {
        clear();
        return Status::Fail("cancelled");
    }
    return Status::Ok();
}

}  // namespace quorv
