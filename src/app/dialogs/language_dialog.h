// frmSetLanguage: the language of the user interface.
#pragma once

#include <QDialog>
#include <array>

#include "app/dialogs/dialog_frame.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

// The modal, fixed-size language dialog; its controls are built in the constructor.
class frmSetLanguage : public QDialog {
    Q_OBJECT
  public:
    explicit frmSetLanguage(Session& s, QWidget* parent = nullptr);

    // 0 English, 1 Italian, 2 French, 3 the disabled fourth language.
    QRadioButton* option(int i) const { return options_[i]; }
    QGroupBox* frame() const { return frame_; }
    QPushButton* okButton() const { return buttons_.ok; }
    QPushButton* cancelButton() const { return buttons_.cancel; }
    QPushButton* helpButton() const { return buttons_.help; }

    // OK stores the language and accepts, Cancel rejects, Help opens the help.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    Session& s_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 4> options_{};
    DialogButtons buttons_;
};

}  // namespace quorv
