// What the game flow needs of the world around it. The application implements
// it on Qt; tests and the headless driver implement it with scripted fakes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/types.h"

namespace quorv {

struct Session;
struct ScoreBook;

// SuitDivision: the summary window with the odds; its caption is the session's.
enum class ModalWindow { RubberSummary, PlaySummary, SuitDivision };
// The side windows that the game fills as it goes.
enum class SideWindow { Auction, Estimates, PlayedCards };

class View {
  public:
    virtual ~View() = default;

    // Pump and clock. `dispatchPending` handles the pending events, waiting at
    // most `maxWaitSeconds` for one to arrive; `now` is a monotonic clock in seconds.
    virtual void dispatchPending(double maxWaitSeconds = 0) = 0;
    virtual double now() = 0;

    // The table model changed: repaint when convenient.
    virtual void tableChanged() {}

    // Dialogs.
    virtual void message(const std::string& text, const std::string& title) = 0;
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // A text prompt; nullopt when cancelled.
    virtual std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) = 0;
    // A modal window such as the rubber summary, shown with the given text.
    virtual void showModal(ModalWindow which, const std::string& text) = 0;

    // Fill and show a side window from the session: the first `count` calls of
    // the auction (-1 the whole record), or tricks 1..count of the play.
    virtual void showSideWindow(SideWindow, int /*count*/) {}
    // Fill and show the score window from the book: its caption, headings
    // line and sheet. Called again as the sheet grows, so a window that keeps
    // its text takes only what was added (ScoreWindowFeed).
    virtual void showScoreSheet(const ScoreBook&) {}
    // Close a side window that is open.
    virtual void closeSideWindow(SideWindow) {}
    // The game list of the PBN file in hand comes to the front, its list focused.
    virtual void showGameList() {}

    // Sound.
    virtual bool hasWaveOut() = 0;
    virtual void say(const std::string& word, Language lang) = 0;
    virtual void effect(const std::string& name) = 0;
    // Background music from the mid folder, looping; no device means no music.
    virtual void startMusic() {}
    virtual void stopMusic() {}

    // The wait pointer while an outside engine thinks; calls nest.
    virtual void setWaitPointer(bool /*on*/) {}

    // Help: show a help page.
    virtual void showHelp(const std::filesystem::path& page) = 0;
};

// Where a finished deal is appended (the PBN log).
class GameLog {
  public:
    virtual ~GameLog() = default;
    virtual void appendDeal(Session& s) = 0;
};

// The view of a run with no window: no events, a clock that jumps over every
// wait, no to every question, no sound. A session holds it until a window or
// a test's view is set, so the flow never asks whether there is a view.
View& NoView();
// The log of a run that keeps no log: a finished deal goes nowhere.
GameLog& NoLog();

// The side windows filled from the session and shown (table/side_windows
// gives their texts); kWholeAuction for every call of the auction.
void ShowAuction(Session& s, int count);
void ShowEstimates(Session& s);
void ShowPlayedCards(Session& s, int tricks);
void ClosePlayedCards(Session& s);

}  // namespace quorv
