// frmHumanBid: the bidding box. A small topmost window with a picture button
// for each of the 35 bids and five command buttons; it draws the session's
// bidding-box model and hands every click to the game flow.
#pragma once

#include <QDialog>
#include <array>

#include "app/table/call_strip.h"

class QPushButton;

namespace quorv {

struct Session;

class frmHumanBid : public QDialog {
    Q_OBJECT
  public:
    explicit frmHumanBid(Session& s, QWidget* parent = nullptr);

    // The Load event: captions in the language in force, size, the remembered
    // place and the bid pictures. The box stays hidden.
    void Form_Load();
    // The Unload event: the box's place goes to the settings.
    void Form_Unload();
    // Shows or hides the box and sets its buttons from the model.
    void sync();

    QPushButton* bidButton(int k) const { return bids_[k]; }
    QPushButton* cmdHint() const { return hint_; }
    QPushButton* cmdDouble() const { return double_; }
    QPushButton* cmdReDouble() const { return redouble_; }
    QPushButton* cmdPass() const { return pass_; }
    QPushButton* cmdAllpass() const { return allPass_; }
    const CallStrip& strip() const { return strip_; }

  protected:
    // The box is left only through its buttons.
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}

  private:
    Session& s_;
    CallStrip strip_;
    std::array<QPushButton*, 35> bids_{};
    QPushButton* hint_;
    QPushButton* double_;
    QPushButton* redouble_;
    QPushButton* pass_;
    QPushButton* allPass_;
};

}  // namespace quorv
