/*
 * Lets the user choose the dealer and the first caller from the four seats, using two frames of
 * option buttons preset from the game. OK records only the choices that differ from the game's
 * current seats as pending, may update the declarer, closes, lays the deal out again when
 * something changed, and then refreshes the deal commands. Cancel closes with nothing recorded,
 * and Help opens a help key that depends on the language.
 */
#include "app/dialogs/dealer_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/commands.h"
#include "flow/deal_flow.h"
#include "flow/session.h"

namespace quorv {

namespace {

struct Texts {
    const char* window;
    const char* dealer;
    const char* caller;
    std::array<const char*, 4> seats;
    const char* cancel;
    const char* help;
    // French shares the English help key.
    const char* helpKey;
};

const Texts& TextsFor(Language lang) {
    static const Texts it{
        "Imposta mazziere", "Dà le &carte", "&Dichiara",          {"Nord", "Est", "Sud", "Ovest"},
        "Annulla",          "Aiuto",        "IMPOSTA IL MAZZIERE"};
    static const Texts fr{"Configuration donneur",
                          "&Donneur",
                          "&Ench.jouées par",
                          {"Nord", "Est", "Sud", "Ouest"},
                          "Annuler",
                          "Aide",
                          "SET DEALER"};
    static const Texts en{"Set dealer", "&Dealer", "D&eclarer", {"North", "East", "South", "West"},
                          "Cancel",     "Help",    "SET DEALER"};
    // Any language other than Italian or French gets the English texts.
    switch (lang) {
        case Language::Italian:
            return it;
        case Language::French:
            return fr;
        default:
            return en;
    }
}

// Option buttons with the same parent are auto-exclusive, so at most one is checked. The result is
// -1 when none is checked.
int Chosen(const std::array<QRadioButton*, 4>& options) {
    for (int i = 0; i < 4; ++i)
        if (options[i]->isChecked()) return i;
    return -1;
}

}  // namespace

frmSetDealer::frmSetDealer(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("frmSetDealer");
    SetUpFixedDialog(*this, 4590, 2895, true);
    const Texts& t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));

    // Builds one frame of four seat buttons, filling the given array; both frames use the same
    // size and the same seat captions.
    auto frame = [&](const char* caption, const char* name, int left,
                     std::array<QRadioButton*, 4>& options, const char* optionName) {
        auto* f = new QGroupBox(Utf8(caption), this);
        f->setObjectName(name);
        f->setGeometry(TwipsRect(left, 0, 2115, 1935));
        for (int i = 0; i < 4; ++i) {
            options[i] = new QRadioButton(Utf8(t.seats[i]), f);
            options[i]->setObjectName(QString("%1%2").arg(optionName).arg(i));
            // Rows 375 twips apart, starting 330 twips down.
            options[i]->setGeometry(TwipsRect(240, 330 + 375 * i, 1755, 315));
        }
        return f;
    };
    dealerFrame_ = frame(t.dealer, "fraDealer", 120, dealer_, "optDealer");
    callerFrame_ = frame(t.caller, "fraDeclarer", 2355, caller_, "optDeclarer");
    const Game& g = s.game;
    // A seat outside 0..3 leaves its frame with nothing checked.
    if (g.dealer >= 0 && g.dealer < 4) dealer_[g.dealer]->setChecked(true);
    if (g.firstCaller >= 0 && g.firstCaller < 4) caller_[g.firstCaller]->setChecked(true);

    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(TwipsRect(120, 2040, 1335, 435));
    cancel_ = new QPushButton(Utf8(t.cancel), this);
    cancel_->setGeometry(TwipsRect(1620, 2040, 1335, 435));
    help_ = new QPushButton(Utf8(t.help), this);
    help_->setGeometry(TwipsRect(3120, 2040, 1335, 435));
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(help_, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmSetDealer::cmdOK_Click() {
    Game& g = s_.game;
    // Cleared at each OK, so no pending choice from an earlier opening survives.
    g.pendingDealer = -1;
    g.pendingFirstCaller = -1;
    bool changed = false;
    const int dealer = Chosen(dealer_);
    // Re-choosing the current dealer records nothing. For example, choosing 2 when g.dealer is 2
    // leaves pendingDealer at -1.
    if (dealer >= 0 && dealer != g.dealer) {
        g.pendingDealer = dealer;
        changed = true;
    }
    const int caller = Chosen(caller_);
    if (caller >= 0 && caller != g.firstCaller) {
        g.pendingFirstCaller = caller;
        changed = true;
    }
    // A running play keeps its declarer unless the deal is laid out again.
    if (caller >= 0 && (s_.run.playStopped || changed)) g.declarerSeat = caller;
    // The dialog closes before ReDeal runs.
    accept();
    if (changed) ReDeal(s_);
    // The commands are refreshed after every OK, whether or not anything changed.
    EnableDealCommand(s_.commands);
    EnableConditionedCommands(s_.commands);
    EnableReDealCommand(s_.commands);
}

// Nothing is recorded and no pending value is touched.
void frmSetDealer::cmdCancel_Click() { reject(); }

void frmSetDealer::cmdHelp_Click() { ShowDialogHelp(s_, TextsFor(s_.language()).helpKey); }

}  // namespace quorv
