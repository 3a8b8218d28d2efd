/*
 * Builds the main window from the static menu and toolbar tables, keeps each QAction in maps by
 * control name or Key, and lets other code attach command handlers by those names. A menu or
 * button click arrives through runMenu or Toolbar1_ButtonClick, which look up the handler; a
 * toolbar button without its own handler runs the handler of the menu item it repeats. The
 * session's command states drive enabling through syncCommandStates, and syncFromModel copies the
 * table model into status panels, button pictures, tooltips, caption, cursor and the table widget.
 * Resizes and moves feed the window's size in twips back to the model and keep the side windows
 * beside the table.
 */
#include "app/mainwindow/frm_quorvant.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>

#include "app/gib/gib_commands.h"
#include "app/mainwindow/edit_commands.h"
#include "app/mainwindow/game_commands.h"
#include "app/mainwindow/menu_table.h"
#include "app/mainwindow/option_dialogs.h"
#include "app/mainwindow/play_commands.h"
#include "app/mainwindow/toolbar_pictures.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "flow/startup.h"
#include "flow/table_display.h"
#include "table/window_bar.h"

namespace quorv {

// The widgets are built first: table widget, menus, toolbar and status bar, then the side windows,
// and only then the Wire functions, which register handlers by name; onMenu replaces any handler
// already registered under the same name.
frmQuorvant::frmQuorvant(Session& session, QWidget* parent)
    : QMainWindow(parent),
      qtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()),
      session_(session) {
    setWindowTitle(QString::fromStdString(ProgramTitle()));
    // The table widget becomes the central widget, so Qt parents it to the window and deletes it
    // with the window.
    table_ = new TableWidget(session_, this);
    setCentralWidget(table_);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    wireOwnCommands();
    wireViewCommands();
    sideWindows_ = std::make_unique<SideWindows>(session_, this);
    WireGameCommands(*this);
    // Lets other code move the focus to the table's hint button without reaching the table widget
    // itself.
    hooks.focusHint = [this] { table_->playButton(BtnHint)->setFocus(); };
    // Any change to the session's command states enables or disables the menu items and buttons at
    // once.
    session_.commands.onChange = [this] { syncCommandStates(); };
    WirePlayCommands(*this);
    WireOptionDialogs(*this);
    WireEditCommands(*this);
    WireGibCommands(*this);
    // The starting size is given in twips and converted to pixels, the same unit metrics() reports
    // back to the model.
    resize(TwipsToPixels(9765), TwipsToPixels(7425));
}

// The session is held by reference and not owned here; clearing the callback stops it from calling
// syncCommandStates on a destroyed window.
frmQuorvant::~frmQuorvant() { session_.commands.onChange = nullptr; }

void frmQuorvant::buildMenus() {
    // Each menu title is stored under its own name too, so menuItem can return a title, and
    // menuOrder_ lists titles and items in menu order without the separators.
    for (const MenuDef& m : MenuTree()) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(m.caption));
        menuItems_[m.name] = menu->menuAction();
        menuOrder_.push_back(m.name);
        for (const MenuItemDef& item : m.items) {
            // Plain "-" separators stay anonymous; mnuFileSeparator5 is a separator with a name,
            // kept in the map but hidden at first.
            if (item.name == "-" || item.name == "mnuFileSeparator5") {
                QAction* sep = menu->addSeparator();
                if (item.name != "-") {
                    menuItems_[item.name] = sep;
                    sep->setVisible(false);
                }
                continue;
            }
            QAction* a = menu->addAction(QString::fromStdString(item.caption));
            a->setObjectName(QString::fromStdString(item.name));
            menuItems_[item.name] = a;
            menuOrder_.push_back(item.name);
            // The lambda keeps its own copy of the name, so a click goes through runMenu by name,
            // where the enabled check and the handler lookup happen.
            const std::string name = item.name;
            connect(a, &QAction::triggered, this, [this, name] { runMenu(name); });
        }
    }
    // The recent-file items show only for entries of the recent-files list.
    for (int n = 1; n <= 6; ++n) menuItems_[RecentFileItemName(n)]->setVisible(false);
}

