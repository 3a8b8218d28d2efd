// A game list opened and closed with no game chosen from it gives back the
// commands its opening took away, whatever the program was doing: every
// toolbar button and menu item read before the opening and after the closing,
// the list opened by File > Load PBN or a recent file and closed as its close
// button closes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <map>
#include <string>

#include "app/files/frm_games.h"
#include "app/files/recent_files.h"
#include "app/mainwindow/menu_table.h"
#include "dialog_app.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

using App = test::WindowApp<>;

using Offer = std::map<std::string, bool>;

// Every toolbar button and menu item of the window, enabled or not; the
// recent-file items show once the file opened enters the list, and are left
// out.
Offer Read(const frmQuorvant& w) {
    Offer o;
    for (int p = 1; p <= kToolbarButtons; ++p)
        if (QAction* b = w.buttonAt(p))
            o["button " + b->objectName().toStdString()] = b->isEnabled();
    for (const std::string& name : w.menuItemNames())
        if (QAction* a = w.menuItem(name); a && name.rfind("mnuFileRecentFileItem", 0) != 0)
            o[name] = a->isEnabled();
    return o;
}

// The names whose states differ, for the failure message.
std::string Changed(const Offer& a, const Offer& b) {
    std::string out;
    for (const auto& [name, on] : a)
        if (!b.count(name) || b.at(name) != on) out += name + (on ? " on->off " : " off->on ");
    return out;
}

constexpr const char* kPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n\r\n";

enum class Route { LoadPbn, RecentFile };

// What the window offered before the list opened, with it open and after it
// was closed unused.
struct Seen {
    Offer before, open, after;
    bool listed = false;
};

std::filesystem::path WritePbn(App& app, const char* name = "club.pbn") {
    const auto pbn = app.dir.path() / name;
    std::ofstream(pbn, std::ios::binary) << kPbn;
    return pbn;
}

frmGames* OpenList(App& app, const std::filesystem::path& pbn, Route route) {
    if (route == Route::LoadPbn) {
        app.files->chooseFile = [pbn](const OpenFileRequest&) { return pbn.string(); };
        app.w->menuItem("mnuLoadPBN")->trigger();
    } else {
        app.files->addRecentFile(pbn.string());
        app.w->menuItem(RecentFileItemName(1))->trigger();
    }
    frmGames* list = app.files->gameList();
    return list && list->isVisible() && list->rowCount() == 1 ? list : nullptr;
}

Seen OpenAndCloseUnused(App& app, Route route = Route::LoadPbn) {
    Seen seen;
    seen.before = Read(*app.w);
    frmGames* list = OpenList(app, WritePbn(app), route);
    seen.listed = list != nullptr;
    seen.open = Read(*app.w);
    if (list) list->close();
    seen.after = Read(*app.w);
    return seen;
}

void StepByStep(Settings& o) {
    o.stepByStep = true;
    o.delaySeconds = 1;
    o.showScoreSummary = false;
}

// Deals, bids and plays until `at` holds, and there opens and closes the list.
Seen DuringADeal(App& app, const std::function<bool(const Session&)>& at) {
    Seen seen;
    test::Pump pump(app.view, app.s, *app.w);
    pump.passing = pump.hinting = true;
    pump.when = [&app, &at] { return at(app.s); };
    pump.act = [&] { seen = OpenAndCloseUnused(app); };
    for (int tries = 0; tries < 20 && !pump.done; ++tries) {
        app.w->button("Deal")->trigger();
        if (!pump.done) app.w->button("Bid")->trigger();
        if (!pump.done && app.s.game.contractText != "Pass") app.w->button("Play")->trigger();
    }
    EXPECT_TRUE(pump.done) << "the moment was never reached";
    return seen;
}

