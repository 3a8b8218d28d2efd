// Where the commands meet: one walk over the states a player meets (before the
// first deal, in the middle of an auction and of a play with the human or the
// engine to act, after scoring, in the viewer, in the hand editor, in each
// scoring mode) and every menu item and toolbar button enabled there, each
// given through the window in that state: in the middle of a deal from the
// event pump while the loop waits, as the player's click would come.
// After each, what the player relies on must hold: every deal logged was
// played as it was bid and scored at its contract, the log reads back, no
// picture of an abandoned auction or play stays on the table, the auction,
// estimates and play summary windows show the player's own table, and the
// score sheet holds one mode. A deal left waiting for Play is played out and
// checked again. Dialogs are answered and every wait is bounded by the pump,
// so a command that leaves the game hanging fails with its name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <cctype>
#include <fstream>
#include <set>

#include "app/files/frm_games.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "files/pbn_loader.h"
#include "flow/card_input.h"
#include "flow/pbn_log_writer.h"
#include "flow/play_loop.h"
#include "scoring/contract_score.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "table/side_windows.h"
#include "table/table_model.h"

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
// The program's window; a side window closed in a wait is gone before the
// next call shows it again, as the program's pump has it.
struct SeamView : test::WindowView {
    void dispatchPending(double maxWaitSeconds) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FakeView::dispatchPending(maxWaitSeconds);
    }
};

struct State {
    std::string name;
    Mode mode;
    bool human;     // South plays, else the computer plays all four seats
    bool gameOnly;  // only the commands that reach the game are given
    // Reaches the state; `at` is called once, in the middle of it.
    std::function<void(struct SeamApp&, const std::function<void()>& at)> reach;
    bool step = false;  // step by step, with takeback: the loops wait for Step
};

struct SeamApp : test::WindowApp<SeamView> {
    SeamLog seamLog;
    QTimer dialogs;
    std::map<QWidget*, int> dialogTries;
    std::unique_ptr<test::Pump> pump;

