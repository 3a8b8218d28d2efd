// frmOptions2: the three bidding systems side by side, 48 switches each.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "app/dialogs/dialog_frame.h"
#include "model/conventions.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

// The frames of the dialog, in the order of their captions.
enum BidOptionsGroup : int {
    kGeneralApproach,
    kOtherConventions,
    kJumpOvercall,
    kNtOpenings,
    kStayman,
    kTransfers,
    kTwoLevelBids,
    kOneNtOvercalls,
    kSlamBidding,
    kBidOptionsGroups
};

class frmOptions2 : public QDialog {
    Q_OBJECT
  public:
    // `save` rewrites the settings file.
    frmOptions2(Session& s, std::function<void()> save, QWidget* parent = nullptr);

    // The control of switch k (0-based, conv::Switch) of set 0..2: a tick box,
    // or an option button for the members of an exclusive group; for
    // staymanBasic the "Basic" button.
    QAbstractButton* control(int k, int set) const { return controls_[k][set]; }
    QRadioButton* staymanExtended(int set) const { return extended_[set]; }
    QGroupBox* group(BidOptionsGroup g) const { return groups_[g]; }
    // Label4(0..8): three rows of column labels, set 2, set 1, set 0 in each.
    QLabel* columnLabel(int i) const { return labels_[i]; }
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    void build();
    void showSet(int set);

    Session& s_;
    std::function<void()> save_;
    std::array<std::array<QAbstractButton*, 3>, conv::kCount> controls_{};
    std::array<QRadioButton*, 3> extended_{};
    std::array<QGroupBox*, kBidOptionsGroups> groups_{};
    std::array<QLabel*, 9> labels_{};
    DialogButtons buttons_;
};

}  // namespace quorv
