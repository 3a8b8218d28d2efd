// The window around the table: its caption, the status bar's panels, the wait
// pointer and the toolbar pictures the game changes. Written by the loops and
// dialogs, read by the main window, without the table model's header.
#pragma once

#include <map>
#include <string>

#include "model/types.h"
#include "table/table_ids.h"

namespace quorv {

struct TableModel;

void SetCaption(TableModel& t, std::string caption);
const std::string& CaptionOf(const TableModel& t);
void SetStatus(TableModel& t, StatusPanel panel, std::string text);
const std::string& StatusOf(const TableModel& t, StatusPanel panel);
// The caption and the announcement panel at once.
void Announce(TableModel& t, std::string caption, std::string panel);

// The wait pointer over the window.
void SetBusy(TableModel& t, bool busy);
bool IsBusy(const TableModel& t);

// A toolbar button's picture ("Claim", "Modify", "TopDown", ...) and tooltip.
void SetToolbarPicture(TableModel& t, const std::string& key, int picture);
void SetToolbarTooltip(TableModel& t, const std::string& key, std::string tip);
const std::map<std::string, int>& ToolbarPictures(const TableModel& t);
const std::map<std::string, std::string>& ToolbarTooltips(const TableModel& t);
// A panel's width in twips; 0 leaves it its natural width.
int StatusWidth(const TableModel& t, StatusPanel panel);

// The trick counts: each side's panel shows its count, "0" included.
void ShowTrickCounts(TableModel& t, int tricksNS, int tricksEW);
// Both counts at "0": a deal laid out, a play about to start.
void ZeroTrickCounts(TableModel& t);

}  // namespace quorv
