#include "flow/language.h"

#include <string>

#include "flow/session.h"
#include "settings/captions.h"

namespace quorv {

void SetLanguage(Session& s) {
    Language& lang = s.settings.language;
    if (lang != Language::Italian && lang != Language::French) lang = Language::English;

    TableModel& t = s.table;
    // The label captions are keyed by the panel's number, counted from 1.
    for (StatusPanel p :
         {PanelVulnerabilityLabel, PanelTricksNSLabel, PanelTricksEWLabel, PanelScoreLabel})
        t.status[p] = Caption("StatusBar1(" + std::to_string(p + 1) + ")", lang);
    t.seatButtons[West].caption = Caption("Command1(3)", lang);
    t.playButtons[BtnShowPlay].caption = Caption("cmdShowplay", lang);
    t.playButtons[BtnProb].caption = Caption("cmdProb", lang);
    for (Seat seat = North; seat <= West; ++seat)
        t.seatLabels[seat].text = Caption("Label1(" + std::to_string(seat) + ")", lang);
    s.view->tableChanged();
}

}  // namespace quorv
