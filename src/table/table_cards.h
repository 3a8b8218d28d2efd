// The card pictures through a deal and its play: the backs dealt, the card
// played to its spot, the trick gathered and quitted, the cards taken back,
// the human's turn. Functions on the model, the geometry and the `Game`.
#pragma once

#include "model/types.h"

namespace quorv {

struct TableModel;
struct TableGeometry;
struct Game;
struct TrickRecord;

// The back picture that stands for the seat's card of a trick (1..13) as dealt.
int BackOf(const Game& g, Seat seat, int trick);

// Round k (0..12) of the deal: one back to each hand, on top.
void DealBackRound(TableModel& t, const TableGeometry& geo, const Game& g, int round);

// Every picture, or the 52 faces, hidden and disabled.
void HideAllCards(TableModel& t);
void HideFaces(TableModel& t);
// The 52 faces take clicks (the hand editor's cards) or not.
void EnableFaces(TableModel& t, bool enabled);
void HidePicture(TableModel& t, int picture);

// A human's turn: the seat's faces alone take clicks and the table area takes
// the card dropped; closed again when the card is chosen.
void OpenCardTurn(TableModel& t, const Game& g, Seat seat);
void CloseCardTurn(TableModel& t, const Game& g, Seat seat);

// The card played: its face on the seat's spot, on top, the back it stood for hidden.
void PlayCardToSpot(TableModel& t, const TableGeometry& geo, const Game& g, Seat seat,
                    SuitIndex suit, RankIndex rank);
// The hand's faces shown in place of its backs (dummy's, or declarer's to a
// human dummy).
void TurnHandFaceUp(TableModel& t, const Game& g, Seat seat);
// The trick gathered: the faces of its cards hidden.
void HideTrickFaces(TableModel& t, const TrickRecord& trick);
// A card taken back into a closed hand: its face hidden, the back of the trick shown.
void LayFaceDown(TableModel& t, const Game& g, Seat seat, SuitIndex suit, RankIndex rank,
                 int trick);
// A replayed trick quitted: its faces off the spots and hidden under the pack,
// the winner's count, the trick in the row (raised when the human's side won).
void QuitReplayedTrick(TableModel& t, const TableGeometry& geo, const Game& g, int trick);

}  // namespace quorv
