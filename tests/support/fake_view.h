// A scripted view for tests: a fake clock that jumps, a pump that runs queued
// actions, dialogs answered from queues, and a record of everything shown or said.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/session.h"
#include "flow/view.h"
#include "scoring/score_book.h"
#include "support/temp_dir.h"

namespace quorv::test {

class FakeView : public View {
  public:
    // Clock: each dispatch advances the clock by `tick` seconds.
    double clock = 0;
    double tick = 1.0;
    int dispatches = 0;
    // Actions run by the pump, one per dispatch, in order.
    std::deque<std::function<void()>> script;

    void dispatchPending(double maxWaitSeconds) override {
        ++dispatches;
        clock += std::max(tick, maxWaitSeconds > 0 ? std::min(tick, maxWaitSeconds) : 0.0);
        if (!script.empty()) {
            auto action = std::move(script.front());
            script.pop_front();
            action();
        }
    }
    double now() override { return clock; }

    std::vector<std::pair<std::string, std::string>> messages;  // text, title
    std::deque<bool> yesNoAnswers;
    bool defaultYesNo = true;
    std::vector<std::string> questions;
    std::deque<std::optional<std::string>> textAnswers;
    std::vector<std::string> prompts;
    std::vector<std::pair<ModalWindow, std::string>> modals;

    void message(const std::string& text, const std::string& title) override {
        messages.emplace_back(text, title);
    }
    bool askYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        if (yesNoAnswers.empty()) return defaultYesNo;
        bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    std::optional<std::string> askText(const std::string& prompt, const std::string&,
                                       const std::string& defaultText) override {
        prompts.push_back(prompt);
        if (textAnswers.empty()) return defaultText;
        auto a = textAnswers.front();
        textAnswers.pop_front();
        return a;
    }
    void showModal(ModalWindow which, const std::string& text) override {
        modals.emplace_back(which, text);
    }

    // The score window as a window that keeps its text shows it: its text
    // now, and the characters it took at each showing.
    std::string scoreText;
    std::vector<size_t> scoreTaken;
    ScoreWindowFeed scoreFeed;
    void showScoreSheet(const ScoreBook& book) override {
        const ScoreWindowText next = scoreFeed.next(book);
        scoreTaken.push_back(next.text.size());
        if (next.whole) scoreText.clear();
        scoreText += next.text;
    }

    std::vector<std::pair<SideWindow, int>> sideWindows;
    void showSideWindow(SideWindow which, int count) override {
        sideWindows.emplace_back(which, count);
    }
    std::vector<SideWindow> closedWindows;
    void closeSideWindow(SideWindow which) override { closedWindows.push_back(which); }

    bool waveOut = false;
    std::vector<std::string> said;
    std::vector<std::string> effects;
    bool hasWaveOut() override { return waveOut; }
    std::vector<Language> saidIn;  // the language of each word said
    void say(const std::string& word, Language lang) override {
        said.push_back(word);
        saidIn.push_back(lang);
    }
    void effect(const std::string& name) override { effects.push_back(name); }
    int musicStarts = 0, musicStops = 0;
    void startMusic() override { ++musicStarts; }
    void stopMusic() override { ++musicStops; }

    std::vector<std::filesystem::path> helpPages;
    void showHelp(const std::filesystem::path& page) override { helpPages.push_back(page); }
};

// A game log that records each finished deal.
class RecordingLog : public GameLog {
  public:
    int appended = 0;
    std::vector<std::string> contracts;
    void appendDeal(Session& s) override {
        ++appended;
        contracts.push_back(s.game.contractText);
    }
};

// A session wired to a FakeView and a RecordingLog in a temporary folder.
struct TestSession {
    TempDir dir;
    FakeView view;
    RecordingLog log;
    Session s;
    TestSession();
};

}  // namespace quorv::test
