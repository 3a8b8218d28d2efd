// The controls lying on the table: the play buttons (Hint, Step, Takeback,
// Suit division, Show play), the seat buttons and names, the evaluation
// labels, the calls shown by the seats, the comment, and the drop targets.
// Written by the loops and dialogs without the table model's header.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "model/types.h"
#include "table/table_ids.h"

namespace quorv {

struct TableModel;
struct TableGeometry;

// The play buttons: offered (shown, and enabled or not), hidden, their captions.
void OfferPlayButton(TableModel& t, PlayButton b, bool enabled = true);
void SetPlayButtonCaption(TableModel& t, PlayButton b, std::string caption);
void HidePlayButtons(TableModel& t, std::initializer_list<PlayButton> buttons);
void HideAllPlayButtons(TableModel& t);
// Shown and enabled: the player can press it.
bool PlayButtonOffered(const TableModel& t, PlayButton b);
// A wait for the player: Step to go on, Takeback to take the trick back.
void OfferStepButtons(TableModel& t, const std::string& goOn, const std::string& takeback,
                      bool offerTakeback);

// The seat buttons shown; they take clicks (the hand editor's seats) or not.
void ShowSeatButtons(TableModel& t);
void EnableSeatButtons(TableModel& t, bool enabled);

// The seat names under the hands; the one to call or play highlighted.
void ShowSeatNames(TableModel& t);
void HighlightSeatName(TableModel& t, Seat seat, bool on);
// The players' names in the evaluation labels, the seat names plain (the replays).
void ShowPlayerNames(TableModel& t, const std::array<std::string, 4>& names);
// True while the labels hold those names, until an evaluation or a deal takes their place.
bool PlayerNamesShown(const TableModel& t);
void HideEvaluationLabels(TableModel& t);

// The call a seat made, shown beside it; hidden one by one or all.
void ShowCallOf(TableModel& t, Seat seat, Call call);
void HideCallOf(TableModel& t, Seat seat);
void HideCalls(TableModel& t);

// The comment under the table.
void ShowComment(TableModel& t, std::string text);
void HideComment(TableModel& t);

// The drop targets: the hand areas (modify and edit modes) and the table area
// (the human's card).
void SetHandAreas(TableModel& t, bool shown, bool enabled);
void SetHandArea(TableModel& t, Seat seat, bool shown, bool enabled);
void EnableHandArea(TableModel& t, Seat seat, bool enabled);
void DisableHandAreas(TableModel& t);
void HideHandAreas(TableModel& t);
void EnableTableArea(TableModel& t, bool enabled);
bool TableAreaEnabled(const TableModel& t);

// The show-all state: all four hands face up.
bool AllHandsShown(const TableModel& t);

// The card back and the table colour (0xBBGGRR as the settings keep it) in
// force, before anything is painted with them.
void SetCardBack(TableModel& t, int cardBack);
void UseTableColor(TableModel& t, int desktopColor);

// The captions of the language in force: the status bar's labels, the West
// seat button, Show play and Suit division, the seat names.
void ShowCaptionsOf(TableModel& t, Language lang);

// The table before a deal: counts at "0", Claim's picture back, every button
// and label of the last deal off, no drop target, the faces hidden and the 52
// backs in the pack.
void ClearTableForDeal(TableModel& t, const TableGeometry& geo);
// The table when the program starts: no button, label, call or card shown.
void ClearTableAtStart(TableModel& t);
// A contract set by hand: the seat names shown, no call, highlight, button or
// drop target of the abandoned auction left.
void ClearAuctionFromTable(TableModel& t);

}  // namespace quorv
