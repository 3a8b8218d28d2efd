// Random dealing by deal number, laying a deck out into the hands, and the
// board vulnerability of duplicate bridge.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/hand_masks.h"
#include "model/random.h"
#include "model/types.h"

namespace quorv {

struct Game;

using Deck = std::array<int8_t, 52>;

// The deck draw of random deal numbers from the start-up random table. Each
// cell of the table is turned into its card position once, so a deal costs a
// few hundred table reads and no allocation.
class DeckDrawer {
  public:
    explicit DeckDrawer(const RandomTable& table);
    // Fills `deck` with random deal `dealNumber` (the draw starts after cell
    // dealNumber x 99 mod 10000 and wraps). Returns the last cell read.
    int draw(int dealNumber, Deck& deck) const;
    // The hands of the same deal laid out from `dealer`, straight into bit
    // sets: the hands draw() and FillHandTables give. For a caller that deals
    // many and keeps few: the deck and last cell of a deal it keeps come from
    // draw() with the same number.
    void drawHands(int dealNumber, Seat dealer, HandMasks& hands) const;

    // Cells read at a time by drawHands.
    static constexpr int kWindow = 8;

  private:
    std::array<uint8_t, kRandomTableSize> card_{};
    std::array<uint8_t, kRandomTableSize> maskBit_{};
    // The cards of cells c .. c + kWindow - 1 (wrapping), as one set.
    std::array<uint64_t, kRandomTableSize> window_{};
};

// The hands of a deck laid out from `dealer` (block j to seat dealer + 1 + j).
HandMasks HandMasksOfDeck(const Deck& deck, Seat dealer);

// True when the deck holds 52 distinct codes 0..51.
bool IsFullDeck(const Deck& deck);

// The title words of a deal as GenerateDeck writes them ("random hand n.17").
std::string RandomDealName(Language lang, int number);
std::string ConstrainedDealName(Language lang, int number);

// Fills hands, lengthBySlot, suitOrder and slotOfSuit from deck (block j to
// seat dealer + 1 + j), clearing what those tables held; currentSeat ends at 0.
// False, with nothing changed, when deck is not a full deal.
bool FillHandTables(Game& g);

// seatNotVulnerable from the 16-board cycle: board (randomDealNumber mod 16) + 1,
// called before GenerateDeck advances the number, so random deal N plays board N.
void SetBoardVulnerability(Game& g);
// The display text of a side's vulnerability in a language.
const std::string& VulnerabilityText(const Game& g, Language lang, bool northSouth);

}  // namespace quorv
