// Every option of the program as one value. Read from and written to quorv.ini
// by settings_file.cpp; engines read the parts they need.
#pragma once

#include <array>
#include <string>

#include "model/conventions.h"
#include "model/types.h"

namespace quorv {

namespace conv {
// Switches of which exactly one is on in each set: [first, last].
struct ExclusiveGroup {
    Switch first;
    Switch last;
};
inline constexpr std::array<ExclusiveGroup, 6> kExclusiveGroups{{
    {twoBidsNatural, twoDiamondsFlannery},
    {oneNT12to14, oneNT16to18},
    {oneNTDefenceNatural, oneNTDefenceCappelletti},
    {blackwood, romanKeyCard},
    {twoNT20to21, twoNT20to22},
    {jumpOvercallWeak, jumpOvercallStrong},
}};
}  // namespace conv

// The built-in switches of sets 0, 1 and 2 (the user sees set s as system 3 - s).
const std::array<ConventionSet, 3>& DefaultConventionSets();

// Per team column: 0 We/A, 1 They/A, 2 We/B, 3 They/B.
struct TeamColumnOptions {
    bool playByGib = false;
    bool bidByGib = false;
    int gibSeconds = 10;            // 1..600
    int attitudeCarding = 1;        // tick-box value 0 or 1
    int suitPreferenceCarding = 1;  // tick-box value 0 or 1
    friend bool operator==(const TeamColumnOptions&, const TeamColumnOptions&) = default;
};

// A side window's remembered place, in twips.
struct WindowPos {
    int top = 0;
    int left = 0;
    friend bool operator==(const WindowPos&, const WindowPos&) = default;
};

// Main window states as the settings file holds them.
constexpr int kWindowNormal = 0, kWindowMinimised = 1, kWindowMaximised = 2;

struct Settings {
    bool musicOn = true;
    bool speechOn = true;
    bool showPlaySummary = true;
    // Scoring: exactly one of the three is on.
    bool rubberMode = true;
    bool duplicateMode = false;
    bool mitchellMode = false;
    bool largeCards = true;
    bool stepByStep = false;
    bool allowTakeback = false;
    bool showComments = true;
    bool showAuctionWindow = true;
    bool showEstimates = true;
    bool hideMessages = false;
    bool showScoreSummary = true;
    bool recommendBid = false;
    bool recommendPlay = false;
    bool cardsTopDown = true;
    int pairsScoring = 0;  // 0 IMPs, 1 matchpoints 1/0.5/0, 2 matchpoints 2/1/0
    int delaySeconds = 0;  // 0..10
    // Bidding system per team column: set 0..2, or 3 drawn at random each deal.
    int systemWeA = 2, systemTheyA = 2, systemWeB = 3, systemTheyB = 3;
    std::array<ConventionSet, 3> systems = DefaultConventionSets();
    std::array<TeamColumnOptions, 4> columns{};
    int cardBack = 0;                        // 0..8
    int desktopColor = 30464;                // red + 256 green + 65536 blue
    WindowPos historyWindow{2280, 1305};     // frmHistory
    WindowPos handsWindow{660, 12135};       // frmHands
    WindowPos scoreWindow{5760, 5415};       // frmScore and frmSumry
    WindowPos estimatesWindow{1660, 11220};  // frmStima
    WindowPos gamesWindow{4755, 975};        // frmGames
    WindowPos gameDataWindow{1335, 1245};    // frmGamedata
    WindowPos biddingBox{7695, 11190};       // frmHumanBid
    WindowPos commentWindow{6180, 345};      // frmComment
    bool showGameData = true;
    bool showPbnComments = true;
    Language language = Language::English;
    int windowState = kWindowMaximised;  // as read; a save writes the window's own state
    bool showPlayedCards = true;
    std::string pbnFolder;  // the program folder unless the file says otherwise
    // The user's regional one, set by the application; not in the file.
    std::string decimalSeparator = ".";

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults, with the PBN folder set to the program folder.
Settings DefaultSettings(const std::string& programFolder);

}  // namespace quorv
