// frmDealer: the constraints of constrained deals.
#pragma once

#include <QDialog>
#include <array>

#include "app/dialogs/dialog_frame.h"

// Forward declarations: the header uses only pointers to these widgets.
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

struct Session;

class frmDealer : public QDialog {
    Q_OBJECT
  public:
    // The session is kept by reference, so it must outlive the dialog.
    explicit frmDealer(Session& s, QWidget* parent = nullptr);

    // Combo1(0..3) shapes, Combo5(0..3) losers, Combo2(0..1) lines,
    // Combo3 strong side, Combo4 points.
    QComboBox* shapeList(int seat) const { return combo1_[seat]; }
    QComboBox* losersList(int seat) const { return combo5_[seat]; }
    QComboBox* lineList(int side) const { return combo2_[side]; }
    QComboBox* bestLineList() const { return combo3_; }
    QComboBox* pointsList() const { return combo4_; }
    QLineEdit* maxLoopsBox() const { return text2_; }
    QLineEdit* movesBox() const { return text5_; }
    // One-based: n = 1 gives frames_[0]. Valid values are 1 to 4.
    QGroupBox* frame(int n) const { return frames_[n - 1]; }  // Frame1..Frame4
    // 0..3 are the labels in the shapes frame and 4..7 those in the losers frame.
    QLabel* seatLabel(int i) const { return label1_[i]; }     // 0..7
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    Session& s_;
    // Indexed by frame number minus one, not by the order on screen.
    std::array<QGroupBox*, 4> frames_{};
    std::array<QLabel*, 8> label1_{};
    std::array<QComboBox*, 4> combo1_{};
    std::array<QComboBox*, 4> combo5_{};
    std::array<QLabel*, 2> label2_{};
    std::array<QComboBox*, 2> combo2_{};
    QLabel* label3_;
    QComboBox* combo3_;
    QLabel* label4_;
    QComboBox* combo4_;
    QLabel* label6_;
    // text2_ holds the loop limit and text5_ the moves per loop.
    QLineEdit* text2_;
    QLabel* label5_;
    QLineEdit* text5_;
    DialogButtons buttons_;
};

}  // namespace quorv
