/*
 * Reads a PBN file into the session's game list and shows it as a sortable table; a click on a row
 * loads that game. ReadGameFileWithProgress reads on a worker thread while a progress dialog and a
 * 20 ms timer run a local event loop. frmGames::showRead then swaps the result into the session
 * and resets GameListModel, which shows that list through an order of indexes instead of copied
 * rows. A click loads the game with LoadGame, fills the shared game-data and commentary windows
 * and calls the optional hooks. The window's deletion waits until no click handler is still
 * running.
 */
#include "app/files/frm_games.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>
#include <thread>
#include <utility>

#include "app/dialogs/dialog_boxes.h"
#include "app/table/screen_place.h"
#include "app/table/side_windows_qt.h"
#include "flow/load_game.h"
#include "flow/pacing.h"
#include "model/file_probe.h"
#include "model/helpers.h"
#include "model/version.h"
#include "model/words.h"
#include "table/table_geometry.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

int Px(int twips) { return TwipsToPixels(twips); }

// Designed width of the number column, which is also the least width fitNumberColumn gives it.
constexpr int kNumberColumnTwips = 400;

// At its place, inside the screen and clear of the player's hand and of the
// centre of the table; the place is written back when the window closes.
void KeepPlaceOverTable(QWidget* w, Session& s, WindowPos& place) {
    // The keeper's callback holds the session by reference and the owner taken now, so both must
    // outlive the window.
    QWidget* owner = w->parentWidget();
    new PlaceKeeper(w, place, [&s, owner] { return TableToKeepClear(s, owner, true); });
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Any language other than Italian or French gets the English text.
const char* Caption(Language lang, const char* it, const char* fr, const char* en) {
    return lang == Language::Italian ? it : lang == Language::French ? fr : en;
}

// Moves the caret to the end and scrolls it into view, so the newest text shows.
void ScrollToEnd(QPlainTextEdit* box) {
    QTextCursor c = box->textCursor();
    c.movePosition(QTextCursor::End);
    box->setTextCursor(c);
    box->ensureCursorVisible();
}

}  // namespace

// The game list as the view shows it: the cells of the session's list in the
// order the last sort left them, without a copy per row.
class GameListModel : public QAbstractTableModel {
  public:
    // Keeps a reference to the list, not a copy; reset() must run after each change to the list
    // for the row count to match it.
    GameListModel(const GameList& list, QObject* parent)
        : QAbstractTableModel(parent), list_(list) {
        reset();
    }
    // The order becomes 0..n-1 and the bold marks are dropped, so neither a sort nor a loaded mark
    // from an earlier file carries over.
    void reset() {
        beginResetModel();
        order_.resize(list_.rows.size());
        for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
        bold_.clear();
        endResetModel();
    }
    // A flat table: any valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(order_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kGameListColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const int game = order_[index.row()];
        // A list kept for a click still under way may outlive the file it showed.
        if (static_cast<size_t>(game) >= list_.rows.size()) return {};
        if (role == Qt::DisplayRole) {
            // The cell is a view with a length, and it is converted with that size rather than
            // read up to a terminator.
            const std::string_view cell = list_.rows.cell(game, index.column());
            return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
        }
        // Bold is kept per game index, not per row, so a loaded game stays bold after the rows are
        // sorted.
        if (role == Qt::FontRole && bold_.count(game)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        static const char* kHeads[] = {
            "N",        "round",    "board",  "deal",  "west",     "north",       "east", "south",
            "declarer", "contract", "result", "score", "scoreimp", "scorerubber", "home", "visit"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < kGameListColumns)
            return QString(kHeads[section]);
        return {};
    }
    // Only the order of indexes is sorted, between the two layout signals, comparing the raw bytes
    // of the cells. Descending swaps the operands, so equal cells still keep their order.
    void sort(int column, Qt::SortOrder order) override {
        emit layoutAboutToBeChanged();
        const GameRows& rows = list_.rows;
        // Text order, equal cells keeping their order.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            const std::string_view x = rows.cell(a, column), y = rows.cell(b, column);
            return order == Qt::AscendingOrder ? x < y : y < x;
        });
        emit layoutChanged();
    }
    // Returns -1 for a row outside the table.
    int gameAt(int row) const { return row >= 0 && row < rowCount() ? order_[row] : -1; }
    // The game is marked even if no row shows it; its row, found by a linear search, is repainted
    // across all its columns.
    void setBold(int game) {
        bold_.insert(game);
        const auto it = std::find(order_.begin(), order_.end(), game);
        if (it == order_.end()) return;
        const int row = static_cast<int>(it - order_.begin());
        emit dataChanged(index(row, 0), index(row, kGameListColumns - 1));
    }

  private:
    const GameList& list_;
    std::vector<int> order_;
    std::set<int> bold_;
};

