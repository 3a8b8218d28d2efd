// What the scoring keeps from deal to deal: the running score, the rubber, the
// score sheet and the summary window's texts. Lives in the session from start-up
// to exit; the score reset clears the totals.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorv {

// Points above the line; the part scores below it are the game's
// (Game::rubberBelowNS and rubberBelowEW), where the bidding engine reads them.
// A side with a game in the rubber is vulnerable: a new deal of the rubber is
// dealt so. The deal in hand keeps its own vulnerability (Game::seatNotVulnerable),
// which may differ: a game loaded from a file, an edited deal, a deal scored.
struct RubberScore {
    int aboveNS = 0;
    int aboveEW = 0;
    bool gameNS = false;
    bool gameEW = false;
};

// The summary window: a wide text area at the top, the two sides' totals above
// the line (0 North-South, 1 East-West) and below it (2, 3).
struct SummaryWindow {
    std::string title;
    std::array<std::string, 5> text;
    std::string joined() const;  // the five areas as one text, for a plain dialog
};

struct ScoreBook {
    RubberScore rubber;
    float runningScore = 0;
    // Pairs series: the boards compared, the totals of North-South pair i (who
    // sits at table i) and of the moving East-West pairs, as many as the
    // largest board has had tables.
    int boardsPlayed = 0;
    std::vector<float> mitchellNsTotals;
    std::vector<float> mitchellEwTotals;
    // Summed board by board, so boards with different numbers of tables mix:
    // the series top (P x N of each board) and, for IMPs, each board's change
    // of the running score over its number of tables.
    float seriesTop = 0;
    float seriesImpAverage = 0;

    // The score window: its caption (empty: the usual one), the latest
    // headings line and one line per deal scored. The sheet only grows until
    // it starts anew, which changes `sheetNumber`.
    std::string caption;
    std::string headings;
    std::string sheet;
    int sheetNumber = 0;
    SummaryWindow summary;
};

// What a score window that keeps its text takes of the book at each showing:
// the headings line, CR LF and the sheet the first time, then only what the
// sheet gained since, so a showing costs the same at the thousandth deal as
// at the first.
struct ScoreWindowText {
    bool whole = true;  // the window's whole text; else the text to add at its end
    std::string text;
};

class ScoreWindowFeed {
  public:
    // The next showing of `b`. The whole text again when the sheet started
    // anew or the headings changed (a language switched).
    ScoreWindowText next(const ScoreBook& b);
    // The window shows nothing any more (it was closed).
    void restart() { *this = ScoreWindowFeed(); }

  private:
    bool shown_ = false;
    int sheetNumber_ = 0;
    std::string headings_;
    size_t sheetChars_ = 0;
};

}  // namespace quorv
