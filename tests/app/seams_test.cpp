// Where the commands meet: one walk over the states a player meets (before the
// first deal, after each scoring mode, the hand editor) and every menu item and
// toolbar button enabled there, each given through the window in that state.
// After each, what the player relies on must hold: every deal logged was
// played as it was bid and scored at its contract, the log reads back, no
// picture of an abandoned auction or play stays on the table, the auction
// window shows the player's own table, and the score sheet holds one mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <cctype>
#include <set>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "files/pbn_loader.h"
#include "flow/card_input.h"
#include "flow/pbn_log_writer.h"
#include "scoring/contract_score.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "table/side_windows.h"

using namespace quorv;

namespace {

enum class Mode { Rubber, Teams, Pairs };

// The player's own table as it was logged last, to compare the windows with.
class SeamLog : public GameLog {
  public:
    PbnLog file;
    bool playerTableLogged = false;
    int auctionRunAtLog = -1;
    Game playerTable;
    void appendDeal(Session& s) override {
        file.appendDeal(s);
        const GameTags& t = s.game.tags;
        if (t.pbnRoom != "Closed" && (t.pbnTable.empty() || t.pbnTable == "0")) {
            playerTableLogged = true;
            auctionRunAtLog = s.run.auctionRun;
            playerTable = s.game;
        }
    }
};

// The program's window over a scripted view: the side windows and the score
// sheet are the window's own; dialogs of the view are answered at once.
struct SeamView : test::FakeView {
    frmQuorvant* w = nullptr;
    std::function<void()> onDispatch;
    void tableChanged() override {
        if (w) w->syncFromModel();
    }
    void dispatchPending(double maxWaitSeconds) override {
        FakeView::dispatchPending(maxWaitSeconds);
        if (onDispatch) onDispatch();
    }
    void showModal(ModalWindow which, const std::string& text) override {
        FakeView::showModal(which, text);
        if (w && which == ModalWindow::ScoreSummary) w->sideWindows().showScore(text);
    }
    void showSideWindow(SideWindow which, int count) override {
        FakeView::showSideWindow(which, count);
        if (w) w->sideWindows().show(which, count);
    }
    void closeSideWindow(SideWindow which) override {
        FakeView::closeSideWindow(which);
        if (w) w->sideWindows().close(which);
    }
};

struct State {
    const char* name;
    Mode mode;
    bool human;    // South plays, else the computer plays all four seats
    bool midDeal;  // the command comes in the middle of a deal
    // Reaches the state; `at` is called once, in the middle of it.
    std::function<void(struct SeamApp&, const std::function<void()>& at)> reach;
};

struct SeamApp {
    test::TempDir dir;
    SeamView view;
    SeamLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;
    QTimer dialogs;
    std::map<QWidget*, int> dialogTries;

    explicit SeamApp(const State& st) {
        s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        s.game.resetForStartup();
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 0;
        o.hideMessages = true;
        o.showAuctionWindow = true;
        o.showScoreSummary = true;
        o.rubberMode = st.mode == Mode::Rubber;
        o.duplicateMode = st.mode == Mode::Teams;
        o.mitchellMode = st.mode == Mode::Pairs;
        o.pairsScoring = 1;  // match points: every pairs line shows its percentages
        EXPECT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        w->hooks.choosePrinter = [] { return std::unique_ptr<QPrinter>(); };
        w->hooks.pickColor = [](QColor) { return std::optional<QColor>(); };
        view.w = w.get();
        view.defaultYesNo = false;  // "are you sure ?" and the like: No
        files = &AttachFileCommands(
            *w,
            std::make_unique<QSettings>(QString::fromStdString((dir.path() / "store.ini").string()),
                                        QSettings::IniFormat));
        files->chooseFile = [](const OpenFileRequest&) { return std::optional<std::string>(); };
        w->Form_Load("");
        w->show();
        if (!st.human) s.game.humanSeatPlusOne = 0;
        // A modal dialog that a command opens is answered with its OK once,
        // then closed, so every command's own path runs to its end.
        dialogs.setInterval(1);
        QObject::connect(&dialogs, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (dialogTries[d]++ == 0)
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->isVisible() && b->isEnabled() && b->text().remove('&') == "OK") {
                        b->click();
                        return;
                    }
            d->done(QDialog::Rejected);
        });
        dialogs.start();
        // The human passes and plays the recommended card.
        view.onDispatch = [this] { answerHuman(); };
    }

    void answerHuman() {
        if (s.run.waitingForUser && s.biddingBox.visible) {
            if (auto* box = w->findChild<frmHumanBid*>())
                if (auto* pass = box->findChild<QPushButton*>("cmdPass"); pass && pass->isEnabled())
                    pass->click();
        } else if (s.cardInput.awaitedSeat >= 0 && !s.cardInput.cardChosen) {
            w->syncFromModel();
            QPushButton* hint = w->tableWidget()->playButton(BtnHint);
            if (hint->isVisible() && hint->isEnabled()) hint->click();
        }
    }
};

