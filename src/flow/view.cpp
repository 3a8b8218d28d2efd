/*
 * Provides the no-window View and no-op GameLog, each a single function-local static that every
 * caller shares, and the helpers that forward side-window requests to the session's view.
 */
#include "flow/view.h"

#include "flow/session.h"

namespace quorv {

namespace {

class NullView final : public View {
  public:
    void dispatchPending(double maxWaitSeconds) override {
        // Each wait moves the fake clock forward by its full length, so loops that wait for a
        // deadline still end; a zero or negative wait leaves the clock unchanged.
        if (maxWaitSeconds > 0) clock_ += maxWaitSeconds;
    }
    double now() override { return clock_; }
    void message(const std::string&, const std::string&) override {}
    // Every yes/no question is answered no, and every text prompt counts as cancelled.
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override {
        return std::nullopt;
    }
    void showModal(ModalWindow, const std::string&) override {}
    bool hasWaveOut() override { return false; }
    void say(const std::string&, Language) override {}
    void effect(const std::string&) override {}
    void showHelp(const std::filesystem::path&) override {}

  private:
    double clock_ = 0;
};

class NullLog final : public GameLog {
  public:
    void appendDeal(Session&) override {}
};

}  // namespace

View& NoView() {
    // Built on the first call and shared by every session after that.
    static NullView view;
    return view;
}

GameLog& NoLog() {
    static NullLog log;
    return log;
}

void ShowAuction(Session& s, int count) { s.view->showSideWindow(SideWindow::Auction, count); }
void ShowEstimates(Session& s) { s.view->showSideWindow(SideWindow::Estimates, 0); }
void ShowPlayedCards(Session& s, int tricks) {
    s.view->showSideWindow(SideWindow::PlayedCards, tricks);
}
void ClosePlayedCards(Session& s) { s.view->closeSideWindow(SideWindow::PlayedCards); }

}  // namespace quorv
