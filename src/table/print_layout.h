// The printed deal as data: every frame line, text and card of the one page,
// in twips of the 8400 x 6000 drawing area. The application measures the texts
// with the printer's fonts and draws the items; nothing here knows a printer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

struct Game;

constexpr int kPrintWidth = 8400;
constexpr int kPrintHeight = 6000;

enum class PrintFont {
    Title,         // the title, printed at 12 points
    TitleMeasure,  // the printer's default font at 11 points: the title is centred by it
    Small,         // the deal's title, 8 points
    Compass,       // the seat letters, 11 points
    SuitSymbol,    // 12 points, a font that holds the four suit symbols
    Card,          // 10 points, monospace
};

// Where the item's point lies on its text's box.
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct PrintItem {
    enum class Kind { Rect, Line, Text } kind = Kind::Text;
    int x = 0, y = 0;    // a text's anchor, a line's or a box's first corner
    int x2 = 0, y2 = 0;  // a line's or a box's second corner
    std::string text;    // UTF-8
    PrintFont font = PrintFont::Card;
    PrintFont measureFont = PrintFont::Card;  // the font its box is measured in
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool red = false;
    bool shiftQuarterLeft = false;  // the "10": a quarter of its own width to the left

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

struct TwipPoint {
    int x = 0, y = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct PrintPage {
    std::vector<PrintItem> items;
    std::array<TwipPoint, 4> handOrigins{};  // top-left of each printed hand, by seat
};

// The page for the four hands of `g.hands` (cards given so far, empty suits as
// their symbol alone) in `lang`.
PrintPage LayOutPrintedDeal(const Game& g, Language lang);

// The question asked before printing, and the message of a print that failed.
std::string PrintQuestion(Language lang);
std::string PrintFailedMessage(Language lang);
// The letter printed for a card: "A".."J" of the language, "10", or the digit.
std::string PrintedCardText(RankIndex r, Language lang);

}  // namespace quorv
