#include "files/pbn_tags.h"

#include <array>
#include <cstring>

namespace quorv {

bool TagReader::next(std::string_view l, size_t& i) {
    const size_t n = l.size();
    broken_ = false;
    // A tag that has its name and goes no further: given as broken when
    // asked for; the character that stopped it is read again.
    const auto stopped = [&] {
        state_ = Outside;
        if (!withBroken_) return false;
        broken_ = true;
        value_ = {};
        return true;
    };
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
                if (!TagNameChar(c)) {
                    state_ = Outside;  // no tag: this character is read again
                    continue;
                }
                const size_t b = i;
                while (i < n && TagNameChar(l[i])) ++i;
                name_ = l.substr(b, i - b);
                state_ = Named;
                continue;
            }
            case Named: {
                if (c != '"') {
                    if (stopped()) return true;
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
                // A value whose quote is not closed on its line ends with it.
                value_ = l.substr(vb, i - vb);
                if (i < n) ++i;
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
                    if (stopped()) return true;
                    continue;
                }
                ++i;
                state_ = Outside;
                return true;
        }
    }
    // The line ends a tag that has its value, "]" or not.
    if (state_ == Valued) {
        state_ = Outside;
        return true;
    }
    // A tag that goes on on the next line keeps its name.
    if (state_ == Named && name_.data() != nameKept_.data()) {
        nameKept_.assign(name_);
        name_ = nameKept_;
    }
    return false;
}

std::vector<PbnTag> ParseTagLine(std::string_view line) {
    std::vector<PbnTag> tags;
    TagCursor c(line);
    while (c.next()) tags.push_back({std::string(c.name()), std::string(c.value())});
    return tags;
}

std::string PbnTagValue(std::string_view line) {
    std::vector<PbnTag> tags = ParseTagLine(line);
    return tags.empty() ? std::string() : tags[0].value;
}

}  // namespace quorv
