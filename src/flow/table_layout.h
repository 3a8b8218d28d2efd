// The table in twips: its geometry, the hand layouts, the redraw with the
// vulnerability display and the view toggles. Pure functions over the session;
// the window converts twips to pixels in one place and draws the model.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

struct Session;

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
void SetPositions(Session& s, const WindowMetrics& m);

// Places one seat's cards: the full hand (LayoutHand; modify 1, while cards move
// between hands, takes the longest suit as the governing length) or the cards still held
// (LayoutHandInPlay).
void LayoutHand(Session& s, Seat seat, SuitIndex suit, int modifyFlag);
void LayoutHandInPlay(Session& s, Seat seat, SuitIndex suit);

// True when the seat's faces are shown. `withAllHuman` false gives the rule
// ShowCards uses.
bool SeatIsOpen(const Session& s, Seat seat, bool withAllHuman = true);
// The first back that the open/closed rule governs: all 52 before the play,
// those of cards not yet played during it.
int FirstGovernedBack(const Session& s);
// The seat that back picture 52 + i belongs to.
Seat BackOwner(const Session& s, int picture);

// The vulnerability display: seat buttons and status panel 3, from seatNotVulnerable.
void PaintVulnerability(Session& s);
std::string VulnerabilityPanelText(bool nsVulnerable, bool ewVulnerable, Language lang);
// A click on a seat button switches that side's vulnerability.
void Command1_Click(Session& s, Seat index);

void RedrawTable(Session& s);
// Form_Resize: geometry, the backs in deal order, every hand, the quitted tricks.
void FormResize(Session& s, const WindowMetrics& m);
// The cards of the trick being played on their spots and the quitted tricks in
// their row (after a change of size during a play).
void PlaceTrickCards(Session& s);
// Lays quitted trick `trick` (1..13) in the row: its four backs at its place,
// 300 twips higher when `raised` (won by the human's side), the last one shown.
void PlaceQuittedTrick(Session& s, int trick, bool raised);

void LargeSmall(Session& s, const WindowMetrics& m);
void TopDown(Session& s);
void ShowCards(Session& s);
// The layout button's tooltip after a switch: the layout it would go back to.
std::string LayoutButtonText(bool topDownNow, Language lang);

// Sets the table colour (0xBBGGRR as the settings keep it); false when unchanged.
bool SetTableColor(Session& s, int desktopColor);

}  // namespace quorv