// Plays deals until one is scored.
void PlayADealOut(App& app) {
    test::Pump pump(app.view, app.s, *app.w);
    pump.passing = pump.hinting = true;
    for (int tries = 0; tries < 20; ++tries) {
        app.w->button("Deal")->trigger();
        app.w->button("Bid")->trigger();
        if (app.s.game.contractText != "Pass") break;
    }
    ASSERT_NE(app.s.game.contractText, "Pass");
    app.w->button("Play")->trigger();
    ASSERT_EQ(app.s.game.tricksNS + app.s.game.tricksEW, 13);
}

void ExpectGivenBack(const Seen& seen, const char* taken) {
    ASSERT_TRUE(seen.listed) << "the list did not open";
    EXPECT_EQ(seen.after, seen.before) << Changed(seen.before, seen.after);
    // What the opening took away while the list was open.
    if (*taken) {
        EXPECT_TRUE(seen.before.at(std::string("button ") + taken)) << taken;
        EXPECT_FALSE(seen.open.at(std::string("button ") + taken)) << taken;
    }
}

int FacesShown(const Session& s) {
    int faces = 0;
    for (int i = 0; i < kFirstBack; ++i) faces += s.table.cards[i].visible ? 1 : 0;
    return faces;
}

}  // namespace

// Opened before any deal, by either route, and closed unused: Deal works
// again from the toolbar and lays a deal out.
TEST(GameListClosedUnused, BeforeAnyDealDealWorksAgain) {
    for (Route route : {Route::LoadPbn, Route::RecentFile}) {
        SCOPED_TRACE(route == Route::LoadPbn ? "Load PBN" : "recent file");
        App app(StepByStep);
        app.start();
        const Seen seen = OpenAndCloseUnused(app, route);
        ExpectGivenBack(seen, "Deal");
        EXPECT_FALSE(seen.open.at("mnuDealRandom"));
        EXPECT_FALSE(seen.open.at("button ReDeal"));
        ASSERT_TRUE(app.w->button("Deal")->isEnabled());
        const int dealsBefore = app.s.game.randomDealNumber;
        app.w->button("Deal")->trigger();
        EXPECT_NE(app.s.game.randomDealNumber, dealsBefore);
        EXPECT_EQ(FacesShown(app.s), 13) << "South's hand laid out";
        EXPECT_TRUE(app.w->button("Bid")->isEnabled());
    }
}

