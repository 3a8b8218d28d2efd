// The end-of-deal texts of each language, blanks included.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

// Every field is set by position from a table in result_texts.cpp. Reordering or inserting a field
// here shifts which phrase each field receives in all three languages.
struct ResultTexts {
    const char* contractWas;
    const char* doubled;
    const char* redoubled;
    const char* made;
    const char* with;
    const char* down;
    const char* overtrick;
    const char* overtricks;
    const char* undertrick;
    const char* undertricks;
    const char* passedOut;
    const char* noneVul;
    const char* nsVul;
    const char* ewVul;
    const char* allVul;
    const char* rubberSummaryTitle;
    const char* duplicateSummaryTitle;
    const char* pairSummaryTitle;
    const char* duplicatePoints;
    const char* closedRoomPlayed;
    const char* differencePoints;
    const char* average;
    const char* total;
    const char* game;
    const char* rubber;
    const char* nextVulNS;
    const char* nextVulEW;
    const char* nextVulAll;
    const char* nextVulNone;
    const char* bonus700NS;
    const char* bonus500NS;
    const char* bonus700EW;
    const char* bonus500EW;
    const char* aboveLine;
    const char* belowLine;
    const char* ewLabel;
};

// Italian and French get their own tables; any other value, English included, gets the English
// one.
const ResultTexts& ResultTextsFor(Language lang);

}  // namespace quorv
