#include "app/dialogs/human_seat_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/bidding_box.h"
#include "flow/session.h"

namespace quorv {

namespace {

struct Texts {
    const char* window;
    const char* frame;
    std::array<const char*, 6> options;
    const char* ok;
    const char* cancel;
    const char* help;
    const char* helpKey;
};

const Texts& TextsFor(Language lang) {
    static const Texts it{"Imposta giocatore",
                          "&Tu sei",
                          {"Nessuno", "Nord", "Est", "Sud", "Ovest", "Tutti"},
                          "OK",
                          "Annulla",
                          "Aiuto",
                          "GIOCATORE UMANO"};
    static const Texts fr{"Configuration jouer humain",
                          "&Humain",
                          {"No humain", "Nord", "Est", "Sud", "Ouest", "Tous"},
                          "OK",
                          "Annuler",
                          "Aide",
                          "HUMAN PLAYER"};
    static const Texts en{"Set human player",
                          "&Human player",
                          {"no human", "North", "East", "South", "West", "All"},
                          "OK",
                          "Cancel",
                          "Help",
                          "HUMAN PLAYER"};
    switch (lang) {
        case Language::Italian:
            return it;
        case Language::French:
            return fr;
        default:
            return en;
    }
}

}  // namespace

frmSet::frmSet(Session& s, QPushButton* hintButton, QWidget* parent)
    : QDialog(parent), s_(s), hint_(hintButton) {
    setObjectName("frmSet");
    SetUpFixedDialog(*this, 3630, 3450, true);
    s_.game.helpKey = "HUMAN PLAYER";

    const Texts& t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));
    frame_ = new QGroupBox(Utf8(t.frame), this);
    frame_->setObjectName("fraHuman");
    frame_->setGeometry(TwipsRect(120, 0, 3375, 2535));
    for (int i = 0; i < 6; ++i) {
        options_[i] = new QRadioButton(Utf8(t.options[i]), frame_);
        options_[i]->setObjectName(QString("optHuman%1").arg(i));
        options_[i]->setGeometry(TwipsRect(480, 330 + 360 * i, 2640, 315));
    }
    const int seat = s.game.humanSeatPlusOne;
    if (seat >= 0 && seat <= 4) options_[seat]->setChecked(true);
    if (s.game.allHuman) options_[5]->setChecked(true);

    ok_ = new QPushButton(Utf8(t.ok), this);
    ok_->setGeometry(TwipsRect(120, 2670, 1035, 435));
    cancel_ = new QPushButton(Utf8(t.cancel), this);
    cancel_->setGeometry(TwipsRect(1290, 2670, 1035, 435));
    help_ = new QPushButton(Utf8(t.help), this);
    help_->setGeometry(TwipsRect(2460, 2670, 1035, 435));
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(help_, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmSet::cmdOK_Click() {
    Game& g = s_.game;
    for (int i = 0; i <= 4; ++i)
        if (options_[i]->isChecked()) g.humanSeatPlusOne = i;
    const bool all = options_[5]->isChecked();
    g.allHuman = all;
    // The box's Load event ran once at start-up: the caption is set here.
    if (hint_)
        hint_->setText(QString::fromStdString(BiddingBoxButtonCaptions(s_.language(), all).hint));
    accept();
}

void frmSet::cmdCancel_Click() { reject(); }

void frmSet::cmdHelp_Click() { ShowDialogHelp(s_, TextsFor(s_.language()).helpKey); }

}  // namespace quorv
