// frmSetLanguage: the language of the user interface.
#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Session;

class frmSetLanguage : public QDialog {
    Q_OBJECT
  public:
    explicit frmSetLanguage(Session& s, QWidget* parent = nullptr);

    QRadioButton* option(int i) const { return options_[i]; }
    QGroupBox* frame() const { return frame_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  private:
    Session& s_;
    QGroupBox* frame_;
    std::array<QRadioButton*, 4> options_{};
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* help_;
};

}  // namespace quorv
