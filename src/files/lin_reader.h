// Reading LIN files: the items of a file, the calls, the hands and the result
// texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace quorv {

// The two letters of a key as one number, for a switch.
constexpr int LinKeyCode(char a, char b) {
    return (static_cast<unsigned char>(a) << 8) | static_cast<unsigned char>(b);
}

// One `key|value|` pair of a LIN file whose key is one of the 22 the converter
// knows: views into the text of the LinText that holds it.
struct LinItem {
    std::string_view key;
    std::string_view value;
    int code = 0;  // LinKeyCode of the key
};

constexpr size_t kSkippedShown = 5;

// The text the items look into: on the heap, so that moving a LinText keeps
// its views, and kept from one file to the next.
struct LinTextStore {
    std::string kept;     // the bytes without control bytes
    std::string decoded;  // the same read as Windows-1252 or UTF-16/32, when not UTF-8
};

struct LinText {
    std::vector<LinItem> items;
    // Texts that stood where a key should (a stray or lost "|"): each is
    // skipped alone, so reading gets back in step at the next known key.
    int malformedKeys = 0;
    std::vector<std::string> skipped;  // the first kSkippedShown of them
    bool truncated = false;            // the text ends inside a pair
    std::unique_ptr<LinTextStore> store;
};

// The bytes of a LIN file (UTF-8 when valid, else Windows-1252; control
// bytes but the tab dropped) cut into `key|value|` pairs. Pairs with any other key of two
// letters (an, st, rh, sk ...) are skipped with their value.
LinText ReadLinItems(std::string_view bytes);
// The same into `text`, whose buffers are used again: its items of before are gone.
void ReadLinItems(std::string_view bytes, LinText& text);

// The calls past this one are dropped: no auction is longer.
constexpr int kMaxLinCalls = 319;

// Stores one call group in `callList` entry `bidCounter` (1-based; the list
// grows). "-" steps the counter back. A call past kMaxLinCalls counts in
// `dropped` and is not stored.
void ParseLinBids(std::vector<std::string>& callList, int& bidCounter, std::string_view value,
                  int& dropped);

// Hands in LIN form: 0 South, 1 West, 2 North, 3 East.
using LinHands = std::array<std::string, 4>;

// Hand 3 (East) made of the cards that hands 0 to 2 do not hold.
void CompleteFourthHand(LinHands& hands);

// The seat (North 0 .. West 3) holding `card` (suit letter and rank
// character), or `holder` unchanged when no hand holds it. False then.
bool FindCardHolder(const LinHands& hands, std::string_view card, Seat& holder);

// FindCardHolder for every card of a deal at once: the hands are read once.
class LinCardHolders {
  public:
    explicit LinCardHolders(const LinHands& hands);
    bool find(std::string_view card, Seat& holder) const;

  private:
    std::array<std::array<int8_t, 256>, 4> seat_;  // by suit and rank character; -1 none
};

// A LIN hand in PBN form: spades, hearts, diamonds, clubs split by dots.
std::string LinHandToPbn(std::string_view hand);
// The same appended to `out`.
void AppendLinHandToPbn(std::string& out, std::string_view hand);

// The number at the start of a text ("12,Board" gives 12), rounded half to
// even; 0 when there is none. Kept within +-1000000.
int LinNumber(std::string_view text);

// A result text of an rs item: 4SN=, 3NSx-1, 6HWxx+1, P, or empty.
struct LinResult {
    enum Kind { None, Unreadable, PassedOut, Made } kind = None;
    int level = 0;
    char strain = 0;    // C D H S N
    char declarer = 0;  // N E S W
    int doubled = 0;    // 0, 1 X, 2 XX
    int tricks = 0;     // tricks taken by declarer; -1 not known
    // "4S", "3NTX", "6HXX" for a contract; "Pass" passed out.
    std::string contract() const;
};
LinResult ParseLinResult(std::string_view text);

}  // namespace quorv
