/*
 * Tests loading PBN and deal files into the main window, and the recent-files list that remembers
 * them. The fixture attaches the file commands to an INI store whose Recent Files keys it reads
 * and writes directly, and answers the file chooser from a queue. writePbn generates files whose
 * game k deals four fixed hands rotated by k, so ExpectHands can check the deal laid out after a
 * game is picked. Tests cover sorting and picking in a large list, auctions cut short by a load,
 * cancelled and failed reads and refused names, each checking that the earlier list, commands and
 * recent entries stay.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTreeView>
#include <deque>
#include <fstream>

#include "app/files/frm_games.h"
#include "app/files/recent_files.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "flow/auction_loop.h"
#include "flow/responder.h"
#include "flow/scripted_engines.h"
#include "model/version.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "support/refused_files.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// Four hands that each game of the generated file deals round by k mod 4.
constexpr const char* kHands[] = {"982.JT43.Q65.A87", "AK76.982.JT4.KQ6", "QJ5.AK7.932.JT54",
                                  "T43.Q65.AK87.932"};

// Builds a PBN Deal value starting at North: seat i gets kHands[(i + k) % 4]. For k = 1, North
// takes kHands[1], East kHands[2], South kHands[3] and West kHands[0].
std::string DealOfGame(int k) {
    std::string d = "N:";
    for (int i = 0; i < 4; ++i) d += std::string(i ? " " : "") + kHands[(i + k) % 4];
    return d;
}

// The rank indices (Ace 0 .. Two 12) of one suit of a hand text.
std::vector<int> Ranks(const std::string& hand, int suit) {
    // Skips `suit` dots to reach the suit's group, then maps each rank letter to its place in
    // "AKQJT98765432". For "982.JT43.Q65.A87" and suit 1, "JT43" gives 3, 4, 10, 11.
    size_t b = 0;
    for (int i = 0; i < suit; ++i) b = hand.find('.', b) + 1;
    std::vector<int> out;
    for (size_t i = b; i < hand.size() && hand[i] != '.'; ++i)
        out.push_back(std::string("AKQJT98765432").find(hand[i]));
    return out;
}

// The ranks a seat holds in one suit, in stored order, skipping empty slots.
std::vector<int> Held(const Game& g, Seat seat, int suit) {
    std::vector<int> out;
    for (MaybeRank r : g.hands[seat][suit])
        if (r.has()) out.push_back(r.value());
    return out;
}

// Compares every seat and suit of the game with the rotated hand texts. It passes only when the
// stored order matches the text order, Ace first.
void ExpectHands(const Game& g, int k) {
    for (Seat seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit)
            EXPECT_EQ(Held(g, seat, suit), Ranks(kHands[(seat + k) % 4], suit)) << seat << suit;
}

struct LoadPbnTest : ::testing::Test {
    test::TestSession t;
    Session& s = t.s;
    std::filesystem::path storePath = t.dir.path() / "store.ini";
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;
    std::deque<std::optional<std::string>> choices;
    std::vector<OpenFileRequest> asked;

    LoadPbnTest() {
        s.paths = Paths::At(t.dir.path());
        s.settings.hideMessages = true;
        s.settings.speechOn = false;
        // A folder no real path equals, so a test can see whether a load moved pbnFolder.
        s.settings.pbnFolder = "/start";
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        files = &AttachFileCommands(
            *w, std::make_unique<QSettings>(QString::fromStdString(storePath.string()),
                                            QSettings::IniFormat));
        // Each chooser opening records its request and consumes one queued answer; std::nullopt
        // acts as Cancel.
        files->chooseFile = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            auto c = choices.front();
            choices.pop_front();
            return c;
        };
    }

    // Writes `games` games after a PBN header. Each game has Board k, West named "W" + k and
    // DealOfGame(k), with CRLF line ends and a blank line between games.
    std::filesystem::path writePbn(const std::string& name, int games) {
        auto path = t.dir.path() / name;
        std::ofstream out(path, std::ios::binary);
        out << "% PBN 2.1\r\n";
        for (int k = 1; k <= games; ++k)
            out << "[Event \"club night\"]\r\n[Board \"" << k << "\"]\r\n[West \"W" << k
                << "\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"" << DealOfGame(k)
                << "\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n\r\n";
        return path;
    }
    std::string storeKey(int n) {
        // Opens the store file afresh on each call, so the value is what the file commands
        // actually saved.
        QSettings q(QString::fromStdString(storePath.string()), QSettings::IniFormat);
        return q.value(QString("Recent Files/RecentFile%1").arg(n)).toString().toStdString();
    }
    void setStore(const std::vector<std::string>& entries) {
        QSettings q(QString::fromStdString(storePath.string()), QSettings::IniFormat);
        for (size_t i = 0; i < entries.size(); ++i)
            q.setValue(QString("Recent Files/RecentFile%1").arg(i + 1),
                       QString::fromStdString(entries[i]));
    }
    QAction* item(int n) { return w->menuItem(RecentFileItemName(n)); }
    // Clicks the game list's row that shows game `k` (1-based).
    void clickGame(int k) {
        // Rows may be sorted, so the row is found by the game number in column 0 rather than by
        // its position.
        frmGames* list = files->gameList();
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cellText(r, 0).toInt() == k) return list->ListView1_ItemClick(r);
        ADD_FAILURE() << "no row for game " << k;
    }
};

TEST(RecentFiles, AddPutsThePathOnTop) {
    // Six entries: adding a path not in the list drops the last entry, and adding the last entry
    // moves it to the top.
    const RecentFileList full{"A", "B", "C", "D", "E", "F"};
    struct Case {
        RecentFileList before;
        std::string path;
        RecentFileList after;
    } cases[] = {
        {{"A", "B", "C"}, "B", {"B", "A", "C"}},
        {{"B", "A", "C"}, "A", {"A", "B", "C"}},
        {{"A", "B", "C"}, "A", {"A", "B", "C"}},
        {full, "G", {"G", "A", "B", "C", "D", "E"}},
        {full, "F", {"F", "A", "B", "C", "D", "E"}},
        {{}, "A", {"A"}},
        // Letter case counts: two entries for one file.
        {{"/x/a.pbn"}, "/x/A.PBN", {"/x/A.PBN", "/x/a.pbn"}},
    };
    for (const Case& c : cases) {
        RecentFileList list = c.before;
        AddRecentFile(list, c.path);
        EXPECT_EQ(list, c.after) << c.path;
    }
}

TEST_F(LoadPbnTest, StartUpShowsTheStoredList) {
    setStore({"/p/a.pbn", "/p/b.pbn"});
    w->Form_Load("");
    // Each caption is "&", the item number, two spaces and the path. Only as many items as stored
    // entries are visible, plus the separator.
    EXPECT_EQ(item(1)->text().toStdString(), "&1  /p/a.pbn");
    EXPECT_EQ(item(2)->text().toStdString(), "&2  /p/b.pbn");
    EXPECT_TRUE(item(1)->isVisible());
    EXPECT_TRUE(item(2)->isVisible());
    EXPECT_FALSE(item(3)->isVisible());
    EXPECT_TRUE(w->menuItem("mnuFileSeparator5")->isVisible());

    // The second item opens its file and moves it to the top of the list.
    auto b = writePbn("b.pbn", 2);
    // The second entry now names a real two-game file. Reading the store again and running item 2
    // opens it without the chooser and moves it to slot 1.
    setStore({"/p/a.pbn", b.string()});
    files->readRecentFiles();
    w->runMenu(RecentFileItemName(2));
    EXPECT_EQ(storeKey(1), b.string());
    EXPECT_EQ(storeKey(2), "/p/a.pbn");
    EXPECT_EQ(item(1)->text().toStdString(), "&1  " + b.string());
    ASSERT_NE(files->gameList(), nullptr);
    EXPECT_EQ(files->gameList()->rowCount(), 2);
    EXPECT_TRUE(asked.empty()) << "no file dialog for a recent file";
}

TEST_F(LoadPbnTest, AnEmptyFirstEntryHidesTheWholeList) {
    // An empty first entry counts as an empty list: every item and the separator hide, even though
    // entry 2 is set.
    setStore({"", "/p/b.pbn"});
    w->Form_Load("");
    for (int n = 1; n <= kRecentFiles; ++n) EXPECT_FALSE(item(n)->isVisible()) << n;
    EXPECT_FALSE(w->menuItem("mnuFileSeparator5")->isVisible());

    auto x = writePbn("x.pbn", 1);
    choices.push_back(x.string());
    w->runMenu("mnuLoadPBN");
    // After the load the store holds just the new path; the old second entry is not kept.
    EXPECT_EQ(storeKey(1), x.string());
    for (int n = 2; n <= kRecentFiles; ++n) EXPECT_EQ(storeKey(n), "") << n;
    EXPECT_TRUE(w->menuItem("mnuFileSeparator5")->isVisible());
}

TEST_F(LoadPbnTest, BigFileListsEveryGameAndLoadsTheChosenOne) {
    const int games = 4000;
    auto file = writePbn("big.pbn", games);
    w->Form_Load("");
    const std::string folder = s.settings.pbnFolder;
    choices.push_back(file.string());
    // The toolbar's LoadPBN button opens the chooser at the folder from settings with pbn files
    // selected. The folder then becomes the chosen file's.
    w->Toolbar1_ButtonClick("LoadPBN");

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Open PBN");
    EXPECT_EQ(asked[0].folder, folder);
    EXPECT_EQ(asked[0].filter, "all files|*.*|pbn files|*.pbn");
    EXPECT_EQ(asked[0].filterIndex, 2);
    EXPECT_EQ(s.settings.pbnFolder, t.dir.path().string());
    // While the game list waits for a choice, the deal, play and bid commands are off.
    for (const char* key : {"Deal", "Conditioned", "ReDeal", "Play", "Bid"})
        EXPECT_FALSE(s.commands.button(key)) << key;
    EXPECT_EQ(files->recentFiles()[0], file.string());
    EXPECT_EQ(storeKey(1), file.string());

    frmGames* list = files->gameList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->rowCount(), games);

    list->ListView1_ColumnClick(4);  // by West's name
    // Sorted by West's name, row order no longer follows game number. Game 2999 is index 2998,
    // counted from zero.
    clickGame(2999);
    EXPECT_EQ(s.pbn.selectedGameIndex, 2998);
    EXPECT_TRUE(s.game.dealFromPbn);
    EXPECT_EQ(s.game.tags.playerNames[West], "W2999");
    ExpectHands(s.game, 2999);
    // Laid out on the table and waiting for Bid.
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_TRUE(s.commands.button("ReDeal"));
    EXPECT_EQ(s.game.dealStatusText, "game from PBN file");
    // The human's hand (South) face up, the others as backs.
    ASSERT_EQ(s.game.humanSeatPlusOne, 3);
    // Exactly 13 faces are visible, and they are South's cards in game 2999's rotation.
    int faces = 0;
    for (int c = 0; c < 52; ++c) faces += s.table.cards[c].visible;
    EXPECT_EQ(faces, 13);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank : Ranks(kHands[(South + 2999) % 4], suit))
            EXPECT_TRUE(s.table.cards[ImageOf(suit, rank)].visible) << suit << rank;

    // Another file replaces the list.
    choices.push_back(writePbn("small.pbn", 3).string());
    w->runMenu("mnuLoadPBN");
    // A new list window replaces the old one, and the first file moves to the second recent slot.
    ASSERT_NE(files->gameList(), list);
    EXPECT_EQ(files->gameList()->rowCount(), 3);
    EXPECT_EQ(storeKey(2), file.string());
}

TEST_F(LoadPbnTest, OneGameDataWindowForEveryFileOpened) {
    s.settings.showGameData = true;
    w->Form_Load("");
    // Set both before and after Form_Load, so the option is on whatever Form_Load reads.
    s.settings.showGameData = true;
    choices.push_back(writePbn("first.pbn", 2).string());
    w->runMenu("mnuLoadPBN");
    clickGame(1);
    choices.push_back(writePbn("second.pbn", 3).string());
    w->Toolbar1_ButtonClick("LoadPBN");
    clickGame(3);
    // Flushes pending deferred deletions, so a window replaced by the second file no longer counts
    // among the children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto windows = w->findChildren<frmGamedata*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    const QString text = windows[0]->txtBox()->toPlainText();
    // A single window serves both files, with game 3's text appended after game 1's.
    EXPECT_TRUE(text.indexOf("[Board \"3\"]") > text.indexOf("[Board \"1\"]")) << "appended";
    windows[0]->close();
}

// A game whose deal is refused still shows its text, so the player sees what
// is wrong with it.
TEST_F(LoadPbnTest, ARefusedGameShowsItsTextInTheGameDataWindow) {
    w->Form_Load("");
    s.settings.showGameData = true;
    const auto path = t.dir.path() / "short.pbn";
    {
        std::ofstream out(path, std::ios::binary);
        // North's hand has only twelve cards, so the deal is refused while its text still reaches
        // the window.
        out << "[Event \"short hand\"]\r\n[Deal \"N:982.JT43.Q65.A8 AK76.982.JT4.KQ6 "
               "QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n\r\n";
    }
    choices.push_back(path.string());
    w->runMenu("mnuLoadPBN");
    clickGame(1);
    const auto windows = w->findChildren<frmGamedata*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_TRUE(windows[0]->txtBox()->toPlainText().contains("short hand"));
    EXPECT_FALSE(s.game.dealFromPbn);
    windows[0]->close();
}

TEST_F(LoadPbnTest, LoadDuringAnAuctionStopsIt) {
    auto file = writePbn("games.pbn", 5);
    test::ScriptedCalls engine;
    engine.install(s);
    test::Responder human{s, t.view};
    // Step by step, with North first to call and South human. North and East call before South's
    // bidding box waits, and the first box action runs there.
    s.settings.stepByStep = true;
    s.game.firstCaller = North;
    s.game.humanSeatPlusOne = 3;  // South: the box waits at South's first turn
    s.run.auctionStopped = true;
    int callsAtLoad = -1;
    // Loading from inside the box records the call count, two at that point, then lays out game 3.
    human.boxActions.push_back([&] {
        callsAtLoad = s.game.callCount;
        choices.push_back(file.string());
        w->runMenu("mnuLoadPBN");
        clickGame(3);
    });
    // The box may still show in the pause before the loaded deal is laid
    // out, but the auction no longer waits for it.
    human.boxActions.push_back([&] { EXPECT_FALSE(GameRunning(s)); });
    // Bid returns once the auction stops; the engine was asked for only the two calls made before
    // the load.
    Bid(s);

    EXPECT_EQ(callsAtLoad, 2);
    EXPECT_EQ(engine.asked, 2) << "no call after the load";
    EXPECT_FALSE(GameRunning(s));
    EXPECT_FALSE(s.biddingBox.visible);
    ExpectHands(s.game, 3);
    EXPECT_TRUE(s.commands.button("Bid"));
}

TEST_F(LoadPbnTest, OtherFilesReplaceTheLastDeal) {
    // The last-deal file is seeded so each step can show whether it was replaced.
    const auto hand = s.paths.lastDealFile();
    const std::string kept = "kept\n";
    std::ofstream(hand, std::ios::binary) << kept;
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // Cancel changes nothing.
    choices.push_back(std::nullopt);
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(s.settings.pbnFolder, "/start");
    EXPECT_EQ(files->gameList(), nullptr);
    EXPECT_EQ(read(hand), kept);

    // A deal file the reader refuses leaves the previous one in place.
    auto bad = t.dir.path() / "sub" / "bad.hnd";
    std::filesystem::create_directories(bad.parent_path());
    std::ofstream(bad, std::ios::binary) << "not a deal\n";
    choices.push_back(bad.string());
    // The folder setting follows even a refused file, but the last deal stays and exactly one
    // message is shown.
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(read(hand), kept);
    EXPECT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(s.settings.pbnFolder, bad.parent_path().string());

    // A good one is copied in and laid out; the recent list does not change.
    const std::filesystem::path good = QUORV_FIXTURES "/hand_r17.hnd";
    choices.push_back(good.string());
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(read(hand), read(good));
    // The good file is copied byte for byte and its short name shown. Deal files never enter the
    // recent list.
    EXPECT_EQ(s.game.dealShortName, " R17");
    EXPECT_TRUE(s.commands.button("Bid"));
    EXPECT_EQ(files->recentFiles()[0], "");
    EXPECT_EQ(storeKey(1), "");
}

}  // namespace

TEST_F(LoadPbnTest, CancelledReadLeavesTheListAndTableAsTheyWere) {
    w->Form_Load("");
    choices.push_back(writePbn("first.pbn", 3).string());
    w->runMenu("mnuLoadPBN");
    frmGames* first = files->gameList();
    ASSERT_NE(first, nullptr);
    clickGame(2);
    const bool bid = s.commands.button("Bid"), redeal = s.commands.button("ReDeal");
    ASSERT_TRUE(bid);

    // The progress shows at once; Cancel is pressed at the first look.
    files->progressAfterMs = 0;
    int looks = 0;
    // Runs on each read tick. Only the first call looks for the visible progress dialog and
    // presses its button; later calls just count.
    files->onReadTick = [&] {
        if (looks++ > 0) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(top))
                if (progress->isVisible())
                    if (auto* button = progress->findChild<QPushButton*>()) button->click();
    };
    // Five thousand games, so the read reaches at least one tick before it ends, which EXPECT_GT
    // confirms.
    choices.push_back(writePbn("second.pbn", 5000).string());
    w->runMenu("mnuLoadPBN");
    EXPECT_GT(looks, 0);
    // The first list, its rows, the file name, the selected game and the command states all stay
    // as they were. Clicking game 3 afterwards still lays out that game.
    EXPECT_EQ(files->gameList(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->rowCount(), 3);
    EXPECT_EQ(s.pbn.list.rows.size(), 3u);
    EXPECT_EQ(s.pbn.fileName, t.dir.path() / "first.pbn");
    EXPECT_EQ(s.pbn.selectedGameIndex, 1);
    EXPECT_EQ(s.game.tags.playerNames[West], "W2");
    EXPECT_EQ(s.commands.button("Bid"), bid);
    EXPECT_EQ(s.commands.button("ReDeal"), redeal);
    clickGame(3);
    ExpectHands(s.game, 3);
}

TEST_F(LoadPbnTest, AFileTheReaderCannotTakeIsNamed) {
    w->Form_Load("");
    choices.push_back(writePbn("first.pbn", 2).string());
    w->runMenu("mnuLoadPBN");
    frmGames* first = files->gameList();
    // Three names that cannot be read: a folder, a named pipe made with POSIX mkfifo, and a
    // symbolic link to a file that does not exist.
    const auto folder = t.dir.path() / "folder.pbn";
    std::filesystem::create_directory(folder);
    const auto fifo = t.dir.path() / "fifo.pbn";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto dangling = t.dir.path() / "dangling.pbn";
    std::filesystem::create_symlink(t.dir.path() / "gone.pbn", dangling);
    // Each gives one message naming the path and leaves the two-game list in place.
    for (const auto& bad : {folder, fifo, dangling}) {
        t.view.messages.clear();
        choices.push_back(bad.string());
        w->runMenu("mnuLoadPBN");
        ASSERT_EQ(t.view.messages.size(), 1u) << bad;
        EXPECT_NE(t.view.messages[0].first.find(bad.string()), std::string::npos)
            << t.view.messages[0].first;
        EXPECT_EQ(files->gameList(), first) << bad;
        EXPECT_EQ(s.pbn.list.rows.size(), 2u) << bad;
    }
}

// Load PBN on something that is no file to read names it and keeps it out
// of the recent files, whose items still open what they showed.
TEST_F(LoadPbnTest, AFileLoadPbnRefusesDoesNotEnterTheRecentFiles) {
    w->Form_Load("");
    const auto first = writePbn("first.pbn", 2);
    choices.push_back(first.string());
    w->menuItem("mnuLoadPBN")->trigger();
    frmGames* listed = files->gameList();
    ASSERT_NE(listed, nullptr);
    // The Deal button's state while a list is shown, to check that a refusal does not change it.
    const bool deal = w->button("Deal")->isEnabled();
    const auto fifo = t.dir.path() / "fifo.pbn";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = t.dir.path() / "folder.pbn";
    std::filesystem::create_directory(folder);
    const struct {
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {fifo, fifo.string() + " is not a regular file"},
        {folder, folder.string() + " is a folder, not a file"},
    };
    // Each refused name gets its own message and never enters the recent files: item 1 still shows
    // the first file and item 2 stays hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        t.view.messages.clear();
        choices.push_back(c.file.string());
        w->menuItem("mnuLoadPBN")->trigger();
        ASSERT_EQ(t.view.messages.size(), 1u);
        EXPECT_EQ(t.view.messages[0].first, c.message);
        EXPECT_EQ(files->gameList(), listed);
        EXPECT_EQ(w->button("Deal")->isEnabled(), deal);
        EXPECT_EQ(item(1)->text().toStdString(), "&1  " + first.string());
        EXPECT_TRUE(item(1)->isVisible());
        EXPECT_FALSE(item(2)->isVisible());
        EXPECT_EQ(storeKey(1), first.string());
        EXPECT_EQ(storeKey(2), "");
    }

    // The first item is still the file listed, and opens it.
    listed->close();
    t.view.messages.clear();
    item(1)->trigger();
    EXPECT_TRUE(t.view.messages.empty()) << t.view.messages[0].first;
    ASSERT_NE(files->gameList(), nullptr);
    EXPECT_TRUE(files->gameList()->isVisible());
    EXPECT_EQ(files->gameList()->rowCount(), 2);
}

// A recent file whose name now holds something else is named for what it is;
// only a name that leads nowhere is not found. Either keeps its place.
TEST_F(LoadPbnTest, ARecentItemOnSomethingElseThanAFileSaysWhatItIs) {
    const auto fifo = t.dir.path() / "fifo.pbn";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto gone = t.dir.path() / "gone.pbn";
    // The store names a pipe and a path that does not exist.
    setStore({fifo.string(), gone.string()});
    w->Form_Load("");
    const struct {
        int item;
        std::string message;
    } cases[] = {
        {1, fifo.string() + " is not a regular file"},
        {2, "File not found\n" + gone.string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        t.view.messages.clear();
        // Either item gives its message but leaves both entries in their places, opens no list and
        // keeps Deal enabled.
        item(c.item)->trigger();
        ASSERT_EQ(t.view.messages.size(), 1u);
        EXPECT_EQ(t.view.messages[0].first, c.message);
        EXPECT_EQ(files->gameList(), nullptr);
        EXPECT_TRUE(w->button("Deal")->isEnabled());
        EXPECT_EQ(storeKey(1), fifo.string());
        EXPECT_EQ(storeKey(2), gone.string());
    }
}

// A name the game list will not read is named in the player's language, with
// its reason, by its recent item and by Load PBN alike, and changes nothing:
// no list, no command, no recent file.
TEST_F(LoadPbnTest, ARefusedGameFileIsNamedInThePlayersLanguage) {
    std::vector<std::pair<test::Refused, std::filesystem::path>> made;
    std::vector<std::string> entries;
    // Makes one file per refusal kind that MakeRefused can create here and skips the rest. made
    // and entries grow together, so recent item n + 1 names made[n].
    for (test::Refused what : test::kRefused) {
        const auto file = t.dir.path() / ("c" + std::to_string(static_cast<int>(what)) + ".pbn");
        if (!test::MakeRefused(what, file)) continue;
        made.push_back({what, file});
        entries.push_back(file.string());
    }
    setStore(entries);
    w->Form_Load("");
    const bool deal = w->button("Deal")->isEnabled();
    for (Language lang : test::kRefusalLanguages) {
        s.settings.language = lang;
        for (size_t n = 0; n < made.size(); ++n) {
            const auto& [what, file] = made[n];
            const std::string words = file.string() + test::RefusedWords(what, lang);
            // Each name is tried through its recent item and through Load PBN. Both must give the
            // path followed by the refusal's words in the current language, under the product
            // title.
            for (bool recent : {true, false}) {
                SCOPED_TRACE((recent ? "recent item: " : "Load PBN: ") + words);
                t.view.messages.clear();
                if (recent) {
                    item(static_cast<int>(n) + 1)->trigger();
                } else {
                    choices.push_back(file.string());
                    w->menuItem("mnuLoadPBN")->trigger();
                }
                ASSERT_EQ(t.view.messages.size(), 1u);
                EXPECT_EQ(t.view.messages[0].first, words);
                EXPECT_EQ(t.view.messages[0].second, ProductTitle());
                EXPECT_EQ(files->gameList(), nullptr);
                EXPECT_EQ(w->button("Deal")->isEnabled(), deal);
                for (size_t k = 0; k < entries.size(); ++k)
                    EXPECT_EQ(storeKey(static_cast<int>(k) + 1), entries[k]);
            }
        }
    }
}

// The list read again for the file in hand (the comments shown) meets what
// took the file's place since, and names it as Load PBN does; the list in
// hand stays.
TEST_F(LoadPbnTest, AFileInHandReplacedByWhatTheListRefusesIsNamedInThePlayersLanguage) {
    w->Form_Load("");
    int k = 0;
    for (Language lang : test::kRefusalLanguages) {
        for (test::Refused what : test::kRefused) {
            // A fresh name for each language and kind, first loaded as a good two-game file.
            const auto file = writePbn("hand" + std::to_string(++k) + ".pbn", 2);
            choices.push_back(file.string());
            w->menuItem("mnuLoadPBN")->trigger();
            frmGames* listed = files->gameList();
            ASSERT_NE(listed, nullptr);
            // The listed file is removed and replaced by the refused kind; kinds that cannot be
            // made here are skipped.
            std::filesystem::remove(file);
            if (!test::MakeRefused(what, file)) continue;
            const std::string words = file.string() + test::RefusedWords(what, lang);
            SCOPED_TRACE(words);
            s.settings.language = lang;
            // Comments start off, so the menu item turns them on, which reads the list for the
            // file in hand again.
            s.settings.showPbnComments = false;
            t.view.messages.clear();
            w->menuItem("mnuPBNcomments")->trigger();
            ASSERT_TRUE(s.settings.showPbnComments);
            ASSERT_EQ(t.view.messages.size(), 1u);
            EXPECT_EQ(t.view.messages[0].first, words);
            EXPECT_EQ(t.view.messages[0].second, ProductTitle());
            EXPECT_EQ(files->gameList(), listed);
            EXPECT_EQ(listed->rowCount(), 2);
        }
    }
}

TEST_F(LoadPbnTest, ASideWindowSavedFarAwayOpensOnTheScreen) {
    Settings saved = DefaultSettings(s.paths.programDir.string());
    // The largest int coordinates, written to the settings file before Form_Load. The list window
    // must still open with its corner on the screen's available area.
    saved.gamesWindow = {2147483647, 2147483647};
    std::ofstream(s.paths.settingsFile(), std::ios::binary) << FormatSettings(saved, 0);
    w->Form_Load("");
    choices.push_back(writePbn("games.pbn", 2).string());
    w->runMenu("mnuLoadPBN");
    frmGames* list = files->gameList();
    ASSERT_NE(list, nullptr);
    const QRect screen = list->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(list->pos())) << list->x() << "," << list->y();
}

TEST_F(LoadPbnTest, AFileThatHoldsNoGameSaysSo) {
    w->Form_Load("");
    choices.push_back(writePbn("first.pbn", 2).string());
    w->runMenu("mnuLoadPBN");
    frmGames* first = files->gameList();
    ASSERT_NE(first, nullptr);

    const auto lin = t.dir.path() / "match.pbn";
    // A LIN file under a .pbn name.
    std::filesystem::copy_file(std::filesystem::path(QUORV_FIXTURES) / "lin" / "match.lin", lin);
    const auto binary = t.dir.path() / "binary.pbn";
    {
        // Three mebibytes from a fixed integer recurrence, the same bytes on every run.
        std::string bytes(3 << 20, '\0');
        uint32_t x = 12345;
        for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
        std::ofstream(binary, std::ios::binary) << bytes;
    }
    // Large and empty: only its start is read.
    const auto sparse = t.dir.path() / "sparse.pbn";
    std::ofstream(sparse, std::ios::binary).close();
    // resize_file extends the empty file to 64 MiB of zero bytes.
    std::filesystem::resize_file(sparse, std::uintmax_t{64} << 20);
    for (const auto& file : {lin, binary, sparse}) {
        t.view.messages.clear();
        choices.push_back(file.string());
        w->runMenu("mnuLoadPBN");
        ASSERT_EQ(t.view.messages.size(), 1u) << file;
        // Each gives the "holds no game" message under the product title, while the first list and
        // file name stay.
        EXPECT_EQ(t.view.messages[0].first, file.string() + " holds no game");
        EXPECT_EQ(t.view.messages[0].second, ProductTitle());
        EXPECT_EQ(files->gameList(), first) << file;
        EXPECT_EQ(first->rowCount(), 2) << file;
        EXPECT_EQ(s.pbn.fileName, t.dir.path() / "first.pbn");
    }

    // Any other name is a deal file: a large one is refused without reading it all.
    const auto big = t.dir.path() / "big.hnd";
    std::ofstream(big, std::ios::binary).close();
    std::filesystem::resize_file(big, std::uintmax_t{64} << 20);
    t.view.messages.clear();
    choices.push_back(big.string());
    w->runMenu("mnuLoadPBN");
    // On failure, the number of requests and of unused answers shows whether the chooser was
    // reached.
    ASSERT_EQ(t.view.messages.size(), 1u) << asked.size() << " " << choices.size();
    EXPECT_NE(t.view.messages[0].first.find(big.string()), std::string::npos);
}

// Files whose first tag lies beyond their first megabyte, after a long
// comment, after many line ends, or in a first tag with a long value: the
// window lists their games, as the reader does.
TEST_F(LoadPbnTest, AFileWhoseFirstTagLiesBeyondTheFirstMegabyteIsListed) {
    w->Form_Load("");
    const std::string games = [&] {
        std::ifstream in(writePbn("games.pbn", 3), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }();
    // One mebibyte; each shape puts its first tag past this boundary.
    const size_t mb = size_t{1} << 20;
    std::string comment = "{";
    while (comment.size() < mb + 100) comment += "a long note on the event\r\n";
    // The three shapes are a comment of over a megabyte before the games, half a megabyte of CR
    // followed by half a megabyte of LF, and an Event value longer than a megabyte.
    const std::pair<const char*, std::string> shapes[] = {
        {"comment.pbn", comment + "}\r\n\r\n" + games},
        {"line_ends.pbn", std::string(mb / 2, '\r') + std::string(mb / 2 + 10, '\n') + games},
        {"long_value.pbn", "[Event \"" + std::string(mb + 10, 'x') + "\"]\r\n" + games},
    };
    for (const auto& [name, bytes] : shapes) {
        const auto file = t.dir.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        t.view.messages.clear();
        choices.push_back(file.string());
        w->runMenu("mnuLoadPBN");
        EXPECT_TRUE(t.view.messages.empty()) << name << ": " << t.view.messages[0].first;
        frmGames* list = files->gameList();
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(s.pbn.fileName, file) << name;
        ASSERT_EQ(list->rowCount(), 3) << name;
        // Row 2 is game 3, whose West, in column 4, is "W3".
        EXPECT_EQ(list->cellText(2, 4).trimmed().toStdString(), "W3") << name;
    }
}

TEST_F(LoadPbnTest, CancelWhileALargeFileIsDecodedLeavesTheListAsItWas) {
    w->Form_Load("");
    choices.push_back(writePbn("first.pbn", 3).string());
    w->runMenu("mnuLoadPBN");
    frmGames* first = files->gameList();
    ASSERT_NE(first, nullptr);
    // Windows-1252 text: decoded a piece at a time, Cancel looked at between them.
    const auto large = t.dir.path() / "large.pbn";
    {
        std::ofstream out(large, std::ios::binary);
        // The tags come first, then 48 blocks of one mebibyte of a single non-ASCII byte, so
        // decoding takes many pieces.
        out << "[Event \"club night\"]\r\n[West \"Jos\xE9\"]\r\n";
        const std::string block(1 << 20, '\xE9');
        for (int k = 0; k < 48; ++k) out << block;
    }
    files->progressAfterMs = 0;
    int looks = 0;
    // Same hook as above: the first tick presses the progress dialog's button.
    files->onReadTick = [&] {
        if (looks++ > 0) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(top))
                if (progress->isVisible())
                    if (auto* button = progress->findChild<QPushButton*>()) button->click();
    };
    t.view.messages.clear();
    choices.push_back(large.string());
    w->runMenu("mnuLoadPBN");
    EXPECT_GT(looks, 0);
    // A cancel is silent: no message, and the first list and file stay.
    EXPECT_TRUE(t.view.messages.empty());
    EXPECT_EQ(files->gameList(), first);
    EXPECT_EQ(first->rowCount(), 3);
    EXPECT_EQ(s.pbn.fileName, t.dir.path() / "first.pbn");

    // Read to its end, the same file lists its one game.
    files->onReadTick = nullptr;
    choices.push_back(large.string());
    w->runMenu("mnuLoadPBN");
    ASSERT_NE(files->gameList(), nullptr);
    EXPECT_EQ(files->gameList()->rowCount(), 1);
    // Read in full, the West name's single byte appears as its UTF-8 form.
    EXPECT_EQ(files->gameList()->cellText(0, ColWest).trimmed().toStdString(), "Jos\xC3\xA9");
}

TEST_F(LoadPbnTest, AFileTooLargeToListIsNamedAndTheListStays) {
    w->Form_Load("");
    choices.push_back(writePbn("first.pbn", 2).string());
    w->runMenu("mnuLoadPBN");
    frmGames* first = files->gameList();
    ASSERT_NE(first, nullptr);
    const auto second = writePbn("second.pbn", 5);
    // The memory runs out once the list is half made.
    int reads = 0;
    // Replaces the list reader. It reads the file for real, then throws std::bad_alloc as if
    // memory ran out afterwards, and counts each call.
    files->readList = [&](const std::filesystem::path& file, bool keepComments, PbnLineStore& store,
                          GameList& list, ReadProgress* progress, FileRefusal*) -> Status {
        ++reads;
        EXPECT_TRUE(ReadGameList(file, keepComments, store, list, progress).ok());
        throw std::bad_alloc();
    };
    const struct {
        Language lang;
        std::string text;
    } cases[] = {
        {Language::Italian, second.string() + " è troppo grande per essere elencato"},
        {Language::French, second.string() + " est trop grand pour être listé"},
        {Language::English, second.string() + " is too large to list"},
    };
    // Each language gives its own text, and the first list, its rows and the file name survive the
    // failure.
    for (const auto& c : cases) {
        s.settings.language = c.lang;
        t.view.messages.clear();
        choices.push_back(second.string());
        w->runMenu("mnuLoadPBN");
        ASSERT_EQ(t.view.messages.size(), 1u) << c.text;
        EXPECT_EQ(t.view.messages[0].first, c.text);
        EXPECT_EQ(t.view.messages[0].second, ProductTitle());
        EXPECT_EQ(files->gameList(), first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->rowCount(), 2);
        EXPECT_EQ(s.pbn.list.rows.size(), 2u);
        EXPECT_EQ(s.pbn.fileName, t.dir.path() / "first.pbn");
    }
    // One read per case. The earlier list still lays out game 2 when clicked.
    EXPECT_EQ(reads, 3);
    clickGame(2);
    ExpectHands(s.game, 2);
    // With the memory back, the same file lists its games.
    files->readList = nullptr;
    choices.push_back(second.string());
    w->runMenu("mnuLoadPBN");
    ASSERT_NE(files->gameList(), nullptr);
    EXPECT_EQ(files->gameList()->rowCount(), 5);
}

TEST_F(LoadPbnTest, AFileThatHoldsNoGameSaysSoInTheLanguage) {
    w->Form_Load("");
    choices.push_back(writePbn("first.pbn", 2).string());
    w->runMenu("mnuLoadPBN");
    frmGames* first = files->gameList();
    ASSERT_NE(first, nullptr);
    const auto lin = t.dir.path() / "match.pbn";
    // The same LIN file under a .pbn name. In each language it is refused with the path followed
    // by that language's tail.
    std::filesystem::copy_file(std::filesystem::path(QUORV_FIXTURES) / "lin" / "match.lin", lin);
    const struct {
        Language lang;
        const char* tail;
    } cases[] = {
        {Language::Italian, " non contiene nessuna partita"},
        {Language::French, " ne contient aucune partie"},
        {Language::English, " holds no game"},
    };
    for (const auto& c : cases) {
        s.settings.language = c.lang;
        t.view.messages.clear();
        choices.push_back(lin.string());
        w->runMenu("mnuLoadPBN");
        ASSERT_EQ(t.view.messages.size(), 1u) << c.tail;
        EXPECT_EQ(t.view.messages[0].first, lin.string() + c.tail);
        EXPECT_EQ(t.view.messages[0].second, ProductTitle());
        EXPECT_EQ(files->gameList(), first);
        EXPECT_EQ(s.pbn.fileName, t.dir.path() / "first.pbn");
    }
}
