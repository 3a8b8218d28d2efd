/*
 * Writes and reads the last-deal file and copies its contents into the Game. LastDealText prints
 * the kind tag, the deal numbers in 14-column zones, both vulnerability texts and 52 masked card
 * codes, with every line ending in CR LF. DecodeLastDeal takes the first 56 lines and parses the
 * header. It then unmasks the cards with the main base, and if that fails with the fall-back base,
 * keeping the first result that is a permutation of 0..51. ApplyLastDeal and TakeDealCounters copy
 * a decoded deal, or just its numbering, into the Game.
 */
#include "model/last_deal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>

#include "model/dealing.h"
#include "model/file_probe.h"
#include "model/file_read.h"
#include "model/game.h"
#include "model/numbers.h"
#include "model/version.h"
#include "model/words.h"

namespace quorv {

namespace {

constexpr int kLines = 56;
constexpr int kFirstCardLine = 4;  // 0-based index of line 5
constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr int kZone = 14;  // print zones of line 2

constexpr int64_t kLargestBase = std::max(kHandFileMaskBase, kHandFileFallbackBase);

// The sum of the deal numbers, when base + sum + 51 stays within 32 bits.
std::optional<int32_t> MaskSum(int64_t a, int64_t b, int64_t c) {
    int64_t sum = a + b + c;
    // Position 51 gives the largest mask, and kLargestBase covers both bases. So base + sum + 51
    // within int32 keeps every Mask call from overflowing; numbers refused here make both writing
    // and reading fail.
    if (sum < 0 || kLargestBase + sum + 51 > std::numeric_limits<int32_t>::max()) return {};
    return static_cast<int32_t>(sum);
}

int32_t Mask(int32_t base, int32_t sum, int i) { return base + sum + i; }

std::string ZoneNumber(int n) { return PrintNumber(n) + " "; }

// Splits on LF; a CR before the LF belongs to the line end.
std::vector<std::string_view> SplitLines(std::string_view text, size_t wanted) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < wanted) {
        size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// Line 2: three whole numbers separated by blanks or commas, taken as absolute values.
std::optional<LastDealHeader> ParseHeader(std::string_view kind, std::string_view numbers) {
    // Tokens are runs between blanks, tabs or commas, so "12, 3 ,0" and "12 3 0" both give 12, 3,
    // 0. A token ParseInt32 rejects, a fourth number, fewer than three numbers, or a sum MaskSum
    // refuses each reject the whole header.
    std::vector<int64_t> values;
    size_t i = 0;
    while (i < numbers.size()) {
        while (i < numbers.size() && (numbers[i] == ' ' || numbers[i] == ',' || numbers[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < numbers.size() && numbers[i] != ' ' && numbers[i] != ',' && numbers[i] != '\t')
            ++i;
        if (i == start) break;
        int32_t v;
        if (!ParseInt32(numbers.substr(start, i - start), v)) return {};
        // Negated in 64 bits, so the magnitude of the most negative int32 is kept.
        values.push_back(v < 0 ? -int64_t{v} : int64_t{v});
        if (values.size() > 3) return {};
    }
    if (values.size() != 3 || !MaskSum(values[0], values[1], values[2])) return {};
    LastDealHeader h;
    h.kindTag = std::string(kind);
    h.randomNumber = static_cast<int>(values[0]);
    h.conditionedNumber = static_cast<int>(values[1]);
    h.editedNumber = static_cast<int>(values[2]);
    return h;
}

// The 52 codes under one base; false on a code outside 0..51 or a repeat.
bool DecodeCards(const std::array<int32_t, 52>& stored, int32_t base, int32_t sum, Deck& deck) {
    // used holds one bit per code seen. A code outside 0..51, or one seen twice, rejects this
    // base, so only a permutation of the 52 cards passes.
    uint64_t used = 0;
    for (int i = 0; i < 52; ++i) {
        // XOR undoes itself: LastDealText stored code ^ mask, so with mask m a card stored as 7 ^
        // m reads back as 7.
        int32_t code = stored[i] ^ Mask(base, sum, i);
        if (code < 0 || code > 51 || ((used >> code) & 1u)) return false;
        used |= uint64_t{1} << code;
        deck[i] = static_cast<int8_t>(code);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::string bytes;
    if (!ReadFileInto(file, kMaxFileBytes, bytes).ok()) return {};
    return bytes;
}

std::string EnglishDealName(const LastDealHeader& h) {
    if (h.kindTag == " R") return "random hand n. " + std::to_string(h.randomNumber);
    if (h.kindTag == " C") return "conditioned hand n. " + std::to_string(h.conditionedNumber);
    return "edit hand n. " + std::to_string(h.editedNumber);
}

int NumberOfKind(const LastDealHeader& h) {
    if (h.kindTag == " R") return h.randomNumber;
    if (h.kindTag == " C") return h.conditionedNumber;
    return h.editedNumber;
}

void ApplyHeader(Game& g, const LastDealHeader& h) {
    g.dealKindTag = h.kindTag;
    g.randomDealNumber = h.randomNumber;
    g.conditionedDealNumber = h.conditionedNumber;
    g.editedDealNumber = h.editedNumber;
    g.recomputeDealNumberSum();
}

}  // namespace

bool IsNotVulnerableText(std::string_view text) {
    // Only whole-text matches count: a line whose padding, spelling or case differs from every
    // form is read as vulnerable.
    static constexpr std::string_view kForms[] = {
        " in prima   ",    "no vulnerbl", "non vulnrbl", "not vulnrbl", "non vulnèrbl",
        "non vuln\xE8rbl",  // the same, written in Windows-1252
    };
    return std::find(std::begin(kForms), std::end(kForms), text) != std::end(kForms);
}

Result<std::string> LastDealText(const Game& g, Language lang) {
    if (!IsFullDeck(g.deck)) return Error{"the deck is not a full deal"};
    auto abs = [](int n) { return n < 0 ? -int64_t{n} : int64_t{n}; };
    auto sum =
        MaskSum(abs(g.randomDealNumber), abs(g.conditionedDealNumber), abs(g.editedDealNumber));
    if (!sum) return Error{"deal numbers too large"};
    const char* eol = "\r\n";
    std::string out = g.dealKindTag + eol;
    // The numbers start at columns 0, 14 and 28: zones is padded with blanks to 14, then to 28,
    // before each next number.
    std::string zones = ZoneNumber(g.randomDealNumber);
    zones.resize(kZone, ' ');
    zones += ZoneNumber(g.conditionedDealNumber);
    zones.resize(2 * kZone, ' ');
    zones += ZoneNumber(g.editedDealNumber);
    out += zones + eol;
    out += VulnerabilityText(g, lang, false) + eol;
    out += VulnerabilityText(g, lang, true) + eol;
    out.reserve(out.size() + 52 * 16);
    for (int i = 0; i < 52; ++i) {
        // Every file is written with the main base; DecodeCards reverses this mask card by card.
        AppendPrintNumber(out, g.deck[i] ^ Mask(kHandFileMaskBase, *sum, i));
        out += " \r\n";
    }
    return out;
}

Status WriteLastDealFile(const Game& g, Language lang, const std::filesystem::path& file,
                         const FileReplacer& write) {
    auto text = LastDealText(g, lang);
    if (!text) return Status::Fail(text.error());
    return write(file, *text);
}

DecodedLastDeal LastDealOf(const Game& g, Language lang) {
    DecodedLastDeal d;
    d.header.kindTag = g.dealKindTag;
    d.header.randomNumber = std::abs(g.randomDealNumber);
    d.header.conditionedNumber = std::abs(g.conditionedDealNumber);
    d.header.editedNumber = std::abs(g.editedDealNumber);
    d.vulnerabilityEW = VulnerabilityText(g, lang, false);
    d.vulnerabilityNS = VulnerabilityText(g, lang, true);
    d.deck = g.deck;
    return d;
}

LastDealDecoding DecodeLastDeal(std::string_view text) {
    LastDealDecoding result;
    auto lines = SplitLines(text, kLines);
    // Fewer than 56 lines: the file is refused with fallbackTried still false.
    if (lines.size() < kLines) return result;
    auto header = ParseHeader(lines[0], lines[1]);
    if (!header) return result;
    std::array<int32_t, 52> stored{};
    for (int i = 0; i < 52; ++i)
        if (!ParseInt32(lines[kFirstCardLine + i], stored[i])) return result;
    // ParseHeader returned a header only after MaskSum accepted these same numbers, so the
    // optional holds a value.
    const int32_t sum =
        *MaskSum(header->randomNumber, header->conditionedNumber, header->editedNumber);
    DecodedLastDeal d;
    d.header = *header;
    d.vulnerabilityEW = std::string(lines[2]);
    d.vulnerabilityNS = std::string(lines[3]);
    if (DecodeCards(stored, kHandFileMaskBase, sum, d.deck)) {
        result.deal = std::move(d);
        return result;
    }
    // This is set before the second try, so a caller sees it even when the fall-back base also
    // fails and no deal is returned.
    result.fallbackTried = true;
    if (DecodeCards(stored, kHandFileFallbackBase, sum, d.deck)) {
        d.fallbackBase = true;
        result.deal = std::move(d);
    }
    return result;
}

std::optional<LastDealHeader> ReadLastDealHeader(const std::filesystem::path& file) {
    if (!FileExists(file)) return {};
    auto text = ReadWholeFile(file);
    if (!text) return {};
    auto lines = SplitLines(*text, 2);
    if (lines.size() < 2) return {};
    return ParseHeader(lines[0], lines[1]);
}

void TakeDealCounters(Game& g, const LastDealHeader& h) { ApplyHeader(g, h); }

void TakeDealCounters(Game& g, const std::filesystem::path& file) {
    if (auto h = ReadLastDealHeader(file)) {
        ApplyHeader(g, *h);
    } else {
        // With no readable header the three counters restart at 0, while dealKindTag keeps its
        // value.
        g.randomDealNumber = g.conditionedDealNumber = g.editedDealNumber = 0;
        g.recomputeDealNumberSum();
    }
}

LastDealDecoding ReadLastDealFile(const std::filesystem::path& file) {
    if (auto text = ReadWholeFile(file)) return DecodeLastDeal(*text);
    return {};
}

void ApplyLastDeal(Game& g, const DecodedLastDeal& d) {
    ApplyHeader(g, d.header);
    g.deck = d.deck;
    g.dealName = EnglishDealName(d.header);
    // For example, kind " R" with randomNumber 17 gives " R17".
    g.dealShortName = d.header.kindTag + std::to_string(NumberOfKind(d.header));
    const bool nsNot = IsNotVulnerableText(d.vulnerabilityNS);
    const bool ewNot = IsNotVulnerableText(d.vulnerabilityEW);
    // Seats 0 and 2 take the North-South text, and seats 1 and 3 the East-West text.
    g.seatNotVulnerable = {nsNot, ewNot, nsNot, ewNot};
}

}  // namespace quorv