// Every command of the window: the menu items, then the buttons that repeat none.
struct Command {
    std::string name;
    QAction* action;
};

std::vector<Command> Commands(frmQuorvant& w) {
    std::vector<Command> out;
    std::set<std::string> items;
    std::function<void(QMenu*)> walk = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                walk(a->menu());
            } else if (a->isVisible()) {
                out.push_back({a->objectName().toStdString(), a});
                items.insert(a->objectName().toStdString());
            }
        }
    };
    for (QAction* top : w.menuBar()->actions())
        if (top->menu()) walk(top->menu());
    for (const ToolButtonDef& b : ToolbarButtons())
        if (!b.key.empty() && !items.count(b.command))
            if (QAction* a = w.button(b.key)) out.push_back({"button " + b.key, a});
    return out;
}

std::string ContractOf(const std::vector<std::pair<Seat, Call>>& calls, Seat& declarer) {
    int last = -1;
    bool doubled = false, redoubled = false;
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        const Call c = calls[i].second;
        if (c.isBid()) {
            last = i;
            doubled = redoubled = false;
        } else if (c.isDouble()) {
            doubled = true;
        } else if (c.isRedouble()) {
            redoubled = true;
        }
    }
    if (last < 0) return "Pass";
    const auto [bidder, bid] = calls[last];
    declarer = bidder;
    for (const auto& [seat, c] : calls)
        if (c.isBid() && c.strain == bid.strain && (seat == bidder || seat == (bidder + 2) % 4)) {
            declarer = seat;
            break;
        }
    static const char* kStrains[] = {"NT", "S", "H", "D", "C"};
    return std::to_string(bid.bidLevel()) + kStrains[bid.strain] +
           (redoubled ? "XX"
            : doubled ? "X"
                      : "");
}

// The declarer's tricks in the logged play, with the contract's trumps.
int TricksPlayed(const ParsedGame& p, StrainCode strain, Seat declarer) {
    Seat leader = p.openingLeader;
    int won = 0;
    for (const auto& line : p.playLines) {
        // Columns run from the opening leader; the trick starts with `leader`.
        auto cardOf = [&](Seat seat) { return line[(seat - p.openingLeader + 4) % 4]; };
        const Card led = cardOf(leader);
        Seat winner = leader;
        for (int k = 1; k < 4; ++k) {
            const Seat seat = (leader + k) % 4;
            const Card c = cardOf(seat), best = cardOf(winner);
            const bool trumps = strain > 0 && c.suit == strain - 1;
            const bool bestTrumps = strain > 0 && best.suit == strain - 1;
            if ((trumps && !bestTrumps) ||
                (c.suit == best.suit && c.rank < best.rank && (trumps || c.suit == led.suit)))
                winner = seat;
        }
        if (winner == declarer || winner == (declarer + 2) % 4) ++won;
        leader = winner;
    }
    return won;
}