// The commands come back as they were at each moment the list may open.
TEST(GameListClosedUnused, GivesBackWhatItTookAtEveryMoment) {
    {
        SCOPED_TRACE("a deal waiting for Bid");
        App app(StepByStep);
        app.start();
        app.w->button("Deal")->trigger();
        ExpectGivenBack(OpenAndCloseUnused(app), "Bid");
    }
    {
        SCOPED_TRACE("the auction between two computer calls");
        App app(StepByStep);
        app.start();
        ExpectGivenBack(DuringADeal(app,
                                    [](const Session& s) {
                                        return !s.run.auctionStopped && !s.run.waitingForUser &&
                                               s.game.callCount > 0 && s.game.currentSeat != South;
                                    }),
                        "ReDeal");
    }
    {
        // ReDeal waits with the auction: the list takes nothing, and gives
        // nothing back.
        SCOPED_TRACE("the auction waiting for South's call");
        App app(StepByStep);
        app.start();
        ExpectGivenBack(DuringADeal(app,
                                    [](const Session& s) {
                                        return !s.run.auctionStopped && s.run.waitingForUser &&
                                               s.biddingBox.visible;
                                    }),
                        "");
    }
    {
        SCOPED_TRACE("the play waiting for South's card");
        App app(StepByStep);
        app.start();
        ExpectGivenBack(DuringADeal(app,
                                    [](const Session& s) {
                                        return !s.run.playStopped &&
                                               s.cardInput.awaitedSeat == South &&
                                               !s.cardInput.cardChosen;
                                    }),
                        "ReDeal");
    }
    struct Mode {
        const char* name;
        bool duplicate, mitchell;
    };
    for (const Mode& m :
         {Mode{"rubber", false, false}, Mode{"teams", true, false}, Mode{"pairs", false, true}}) {
        SCOPED_TRACE(std::string("a deal scored in ") + m.name);
        App app([&m](Settings& o) {
            StepByStep(o);
            o.duplicateMode = m.duplicate;
            o.mitchellMode = m.mitchell;
        });
        app.start();
        PlayADealOut(app);
        ExpectGivenBack(OpenAndCloseUnused(app), "Deal");
    }
    {
        SCOPED_TRACE("the viewer switched on");
        App app(StepByStep);
        app.start();
        app.w->menuItem("mnuViewerON")->trigger();
        ASSERT_TRUE(app.s.run.pbnViewerOn);
        ExpectGivenBack(OpenAndCloseUnused(app), "Deal");
    }
    {
        // The list of a file named on the command line: what start-up took
        // for it comes back as in a start without the file.
        SCOPED_TRACE("the program started with a file");
        App plain(StepByStep);
        plain.start();
        plain.w->menuItem("mnuViewerON")->trigger();
        const Offer started = Read(*plain.w);
        App app(StepByStep);
        app.w->Form_Load(WritePbn(app).string());
        app.w->show();
        frmGames* list = app.files->gameList();
        ASSERT_TRUE(list && list->isVisible());
        EXPECT_FALSE(app.w->button("Deal")->isEnabled());
        list->close();
        const Offer after = Read(*app.w);
        EXPECT_EQ(after, started) << Changed(started, after);
    }
    {
        SCOPED_TRACE("a second list over one still open");
        App app(StepByStep);
        app.start();
        const Offer before = Read(*app.w);
        ASSERT_TRUE(OpenList(app, WritePbn(app, "first.pbn"), Route::LoadPbn));
        frmGames* second = OpenList(app, WritePbn(app, "second.pbn"), Route::RecentFile);
        ASSERT_TRUE(second);
        second->close();
        const Offer after = Read(*app.w);
        EXPECT_EQ(after, before) << Changed(before, after);
    }
}

