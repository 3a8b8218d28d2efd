// The File menu's Load PBN and Save PBN commands, the recent-file items and
// the windows they open.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/files/frm_games.h"
#include "app/files/recent_files.h"

class QSettings;

namespace quorv {

class frmQuorvant;
class frmSavepbn;
struct Session;

// What the Open dialog is asked to show.
struct OpenFileRequest {
    std::string title;
    std::string folder;
    std::string filter;   // "all files|*.*|pbn files|*.pbn"
    int filterIndex = 1;  // 1-based entry chosen at the start
    std::string defaultExtension;
    bool save = false;  // a Save dialog: the name need not exist yet
};

class FileCommands : public QObject {
    Q_OBJECT
  public:
    // `store` is the per-user settings store the recent files live in.
    FileCommands(frmQuorvant& window, std::unique_ptr<QSettings> store);
    ~FileCommands() override;

    // The Open dialog: the chosen path, nothing when cancelled. A file dialog
    // unless replaced.
    std::function<std::optional<std::string>(const OpenFileRequest&)> chooseFile;
    // How long a game file's read goes before its progress and Cancel show,
    // and what runs at each look at the read (tests press Cancel there).
    int progressAfterMs = 500;
    std::function<void()> onReadTick;
    // Reads and lists a game file; ReadGameList when empty (tests fail it).
    GameListReader readList;

    void LoadPBN();
    // A PBN name opens frmSavepbn on it; any other name gets a copy of the
    // last-deal file.
    void SavePBN();
    // mnuConvert: a LIN file chosen, then the LIN converter on its folder.
    void Convert();
    // The LIN file chosen last: its folder, path and name.
    std::string linFolder, linFilePath, linFileName;
    void openRecentFile(int n);  // 1..6
    // RecentFilesLoadSave: "get" reads the store and rebuilds the items.
    void readRecentFiles();
    void saveRecentFiles();
    void addRecentFile(const std::string& path);
    const RecentFileList& recentFiles() const { return recent_; }

    // frmGames for `file`, replacing a list that is open once the file is
    // read; false, with the open list kept, when it cannot be read or the
    // read is cancelled.
    bool showGameList(const std::string& file);
    // frmGames in front with its list focused; opened on the file in hand when closed.
    void bringGameListToFront();
    frmGames* gameList() const;
    // The Save PBN dialog opened last, while it is open.
    frmSavepbn* saveDialog() const;
    // Opening a game file switches off Deal, Conditioned, ReDeal, Play and
    // Bid until a game is chosen from its list. `before` holds the states
    // they had: those it took away come back when the list is closed with no
    // game chosen, unless the game has switched them since.
    void takeCommandsForList(const CommandStates& before);

  private:
    void rebuildItems();
    void openPbn(const std::string& path);
    void loadDealFile(const std::string& path);
    void saveDealFile(const std::string& path);
    void giveBackCommands();

    // A command the open list took away, and its count of switches then.
    struct TakenCommand {
        const char* key;
        unsigned switches;
    };

    frmQuorvant& w_;
    Session& s_;
    std::unique_ptr<QSettings> store_;
    RecentFileList recent_;
    QPointer<frmGames> games_;
    QPointer<frmSavepbn> save_;
    std::vector<TakenCommand> taken_;
};

// Wires the commands and the main window's file hooks; the object lives as
// long as the window.
FileCommands& AttachFileCommands(frmQuorvant& window, std::unique_ptr<QSettings> store);

}  // namespace quorv
