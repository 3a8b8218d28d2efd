// frmOptions3: how games are played and scored. Per team column the system,
// who plays and bids (own engine or GIB), GIB's time and the carding; the game
// type and the pairs scoring method.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "app/dialogs/dialog_frame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

// GIB's thinking time as typed: the number at the start of the text, rounded
// half to even and kept within 0..600.
int GibSecondsFromText(const std::string& text);

class frmOptions3 : public QDialog {
    Q_OBJECT
  public:
    // `save` rewrites the settings file; `closeScoreWindow` closes frmScore.
    frmOptions3(Session& s, std::function<void()> save, std::function<void()> closeScoreWindow,
                QWidget* parent = nullptr);

    // Option39(4k + s) stands for system s of column k.
    QRadioButton* option39(int i) const { return systems_[i]; }
    // Option35(k) own engine and Option36(k) GIB for the play of column k;
    // k + 4 for its bidding.
    QRadioButton* option35(int i) const { return own_[i]; }
    QRadioButton* option36(int i) const { return gib_[i]; }
    QLineEdit* text1(int k) const { return seconds_[k]; }
    QCheckBox* check1(int k) const { return attitude_[k]; }
    QCheckBox* check2(int k) const { return suitPreference_[k]; }
    QRadioButton* option29() const { return rubber_; }
    QRadioButton* option30() const { return duplicate_; }
    QRadioButton* option31() const { return pairs_; }
    QRadioButton* option1(int i) const { return scoring_[i]; }
    QLabel* label6(int i) const { return headings_[i]; }
    QLabel* label7(int row) const { return rowLabels_[row]; }
    QLabel* label5() const { return gibTimeLabel_; }
    QGroupBox* systemsGroup(int k) const { return systemsGroups_[k]; }
    QGroupBox* playGroup(int k) const { return playGroups_[k]; }
    QGroupBox* biddingGroup(int k) const { return biddingGroups_[k]; }
    QGroupBox* cardingGroup(int k) const { return cardingGroups_[k]; }
    QGroupBox* teamsFrame() const { return teams_; }
    QGroupBox* gameFrame() const { return game_; }
    QGroupBox* scoringFrame() const { return scoringFrame_; }
    QGroupBox* defenceFrame() const { return defence_; }
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    // A game type chosen: shows and hides the B columns and the scoring group.
    void showForGameType();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    void build();
    void fill();
    void resetRunningScore();

    Session& s_;
    std::function<void()> save_;
    std::function<void()> closeScoreWindow_;
    std::array<QRadioButton*, 16> systems_{};
    std::array<QRadioButton*, 8> own_{};
    std::array<QRadioButton*, 8> gib_{};
    std::array<QLineEdit*, 4> seconds_{};
    std::array<QCheckBox*, 4> attitude_{};
    std::array<QCheckBox*, 4> suitPreference_{};
    QRadioButton* rubber_ = nullptr;
    QRadioButton* duplicate_ = nullptr;
    QRadioButton* pairs_ = nullptr;
    std::array<QRadioButton*, 3> scoring_{};
    std::array<QLabel*, 8> headings_{};
    std::array<QLabel*, 4> rowLabels_{};
    QLabel* gibTimeLabel_ = nullptr;
    std::array<QGroupBox*, 4> systemsGroups_{};
    std::array<QGroupBox*, 4> playGroups_{};
    std::array<QGroupBox*, 4> biddingGroups_{};
    std::array<QGroupBox*, 4> cardingGroups_{};
    QGroupBox* teams_ = nullptr;
    QGroupBox* game_ = nullptr;
    QGroupBox* scoringFrame_ = nullptr;
    QGroupBox* defence_ = nullptr;
    DialogButtons buttons_;
};

}  // namespace quorv
