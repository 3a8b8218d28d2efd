// frmSetDealer: the dealer and the first caller of the current deal.
#pragma once

#include <QDialog>
#include <array>

#include "app/dialogs/dialog_frame.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

class frmSetDealer : public QDialog {
    Q_OBJECT
  public:
    explicit frmSetDealer(Session& s, QWidget* parent = nullptr);

    // Both take a seat index 0..3; optDeclarer returns the first-caller column.
    QRadioButton* optDealer(int seat) const { return dealer_[seat]; }
    QRadioButton* optDeclarer(int seat) const { return caller_[seat]; }
    QGroupBox* fraDealer() const { return dealerFrame_; }
    QGroupBox* fraDeclarer() const { return callerFrame_; }
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    Session& s_;
    // The two frames have no initializer and are set by the constructor.
    QGroupBox* dealerFrame_;
    QGroupBox* callerFrame_;
    // Each option array is indexed by seat (North, East, South, West), the order of the seat
    // captions.
    std::array<QRadioButton*, 4> dealer_{};
    std::array<QRadioButton*, 4> caller_{};
    // Filled by AddDialogButtons in the constructor; the button getters read it.
    DialogButtons buttons_;
};

}  // namespace quorv