// The cells are padded with blanks for the text sort; the padding is not
// drawn, so a cell of blanks never shows as a cut text.
class UnpaddedCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // Only trailing blanks are cut, so a cell of blanks draws as nothing while leading blanks
    // still align the text.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        qsizetype end = option->text.size();
        while (end > 0 && option->text[end - 1] == QLatin1Char(' ')) --end;
        option->text.truncate(end);
    }
};

// Any other failure value yields the file name alone.
std::string GameListMessage(GameListFailure what, Language lang, const std::string& file) {
    switch (what) {
        case GameListFailure::NoGame:
            return file + Caption(lang, " non contiene nessuna partita",
                                  " ne contient aucune partie", " holds no game");
        case GameListFailure::TooLarge:
            return file + Caption(lang, " è troppo grande per essere elencato",
                                  " est trop grand pour être listé", " is too large to list");
    }
    return file;
}

void ReadGameFileWithProgress(ReadGameFile& out, const std::filesystem::path& file,
                              bool keepComments, QWidget* parent, int progressAfterMs,
                              const std::function<void()>& onTick, Language lang,
                              const GameListReader& reader) {
    ReadProgress progress;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        // An exception must not leave the thread: it would end the program.
        try {
            FileRefusal refused;
            // A file with no tag line near its start is no PBN file: not read on.
            if (!StartsWithTagLine(file)) {
                out.status =
                    Status::Fail(GameListMessage(GameListFailure::NoGame, lang, file.string()));
            } else if (reader) {
                // A reader given by the caller replaces ReadGameList, which reads the file in
                // pieces of kGameListPieceBytes.
                out.status = reader(file, keepComments, out.store, out.list, &progress, &refused);
            } else {
                out.status = ReadGameList(file, keepComments, out.store, out.list, &progress,
                                          kGameListPieceBytes, &refused);
            }
            // A refusal noted by the reader replaces the message of a failed read with one naming
            // it, keeping its error number.
            if (!out.status.ok() && refused.any())
                out.status = Status::Fail(ReadRefusalText(lang, refused, file.string()),
                                          refused.errorNumber);
        } catch (const std::bad_alloc&) {
            out.status =
                Status::Fail(GameListMessage(GameListFailure::TooLarge, lang, file.string()));
        } catch (const std::length_error&) {
            out.status =
                Status::Fail(GameListMessage(GameListFailure::TooLarge, lang, file.string()));
        } catch (const std::exception& e) {
            out.status = Status::Fail("cannot read " + file.string() + ": " + e.what());
        } catch (...) {
            out.status = Status::Fail("cannot read " + file.string());
        }
        if (!out.status.ok()) {
            // Nothing half read is kept.
            out.store.clear();
            out.list = GameList{};
        }
        // Set last, after out is final, so the timer never ends the loop on a half-written result.
        finished = true;
    });
    QProgressDialog dialog(QString::fromStdString("Reading " + file.string()), "Cancel", 0,
                           static_cast<int>(kProgressSteps), parent);
    SetDialogBoxes(dialog, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    // QProgressDialog shows itself only once the work has run this many milliseconds; at zero or
    // below it is shown at once further down.
    dialog.setMinimumDuration(progressAfterMs);
    // Reaching the maximum must neither reset nor hide the dialog; only the end of the loop closes
    // it.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] { progress.cancel = true; });
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(20);
    // Every 20 ms the caller's tick runs, then cancel and end are checked; the bar is updated only
    // while the read goes on.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (onTick) onTick();
        if (dialog.wasCanceled()) progress.cancel = true;
        if (finished || progress.cancel) {
            loop.quit();
            return;
        }
        dialog.setValue(static_cast<int>(progress.done.load()));
    });
    tick.start();
    dialog.setValue(0);
    if (progressAfterMs <= 0) dialog.show();
    // Blocks here while window events, the timer among them, keep running until the timer quits
    // the loop.
    loop.exec();
    // Joined even after a cancel, so the thread never outlives the out and progress it writes.
    worker.join();
    out.cancelled = progress.cancel;
}

