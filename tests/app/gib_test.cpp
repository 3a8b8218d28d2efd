// The GIB link against the fake engine of tests/gib, run as gib.exe from each
// test's own program folder: the console process, every scenario of the
// dialogue, and the commands of the window around a waiting request.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "app/gib/gib_process.h"
#include "app/mainwindow/frm_quorvant.h"
#include "flow/gib_link.h"
#include "gib/request.h"
#include "model/call_legality.h"
#include "play/apply_card.h"
#include "settings/settings_file.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// The scripted view of the flow tests, but while a GIB request waits it waits
// for the process's events in real time, and its clock follows.
// With `hangTick` set, each such wait after the engine has its argument line
// (so it runs and has logged itself) also moves the clock on by that much, so
// that an engine that hangs then is given up without the real wait.
struct GibPumpView : test::FakeView {
    Session* s = nullptr;
    std::function<void()> onTable;
    double hangTick = 0;
    void dispatchPending(double maxWait) override {
        if (s && s->gib.dialogue.pending()) {
            QElapsedTimer real;
            real.start();
            QTimer wake;
            wake.setSingleShot(true);
            wake.start(20);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            clock += static_cast<double>(real.nsecsElapsed()) / 1e9;
            if (s->gib.dialogue.argumentSent()) clock += hangTick;
            ++dispatches;
            if (!script.empty()) {
                auto action = std::move(script.front());
                script.pop_front();
                action();
            }
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        FakeView::dispatchPending(maxWait);
    }
    void tableChanged() override {
        if (onTable) onTable();
    }
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fake's log: its pids, the pids of the children it started, and the
// lines it read.
struct FakeLog {
    std::vector<long> pids;
    std::vector<long> children;
    std::vector<std::string> lines;
};
FakeLog ReadFakeLog(const std::filesystem::path& folder) {
    FakeLog log;
    std::istringstream in(ReadAll(folder / "gib.log"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("pid ", 0) == 0) log.pids.push_back(std::stol(line.substr(4)));
        if (line.rfind("child ", 0) == 0) log.children.push_back(std::stol(line.substr(6)));
        if (line.rfind("line ", 0) == 0) log.lines.push_back(line.substr(5));
    }
    return log;
}

// A process that has ended but waits for a parent to reap it (an orphan here
// may never be reaped) counts as gone.
bool Alive(long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    const std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) return false;
    return stat[close + 2] != 'Z';
}

// A killed process needs a moment to die: true once it has, false if it still
// lives after a generous bound.
bool Dies(long pid) {
    for (int i = 0; i < 500 && Alive(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !Alive(pid);
}

void InstallFake(const std::filesystem::path& folder, bool executable = true) {
    const auto exe = folder / "gib.exe";
    std::filesystem::copy_file(QUORV_FAKE_GIB, exe,
                               std::filesystem::copy_options::overwrite_existing);
    using std::filesystem::perms;
    std::filesystem::permissions(exe, executable ? perms::owner_all : perms::owner_read);
}

// The fake's scenario; `child`: it starts a child first; `deaf`: it and its
// child ignore SIGTERM.
void Scenario(const std::string& scenario, const std::string& answer = "", bool child = false,
              bool deaf = false) {
    ::setenv("QUORV_FAKE_GIB", scenario.c_str(), 1);
    ::setenv("QUORV_FAKE_GIB_ANSWER", answer.c_str(), 1);
    ::setenv("QUORV_FAKE_GIB_CHILD", child ? "1" : "", 1);
    ::setenv("QUORV_FAKE_GIB_DEAF", deaf ? "1" : "", 1);
}

void ExpectAllGone(const std::filesystem::path& folder) {
    const FakeLog fake = ReadFakeLog(folder);
    for (long pid : fake.pids) EXPECT_FALSE(Alive(pid)) << "fake engine " << pid << " left running";
    for (long pid : fake.children)
        EXPECT_TRUE(Dies(pid)) << "fake engine's child " << pid << " left running";
}

// North declares 4S; East led the diamond ace, South ruffed: West to play.
const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South
    ".432.876543.7654",  // West
};

// A session on the fake engine and the console process, without a window.
struct Link : ::testing::Test {
    test::TempDir dir;
    GibPumpView view;
    test::RecordingLog log;
    Session s;
    GibProcess process;

    void SetUp() override {
        s.paths = Paths::At(dir.path());
        s.view = &view;
        s.log = &log;
        view.s = &s;
        s.randomTable.fill();
        s.game.resetForStartup();
        InstallFake(dir.path());
        AttachGibConsole(s, process);
        GibBounds& b = s.gib.dialogue.bounds();
        b.marginSeconds = 0.3;
        b.cardPauseSeconds = 0;
        Game& g = s.game;
        g.dealer = North;
        g.firstCaller = North;
        test::SetHands(g, kDeal);
    }
    void TearDown() override { ExpectAllGone(dir.path()); }
    void westToPlay() {
        Game& g = s.game;
        g.contract = Call::Bid(4, StrainOfSuit(Spades));
        g.contractStrain = g.contract.strain;
        g.declarerSeat = North;
        g.dummySeat = South;
        g.openingLeader = East;
        g.handsInPlay = g.hands;
        g.lengthInPlayBySlot = g.lengthBySlot;
        g.syncRanksInPlay();
        g.trickNumber = 1;
        g.trickRecords[0] = TrickRecord{};
        g.trickRecords[0].leader = East;
        const std::pair<Seat, Card> played[] = {{East, {Diamonds, Ace}}, {South, {Spades, Two}}};
        int position = 0;
        for (const auto& [seat, card] : played) {
            g.setSeatRing(seat);
            g.trickRecords[0].position = position++;
            ASSERT_TRUE(ApplyPlayedCard(g, seat, card.suit, card.rank));
        }
        g.setSeatRing(West);
        g.trickRecords[0].position = position;
    }
    GibOutcome card(Card& out, int seconds = 1) {
        return AskGibForCard(s, s.game, seconds, out.suit, out.rank, nullptr);
    }
    GibOutcome call(int seconds = 1) {
        s.game.setSeatRing(North);
        return AskGibForBid(s, s.game, North, seconds, nullptr);
    }
};

TEST_F(Link, CardScenariosEndWithTheirCardOrTheFallbackAndItsStatus) {
    const std::string arg = "-c -q -T 1 " + (dir.path() / "input.dat").string() + "\r";
    const std::string v4arg = "-c -q -W -T 1 " + (dir.path() / "input.dat").string() + "\r";
    const std::vector<std::string> v4 = {"j86.8742.t.q6543\r", "s\r", "b\r", "q\r", v4arg};
    struct Case {
        std::string scenario, answer;
        GibOutcome outcome;
        Card card;
        std::string status;
        std::vector<std::string> lines;
        std::string message = {};  // the message box, if any
    } cases[] = {
        {"crlf:answer",
         "I play D8\r\n",
         GibOutcome::Answered,
         {2, 6},
         "GIB played I play D8\r",
         {arg}},
        {"lf:answer", "I play D8\n", GibOutcome::Answered, {2, 6}, "GIB played I play D8\r", {arg}},
        {"none:answer",
         "I play D3 (low)\r\n",
         GibOutcome::Answered,
         {2, 11},
         "GIB played D3 (low)",
         {arg}},
        {"split:answer",
         "I pl|ay D8\r\n",
         GibOutcome::Answered,
         {2, 6},
         "GIB played I play D8\r",
         {arg}},
        {"after:answer", "I play D8\r\n", GibOutcome::Answered, {2, 6}, "", {arg}},
        {"v4:answer", "I play D8\r\n", GibOutcome::Answered, {2, 6}, "", v4},
        {"v4same:answer", "I play D8\r\n", GibOutcome::Answered, {2, 6}, "", v4},
        {"crlf:answer", "I play D8\r\nI bid 1S\r\n", GibOutcome::Answered, {2, 6}, "", {arg}},
        {"crlf:mega", "I play D8\r\n", GibOutcome::Answered, {2, 6}, "", {arg}},
        {"crlf:answer",
         "I play Z9\r\n",
         GibOutcome::OwnEngine,
         {},
         GibOffText(GibUnreadableText("I play Z9")),
         {arg},
         "error while playing GIB"},
        {"crlf:answer",
         "I play SA\r\n",
         GibOutcome::OwnEngine,
         {},
         GibRefusedText("I play SA"),
         {arg}},
        {"crlf:answer",
         "I play H4\r\n",
         GibOutcome::OwnEngine,
         {},
         GibRefusedText("I play H4"),
         {arg}},
        {"crlf:cannot", "", GibOutcome::OwnEngine, {}, "", {arg}, "Error while starting engine"},
        {"crlf:exit", "", GibOutcome::OwnEngine, {}, GibOffText(kGibEndedWithoutAnswer), {arg}},
        {"crlf:silence", "", GibOutcome::OwnEngine, {}, GibOffText(kGibTimedOut), {arg}},
        {"crlf:late", "I play D8\r\n", GibOutcome::OwnEngine, {}, GibOffText(kGibTimedOut), {arg}},
        {"noprompt:answer", "", GibOutcome::OwnEngine, {}, GibOffText(kGibTimedOut), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario + " " + c.answer);
        std::filesystem::remove(dir.path() / "gib.log");
        s.gib.dialogue = GibDialogue(s.gib.dialogue.bounds());  // a fresh run: no version 4 yet
        ++s.run.auctionRun;  // a new deal: a failure of the last case is forgotten
        view.messages.clear();
        s.table.status[PanelAnnouncement].clear();
        westToPlay();
        Scenario(c.scenario, c.answer);
        Card got;
        EXPECT_EQ(card(got), c.outcome);
        if (c.outcome == GibOutcome::Answered) {
            EXPECT_EQ(got, c.card);
        }
        if (!c.status.empty()) {
            EXPECT_EQ(s.table.status[PanelAnnouncement], c.status);
        }
        const FakeLog fake = ReadFakeLog(dir.path());
        EXPECT_EQ(fake.lines, c.lines);
        ASSERT_EQ(fake.pids.size(), 1u);
        EXPECT_FALSE(Alive(fake.pids[0]));
        if (c.message.empty())
            EXPECT_TRUE(view.messages.empty());
        else
            EXPECT_EQ(view.messages.at(0).first, c.message);
        // The engine read the request file as it was written.
        if (!c.lines.empty()) {
            EXPECT_EQ(ReadAll(dir.path() / "gib_request.dat"), GibCardRequest(s.game));
        }
    }
}

TEST_F(Link, CallScenariosEndWithTheirCallOrTheFallbackAndItsStatus) {
    struct Case {
        std::string scenario, answer;
        Call before;  // the contract so far, opened by East
        GibOutcome outcome;
        Call call;
        std::string status;
    } cases[] = {
        {"crlf:answer",
         "I bid 1S That bid shows: 5+ S; 11-21 points\r\n",
         {},
         GibOutcome::Answered,
         Call::Bid(1, StrainOfSuit(Spades)),
         ""},
        {"crlf:answer",
         "I bid 1S That bid shows: 5+ S; |11-21 points\r\n",
         {},
         GibOutcome::Answered,
         Call::Bid(1, StrainOfSuit(Spades)),
         ""},
        {"crlf:answer", "I bid P\r\n", {}, GibOutcome::Answered, Call::Pass(), ""},
        {"crlf:answer",
         "I bid 1C\r\n",
         Call::Bid(1, StrainOfSuit(Spades)),
         GibOutcome::OwnEngine,
         {},
         GibRefusedText("I bid 1C")},
        {"crlf:answer",
         "I bid 9Z\r\n",
         {},
         GibOutcome::OwnEngine,
         {},
         GibOffText(GibUnreadableText("I bid 9Z"))},
        {"crlf:answer",
         "I bid\r\n",
         {},
         GibOutcome::OwnEngine,
         {},
         GibOffText(GibUnreadableText("I bid"))},
        {"crlf:exit", "", {}, GibOutcome::OwnEngine, {}, GibOffText(kGibEndedWithoutAnswer)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario + " " + c.answer);
        std::filesystem::remove(dir.path() / "gib.log");
        ++s.run.auctionRun;  // a new deal
        Game& g = s.game;
        g.lastCallBySeat = {};
        g.contract = c.before;
        g.lastBidder = East;
        Scenario(c.scenario, c.answer);
        EXPECT_EQ(call(), c.outcome);
        if (c.outcome == GibOutcome::Answered) {
            EXPECT_EQ(g.lastCallBySeat[North], c.call);
            EXPECT_EQ(g.callWasBid, c.call.isBid());
            ParseGibBidExplanation(s);
        }
        if (!c.status.empty()) {
            EXPECT_EQ(s.table.status[PanelAnnouncement], c.status);
        }
        EXPECT_EQ(ReadAll(dir.path() / "gib_request.dat"), GibBidRequest(g, North));
        const FakeLog fake = ReadFakeLog(dir.path());
        ASSERT_EQ(fake.pids.size(), 1u);
        EXPECT_FALSE(Alive(fake.pids[0]));
    }
    // The two-write explanation was read whole.
    EXPECT_EQ(s.game.shown[North].shownMinPoints, 11);
}

TEST_F(Link, AStartErrorIsReportedAndFallsBack) {
    InstallFake(dir.path(), false);
    westToPlay();
    Card got;
    EXPECT_EQ(card(got), GibOutcome::OwnEngine);
    EXPECT_EQ(s.table.status[PanelAnnouncement], GibOffText("Error: 13!"));
    std::filesystem::remove(dir.path() / "gib.exe");
    ++s.run.auctionRun;                           // the next deal
    EXPECT_EQ(card(got), GibOutcome::OwnEngine);  // no gib.exe: not even asked
    EXPECT_EQ(s.table.status[PanelAnnouncement], GibOffText("Error: 13!"));
}

// A child that gib.exe started goes with it: when the link stops an engine
// that hangs (one deaf to SIGTERM too), and when the engine ends by itself.
TEST_F(Link, AChildOfTheEngineDoesNotSurviveIt) {
    struct Case {
        std::string scenario;
        bool deaf;
    } cases[] = {
        {"crlf:silence", false},
        {"crlf:silence", true},
        {"noprompt:answer", true},
        {"crlf:exit", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario + (c.deaf ? " deaf" : ""));
        std::filesystem::remove(dir.path() / "gib.log");
        ++s.run.auctionRun;
        westToPlay();
        Scenario(c.scenario, "", true, c.deaf);
        Card got;
        EXPECT_EQ(card(got), GibOutcome::OwnEngine);
        const FakeLog fake = ReadFakeLog(dir.path());
        ASSERT_EQ(fake.pids.size(), 1u);
        ASSERT_EQ(fake.children.size(), 1u);
        EXPECT_FALSE(Alive(fake.pids[0]));
        EXPECT_TRUE(Dies(fake.children[0]));
    }
}

// The program's window on a program folder that holds the fake engine.
struct GibWindow : ::testing::Test {
    test::TempDir dir;
    GibPumpView view;
    test::RecordingLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;
    std::vector<int> exits;

    void SetUp() override {
        s.paths = Paths::At(dir.path());
        s.view = &view;
        s.log = &log;
        view.s = &s;
        s.randomTable.fill();
        s.game.resetForStartup();
        InstallFake(dir.path());
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 0;
        ASSERT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [this](int code) { exits.push_back(code); };
        view.onTable = [this] { w->syncFromModel(); };
        w->Form_Load("");
        GibBounds& b = s.gib.dialogue.bounds();
        b.marginSeconds = 5;
        b.cardPauseSeconds = 0;
        s.game.humanSeatPlusOne = 0;  // nobody: the engines and GIB play
    }
    void TearDown() override {
        w.reset();
        ExpectAllGone(dir.path());
    }
    std::string panel1() const { return w->statusPanel(1)->text().toStdString(); }
    long boxes(const std::string& text) const {
        return std::count_if(view.messages.begin(), view.messages.end(),
                             [&](const auto& m) { return m.first == text; });
    }
    // Deals from the menu until a contract is played out (or a deal stops).
    void dealUntilPlayed(const std::function<void()>& during = nullptr) {
        for (int deal = 0; deal < 8; ++deal) {
            std::function<void()> pump = [&] {
                view.script.push_back(pump);
                if (during) during();
            };
            view.script.clear();
            view.script.push_back(pump);
            w->menuItem("mnuDealRandom")->trigger();
            view.script.clear();
            if (s.game.contractText != "Pass" || !exits.empty()) return;
        }
        FAIL() << "eight deals passed out";
    }
};

TEST_F(GibWindow, StartAndStopGibFromTheMenu) {
    Scenario("crlf:silence");
    w->menuItem("mnuStartGIB")->trigger();
    EXPECT_TRUE(w->hooks.gibRunning());
    w->menuItem("mnuStartGIB")->trigger();
    EXPECT_EQ(panel1(), "GIB is already running");
    w->menuItem("mnuStopGIB")->trigger();
    EXPECT_EQ(panel1(), "GIB Stopped !");
    EXPECT_FALSE(w->hooks.gibRunning());
    // Started alone, GIB got no argument line.
    EXPECT_TRUE(ReadFakeLog(dir.path()).lines.empty());
    // Stop GIB again, nothing running: the same text.
    w->statusPanel(1)->clear();
    w->menuItem("mnuStopGIB")->trigger();
    EXPECT_EQ(panel1(), "GIB Stopped !");
    InstallFake(dir.path(), false);
    w->menuItem("mnuStartGIB")->trigger();
    EXPECT_EQ(panel1(), "Error: 13!");
}

// A GIB that hangs after its argument line (deaf to SIGTERM, with a child) costs
// one wait a deal through the window: East-West's first call waits it out, the
// own engines bid and play the rest of the deal, which is logged, and status
// panel 1 says so once. No box. The next deal asks GIB again, once.
TEST_F(GibWindow, AHangingGibIsAskedOnceADeal) {
    s.settings.columns[1].bidByGib = s.settings.columns[1].playByGib = true;
    s.settings.columns[1].gibSeconds = 1;
    view.hangTick = 1;  // the bound passes in a few dispatches
    Scenario("crlf:silence", "", true, true);
    std::vector<std::string> panels;
    view.onTable = [&] {
        w->syncFromModel();
        if (panels.empty() || panels.back() != panel1()) panels.push_back(panel1());
    };
    for (int deal = 1; deal <= 2; ++deal) {
        SCOPED_TRACE(deal);
        panels.clear();
        const size_t before = ReadFakeLog(dir.path()).pids.size();
        const int appended = log.appended;
        w->menuItem("mnuDealRandom")->trigger();
        EXPECT_EQ(ReadFakeLog(dir.path()).pids.size() - before, 1u);
        EXPECT_EQ(log.appended, appended + 1);
        if (s.game.contract.isBid()) {
            EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
        }
        EXPECT_EQ(std::count(panels.begin(), panels.end(), GibOffText(kGibTimedOut)), 1);
    }
    EXPECT_EQ(boxes("error while playing GIB") + boxes("Error while starting engine"), 0);
    EXPECT_FALSE(w->hooks.gibRunning());
}

// A GIB that answers garbage to every card opens "error while playing GIB"
// once a deal, and the own engine plays East-West's cards; Start GIB from the
// menu gives GIB the rest of the deal back.
TEST_F(GibWindow, AGarbageAnsweringGibShowsItsBoxOnceADealAndStartGibGivesItBack) {
    s.settings.columns[1].playByGib = true;
    Scenario("crlf:answer", "I play ??\r\n");
    for (int deal = 1; deal <= 2; ++deal) {
        SCOPED_TRACE(deal);
        view.messages.clear();
        const size_t before = ReadFakeLog(dir.path()).pids.size();
        dealUntilPlayed();
        EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
        EXPECT_EQ(ReadFakeLog(dir.path()).pids.size() - before, 1u);
        EXPECT_EQ(boxes("error while playing GIB"), 1);
    }
    view.messages.clear();
    bool started = false;
    dealUntilPlayed([&] {
        if (started || boxes("error while playing GIB") != 1) return;
        started = true;
        w->menuItem("mnuStartGIB")->trigger();
    });
    ASSERT_TRUE(started);
    // Asked again after Start GIB, it failed again: one more box, then no more.
    EXPECT_EQ(boxes("error while playing GIB"), 2);
    EXPECT_FALSE(w->hooks.gibRunning());
}

TEST_F(GibWindow, ADealWithOneSideOnGibIsPlayedScoredAndLogged) {
    for (int k : {1}) {  // East-West: They/A
        s.settings.columns[k].bidByGib = true;
        s.settings.columns[k].playByGib = true;
        s.settings.columns[k].gibSeconds = 5;
    }
    Scenario("crlf:smart");
    int gibCards = 0;
    dealUntilPlayed([&] {
        if (panel1().rfind("GIB played", 0) == 0) ++gibCards;
    });
    EXPECT_EQ(s.game.tricksNS + s.game.tricksEW, 13);
    EXPECT_GE(log.appended, 1);
    const FakeLog fake = ReadFakeLog(dir.path());
    // East-West's calls, and their cards but the opening lead and the last trick.
    EXPECT_GE(fake.pids.size(), 2u + 23u);
    EXPECT_GT(gibCards, 0);
    for (const std::string& line : fake.lines) EXPECT_EQ(line.substr(0, 11), "-c -q -T 5 ");
}

// The closed rooms the log was given, whole.
struct ClosedRoomLog : GameLog {
    std::vector<Game> closed;
    void appendDeal(Session& s) override {
        if (s.game.tags.pbnRoom == "Closed") closed.push_back(s.game);
    }
};

// The card the fake engine's "smart" answer names from what the seat still
// holds: its highest card of the suit led, else the highest card of its first
// suit from spades to clubs.
Card FakePick(const std::set<std::pair<SuitIndex, RankIndex>>& held, SuitIndex led) {
    for (const auto& [suit, rank] : held)
        if (led < 0 || suit == led) return {suit, rank};
    return {held.begin()->first, held.begin()->second};
}

TEST_F(GibWindow, TeamsClosedRoomBidsAndPlaysThroughGib) {
    ClosedRoomLog rooms;
    s.log = &rooms;
    s.settings.rubberMode = false;
    s.settings.duplicateMode = true;
    s.settings.mitchellMode = false;
    // We/B: East-West at the closed room, the human's team (North-South, no
    // human seat) sitting the other way there.
    s.settings.columns[2].bidByGib = s.settings.columns[2].playByGib = true;
    s.settings.columns[2].gibSeconds = 4;
    Scenario("crlf:smart");
    size_t pidsBefore = 0;
    bool gibPlayedShown = false;
    for (int deal = 0; deal < 8; ++deal) {
        pidsBefore = ReadFakeLog(dir.path()).pids.size();
        std::function<void()> pump = [&] {
            view.script.push_back(pump);
            if (panel1().rfind("GIB played", 0) == 0) gibPlayedShown = true;
        };
        view.script.clear();
        view.script.push_back(pump);
        w->menuItem("mnuDealRandom")->trigger();
        view.script.clear();
        if (!rooms.closed.empty() && rooms.closed.back().contract.isBid()) break;
    }
    ASSERT_FALSE(rooms.closed.empty());
    const Game& closed = rooms.closed.back();
    ASSERT_TRUE(closed.contract.isBid()) << "eight closed rooms passed out";
    // The fake passes for East-West, so North-South declare.
    int eastWestCalls = 0;
    for (int i = 0; i < closed.callCount; ++i) {
        if (IsNorthSouth(closed.auction[i].seat)) continue;
        ++eastWestCalls;
        EXPECT_TRUE(closed.auction[i].call().isPass()) << i;
    }
    ASSERT_TRUE(IsNorthSouth(closed.declarerSeat));
    EXPECT_EQ(closed.tricksNS + closed.tricksEW, 13);
    // Every East-West card but the opening lead is the fake's pick.
    std::array<std::set<std::pair<SuitIndex, RankIndex>>, 4> held;
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex x = 0; x < 4; ++x)
            for (const MaybeRank& r : closed.hands[seat][x])
                if (r.has()) held[seat].insert({x, r.value()});
    int picked = 0;
    for (int trick = 1; trick <= 13; ++trick) {
        const TrickRecord& t = closed.trickRecords[trick - 1];
        for (int k = 0; k < 4; ++k) {
            const Seat seat = (t.leader + k) % 4;
            const Card card{t.suitBySeat[seat], t.rankBySeat[seat]};
            if (!IsNorthSouth(seat) && !(trick == 1 && k == 0)) {
                EXPECT_EQ(card, FakePick(held[seat], k == 0 ? NoSuit : t.suitBySeat[t.leader]))
                    << "trick " << trick << " seat " << seat;
                ++picked;
            }
            held[seat].erase({card.suit, card.rank});
        }
    }
    EXPECT_EQ(picked, 25);
    // One engine run per East-West call and card of the closed room, each
    // with We/B's seconds; the open room asked nobody.
    const FakeLog fake = ReadFakeLog(dir.path());
    EXPECT_EQ(fake.pids.size() - pidsBefore, static_cast<size_t>(eastWestCalls + 25));
    for (const std::string& line : fake.lines) EXPECT_EQ(line.substr(0, 11), "-c -q -T 4 ");
    EXPECT_TRUE(gibPlayedShown);
    EXPECT_FALSE(w->hooks.gibRunning());
}

TEST_F(GibWindow, ReDealInACardWaitStopsTheEngineAndThePlay) {
    s.settings.columns[1].playByGib = true;
    Scenario("crlf:silence");
    bool redealt = false, redealEnabled = false;
    long waitingPid = 0;
    dealUntilPlayed([&] {
        if (redealt || !s.gib.dialogue.pending() || !s.gib.dialogue.argumentSent()) return;
        redealt = true;
        waitingPid = ReadFakeLog(dir.path()).pids.back();
        redealEnabled = w->menuItem("mnuReDeal")->isEnabled();
        w->menuItem("mnuReDeal")->trigger();
    });
    ASSERT_TRUE(redealt);
    EXPECT_TRUE(redealEnabled);
    EXPECT_FALSE(Alive(waitingPid));
    EXPECT_TRUE(s.run.playStopped);
    EXPECT_EQ(log.appended, 0);  // the play was not scored
    EXPECT_LT(s.game.trickNumber, 13);
    EXPECT_FALSE(w->hooks.gibRunning());
}

TEST_F(GibWindow, ExitInAWaitStopsTheEngine) {
    s.settings.columns[1].bidByGib = true;
    Scenario("crlf:silence");
    long waitingPid = 0;
    bool aliveAtExit = true;
    w->hooks.endProgram = [&](int code) {
        exits.push_back(code);
        aliveAtExit = Alive(waitingPid);
    };
    dealUntilPlayed([&] {
        if (!exits.empty() || !s.gib.dialogue.pending() || !s.gib.dialogue.argumentSent()) return;
        waitingPid = ReadFakeLog(dir.path()).pids.back();
        w->menuItem("mnuExit")->trigger();  // "are you sure ?": yes
        Scenario("crlf:smart");             // the test's deal then ends quickly
    });
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_NE(waitingPid, 0);
    EXPECT_FALSE(aliveAtExit);
}

}  // namespace
