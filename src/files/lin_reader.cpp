#include "files/lin_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "files/pbn_text.h"

namespace quorv {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The 22 keys the converter knows, all of two small letters.
constexpr std::string_view kKnownKeys[] = {"vg", "rs", "pn", "qx", "mb", "md", "pc", "bt",
                                           "ah", "nt", "cr", "at", "pg", "mc", "sv", "it",
                                           "mp", "pw", "ls", "ws", "hs", "ob"};

// Whether a pair of small letters is a known key, by (first - 'a') * 26 + second - 'a'.
constexpr auto kKnownPair = [] {
    std::array<bool, 26 * 26> known{};
    for (std::string_view k : kKnownKeys) known[(k[0] - 'a') * 26 + (k[1] - 'a')] = true;
    return known;
}();

// The code of one of the 22 keys the converter knows, else 0.
inline int KnownKeyCode(std::string_view key) {
    if (key.size() != 2) return 0;
    const unsigned a = static_cast<unsigned char>(key[0]) - 'a';
    const unsigned b = static_cast<unsigned char>(key[1]) - 'a';
    if (a >= 26 || b >= 26 || !kKnownPair[a * 26 + b]) return 0;
    return LinKeyCode(key[0], key[1]);
}

// A key of two letters, known or not (an, st, rh ...).
bool IsPairKey(std::string_view key) {
    return key.size() == 2 && IsLetter(key[0]) && IsLetter(key[1]);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The high bit of each of the eight bytes that is below 0x20 or is 0x7F; a
// byte above a flagged one may be flagged wrongly, the lowest flagged never.
uint64_t ControlBytes(uint64_t w) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    const uint64_t below20 = (w - kOnes * 0x20) & ~w & kHigh;
    const uint64_t x = w ^ (kOnes * 0x7F);
    const uint64_t is7F = (x - kOnes) & ~x & kHigh;
    return below20 | is7F;
}

// The text of `bytes` with the control bytes dropped, decoded: a view into
// the store.
std::string_view DecodeLinText(std::string_view bytes, LinTextStore& store) {
    // Line ends, NUL and the other control bytes say nothing in a LIN file
    // and must not reach a tag.
    std::string& kept = store.kept;
    kept.resize(bytes.size());
    char* to = kept.data();
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    while (end - from >= 8) {
        // Eight bytes at a time up to the first control byte (the lowest byte
        // flagged is always one), which alone is looked at.
        uint64_t w;
        std::memcpy(&w, from, 8);
        std::memcpy(to, from, 8);  // `to` never passes `from`
        const uint64_t flagged = ControlBytes(w);
        if (flagged == 0) {
            from += 8;
            to += 8;
            continue;
        }
        const int first = __builtin_ctzll(flagged) / 8;
        from += first;
        to += first;
        *to = *from;
        to += *from == '\t';
        ++from;
    }
    for (; from < end; ++from) {
        const auto u = static_cast<unsigned char>(*from);
        *to = *from;
        to += !((u < 0x20 && u != '\t') || u == 0x7F);
    }
    kept.resize(static_cast<size_t>(to - kept.data()));
    std::string_view text(kept);
    // Valid UTF-8 stands as it is (no byte-order mark of UTF-16 or 32 is
    // valid UTF-8); anything else is decoded.
    if (IsValidUtf8(text)) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        return text;
    }
    store.decoded = DecodeText(kept);
    return store.decoded;
}

}  // namespace

LinText ReadLinItems(std::string_view bytes) {
    LinText out;
    ReadLinItems(bytes, out);
    return out;
}