// The side windows are tool windows of the main window: the window manager
// keeps them in front of the table, however often the table is clicked.
GameTextWindow::GameTextWindow(Session& s, WindowPos& place, QWidget* parent)
    : QWidget(parent, Qt::Tool), txtBox_(new QPlainTextEdit(this)) {
    txtBox_->setReadOnly(true);
    KeepPlaceOverTable(this, s, place);
}

frmGamedata::frmGamedata(Session& s, QWidget* parent)
    : GameTextWindow(s, s.settings.gameDataWindow, parent) {
    // Deleted when closed; gameData() looks for an open one under the parent before making
    // another.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption(s.language(), "Dati partita", "Données de la partie", "Game data"));
    setFixedSize(Px(8650), Px(5000));
    txtBox_->setGeometry(0, 0, Px(8500), Px(4600));
    txtBox_->setFont(QFont("Courier New", 8));
    txtBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Appends after the text already there, so each game loaded adds to the same window; carriage
// returns are dropped first.
void frmGamedata::appendGame(const std::string& text) {
    QString t = Q(text);
    t.remove(QChar('\r'));
    txtBox_->moveCursor(QTextCursor::End);
    txtBox_->insertPlainText(t);
    ScrollToEnd(txtBox_);
}

// Without WA_DeleteOnClose, closing only hides this window, and comment() finds it again as a
// child of the parent.
frmComment::frmComment(Session& s, QWidget* parent)
    : GameTextWindow(s, s.settings.commentWindow, parent) {
    setWindowTitle(Caption(s.language(), "Commento", "Commentaires", "Annotations"));
    resize(Px(4650), Px(4000));
    txtBox_->setFont(QFont("Arial", 12));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtBox_);
}

// Replaces the whole text, unlike appendGame.
void frmComment::showText(const std::string& text) {
    QString t = Q(text);
    t.remove(QChar('\r'));
    txtBox_->setPlainText(t);
    ScrollToEnd(txtBox_);
}

frmGames::frmGames(Session& s, QWidget* parent) : QWidget(parent, Qt::Tool), s_(s) {
    setWindowTitle("Games");
    setFixedSize(Px(12645), Px(4830));
    list_ = new QTreeView(this);
    // The model reads s.pbn.list in place, so showRead and Form_Load reset it after each change to
    // that list.
    model_ = new GameListModel(s.pbn.list, this);
    list_->setModel(model_);
    list_->setItemDelegate(new UnpaddedCells(list_));
    list_->setGeometry(0, 0, Px(12615), Px(4815));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setFont(QFont("Arial", 8));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Widths in twips of columns 0 to 14, which sum to 11900; column 15 takes what is left of
    // 12615 less 300, that is 415.
    static const int kWidths[] = {kNumberColumnTwips,
                                  500,
                                  500,
                                  900,
                                  1400,
                                  1400,
                                  1400,
                                  1400,
                                  400,
                                  700,
                                  500,
                                  800,
                                  600,
                                  600,
                                  400};
    int used = 0;
    for (int c = 0; c < 15; ++c) {
        list_->setColumnWidth(c, Px(kWidths[c]));
        used += kWidths[c];
    }
    list_->setColumnWidth(15, Px(12615 - used - 300));
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(true);
    // The view's own sorting stays off; the header click sorts the model and sets the indicator
    // itself.
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListView1_ColumnClick(column); });
    // The click handler maps the view row to a game through gameAt.
    connect(list_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { ListView1_ItemClick(index.row()); });
    KeepPlaceOverTable(this, s, s.settings.gamesWindow);
}

