// The game list of a PBN file, and the game data and annotation windows that
// show the text of the game loaded last.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "flow/session.h"

class QTreeView;

namespace quorv {

// A small window of game text that remembers where the user left it.
class GameTextWindow : public QWidget {
    Q_OBJECT
  public:
    GameTextWindow(Session& s, WindowPos& place, QWidget* parent);
    QPlainTextEdit* txtBox() const { return txtBox_; }

  protected:
    QPlainTextEdit* txtBox_;
};

// frmGamedata: every game loaded while it stays open, one after the other.
class frmGamedata : public GameTextWindow {
    Q_OBJECT
  public:
    explicit frmGamedata(Session& s, QWidget* parent = nullptr);
    void appendGame(const std::string& text);
};

// frmComment: the commentary of the game loaded last.
class frmComment : public GameTextWindow {
    Q_OBJECT
  public:
    explicit frmComment(Session& s, QWidget* parent = nullptr);
    void showText(const std::string& text);
};

class GameListModel;

// A PBN file read and listed away from the session, so a failed or cancelled
// read leaves the file in hand as it was.
struct ReadGameFile {
    PbnLineStore store;
    GameList list;
    Status status;           // the failure, naming the file
    bool cancelled = false;  // the user stopped the read
};

// Files the list cannot show.
enum class GameListFailure { NoGame, TooLarge };
// The message naming such a file, in the language given.
std::string GameListMessage(GameListFailure what, Language lang, const std::string& file);

// What reads and lists a game file (ReadGameList unless replaced), telling
// why a file there was not read.
using GameListReader =
    std::function<Status(const std::filesystem::path&, bool keepComments, PbnLineStore&, GameList&,
                         ReadProgress*, FileRefusal* refused)>;

// Reads and lists the file on a thread of its own while the window stays
// alive; a read that lasts longer than `progressAfterMs` shows its progress
// with Cancel. `onTick` runs at every look at the read (tests press Cancel).
// A file not read, or a read that runs out of memory, fails with the file
// named and why, in the language given.
void ReadGameFileWithProgress(ReadGameFile& out, const std::filesystem::path& file,
                              bool keepComments, QWidget* parent, int progressAfterMs = 500,
                              const std::function<void()>& onTick = {},
                              Language lang = Language::English, const GameListReader& reader = {});

// frmGames: one row per game, sortable by any column; a click loads the game
// named in the row's first cell.
class frmGames : public QWidget {
    Q_OBJECT
  public:
    explicit frmGames(Session& s, QWidget* parent = nullptr);

    // Reads and lists the file; a missing file gives the headings only, a file
    // that cannot be read says so. False when the read failed or was
    // cancelled: the file in hand then stays as it was.
    bool Form_Load(const std::filesystem::path& file);
    // Lists a file already read, making it the file in hand.
    void showRead(const std::filesystem::path& file, ReadGameFile& read);
    // How long a read goes before its progress shows; what runs at each look
    // at it.
    int progressAfterMs = 500;
    std::function<void()> onReadTick;
    // Reads and lists the file; ReadGameList when empty.
    GameListReader readList;
    // Sorts by the column, flipping the one direction the whole list shares.
    void ListView1_ColumnClick(int column);
    // Loads the game of the row as it stands on screen (0-based).
    void ListView1_ItemClick(int row);

    QTreeView* list() const { return list_; }
    // The text of a cell as the list shows it (0-based row on screen).
    QString cellText(int row, int column) const;
    int rowCount() const;

    // ReDeal after a load (the game flow's); focus back to the main window.
    std::function<void()> reDeal;
    std::function<void()> focusMainWindow;
    // Closes the auction and played-cards windows before a load.
    std::function<void()> closeSideWindows;
    // Runs when the window is closed with no game chosen from it.
    std::function<void()> closedUnused;
    // The game data window, opened on demand.
    frmGamedata* gameData();
    // The annotation window, opened on demand.
    frmComment* comment();

    // Deletes the window once no click on it is being handled: a click's
    // message and pause run window events, and a command run in them may
    // close or replace the list.
    void deleteWhenIdle();
    // Closed, and deleted once its click is over.
    bool retired() const { return deleteWhenDone_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    // Widens the number column to the longest number listed.
    void fitNumberColumn();
    Session& s_;
    QTreeView* list_;
    GameListModel* model_;
    bool ascending_ = false;
    int clicksUnderWay_ = 0;
    bool deleteWhenDone_ = false;
    bool gameChosen_ = false;
    QPointer<frmGamedata> gameData_;
    QPointer<frmComment> comment_;
};

}  // namespace quorv