void ReadLinItems(std::string_view bytes, LinText& out) {
    if (!out.store) out.store = std::make_unique<LinTextStore>();
    out.items.clear();
    out.malformedKeys = 0;
    out.skipped.clear();
    out.truncated = false;
    const std::string_view text = DecodeLinText(bytes, *out.store);

    const size_t n = text.size();
    const char* const base = text.data();
    // The next "|" at or after `from`, or n.
    const auto bar = [&](size_t from) {
        const void* at = from < n ? std::memchr(base + from, '|', n - from) : nullptr;
        return at ? static_cast<size_t>(static_cast<const char*>(at) - base) : n;
    };
    // Most keys have two letters and most values a few bytes: looked at in
    // place before memchr is asked.
    const auto valueBar = [&](size_t from) {
        const size_t near = std::min(n, from + 16);
        for (size_t i = from; i < near; ++i)
            if (base[i] == '|') return i;
        return bar(near);
    };
    size_t pos = 0;
    while (pos < n) {
        const size_t keyEnd =
            pos + 2 < n && base[pos + 2] == '|' && base[pos] != '|' && base[pos + 1] != '|'
                ? pos + 2
                : bar(pos);
        if (keyEnd == n) {
            // Text after the last "|" is dropped; anything but blanks there is
            // a cut file.
            if (text.find_first_not_of(" \t", pos) != std::string_view::npos) out.truncated = true;
            break;
        }
        const std::string_view key = text.substr(pos, keyEnd - pos);
        const int code = KnownKeyCode(key);
        const size_t valueEnd = valueBar(keyEnd + 1);
        const std::string_view value =
            valueEnd == n ? std::string_view() : text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
        // Out of step (a stray or lost "|"): what stands where a key should
        // is skipped alone, and reading goes on at the next known key.
        if (code == 0 && (!IsPairKey(key) || KnownKeyCode(value) != 0)) {
            ++out.malformedKeys;
            if (out.skipped.size() < kSkippedShown)
                out.skipped.emplace_back(text.substr(pos, keyEnd + 1 - pos));
            pos = keyEnd + 1;
            continue;
        }
        if (valueEnd == n) {
            out.truncated = true;
            break;
        }
        pos = valueEnd + 1;
        if (code != 0) out.items.push_back({key, value, code});
    }
}

void ParseLinBids(std::vector<std::string>& callList, int& bidCounter, std::string_view value,
                  int& dropped) {
    if (bidCounter < 1) bidCounter = 1;
    if (bidCounter > kMaxLinCalls) {
        ++dropped;
        return;
    }
    if (static_cast<int>(callList.size()) < bidCounter) callList.resize(bidCounter);
    std::string& entry = callList[bidCounter - 1];
    entry.clear();
    bool levelLast = false;
    for (char raw : value) {
        const char c = Upper(raw);
        if (c == 'P') {
            entry = "Pass";
        } else if (c >= '1' && c <= '7') {
            entry += c;
            levelLast = true;
        } else if (c == 'C' || c == 'S' || c == 'H') {
            entry += c;
            levelLast = false;
        } else if (c == 'D') {
            entry += levelLast ? "D" : "X";
            levelLast = false;
        } else if (c == 'N') {
            entry += "NT";
            levelLast = false;
        } else if (c == 'R') {
            entry += "XX";
        } else if (c == '-') {
            if (bidCounter > 0) --bidCounter;
        }
    }
}

void CompleteFourthHand(LinHands& hands) {
    static constexpr std::string_view kRanks = "AKQJT98765432";
    // The place of each rank character in kRanks, either case; -1 for the rest.
    static const auto kRankBit = [] {
        std::array<int8_t, 256> bit;
        bit.fill(-1);
        for (size_t r = 0; r < kRanks.size(); ++r) {
            bit[static_cast<unsigned char>(kRanks[r])] = static_cast<int8_t>(r);
            bit[static_cast<unsigned char>(Lower(kRanks[r]))] = static_cast<int8_t>(r);
        }
        return bit;
    }();
    // The cards still out of each suit, one bit per rank.
    std::array<unsigned, 4> left;
    left.fill((1u << kRanks.size()) - 1);
    int suit = Spades;
    for (int h = 0; h < 3; ++h)
        for (char c : hands[h]) {
            const int s = SuitOfLetter(c);
            if (s != NoSuit) {
                suit = s;
                continue;
            }
            const int at = kRankBit[static_cast<unsigned char>(c)];
            if (at >= 0) left[suit] &= ~(1u << at);
        }
    static const char kLetters[] = "SHDC";
    char out[4 + 52];
    size_t n = 0;
    for (int s = 0; s < 4; ++s) {
        if (left[s] == 0) continue;
        out[n++] = kLetters[s];
        for (size_t r = 0; r < kRanks.size(); ++r)
            if (left[s] & (1u << r)) out[n++] = kRanks[r];
    }
    hands[3].assign(out, n);
}

bool FindCardHolder(const LinHands& hands, std::string_view card, Seat& holder) {
    if (card.size() != 2) return false;
    const char suit = card[0], rank = card[1];
    bool found = false;
    char current = 0;
    for (int h = 0; h < 4; ++h)
        for (char c : hands[h]) {
            if (c == 'C' || c == 'D' || c == 'H' || c == 'S')
                current = c;
            else if (c == rank && current == suit) {
                holder = (h + 2) % 4;  // hand 0 South, 1 West, 2 North, 3 East
                found = true;
            }
        }
    return found;
}

