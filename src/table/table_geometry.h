// Where things lie on the table, in twips, recomputed on every resize and change
// of card size. Plain data: the table display computes it, the rest reads it.
#pragma once

#include <array>

namespace quorv {

struct TablePoint {
    int top = 0;
    int left = 0;
};

struct TableGeometry {
    int cardHeightLarge = 1800, cardWidthLarge = 1424;
    int cardHeightSmall = 1440, cardWidthSmall = 1136;
    int cardWidth = 1424, cardHeight = 1800;
    int cardStep = 300;
    int suitColumnSpan = 3400;
    std::array<TablePoint, 4> handOrigin{};  // North, East, South, West
    std::array<TablePoint, 4> trickSpot{};   // where each seat's played card lies
    int handAreaWidth = 3600, handAreaHeight = 2600;
    int packTop = 0, packLeft = 0, packStep = 20;
    int trickRowTop = 0, trickRowLeft = 100;
    // The window the geometry was made for: outer size (frame included) and the
    // usable height of the client area above the status bar.
    int windowWidth = 9765, windowHeight = 7425;
    int usableHeight = 0;
};

}  // namespace quorv