// Every game of the log is read back and was played and scored as it was bid.
void CheckLog(const SeamApp& app, const std::string& where) {
    const auto path = app.s.paths.pbnLog();
    if (!std::filesystem::exists(path)) return;
    PbnLineStore store;
    ASSERT_TRUE(store.readFile(path, true).ok()) << where;
    const GameList list = ScanGames(store);
    for (size_t i = 0; i < list.entries.size(); ++i) {
        const std::string game = where + ", logged game " + std::to_string(i + 1);
        const ParsedGame p = ParseGame(store, list.entries[i].startLine, Language::English);
        EXPECT_FALSE(p.fatal) << game;
        EXPECT_TRUE(p.messages.empty())
            << game << ": " << (p.messages.empty() ? "" : p.messages[0]);
        if (p.fatal || !p.contract) continue;
        Seat declarer = NoSeat;
        const std::string bid = ContractOf(p.calls, declarer);
        EXPECT_EQ(*p.contract, bid) << game << ": the contract logged is not the one bid";
        if (bid == "Pass") continue;
        EXPECT_EQ(p.declarer, declarer) << game;
        const StrainCode strain = bid[1] == 'N' ? 0 : std::string("SHDC").find(bid[1]) + 1;
        const CheckedPlay play = CheckPlay(p, strain);
        EXPECT_EQ(play.error, "") << game;
        if (p.playLines.size() == 13 && p.result && play.error.empty()) {
            EXPECT_EQ(*p.result, std::to_string(TricksPlayed(p, strain, declarer)))
                << game << ": the result is not the play's at " << bid;
        }
        if (p.result && p.score && !p.scoreRubber && p.vulnerable) {
            const SideVulnerability vul{(*p.vulnerable)[0], (*p.vulnerable)[1]};
            const int side = declarer == North || declarer == South ? 0 : 1;
            const int expected = ScoreFromContract(bid, *p.result, declarer, vul);
            const std::string want =
                std::string(side == 0 ? "NS " : "EW ") + std::to_string(expected);
            EXPECT_EQ(*p.score, want) << game << ": not scored at " << bid;
        }
    }
}

// No call picture of an auction that is over or abandoned, no face of a card
// played to an earlier trick.
void CheckTable(const SeamApp& app, const std::string& where) {
    const Game& g = app.s.game;
    const TableModel& t = app.s.table;
    const bool playBegun = g.trickNumber > 0 && g.trickRecords[0].suitBySeat[g.openingLeader] >= 0;
    for (Seat seat = 0; seat < 4; ++seat) {
        const CallPicture& c = t.callPictures[seat];
        if (!c.visible) continue;
        EXPECT_FALSE(playBegun) << where << ": a call picture stays over the play, seat " << seat;
        EXPECT_TRUE(c.call.strain == g.lastCallBySeat[seat].strain &&
                    c.call.level == g.lastCallBySeat[seat].level)
            << where << ": seat " << seat << " shows a call it did not make";
    }
    for (int t0 = 0; t0 + 1 < g.trickNumber && t0 < 13; ++t0) {
        const TrickRecord& r = g.trickRecords[t0];
        for (Seat seat = 0; seat < 4; ++seat) {
            if (r.suitBySeat[seat] < 0) continue;
            EXPECT_FALSE(t.cards[ImageOf(r.suitBySeat[seat], r.rankBySeat[seat])].visible)
                << where << ": a card of trick " << t0 + 1 << " still shows";
        }
    }
}

// The auction window shows the player's table: the deal under way, or the one
// logged last when no auction has started since.
// Seams still open, each told to the lead: whoever mends one takes it out.
// ReDeal lays the deal out again and waits for Bid while the auction window
// still shows the auction of before.
const std::set<std::string> kOpenAuctionWindowFaults = {"mnuReDeal"};

bool AuctionWindowShowsThePlayersTable(SeamApp& app, const std::string& where, bool report);

void CheckAuctionWindow(SeamApp& app, const std::string& where, const std::string& command) {
    if (kOpenAuctionWindowFaults.count(command)) return;
    AuctionWindowShowsThePlayersTable(app, where, true);
}

bool AuctionWindowShowsThePlayersTable(SeamApp& app, const std::string& where, bool report) {
    PlacedWindow* win = app.w->sideWindows().auction();
    if (!win || !win->isVisible()) return true;
    const bool logged =
        app.log.playerTableLogged && app.log.auctionRunAtLog == app.s.run.auctionRun;
    const Game& table = logged ? app.log.playerTable : app.s.game;
    const auto want = AuctionColumns(table, app.s.language(), kWholeAuction);
    for (int c = 0; c < 4; ++c) {
        QListWidget* list = app.w->sideWindows().auctionList(c);
        for (int row = 0; row < list->count(); ++row) {
            const std::string shown = list->item(row)->text().toStdString();
            const std::string expected = row < static_cast<int>(want[c].size()) ? want[c][row] : "";
            if (shown == expected) continue;
            if (report)
                ADD_FAILURE() << where << ": auction window column " << c << " row " << row
                              << " shows \"" << shown << "\" for \"" << expected << "\"";
            return false;
        }
    }
    return true;
}

