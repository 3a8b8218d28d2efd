// The main window: menus, toolbar, status bar and the green table.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/qt_view.h"
#include "app/table/print_hand.h"
#include "flow/session.h"

class QLabel;
class QMenu;
class QToolBar;
class QTranslator;

namespace quorv {

class SideWindows;
class TableWidget;
struct WindowMetrics;

// What start-up and exit need of pieces that live elsewhere. Each is optional.
struct MainWindowHooks {
    std::function<void()> loadRecentFiles;  // RecentFilesLoadSave "get"
    std::function<void()> startMusic;
    std::function<void()> stopMusic;
    std::function<void()> closeMedia;                      // both players get "close"
    std::function<bool()> gibRunning;                      // bExecute
    std::function<void()> stopGib;                         // mnuStopGIB_Click
    std::function<void(const std::string&)> openGameList;  // frmGames for a PBN file
    // The commands switched off for that list, given as they were before.
    std::function<void(const CommandStates&)> listTookCommands;
    std::function<std::string()> pbnFileName;       // the loaded PBN file
    std::function<void()> reloadGameList;           // frmGames read again
    std::function<void()> showGameList;             // frmGames to the front, its list focused
    std::function<void()> focusHint;                // the hint button takes the focus
    std::vector<std::function<void()>> beforeExit;  // e.g. the bidding box stores its place
    std::function<void()> loadBiddingBox;           // frmHumanBid, loaded hidden
    std::vector<std::function<void()>> afterSync;   // windows drawn from the model
    // The colour dialog: the colour chosen, nothing when cancelled.
    std::function<std::optional<QColor>(QColor)> pickColor;
    // The printer for Print; empty: the default printer or the print dialog.
    PrinterChooser choosePrinter;
    // Ends the process at once; tests record the call instead.
    std::function<void(int)> endProgram;
};

// The menu items that mirror an option: the check mark shows the value, or its
// opposite for the inverted ones; a plain toggle flips it and saves.
struct OptionItem {
    const char* name;
    bool Settings::*value;
    bool inverted;
    bool plainToggle;
};
const std::vector<OptionItem>& OptionItems();

class frmQuorvant : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmQuorvant(Session& session, QWidget* parent = nullptr);
    ~frmQuorvant() override;

    Session& session() { return session_; }
    MainWindowHooks hooks;

    // The whole start-up of the program (the window's Load event).
    void Form_Load(const std::string& commandLine);

    // Menu items and menu titles by control name; toolbar buttons by Key or position.
    QAction* menuItem(const std::string& name) const;
    QAction* button(const std::string& key) const;
    QAction* buttonAt(int position) const;
    std::vector<std::string> menuItemNames() const;
    QLabel* statusPanel(int n) const;  // 1..10
    QToolBar* toolbar() const { return toolbar_; }
    TableWidget* tableWidget() const { return table_; }
    SideWindows& sideWindows() { return *sideWindows_; }
    // The side and score windows of a QtView are shown by this window.
    void attachView(QtView& view);

    // The table in twips for the window's present size.
    WindowMetrics metrics() const;
    // Form_Resize: geometry, backs, hands and quitted tricks for the present size.
    void formResize();
    // set_color: the colour dialog, then the table in the chosen colour.
    void set_color();

    // The picture shown on a toolbar button.
    int buttonPicture(const std::string& key) const;
    void setButtonPicture(const std::string& key, int picture);

    // Commands: others attach handlers by menu item name or toolbar Key.
    // A button without a handler of its own runs the menu item it repeats.
    void onMenu(const std::string& name, std::function<void()> f);
    void onButton(const std::string& key, std::function<void()> f);
    void runMenu(const std::string& name);
    // True when a command runs for the menu item / the toolbar button (its own
    // handler or the menu item it repeats).
    bool hasMenuHandler(const std::string& name) const;
    bool hasButtonHandler(const std::string& key) const;
    void Toolbar1_ButtonClick(const std::string& key);

    // Exit: the question, then ExitProgram on Yes (never returns in the program).
    void mnuExit_Click();
    void ExitProgram();
    bool exiting() const { return exiting_; }

    // The window half of SetLanguage: menu captions, tooltips, status labels,
    // seat labels and buttons of the language in force, and Qt's own words
    // (Yes, No, Cancel, the file dialogs) in that language.
    void applyLanguage();
    // Where Qt's own translations are read; without them Qt speaks English.
    std::filesystem::path qtTranslations;
    // Writes the settings file; a failure is reported once per attempt.
    bool saveSettings();
    // Reads the settings file or sets the defaults.
    void loadSettings();

    // The view of the model: command states, status panels, pictures, table.
    void syncCommandStates();
    void syncFromModel();

    // The window state stored in the settings: 0 normal, 1 minimised, 2 maximised.
    int liveWindowState() const;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void wireOwnCommands();
    void wireViewCommands();
    void setChecked(const std::string& name, bool on);
    void toggle(const std::string& name, bool Settings::*value, bool inverted);
    void startupCommandLine(const std::string& commandLine, bool& viewerOpened);
    void applyQtLanguage();

    // Commands of this window.
    void mnuClaim_Click();
    void mnuSpeaking_Click();
    void mnuMusic_Click();
    void mnuDelay_Click();
    void mnuPBNcomments_Click();
    void mnuViewerON_Click();
    void mnuSetLanguage_Click();
    void mnuAbout_Click();
    void mnuDefaultPositions_Click();

    Session& session_;
    TableWidget* table_ = nullptr;
    std::unique_ptr<SideWindows> sideWindows_;
    QToolBar* toolbar_ = nullptr;
    std::map<std::string, QAction*> menuItems_;
    std::vector<std::string> menuOrder_;
    std::map<std::string, QAction*> buttons_;
    std::map<std::string, int> pictures_;
    std::vector<QAction*> positions_;  // 1..30, separators included
    std::vector<QLabel*> panels_;      // 1..10 at 0..9
    std::map<std::string, std::function<void()>> menuHandlers_;
    std::map<std::string, std::function<void()>> buttonHandlers_;
    bool exiting_ = false;
    std::unique_ptr<QTranslator> qtWords_;
};

}  // namespace quorv
