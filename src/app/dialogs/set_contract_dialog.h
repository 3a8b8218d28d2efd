// frmSetContract: the contract of the current deal set without an auction.
#pragma once

#include <QDialog>
#include <array>

#include "app/dialogs/dialog_frame.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

class frmSetContract : public QDialog {
    Q_OBJECT
  public:
    explicit frmSetContract(Session& s, QWidget* parent = nullptr);

    // Indexes are the stored codes: the level code (7 - level), the strain
    // code (0 notrump .. 4 clubs), 0/1/2 undoubled/doubled/redoubled, the seat.
    QRadioButton* optLevel(int code) const { return level_[code]; }
    QRadioButton* optSuit(int strain) const { return suit_[strain]; }
    QRadioButton* optRisk(int i) const { return risk_[i]; }
    QRadioButton* optDeclarer(int seat) const { return declarer_[seat]; }
    QGroupBox* fraLevel() const { return frames_[0]; }
    QGroupBox* fraSuit() const { return frames_[1]; }
    QGroupBox* fraRisk() const { return frames_[2]; }
    QGroupBox* fraDeclarer() const { return frames_[3]; }
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    Session& s_;
    std::array<QGroupBox*, 4> frames_{};
    std::array<QRadioButton*, 7> level_{};
    std::array<QRadioButton*, 5> suit_{};
    std::array<QRadioButton*, 3> risk_{};
    std::array<QRadioButton*, 4> declarer_{};
    DialogButtons buttons_;
};

}  // namespace quorv