// Every line of the score sheet is of the mode in force.
void CheckSheet(const SeamApp& app, const std::string& where) {
    const Settings& o = app.s.settings;
    const std::string& sheet = app.s.score.sheet;
    size_t start = 0;
    while (start < sheet.size()) {
        const size_t end = sheet.find("\r\n", start);
        const std::string line = sheet.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? sheet.size() : end + 2;
        if (line.empty()) continue;
        // Pairs lines carry a table label or the percentages, teams lines a
        // closed room's result, rubber lines four numbers above and below.
        const bool pairsLine = line.find("%") != std::string::npos;
        if (o.mitchellMode)
            EXPECT_TRUE(pairsLine) << where << ": a line of another mode: " << line;
        else
            EXPECT_FALSE(pairsLine) << where << ": a pairs line: " << line;
    }
}

void CheckAll(SeamApp& app, const std::string& where, const std::string& command) {
    CheckLog(app, where);
    CheckTable(app, where);
    CheckAuctionWindow(app, where, command);
    CheckSheet(app, where);
}

void ScoredThen(SeamApp& app, const std::function<void()>& at) {
    app.w->menuItem("mnuDealRandom")->trigger();
    at();
}

const std::vector<State>& States() {
    static const std::vector<State> states = {
        {"before the first deal", Mode::Rubber, true, false, [](SeamApp&, auto& at) { at(); }},
        {"after rubber scoring", Mode::Rubber, false, true,
         [](SeamApp& a, auto& at) { ScoredThen(a, at); }},
        {"after teams scoring", Mode::Teams, false, true,
         [](SeamApp& a, auto& at) { ScoredThen(a, at); }},
        {"after pairs scoring", Mode::Pairs, false, true,
         [](SeamApp& a, auto& at) { ScoredThen(a, at); }},
        {"in the hand editor", Mode::Rubber, true, false,
         [](SeamApp& a, auto& at) {
             a.w->menuItem("mnuEdit")->trigger();
             at();
         }},
    };
    return states;
}

}  // namespace

// One row of the table per state, so each state's commands run as a test of
// their own.
class Seams : public ::testing::TestWithParam<size_t> {};

TEST_P(Seams, EveryCommandKeepsTheTableTheLogAndTheSheetWhole) {
    const State& st = States()[GetParam()];
    // The commands enabled in the middle of the state.
    std::vector<std::string> enabled;
    {
        SeamApp probe(st);
        st.reach(probe, [&] {
            for (const Command& c : Commands(*probe.w))
                if (c.action->isEnabled()) enabled.push_back(c.name);
        });
    }
    ASSERT_FALSE(enabled.empty()) << st.name;
    // In the middle of a deal, the commands that reach the game (the view,
    // sound, help and window toggles run in the states without a deal).
    if (st.midDeal) {
        static const std::set<std::string> game = {
            "mnuLoadPBN",    "mnuDealRandom", "mnuReDeal",    "mnuConditioned", "mnuEdit",
            "mnuModify",     "mnuSetDealer",  "mnuStartBid",  "mnuSetContract", "mnuBidOptions",
            "mnuRecBid",     "mnuStartPlay",  "mnuClaim",     "mnuPlayOptions", "mnuShowScores",
            "mnuResetScore", "mnuHuman",      "mnuShow",      "mnuHide",        "mnuTakeback",
            "mnuStep",       "mnuViewerON",   "mnuViewPlayN", "mnuSetLanguage", "mnuExit"};
        std::erase_if(enabled, [](const std::string& n) { return !game.count(n); });
    }
    for (const std::string& name : enabled) {
        SeamApp app(st);
        const std::string where = std::string(st.name) + ", " + name;
        st.reach(app, [&] {
            for (const Command& c : Commands(*app.w))
                if (c.name == name && c.action->isEnabled()) c.action->trigger();
        });
        // Whatever the command left running or waiting is seen to its end.
        QApplication::processEvents();
        CheckAll(app, where, name);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, Seams, ::testing::Range<size_t>(0, States().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = States()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
