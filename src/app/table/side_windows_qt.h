// The side windows: auction (frmHistory), estimates (frmStima), played cards
// (frmHands), score sheet (frmScore) and summary (frmSumry). They show what the
// core's text functions give and keep their places in the settings.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <string>

#include "app/table/screen_place.h"
#include "flow/view.h"
#include "scoring/score_book.h"
#include "settings/settings.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace quorv {

struct Session;

// The main window's title bar, menu bar and toolbars on the screen; empty
// while it is not shown.
QRect MainWindowBars(const QWidget* owner);

// What the main window asks the windows over it to leave in view, on the
// screen, most needed first: its title bar, menu bar and toolbar, with the
// table's Go on and Takeback while the model shows them (the key has each
// then, so a window over one moves as it comes up); in the viewer's replay
// dummy; the player's own hand (South's in Modify or when the player plays
// all four); the bidding box; then together the other hands the player plays
// (the partner's once the contract makes the player's side declarer; the
// other three in Modify or when the player plays them all), dummy, and the
// trick while it is played (with `wholeTable` the centre always, where the
// tricks and the hand editor's piles lie); then the other hands that lie face
// up. A hand face up counts by its cards, one face down by the part of the
// table its cards can take. Where a window must move anyway it had rather
// leave in view that part for the hands it keeps clear of, then the empty
// table, and covers the hands face down first. Without `biddingBox` the box
// is left out (for the box itself). Only the bars while the table is not
// shown.
KeepInView TableToKeepClear(Session& s, const QWidget* owner, bool wholeTable,
                            bool biddingBox = true);

// A side window that opens at its remembered place and stores it when closed.
class PlacedWindow : public QDialog {
    Q_OBJECT
  public:
    PlacedWindow(WindowPos& place, bool topmost, QWidget* parent, KeepClear keepClear = {});
    void showAtPlace();
    // Moves the shown window clear of the table's hands where it covers one.
    void moveClear();

  private:
    PlaceKeeper* keeper_;
};

class SideWindows {
  public:
    SideWindows(Session& s, QWidget* owner) : s_(s), owner_(owner) {}

    void show(SideWindow which, int count);
    void close(SideWindow which);
    void showAuction(int count);
    void showEstimates();
    void showPlayedCards(int tricks);
    // The score window shows the book; once open it takes only the lines
    // added since it last showed them.
    void showScore(const ScoreBook& book);
    // The summary, modal, from the scoring's five text areas.
    void showSummary(const std::string& fallbackText);
    // The suit-division odds in the summary window, modal.
    void showDivision(const std::string& caption, const std::string& text);

    // What the windows over the table leave in view has changed (a deal, the
    // contract, the play, Modify, the window's size or place): each shown
    // window that a keeper places moves clear again where it must.
    void keepTableInView();

    PlacedWindow* auction() const { return history_; }
    PlacedWindow* estimates() const { return stima_; }
    PlacedWindow* playedCards() const { return hands_; }
    PlacedWindow* score() const { return score_; }
    QListWidget* auctionList(int column) const { return lists_[column]; }
    QLabel* lengthLabel(Seat seat, SuitIndex suit) const { return lengths_[seat * 4 + suit]; }
    QLabel* pointsLabel(Seat seat) const { return points_[seat]; }
    QLabel* rankLabel(Seat column, int row) const { return ranks_[column * 13 + row]; }
    QLabel* suitLabel(Seat column, int row) const { return suits_[column * 13 + row]; }

  private:
    KeepClear keepClear() const;
    void buildHistory();
    void buildStima();
    void buildHands();
    Session& s_;
    QWidget* owner_;
    QPointer<PlacedWindow> history_, stima_, hands_, score_;
    std::array<QListWidget*, 4> lists_{};
    std::array<QLabel*, 16> lengths_{};
    std::array<QLabel*, 4> points_{};
    std::array<QLabel*, 4> seatRows_{};
    QLabel* pointsHeading_ = nullptr;
    std::array<QLabel*, 4> handsHeadings_{};
    std::array<QLabel*, 52> ranks_{};
    std::array<QLabel*, 52> suits_{};
    QPlainTextEdit* scoreText_ = nullptr;
    ScoreWindowFeed scoreFeed_;
    // What the windows were last kept clear of, and the runs then under way.
    std::vector<QRect> keptInView_;
    int auctionRun_ = -1, playRun_ = -1;
};

}  // namespace quorv
