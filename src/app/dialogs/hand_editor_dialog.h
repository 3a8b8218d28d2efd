// frmEdit: the hand editor. A small modeless window kept above the others with
// one button per card, the four seats and Random, Reset and Exit. It shows the
// editor's state of the session and sends every click to it.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "model/types.h"

class QLabel;
class QPushButton;

namespace quorv {

struct Session;

class frmEdit : public QDialog {
    Q_OBJECT
  public:
    explicit frmEdit(Session& s, QWidget* parent = nullptr);

    // The Load event: place, captions of the language in force, West selected.
    void Form_Load();
    // Shows the session's editor state: free cards, the selected seat.
    void sync();

    QPushButton* cmdCard(int card) const { return cards_[card]; }
    QPushButton* cmdPlayer(int seat) const { return players_[seat]; }
    QLabel* suitLabel(int suit) const { return suits_[suit]; }
    QPushButton* cmdRandom() const { return random_; }
    QPushButton* cmdReset() const { return reset_; }
    QPushButton* cmdExit() const { return exit_; }

    // After every click: the main window draws the model again.
    std::function<void()> afterClick;

  protected:
    void reject() override {}  // Escape does not close it: Exit and the 52nd card do
    void closeEvent(QCloseEvent* e) override;

  private:
    void clicked(const std::function<void()>& action);
    Session& s_;
    std::array<QLabel*, 4> suits_{};
    std::array<QPushButton*, 52> cards_{};
    std::array<QPushButton*, 4> players_{};
    QPushButton* random_;
    QPushButton* reset_;
    QPushButton* exit_;
};

// The captions of the card buttons of a row, ace first, in a language.
std::array<QString, 13> RankCaptions(Language lang);

}  // namespace quorv
