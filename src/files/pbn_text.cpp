/*
 * Writes the PBN text of a game and decodes a file's bytes to UTF-8. Tag lines are built by
 * AppendPbnTagText, which the other tag helpers wrap. The auction and play sections can be built
 * from a Game or from plain codes, and both ways share AuctionLinesOf and PlayLinesOf. DecodeText
 * tries, in turn, a UTF-16 or UTF-32 byte-order mark, valid UTF-8, then Windows-1252.
 * DecodeTextInPieces keeps that order a piece at a time, so it can be cancelled and can report
 * progress.
 */
#include "files/pbn_text.h"

#include <algorithm>
#include <cstring>

#include "model/game.h"
#include "model/numbers.h"

namespace quorv {

double DeclarerTricks(std::string_view result, Seat declarer) {
    // Trimming first puts any NS or EW prefix at the start of r.
    size_t b = 0, e = result.size();
    while (b < e && (result[b] == ' ' || result[b] == '\t')) ++b;
    while (e > b && (result[e - 1] == ' ' || result[e - 1] == '\t')) --e;
    const std::string_view r = result.substr(b, e - b);
    const std::string_view side = r.substr(0, 2);
    if (side != "NS" && side != "EW") return std::clamp(Val(r), 0.0, 13.0);
    const double n = std::clamp(Val(r.substr(2)), 0.0, 13.0);
    // A count given for the other side is turned into the declarer's: "EW 4" with North declaring
    // gives 13 - 4 = 9.
    return (side == "NS") == IsNorthSouth(declarer) ? n : 13 - n;
}

std::string PbnTagLine(std::string_view name, std::string_view value) {
    std::string out;
    AppendPbnTagText(out, name, value);
    return out;
}

// The two escapes written here are the ones TagReader undoes, so a"b goes out as a\"b and reads
// back as a"b.
void AppendPbnTagText(std::string& out, std::string_view name, std::string_view value) {
    out += '[';
    out += name;
    out += " \"";
    for (char c : value) {
        if (c == '\r' || c == '\n') continue;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += "\"]";
}

void AppendPbnLine(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

void AppendPbnTag(std::string& out, std::string_view name, std::string_view value) {
    AppendPbnLine(out, PbnTagLine(name, value));
}

std::string SeatLetter(Seat seat) {
    static const char* kLetters[] = {"N", "E", "S", "W"};
    return seat >= 0 && seat < 4 ? kLetters[seat] : "";
}

Seat SeatOfLetter(char c) {
    switch (c) {
        case 'N':
        case 'n':
            return North;
        case 'E':
        case 'e':
            return East;
        case 'S':
        case 's':
            return South;
        case 'W':
        case 'w':
            return West;
        default:
            return NoSeat;
    }
}

char RankLetter(RankIndex rank) {
    static const char kRanks[] = "AKQJT98765432";
    // Rank 0 is the ace and 12 the two, so rank 4 gives 'T'.
    return rank >= 0 && rank <= 12 ? kRanks[rank] : '?';
}

// Suits are joined by '.' in index order 0 to 3, the order PlayLinesOf writes as S, H, D, C, and
// hands are joined by a blank. A suit's ranks are read up to the first empty slot, so a void
// leaves nothing between its dots.
std::string PbnDealString(const Game& g) {
    std::string out = "W:";
    for (int k = 0; k < 4; ++k) {
        Seat seat = (West + k) % 4;
        if (k > 0) out += ' ';
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            if (suit > 0) out += '.';
            for (const MaybeRank& r : g.hands[seat][suit]) {
                if (!r.has()) break;
                out += RankLetter(r.value());
            }
        }
    }
    return out;
}

const char* VulnerableValue(const Game& g) {
    const bool n = !g.seatNotVulnerable[North], e = !g.seatNotVulnerable[East];
    if (!n && !e) return "None";
    if (n && e) return "All";
    return n ? "NS" : "EW";
}

std::string PbnContractText(const Game& g) {
    if (g.contract.strain < 0 || !g.contract.isBid()) return "Pass";
    static const char* kStrains[] = {"NT", "S", "H", "D", "C"};
    // The strain indexes kStrains, so strain 0 is NT and 1 is spades: level 4, strain 1, doubled
    // gives "4SX". Each of the doubled and redoubled flags adds one X.
    std::string out = std::to_string(g.contract.bidLevel()) + kStrains[g.contract.strain];
    if (g.doubled) out += 'X';
    if (g.redoubled) out += 'X';
    return out;
}

std::string PbnCallToken(Call c) {
    static const char* kStrains[] = {"NT", "S", "H", "D", "C"};
    if (c.isBid()) return std::to_string(c.bidLevel()) + kStrains[c.strain];
    if (c.isPass()) return "Pass";
    if (c.isDouble()) return "X";
    if (c.isRedouble()) return "XX";
    // A call that is none of bid, pass, double or redouble gives "", which AuctionLinesOf skips.
    return "";
}

namespace {

// Four calls a line, each token followed by a blank.
std::vector<std::string> AuctionLinesOf(const std::vector<Call>& calls) {
    std::vector<std::string> lines;
    std::string line;
    int inLine = 0;
    for (Call c : calls) {
        std::string token = PbnCallToken(c);
        if (token.empty()) continue;
        line += token + ' ';
        if (++inLine == 4) {
            lines.push_back(line);
            line.clear();
            inLine = 0;
        }
    }
    // Six calls give a line of four and a line of two; the short last line is kept as it is.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A trick a line from the leader on, up to the first card missing; `card`
// gives the suit and rank a seat played to a trick.
template <typename CardOf>
std::vector<std::string> PlayLinesOf(Seat leader, const CardOf& card) {
    // Every trick's line starts at `leader` and goes round by (leader + k) % 4. The first card out
    // of range ends the whole record, and the cards already read of that trick stay on a line. A
    // "*" line follows only if some line was written, so thirteen complete tricks get no "*", and
    // a record with no cards gives no lines.
    static const char kSuits[] = "SHDC";
    std::vector<std::string> lines;
    bool stopped = false;
    for (int t = 0; t < 13 && !stopped; ++t) {
        std::string line;
        for (int k = 0; k < 4; ++k) {
            const auto [suit, rank] = card(t, (leader + k) % 4);
            if (suit < 0 || suit > 3 || rank < 0 || rank > 12) {
                stopped = true;
                break;
            }
            line += kSuits[suit];
            line += RankLetter(rank);
            line += ' ';
        }
        if (!line.empty()) lines.push_back(line);
    }
    if (stopped && !lines.empty()) lines.push_back("*");
    return lines;
}

}  // namespace

std::vector<std::string> PbnAuctionLines(const Game& g) {
    std::vector<Call> calls;
    for (const AuctionEntry& e : g.auction) {
        if (e.vacant()) break;
        calls.push_back(e.call());
    }
    return AuctionLinesOf(calls);
}

std::vector<std::string> PbnAuctionLines(const std::vector<std::pair<int, int>>& calls) {
    std::vector<Call> codes;
    for (const auto& [strain, level] : calls) codes.push_back({strain, level});
    return AuctionLinesOf(codes);
}

std::vector<std::string> PbnPlayLines(const Game& g) {
    return PlayLinesOf(g.openingLeader, [&g](int t, Seat seat) {
        return std::pair<int, int>(g.trickRecords[t].suitBySeat[seat],
                                   g.trickRecords[t].rankBySeat[seat]);
    });
}

std::vector<std::string> PbnPlayLines(Seat leader, const std::vector<std::pair<int, int>>& cards) {
    if (leader < 0 || leader > 3) return {};
    return PlayLinesOf(leader, [&cards](int t, Seat seat) {
        // Cards are stored by seat within a trick, not in play order: trick 2, seat 3 is index 2 *
        // 4 + 3 = 11. Past the end a card is (-1, -1), which ends the play.
        const size_t k = static_cast<size_t>(t) * 4 + static_cast<size_t>(seat);
        return k < cards.size() ? cards[k] : std::pair<int, int>(-1, -1);
    });
}

std::string Utf8ToLatin1(std::string_view text) {
    std::string out;
    AppendUtf8AsLatin1(out, text);
    return out;
}

void AppendUtf8AsLatin1(std::string& out, std::string_view text) {
    // The ASCII start is taken as it stands, most often the whole text.
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    out.append(text.substr(0, i));
    if (i == text.size()) return;
    out.reserve(out.size() + text.size() - i);
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte gives the sequence length, and a stray continuation byte counts as 1. Only
        // a 2-byte sequence can hold a code point up to 0xFF: C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9, one byte out. A longer sequence, or one cut off at the end, becomes a single '?'.
        size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (n == 2 && i + 1 < text.size()) {
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            out += cp <= 0xFF ? static_cast<char>(cp) : '?';
        } else {
            out += '?';
        }
        i += n;
    }
}

bool IsValidUtf8(std::string_view b) {
    size_t i = 0, n = b.size();
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    while (i < n) {
        // ASCII runs 32 bytes, then 8 bytes at a time.
        while (i + 32 <= n) {
            uint64_t w[4];
            std::memcpy(w, p + i, 32);
            // memcpy reads the words at any alignment. A set high bit anywhere in the 32 bytes
            // drops to the 8-byte and byte-wise checks.
            if (((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) != 0) break;
            i += 32;
        }
        if (i + 8 <= n) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        unsigned cp;
        // C0 and C1 are refused as lead bytes because they could only encode a code point below
        // 0x80. F5 and above are refused because they would pass 0x10FFFF.
        if (c >= 0xC2 && c <= 0xDF)
            len = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4, cp = c & 0x07;
        else
            return false;
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms and surrogates are refused. E0 80 80 decodes to 0, which is below 0x800;
        // ED A0 80 decodes to 0xD800, a surrogate.
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    // Values out of range and lone surrogates become U+FFFD, so every sequence written is valid
    // UTF-8. For example, 0xE9 is written as C3 A9.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::optional<std::string> DecodeWideText(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    auto starts = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
    int width;
    bool big;
    using namespace std::string_view_literals;
    // The 4-byte marks are tested first, because FF FE 00 00 also starts with the UTF-16 mark FF
    // FE.
    if (starts("\xFF\xFE\0\0"sv))
        width = 4, big = false;
    else if (starts("\0\0\xFE\xFF"sv))
        width = 4, big = true;
    else if (starts("\xFF\xFE"sv))
        width = 2, big = false;
    else if (starts("\xFE\xFF"sv))
        width = 2, big = true;
    else
        return std::nullopt;
    std::string out;
    out.reserve(n / static_cast<size_t>(width) + n / 8);
    auto unit = [&](size_t i) {
        uint32_t v = 0;
        for (int k = 0; k < width; ++k) {
            const uint32_t byte = p[i + static_cast<size_t>(k)];
            v |= big ? byte << (8 * (width - 1 - k)) : byte << (8 * k);
        }
        return v;
    };
    const auto w = static_cast<size_t>(width);
    // Decoding starts past the mark, and a trailing partial unit is dropped.
    for (size_t i = w; i + w <= n; i += w) {
        uint32_t cp = unit(i);
        // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner goes to AppendUtf8 as it
        // is, which writes U+FFFD.
        if (width == 2 && cp >= 0xD800 && cp <= 0xDBFF && i + 2 * w <= n) {
            const uint32_t low = unit(i + w);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += w;
            }
        }
        AppendUtf8(out, cp);
    }
    return out;
}

// Windows-1252: 0x80..0x9F hold extra characters, the rest is ISO-8859-1.
void AppendWindows1252(std::string& out, std::string_view bytes) {
    // Bytes 0x80..0x9F go through this table. From 0xA0 up the byte is its own code point, so 0xE9
    // becomes C3 A9.
    static const char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
            continue;
        }
        AppendUtf8(out, c < 0xA0 ? kHigh[c - 0x80] : c);
    }
}

namespace {

// The width of a text's units by its byte-order mark (2 or 4; 0 for none),
// and whether it is big-endian.
int WideWidth(std::string_view bytes, bool& big) {
    using namespace std::string_view_literals;
    auto starts = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
    big = false;
    if (starts("\xFF\xFE\0\0"sv)) return 4;
    if (starts("\0\0\xFE\xFF"sv)) return big = true, 4;
    if (starts("\xFF\xFE"sv)) return 2;
    if (starts("\xFE\xFF"sv)) return big = true, 2;
    return 0;
}

}  // namespace

// Windows-1252 accepts any bytes, so it is tried last. A UTF-8 mark EF BB BF is itself valid UTF-8
// and is dropped in the UTF-8 branch.
std::string DecodeText(std::string_view bytes) {
    if (auto wide = DecodeWideText(bytes)) return std::move(*wide);
    if (IsValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    AppendWindows1252(out, bytes);
    return out;
}

TextDecoding DecodeTextInPieces(std::string_view bytes, std::string& out,
                                const std::atomic<bool>* cancel, size_t piece,
                                const std::function<void(double)>& onPiece) {
    out.clear();
    const auto stop = [&] { return cancel && cancel->load(); };
    const size_t n = bytes.size();
    // A text not UTF-8 is looked at twice: checked up to its first fault,
    // then decoded whole; the decoding shares out what the check left.
    double checked = 0;
    // While decoding, the reported share runs from where the check stopped up to 1: with checked =
    // 0.5, decoding 40% of the text reports 0.5 + 0.5 * 0.4 = 0.7.
    const auto tell = [&](size_t at, bool decoding) {
        if (!onPiece || n == 0) return;
        const double part = static_cast<double>(at) / static_cast<double>(n);
        onPiece(decoding ? checked + (1 - checked) * part : part);
    };
    // The floor keeps every piece advancing. A wide piece rounded down to whole units and
    // shortened by a surrogate, or a UTF-8 piece shortened by up to three bytes, is still longer
    // than zero.
    piece = std::max<size_t>(piece, 16);
    bool big = false;
    if (const int width = WideWidth(bytes, big)) {
        const auto w = static_cast<size_t>(width);
        // Each chunk gets the text's own mark in front, because DecodeWideText decodes only a text
        // that starts with a mark. That is also why its result can be dereferenced below.
        const std::string bom(bytes.substr(0, w));
        out.reserve(n / w + n / 8);
        std::string chunk;
        for (size_t at = w; at < n;) {
            if (stop()) return out.clear(), TextDecoding::Cancelled;
            // piece / w * w rounds down to whole units: 17 bytes with w = 4 give 16.
            size_t end = std::min(n, at + piece / w * w);
            // A surrogate pair stays whole.
            if (w == 2 && end < n && end - at >= 4) {
                // The high byte of the chunk's last 16-bit unit is at end - 2 for big-endian and
                // end - 1 for little-endian. D8..DB there marks a high surrogate, which moves to
                // the next chunk with its low half.
                const auto hi = static_cast<unsigned char>(bytes[end - (big ? 2 : 1)]);
                if (hi >= 0xD8 && hi <= 0xDB) end -= 2;
            }
            chunk.assign(bom);
            chunk.append(bytes.substr(at, end - at));
            out += *DecodeWideText(chunk);
            at = end;
            tell(at, true);
        }
        return TextDecoding::Decoded;
    }
    bool utf8 = true;
    for (size_t at = 0; at < n && utf8;) {
        if (stop()) return TextDecoding::Cancelled;
        // end is then pulled back over at most three continuation bytes, the most a character has
        // after its lead byte.
        size_t end = std::min(n, at + piece);
        // A character stays whole: the piece ends before a continuation byte.
        for (int k = 0; k < 3 && end < n && end > at &&
                        (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80;
             ++k)
            --end;
        utf8 = IsValidUtf8(bytes.substr(at, end - at));
        at = end;
        tell(at, false);
        // checked keeps how far the check got, so the decoding phase's progress starts from there.
        checked = static_cast<double>(at) / static_cast<double>(n);
    }
    // Valid UTF-8 leaves out empty; the caller uses the bytes as they stand.
    if (utf8) return TextDecoding::Utf8;
    out.reserve(n + n / 8);
    // Windows-1252 maps one byte at a time, so these pieces need no care at their edges, and the
    // whole text is decoded again from its start.
    for (size_t at = 0; at < n; at += piece) {
        if (stop()) return out.clear(), TextDecoding::Cancelled;
        AppendWindows1252(out, bytes.substr(at, std::min(piece, n - at)));
        tell(std::min(n, at + piece), true);
    }
    return TextDecoding::Decoded;
}

}  // namespace quorv
