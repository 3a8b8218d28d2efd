// The commands of the main window itself: toggles, Claim, sound, Delay, viewer,
// language, help and the about box.
#include <QAction>
#include <QWidget>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "flow/pacing.h"
#include "flow/startup.h"
#include "table/table_controls.h"
#include "table/table_texts.h"
#include "table/window_bar.h"

namespace quorv {

// The three options with a picture or side effect of their own get dedicated handlers; the plain
// toggles share toggle.
void frmQuorvant::wireOwnCommands() {
    onMenu("mnuExit", [this] { mnuExit_Click(); });
    onMenu("mnuHelpFile", [this] { ShowHelp(session_); });
    onMenu("mnuAbout", [this] { mnuAbout_Click(); });
    onMenu("mnuSetLanguage", [this] { mnuSetLanguage_Click(); });
    onMenu("mnuClaim", [this] { mnuClaim_Click(); });
    onMenu("mnuSpeaking", [this] { mnuSpeaking_Click(); });
    onMenu("mnuMusic", [this] { mnuMusic_Click(); });
    onMenu("mnuDelay", [this] { mnuDelay_Click(); });
    onMenu("mnuPBNcomments", [this] { mnuPBNcomments_Click(); });
    onMenu("mnuViewerON", [this] { mnuViewerON_Click(); });
    onMenu("mnuDefaultPositions", [this] { mnuDefaultPositions_Click(); });

    // Each lambda copies its OptionItem, whose name points into the static table.
    for (const OptionItem& t : OptionItems())
        if (t.plainToggle) onMenu(t.name, [this, t] { toggle(t.name, t.value, t.inverted); });
}

const std::vector<OptionItem>& OptionItems() {
    // For an inverted item the check mark shows the opposite of the setting, e.g. mnuMessages is
    // checked when hideMessages is false.
    static const std::vector<OptionItem> items = {
        {"mnuComments", &Settings::showComments, false, true},
        {"mnuMessages", &Settings::hideMessages, true, true},
        {"mnuStep", &Settings::stepByStep, false, true},
        {"mnuTakeback", &Settings::allowTakeback, false, true},
        {"mnuRecBid", &Settings::recommendBid, false, true},
        {"mnuRecPlay", &Settings::recommendPlay, false, true},
        {"mnuShowAuction", &Settings::showAuctionWindow, false, true},
        {"mnuShowEstimate", &Settings::showEstimates, false, true},
        {"mnuScoreSummary", &Settings::showScoreSummary, false, true},
        {"mnuPlaySummary", &Settings::showPlaySummary, false, true},
        {"mnuPlayedCards", &Settings::showPlayedCards, false, true},
        {"mnuMusic", &Settings::musicOn, false, false},
        {"mnuSpeaking", &Settings::speechOn, false, false},
        {"mnuGamedata", &Settings::showGameData, false, true},
        {"mnuPBNcomments", &Settings::showPbnComments, true, false},
    };
    return items;
}

// Flips the setting through the member pointer, sets the check mark, then saves at once.
void frmQuorvant::toggle(const std::string& name, bool Settings::*value, bool inverted) {
    bool& v = session_.settings.*value;
    v = !v;
    setChecked(name, inverted ? !v : v);
    saveSettings();
}

void frmQuorvant::mnuClaim_Click() {
    RunState& run = session_.run;
    // playPaced is run state, not a setting, so nothing is saved; the button shows picture 12 when
    // paced and 27 when not, and the check mark shows when play is not paced.
    run.playPaced = !run.playPaced;
    setButtonPicture("Claim", run.playPaced ? 12 : 27);
    setChecked("mnuClaim", !run.playPaced);
    // The focus goes to the hint button only when the table offers it and a focus hook is set.
    if (PlayButtonOffered(session_.table, BtnHint) && hooks.focusHint) hooks.focusHint();
}

void frmQuorvant::mnuSpeaking_Click() {
    Settings& o = session_.settings;
    o.speechOn = !o.speechOn;
    // Picture 30 when speech is on, 20 when off; the check mark follows the setting.
    setButtonPicture("Speaking", o.speechOn ? 30 : 20);
    setChecked("mnuSpeaking", o.speechOn);
    saveSettings();
}

void frmQuorvant::mnuMusic_Click() {
    Settings& o = session_.settings;
    // Music starts or stops only through the hooks; without them just the setting, picture (31 on,
    // 21 off) and check mark change.
    if (o.musicOn) {
        o.musicOn = false;
        if (hooks.stopMusic) hooks.stopMusic();
        setButtonPicture("Music", 21);
        setChecked("mnuMusic", false);
    } else {
        o.musicOn = true;
        if (hooks.startMusic) hooks.startMusic();
        setButtonPicture("Music", 31);
        setChecked("mnuMusic", true);
    }
    saveSettings();
}

void frmQuorvant::mnuDelay_Click() {
    Session& s = session_;
    // The prompt starts from the present delay; a cancelled prompt leaves it unchanged, and the
    // answer is parsed with the old value passed along.
    auto answer = s.view->askText(DelayPrompt(s.language()), DelayTitle(s.language()),
                                  std::to_string(s.settings.delaySeconds));
    if (!answer) return;
    s.settings.delaySeconds = ParseDelayAnswer(*answer, s.settings.delaySeconds);
}

void frmQuorvant::mnuPBNcomments_Click() {
    Settings& o = session_.settings;
    o.showPbnComments = !o.showPbnComments;
    // An inverted item: checked while the comments are hidden.
    setChecked("mnuPBNcomments", !o.showPbnComments);
    saveSettings();
    if (!o.showPbnComments || !hooks.pbnFileName) return;
    const std::string file = hooks.pbnFileName();
    // The game list is read again only when the comments are turned on and the file name ends in
    // lowercase pbn, e.g. deals.pbn but not deals.PBN.
    if (file.size() >= 3 && file.compare(file.size() - 3, 3, "pbn") == 0 && hooks.reloadGameList)
        hooks.reloadGameList();
}

void frmQuorvant::mnuViewerON_Click() {
    Session& s = session_;
    s.run.pbnViewerOn = !s.run.pbnViewerOn;
    // The viewer state shows in its status panel and in the menu caption, which ViewerCaption
    // chooses for the new state.
    SetStatus(s.table, PanelViewer, s.run.pbnViewerOn ? "Viewer" : "Play");
    menuItem("mnuViewerON")
        ->setText(QString::fromStdString(ViewerCaption(s.run.pbnViewerOn, s.language())));
    syncFromModel();
    saveSettings();
}

void frmQuorvant::mnuSetLanguage_Click() {
    frmSetLanguage dlg(session_, this);
    // Only an accepted dialog applies the language.
    if (dlg.exec() == QDialog::Accepted) applyLanguage();
}

void frmQuorvant::mnuAbout_Click() {
    frmAbout about(this);
    about.exec();
}

}  // namespace quorv
