/*
 * Builds a deal card by card. HandEditor tracks which of the 52 cards are still free and how many
 * each seat holds. The Game's hands keep each suit as ascending ranks packed from position 0, with
 * the suit's length kept beside them. GiveCard checks the card and the seat before AddCardToHand
 * inserts the card, and RandomFill and ResetSeat act on the edit seat. CardsHeld, HoldsWholeDeck
 * and HandCountMessages check the hands, and the messages come in English, French or Italian.
 */
#include "model/hand_editor.h"

#include <numeric>
#include <utility>

#include "model/game.h"
#include "model/words.h"

namespace quorv {

// Every card becomes free and no seat holds one. West is the first seat edited.
void HandEditor::start() {
    editSeat = West;
    editCardsPerSeat.fill(0);
    cardFree.fill(true);
}

int HandEditor::cardsGiven() const {
    return std::accumulate(editCardsPerSeat.begin(), editCardsPerSeat.end(), 0);
}

namespace {
// Suit lengths are stored by slot, so the suit is first mapped to its seat's slot.
int& LengthOf(Game& g, Seat seat, SuitIndex suit) {
    return g.lengthBySlot[seat][g.slotOfSuit[seat][suit]];
}
}  // namespace

void AddCardToHand(Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    auto& cells = g.hands[seat][suit];
    MaybeRank carried = rank;
    // Keeps the suit ascending: each held card above the carried rank swaps with it, so the larger
    // card is carried on. With 2 and 9 held, adding 5 leaves 2, 5, 9. A suit already holding 13
    // cards is left unchanged.
    for (MaybeRank& cell : cells) {
        if (!cell.has()) {
            cell = carried;
            ++LengthOf(g, seat, suit);
            return;
        }
        if (cell.value() > carried.value()) std::swap(cell, carried);
    }
}

void TakeOutCard(Game& g, Seat seat, SuitIndex suit, RankIndex rank) {
    auto& cells = g.hands[seat][suit];
    // Each card from the removed rank upward is overwritten by the next one. With 2, 5, 9 held,
    // taking out 5 gives 2, 9, and the empty cell at position 3 sets the length to 2.
    for (int p = 0; p < 13; ++p) {
        if (!cells[p].has()) {
            LengthOf(g, seat, suit) = p - 1;
            return;
        }
        if (cells[p].value() >= rank) {
            if (p < 12) {
                cells[p] = cells[p + 1];
            } else {
                cells[p] = MaybeRank::None();
                // A full suit has no empty cell to stop at, so the last cell is cleared and the
                // length is set here.
                LengthOf(g, seat, suit) = 12;
            }
        }
    }
}

Seat HolderOf(const Game& g, SuitIndex suit, RankIndex rank) {
    for (Seat seat = 0; seat < 4; ++seat)
        for (const MaybeRank& cell : g.hands[seat][suit])
            if (cell == rank) return seat;
    return NoSeat;
}

int CardsHeld(const Game& g, Seat seat) {
    int n = 0;
    for (const auto& suit : g.hands[seat])
        for (const MaybeRank& cell : suit) {
            // Cards are packed from position 0, so the first empty cell ends the suit.
            if (!cell.has()) break;
            ++n;
        }
    return n;
}

bool HoldsWholeDeck(const Game& g) {
    std::array<bool, 52> seen{};
    int n = 0;
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (const MaybeRank& cell : g.hands[seat][suit]) {
                if (!cell.has()) break;
                bool& once = seen[ImageOf(suit, cell.value())];
                // A card held twice fails at once. Otherwise only 52 distinct cards make a whole
                // deck.
                if (once) return false;
                once = true;
                ++n;
            }
    return n == 52;
}

GiveResult GiveCard(HandEditor& ed, Game& g, Seat seat, int card) {
    if (card < 0 || card >= 52 || !ed.cardFree[card]) return GiveResult::NotFree;
    if (ed.editCardsPerSeat[seat] >= 13) return GiveResult::SeatFull;
    ed.cardFree[card] = false;
    ++ed.editCardsPerSeat[seat];
    AddCardToHand(g, seat, card / 13, card % 13);
    return GiveResult::Given;
}

std::vector<int> RandomFill(HandEditor& ed, Game& g, const std::function<int()>& draw) {
    std::vector<int> given;
    const Seat seat = ed.editSeat;
    while (ed.editCardsPerSeat[seat] < 13 && ed.cardsGiven() < 52) {
        int c = draw();
        while (c < 0 || c >= 52 || !ed.cardFree[c]) c = draw();
        GiveCard(ed, g, seat, c);
        given.push_back(c);
    }
    return given;
}

std::vector<int> ResetSeat(HandEditor& ed, Game& g) {
    std::vector<int> back;
    const Seat seat = ed.editSeat;
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        LengthOf(g, seat, suit) = 0;
        for (MaybeRank& cell : g.hands[seat][suit]) {
            if (!cell.has()) break;
            const int card = ImageOf(suit, cell.value());
            // The card returns to the free set. The returned list holds the freed cards in suit
            // order and then position order.
            ed.cardFree[card] = true;
            back.push_back(card);
            cell = MaybeRank::None();
        }
    }
    ed.editCardsPerSeat[seat] = 0;
    return back;
}

namespace {

const char* ByLanguage(Language lang, const char* en, const char* fr, const char* it) {
    // Any language other than Italian and French gets English.
    return lang == Language::Italian ? it : lang == Language::French ? fr : en;
}

}  // namespace

std::string AlreadyThirteenText(Language lang) {
    return ByLanguage(lang, " has already 13 cards !", " a déjà 13 cartes !", " ha già 13 carte !");
}

std::string TooManyCardsText(Language lang) {
    return ByLanguage(lang, " has too many cards !", " a trop des cartes !", " ha troppe carte !");
}

std::string TooFewCardsText(Language lang) {
    return ByLanguage(lang, " has too few cards !", " a trop peu de cartes !",
                      " ha troppo poche carte !");
}

std::vector<std::string> HandCountMessages(const Game& g, Language lang) {
    std::vector<std::string> messages;
    for (Seat seat = 0; seat < 4; ++seat) {
        const int held = CardsHeld(g, seat);
        const std::string& name = WordsFor(lang).seatNames[seat];
        // One message for each card past 13, so a seat holding 15 gets two. A seat holding exactly
        // 13 gets none.
        for (int extra = 14; extra <= held; ++extra)
            messages.push_back(name + TooManyCardsText(lang));
        if (held < 13) messages.push_back(name + TooFewCardsText(lang));
    }
    return messages;
}

}  // namespace quorv