// The list opened while the computer bids and left open while the auction
// goes on: ReDeal, which it took, is switched off by the auction at each wait
// for a call. Closed unused at such a wait, the list gives nothing back, and
// the window offers what the game left.
TEST(GameListClosedUnused, ACommandTheGameSwitchedMeanwhileStaysAsTheGameLeftIt) {
    const struct {
        const char* name;
        bool stepByStep;
        // The wait at which the list is closed.
        std::function<bool(const Session&)> closeAt;
    } cases[] = {
        {"at a computer's call, step by step", true,
         [](const Session& s) { return s.table.playButtons[BtnStep].visible; }},
        {"at South's call", false, [](const Session& s) { return s.biddingBox.visible; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app([&c](Settings& o) {
            StepByStep(o);
            o.stepByStep = c.stepByStep;
        });
        app.start();
        frmGames* list = nullptr;
        unsigned switchesAtOpening = 0;
        bool redealBefore = false;
        Offer open, beforeClosing, after;
        test::Pump pump(app.view, app.s, *app.w);
        pump.passing = pump.hinting = true;
        pump.when = [&] {
            const Session& s = app.s;
            if (!list)
                return !s.run.auctionStopped && !s.run.waitingForUser && s.game.callCount > 0 &&
                       s.game.currentSeat != South;
            return s.run.waitingForUser && c.closeAt(s);
        };
        pump.act = [&] {
            if (!list) {
                redealBefore = app.w->button("ReDeal")->isEnabled();
                list = OpenList(app, WritePbn(app), Route::LoadPbn);
                switchesAtOpening = app.s.commands.switches("ReDeal");
                open = Read(*app.w);
                // On to the closing.
                if (list) pump.done = false;
                return;
            }
            beforeClosing = Read(*app.w);
            list->close();
            after = Read(*app.w);
        };
        for (int tries = 0; tries < 20 && !pump.done; ++tries) {
            app.w->button("Deal")->trigger();
            if (!pump.done) app.w->button("Bid")->trigger();
        }
        ASSERT_TRUE(list) << "the list did not open";
        ASSERT_TRUE(pump.done) << "the list was never closed";
        EXPECT_TRUE(redealBefore);
        EXPECT_FALSE(open.at("button ReDeal")) << "taken by the list";
        EXPECT_NE(app.s.commands.switches("ReDeal"), switchesAtOpening)
            << "switched by the auction meanwhile";
        EXPECT_FALSE(beforeClosing.at("button ReDeal"));
        EXPECT_EQ(after, beforeClosing) << Changed(beforeClosing, after);
        EXPECT_FALSE(after.at("button ReDeal"));
        EXPECT_FALSE(after.at("mnuReDeal"));
    }
}

// A passed-out game replayed in the viewer, step by step: a list opened at a
// step takes Play, which the replay switches on again at each step and off
// at its end. Closed unused after the replay, the list leaves Play off.
TEST(GameListClosedUnused, PlayTheViewerSwitchedOffMeanwhileStaysOff) {
    App app(StepByStep);
    app.start();
    app.w->menuItem("mnuViewerON")->trigger();
    const auto passed = app.dir.path() / "passed.pbn";
    std::ofstream(passed, std::ios::binary)
        << "% PBN 2.1\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
           "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
           "[Contract \"Pass\"]\r\n[Auction \"N\"]\r\nPass Pass Pass Pass\r\n\r\n";
    frmGames* chosen = OpenList(app, passed, Route::LoadPbn);
    ASSERT_TRUE(chosen);
    QTreeView* view = chosen->list();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    ASSERT_EQ(app.s.pbn.selectedGameIndex, 0);
    chosen->close();
    ASSERT_TRUE(app.w->button("Bid")->isEnabled());

    frmGames* list = nullptr;
    unsigned switchesAtOpening = 0;
    Offer open;
    test::Pump pump(app.view, app.s, *app.w);
    pump.when = [&] { return app.s.run.waitingForUser && app.s.game.callCount == 1; };
    pump.act = [&] {
        ASSERT_TRUE(app.w->button("Play")->isEnabled());
        list = OpenList(app, WritePbn(app), Route::LoadPbn);
        switchesAtOpening = app.s.commands.switches("Play");
        open = Read(*app.w);
    };
    app.w->button("Bid")->trigger();
    ASSERT_TRUE(list) << "the list did not open at a step";
    EXPECT_FALSE(open.at("button Play")) << "taken by the list";
    EXPECT_NE(app.s.commands.switches("Play"), switchesAtOpening)
        << "switched by the replay meanwhile";
    ASSERT_TRUE(app.s.run.auctionStopped) << "the replay is over";
    const Offer beforeClosing = Read(*app.w);
    EXPECT_FALSE(beforeClosing.at("button Play"));
    list->close();
    const Offer after = Read(*app.w);
    EXPECT_EQ(after, beforeClosing) << Changed(beforeClosing, after);
    EXPECT_FALSE(after.at("button Play"));
    EXPECT_FALSE(after.at("mnuStartPlay"));
}

// A list from which a game was chosen keeps the chosen game's commands when
// it is closed, in the viewer and out of it.
TEST(GameListClosedUnused, AListUsedKeepsTheLoadedGamesCommands) {
    for (bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "viewer" : "no viewer");
        App app(StepByStep);
        app.start();
        if (viewer) app.w->menuItem("mnuViewerON")->trigger();
        frmGames* list = OpenList(app, WritePbn(app), Route::LoadPbn);
        ASSERT_TRUE(list);
        QTreeView* view = list->list();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
        ASSERT_EQ(app.s.pbn.selectedGameIndex, 0);
        const Offer loaded = Read(*app.w);
        list->close();
        const Offer after = Read(*app.w);
        EXPECT_EQ(after, loaded) << Changed(loaded, after);

        // Another file's list, looked at in this state and closed unused.
        ExpectGivenBack(OpenAndCloseUnused(app, Route::RecentFile), "");
    }
}
