// frmSet: which seat the human plays, nobody, or all four.
#pragma once

#include <QDialog>
#include <array>

#include "app/dialogs/dialog_frame.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

class frmSet : public QDialog {
    Q_OBJECT
  public:
    // `hintButton` is the bidding box's Hint button, whose caption follows "All".
    frmSet(Session& s, QPushButton* hintButton, QWidget* parent = nullptr);

    // 0 no human, 1..4 North..West, 5 All.
    QRadioButton* optHuman(int i) const { return options_[i]; }
    QGroupBox* fraHuman() const { return frame_; }
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    Session& s_;
    QPushButton* hint_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 6> options_{};
    DialogButtons buttons_;
};

}  // namespace quorv