QString frmGames::cellText(int row, int column) const {
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

int frmGames::rowCount() const { return model_->rowCount(); }

// Returns true when nothing is at the name (the list is emptied) or when the file was read and
// shown. Returns false on a cancel, or on a failed read after showing a message. An error from
// symlink_status also counts as nothing there, since exists is false for an unknown status.
bool frmGames::Form_Load(const std::filesystem::path& file) {
    std::error_code ec;
    // A name that leads nowhere at all lists nothing; anything else that is
    // there but cannot be read is named in a message.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        PbnFiles& f = s_.pbn;
        f.list = GameList{};
        f.store.clear();
        f.fileName = file;
        model_->reset();
        setWindowTitle("Games");
        return true;
    }
    ReadGameFile read;
    // The table is marked busy only for the length of the read.
    SetBusy(s_.table, true);
    ReadGameFileWithProgress(read, file, s_.settings.showPbnComments, this, progressAfterMs,
                             onReadTick, s_.language(), readList);
    SetBusy(s_.table, false);
    if (read.cancelled) return false;
    if (!read.status.ok()) {
        s_.view->message(read.status.error, ProductTitle());
        return false;
    }
    showRead(file, read);
    return true;
}

// Swapping hands the old store and list to read; the model is reset only after the swap, since it
// reads the session's list.
void frmGames::showRead(const std::filesystem::path& file, ReadGameFile& read) {
    PbnFiles& f = s_.pbn;
    f.store.swap(read.store);
    std::swap(f.list, read.list);
    f.fileName = file;
    model_->reset();
    fitNumberColumn();
    Language lang = s_.language();
    setWindowTitle(
        Q(Caption(lang, "Lista partite: ", "Liste des parties: ", "Game List: ") + file.string()));
}

void frmGames::fitNumberColumn() {
    // The longest number as the list draws it (the delegate's own measure, in
    // whole pixels from the text's fractional width), and in the bold of a
    // game already loaded; the last column gives up the room it takes beyond
    // the designed width.
    const GameRows& rows = s_.pbn.list.rows;
    int longestRow = -1;
    size_t longest = 0;
    // The longest cell is chosen by byte length, and only that one is measured.
    for (size_t r = 0; r < rows.size(); ++r) {
        const size_t size = rows.cell(r, 0).size();
        if (size > longest) {
            longest = size;
            longestRow = static_cast<int>(r);
        }
    }
    int need = 0;
    if (longestRow >= 0) {
        const QModelIndex cell = model_->index(longestRow, 0);
        QStyleOptionViewItem option;
        option.initFrom(list_);
        option.font = list_->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.widget = list_;
        const QString text = cell.data(Qt::DisplayRole).toString();
        QFont bold = list_->font();
        bold.setBold(true);
        // Extra width of the text in bold, with each width rounded up to whole pixels before the
        // difference is taken.
        const int boldMore =
            static_cast<int>(std::ceil(QFontMetricsF(bold).horizontalAdvance(text))) -
            static_cast<int>(std::ceil(QFontMetricsF(list_->font()).horizontalAdvance(text)));
        need = list_->itemDelegate()->sizeHint(option, cell).width() + std::max(0, boldMore);
    }
    // If the longest number needs less than Px(400), the column keeps that width. A column that
    // grows takes the room from the last column; one that shrinks gives it back.
    const int width = std::max(Px(kNumberColumnTwips), need);
    const int grown = width - list_->columnWidth(0);
    list_->setColumnWidth(0, width);
    // The last column gives up what column 0 gained but keeps at least Px(400).
    list_->setColumnWidth(15, std::max(Px(400), list_->columnWidth(15) - grown));
}

