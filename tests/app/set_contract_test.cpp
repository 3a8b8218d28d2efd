/*
 * Tests the Set contract dialog, opened from a menu item or the toolbar after a random deal.
 * Choose clicks a level, a strain, a risk and a declarer by option index, and ExpectOpeningChoices
 * checks that every opening starts from one club by North, undoubled. After OK, the tests check
 * the stored Call and contract text, the declarer and dummy, the doubling flags, the status panel,
 * the help key and the enabled commands. Other tests press OK while an auction or a play waits for
 * the user: StepThrough presses Step in a self-requeuing script until that moment, and the new
 * contract ends the auction or play in progress.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/dialogs/set_contract_dialog.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "flow/commands.h"
#include "model/help_page.h"
#include "model/helpers.h"
#include "table/table_model.h"

using namespace quorv;
using test::DialogApp;
using test::WhenShown;

namespace {

std::string Text(const QAbstractButton* b) { return b->text().toStdString(); }

// The choices of the dialog, by the codes its options stand for.
struct Choice {
    // Index 6 is level one and index 0 is level seven. Strain 0 is notrump and 4 is clubs. Risk 0
    // is undoubled, 1 doubled, 2 redoubled.
    int levelCode;
    StrainCode strain;
    int risk;
    Seat declarer;
};

void Choose(frmSetContract& d, const Choice& c) {
    d.optLevel(c.levelCode)->click();
    d.optSuit(c.strain)->click();
    d.optRisk(c.risk)->click();
    d.optDeclarer(c.declarer)->click();
}

// The dialog opens on one club by North, undoubled, whatever was chosen before.
void ExpectOpeningChoices(frmSetContract& d) {
    // Level index 6 is one and strain index 4 is clubs, which together make the one-club start.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.optLevel(i)->isChecked(), i == 6) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.optSuit(i)->isChecked(), i == 4) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.optRisk(i)->isChecked(), i == 0) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.optDeclarer(i)->isChecked(), i == North) << i;
}

// Keys disabled before each OK and expected enabled afterwards.
const char* kContractCommands[] = {"Bid", "Edit", "Deal", "Conditioned", "ReDeal", "Play", "Human"};

}  // namespace

// The Call holds the strain and the level index in that order. For example, Choice {3, 1, 2, West}
// gives Call {1, 3}, the text "4S", dummy East and both doubling flags set. The status text keeps
// a trailing space when the contract is undoubled.
TEST(SetContractDialog, OkSetsTheContractChosen) {
    struct Case {
        const char* name;
        Choice choice;
        Call contract;
        const char* text;
        bool doubled, redoubled;
        Seat dummy;
        const char* status;
    };
    const Case cases[] = {
        {"1C by North", {6, 4, 0, North}, {4, 6}, "1C", false, false, South, "1 clubs "},
        {"4S redoubled by West",
         {3, 1, 2, West},
         {1, 3},
         "4S",
         true,
         true,
         East,
         "4 spades doubled and redoubled"},
        {"7NT doubled by East",
         {0, 0, 1, East},
         {0, 0},
         "7NT",
         true,
         false,
         West,
         "7 notrump doubled"},
        {"1NT by South", {6, 0, 0, South}, {0, 6}, "1NT", false, false, North, "1 notrump "},
    };
    for (const Case& c : cases) {
        DialogApp app;
        app.start();
        app.w->runMenu("mnuDealRandom");
        Game& g = app.s.game;
        g.doubled = g.redoubled = true;  // ResetAuction clears what the choice does not set
        for (const char* key : kContractCommands) app.s.commands.setButton(key, false);
        WhenShown<frmSetContract>([&](frmSetContract& d) {
            ExpectOpeningChoices(d);
            EXPECT_EQ(g.helpKey, "SET CONTRACT");
            Choose(d, c.choice);
            d.okButton()->click();
        });
        app.w->button("SetContract")->trigger();
        EXPECT_EQ(g.contract, c.contract) << c.name;
        EXPECT_EQ(g.contractStrain, c.contract.strain) << c.name;
        EXPECT_EQ(g.contractText, c.text) << c.name;
        EXPECT_EQ(g.declarerSeat, c.choice.declarer) << c.name;
        EXPECT_EQ(g.dummySeat, c.dummy) << c.name;
        EXPECT_EQ(g.doubled, c.doubled) << c.name;
        EXPECT_EQ(g.redoubled, c.redoubled) << c.name;
        EXPECT_EQ(g.callCount, 0) << c.name;
        EXPECT_EQ(g.helpKey, "START PLAY") << c.name;
        EXPECT_EQ(app.w->statusPanel(1)->text().toStdString(), c.status) << c.name;
        for (const char* key : kContractCommands)
            EXPECT_TRUE(app.w->button(key)->isEnabled()) << c.name << " " << key;

        // The next opening starts again from one club by North.
        WhenShown<frmSetContract>([&](frmSetContract& d) {
            ExpectOpeningChoices(d);
            d.cancelButton()->click();
        });
        app.w->runMenu("mnuSetContract");
        // Cancel on the second opening leaves the contract set by the first one.
        EXPECT_EQ(g.contractText, c.text) << "Cancel keeps " << c.name;
    }
}

// The preset Call {2, 4} is hearts at level index 4, which matches the text "3H". After Cancel no
// message is shown, and the help key stays on the dialog's page.
TEST(SetContractDialog, CancelChangesNothing) {
    DialogApp app;
    app.start();
    app.w->runMenu("mnuDealRandom");
    Game& g = app.s.game;
    g.contractText = "3H";
    g.contract = {2, 4};
    g.declarerSeat = East;
    g.dummySeat = West;
    WhenShown<frmSetContract>([&](frmSetContract& d) {
        Choose(d, {0, 0, 2, South});
        d.cancelButton()->click();
    });
    app.w->runMenu("mnuSetContract");
    EXPECT_EQ(g.contractText, "3H");
    EXPECT_EQ(g.contract, (Call{2, 4}));
    EXPECT_EQ(g.declarerSeat, East);
    EXPECT_EQ(g.dummySeat, West);
    EXPECT_EQ(g.helpKey, "SET CONTRACT");
    EXPECT_TRUE(app.view.messages.empty());
}

TEST(SetContractDialog, CaptionsAndHelpByLanguage) {
    struct Case {
        Language lang;
        const char* title;
        const char* level;
        const char* strain;
        const char* notrump;
        const char* clubs;
        const char* redoubled;
        const char* west;
        const char* cancel;
        const char* help;
        const char* helpKey;
    };
    const Case cases[] = {
        {Language::English, "Set contract", "&Level", "De&nomination", "no trump", "clubs",
         "redoubled", "West", "Cancel", "Help", "SET CONTRACT"},
        {Language::French, "Imposer le contrat", "&Niveau", "&Couleur", "sans-atout", "trèfles",
         "surcontré", "Ouest", "Annuler", "Aide", "SET CONTRACT"},
        {Language::Italian, "Imposta contratto", "&Livello", "&Seme", "senza", "fiori",
         "surcontrato", "Ovest", "Annulla", "Aiuto", "IMPOSTA IL CONTRATTO"},
    };
    for (const Case& c : cases) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        frmSetContract d(t.s);
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        // 6585 by 3330 twips at 15 twips per pixel, so the dialog is 439 by 222 pixels.
        EXPECT_EQ(d.width(), 6585 / 15);
        EXPECT_EQ(d.height(), 3330 / 15);
        EXPECT_EQ(d.fraLevel()->title().toStdString(), c.level);
        EXPECT_EQ(d.fraSuit()->title().toStdString(), c.strain);
        EXPECT_EQ(Text(d.optSuit(0)), c.notrump);
        EXPECT_EQ(Text(d.optSuit(4)), c.clubs);
        EXPECT_EQ(Text(d.optRisk(2)), c.redoubled);
        EXPECT_EQ(Text(d.optDeclarer(3)), c.west);
        EXPECT_EQ(Text(d.cancelButton()), c.cancel);
        EXPECT_EQ(Text(d.helpButton()), c.help);
        // Levels 1 to 7 from the top, whatever the language.
        EXPECT_EQ(Text(d.optLevel(6)), "1");
        EXPECT_EQ(Text(d.optLevel(0)), "7");
        EXPECT_LT(d.optLevel(6)->y(), d.optLevel(0)->y());
        EXPECT_LT(d.optSuit(4)->y(), d.optSuit(0)->y());
        d.helpButton()->click();
        ASSERT_EQ(t.view.helpPages.size(), 1u);
        EXPECT_EQ(t.view.helpPages[0], HelpPage(t.s.paths.programDir, c.lang, c.helpKey));
        EXPECT_EQ(t.s.game.helpKey, "MAIN WINDOW");
    }
}

namespace {

// Presses Step whenever the game waits for it; gives up after `limit` rounds.
std::function<void()> StepThrough(DialogApp& app, int limit) {
    // The closure holds app by reference, so it may only run while that app still exists.
    return [&app, limit] {
        Session& s = app.s;
        if (s.run.waitingForUser && s.table.playButtons[BtnStep].visible) {
            app.w->syncFromModel();
            app.w->tableWidget()->playButton(BtnStep)->click();
        }
        // Setting both stop flags lets whichever loop is running return, so a game that never ends
        // fails instead of hanging.
        if (app.view.dispatches > limit) {
            ADD_FAILURE() << "the game does not end";
            s.run.playStopped = s.run.auctionStopped = true;
        }
    };
}

}  // namespace

// With no human seat, the play runs on Step presses alone through all 13 tricks, is logged once,
// and keeps the redoubled four spades by West set beforehand.
TEST(SetContractDialog, PlayThenPlaysTheContractSet) {
    DialogApp app;
    app.start();
    Game& g = app.s.game;
    g.humanSeatPlusOne = 0;
    app.w->runMenu("mnuDealRandom");
    WhenShown<frmSetContract>([&](frmSetContract& d) {
        Choose(d, {3, 1, 2, West});
        d.okButton()->click();
    });
    app.w->runMenu("mnuSetContract");

    auto step = StepThrough(app, 20000);
    std::function<void()> pump = [&] {
        step();
        // Requeues itself until the play has stopped, so StepThrough keeps pressing Step.
        if (!app.s.run.playStopped) app.view.script.push_back(pump);
    };
    app.view.script.push_back(pump);
    app.w->button("Play")->trigger();
    EXPECT_EQ(g.tricksNS + g.tricksEW, 13);
    ASSERT_EQ(app.log.appended, 1);
    EXPECT_EQ(g.contract, (Call{1, 3}));
    EXPECT_EQ(g.declarerSeat, West);
    EXPECT_TRUE(g.doubled);
    EXPECT_TRUE(g.redoubled);
}

// While the bidding box waits for a call, Choice {5, 2, 1, East} sets two hearts doubled by East,
// Call {2, 5}. The auction stops, the box hides, and Play becomes available.
TEST(SetContractDialog, OkDuringAWaitingAuctionEndsItAndTheContractStands) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    app.w->runMenu("mnuDealRandom");
    frmHumanBid& box = *app.w->findChild<frmHumanBid*>();

    bool opened = false;
    auto step = StepThrough(app, 5000);
    std::function<void()> pump = [&] {
        step();
        if (app.s.run.auctionStopped) return;
        // Requeued before the opening check, so stepping goes on after the dialog until the
        // auction stops.
        app.view.script.push_back(pump);
        if (opened || !(app.s.run.waitingForUser && s.biddingBox.visible)) return;
        opened = true;
        WhenShown<frmSetContract>([&](frmSetContract& d) {
            Choose(d, {5, 2, 1, East});
            d.okButton()->click();
        });
        app.w->Toolbar1_ButtonClick("SetContract");
    };
    app.view.script.push_back(pump);
    app.w->runMenu("mnuStartBid");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(app.s.run.auctionStopped);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(g.callCount, 0) << "no call booked after the contract was set";
    EXPECT_EQ(g.contract, (Call{2, 5}));
    EXPECT_EQ(g.contractText, "2H");
    EXPECT_EQ(g.declarerSeat, East);
    EXPECT_TRUE(g.doubled);
    EXPECT_TRUE(app.w->button("Play")->isEnabled());
    EXPECT_EQ(g.helpKey, "START PLAY");
}

// While the play waits for South, OK sets five diamonds by North, Call {3, 2}. The play stops with
// a new playRun and nothing is logged.
TEST(SetContractDialog, OkDuringAWaitingPlayEndsIt) {
    DialogApp app;
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    app.w->runMenu("mnuDealRandom");
    g.contractText = "3NT";
    g.dummySeat = East;  // West declares; North leads, South follows
    EnablePlayCommand(s.commands);

    int run = -1;
    bool opened = false;
    auto step = StepThrough(app, 5000);
    std::function<void()> pump = [&] {
        step();
        // Stops requeueing only once the dialog has been opened and the play has stopped, so a
        // play stopped before the dialog does not end the pump early.
        if (app.s.run.playStopped && opened) return;
        app.view.script.push_back(pump);
        if (opened || s.cardInput.awaitedSeat != South) return;
        opened = true;
        run = app.s.run.playRun;
        WhenShown<frmSetContract>([&](frmSetContract& d) {
            Choose(d, {2, 3, 0, North});
            d.okButton()->click();
        });
        app.w->Toolbar1_ButtonClick("SetContract");
    };
    app.view.script.push_back(pump);
    app.w->runMenu("mnuStartPlay");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(app.s.run.playStopped);
    EXPECT_NE(app.s.run.playRun, run);
    EXPECT_EQ(app.log.appended, 0) << "the stopped play is not scored";
    EXPECT_EQ(g.contractText, "5D");
    EXPECT_EQ(g.declarerSeat, North);
    EXPECT_TRUE(app.w->button("Play")->isEnabled());
}
