#include "flow/language.h"

#include <string>

#include "flow/session.h"
#include "settings/captions.h"

namespace quorv {

void SetLanguage(Session& s) {
    Language& lang = s.settings.language;
    if (lang != Language::Italian && lang != Language::French) lang = Language::English;

    TableModel& t = s.table;
    for (int panel : {2, 4, 6, 8})
        t.status[panel - 1] = Caption("StatusBar1(" + std::to_string(panel) + ")", lang);
    t.seatButtons[West].caption = Caption("Command1(3)", lang);
    t.playButtons[BtnShowPlay].caption = Caption("cmdShowplay", lang);
    t.playButtons[BtnProb].caption = Caption("cmdProb", lang);
    for (Seat seat = North; seat <= West; ++seat)
        t.seatLabels[seat].text = Caption("Label1(" + std::to_string(seat) + ")", lang);
    if (s.view) s.view->tableChanged();
}

}  // namespace quorv
