#include "app/mainwindow/file_commands.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QSettings>
#include <QTreeWidget>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "app/dialogs/dialog_boxes.h"
#include "app/files/frm_games.h"
#include "app/files/frm_lin_converter.h"
#include "app/files/frm_savepbn.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "app/table/side_windows_qt.h"
#include "files/game_list.h"
#include "flow/commands.h"
#include "flow/deal_flow.h"
#include "flow/session.h"
#include "model/file_probe.h"
#include "model/file_read.h"
#include "model/file_write.h"
#include "model/helpers.h"
#include "model/last_deal.h"
#include "model/version.h"
#include "model/words.h"

namespace quorv {

namespace {

bool NamesPbnFile(const std::string& path) {
    if (path.size() < 3) return false;
    std::string tail = path.substr(path.size() - 3);
    for (char& ch : tail) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return tail == "PBN";
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A last-deal file is a few hundred bytes: anything far larger is no deal,
// and is not read on.
constexpr uint64_t kDealFileLimit = 64 * 1024;

// The whole file, or nothing when it is no regular file, cannot be read or
// holds more than kDealFileLimit bytes.
std::optional<std::string> ReadBytes(const std::filesystem::path& p) {
    std::string bytes;
    if (!ReadFileInto(p, kDealFileLimit, bytes).ok()) return std::nullopt;
    return bytes;
}

// Replaces `p` whole: a temporary file of a name no other process uses,
// renamed over it.
Status ReplaceWith(const std::filesystem::path& p, const std::string& bytes) {
    return ReplaceFileWhole(p, bytes);
}

// The last-deal reader's refusal, naming `file` in place of hand.hnd.
std::string RefusalText(Language lang, const std::string& file) {
    std::string text = ModelWordsFor(lang).lastDealFileError;
    const size_t at = text.find("hand.hnd");
    if (at != std::string::npos) text.replace(at, 8, file);
    return text;
}

std::string ReplaceQuestion(Language lang, const std::string& name) {
    switch (lang) {
        case Language::Italian:
            return name + " esiste già.\nSostituirlo ?";
        case Language::French:
            return name + " existe déjà.\nLe remplacer ?";
        default:
            return name + " already exists.\nReplace it ?";
    }
}

// "all files|*.*|pbn files|*.pbn" as Qt's name filters.
QStringList NameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
        out << parts[i] + " (" + pattern + ")";
    }
    return out;
}

// The commands a game file's list holds until a game is chosen from it.
struct ListCommand {
    const char* key;
    void (*enable)(CommandStates&);
    void (*disable)(CommandStates&);
};
constexpr ListCommand kListCommands[] = {
    {"Deal", EnableDealCommand, DisableDealCommand},
    {"Conditioned", EnableConditionedCommands, DisableConditionedCommands},
    {"ReDeal", EnableReDealCommand, DisableReDealCommand},
    {"Play", EnablePlayCommand, DisablePlayCommand},
    {"Bid", EnableBidCommand, DisableBidCommand},
};

}  // namespace

FileCommands::FileCommands(frmQuorvant& window, std::unique_ptr<QSettings> store)
    : QObject(&window), w_(window), s_(window.session()), store_(std::move(store)) {
    chooseFile = [this](const OpenFileRequest& r) -> std::optional<std::string> {
        QFileDialog dialog(&w_, QString::fromStdString(r.title), QString::fromStdString(r.folder));
        SetDialogBoxes(dialog, true);
        dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A PBN name is appended to, another name is asked about by the command.
        if (r.save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = NameFilters(r.filter);
        dialog.setNameFilters(filters);
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[r.filterIndex - 1]);
        dialog.setDefaultSuffix(QString::fromStdString(r.defaultExtension));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first().toStdString();
    };
}

FileCommands::~FileCommands() = default;

frmGames* FileCommands::gameList() const { return games_.data(); }

frmSavepbn* FileCommands::saveDialog() const { return save_.data(); }

void FileCommands::LoadPBN() {
    const Language lang = s_.language();
    OpenFileRequest r;
    r.title = lang == Language::Italian  ? "Apri PBN"
              : lang == Language::French ? "Charger la donne"
                                         : "Open PBN";
    r.folder = s_.settings.pbnFolder;
    r.filter = "all files|*.*|pbn files|*.pbn";
    r.filterIndex = 2;
    r.defaultExtension = "pbn";
    s_.game.helpKey = "OPEN";
    const std::optional<std::string> chosen = chooseFile ? chooseFile(r) : std::nullopt;
    if (!chosen || chosen->empty()) return;
    s_.settings.pbnFolder = FolderOf(*chosen);
    if (NamesPbnFile(*chosen))
        openPbn(*chosen);
    else
        loadDealFile(*chosen);
}

