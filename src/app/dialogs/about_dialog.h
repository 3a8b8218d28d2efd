// frmAbout: the product name and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorv {

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* productLine() const { return label2_; }
    QPushButton* okButton() const { return ok_; }

  private:
    QLabel* label2_;
    QPushButton* ok_;
};

}  // namespace quorv
