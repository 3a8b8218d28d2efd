/*
 * Handles card choice by mouse and keyboard on the table. A pick, double click or drop turns a
 * card picture into chosenSuit and chosenRank with cardChosen set. Keys move a cursor, made of a
 * suit and one of 13 positions, through the current seat's hand in play, marking and choosing the
 * card under it.
 */
#include "flow/card_input.h"

#include "flow/hand_editor.h"
#include "flow/session.h"
#include "table/table_controls.h"

namespace quorv {

namespace {

// Pictures below kFirstBack are numbered suit times 13 plus rank: picture 27 gives suit 2, rank 1.
void Pick(Session& s, int picture) {
    if (picture < 0 || picture >= kFirstBack) return;
    CardInput& in = s.cardInput;
    in.chosenSuit = picture / 13;
    in.chosenRank = picture % 13;
    in.cardChosen = true;
}

MaybeRank CardAtCursor(const Session& s) {
    const CardInput& in = s.cardInput;
    return s.game.handsInPlay[s.game.currentSeat][in.keyCursorSuit][in.keyCursorPosition];
}

}  // namespace

// A left click outside modify mode chooses the card. Any other press clears the keyboard mark and,
// in modify mode, starts a drag of the picture.
bool PressCardPicture(Session& s, int picture, bool leftButton, bool modifyMode) {
    if (leftButton && !modifyMode) {
        Pick(s, picture);
        return false;
    }
    s.cardInput.markedCard = -1;
    if (modifyMode) StartModifyDrag(s, picture);
    return true;
}

void DoubleClickCardPicture(Session& s, int picture) { Pick(s, picture); }

void DropOnTableCentre(Session& s, int draggedPicture) { Pick(s, draggedPicture); }

bool TableKeyPressed(Session& s, int key) {
    CardInput& in = s.cardInput;
    if (key == kKeySpace) return false;
    const MaybeRank here = CardAtCursor(s);
    if (here.has() && key == kKeyEnter) {
        in.chosenSuit = in.keyCursorSuit;
        in.chosenRank = here.value();
        in.cardChosen = true;
        return false;  // Enter also reaches the focused control
    }
    if (!TableAreaEnabled(s.table)) return false;
    // Forward keys step +1, and a new suit starts at position 0. Shift, PageUp and Home step -1,
    // and a new suit starts at 12. An arrow uses step 0, so it only re-marks the card under the
    // cursor.
    int step = 1, wrap = 0;
    if (key == kKeyShift || key == kKeyPageUp || key == kKeyHome) {
        step = -1;
        wrap = 12;
    } else if (key >= kKeyLeft && key <= kKeyDown) {
        // An arrow marks the card under the cursor again; on an empty place it
        // leaves the cursor where it is.
        if (!here.has()) return true;
        step = 0;
    }
    if (here.has()) in.markedCard = -1;
    // At most one round of the four suits: an empty hand leaves the cursor alone.
    const int suitBefore = in.keyCursorSuit, positionBefore = in.keyCursorPosition;
    bool found = false;
    // 4*13+4 tries are enough to visit every position of every suit along with the suit changes.
    // With step 0 the card under the cursor is found on the first try.
    for (int tries = 0; tries < 4 * 13 + 4 && !found; ++tries) {
        // The double modulo keeps the position in 0 to 12 when stepping back: from 0, (0-1) % 13
        // is -1, and adding 13 gives 12.
        in.keyCursorPosition = ((in.keyCursorPosition + step) % 13 + 13) % 13;
        // The suit changes only after landing on an empty position 12.
        if (!CardAtCursor(s).has() && in.keyCursorPosition == 12) {
            in.keyCursorSuit = ((in.keyCursorSuit + step) % 4 + 4) % 4;
            in.keyCursorPosition = wrap;
        }
        found = CardAtCursor(s).has();
    }
    if (!found) {
        in.keyCursorSuit = suitBefore;
        in.keyCursorPosition = positionBefore;
        return true;
    }
    const int rank = CardAtCursor(s).value();
    // The cursor's card becomes both the marked and the chosen card, but cardChosen is left as it
    // was; only Enter, a click or a drop sets it.
    in.markedCard = ImageOf(in.keyCursorSuit, rank);
    in.chosenSuit = in.keyCursorSuit;
    in.chosenRank = rank;
    s.ui().tableChanged();
    return true;
}

}  // namespace quorv
