/*
 * Tests how a human's card reaches the play, both on the table widget and through whole deals run
 * from the Start play command. Table builds a session and window with speech, pauses, takeback and
 * delay turned off, and puts a fixed deal on it. The tests send it real mouse and key events
 * through QTest. ClickingHuman and the watch and pump lambdas put themselves back on the fake
 * view's script each time they run, so they act again at every later step the play loop takes from
 * that script. The tests check the finished deal as soon as startPlay returns.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/play_commands.h"
#include "app/table/table_widget.h"
#include "flow/card_input.h"
#include "flow/last_deal_file.h"
#include "flow/play_loop.h"
#include "model/last_deal.h"
#include "play/apply_card.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/table_cards.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// North-South hold the majors, East-West the minors.
const std::array<std::string, 4> kDeal = {
    "AKQJT98.AKQ.2.32",  // North
    "7.J9.AKQJT9.AKQJ",  // East
    "65432.T8765..T98",  // South
    ".432.876543.7654",  // West
};

// Members are built in the order they are declared, so the session in t must come before the
// references into it, the window built on it, and the table widget taken from that window.
struct Table {
    test::TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    frmQuorvant w{t.s};
    TableWidget* table = w.tableWidget();

    Table() {
        // Session paths point at the test session's own directory, so the last-deal file and log
        // are written there.
        s.paths = Paths::At(t.dir.path());
        // Ending the program becomes a no-op, so a call to it cannot stop the test run.
        w.hooks.endProgram = [](int) {};
        w.Form_Load("");
        Settings& o = s.settings;
        // Tests that need takeback turn allowTakeback on again after construction.
        o.speechOn = false;
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 0;
        w.show();
        g.dealer = West;
        // kDeal lists the hands in the order North, East, South, West.
        test::SetHands(g, kDeal);
    }

    // A point of the widget where the picture is the topmost one.
    QPoint visiblePointOf(int picture) const {
        // Scans the card's rectangle every second pixel, row by row, and returns the first point
        // where pictureAt reports this picture, so the point lies on the topmost card. If the card
        // is fully covered, the test fails without stopping and gets the centre instead.
        const QRect r = table->toPixels(s.table.cards[picture].rect);
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (table->pictureAt({x, y}) == picture) return {x, y};
        ADD_FAILURE() << "picture " << picture << " is covered";
        return r.center();
    }
    // A free point of the table centre.
    QPoint centrePoint() const {
        // The same scan as visiblePointOf, but it looks for a point where pictureAt finds no
        // picture (a negative result).
        const QRect r = table->toPixels(s.table.tableArea);
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (table->pictureAt({x, y}) < 0) return {x, y};
        ADD_FAILURE() << "no free point in the table centre";
        return r.center();
    }

    // South's cards laid out and clickable, as in the human's turn.
    void awaitSouth() {
        // Copying the whole hands into handsInPlay makes every card of the deal count as unplayed.
        g.handsInPlay = g.hands;
        g.setSeatRing(South);
        s.redrawTable(s);
        for (SuitIndex x = 0; x < 4; ++x)
            for (const MaybeRank& c : g.hands[South][x])
                if (c.has()) s.table.cards[ImageOf(x, c.value())].enabled = true;
        // Without tableAreaEnabled, a drop on the centre chooses nothing, as
        // DropsAndPressesThatChooseNothing checks.
        s.table.tableAreaEnabled = true;
        // Pushes the model's enabled flags and layout into the widget; until then the clicks would
        // still see the old state.
        w.syncFromModel();
    }
    int chosen() const {
        const CardInput& in = s.cardInput;
        // Returns -1 while no card is chosen, and otherwise the picture index of the chosen suit
        // and rank.
        return in.cardChosen ? ImageOf(in.chosenSuit, in.chosenRank) : -1;
    }

    // The play of the deal from the Start play command, South declaring.
    void startPlay(const std::string& contract, Seat dummy) {
        // An ASSERT failure here leaves only startPlay, not the test that called it.
        ASSERT_TRUE(WriteLastDeal(s).ok());
        g.contractText = contract;
        g.dummySeat = dummy;
        EnablePlayCommand(s.commands);
        // Triggering the menu item runs the whole play loop before it returns, which is why the
        // tests can read the result right after.
        w.menuItem("mnuStartPlay")->trigger();
    }
};

// Rank indexes count down from the ace at 0, so the 5 is 9, the 6 is 8 and the ten is 4. All three
// cards are South's: spades 65432 and clubs T98.
const int kSpade5 = ImageOf(Spades, 9), kSpade6 = ImageOf(Spades, 8), kClubT = ImageOf(Clubs, 4);

TEST(CardInputOnTable, MouseReachesTheCardUnderThePointer) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        bool doubleClick;
        bool dropOnCentre;  // else released where pressed
        bool modifyMode;
        int expected;  // -1: nothing chosen
    };
    // A left press chooses a card outright, but in modify mode only a drag to the centre does. A
    // right button needs a drop on the centre or a double-click.
    const Case cases[] = {
        {"left press", Qt::LeftButton, false, false, false, kSpade5},
        {"right press, released on the card", Qt::RightButton, false, false, false, -1},
        {"right drag to the centre", Qt::RightButton, false, true, false, kSpade5},
        {"left drag to the centre in modify mode", Qt::LeftButton, false, true, true, kSpade5},
        {"left press in modify mode", Qt::LeftButton, false, false, true, -1},
        {"right double-click", Qt::RightButton, true, false, false, kSpade5},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Table, so a card chosen in one case cannot carry into the next.
        Table x;
        x.awaitSouth();
        x.s.cardInput.modifyMode = c.modifyMode;
        const QPoint p = x.visiblePointOf(kSpade5);
        if (c.doubleClick) {
            QTest::mouseDClick(x.table, c.button, {}, p);
        } else {
            QTest::mousePress(x.table, c.button, {}, p);
            QTest::mouseRelease(x.table, c.button, {}, c.dropOnCentre ? x.centrePoint() : p);
        }
        EXPECT_EQ(x.chosen(), c.expected) << c.what;
        // Once the mouse is released, no picture may be left in the dragged state.
        EXPECT_EQ(x.table->draggedPicture(), -1) << c.what;
    }
}

// The three steps share one table, and each relies on the steps before it having left nothing
// chosen.
TEST(CardInputOnTable, DropsAndPressesThatChooseNothing) {
    Table x;
    x.awaitSouth();
    // Dropped on another card: back where it started.
    QTest::mousePress(x.table, Qt::RightButton, {}, x.visiblePointOf(kSpade5));
    QTest::mouseRelease(x.table, Qt::RightButton, {}, x.visiblePointOf(kClubT));
    EXPECT_EQ(x.chosen(), -1);
    // The centre takes no card while no card is awaited.
    x.s.table.tableAreaEnabled = false;
    QTest::mousePress(x.table, Qt::RightButton, {}, x.visiblePointOf(kSpade5));
    QTest::mouseRelease(x.table, Qt::RightButton, {}, x.centrePoint());
    EXPECT_EQ(x.chosen(), -1);
    // A disabled picture does not take the mouse.
    x.s.table.cards[kSpade6].enabled = false;
    QTest::mouseClick(x.table, Qt::LeftButton, {}, x.visiblePointOf(kSpade6));
    EXPECT_EQ(x.chosen(), -1);
}

TEST(CardInputOnTable, WhereCardsOverlapTheTopmostTakesTheClick) {
    Table x;
    x.awaitSouth();
    const QRect six = x.table->toPixels(x.s.table.cards[kSpade6].rect);
    const QRect five = x.table->toPixels(x.s.table.cards[kSpade5].rect);
    const QRect both = six.intersected(five);
    // The test only means something if the two cards overlap on screen.
    ASSERT_FALSE(both.isEmpty());
    for (const auto& [under, over] : {std::pair{kSpade6, kSpade5}, std::pair{kSpade5, kSpade6}}) {
        x.s.table.raise(over);
        // The choice is cleared between rounds, so the second click is checked on its own.
        x.s.cardInput = {};
        QTest::mouseClick(x.table, Qt::LeftButton, {}, both.center());
        EXPECT_EQ(x.chosen(), over) << under;
    }
}

// A button with keyboard focus must not swallow the keys that move the card mark.
TEST(CardInputOnTable, KeysReachTheWalkWhileAButtonHasTheFocus) {
    Table x;
    x.awaitSouth();
    QPushButton* hint = x.table->playButton(BtnHint);
    x.s.table.playButtons[BtnHint].visible = x.s.table.playButtons[BtnHint].enabled = true;
    x.w.syncFromModel();
    // The window is made active and its events are processed before the focus is set, so setFocus
    // takes effect; the ASSERT confirms that it did.
    QApplication::setActiveWindow(&x.w);
    QApplication::processEvents();
    hint->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), hint);
    QWidget* target = hint;
    // Cursor on South's 6 of spades; Page Down walks to the 5, marked.
    QTest::keyClick(target, Qt::Key_PageDown);
    EXPECT_EQ(x.s.cardInput.markedCard, kSpade5);
    EXPECT_EQ(x.chosen(), -1);
    QTest::keyClick(target, Qt::Key_Home);
    EXPECT_EQ(x.s.cardInput.markedCard, kSpade6);
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(x.chosen(), kSpade6);
}

// Return and Enter both map to 13, and letters and digits map to their character codes (A to 65, 7
// to 55). A key with no entry, such as F5, gives 0.
TEST(CardInputOnTable, VirtualKeys) {
    const std::pair<int, int> cases[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33}, {Qt::Key_Home, 36},  {Qt::Key_Up, 38},    {Qt::Key_Down, 40},
        {Qt::Key_A, 65},      {Qt::Key_7, 55},     {Qt::Key_F5, 0},
    };
    for (auto [qt, vk] : cases) EXPECT_EQ(VirtualKeyOf(qt), vk) << qt;
}

// The human's cards are clicked on the table whenever the play loop waits for one.
struct ClickingHuman {
    Table& x;
    // Records every click so the test can later look for each card in the trick records.
    std::vector<std::pair<Seat, int>> clicked;  // seat, picture
    std::function<void()> turn;
    // Picks a card of another suit first when it can revoke, once.
    bool tryRevoke = false;
    // revokePicture stays -1 until a revoke is tried. revokeStillHeld stays -1 until the next turn
    // after that try, when it takes HoldsCard's answer; the test expects 1.
    int revokePicture = -1, revokeTrick = 0, revokeStillHeld = -1;
    Seat revokeSeat = NoSeat;
    bool claimAtFirstTurn = false;
    bool takebackOnce = false;
    int takebacks = 0, steps = 0;
    bool hintFocused = false;  // at the first turn

    // turn runs act and then queues itself again, so pushing it once keeps it running for the
    // whole deal.
    explicit ClickingHuman(Table& table) : x(table) {
        turn = [this] {
            act();
            x.t.view.script.push_back(turn);
        };
        x.t.view.script.push_back(turn);
    }
    // The queued turn holds this, so the script is cleared before the object goes away.
    ~ClickingHuman() { x.t.view.script.clear(); }

    void act() {
        // A wait with Step showing is answered by Step. When takebackOnce is set, the first such
        // wait is answered by Takeback instead.
        if (x.s.run.waitingForUser && x.s.table.playButtons[BtnStep].visible) {
            x.w.syncFromModel();
            if (takebackOnce && takebacks == 0) {
                // The Claim picture is set to 27 first, so TakebackAndStepButtonsOnTheTable can
                // see it return to 12.
                x.w.setButtonPicture("Claim", 27);
                x.table->playButton(BtnTakeback)->click();
                ++takebacks;
            } else {
                x.table->playButton(BtnStep)->click();
                ++steps;
            }
            return;
        }
        const CardInput& in = x.s.cardInput;
        const Seat seat = in.awaitedSeat;
        // Nothing is clicked unless a seat is awaited (the seat is negative otherwise) and its
        // card has not been chosen yet, so each wait gets exactly one click.
        if (seat < 0 || in.cardChosen) return;
        if (clicked.empty()) {
            x.w.syncFromModel();
            // The focus is read only at the first turn, after the model has been synced.
            hintFocused = QApplication::focusWidget() == x.table->playButton(BtnHint);
        }
        const Game& g = x.g;
        // Claim is clicked before the card, yet the card is still clicked;
        // ClaimFromTheToolbarLetsTheEngineFinish expects this single click.
        if (claimAtFirstTurn && clicked.empty()) x.w.Toolbar1_ButtonClick("Claim");
        if (revokePicture >= 0 && revokeStillHeld < 0)
            revokeStillHeld = HoldsCard(g, revokeSeat, revokePicture / 13, revokePicture % 13);
        // trickNumber counts from 1. A position above 0 means cards are already on the trick, so
        // the led suit is known; otherwise nothing has been led.
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        const SuitIndex led = t.position > 0 ? t.suitLed : NoSuit;
        int follow = -1, revoke = -1;
        // For each suit, the first card still held is taken. It counts as following if nothing was
        // led, if it is in the led suit, or if the seat is void in that suit. The first card that
        // follows is kept in follow, and the first that does not in revoke. If the seat is void in
        // the led suit, every card follows and revoke stays -1.
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            const MaybeRank c = g.handsInPlay[seat][suit][0];
            if (!c.has()) continue;
            const bool follows = led < 0 || suit == led || g.lengthInPlay(seat, led) == 0;
            int& slot = follows ? follow : revoke;
            if (slot < 0) slot = ImageOf(suit, c.value());
        }
        int picture = follow;
        // A revoke is tried only once, and only when one is possible; the seat and trick are
        // recorded for the checks that follow.
        if (tryRevoke && revokePicture < 0 && revoke >= 0) {
            picture = revokePicture = revoke;
            revokeSeat = seat;
            revokeTrick = g.trickNumber;
        }
        QTest::mouseClick(x.table, Qt::LeftButton, {}, x.visiblePointOf(picture));
        clicked.emplace_back(seat, picture);
    }
};

bool PlayedBy(const Game& g, Seat seat, int picture) {
    // A negative suitBySeat means the seat has not played to that trick.
    for (const TrickRecord& t : g.trickRecords)
        if (t.suitBySeat[seat] >= 0 && ImageOf(t.suitBySeat[seat], t.rankBySeat[seat]) == picture)
            return true;
    return false;
}

TEST(HumanPlaysADeal, SouthDeclaresAndClicksEveryCardOfBothHands) {
    Table x;
    // The window is made active so the focus check at the first turn is meaningful.
    QApplication::setActiveWindow(&x.w);
    QApplication::processEvents();
    ClickingHuman human(x);
    x.startPlay("4S", North);
    EXPECT_TRUE(human.hintFocused);
    EXPECT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
    EXPECT_EQ(x.t.log.appended, 1);
    EXPECT_TRUE(x.s.run.playStopped);
    EXPECT_TRUE(x.w.menuItem("mnuStartPlay")->isEnabled());
    EXPECT_FALSE(x.w.button("Claim")->isEnabled());
    bool north = false, south = false;
    // Both North, as dummy, and South must have been clicked, since the declaring human plays both
    // hands.
    for (auto [seat, picture] : human.clicked) {
        EXPECT_TRUE(PlayedBy(x.g, seat, picture)) << seat << " " << picture;
        north |= seat == North;
        south |= seat == South;
    }
    EXPECT_TRUE(north && south);
    EXPECT_TRUE(x.t.view.messages.empty());
}

TEST(HumanPlaysADeal, RevokeRefusedAndTheCardStays) {
    Table x;
    ClickingHuman human(x);
    human.tryRevoke = true;
    x.startPlay("4S", North);
    ASSERT_GE(human.revokePicture, 0);
    ASSERT_EQ(x.t.view.messages.size(), 1u);
    // The message names the led suit by callWords at led + 1, so callWords is indexed one past the
    // suit.
    const SuitIndex led = x.g.trickRecords[human.revokeTrick - 1].suitLed;
    EXPECT_EQ(x.t.view.messages.front().first,
              "you must play " + WordsFor(Language::English).callWords[led + 1]);
    // Only the refused revoke was checked, so this and the led card below show that the revoke
    // card stayed in the hand and a card of the led suit was played instead.
    EXPECT_EQ(human.revokeStillHeld, 1);
    const TrickRecord& t = x.g.trickRecords[human.revokeTrick - 1];
    EXPECT_EQ(t.suitBySeat[human.revokeSeat], led);
    EXPECT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
}

TEST(HumanPlaysADeal, TakebackAndStepButtonsOnTheTable) {
    Table x;
    x.s.settings.allowTakeback = true;
    ClickingHuman human(x);
    human.takebackOnce = true;
    x.startPlay("4S", North);
    EXPECT_EQ(human.takebacks, 1);
    EXPECT_EQ(human.steps, 13);  // 14 waits, the first trick twice; one answered by Takeback
    EXPECT_EQ(x.w.buttonPicture("Claim"), 12);
    EXPECT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
    EXPECT_EQ(x.t.log.appended, 1);
}

TEST(HumanPlaysADeal, ClaimFromTheToolbarLetsTheEngineFinish) {
    Table x;
    ClickingHuman human(x);
    human.claimAtFirstTurn = true;
    x.startPlay("4S", North);
    // The card awaited when Claim came is still the human's; the engine plays the rest.
    EXPECT_EQ(human.clicked.size(), 1u);
    EXPECT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
    EXPECT_EQ(x.t.log.appended, 1);
    // Claim's picture is still 27 after the engine finished the deal.
    EXPECT_EQ(x.w.buttonPicture("Claim"), 27);
}

// Every card still in a hand shows its index: the corner of its picture is not
// covered by another card.
int CoveredIndexes(Table& x) {
    // Counts the cards still held whose point 3 pixels in from the top-left corner shows another
    // picture or no picture at all.
    int covered = 0;
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (const MaybeRank& c : x.g.handsInPlay[seat][suit]) {
                if (!c.has()) continue;
                const int picture = ImageOf(suit, c.value());
                const QRect r = x.table->toPixels(x.s.table.cards[picture].rect);
                if (x.table->pictureAt(r.topLeft() + QPoint(3, 3)) != picture) ++covered;
            }
    return covered;
}

TEST(HumanPlaysADeal, TakebackWithEveryHandShownBringsTheCardsBackFaceUp) {
    Table x;
    x.s.settings.allowTakeback = true;
    ClickingHuman human(x);
    human.takebackOnce = true;
    bool shown = false, checked = false;
    // watch queues itself again first, so it keeps running even when it returns early.
    std::function<void()> watch = [&] {
        x.t.view.script.push_back(watch);
        // Every hand is shown once, while the play is running.
        if (!shown && !x.s.run.playStopped) {
            shown = true;
            x.w.Toolbar1_ButtonClick("Show");
            EXPECT_TRUE(x.s.table.showAll);
        }
        // The check runs once: after the first takeback, and while East has not yet played again
        // to trick 1.
        if (checked || human.takebacks != 1 || x.g.trickRecords[0].suitBySeat[East] >= 0) return;
        // Trick 1 is back in the hands, before it is played again.
        checked = true;

        x.w.syncFromModel();
        for (Seat seat = 0; seat < 4; ++seat) {
            // With every hand shown, no back picture of the first trick may stay visible.
            EXPECT_FALSE(x.s.table.cards[BackOf(x.g, seat, 1)].visible) << "back of " << seat;
            for (SuitIndex suit = 0; suit < 4; ++suit)
                for (const MaybeRank& c : x.g.handsInPlay[seat][suit])
                    if (c.has()) {
                        EXPECT_TRUE(x.s.table.cards[ImageOf(suit, c.value())].visible)
                            << "seat " << seat << " suit " << suit << " rank " << c.value();
                    }
        }
        EXPECT_EQ(CoveredIndexes(x), 0);
    };
    x.t.view.script.push_back(watch);
    x.startPlay("4S", North);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(checked);
    EXPECT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
}

TEST(HumanPlaysADeal, ClaimAgainRestoresThePaceWithinTheDeal) {
    Table x;
    ClickingHuman human(x);
    human.claimAtFirstTurn = true;
    int claimedAgainAt = 0;
    std::function<void()> watch = [&] {
        x.t.view.script.push_back(watch);
        // Claim is clicked a second time only at the first step where the play runs without pace
        // and has not stopped.
        if (claimedAgainAt > 0 || x.s.run.playPaced || x.s.run.playStopped) return;
        claimedAgainAt = x.g.trickNumber;
        x.w.Toolbar1_ButtonClick("Claim");
    };
    x.t.view.script.push_back(watch);
    x.startPlay("4S", North);
    ASSERT_GT(claimedAgainAt, 0);
    // The second Claim must act within the first two tricks, not wait until the deal ends.
    EXPECT_LE(claimedAgainAt, 2) << "the second Claim waited for the end of the deal";
    // The human plays again at the normal pace.
    EXPECT_GT(human.clicked.size(), 1u);
    EXPECT_EQ(x.w.buttonPicture("Claim"), 12);
    EXPECT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
    EXPECT_EQ(x.t.log.appended, 1);
}

TEST(ComputerPlaysADeal, WonTricksLieInOneRowWithoutAHumanSeat) {
    Table x;
    // With no human seat, the engine plays every hand.
    x.g.humanSeatPlusOne = 0;
    // South as dummy makes North the declarer, so East, on North's left, is on lead.
    x.startPlay("3NT", South);  // North declares: East leads from its diamonds
    ASSERT_EQ(x.g.tricksNS + x.g.tricksEW, 13);
    int byEast = 0;
    for (int t = 1; t <= 13; ++t) {
        const Seat winner = x.g.trickRecords[t - 1].winningSeat;
        byEast += winner == East ? 1 : 0;
        // Each trick has four back pictures, and the last of each group is checked; for trick 5
        // that is kFirstBack plus 19. Every one of them must lie at trickRowTop whoever won the
        // trick.
        const CardPicture& back = x.s.table.cards[kFirstBack + 4 * (t - 1) + 3];
        EXPECT_TRUE(back.visible) << "trick " << t;
        EXPECT_EQ(back.rect.top, x.s.geometry.trickRowTop) << "trick " << t << " won by " << winner;
    }
    // East must win some tricks, so the row really holds tricks of both sides.
    ASSERT_GT(byEast, 0);
}

TEST(CardInputOnTable, TheKeyboardMarkGoesWithItsCard) {
    struct Case {
        const char* what;
        bool enter;  // else ReDeal while the card is marked
    };
    for (const Case& c : {Case{"Enter plays the marked card", true}, Case{"ReDeal", false}}) {
        Table x;
        QApplication::setActiveWindow(&x.w);
        QApplication::processEvents();
        int marked = -1, markAfter = -2;
        bool done = false;
        // pump queues itself again first and captures the test's locals by reference.
        std::function<void()> pump = [&] {
            x.t.view.script.push_back(pump);
            const CardInput& in = x.s.cardInput;
            if (done) return;
            // At the first wait for a human card, Page Down is pressed up to 13 times until the
            // marked card may legally be played to the trick.
            if (marked < 0 && in.awaitedSeat >= 0 && !in.cardChosen) {
                x.w.syncFromModel();
                // Keys go to the focus widget, or to the window when nothing has focus.
                QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &x.w;
                // Walk to a card that follows suit.
                const Game& g = x.g;
                const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
                const SuitIndex led = t.position > 0 ? t.suitLed : NoSuit;
                for (int walk = 0; walk < 13; ++walk) {
                    QTest::keyClick(keys, Qt::Key_PageDown);
                    const int suit = in.markedCard / 13;
                    if (in.markedCard >= 0 &&
                        (led < 0 || suit == led || g.lengthInPlay(in.awaitedSeat, led) == 0))
                        break;
                }
                marked = in.markedCard;
                if (c.enter) {
                    QTest::keyClick(keys, Qt::Key_Return);
                    return;
                }
                // ReDeal comes while the card is still marked, and the mark is read right after
                // it.
                x.w.Toolbar1_ButtonClick("ReDeal");
                done = true;
                markAfter = in.markedCard;
                return;
            }
            // After Enter, the first step with no seat awaited reads the mark, and only then is
            // ReDeal clicked.
            if (marked >= 0 && in.awaitedSeat < 0) {
                // The card is played, or the deal laid out again.
                done = true;
                markAfter = in.markedCard;
                if (c.enter) x.w.Toolbar1_ButtonClick("ReDeal");
            }
        };
        x.t.view.script.push_back(pump);
        x.startPlay("4S", North);
        // The script is cleared before pump and the locals it captures go out of scope.
        x.t.view.script.clear();
        ASSERT_GE(marked, 0) << c.what;
        EXPECT_TRUE(done) << c.what;
        // Whether the card was played or the deal was laid out again, the mark must be gone.
        EXPECT_EQ(markAfter, -1) << c.what;
        EXPECT_EQ(x.s.cardInput.markedCard, -1) << c.what;
    }
}

}  // namespace
