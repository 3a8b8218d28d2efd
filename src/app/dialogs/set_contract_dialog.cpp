/*
 * Lets the user give the current deal a contract directly, as four columns of radio buttons for
 * level, strain, risk and declarer. Each option's index is the code stored in the Game. The
 * constructor builds the columns from the language's Texts and preselects one clubs undoubled by
 * North. cmdOK_Click first stops any running auction or play and clears the auction from the table
 * and its window. It then writes the contract fields, lays the cards out again if play was on the
 * table, announces the contract and works out the commands again. Cancel only closes the dialog.
 */
#include "app/dialogs/set_contract_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/call_step.h"
#include "flow/commands.h"
#include "flow/contract_announcement.h"
#include "flow/pacing.h"
#include "flow/play_flow.h"
#include "flow/session.h"
#include "model/auction_record.h"
#include "model/helpers.h"
#include "model/words.h"
#include "table/side_windows.h"
#include "table/table_controls.h"

namespace quorv {

namespace {

// Captions of one language. The strains, risks and seats arrays are in the order of the option
// indexes they label: strain code 0 notrump to 4 clubs, and seats North, East, South, West.
struct Texts {
    const char* window;
    std::array<const char*, 4> frames;  // level, strain, risk, declarer
    std::array<const char*, 5> strains;
    std::array<const char*, 3> risks;
    std::array<const char*, 4> seats;
    const char* cancel;
    const char* help;
    const char* helpKey;
};

const Texts& TextsFor(Language lang) {
    static const Texts it{"Imposta contratto",
                          {"&Livello", "&Seme", "&Rischio", "&Dichiara"},
                          {"senza", "picche", "cuori", "quadri", "fiori"},
                          {"non contrato", "contrato", "surcontrato"},
                          {"Nord", "Est", "Sud", "Ovest"},
                          "Annulla",
                          "Aiuto",
                          "IMPOSTA IL CONTRATTO"};
    static const Texts fr{"Imposer le contrat",
                          {"&Niveau", "&Couleur", "&Risque", "&Déclarant"},
                          {"sans-atout", "piques", "coeurs", "carreaux", "trèfles"},
                          {"pas contré", "contré", "surcontré"},
                          {"Nord", "Est", "Sud", "Ouest"},
                          "Annuler",
                          "Aide",
                          "SET CONTRACT"};
    static const Texts en{"Set contract",
                          {"&Level", "De&nomination", "&Risk", "D&eclarer"},
                          {"no trump", "spades", "hearts", "diamonds", "clubs"},
                          {"undoubled", "doubled", "redoubled"},
                          {"North", "East", "South", "West"},
                          "Cancel",
                          "Help",
                          "SET CONTRACT"};
    return InLanguage(lang, it, fr, en);
}

// Letters for contractText, indexed by strain code: level code 2 with strain code 1 gives "5S".
constexpr const char* kStrainLetters[5] = {"NT", "S", "H", "D", "C"};

}  // namespace

frmSetContract::frmSetContract(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("frmSetContract");
    SetUpFixedDialog(*this, 6585, 3330, true);
    // The session's help key is switched while the dialog is up; OK replaces it with "START PLAY",
    // and cancel leaves it as set here.
    s_.game.helpKey = "SET CONTRACT";
    const Texts& t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));

    // Level, strain, risk and declarer side by side; each option's index is its code.
    const QRect places[4] = {TwipsRect(120, 0, 840, 2775), TwipsRect(1080, 0, 1695, 2055),
                             TwipsRect(2895, 0, 1935, 1455), TwipsRect(4950, 0, 1500, 1815)};
    const char* names[4] = {"fraLevel", "fraSuit", "fraRisk", "fraDeclarer"};
    for (int f = 0; f < 4; ++f) frames_[f] = AddFrame(this, t.frames[f], names[f], places[f]);
    // Option rows are 345 twips apart, starting 300 down; the width is the frame's pixel width
    // times 15, less 240.
    auto option = [](QGroupBox* frame, const QString& caption, const QString& name, int row) {
        auto* o = new QRadioButton(caption, frame);
        o->setObjectName(name);
        o->setGeometry(TwipsRect(180, 300 + 345 * row, frame->width() * 15 - 240, 315));
        return o;
    };
    // Code c is captioned 7 - c and put on row 6 - c, so level 1 (code 6) is at the top and level
    // 7 (code 0) at the bottom.
    for (int code = 0; code < 7; ++code)
        level_[code] = option(frames_[0], QString::number(7 - code),
                              QString("optLevel%1").arg(code), 6 - code);
    // Strain code s goes on row 4 - s, so clubs is at the top and notrump at the bottom.
    for (int strain = 0; strain < 5; ++strain)
        suit_[strain] = option(frames_[1], Utf8(t.strains[strain]),
                               QString("optSuit%1").arg(strain), 4 - strain);
    for (int i = 0; i < 3; ++i)
        risk_[i] = option(frames_[2], Utf8(t.risks[i]), QString("optRisk%1").arg(i), i);
    for (int seat = 0; seat < 4; ++seat)
        declarer_[seat] =
            option(frames_[3], Utf8(t.seats[seat]), QString("optDeclarer%1").arg(seat), seat);
    // These defaults are the same codes that cmdOK_Click passes to CheckedIndex as its fallbacks.
    level_[6]->setChecked(true);
    suit_[4]->setChecked(true);
    risk_[0]->setChecked(true);
    declarer_[North]->setChecked(true);

    buttons_ = AddDialogButtons(*this, "OK", Utf8(t.cancel), Utf8(t.help),
                                {2895, 2160, 1095, 435, 1215, 0});
}

