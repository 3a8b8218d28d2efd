// Which commands the window offers in each phase of a deal: every toolbar
// button and menu item, read from the window's own actions, with each phase
// reached through the real commands and, inside a running auction or play,
// read from the event pump while the loop waits or pauses.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/dialogs/human_seat_dialog.h"
#include "app/files/frm_games.h"
#include "dialog_app.h"
#include "table/table_controls.h"

using namespace quorv;
using test::Pump;

namespace {

// The phases, in the order of the columns of kCommandRows.
enum Phase {
    StartUp,            // the program just started, nothing dealt
    Dealt,              // a deal on the table, waiting for Bid (step by step)
    HumanToCall,        // the auction waits for South's call in the bidding box
    StepBeforeACall,    // the auction waits at Step before a computer's call
    BetweenCalls,       // the auction pauses between computer calls
    HumanToPlay,        // the play waits for South's card
    BetweenCards,       // the play pauses between computer cards
    Scored,             // the deal played out and scored
    ViewerGame,         // a game of a PBN file laid out in the viewer
    Editor,             // the hand editor open
    ModifyMode,         // modify mode on (no human seat)
    CallsWithoutHuman,  // the auction pauses between calls, no human seat
    PassedOut,          // an auction passed out, scored at once
    ScoredNoHuman,      // a deal played out and scored with no human seat
    ScoredHandsShown,   // a deal played out and scored with every hand shown
    kPhases
};

const char* const kPhaseNames[kPhases] = {"StartUp",         "Dealt",         "HumanToCall",
                                          "StepBeforeACall", "BetweenCalls",  "HumanToPlay",
                                          "BetweenCards",    "Scored",        "ViewerGame",
                                          "Editor",          "ModifyMode",    "CallsWithoutHuman",
                                          "PassedOut",       "ScoredNoHuman", "ScoredHandsShown"};

// A command: its state in each phase, '+' enabled and '-' disabled, one
// character per phase in the order of Phase; its toolbar button (empty: none)
// and the menu items switched with it.
struct CommandRow {
    const char* states;
    const char* key;
    std::vector<const char*> menus;
};

// Columns:  StartUp, Dealt, HumanToCall, StepBeforeACall, BetweenCalls,
// HumanToPlay, BetweenCards, Scored, ViewerGame, Editor, ModifyMode,
// CallsWithoutHuman, PassedOut, ScoredNoHuman, ScoredHandsShown.
const CommandRow kCommandRows[] = {
    {"+------+----+++", "Deal", {"mnuDealRandom"}},
    {"+------+----+++", "Conditioned", {"mnuConditioned", "mnuChangeConstraints"}},
    {"++--+++++--++++", "ReDeal", {"mnuReDeal"}},
    {"-+------+---+--", "Bid", {"mnuStartBid"}},
    {"-------++----++", "Play", {"mnuStartPlay"}},
    {"-----++--------", "Claim", {"mnuClaim"}},
    {"++------+---+--", "Edit", {"mnuEdit"}},
    {"++-----+++--+++", "Human", {"mnuHuman"}},
    {"----------+--++", "Modify", {"mnuModify"}},
    // Show switches the button and "Show cards", never "Hide cards".
    {"-++++++-+---+--", "Show", {"mnuShow"}},
    {"+++++++++++++++", "", {"mnuHide"}},
    // LoadPBN and SavePBN switch the buttons only.
    {"++++++++++-++++", "LoadPBN", {}},
    {"++++++++++-++++", "SavePBN", {}},
    {"+++++++++++++++", "", {"mnuLoadPBN", "mnuSavePBN"}},
    {"+++++++++--++++", "TopDown", {"mnuTopDown", "mnuLeftRight"}},
    {"+++++++++--++++", "LargeSmall", {"mnuLargeCards", "mnuSmallCards"}},
    // Commands no phase switches.
    {"+++++++++++++++", "Print", {"mnuPrint"}},
    {"+++++++++++++++", "SetDealer", {"mnuSetDealer"}},
    {"+++++++++++++++", "SetContract", {"mnuSetContract"}},
    {"+++++++++++++++", "BidOptions", {"mnuBidOptions"}},
    {"+++++++++++++++", "PlayOptions", {"mnuPlayOptions"}},
    {"+++++++++++++++", "Decks", {"mnuDecks"}},
    {"+++++++++++++++", "Desktop", {"mnuDesktop"}},
    {"+++++++++++++++", "Speaking", {"mnuSpeaking"}},
    {"+++++++++++++++", "Music", {"mnuMusic"}},
    {"+++++++++++++++", "Viewer", {"mnuViewerON"}},
    {"+++++++++++++++", "Help", {"mnuHelpFile"}},
    {"+++++++++++++++", "Exit", {"mnuExit"}},
    {"+++++++++++++++",
     "",
     {"mnuConvert",
      "mnuRecBid",
      "mnuRecPlay",
      "mnuShowScores",
      "mnuResetScore",
      "mnuStartGIB",
      "mnuStopGIB",
      "mnuComments",
      "mnuMessages",
      "mnuTakeback",
      "mnuStep",
      "mnuSetLanguage",
      "mnuDelay",
      "mnuShowAuction",
      "mnuShowEstimate",
      "mnuPlaySummary",
      "mnuScoreSummary",
      "mnuPlayedCards",
      "mnuDefaultPositions",
      "mnuViewPlayN",
      "mnuGamedata",
      "mnuPBNcomments",
      "mnuAbout",
      "mnuFileRecentFileItem(1)",
      "mnuFileRecentFileItem(2)"}},
};

// What the window offers at one moment: every button and menu item by name.
using Offer = std::map<std::string, bool>;

Offer Read(const frmQuorvant& w) {
    Offer o;
    for (const CommandRow& row : kCommandRows) {
        if (*row.key) {
            QAction* b = w.button(row.key);
            o[std::string("button ") + row.key] = b && b->isEnabled();
            if (!b) ADD_FAILURE() << "no button " << row.key;
        }
        for (const char* m : row.menus) {
            QAction* a = w.menuItem(m);
            o[m] = a && a->isEnabled();
            if (!a) ADD_FAILURE() << "no menu item " << m;
        }
    }
    return o;
}

// A game of a PBN file for the viewer.
constexpr const char* kPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n\r\n";

using App = test::WindowApp<>;

void StepByStep(Settings& o) {
    o.stepByStep = true;
    o.delaySeconds = 1;
    o.showScoreSummary = false;
}

// Starts the program, with two files in the recent-file list (the items of
// the empty entries are hidden).
void Open(App& app, const std::string& commandLine = "") {
    app.w->Form_Load(commandLine);
    app.w->show();
    for (const char* name : {"old.pbn", "new.pbn"})
        app.files->addRecentFile((app.dir.path() / name).string());
}

// No human seat, chosen in the Human player dialog: every hand face up.
void NobodyAtTheTable(App& app) {
    test::WhenShown<frmSet>([](frmSet& d) {
        d.optHuman(0)->click();
        d.okButton()->click();
    });
    app.w->button("Human")->trigger();
    EXPECT_EQ(app.s.game.humanSeatPlusOne, 0);
}

// A pump for a deal: Step waits answered, the human's calls passed and its
// cards taken from the hint, and `read` taken the first time `at` holds.
struct PhasePump : Pump {
    PhasePump(App& app, Offer& read, std::function<bool()> at) : Pump(app.view, app.s, *app.w) {
        passing = hinting = true;
        when = std::move(at);
        act = [&read, &app] { read = Read(*app.w); };
    }
};

// Deals, bids and plays deals until one reaches the phase `at` names.
Offer DuringADeal(const std::function<bool(Session&)>& at, bool human = true) {
    App app(StepByStep);
    Open(app);
    if (!human) app.s.game.humanSeatPlusOne = 0;
    Offer read;
    PhasePump pump(app, read, [&app, &at] { return at(app.s); });
    for (int tries = 0; tries < 20 && !pump.done; ++tries) {
        app.w->button("Deal")->trigger();
        if (!pump.done) app.w->button("Bid")->trigger();
        if (!pump.done && app.s.game.contractText != "Pass") app.w->button("Play")->trigger();
        // Every deal that ends offers Deal again; without it no other can start.
        if (!pump.done && !app.w->button("Deal")->isEnabled()) break;
    }
    EXPECT_TRUE(pump.done) << "the phase was never reached";
    return read;
}

bool Auction(const Session& s) { return !s.run.auctionStopped && s.run.playStopped; }
bool Play(const Session& s) { return !s.run.playStopped; }

Offer Reach(Phase phase) {
    switch (phase) {
        case StartUp: {
            App app(StepByStep);
            Open(app);
            return Read(*app.w);
        }
        case Dealt: {
            App app(StepByStep);
            Open(app);
            app.w->menuItem("mnuDealRandom")->trigger();
            return Read(*app.w);
        }
        case HumanToCall:
            return DuringADeal([](Session& s) {
                return Auction(s) && s.run.waitingForUser && s.biddingBox.visible;
            });
        case StepBeforeACall:
            return DuringADeal([](Session& s) {
                return Auction(s) && s.run.waitingForUser && !s.biddingBox.visible &&
                       s.table.playButtons[BtnStep].visible && s.game.callCount > 0;
            });
        case BetweenCalls:
            return DuringADeal([](Session& s) {
                return Auction(s) && !s.run.waitingForUser && s.game.callCount > 0 &&
                       s.game.currentSeat != South;
            });
        case HumanToPlay:
            return DuringADeal([](Session& s) {
                return Play(s) && s.cardInput.awaitedSeat == South && !s.cardInput.cardChosen;
            });
        case BetweenCards:
            return DuringADeal([](Session& s) {
                return Play(s) && !s.run.waitingForUser && s.cardInput.awaitedSeat == NoSeat &&
                       s.game.trickNumber >= 2;
            });
        case Scored: {
            App app(StepByStep);
            Open(app);
            Offer ignored;
            PhasePump pump(app, ignored, {});
            for (int tries = 0; tries < 20; ++tries) {
                app.w->button("Deal")->trigger();
                app.w->button("Bid")->trigger();
                if (app.s.game.contractText != "Pass") break;
            }
            EXPECT_NE(app.s.game.contractText, "Pass");
            app.w->button("Play")->trigger();
            EXPECT_EQ(app.s.game.tricksNS + app.s.game.tricksEW, 13);
            return Read(*app.w);
        }
        case ViewerGame: {
            App app(StepByStep);
            const auto pbn = app.dir.path() / "club.pbn";
            std::ofstream(pbn, std::ios::binary) << kPbn;
            Open(app, pbn.string());
            EXPECT_TRUE(app.s.run.pbnViewerOn);
            frmGames* games = app.files->gameList();
            if (!games || games->rowCount() != 1) {
                ADD_FAILURE() << "no game list";
                return {};
            }
            QTreeView* list = games->list();
            const QModelIndex cell = list->model()->index(0, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(cell).center());
            EXPECT_EQ(app.s.pbn.selectedGameIndex, 0);
            return Read(*app.w);
        }
        case Editor: {
            App app(StepByStep);
            Open(app);
            app.w->menuItem("mnuDealRandom")->trigger();
            app.w->menuItem("mnuEdit")->trigger();
            return Read(*app.w);
        }
        case ModifyMode: {
            App app(StepByStep);
            Open(app);
            app.s.game.humanSeatPlusOne = 0;  // every hand face up: Modify is offered
            app.w->menuItem("mnuDealRandom")->trigger();
            app.w->Toolbar1_ButtonClick("Modify");
            EXPECT_TRUE(app.s.editor.modifyMode);
            return Read(*app.w);
        }
        case CallsWithoutHuman:
            return DuringADeal(
                [](Session& s) {
                    return Auction(s) && !s.run.waitingForUser && s.game.callCount > 0;
                },
                false);
        case PassedOut: {
            App app(StepByStep);
            Open(app);
            Offer ignored;
            PhasePump pump(app, ignored, {});
            for (int tries = 0; tries < 100 && app.s.game.contractText != "Pass"; ++tries) {
                app.w->button("Deal")->trigger();
                app.w->button("Bid")->trigger();
            }
            EXPECT_EQ(app.s.game.contractText, "Pass") << "no deal was passed out";
            return Read(*app.w);
        }
        case ScoredNoHuman:
        case ScoredHandsShown: {
            App app(StepByStep);
            Open(app);
            if (phase == ScoredNoHuman) NobodyAtTheTable(app);
            Offer ignored;
            PhasePump pump(app, ignored, {});
            for (int tries = 0; tries < 20; ++tries) {
                app.w->button("Deal")->trigger();
                if (phase == ScoredHandsShown) app.w->button("Show")->trigger();
                app.w->button("Bid")->trigger();
                if (app.s.game.contractText != "Pass") break;
            }
            EXPECT_NE(app.s.game.contractText, "Pass");
            app.w->button("Play")->trigger();
            EXPECT_EQ(app.s.game.tricksNS + app.s.game.tricksEW, 13);
            EXPECT_TRUE(AllHandsShown(app.s.table) || app.s.game.humanSeatPlusOne == 0);
            return Read(*app.w);
        }
        case kPhases:
            break;
    }
    return {};
}

class CommandStates : public ::testing::TestWithParam<int> {};

TEST_P(CommandStates, TheWindowOffersThePhasesCommands) {
    const int phase = GetParam();
    const Offer offer = Reach(static_cast<Phase>(phase));
    ASSERT_FALSE(offer.empty());
    for (const CommandRow& row : kCommandRows) {
        ASSERT_EQ(std::string(row.states).size(), static_cast<size_t>(kPhases)) << row.key;
        const bool on = row.states[phase] == '+';
        if (*row.key) {
            const std::string name = std::string("button ") + row.key;
            EXPECT_EQ(offer.at(name), on) << name;
        }
        for (const char* m : row.menus) EXPECT_EQ(offer.at(m), on) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, CommandStates, ::testing::Range(0, static_cast<int>(kPhases)),
                         [](const auto& info) { return std::string(kPhaseNames[info.param]); });

}  // namespace
