// The constrained-deal dialog without its window: its captions and lists in
// each language, and the conversion of its choices into the deal constraints.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/deal_constraints.h"
#include "model/random.h"
#include "model/types.h"

namespace quorv {

struct DealerDialogTexts {
    std::string window, maxLoops, moves, shapes, lineDistributions, strength, losers;
    std::array<std::string, 4> seats;  // North, East, South, West
    std::array<std::string, 2> sides;  // N-S, E-W
    std::string bestLine, points, cancel, help, ok;
};
const DealerDialogTexts& DealerDialogTextsFor(Language lang);

// The entries of the five kinds of list, "random" first.
std::vector<std::string> ShapeEntries(Language lang);   // 24
std::vector<std::string> LineEntries();                 // 23
std::vector<std::string> BestLineEntries();             // 4
std::vector<std::string> PointsEntries(Language lang);  // 8
std::vector<std::string> LosersEntries();               // 10

// What the dialog shows when OK is pressed.
struct DealerChoices {
    std::array<std::string, 4> shapes{"random", "random", "random", "random"};
    std::array<std::string, 2> lines{"random", "random"};
    std::string bestLine = "random";
    std::string points = "random";
    std::array<std::string, 4> losers{"random", "random", "random", "random"};
    std::string maxLoopsText = "200";
    std::string movesText = "50";
};

struct ConvertedChoices {
    DealConstraints constraints;
    bool noConstraints = true;
};

// The two limits as OK reads their boxes: the number at the start of the first
// four characters, brought into 1..1000 (floored) and 1..99 (rounded half to even).
int ReadMaxLoops(std::string_view text);
int ReadMovesPerLoop(std::string_view text);

// OK's conversion. Words of any of the three languages are read; "3-" losers
// are drawn here from `rng`, once per seat that asks for them.
ConvertedChoices ConvertDealerChoices(const DealerChoices& c, Rng& rng);

// The help topic of the dialog.
std::string DealerHelpKey(Language lang);

}  // namespace quorv
