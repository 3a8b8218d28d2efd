// frmOptions: the card-back design of the face-down cards.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>

class QPushButton;

namespace quorv {

struct Session;

class frmOptions : public QDialog {
    Q_OBJECT
  public:
    // `selection` is the highlighted back, kept by the caller from one opening
    // to the next; `save` rewrites the settings file.
    frmOptions(Session& s, int& selection, std::function<void()> save, QWidget* parent = nullptr);

    QLabel* image(int i) const { return images_[i]; }
    QLabel* label() const { return label_; }
    QPushButton* okButton() const { return ok_; }
    bool bordered(int i) const;

    void Image5_Click(int index);
    void cmdOK_Click();

  protected:
    // Only OK closes the dialog.
    void reject() override {}

  private:
    Session& s_;
    int& selection_;
    std::function<void()> save_;
    QLabel* label_;
    std::array<QLabel*, 9> images_{};
    QPushButton* ok_;
};

}  // namespace quorv
