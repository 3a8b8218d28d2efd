// The tag line: the format's tag grammar, its fast path for a plain tag
// line, and the tags and values of a line.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

// A character of a tag's name: a letter, a digit or "_".
inline constexpr std::array<bool, 256> kTagNameChar = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    return t;
}();
inline bool TagNameChar(char c) { return kTagNameChar[static_cast<unsigned char>(c)]; }

// The format's tag grammar: "[", a name of letters, digits and "_", a value
// between double quotes, "]". Blanks, tabs or line ends may stand between the
// tokens and none is needed; inside the value `\"` and `\\` are escapes and
// every other character, "{", "}", ";" and "%" too, is text. Between tags a
// comment in braces is passed over; anything else ends the line's tags. Fed
// a line at a time, a tag may run over several lines up to its value; the
// value's line ends the tag: a tag whose "]" is missing ends there, and so
// does a value whose closing quote is missing, with the rest of the line.
class TagReader {
  public:
    // With `withBroken`, a tag that has its name and goes no further
    // ("[Board]", "[Board 12]", a value followed by something other than
    // "]") is given too, as broken, with no value.
    explicit TagReader(bool withBroken = false) : withBroken_(withBroken) {}
    // The next tag completed on `line` from `pos` on, continuing a tag begun
    // on the lines before; false at the end of the line, where a tag begun
    // without its value waits for the next line. The name and value stay
    // valid until the next call.
    bool next(std::string_view line, size_t& pos);
    std::string_view name() const { return name_; }
    std::string_view value() const { return value_; }
    // The tag given last is broken (only given `withBroken`).
    bool broken() const { return broken_; }
    // A tag begun and not yet complete.
    bool pending() const { return state_ != Outside; }
    // Drops a tag begun: an empty line, or the end of a game.
    void reset() { state_ = Outside; }

  private:
    enum State { Outside, Opened, Named, Valued };
    State state_ = Outside;
    bool withBroken_ = false, broken_ = false;
    std::string_view name_, value_;
    std::string nameKept_, unescaped_;
};

// `[Name "value"]` alone on a trimmed line, the value without a backslash or
// a quote: most tag lines, read without the reader; TagReader reads such a
// line as this one tag.
inline bool ReadPlainTag(std::string_view trimmed, std::string_view& name, std::string_view& value);

// The tags of one line, by the grammar, without copying.
class TagCursor {
  public:
    explicit TagCursor(std::string_view line) : line_(line) {}
    bool next() { return reader_.next(line_, pos_); }
    std::string_view name() const { return reader_.name(); }
    std::string_view value() const { return reader_.value(); }  // valid until the next call

  private:
    std::string_view line_;
    size_t pos_ = 0;
    TagReader reader_;
};

struct PbnTag {
    std::string name;
    std::string value;
};
// The tags of a line (TagCursor); empty for a line that is not a tag line.
std::vector<PbnTag> ParseTagLine(std::string_view line);
// The value of the first tag of a line ("" when none).
std::string PbnTagValue(std::string_view line);

inline bool ReadPlainTag(std::string_view t, std::string_view& name, std::string_view& value) {
    const size_t n = t.size();
    if (n < 6 || t[0] != '[' || t[n - 1] != ']' || t[n - 2] != '"') return false;
    size_t i = 1;
    while (i < n && TagNameChar(t[i])) ++i;
    if (i == 1 || i + 3 > n || t[i] != ' ' || t[i + 1] != '"') return false;
    const size_t vb = i + 2, ve = n - 2;
    if (vb > ve || std::memchr(t.data() + vb, '"', ve - vb) ||
        std::memchr(t.data() + vb, '\\', ve - vb))
        return false;
    name = t.substr(1, i - 1);
    value = t.substr(vb, ve - vb);
    return true;
}

}  // namespace quorv