void frmGames::ListView1_ColumnClick(int column) {
    // One direction flag serves all columns: each click reverses it, even on a column other than
    // the last one sorted.
    ascending_ = !ascending_;
    list_->setSortingEnabled(false);
    model_->sort(column, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    list_->header()->setSortIndicator(column,
                                      ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmGames::ListView1_ItemClick(int row) {
    const int game = model_->gameAt(row);
    if (game < 0) return;
    // The load's messages and the pause below run window events: a command
    // run in them may close this list, which then goes once the click is over.
    ++clicksUnderWay_;
    // Drops the count on every way out of this function and, once the last click ends, performs a
    // deletion asked for in the meantime.
    struct ClickOver {
        frmGames& w;
        ~ClickOver() {
            if (--w.clicksUnderWay_ == 0 && w.deleteWhenDone_) w.deleteLater();
        }
    } over{*this};
    gameChosen_ = true;
    // The index comes from the number shown in column 0, less one: a cell " 12" gives 11.
    s_.pbn.selectedGameIndex = cellText(row, 0).trimmed().toInt() - 1;
    model_->setBold(game);
    // Each hook is an optional function and runs only when set.
    if (closeSideWindows) closeSideWindows();
    const bool loaded = LoadGame(s_);
    // A game read but refused (a bad hand, no deal) shows its text too.
    if (!s_.pbn.gameText.empty() && s_.settings.showGameData) {
        frmGamedata* w = gameData();
        w->show();
        w->appendGame(s_.pbn.gameText);
    }
    // In the viewer the commentary shows above every window; a game without
    // one leaves the window as it is.
    if (loaded && s_.run.pbnViewerOn && !s_.pbn.annotationText.empty()) {
        frmComment* w = comment();
        w->show();
        w->raise();
        w->txtBox()->setFocus();
        w->showText(s_.pbn.annotationText);
    }
    // The main window gets the focus back, then the pause runs, then the caller's redeal hook.
    if (focusMainWindow) focusMainWindow();
    Delay(s_, 0.5);
    if (reDeal) reDeal();
}

frmGamedata* frmGames::gameData() {
    // One game-data window for the run: a list opened later appends to the one open.
    if (!gameData_ && parentWidget())
        gameData_ = parentWidget()->findChild<frmGamedata*>(QString(), Qt::FindDirectChildrenOnly);
    // Made as a child of the list's parent, not of the list, so it outlives the list.
    if (!gameData_) gameData_ = new frmGamedata(s_, parentWidget());
    return gameData_;
}

frmComment* frmGames::comment() {
    if (!comment_ && parentWidget())
        comment_ = parentWidget()->findChild<frmComment*>(QString(), Qt::FindDirectChildrenOnly);
    if (!comment_) comment_ = new frmComment(s_, parentWidget());
    return comment_;
}

// Deferred while a click handler runs; ClickOver performs it when the count drops to zero.
void frmGames::deleteWhenIdle() {
    if (clicksUnderWay_ > 0)
        deleteWhenDone_ = true;
    else
        deleteLater();
}

void frmGames::closeEvent(QCloseEvent* e) {
    e->accept();
    // The hook for a list closed with no game chosen runs at most once, since exchange clears it
    // before the call.
    if (!gameChosen_ && closedUnused) std::exchange(closedUnused, nullptr)();
    // Closing deletes the window, but not under a click still being handled.
    if (testAttribute(Qt::WA_DeleteOnClose)) {
        // Clearing the attribute stops the close from deleting the window at once; deleteWhenIdle
        // decides instead.
        setAttribute(Qt::WA_DeleteOnClose, false);
        deleteWhenIdle();
    }
}

}  // namespace quorv