namespace {

int LinSuitSlot(char c) {
    switch (c) {
        case 'C':
            return 0;
        case 'D':
            return 1;
        case 'H':
            return 2;
        case 'S':
            return 3;
        default:
            return -1;
    }
}

}  // namespace

LinCardHolders::LinCardHolders(const LinHands& hands) {
    for (auto& row : seat_) row.fill(-1);
    // The same walk as FindCardHolder's: the suit carries on from one hand to
    // the next, and a later hand wins a card held twice.
    int current = -1;
    for (int h = 0; h < 4; ++h)
        for (char c : hands[h]) {
            const int suit = LinSuitSlot(c);
            if (suit >= 0)
                current = suit;
            else if (current >= 0)
                seat_[current][static_cast<unsigned char>(c)] = static_cast<int8_t>((h + 2) % 4);
        }
}

bool LinCardHolders::find(std::string_view card, Seat& holder) const {
    if (card.size() != 2) return false;
    const int suit = LinSuitSlot(card[0]);
    if (suit < 0) return false;
    const int seat = seat_[suit][static_cast<unsigned char>(card[1])];
    if (seat < 0) return false;
    holder = seat;
    return true;
}

std::string LinHandToPbn(std::string_view hand) {
    std::string out;
    AppendLinHandToPbn(out, hand);
    return out;
}

void AppendLinHandToPbn(std::string& out, std::string_view hand) {
    // At most three dots are added besides the hand's own characters.
    const size_t at = out.size();
    out.resize(at + hand.size() + 3);
    char* p = out.data() + at;
    int n = 0;
    for (char c : hand) {
        switch (c) {
            case ' ':
            case 'H':
            case 'h':
                *p++ = '.';
                ++n;
                break;
            case 'S':
            case 's':
                break;
            case 'D':
            case 'd':
                for (; n < 2; ++n) *p++ = '.';
                break;
            case 'C':
            case 'c':
                for (; n < 3; ++n) *p++ = '.';
                break;
            default:
                *p++ = c;
        }
    }
    for (; n < 3; ++n) *p++ = '.';
    out.resize(static_cast<size_t>(p - out.data()));
}

int LinNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double v = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = std::min(v * 10 + (text[i] - '0'), 1e7);
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            v += (text[i] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    if (!digits) return 0;
    v = std::min(std::nearbyint(v), 1e6);
    return static_cast<int>(negative ? -v : v);
}

std::string LinResult::contract() const {
    if (kind == PassedOut) return "Pass";
    if (kind != Made) return "?";
    std::string c = std::to_string(level);
    c += strain;
    if (strain == 'N') c += 'T';
    c += std::string(doubled, 'X');
    return c;
}

LinResult ParseLinResult(std::string_view text) {
    LinResult r;
    std::string t;
    for (char c : text)
        if (c != ' ') t += Upper(c);
    if (t.empty()) return r;
    if (t == "P") {
        r.kind = LinResult::PassedOut;
        return r;
    }
    r.kind = LinResult::Unreadable;
    if (t.size() < 4 || t[0] < '1' || t[0] > '7') return r;
    if (std::string_view("CDHSN").find(t[1]) == std::string_view::npos) return r;
    if (std::string_view("NESW").find(t[2]) == std::string_view::npos) return r;
    size_t i = 3;
    int dbl = 0;
    while (i < t.size() && t[i] == 'X' && dbl < 2) ++dbl, ++i;
    if (i >= t.size()) return r;
    int over = 0;
    if (t[i] == '=') {
        if (i + 1 != t.size()) return r;
    } else if (t[i] == '+' || t[i] == '-') {
        const std::string_view n(t.data() + i + 1, t.size() - i - 1);
        if (n.empty() || n.size() > 2) return r;
        for (char c : n)
            if (!std::isdigit(static_cast<unsigned char>(c))) return r;
        over = std::stoi(std::string(n)) * (t[i] == '-' ? -1 : 1);
    } else {
        return r;
    }
    const int level = t[0] - '0';
    const int tricks = level + 6 + over;
    if (tricks < 0 || tricks > 13) return r;
    r.kind = LinResult::Made;
    r.level = level;
    r.strain = t[1];
    r.declarer = t[2];
    r.doubled = dbl;
    r.tricks = tricks;
    return r;
}

}  // namespace quorv
