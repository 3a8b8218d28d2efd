// The table in the hand editor's edit mode: the 52 faces on four suit piles,
// the selected seat's name in red, and the pack of backs it leaves behind.
// The session half (the commands, the messages, the redraw) is flow/hand_editor.h.
#pragma once

#include <string>

#include "model/types.h"
#include "table/table_geometry.h"

namespace quorv {

struct TableModel;
// The face goes back onto the pile of its suit on a played-card spot:
// spades North, hearts East, diamonds South, clubs West; raised on top.
void PutOnSuitPile(TableModel& t, const TableGeometry& geo, int card);

// Edit mode's table: the table area off, the seat buttons on, the seat names
// shown, no back, every face on its suit pile ready to be given, the hand
// areas shown and enabled.
void LayOutEditTable(TableModel& t, const TableGeometry& geo);

// The selected seat's name on red, the others on the table colour.
void MarkEditSeat(TableModel& t, Seat seat);

// All the seat names back on the table colour.
void UnmarkEditSeats(TableModel& t);

// Leaving the editor: the faces hidden, the 52 backs in the pack, the seat
// buttons and hand areas off.
void LayOutPackAfterEdit(TableModel& t, const TableGeometry& geo);

// Modify mode's table: the prompt in the caption and the announcement panel,
// the seat buttons on, Modify's picture changed, the faces ready to be dragged,
// no hand area a drop target until a drag starts.
void LayOutModifyTable(TableModel& t, const std::string& prompt, int modifyPicture);
// Modify mode refused to end: the faces ready again and the prompt back.
void KeepModifyTable(TableModel& t, const std::string& prompt);
// Leaving modify mode: the seat buttons and hand areas off, the faces
// disabled, Modify's own picture back.
void LeaveModifyTable(TableModel& t);
// A drag from a hand: the other three hands take the card.
void OpenOtherHands(TableModel& t, Seat source);

}  // namespace quorv
