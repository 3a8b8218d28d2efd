// Every option of the program as one value. Read from and written to quorv.ini
// by settings_file.cpp; engines read the parts they need.
#pragma once

#include <array>
#include <string>

#include "model/types.h"

namespace quorv {

// The 48 switches of one bidding system, in settings-file order.
using ConventionSet = std::array<bool, 48>;

// Per team column: 0 We/A, 1 They/A, 2 We/B, 3 They/B.
struct TeamColumnOptions {
    bool playByGib = false;
    bool bidByGib = false;
    int gibSeconds = 10;
    int attitudeCarding = 1;
    int suitPreferenceCarding = 1;
};

struct WindowPos {
    int top = 0;
    int left = 0;
};

struct Settings {
    bool musicOn = true;
    bool speechOn = true;
    bool showPlaySummary = true;
    bool rubberMode = true;
    bool duplicateMode = false;
    bool mitchellMode = false;
    bool largeCards = true;
    bool stepByStep = false;
    bool allowTakeback = true;
    bool showComments = true;
    bool showAuctionWindow = false;
    bool showEstimates = false;
    bool hideMessages = false;
    bool showScoreSummary = false;
    bool recommendBid = false;
    bool recommendPlay = false;
    bool cardsTopDown = false;
    int pairsScoring = 0;
    int delaySeconds = 1;
    int systemWeA = 0, systemTheyA = 0, systemWeB = 0, systemTheyB = 0;
    std::array<ConventionSet, 3> systems{};
    std::array<TeamColumnOptions, 4> columns{};
    int cardBack = 0;
    int desktopColor = 0x008000;
    bool showGameData = false;
    bool showPbnComments = true;
    Language language = Language::English;
    int windowState = 0;
    bool showPlayedCards = false;
    std::string pbnFolder;
    std::string decimalSeparator = ".";  // the user's regional one, set by the application

    WindowPos historyWindow, handsWindow, scoreWindow, estimatesWindow, gamesWindow,
        gameDataWindow, biddingBox, commentWindow;
};

}  // namespace quorv