void frmQuorvant::buildToolbar() {
    toolbar_ = addToolBar("Toolbar1");
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    // One slot per position plus an unused slot 0, so position n sits at index n; positions no
    // definition fills stay null.
    positions_.assign(kToolbarButtons + 1, nullptr);
    for (const ToolButtonDef& b : ToolbarButtons()) {
        // An empty Key marks a separator: it takes its position but gets no entry in buttons_ or
        // pictures_.
        if (b.key.empty()) {
            positions_[b.position] = toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(ToolbarPicture(b.picture), QString::fromStdString(b.key));
        a->setObjectName(QString::fromStdString(b.key));
        buttons_[b.key] = a;
        // The designed picture is remembered so syncFromModel can tell when the model asks for a
        // different one.
        pictures_[b.key] = b.picture;
        positions_[b.position] = a;
        const std::string key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void frmQuorvant::buildStatusBar() {
    for (int i = 0; i < kStatusPanels; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("StatusPanel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Panel 1 gets stretch factor 1 and a wider minimum, so it takes the spare width; the
        // others keep their own size.
        l->setMinimumWidth(i == 0 ? 200 : 40);
        statusBar()->addWidget(l, i == 0 ? 1 : 0);
        panels_.push_back(l);
    }
}

QAction* frmQuorvant::menuItem(const std::string& name) const {
    auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

QAction* frmQuorvant::button(const std::string& key) const {
    auto it = buttons_.find(key);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* frmQuorvant::buttonAt(int position) const {
    // Positions outside 1..30 return null, as do positions that no definition filled.
    if (position < 1 || position > kToolbarButtons) return nullptr;
    return positions_[position];
}

// Returns a copy, in building order: each menu title followed by its items.
std::vector<std::string> frmQuorvant::menuItemNames() const { return menuOrder_; }

QLabel* frmQuorvant::statusPanel(int n) const {
    if (n < 1 || n > kStatusPanels) return nullptr;
    // Panel n is stored at index n-1, so 0 or 11 give null.
    return panels_[n - 1];
}

int frmQuorvant::buttonPicture(const std::string& key) const {
    auto it = pictures_.find(key);
    // Unknown keys and separators give picture 0.
    return it == pictures_.end() ? 0 : it->second;
}

// Keeps three places in step: the remembered picture, the model's picture for the key and the
// icon; writing it into the model too stops syncFromModel from setting it back on its next run.
// Unknown keys change nothing.
void frmQuorvant::setButtonPicture(const std::string& key, int picture) {
    QAction* a = button(key);
    if (!a) return;
    pictures_[key] = picture;
    SetToolbarPicture(session_.table, key, picture);
    a->setIcon(ToolbarPicture(picture));
}

void frmQuorvant::onMenu(const std::string& name, std::function<void()> f) {
    menuHandlers_[name] = std::move(f);
}

void frmQuorvant::onButton(const std::string& key, std::function<void()> f) {
    buttonHandlers_[key] = std::move(f);
}

void frmQuorvant::runMenu(const std::string& name) {
    QAction* a = menuItem(name);
    // A disabled item ignores the command; a name with no QAction at all still runs its handler.
    if (a && !a->isEnabled()) return;
    auto it = menuHandlers_.find(name);
    // Names without a handler, or with an empty function, do nothing.
    if (it != menuHandlers_.end() && it->second) it->second();
}

bool frmQuorvant::hasMenuHandler(const std::string& name) const {
    auto it = menuHandlers_.find(name);
    return it != menuHandlers_.end() && it->second;
}

bool frmQuorvant::hasButtonHandler(const std::string& key) const {
    auto own = buttonHandlers_.find(key);
    if (own != buttonHandlers_.end() && own->second) return true;
    // Only the first toolbar definition with this Key and a command decides; a button with neither
    // its own handler nor a repeated command has none.
    for (const ToolButtonDef& b : ToolbarButtons())
        if (b.key == key && !b.command.empty()) return hasMenuHandler(b.command);
    return false;
}

// Only the button's enabled state is checked: the fallback calls the menu handler directly, not
// through runMenu, so the state of the repeated menu item plays no part.
void frmQuorvant::Toolbar1_ButtonClick(const std::string& key) {
    QAction* a = button(key);
    if (!a || !a->isEnabled()) return;
    auto own = buttonHandlers_.find(key);
    if (own != buttonHandlers_.end() && own->second) {
        own->second();
        return;
    }
    for (const ToolButtonDef& b : ToolbarButtons()) {
        if (b.key != key || b.command.empty()) continue;
        auto it = menuHandlers_.find(b.command);
        if (it != menuHandlers_.end() && it->second) it->second();
        return;
    }
}

void frmQuorvant::setChecked(const std::string& name, bool on) {
    if (QAction* a = menuItem(name)) {
        // Items become checkable on their first use here; names with no QAction are ignored.
        a->setCheckable(true);
        a->setChecked(on);
    }
}

void frmQuorvant::syncCommandStates() {
    // Each button takes its state from the session by Key.
    for (auto& [key, a] : buttons_) a->setEnabled(session_.commands.button(key));
    for (auto& [name, a] : menuItems_) {
        // Only names starting with mnu that are not menu titles are changed, so menu titles stay
        // enabled; rfind at position 0 tests the prefix.
        if (name.rfind("mnu", 0) != 0 || a->menu()) continue;
        a->setEnabled(session_.commands.menu(name));
    }
}

void frmQuorvant::syncFromModel() {
    const TableModel& t = session_.table;
    // Status texts come first, one per panel, from the model's status of that panel.
    for (int i = 0; i < kStatusPanels; ++i)
        panels_[i]->setText(QString::fromStdString(StatusOf(t, StatusPanel(i))));
    // Only known buttons whose picture differs are changed, and setButtonPicture writes the same
    // picture back into the model.
    for (const auto& [key, picture] : ToolbarPictures(t))
        if (pictures_.count(key) && pictures_[key] != picture) setButtonPicture(key, picture);
    for (const auto& [key, tip] : ToolbarTooltips(t))
        if (QAction* a = button(key)) a->setToolTip(QString::fromStdString(tip));
    // A width of zero or less leaves the panel's present minimum width.
    for (int i = 0; i < kStatusPanels; ++i)
        if (const int width = StatusWidth(t, StatusPanel(i)); width > 0)
            panels_[i]->setMinimumWidth(TwipsToPixels(width));
    setWindowTitle(QString::fromStdString(CaptionOf(t)));
    // The wait cursor shows for as long as the model reports busy; each sync sets or clears it.
    if (IsBusy(t))
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    table_->sync();
    // Windows registered in hooks.afterSync, such as the bidding box, redraw after the table;
    // empty entries are skipped.
    for (auto& f : hooks.afterSync)
        if (f) f();
    // The side windows are placed last, after the table widget has been synced.
    if (sideWindows_) sideWindows_->keepTableInView();
}

int frmQuorvant::liveWindowState() const {
    // Minimised wins over maximised, giving 1, then 2, else 0, the values stored in the settings.
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

WindowMetrics frmQuorvant::metrics() const {
    WindowMetrics m;
    // Width and height include the window frame; the scale sizes are the inside of the window,
    // with the menu bar's height taken off the height. All go to the model in twips.
    m.width = PixelsToTwips(frameGeometry().width());
    m.height = PixelsToTwips(frameGeometry().height());
    m.scaleWidth = PixelsToTwips(width());
    m.scaleHeight = PixelsToTwips(height() - menuBar()->height());
    m.statusBarHeight = PixelsToTwips(statusBar()->height());
    return m;
}

void frmQuorvant::formResize() {
    // The table's origin is put below the toolbar while it shows, before FormResize lays the table
    // out for the new size; then everything is redrawn from the model.
    table_->setModelOrigin(toolbar_ && toolbar_->isVisible() ? toolbar_->height() : 0);
    FormResize(session_, metrics());
    toolbar_->update();
    syncFromModel();
}

void frmQuorvant::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Every resize, maximise and restore included, lays the table out again.
    formResize();
}

void frmQuorvant::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // The table moves with the window: the side windows follow where it
    // comes up under them. A window manager that un-maximises the window
    // resizes it first and moves it a moment later.
    if (sideWindows_) sideWindows_->keepTableInView();
}

void frmQuorvant::attachView(QtView& view) {
    // Each view callback is routed to this window or its side windows; the lambdas capture this,
    // so the view must not call them once the window is gone.
    view.onTableChanged = [this] { syncFromModel(); };
    view.onSideWindow = [this](SideWindow which, int count) { sideWindows_->show(which, count); };
    view.onCloseSideWindow = [this](SideWindow which) { sideWindows_->close(which); };
    // The hook is looked up at each call, so a showGameList set after attachView is still used.
    view.onShowGameList = [this] {
        if (hooks.showGameList) hooks.showGameList();
    };
    // Only the rubber summary and the suit division are shown here; other modal kinds are ignored.
    view.onModal = [this](ModalWindow which, const std::string& text) {
        if (which == ModalWindow::RubberSummary)
            sideWindows_->showSummary(text);
        else if (which == ModalWindow::SuitDivision)
            sideWindows_->showDivision(session().suitDivision.caption, text);
    };
    view.onScoreSheet = [this](const ScoreBook& book) { sideWindows_->showScore(book); };
}

void frmQuorvant::closeEvent(QCloseEvent* e) {
    // The close request never closes the window by itself.
    e->ignore();
    // The close button takes the same path as the Exit menu item.
    mnuExit_Click();
}

}  // namespace quorv
