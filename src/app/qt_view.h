// The game flow's view, implemented on Qt.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "flow/view.h"

namespace quorv {

class SoundPlayer;

class QtView : public View {
  public:
    explicit QtView(QWidget* owner = nullptr);

    void setOwner(QWidget* w) { owner_ = w; }
    // Called when the table model changed (the main window redraws from it).
    std::function<void()> onTableChanged;
    // The window that shows the side windows and the score windows.
    std::function<void(SideWindow, int)> onSideWindow;
    std::function<void(ModalWindow, const std::string&)> onModal;
    std::function<void(const ScoreBook&)> onScoreSheet;
    void showScoreSheet(const ScoreBook& book) override {
        if (onScoreSheet) onScoreSheet(book);
    }
    void showSideWindow(SideWindow which, int count) override {
        if (onSideWindow) onSideWindow(which, count);
    }
    std::function<void(SideWindow)> onCloseSideWindow;
    void closeSideWindow(SideWindow which) override {
        if (onCloseSideWindow) onCloseSideWindow(which);
    }
    std::function<void()> onShowGameList;
    void showGameList() override {
        if (onShowGameList) onShowGameList();
    }
    void dispatchPending(double maxWaitSeconds) override;
    double now() override;
    void tableChanged() override;
    void message(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    void showModal(ModalWindow which, const std::string& text) override;
    bool hasWaveOut() override;
    void say(const std::string& word, Language lang) override;
    void effect(const std::string& name) override;
    void startMusic() override;
    void stopMusic() override;
    // Words, effects and music go to this player; without one there is no sound.
    void setSound(SoundPlayer* player) { sound_ = player; }
    void showHelp(const std::filesystem::path& page) override;
    void setWaitPointer(bool on) override;

  private:
    QPointer<QWidget> owner_;
    QElapsedTimer clock_;
    SoundPlayer* sound_ = nullptr;
};

}  // namespace quorv