    explicit SeamApp(const State& st)
        : WindowApp([&st](Settings& o) {
              o.stepByStep = o.allowTakeback = st.step;
              o.delaySeconds = 0;
              o.showAuctionWindow = true;
              o.showEstimates = true;
              o.showPlayedCards = true;
              o.showScoreSummary = true;
              o.rubberMode = st.mode == Mode::Rubber;
              o.duplicateMode = st.mode == Mode::Teams;
              o.mitchellMode = st.mode == Mode::Pairs;
              o.pairsScoring = 1;  // match points: every pairs line shows its percentages
          }) {
        s.log = &seamLog;
        w->hooks.choosePrinter = [] { return std::unique_ptr<QPrinter>(); };
        w->hooks.pickColor = [](QColor) { return std::optional<QColor>(); };
        view.defaultYesNo = false;  // "are you sure ?" and the like: No
        files->chooseFile = [](const OpenFileRequest&) { return std::optional<std::string>(); };
        start();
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
        // The human passes and plays the recommended card; Step waits go on.
        pump = std::make_unique<test::Pump>(view, s, *w);
        pump->passing = pump->hinting = true;
        pump->what = std::string(st.name) + ": the game does not end";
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
        std::string bid = ContractOf(p.calls, declarer);
        // A contract set by hand is logged with no auction at all.
        if (p.calls.empty() && *p.contract != "Pass") {
            bid = *p.contract;
            declarer = p.declarer;
        }
        EXPECT_EQ(*p.contract, bid)
            << game << ": the contract logged is not the one bid, " << p.calls.size() << " calls";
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
    const auto onSpot = [&app](const CardPicture& c) {
        for (const TablePoint& spot : app.s.geometry.trickSpot)
            if (c.visible && c.rect.left == spot.left && c.rect.top == spot.top) return true;
        return false;
    };
    // A card of an earlier trick shows again only in its hand, once the deal
    // is laid out anew with no play running.
    for (int t0 = 0; t0 + 1 < g.trickNumber && t0 < 13; ++t0) {
        const TrickRecord& r = g.trickRecords[t0];
        for (Seat seat = 0; seat < 4; ++seat) {
            if (r.suitBySeat[seat] < 0) continue;
            const CardPicture& c = t.cards[ImageOf(r.suitBySeat[seat], r.rankBySeat[seat])];
            EXPECT_FALSE(c.visible && (!app.s.run.playStopped || onSpot(c)))
                << where << ": a card of trick " << t0 + 1 << " still shows";
        }
    }
    // The hand editor lays the free cards out in the middle.
    if (!app.s.run.playStopped || app.s.editor.open) return;
    for (int i = 0; i < kFirstBack; ++i)
        EXPECT_FALSE(onSpot(t.cards[i]))
            << where << ": card picture " << i << " lies on the table with no play running";
}

// The auction window shows the player's table: the deal under way, or the one
// logged last when no auction has started since.
void CheckAuctionWindow(SeamApp& app, const std::string& where) {
    PlacedWindow* win = app.w->sideWindows().auction();
    if (!win || !win->isVisible()) return;
    const bool logged =
        app.seamLog.playerTableLogged && app.seamLog.auctionRunAtLog == app.s.run.auctionRun;
    const Game& table = logged ? app.seamLog.playerTable : app.s.game;
    const auto want = AuctionColumns(table, app.s.language(), kWholeAuction);
    for (int c = 0; c < 4; ++c) {
        QListWidget* list = app.w->sideWindows().auctionList(c);
        for (int row = 0; row < list->count(); ++row) {
            const std::string shown = list->item(row)->text().toStdString();
            const std::string expected = row < static_cast<int>(want[c].size()) ? want[c][row] : "";
            if (shown == expected) continue;
            ADD_FAILURE() << where << ": auction window column " << c << " row " << row
                          << " shows \"" << shown << "\" for \"" << expected << "\"";
            return;
        }
    }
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

// The player's table: the deal under way, or the one logged last when no
// auction has started since (the other tables are played after it).
const Game& PlayersTable(const SeamApp& app) {
    const bool logged =
        app.seamLog.playerTableLogged && app.seamLog.auctionRunAtLog == app.s.run.auctionRun;
    return logged ? app.seamLog.playerTable : app.s.game;
}

// The estimates window shows what the calls on the table have shown, the play
// summary the tricks of the player's table.
void CheckSideWindows(SeamApp& app, const std::string& where) {
    SideWindows& win = app.w->sideWindows();
    if (win.estimates() && win.estimates()->isVisible()) {
        // Before the deal's first call no seat has shown anything.
        bool called = false;
        for (const auto& column : AuctionColumns(app.s.game, app.s.language(), kWholeAuction))
            called = called || column.size() > 1;
        for (Seat seat = 0; seat < 4; ++seat) {
            SeatInference in = app.s.game.shown[seat];
            if (!called) in.resetRanges();
            EXPECT_EQ(win.pointsLabel(seat)->text().toStdString(),
                      EstimatePointsText(in.shownMinPoints, in.shownMaxPoints))
                << where << ": the estimates window shows other points, seat " << seat;
            for (SuitIndex suit = 0; suit < 4; ++suit)
                EXPECT_EQ(win.lengthLabel(seat, suit)->text().toStdString(),
                          EstimateLengthText(in.shownMinLength[suit], in.shownMaxLength[suit]))
                    << where << ": the estimates window shows other lengths, seat " << seat;
        }
    }
    if (win.playedCards() && win.playedCards()->isVisible()) {
        const auto grid = PlayedCards(PlayersTable(app), app.s.language(), 13);
        for (Seat c = 0; c < 4; ++c)
            for (int row = 0; row < 13; ++row) {
                const std::string shown = win.rankLabel(c, row)->text().toStdString();
                if (shown.empty()) continue;
                const PlayedCell& cell = grid[c][row];
                EXPECT_TRUE(shown == cell.rank && cell.suit >= 0 &&
                            win.suitLabel(c, row)->text().toStdString() == SuitSymbol(cell.suit))
                    << where << ": the play summary shows a card not played, seat " << c
                    << " trick " << row + 1 << ": " << shown << " for " << cell.rank;
            }
    }
}

void CheckAll(SeamApp& app, const std::string& where) {
    CheckLog(app, where);
    CheckTable(app, where);
    CheckAuctionWindow(app, where);
    CheckSideWindows(app, where);
    CheckSheet(app, where);
}

void ScoredThen(SeamApp& app, const std::function<void()>& at) {
    app.w->menuItem("mnuDealRandom")->trigger();
    at();
}

// Deals by the toolbar's Deal until `when` holds in the middle of a deal, and
// gives `at` there, from the pump, while the loop waits.
void MidDeal(SeamApp& app, std::function<bool(const Session&)> when,
             const std::function<void()>& at) {
    app.pump->when = [&app, when] { return when(app.s); };
    app.pump->act = [&app, &at] {
        app.w->syncFromModel();
        at();
    };
    // Step by step, Bid and Play wait for their buttons.
    for (int deal = 0; deal < 8 && !app.pump->done; ++deal)
        for (const char* button : {"Deal", "Bid", "Play"})
            if (!app.pump->done && app.w->button(button)->isEnabled())
                app.w->button(button)->trigger();
    app.pump->when = nullptr;
    EXPECT_TRUE(app.pump->done) << "the state is not reached in eight deals";
}

bool AtStepInAuction(const Session& s) {
    return !s.run.auctionStopped && s.run.waitingForUser && s.table.playButtons[BtnStep].visible &&
           s.game.callCount > 1;
}
bool AtStepInPlay(const Session& s) {
    return !s.run.playStopped && s.run.waitingForUser && s.table.playButtons[BtnStep].visible &&
           s.game.trickNumber >= 3;
}
bool HumanToCall(const Session& s) {
    return !s.run.auctionStopped && s.run.waitingForUser && s.biddingBox.visible &&
           s.game.callCount > 0;
}
bool EngineToCall(const Session& s) {
    return !s.run.auctionStopped && s.game.callCount > 1 && !s.biddingBox.visible;
}
bool HumanToPlay(const Session& s) {
    return !s.run.playStopped && s.cardInput.awaitedSeat >= 0 && !s.cardInput.cardChosen &&
           s.game.trickNumber >= 3;
}
bool EngineToPlay(const Session& s) {
    const Game& g = s.game;
    return !s.run.playStopped && g.trickNumber >= 3 && g.trickNumber <= 12 &&
           g.trickRecords[g.trickNumber - 1].position >= 1 && !HumanPlaysSeat(g, g.currentSeat);
}

// A game of a file, 4S by South with its whole play.
constexpr const char* kViewedGame =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\n"
    "DA D5 D4 D2\r\nST S2 S6 S5\r\nHQ H3 H2 H7\r\nDK D6 DT D3\r\nC9 C7 C6 C4\r\n"
    "S4 S8 S7 SJ\r\nC2 C8 CQ CJ\r\nS3 S9 SA SQ\r\nH5 H4 H9 HK\r\nC3 CA CK CT\r\n"
    "H6 HJ H8 HA\r\nD7 DQ DJ D9\r\nD8 HT SK C5\r\n*\r\n\r\n";

// The viewer on, the game opened from the file menu and clicked in the list,
// its auction replayed; `at` comes at trick 3 of the play's replay.
void Viewing(SeamApp& app, const std::function<void()>& at) {
    const auto pbn = app.dir.path() / "club.pbn";
    std::ofstream(pbn, std::ios::binary) << kViewedGame;
    app.w->menuItem("mnuViewerON")->trigger();
    app.files->chooseFile = [pbn](const OpenFileRequest&) {
        return std::optional<std::string>(pbn.string());
    };
    app.w->menuItem("mnuLoadPBN")->trigger();
    app.files->chooseFile = [](const OpenFileRequest&) { return std::optional<std::string>(); };
    frmGames* games = app.files->gameList();
    ASSERT_TRUE(games && games->rowCount() == 1);
    QTreeView* list = games->list();
    const QModelIndex cell = list->model()->index(0, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
    ASSERT_TRUE(app.w->button("Bid")->isEnabled());
    app.w->button("Bid")->trigger();
    bool replaying = false;
    app.pump->when = [&] { return replaying && app.s.game.trickNumber >= 3; };
    app.pump->act = [&app, &at] {
        app.w->syncFromModel();
        at();
    };
    replaying = true;
    app.w->button("Play")->trigger();
    replaying = false;
    app.pump->when = nullptr;
    EXPECT_TRUE(app.pump->done) << "the play's replay does not reach trick 3";
}

const char* ModeName(Mode m) {
    return m == Mode::Rubber ? "rubber" : m == Mode::Teams ? "teams" : "pairs";
}

const std::vector<State>& States() {
    static const std::vector<State> states = [] {
        std::vector<State> out = {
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
        out.push_back({"after a passed-out auction", Mode::Rubber, false, false,
                       [](SeamApp& a, auto& at) {
                           for (int deal = 0; deal < 60; ++deal) {
                               a.w->button("Deal")->trigger();
                               a.w->button("Bid")->trigger();
                               if (a.s.game.contractText == "Pass") {
                                   at();
                                   return;
                               }
                           }
                           ADD_FAILURE() << "no deal passed out";
                       },
                       true});
        // The human is South; the engine acts alone with no human seat.
        struct Midway {
            const char* name;
            bool human;
            bool (*when)(const Session&);
            bool step = false;
        };
        static const Midway kMidway[] = {
            {"the human to call", true, HumanToCall},
            {"the engine to call", false, EngineToCall},
            {"the human to play", true, HumanToPlay},
            {"the engine to play", false, EngineToPlay},
            {"a Step wait in the auction", false, AtStepInAuction, true},
            {"a Step wait in the play", false, AtStepInPlay, true}};
        for (Mode m : {Mode::Rubber, Mode::Teams, Mode::Pairs}) {
            for (const Midway& mid : kMidway) {
                auto when = mid.when;
                out.push_back({std::string(ModeName(m)) + ", " + mid.name, m, mid.human, false,
                               [when](SeamApp& a, auto& at) { MidDeal(a, when, at); }, mid.step});
            }
            out.push_back({std::string(ModeName(m)) + ", in the viewer", m, true, false,
                           [](SeamApp& a, auto& at) { Viewing(a, at); }});
        }
        return out;
    }();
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
    if (st.gameOnly) {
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
        QApplication::processEvents();
        CheckAll(app, where);
        // A contract the command left waiting for Play is played to its end.
        if (!app.s.run.pbnViewerOn && app.w->button("Play")->isEnabled()) {
            app.w->button("Play")->trigger();
            QApplication::processEvents();
            CheckAll(app, where + ", then Play");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, Seams, ::testing::Range<size_t>(0, States().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = States()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
