#include "app/files/frm_games.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "files/pbn_loader.h"
#include "flow/pacing.h"
#include "model/file_probe.h"
#include "model/helpers.h"
#include "model/table_geometry.h"

namespace quorv {

namespace {

int Px(int twips) { return TwipsToPixels(twips); }

void PlaceAt(QWidget* w, const WindowPos& p) { w->move(Px(p.left), Px(p.top)); }

void Remember(QWidget* w, WindowPos& p) {
    p.top = PixelsToTwips(w->y());
    p.left = PixelsToTwips(w->x());
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* Caption(Language lang, const char* it, const char* fr, const char* en) {
    return lang == Language::Italian ? it : lang == Language::French ? fr : en;
}

void ScrollToEnd(QPlainTextEdit* box) {
    QTextCursor c = box->textCursor();
    c.movePosition(QTextCursor::End);
    box->setTextCursor(c);
    box->ensureCursorVisible();
}

}  // namespace

GameTextWindow::GameTextWindow(WindowPos& place, QWidget* parent)
    : QWidget(parent, Qt::Window), txtBox_(new QPlainTextEdit(this)), place_(place) {
    txtBox_->setReadOnly(true);
    PlaceAt(this, place);
}

void GameTextWindow::closeEvent(QCloseEvent* e) {
    Remember(this, place_);
    e->accept();
}

frmGamedata::frmGamedata(Session& s, QWidget* parent)
    : GameTextWindow(s.settings.gameDataWindow, parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption(s.language(), "Dati partita", "Données de la partie", "Game data"));
    setFixedSize(Px(8650), Px(5000));
    txtBox_->setGeometry(0, 0, Px(8500), Px(4600));
    txtBox_->setFont(QFont("Courier New", 8));
    txtBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void frmGamedata::appendGame(const std::string& text) {
    QString t = Q(text);
    t.remove(QChar('\r'));
    txtBox_->moveCursor(QTextCursor::End);
    txtBox_->insertPlainText(t);
    ScrollToEnd(txtBox_);
}

frmComment::frmComment(Session& s, QWidget* parent)
    : GameTextWindow(s.settings.commentWindow, parent) {
    setWindowTitle(Caption(s.language(), "Commento", "Commentaires", "Annotations"));
    resize(Px(4650), Px(4000));
    txtBox_->setFont(QFont("Arial", 12));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtBox_);
    // Above the main window as a tool window, so the program's dialogs still come in front.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
}

void frmComment::showText(const std::string& text) {
    QString t = Q(text);
    t.remove(QChar('\r'));
    txtBox_->setPlainText(t);
    ScrollToEnd(txtBox_);
}

frmGames::frmGames(Session& s, QWidget* parent) : QWidget(parent, Qt::Window), s_(s) {
    setWindowTitle("Games");
    setFixedSize(Px(12645), Px(4830));
    list_ = new QTreeWidget(this);
    list_->setGeometry(0, 0, Px(12615), Px(4815));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setFont(QFont("Arial", 8));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    static const char* kHeads[] = {
        "N",        "round",    "board",  "deal",  "west",     "north",       "east", "south",
        "declarer", "contract", "result", "score", "scoreimp", "scorerubber", "home", "visit"};
    static const int kWidths[] = {400, 500, 500, 900, 1400, 1400, 1400, 1400,
                                  400, 700, 500, 800, 600,  600,  400};
    QStringList heads;
    for (const char* h : kHeads) heads << h;
    list_->setHeaderLabels(heads);
    int used = 0;
    for (int c = 0; c < 15; ++c) {
        list_->setColumnWidth(c, Px(kWidths[c]));
        used += kWidths[c];
    }
    list_->setColumnWidth(15, Px(12615 - used - 300));
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(true);
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListView1_ColumnClick(column); });
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        ListView1_ItemClick(list_->indexOfTopLevelItem(item));
    });
    PlaceAt(this, s.settings.gamesWindow);
}

void frmGames::Form_Load(const std::filesystem::path& file) {
    PbnFiles& f = s_.pbn;
    f.list = GameList{};
    f.store.clear();
    f.fileName = file;
    list_->clear();
    if (!FileExists(file)) {
        setWindowTitle("Games");
        return;
    }
    Language lang = s_.language();
    setWindowTitle(
        Q(Caption(lang, "Lista partite: ", "Liste des parties: ", "Game List: ") + file.string()));
    s_.table.busy = true;
    // A file that cannot be read lists nothing, as a missing one.
    if (f.store.readFile(file, s_.settings.showPbnComments).ok()) f.list = ScanGames(f.store);
    s_.table.busy = false;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(f.list.rows.size()));
    for (const GameListRow& row : f.list.rows) {
        QStringList cells;
        for (const std::string& c : row) cells << Q(c);
        items << new QTreeWidgetItem(cells);
    }
    list_->addTopLevelItems(items);
}

void frmGames::ListView1_ColumnClick(int column) {
    ascending_ = !ascending_;
    list_->setSortingEnabled(false);
    list_->sortItems(column, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    list_->header()->setSortIndicator(column,
                                      ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmGames::ListView1_ItemClick(int row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item) return;
    s_.pbn.selectedGameIndex = item->text(0).trimmed().toInt() - 1;
    QFont bold = item->font(0);
    bold.setBold(true);
    for (int c = 0; c < list_->columnCount(); ++c) item->setFont(c, bold);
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
    if (focusMainWindow) focusMainWindow();
    Delay(s_, 0.5);
    if (reDeal) reDeal();
}

frmGamedata* frmGames::gameData() {
    // One game-data window for the run: a list opened later appends to the one open.
    if (!gameData_ && parentWidget())
        gameData_ = parentWidget()->findChild<frmGamedata*>(QString(), Qt::FindDirectChildrenOnly);
    if (!gameData_) gameData_ = new frmGamedata(s_, parentWidget());
    return gameData_;
}

frmComment* frmGames::comment() {
    if (!comment_ && parentWidget())
        comment_ = parentWidget()->findChild<frmComment*>(QString(), Qt::FindDirectChildrenOnly);
    if (!comment_) comment_ = new frmComment(s_, parentWidget());
    return comment_;
}

void frmGames::closeEvent(QCloseEvent* e) {
    Remember(this, s_.settings.gamesWindow);
    e->accept();
}

}  // namespace quorv
