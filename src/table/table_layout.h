// The table in twips: its geometry, the hand layouts, the backs and faces
// shown, the vulnerability display. Functions on what they read and write (a
// TableScene, or the model and the geometry); the session's half, with the
// redraws, sounds and commands, is flow/table_display. The window converts
// twips to pixels in one place and draws the model.
#pragma once

#include <string>

#include "model/types.h"
#include "table/table_geometry.h"

namespace quorv {

struct TableModel;
struct Game;

// The table as its layout sees it: the model it writes, the geometry, the
// game whose hands lie there and the options it reads.
struct TableScene {
    TableModel& table;
    TableGeometry& geometry;
    const Game& game;
    bool topDown = false;     // the cards in columns, one per suit
    bool largeCards = true;   // the large pictures
    bool playStopped = true;  // no play under way: the hands as dealt are shown
};

// The main window as the table sees it, in twips.
struct WindowMetrics {
    int width = 9765, height = 7425;            // outer size, frame included
    int scaleWidth = 9645, scaleHeight = 6735;  // client area
    int statusBarHeight = 345;
};

// Narrow up to this outer width, wide above it; above the second the hand areas widen.
constexpr int kWideWindow = 10000;
constexpr int kWiderWindow = 14000;
constexpr int kHandAreaHeight = 2600;

// set_positions: the whole geometry for the window and the card size in force.
void SetPositions(const TableScene& t, const WindowMetrics& m);

// Places one seat's cards: the full hand (LayoutHand; modify 1, while cards move
// between hands, takes the longest suit as the governing length) or the cards still held
// (LayoutHandInPlay).
void LayoutHand(const TableScene& t, Seat seat, SuitIndex suit, int modifyFlag);
void LayoutHandInPlay(const TableScene& t, Seat seat, SuitIndex suit);
// Every suit of every seat, for the state of the play.
void LayoutAllHands(const TableScene& t);

// True when the seat's faces are shown. `withAllHuman` false gives the rule
// ShowCards uses.
bool SeatIsOpen(const TableScene& t, Seat seat, bool withAllHuman = true);
// The first back that the open/closed rule governs: all 52 before the play,
// during it those of the trick on the table and the tricks to come, and none
// once the last trick is gathered. A gathered trick's backs lie in its row.
int FirstGovernedBack(const TableScene& t);
// The trick the table shows under way, 1 to 13, or 14 when none: the trick
// being played, or the next one once it is gathered (in the pause before the
// next lead it lies in the row, and the next trick's places are empty).
int TrickOnTable(const Game& g);
// The seat that back picture 52 + i belongs to.
Seat BackOwner(const Game& g, int picture);
// True when the seat has played its card to the trick under way. The trick's
// record may hold cards still to come (the viewer reads the stored play
// ahead): a card counts as played once its seat, in turn from the leader,
// has let go of it.
bool PlayedToTrick(const Game& g, Seat seat);
// Shows or hides the faces of the cards a seat holds.
void SetFaces(const TableScene& t, Seat seat, bool visible);

// The vulnerability display: seat buttons and status panel 3, from seatNotVulnerable.
void PaintVulnerability(TableModel& table, const Game& g, Language lang);
std::string VulnerabilityPanelText(bool nsVulnerable, bool ewVulnerable, Language lang);
// A seat button's side switches its vulnerability.
void SwitchVulnerability(Game& g, Seat index);

// The redraw in two halves around the evaluation: the backs of the closed
// seats, then every hand laid out with its faces shown or hidden.
void ShowClosedBacks(const TableScene& t);
void RedrawHands(const TableScene& t);

// The cards of the trick being played on their spots and the quitted tricks in
// their row (after a change of size during a play).
void PlaceTrickCards(const TableScene& t);
// Lays quitted trick `trick` (1..13) in the row: its four backs at its place,
// 300 twips higher when `raised` (won by the human's side), the last one shown.
void PlaceQuittedTrick(TableModel& table, const TableGeometry& geometry, int trick, bool raised);

// Form_Resize: geometry, the backs in deal order, every hand, the quitted tricks.
void ResizeTable(const TableScene& t, const WindowMetrics& m);
// The pictures at the large or small card size.
void SizeCards(TableModel& table, const TableGeometry& geometry, bool large);
// The show-all state switched: every face shown, or the closed seats hidden again.
void SwitchShowAll(const TableScene& t);
// The show-all state back to the normal view, no picture changed: a deal with
// no human seat leaves the next one with a seat its closed hands.
void ShowOpenHandsOnly(TableModel& table);
// The whole deal as dealt, face up in the hands: no back, no card on a trick
// spot or in the row of quitted tricks.
void ShowWholeDeal(const TableScene& t);
// The layout button's tooltip after a switch: the layout it would go back to.
std::string LayoutButtonText(bool topDownNow, Language lang);
// The table colour (0xBBGGRR as the settings keep it) on the table and its labels.
void PaintTableColor(TableModel& table, int desktopColor);

}  // namespace quorv