void frmSetContract::cmdOK_Click() {
    Session& s = s_;
    Game& g = s.game;
    // Not over cards being moved in modify mode or in the hand editor.
    const bool playOnTable =
        !s.run.pbnViewerOn && !s.editor.modifyMode && !s.editor.open && PlayOnTable(s);
    // A running auction or play would go on over the contract set here: stop
    // it as ReDeal does.
    s.run.auctionStopped = true;
    s.run.playStopped = true;
    ++s.run.auctionRun;
    ++s.run.playRun;
    // The bidding box is hidden and the seat names shown again, since no call is awaited any more.
    s.biddingBox.visible = false;
    ShowSeatNames(s.table);

    ResetAuctionOnTable(s);
    // No call of an abandoned auction stays on the table or in the auction window.
    // Nor the turn it was waiting on: the seat's highlight and the buttons of its wait.
    ClearAuctionFromTable(s.table);
    // With the auction window on, it is redrawn from the auction just reset; otherwise it is
    // closed.
    if (s.settings.showAuctionWindow)
        ShowAuction(s, kWholeAuction);
    else
        s.view->closeSideWindow(SideWindow::Auction);
    g.declarerSeat = CheckedIndex(declarer_, North);
    const int levelCode = CheckedIndex(level_, 6);
    const int strain = CheckedIndex(suit_, 4);
    g.contract = {static_cast<StrainCode>(strain), static_cast<LevelCode>(levelCode)};
    g.contractStrain = static_cast<StrainCode>(strain);
    // Dummy sits opposite: declarer East (1) gives (1 + 2) % 4 = 3, which is West.
    g.dummySeat = (g.declarerSeat + 2) % 4;
    // Level code 4 is level 3, so with strain code 0 the text is "3NT".
    g.contractText = std::to_string(7 - levelCode) + kStrainLetters[strain];
    g.contractWithoutAuction = true;
    const int risk = CheckedIndex(risk_, 0);
    // Redoubled (2) sets both flags; doubled (1) sets only the first.
    if (risk >= 1) g.doubled = true;
    if (risk == 2) g.redoubled = true;
    // The cards of an abandoned play go back to their hands for the new
    // contract, and its result and score are not the new contract's.
    if (playOnTable) LayOutBeforePlay(s);
    g.forgetEarlierPlay();
    // The dialog is closed before the pause and the announcement, so neither happens over it.
    accept();
    Delay(s, 0.5);
    AnnounceContract(s);
    CommandStates& c = s.commands;
    // Each command's enabled state is worked out again for the new contract.
    EnableBidCommand(c);
    EnableEditCommand(c);
    EnableDealCommand(c);
    EnableConditionedCommands(c);
    EnableReDealCommand(c);
    EnablePlayCommand(c);
    EnableHumanCommand(c);
    g.helpKey = "START PLAY";
    s.view->tableChanged();
}

void frmSetContract::cmdCancel_Click() { reject(); }

// Help uses the key from the current language's texts, which need not be the key the constructor
// put in the session.
void frmSetContract::cmdHelp_Click() { ShowDialogHelp(s_, TextsFor(s_.language()).helpKey); }

}  // namespace quorv
