/*
 * Reads and writes the caption, status panels, busy flag and toolbar maps of a TableModel, so
 * callers change the shown window through these calls. Announce sets the caption and the
 * announcement panel together, and the trick-count calls write both tricks panels as decimal text.
 */
#include "table/window_bar.h"

#include <utility>

#include "table/table_model.h"

namespace quorv {

void SetCaption(TableModel& t, std::string caption) { t.caption = std::move(caption); }

const std::string& CaptionOf(const TableModel& t) { return t.caption; }

void SetStatus(TableModel& t, StatusPanel panel, std::string text) {
    t.status[panel] = std::move(text);
}

const std::string& StatusOf(const TableModel& t, StatusPanel panel) { return t.status[panel]; }

void Announce(TableModel& t, std::string caption, std::string panel) {
    t.caption = std::move(caption);
    t.status[PanelAnnouncement] = std::move(panel);
}

void SetBusy(TableModel& t, bool busy) { t.busy = busy; }

bool IsBusy(const TableModel& t) { return t.busy; }

// Inserts the key on first use and overwrites it after, so each key holds only its latest picture;
// the tooltip map works the same way.
void SetToolbarPicture(TableModel& t, const std::string& key, int picture) {
    t.buttonPicture[key] = picture;
}

void SetToolbarTooltip(TableModel& t, const std::string& key, std::string tip) {
    t.buttonTooltip[key] = std::move(tip);
}

const std::map<std::string, int>& ToolbarPictures(const TableModel& t) { return t.buttonPicture; }

const std::map<std::string, std::string>& ToolbarTooltips(const TableModel& t) {
    return t.buttonTooltip;
}

int StatusWidth(const TableModel& t, StatusPanel panel) { return t.statusWidth[panel]; }

void ShowTrickCounts(TableModel& t, int tricksNS, int tricksEW) {
    t.status[PanelTricksNS] = std::to_string(tricksNS);
    t.status[PanelTricksEW] = std::to_string(tricksEW);
}

// Both tricks panels then read "0".
void ZeroTrickCounts(TableModel& t) { ShowTrickCounts(t, 0, 0); }

}  // namespace quorv
