// Start-up: the main window's Load event is the whole start-up of the program.
#include "flow/startup.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolBar>

#include "app/mainwindow/frm_quorvant.h"
#include "flow/table_reset.h"
#include "model/paths.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/table_texts.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

QSize ScreenTwips(const QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    QSize px = screen ? screen->size() : QSize(1024, 768);
    return {PixelsToTwips(px.width()), PixelsToTwips(px.height())};
}

// The summary window frmSumry: 4440 x 4980 twips.
constexpr int kSummaryWidth = 4440;
constexpr int kSummaryHeight = 4980;

}  // namespace

void frmQuorvant::Form_Load(const std::string& commandLine) {
    Session& s = session_;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // What a killed copy left half written is of no use to anyone.
    RemoveStrayTemporaries(s.paths);
    if (hooks.loadRecentFiles) hooks.loadRecentFiles();
    loadSettings();

    setWindowTitle(QString::fromStdString(ProgramTitle()));
    SetCaption(s.table, ProgramTitle());
    resize(TwipsToPixels(9765), TwipsToPixels(7425));
    const QSize screen = ScreenTwips(this);
    move(TwipsToPixels(screen.width() / 2 - 9765 / 2),
         TwipsToPixels(screen.height() / 2 - 7425 / 2));
    formResize();

    SetRunStartValues(s);

    // The score windows open at the bottom centre at every start.
    s.settings.scoreWindow.top = screen.height() - kSummaryHeight - 300;
    s.settings.scoreWindow.left = screen.width() / 2 - kSummaryWidth / 2;

    applyLanguage();

    const Settings& o = s.settings;
    for (const OptionItem& item : OptionItems())
        setChecked(item.name, item.inverted ? !(o.*item.value) : o.*item.value);
    setChecked("mnuClaim", false);
    setButtonPicture("Speaking", o.speechOn ? 30 : 20);
    setButtonPicture("Music", o.musicOn ? 31 : 21);
    setButtonPicture("TopDown", o.cardsTopDown ? 17 : 18);

    s.randomTable.fill();

    ClearTableAtStart(s.table);

    ResetTable(s);

    // The table starts without cards; the first Deal lays out the pack.
    HideAllCards(s.table);
    SetCardBack(s.table, o.cardBack);
    ShowSeatButtons(s.table);

    for (const char* key : {"Exit", "BidOptions", "PlayOptions"}) s.commands.setButton(key, true);
    EnableLoadPbnCommand(s.commands);
    EnableSavePbnCommand(s.commands);
    DisableShowCommand(s.commands);
    s.commands.setButton("Help", true);
    DisableBidCommand(s.commands);
    DisablePlayCommand(s.commands);
    DisableClaimCommand(s.commands);
    DisableModifyCommand(s.commands);
    syncCommandStates();

    s.game.helpKey = "Main window";

    if (o.musicOn && hooks.startMusic) hooks.startMusic();
    if (hooks.loadBiddingBox) hooks.loadBiddingBox();

    switch (o.windowState) {
        case 1:
            showMinimized();
            break;
        case 2:
            // Without a window manager the request alone would leave the size as it is.
            if (QScreen* sc = QWidget::screen()) setGeometry(sc->availableGeometry());
            showMaximized();
            break;
        default:
            show();
            break;
    }
    toolbar_->hide();
    toolbar_->show();
    syncFromModel();

    bool viewerOpened = false;
    startupCommandLine(commandLine, viewerOpened);
    if (!viewerOpened && s.view->hasWaveOut() && s.settings.speechOn &&
        s.language() != Language::Italian)
        s.view->say("welcome", s.language());

    QApplication::restoreOverrideCursor();
}

void frmQuorvant::startupCommandLine(const std::string& commandLine, bool& viewerOpened) {
    Session& s = session_;
    auto file = CommandLineFile(commandLine);
    if (!file) return;
    // A name the game list will not read changes nothing, as with Load PBN.
    if (std::optional<std::string> why = CommandLineRefusal(*file, s.language())) {
        s.view->message(*why, ProgramTitle());
        return;
    }
    if (!CommandLineOpensViewer(*file)) return;
    menuItem("mnuViewerON")->setText(QString::fromStdString(ViewerCaption(true, s.language())));
    s.run.pbnViewerOn = true;
    SetStatus(s.table, PanelViewer, "Viewer");
    saveSettings();
    const CommandStates before = s.commands;
    DisableDealCommand(s.commands);
    DisableConditionedCommands(s.commands);
    DisableReDealCommand(s.commands);
    DisablePlayCommand(s.commands);
    DisableBidCommand(s.commands);
    syncFromModel();
    viewerOpened = true;
    if (hooks.openGameList) hooks.openGameList(*file);
    if (hooks.listTookCommands) hooks.listTookCommands(before);
}

}  // namespace quorv
