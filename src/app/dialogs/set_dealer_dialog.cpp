/*
 * Lets the user choose the dealer and the first caller of the current deal from two columns of
 * seat options, preselected from the Game. On OK, only seats that differ from the current ones are
 * recorded, as pending values. OK also sets the declarer seat, and lays the deal out again through
 * ReDeal when anything changed. Cancel only closes the dialog.
 */
#include "app/dialogs/set_dealer_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/commands.h"
#include "flow/deal_flow.h"
#include "flow/session.h"
#include "model/words.h"

namespace quorv {

namespace {

struct Texts {
    const char* window;
    const char* dealer;
    const char* caller;
    std::array<const char*, 4> seats;
    const char* cancel;
    const char* help;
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
    return InLanguage(lang, it, fr, en);
}

}  // namespace

frmSetDealer::frmSetDealer(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("frmSetDealer");
    SetUpFixedDialog(*this, 4590, 2895, true);
    const Texts& t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));

    // Builds one frame of four seat options indexed by seat; the two frames differ only in their
    // left edge.
    auto frame = [&](const char* caption, const char* name, int left,
                     std::array<QRadioButton*, 4>& options, const char* optionName) {
        QGroupBox* f = AddFrame(this, caption, name, TwipsRect(left, 0, 2115, 1935));
        AddOptionColumn(f, options, t.seats, optionName, {240, 330, 375, 1755, 315});
        return f;
    };
    dealerFrame_ = frame(t.dealer, "fraDealer", 120, dealer_, "optDealer");
    callerFrame_ = frame(t.caller, "fraDeclarer", 2355, caller_, "optDeclarer");
    const Game& g = s.game;
    // A dealer or first caller outside 0..3 indexes nothing and leaves its column with no option
    // checked.
    if (g.dealer >= 0 && g.dealer < 4) dealer_[g.dealer]->setChecked(true);
    if (g.firstCaller >= 0 && g.firstCaller < 4) caller_[g.firstCaller]->setChecked(true);

    buttons_ = AddDialogButtons(*this, "OK", Utf8(t.cancel), Utf8(t.help),
                                {120, 2040, 1335, 435, 1500, 0});
}

void frmSetDealer::cmdOK_Click() {
    Game& g = s_.game;
    // Both pending values are cleared first, so one left from an earlier OK never survives an
    // unchanged choice.
    g.pendingDealer = -1;
    g.pendingFirstCaller = -1;
    bool changed = false;
    const int dealer = CheckedIndex(dealer_, -1);
    // Choosing the seat already in place is no change: pendingDealer stays -1 and no redeal
    // follows.
    if (dealer >= 0 && dealer != g.dealer) {
        g.pendingDealer = dealer;
        changed = true;
    }
    const int caller = CheckedIndex(caller_, -1);
    if (caller >= 0 && caller != g.firstCaller) {
        g.pendingFirstCaller = caller;
        changed = true;
    }
    // A running play keeps its declarer unless the deal is laid out again.
    if (caller >= 0 && (s_.run.playStopped || changed)) g.declarerSeat = caller;
    accept();
    if (changed) ReDeal(s_);
    // The commands are worked out again whether or not a redeal ran.
    EnableDealCommand(s_.commands);
    EnableConditionedCommands(s_.commands);
    EnableReDealCommand(s_.commands);
}

void frmSetDealer::cmdCancel_Click() { reject(); }

void frmSetDealer::cmdHelp_Click() { ShowDialogHelp(s_, TextsFor(s_.language()).helpKey); }

}  // namespace quorv
