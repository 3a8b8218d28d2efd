// The human's card picked on the table: mouse, double-click, drop on the table
// centre and the keyboard walk through the hand. Each sets the fields of
// CardInput; the human's turn (HumanChoosesCard) reads and checks them.
#pragma once

#include "model/types.h"

namespace quorv {

struct Session;

// The main window's fields of the human's card.
struct CardInput {
    bool cardChosen = false;
    int chosenSuit = -1;  // the picked card, or the card under the keyboard cursor
    int chosenRank = -1;
    bool playedCardsShown = false;
    Seat awaitedSeat = NoSeat;  // the seat whose card the human chooses now, -1 none
    // The keyboard cursor: a place (suit, position) in the hand in play of
    // currentSeat, kept across tricks and deals; the marked card picture.
    int keyCursorSuit = 0;
    int keyCursorPosition = 0;
    int markedCard = -1;
    bool modifyMode = false;  // a press on a card drags it in every case
};

// A press on card picture i: the left button (outside modify mode) picks the
// card; any other press starts a drag of it. Returns true when a drag starts.
bool PressCardPicture(Session& s, int picture, bool leftButton, bool modifyMode);
// A double-click picks the card in every mode.
void DoubleClickCardPicture(Session& s, int picture);
// The dragged picture dropped on the table centre picks it.
void DropOnTableCentre(Session& s, int draggedPicture);

// Virtual-key codes the walk knows.
constexpr int kKeyEnter = 13, kKeyShift = 16, kKeyCtrl = 17, kKeySpace = 32, kKeyPageUp = 33,
              kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36, kKeyLeft = 37, kKeyDown = 40;

// A key on the table: Enter plays the card at the cursor; the other keys move
// the cursor (Shift, Page Up, Home back; arrows stay; others forward) while
// the human's card is awaited. Returns true when the key is consumed.
bool TableKeyPressed(Session& s, int key);

}  // namespace quorv