void FileCommands::SavePBN() {
    const Language lang = s_.language();
    OpenFileRequest r;
    r.save = true;
    r.title = lang == Language::Italian  ? "Salva PBN"
              : lang == Language::French ? "Sauvegarder la donne"
                                         : "Save PBN";
    const std::filesystem::path folder = s_.paths.pbnLog().parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    r.folder = folder.string();
    r.filter = "all files|*.*|hand files|*.hnd|pbn files|*.pbn";
    r.filterIndex = 3;
    r.defaultExtension = "pbn";
    const std::string helpKey = s_.game.helpKey;
    s_.game.helpKey = "SAVE";
    const std::optional<std::string> chosen = chooseFile ? chooseFile(r) : std::nullopt;
    if (!chosen || chosen->empty()) {
        s_.game.helpKey = helpKey;
        return;
    }
    if (!NamesPbnFile(*chosen)) {
        saveDealFile(*chosen);
        return;
    }
    s_.pbn.fileName = *chosen;
    // Each dialog keeps its own file and game: a second one does not redirect the first.
    auto* dialog = new frmSavepbn(s_, &w_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Form_Load();
    save_ = dialog;
    dialog->show();
}

// A copy of the last-deal file under any name but a PBN one.
void FileCommands::saveDealFile(const std::string& path) {
    const std::filesystem::path source = s_.paths.lastDealFile();
    std::error_code ec;
    if (std::filesystem::equivalent(source, path, ec)) return;
    const Language lang = s_.language();
    if (std::filesystem::exists(path, ec) &&
        !s_.ui().askYesNo(ReplaceQuestion(lang, path), ProductTitle()))
        return;
    const std::optional<std::string> bytes = ReadBytes(source);
    if (!bytes) {
        s_.ui().message(CannotWriteText(lang, path), ProductTitle());
        return;
    }
    if (const Status st = ReplaceWith(path, *bytes); !st.ok())
        s_.ui().message(CannotWriteText(lang, path, RefusalOf(st)), ProductTitle());
}

void FileCommands::Convert() {
    OpenFileRequest r;
    r.title = s_.language() == Language::Italian ? "Converti LIN a PBN" : "Convert LIN to PBN";
    r.folder = linFolder;
    r.filter = "all files|*.*|lin files|*.lin|linx files|*.linx";
    r.filterIndex = 2;
    r.defaultExtension = "lin";
    const std::string helpKey = s_.game.helpKey;
    s_.game.helpKey = "OPEN";
    const std::optional<std::string> chosen = chooseFile ? chooseFile(r) : std::nullopt;
    if (!chosen || chosen->empty()) {
        s_.game.helpKey = helpKey;
        return;
    }
    linFilePath = *chosen;
    linFileName = std::filesystem::path(*chosen).filename().string();
    linFolder = FolderOf(*chosen);
    // A fresh converter state at each opening.
    frmLinConverter dialog(linFolder, linFileName, &w_);
    dialog.exec();
}

void FileCommands::openRecentFile(int n) {
    if (n < 1 || n > kRecentFiles || recent_[n - 1].empty()) return;
    // A file gone keeps its place: its drive may come back. Something else
    // of its name is named for what it is, as Load PBN names it.
    if (!FileExists(recent_[n - 1]) && !GameFileRefusal(recent_[n - 1])) {
        s_.ui().message("File not found\n" + recent_[n - 1], ProductTitle());
        return;
    }
    openPbn(recent_[n - 1]);
}

void FileCommands::openPbn(const std::string& path) {
    // A file the list will not open changes nothing, and does not enter the
    // recent files: their item would find nothing to open.
    if (std::optional<FileRefusal> why = GameFileRefusal(path)) {
        s_.ui().message(ReadRefusalText(s_.language(), *why, path), ProductTitle());
        return;
    }
    CommandStates& c = s_.commands;
    const CommandStates before = c;
    const std::vector<TakenCommand> takenBefore = taken_;
    for (const ListCommand& l : kListCommands) l.disable(c);
    takeCommandsForList(before);
    // The path is copied: it may be an entry that moves.
    const std::string file = path;
    addRecentFile(file);
    saveRecentFiles();
    if (!showGameList(file)) {
        // The file in hand stays, and so do its commands.
        auto onChange = c.onChange;
        c = before;
        c.onChange = onChange;
        taken_ = takenBefore;
        if (c.onChange) c.onChange();
    }
}

void FileCommands::takeCommandsForList(const CommandStates& before) {
    std::vector<TakenCommand> taken;
    for (const ListCommand& l : kListCommands) {
        // On before, or still held for a list opened earlier.
        bool held = before.button(l.key);
        for (const TakenCommand& t : taken_)
            held =
                held || (t.key == std::string_view(l.key) && t.switches == before.switches(l.key));
        if (held) taken.push_back({l.key, s_.commands.switches(l.key)});
    }
    taken_ = std::move(taken);
}

void FileCommands::giveBackCommands() {
    CommandStates& c = s_.commands;
    const std::vector<TakenCommand> taken = std::exchange(taken_, {});
    // A command the game has switched since is the game's.
    for (const TakenCommand& t : taken)
        for (const ListCommand& l : kListCommands)
            if (t.key == std::string_view(l.key) && c.switches(l.key) == t.switches) l.enable(c);
}

// Any other file is a last-deal file: once the deal reader accepts it, it
// replaces hand.hnd and is laid out. A refused file changes nothing.
void FileCommands::loadDealFile(const std::string& path) {
    const std::optional<std::string> chosen = ReadBytes(path);
    if (!chosen || !DecodeLastDeal(*chosen).deal) {
        s_.ui().message(RefusalText(s_.language(), path), ProductTitle());
        return;
    }
    const std::filesystem::path target = s_.paths.lastDealFile();
    if (const Status st = ReplaceWith(target, *chosen); !st.ok()) {
        s_.ui().message(CannotWriteText(s_.language(), target.string(), RefusalOf(st)),
                        ProductTitle());
        return;
    }
    // The file the user chose is the deal from now on.
    s_.heldDeal = HeldDeal{};
    s_.game.tags.fileGame.reset();
    EnableReDealCommand(s_.commands);
    ReDeal(s_);
    w_.syncFromModel();
}

void FileCommands::readRecentFiles() {
    recent_ = store_ ? ReadRecentFiles(*store_) : RecentFileList{};
    if (QAction* sep = w_.menuItem("mnuFileSeparator5")) sep->setVisible(!recent_[0].empty());
    rebuildItems();
}

void FileCommands::saveRecentFiles() {
    if (store_) WriteRecentFiles(*store_, recent_);
}

void FileCommands::addRecentFile(const std::string& path) {
    if (QAction* sep = w_.menuItem("mnuFileSeparator5")) sep->setVisible(true);
    const RecentFileList before = recent_;
    AddRecentFile(recent_, path);
    if (recent_ != before) rebuildItems();
}

void FileCommands::rebuildItems() {
    for (int n = 1; n <= kRecentFiles; ++n) {
        QAction* a = w_.menuItem(RecentFileItemName(n));
        if (!a) continue;
        const std::string& path = recent_[n - 1];
        if (!path.empty()) a->setText(QString::fromStdString(RecentFileCaption(n, path)));
        a->setVisible(!path.empty());
    }
}

bool FileCommands::showGameList(const std::string& file) {
    // The new list replaces the old one only once its file is read: a file
    // that cannot be read, or a read cancelled, leaves the old list in hand.
    auto* games = new frmGames(s_, &w_);
    games->setAttribute(Qt::WA_DeleteOnClose);
    games->progressAfterMs = progressAfterMs;
    games->onReadTick = onReadTick;
    games->readList = readList;
    games->reDeal = [this] {
        // A game chosen: the commands are the game's from now on.
        taken_.clear();
        ReDeal(s_);
        w_.syncFromModel();
    };
    games->closedUnused = [this, games] {
        if (games_ == games) giveBackCommands();
    };
    games->focusMainWindow = [this] { w_.activateWindow(); };
    games->closeSideWindows = [this] {
        if (QWidget* h = w_.sideWindows().auction()) h->close();
        if (QWidget* h = w_.sideWindows().playedCards()) h->close();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = games->Form_Load(file);
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        delete games;
        return false;
    }
    // The list replaced may be in the middle of a click of its own: it goes
    // once that click is over.
    const QPointer<frmGames> replaced = std::exchange(games_, games);
    if (replaced) {
        replaced->close();
        replaced->deleteWhenIdle();
    }
    games->show();
    return true;
}

void FileCommands::bringGameListToFront() {
    // A list closed while its click is still handled is not shown again.
    if (games_ && games_->retired()) games_ = nullptr;
    if (!games_ && !showGameList(s_.pbn.fileName.string())) return;
    games_->show();
    games_->raise();
    games_->activateWindow();
    games_->list()->setFocus();
}

FileCommands& AttachFileCommands(frmQuorvant& window, std::unique_ptr<QSettings> store) {
    auto* f = new FileCommands(window, std::move(store));
    Session& s = window.session();
    window.onMenu("mnuLoadPBN", [f] { f->LoadPBN(); });
    window.onMenu("mnuSavePBN", [f] { f->SavePBN(); });
    window.onMenu("mnuConvert", [f] { f->Convert(); });
    for (int n = 1; n <= kRecentFiles; ++n)
        window.onMenu(RecentFileItemName(n), [f, n] { f->openRecentFile(n); });
    window.hooks.loadRecentFiles = [f] { f->readRecentFiles(); };
    // A file named on the command line opens without entering the list.
    window.hooks.openGameList = [f](const std::string& file) { f->showGameList(file); };
    window.hooks.listTookCommands = [f](const CommandStates& before) {
        if (f->gameList()) f->takeCommandsForList(before);
    };
    window.hooks.pbnFileName = [&s] { return s.pbn.fileName.string(); };
    window.hooks.reloadGameList = [f, &s] { f->showGameList(s.pbn.fileName.string()); };
    window.hooks.showGameList = [f] { f->bringGameListToFront(); };
    return *f;
}

}  // namespace quorv
