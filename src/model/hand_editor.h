// The hand editor's state and the card moves of the edit and modify modes,
// over the hand tables only: which seat takes the cards, how many each seat
// has, which cards are still free, and the insertion and removal that keep
// each suit packed from its highest card.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

struct Game;

struct HandEditor {
    bool open = false;  // the editor window is shown (edit mode)
    Seat editSeat = West;
    std::array<int, 4> editCardsPerSeat{};
    std::array<bool, 52> cardFree{};  // by CardImageIndex

    // Modify mode: cards move between the hands of the current deal.
    bool modifyMode = false;
    Seat modifySourceSeat = NoSeat;  // the holder of the card being dragged

    // Load: West selected, no card given, every card free.
    void start();
    int cardsGiven() const;
    bool complete() const { return cardsGiven() == 52; }
};

// Puts the card into the seat's suit in rank order (lower cards move one place
// on) and adds one to the suit's length.
void AddCardToHand(Game& g, Seat seat, SuitIndex suit, RankIndex rank);
// Takes the card out of the seat's suit; the lower cards move up one place and
// the suit's length follows. The card must be there.
void TakeOutCard(Game& g, Seat seat, SuitIndex suit, RankIndex rank);
// The seat whose full hand holds the card, or NoSeat.
Seat HolderOf(const Game& g, SuitIndex suit, RankIndex rank);
// The cards of the seat's full hand.
int CardsHeld(const Game& g, Seat seat);
// True when the four hands hold 52 cards, each card once.
bool HoldsWholeDeck(const Game& g);

enum class GiveResult { Given, SeatFull, NotFree };
// Gives the free card (a CardImageIndex) to `seat`, counted in the editor.
GiveResult GiveCard(HandEditor& ed, Game& g, Seat seat, int card);
// Fills the selected seat up to 13 cards with free cards; `draw` answers a card
// index 0..51 and is asked again until the card is free. Returns the cards given.
std::vector<int> RandomFill(HandEditor& ed, Game& g, const std::function<int()>& draw);
// Gives the selected seat's cards back: they are free again and the seat empty.
// Returns the cards given back.
std::vector<int> ResetSeat(HandEditor& ed, Game& g);

// The editor's messages, after the seat name.
std::string AlreadyThirteenText(Language lang);
std::string TooManyCardsText(Language lang);
std::string TooFewCardsText(Language lang);
// Why Modify cannot take the deal: seat by seat, each led by the seat's name,
// one "too many" for each card over 13 and one "too few" under 13. Empty when
// every hand holds 13 cards.
std::vector<std::string> HandCountMessages(const Game& g, Language lang);

}  // namespace quorv
