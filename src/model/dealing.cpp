#include "model/dealing.h"

#include <bit>

#include "model/deck_draw.h"
#include "model/game.h"
#include "model/words.h"

namespace quorv {

namespace {

constexpr int kCardsPerSeat = 13;

// Standard duplicate vulnerability, row k for board k + 1: North-South, East-West.
struct BoardVulnerability {
    bool nsVulnerable;
    bool ewVulnerable;
};
constexpr std::array<BoardVulnerability, 16> kBoardCycle{{
    {false, false},
    {true, false},
    {false, true},
    {true, true},
    {true, false},
    {false, true},
    {true, true},
    {false, false},
    {false, true},
    {true, true},
    {false, false},
    {true, false},
    {true, true},
    {false, false},
    {true, false},
    {false, true},
}};

}  // namespace

namespace {

// In double precision 52 x u stays below 52 for every u below 1.
inline uint8_t CardOfValue(float u) { return static_cast<uint8_t>(52.0 * static_cast<double>(u)); }

// The walk of the draw, `cardAt(cell)` giving each cell's card.
// The cell before the first one a deal reads.
int StartCell(int dealNumber) {
    int index = static_cast<int>((static_cast<int64_t>(dealNumber) * 99) % kRandomTableSize);
    if (index < 0) index += kRandomTableSize;
    return index;
}

// The seat of deck block j.
Seat SeatOfBlock(Seat dealer, int j) { return ((dealer + 1 + j) % 4 + 4) % 4; }

template <class CardAt>
int DrawWalk(int dealNumber, Deck& deck, const CardAt& cardAt) {
    int index = StartCell(dealNumber);
    // Walk the table and keep each card the first time it comes; a repeat is
    // written and then overwritten, which saves a hard-to-predict branch.
    uint64_t used = 0;
    int i = 0;
    // A table that never reaches some card would walk for ever; every real
    // table reaches all 52 within a few laps.
    constexpr long kMaxReads = 52L * kRandomTableSize;
    for (long reads = 0; i < 52 && reads < kMaxReads; ++reads) {
        if (++index == kRandomTableSize) index = 0;
        const unsigned card = cardAt(index);
        const uint64_t bit = uint64_t{1} << card;
        deck[i] = static_cast<int8_t>(card);
        i += (used & bit) == 0;
        used |= bit;
    }
    for (int card = 0; i < 52; ++card) {
        if (!((used >> card) & 1u)) deck[i++] = static_cast<int8_t>(card);
    }
    return index;
}

}  // namespace

DeckDrawer::DeckDrawer(const RandomTable& table) {
    for (int i = 0; i < kRandomTableSize; ++i) {
        card_[i] = CardOfValue(table.values[i]);
        maskBit_[i] = static_cast<uint8_t>(MaskBitOf(card_[i]));
    }
    for (int i = 0; i < kRandomTableSize; ++i) {
        uint64_t cards = 0;
        for (int k = 0; k < kWindow; ++k)
            cards |= uint64_t{1} << maskBit_[(i + k) % kRandomTableSize];
        window_[i] = cards;
    }
}

int DeckDrawer::draw(int dealNumber, Deck& deck) const {
    return DrawWalk(dealNumber, deck, [this](int cell) { return card_[cell]; });
}

void DeckDrawer::drawHands(int dealNumber, Seat dealer, HandMasks& hands) const {
    // The walk of draw(), a window of cells at a time: while the cards new in
    // a window cannot complete the block being dealt, they all go to it
    // whatever their order; the window that completes a block is read card by
    // card. The fourth block is the cards left, so the walk ends with the
    // third.
    constexpr uint64_t kAllCards = 0x1FFF1FFF1FFF1FFFu;
    int index = StartCell(dealNumber);
    HandMasks blocks{};
    uint64_t used = 0, cards = 0;
    int count = 0;
    // One lap meets every card of the table; a table still short of cards
    // after two is left to the walk of draw(), which knows how it ends.
    int windows = 2 * kRandomTableSize / kWindow;
    for (int block = 0; block < 3; ++block) {
        const int blockEnd = 13 * (block + 1);
        for (;;) {
            if (--windows < 0) {
                Deck deck;
                draw(dealNumber, deck);
                hands = HandMasksOfDeck(deck, dealer);
                return;
            }
            const int next = index + 1 == kRandomTableSize ? 0 : index + 1;
            const uint64_t fresh = window_[next] & ~used;
            const int n = CardCount(fresh);
            if (count + n >= blockEnd) break;
            cards |= fresh;
            used |= fresh;
            count += n;
            index += kWindow;
            if (index >= kRandomTableSize) index -= kRandomTableSize;
        }
        // Card by card, without a branch on each: the cards after the block's
        // last go to the next block.
        uint64_t after = 0;
        for (int k = 0; k < kWindow; ++k) {
            if (++index == kRandomTableSize) index = 0;
            const uint64_t bit = uint64_t{1} << maskBit_[index];
            const uint64_t fresh = bit & ~used;
            const uint64_t inBlock =
                fresh & (uint64_t{0} - static_cast<uint64_t>(count < blockEnd));
            cards |= inBlock;
            after |= fresh ^ inBlock;
            used |= bit;
            count += fresh != 0;
        }
        blocks[block] = cards;
        cards = after;
    }
    blocks[3] = kAllCards & ~(blocks[0] | blocks[1] | blocks[2]);
    for (int j = 0; j < 4; ++j) hands[SeatOfBlock(dealer, j)] = blocks[j];
}

HandMasks HandMasksOfDeck(const Deck& deck, Seat dealer) {
    HandMasks hands{};
    for (int j = 0; j < 4; ++j) {
        uint64_t cards = 0;
        for (int k = 0; k < kCardsPerSeat; ++k) cards |= MaskOf(deck[k + 13 * j]);
        hands[SeatOfBlock(dealer, j)] = cards;
    }
    return hands;
}

int DrawDeck(const RandomTable& table, int dealNumber, Deck& deck) {
    return DrawWalk(dealNumber, deck,
                    [&table](int cell) { return CardOfValue(table.values[cell]); });
}

bool IsFullDeck(const Deck& deck) {
    uint64_t used = 0;
    for (int8_t c : deck) {
        if (c < 0 || c > 51 || ((used >> c) & 1u)) return false;
        used |= uint64_t{1} << c;
    }
    return true;
}

std::string RandomDealName(Language lang, int number) {
    return ModelWordsFor(lang).randomDealTitle + std::to_string(number);
}

std::string ConstrainedDealName(Language lang, int number) {
    return ModelWordsFor(lang).constrainedDealTitle + std::to_string(number);
}

bool FillHandTables(Game& g) {
    // Each suit as a set of rank indices; reading the set upwards gives the
    // suit highest card first.
    std::array<std::array<uint16_t, 4>, 4> held{};
    uint64_t used = 0;
    for (int j = 0; j < 4; ++j) {
        Seat seat = ((g.dealer + 1 + j) % 4 + 4) % 4;
        for (int k = 0; k < kCardsPerSeat; ++k) {
            const int code = g.deck[k + 13 * j];
            if (code < 0 || code > 51 || ((used >> code) & 1u)) return false;
            used |= uint64_t{1} << code;
            held[seat][SuitOfCode(code)] |= static_cast<uint16_t>(1u << RankOfCode(code));
        }
    }
    for (Seat s = 0; s < 4; ++s) {
        auto& len = g.lengthBySlot[s];
        auto& order = g.suitOrder[s];
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            auto& cells = g.hands[s][suit];
            cells.fill(MaybeRank::None());
            unsigned bits = held[s][suit];
            int p = 0;
            for (; bits != 0; bits &= bits - 1) cells[p++] = MaybeRank(std::countr_zero(bits));
            len[suit] = p;
            order[suit] = suit;
        }
        // A strictly shorter suit in front is needed to swap, so equal lengths
        // keep spades, hearts, diamonds, clubs.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3 - i; ++j) {
                if (len[j] < len[j + 1]) {
                    std::swap(len[j], len[j + 1]);
                    std::swap(order[j], order[j + 1]);
                }
            }
        }
        for (int slot = 0; slot < 4; ++slot) g.slotOfSuit[s][order[slot]] = slot;
    }
    g.currentSeat = 0;
    return true;
}

void SetBoardVulnerability(Game& g) {
    int k = ((g.randomDealNumber % 16) + 16) % 16;
    g.seatNotVulnerable[North] = g.seatNotVulnerable[South] = !kBoardCycle[k].nsVulnerable;
    g.seatNotVulnerable[East] = g.seatNotVulnerable[West] = !kBoardCycle[k].ewVulnerable;
}

const std::string& VulnerabilityText(const Game& g, Language lang, bool northSouth) {
    const Words& w = WordsFor(lang);
    bool notVulnerable = g.seatNotVulnerable[northSouth ? North : East];
    return notVulnerable ? w.notVulnerableText : w.vulnerableText;
}

}  // namespace quorv
