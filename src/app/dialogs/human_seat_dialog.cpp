/*
 * The dialog that picks the human seat: six radio buttons in one frame (nobody, North to West,
 * all), with texts in Italian, French or English. The constructor checks the button that matches
 * the game state. OK writes humanSeatPlusOne and allHuman back and recaptions the bidding box's
 * Hint button to match "All".
 */
#include "app/dialogs/human_seat_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/bidding_box.h"
#include "flow/session.h"
#include "model/words.h"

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
    // InLanguage picks one of the three tables by the language; each table is built once.
    return InLanguage(lang, it, fr, en);
}

}  // namespace

frmSet::frmSet(Session& s, QPushButton* hintButton, QWidget* parent)
    : QDialog(parent), s_(s), hint_(hintButton) {
    setObjectName("frmSet");
    SetUpFixedDialog(*this, 3630, 3450, true);
    // Set when the dialog is built, before any help request.
    s_.game.helpKey = "HUMAN PLAYER";

    const Texts& t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));
    frame_ = AddFrame(this, t.frame, "fraHuman", TwipsRect(120, 0, 3375, 2535));
    AddOptionColumn(frame_, options_, t.options, "optHuman", {480, 330, 360, 2640, 315});
    const int seat = s.game.humanSeatPlusOne;
    // Out-of-range values check nothing. When allHuman is also set, checking option 5 clears the
    // seat option, because radio buttons sharing a parent exclude each other.
    if (seat >= 0 && seat <= 4) options_[seat]->setChecked(true);
    if (s.game.allHuman) options_[5]->setChecked(true);

    buttons_ = AddDialogButtons(*this, Utf8(t.ok), Utf8(t.cancel), Utf8(t.help),
                                {120, 2670, 1035, 435, 1170, 0});
}

void frmSet::cmdOK_Click() {
    Game& g = s_.game;
    // Only the first five are scanned. With "All" checked none of them is, so humanSeatPlusOne
    // keeps its old value.
    g.humanSeatPlusOne = CheckedIndex(std::span(options_).first(5), g.humanSeatPlusOne);
    const bool all = options_[5]->isChecked();
    g.allHuman = all;
    // The box's Load event ran once at start-up: the caption is set here.
    if (hint_)
        hint_->setText(QString::fromStdString(BiddingBoxButtonCaptions(s_.language(), all).hint));
    accept();
}

void frmSet::cmdCancel_Click() { reject(); }

// The help key follows the language: the Italian table uses its own keyword, the others use "HUMAN
// PLAYER".
void frmSet::cmdHelp_Click() { ShowDialogHelp(s_, TextsFor(s_.language()).helpKey); }

}  // namespace quorv
