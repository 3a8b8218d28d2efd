// The main window's texts by language, as data keyed by control name: the
// status-bar labels, the West seat button, the menus, the toolbar tooltips, two
// side buttons and the seat labels. The window applies them; a "&" marks the
// access key of a caption.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace quorv {

enum class CaptionTarget {
    StatusLabel,  // StatusBar1(n): the text of status panel n (1-based), a label
    SeatButton,   // Command1(3): the West seat button
    Menu,         // mnu...: a menu title or item
    ToolTip,      // Toolbar1(Key): the tooltip of the button with that key
    SideButton,   // cmdShowplay, cmdProb
    SeatLabel,    // Label1(seat)
};

struct CaptionRow {
    std::string control;  // "mnuFile", "StatusBar1(2)", "Toolbar1(LoadPBN)", "Label1(0)", ...
    CaptionTarget target;
    int index;        // status panel, toolbar button (1 = leftmost), seat; 0 for the others
    std::string key;  // the toolbar button's key
    std::array<std::string, 3> text;  // Italian, French, English
};

// Every row, in the order the language is applied.
std::span<const CaptionRow> CaptionRows();
// Every control name, in that order.
std::vector<std::string_view> CaptionControls();
// The text of a control in a language (any value other than Italian and French
// is English); empty for a name that has none.
const std::string& Caption(std::string_view control, Language lang);

}  // namespace quorv
