// The edit and modify modes on the table: the hand editor's actions, the card
// pictures dragged onto the hand areas, and the commands Edit and Modify.
#pragma once

#include "model/hand_editor.h"

namespace quorv {

struct Session;

// Edit: clears the table, lays the 52 faces in four suit piles and opens the
// hand editor. Ignored while the cards are being dealt out.
void Edit(Session& s);
// Modify: switches modify mode on, or off once every hand holds 13 cards, the
// changed deal then becoming a new edited deal.
void Modify(Session& s);
// Modify mode ends with its deal: a new deal, a redeal or the editor leaves it
// without taking the moved cards.
void EndModifyMode(Session& s);

// The hand editor's buttons.
void EditorChooseSeat(Session& s, Seat seat);
void EditorGiveCard(Session& s, int card);
void EditorRandom(Session& s);
void EditorReset(Session& s);
void EditorExit(Session& s);

// A press that starts a drag in modify mode: finds the card's holder and shows
// the three other hand areas.
void StartModifyDrag(Session& s, int picture);
// The dragged picture dropped on a hand area: given to the seat in edit mode,
// moved to it in modify mode.
void DropOnHandArea(Session& s, int picture, Seat seat);

}  // namespace quorv
