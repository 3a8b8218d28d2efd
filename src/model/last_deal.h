// The last-deal file hand.hnd: the current deal kept from dealing to play and
// from one run to the next. 56 lines: the deal kind, the three deal numbers,
// the East-West and North-South vulnerability texts, and the 52 card codes,
// each masked with base + the sum of the deal numbers + its position.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/dealing.h"
#include "model/file_write.h"
#include "model/result.h"
#include "model/types.h"

namespace quorv {

struct Game;

// The mask base every writer and the reader use, and the reader's fall-back base.
constexpr int32_t kHandFileMaskBase = 30620151;
constexpr int32_t kHandFileFallbackBase = 11846369;

struct LastDealHeader {
    std::string kindTag;  // line 1 as written: " R", " C" or " E"
    int randomNumber = 0, conditionedNumber = 0, editedNumber = 0;
};

struct DecodedLastDeal {
    LastDealHeader header;
    std::string vulnerabilityEW, vulnerabilityNS;  // lines 3 and 4 whole
    Deck deck{};
    bool fallbackBase = false;  // decoded with the fall-back base
};

struct LastDealDecoding {
    std::optional<DecodedLastDeal> deal;  // empty: the file is refused
    bool fallbackTried = false;
};

// The deal this program made current last, and whether hand.hnd was written
// with it. The deal is laid out and played from here, never from a file that
// failed to be written or that another copy of the program has replaced since.
struct HeldDeal {
    std::optional<DecodedLastDeal> deal;
    bool saved = false;
};

// The game's deal as the file would hold it, vulnerability texts in `lang`.
DecodedLastDeal LastDealOf(const Game& g, Language lang);

// The file's text for the game's deal, vulnerability texts in `lang`. Fails on
// a deck that is not a full deal or deal numbers too large for the mask.
Result<std::string> LastDealText(const Game& g, Language lang);
// Writes the text to `file` through a temporary file renamed over it.
Status WriteLastDealFile(const Game& g, Language lang, const std::filesystem::path& file,
                         const FileReplacer& write = ReplaceFileWhole);

// The deal of a last-deal file's text: accepted when the mask base gives 52
// distinct codes 0..51, else when the fall-back base does. Accepts CR LF or LF.
LastDealDecoding DecodeLastDeal(std::string_view text);

// Lines 1 and 2 of a last-deal file; empty when missing or unreadable.
std::optional<LastDealHeader> ReadLastDealHeader(const std::filesystem::path& file);
// The deal numbering continues from a header: its kind and numbers.
void TakeDealCounters(Game& g, const LastDealHeader& h);
// The deal numbering continues from the file: its kind and numbers, or 0, 0, 0.
void TakeDealCounters(Game& g, const std::filesystem::path& file);

// True when a vulnerability text of the file means not vulnerable (any language,
// and the older forms).
bool IsNotVulnerableText(std::string_view text);

// The decoding of a last-deal file; nothing decoded when it cannot be read.
LastDealDecoding ReadLastDealFile(const std::filesystem::path& file);
// A decoded deal into the game: kind, numbers, deck, titles (English) and
// vulnerability.
void ApplyLastDeal(Game& g, const DecodedLastDeal& d);

}  // namespace quorv
