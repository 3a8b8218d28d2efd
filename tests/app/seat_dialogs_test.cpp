/*
 * Drives the Human seat, card-back and Set dealer dialogs through the main window's toolbar
 * buttons and menu items, then checks what each choice leaves in the game, the settings file, the
 * help key and the enabled commands. WhenShown is always registered before the trigger: its
 * callback runs once the modal dialog appears, clicks options and then OK, Cancel or Help, and the
 * test inspects the state after the trigger returns. Some tests pump a script of steps while a
 * play waits for South's card, so a dialog opens in the middle of a running play. Caption tests
 * build the dialogs directly on a test session, one language at a time. ShownBack reads the drawn
 * table to tell which card-back design actually reaches the screen.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/dialogs/card_back_dialog.h"
#include "app/dialogs/human_seat_dialog.h"
#include "app/dialogs/set_dealer_dialog.h"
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

void Click(QAbstractButton* b) { b->click(); }

std::string Text(const QAbstractButton* b) { return b->text().toStdString(); }

// The bidding-box dialog is a child of the main window, so its Hint button can be read after the
// Human dialog has changed the seats.
frmHumanBid& Box(DialogApp& app) { return *app.w->findChild<frmHumanBid*>(); }

}  // namespace

// For each language, picking All sets allHuman but leaves the seat number alone, and the box's
// Hint button shows the Takeback caption instead. Picking a seat afterwards clears All, and none
// of this is written to the settings file.
TEST(HumanSeatDialog, AllIsKeptBesideTheSeatAndSetsTheBoxCaption) {
    struct Case {
        Language lang;
        const char* title;
        const char* all;
        const char* takeback;
        const char* hint;
    };
    // Option indexes, as CaptionsByLanguage below lays them out: 0 no human, 1 to 4 North to West,
    // 5 All.
    const Case cases[] = {
        {Language::English, "Set human player", "All", "&Takeback", "&Hint"},
        {Language::French, "Configuration jouer humain", "Tous", "&Arrière", "&Avis"},
        {Language::Italian, "Imposta giocatore", "Tutti", "&Indietro", "&Computer"},
    };
    for (const Case& c : cases) {
        DialogApp app;
        app.start([&](Settings& o) { o.language = c.lang; });
        Game& g = app.s.game;
        // The session starts with seat 3, South in the 1-to-4 order, which the dialog's option 3
        // must show checked.
        ASSERT_EQ(g.humanSeatPlusOne, 3);
        // Snapshot of the settings file from before both dialogs, compared at the end to show that
        // the seat choice is not saved.
        const std::string file = test::ReadFile(app.s.paths.settingsFile());
        WhenShown<frmSet>([&](frmSet& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), c.title);
            EXPECT_EQ(Text(d.optHuman(5)), c.all);
            EXPECT_TRUE(d.optHuman(3)->isChecked());
            // Checked while the dialog is open: the help key switches to the Human dialog's page
            // only for as long as it is shown.
            EXPECT_EQ(g.helpKey, "HUMAN PLAYER");
            Click(d.optHuman(5));
            Click(d.okButton());
        });
        // The toolbar button here and the menu item below both reach the same dialog.
        app.w->button("Human")->trigger();
        EXPECT_TRUE(g.allHuman);
        EXPECT_EQ(g.humanSeatPlusOne, 3) << "the seat stays beside All";
        EXPECT_EQ(Text(Box(app).cmdHint()), c.takeback);

        // Reopened, the dialog shows All; a seat then clears it.
        WhenShown<frmSet>([&](frmSet& d) {
            EXPECT_TRUE(d.optHuman(5)->isChecked());
            EXPECT_FALSE(d.optHuman(3)->isChecked());
            Click(d.optHuman(1));
            Click(d.okButton());
        });
        app.w->menuItem("mnuHuman")->trigger();
        EXPECT_FALSE(g.allHuman);
        EXPECT_EQ(g.humanSeatPlusOne, 1);
        EXPECT_EQ(Text(Box(app).cmdHint()), c.hint);
        EXPECT_EQ(g.helpKey, "HUMAN PLAYER");
        EXPECT_EQ(test::ReadFile(app.s.paths.settingsFile()), file) << "nothing saved";
    }
}

// Option 0 gives seat 0. On reopening, Help followed by Cancel discards the All click, and exactly
// one help page is opened.
TEST(HumanSeatDialog, NoHumanCancelAndHelp) {
    DialogApp app;
    app.start([](Settings& o) { o.language = Language::Italian; });
    Game& g = app.s.game;
    WhenShown<frmSet>([&](frmSet& d) {
        Click(d.optHuman(0));
        Click(d.okButton());
    });
    app.w->runMenu("mnuHuman");
    EXPECT_EQ(g.humanSeatPlusOne, 0);

    WhenShown<frmSet>([&](frmSet& d) {
        EXPECT_TRUE(d.optHuman(0)->isChecked());
        Click(d.optHuman(5));
        Click(d.helpButton());
        EXPECT_TRUE(d.isVisible()) << "Help leaves the dialog open";
        Click(d.cancelButton());
    });
    app.w->runMenu("mnuHuman");
    EXPECT_EQ(g.humanSeatPlusOne, 0);
    EXPECT_FALSE(g.allHuman);
    ASSERT_EQ(app.view.helpPages.size(), 1u);
    // The help page is looked up under the Italian key, because the session language is Italian.
    EXPECT_EQ(app.view.helpPages[0],
              HelpPage(app.s.paths.programDir, Language::Italian, "GIOCATORE UMANO"));
    // Once the dialog closes, the help key returns to the main window's, even after Cancel.
    EXPECT_EQ(g.helpKey, "MAIN WINDOW");
}

namespace {

// Which of the nine backs the table draws for its face-down cards: the one
// whose picture, scaled as the table scales it, is nearest in colour to what
// the table shows of a face-down card.
int ShownBack(DialogApp& app) {
    TableWidget* table = app.w->tableWidget();
    const QImage shot = table->grab().toImage();
    CardPictures backs(app.s.paths.programDir / "cards");
    // Only the first back picture that is visible and shows at least 200 topmost pixels is judged;
    // that one design answers for all face-down cards.
    for (int i = kFirstBack; i < kCardPictures; ++i) {
        if (!app.s.table.cards[i].visible) continue;
        const QRect r = table->toPixels(app.s.table.cards[i].rect);
        std::vector<QPoint> seen;
        // Keeps the pixels where this back is the topmost picture and which lie inside the grab,
        // so overlapping cards and the edge of the widget do not mix other colours into the mean.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (table->pictureAt({x, y}) == i && shot.rect().contains(x, y))
                    seen.emplace_back(x, y);
        // A card that is mostly covered gives too few pixels for a fair colour mean, so the next
        // back is tried.
        if (seen.size() < 200) continue;
        // Averages red, green and blue over the same points in both images. The shift moves table
        // coordinates into the scaled picture, whose origin sits at the card's top-left corner.
        auto mean = [&](const QImage& image, QPoint shift) {
            double red = 0, green = 0, blue = 0;
            for (QPoint p : seen) {
                const QColor c = image.pixelColor(p - shift);
                red += c.red();
                green += c.green();
                blue += c.blue();
            }
            const double n = static_cast<double>(seen.size());
            return std::array<double, 3>{red / n, green / n, blue / n};
        };
        const auto shown = mean(shot, {0, 0});
        int best = -1;
        double bestDistance = 1e9;
        // Each of the nine designs is scaled to the card's size, and the one whose mean colour has
        // the smallest RGB distance wins. The strict comparison keeps the lower design on a tie.
        for (int design = 0; design < 9; ++design) {
            const QImage scaled = backs.back(design).scaled(r.size()).toImage();
            const auto m = mean(scaled, r.topLeft());
            const double d = std::hypot(m[0] - shown[0], m[1] - shown[1], m[2] - shown[2]);
            if (d < bestDistance) {
                bestDistance = d;
                best = design;
            }
        }
        return best;
    }
    // Reached when no back is visible with enough pixels, for example before any deal.
    ADD_FAILURE() << "no face-down card in sight";
    return -1;
}

}  // namespace

// The settings file is deleted after start, so its presence afterwards proves that OK saves even
// when no back was clicked.
TEST(CardBackDialog, OkWithoutAClickKeepsTheBackAndSaves) {
    DialogApp app;
    app.start([](Settings& o) { o.cardBack = 4; });
    std::filesystem::remove(app.s.paths.settingsFile());
    WhenShown<frmOptions>([&](frmOptions& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Set deck");
        EXPECT_EQ(d.label()->text().toStdString(), "Deck");
        EXPECT_EQ(app.s.game.helpKey, "OPTIONS");
        // None of the nine pictures carries a border when the dialog opens, even though design 4
        // is the current back.
        for (int i = 0; i < 9; ++i) {
            EXPECT_FALSE(d.bordered(i)) << i;
            EXPECT_TRUE(d.image(i)->isVisible()) << i;
            EXPECT_FALSE(d.image(i)->pixmap().isNull()) << i;
        }
        // Top row 8, 0, 2, 1, 3; the bottom row starts one place in: 7, 6, 5, 4.
        EXPECT_LT(d.image(8)->x(), d.image(0)->x());
        EXPECT_LT(d.image(1)->x(), d.image(3)->x());
        EXPECT_EQ(d.image(8)->y(), d.image(3)->y());
        EXPECT_GT(d.image(7)->y(), d.image(8)->y());
        EXPECT_EQ(d.image(7)->x(), d.image(0)->x());
        EXPECT_EQ(d.image(4)->x(), d.image(3)->x());
        Click(d.okButton());
    });
    app.w->button("Decks")->trigger();
    EXPECT_EQ(app.s.settings.cardBack, 4);
    ASSERT_TRUE(std::filesystem::exists(app.s.paths.settingsFile()));
    EXPECT_EQ(app.saved().cardBack, 4);
    EXPECT_EQ(app.s.game.helpKey, "Main window");
}

// Two clicks in a row leave only the last one bordered. That choice reaches the settings, the
// saved file, the table model and the drawn cards, starting from design 0 after a random deal.
TEST(CardBackDialog, TheSecondClickWinsAndReachesTheTable) {
    DialogApp app;
    app.start();
    app.w->show();
    app.w->runMenu("mnuDealRandom");
    EXPECT_EQ(ShownBack(app), 0);

    WhenShown<frmOptions>([&](frmOptions& d) {
        QTest::mouseClick(d.image(2), Qt::LeftButton);
        QTest::mouseClick(d.image(7), Qt::LeftButton);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(d.bordered(i), i == 7) << i;
        Click(d.okButton());
    });
    app.w->runMenu("mnuDecks");
    EXPECT_EQ(app.s.settings.cardBack, 7);
    EXPECT_EQ(app.saved().cardBack, 7);
    EXPECT_EQ(app.s.table.cardBack, 7);
    EXPECT_EQ(ShownBack(app), 7);

    // The highlight is remembered but not drawn at the next opening.
    WhenShown<frmOptions>([&](frmOptions& d) {
        for (int i = 0; i < 9; ++i) EXPECT_FALSE(d.bordered(i)) << i;
        QTest::mouseClick(d.image(5), Qt::LeftButton);
        // Calling the OK handler directly commits the choice just as clicking OK does.
        d.cmdOK_Click();
    });
    app.w->runMenu("mnuDecks");
    EXPECT_EQ(app.s.settings.cardBack, 5);
}

// The dialog is built straight on a test session. The OK caption is the same in every language.
TEST(CardBackDialog, CaptionsByLanguage) {
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Language::French, "Choisir le jeu de cartes", "Jeu"},
        {Language::Italian, "Scegli il mazzo di carte", "Mazzo"},
    };
    for (const auto& [lang, title, label] : cases) {
        test::TestSession t;
        t.s.settings.language = lang;
        int selection = 0;
        frmOptions d(t.s, selection, {});
        EXPECT_EQ(d.windowTitle().toStdString(), title);
        EXPECT_EQ(d.label()->text().toStdString(), label);
        EXPECT_EQ(Text(d.okButton()), "OK");
    }
}

// The dealer is East and the first caller West, so each radio group must show its own seat
// checked. Option index 3 is West in both groups.
TEST(DealerDialog, CaptionsByLanguage) {
    struct Case {
        Language lang;
        const char* title;
        const char* dealer;
        const char* caller;
        const char* west;
        const char* cancel;
        const char* help;
    };
    const Case cases[] = {
        {Language::English, "Set dealer", "&Dealer", "D&eclarer", "West", "Cancel", "Help"},
        {Language::French, "Configuration donneur", "&Donneur", "&Ench.jouées par", "Ouest",
         "Annuler", "Aide"},
        {Language::Italian, "Imposta mazziere", "Dà le &carte", "&Dichiara", "Ovest", "Annulla",
         "Aiuto"},
    };
    for (const Case& c : cases) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        t.s.game.dealer = East;
        t.s.game.firstCaller = West;
        frmSetDealer d(t.s);
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        EXPECT_EQ(d.fraDealer()->title().toStdString(), c.dealer);
        EXPECT_EQ(d.fraDeclarer()->title().toStdString(), c.caller);
        EXPECT_EQ(Text(d.optDealer(3)), c.west);
        EXPECT_EQ(Text(d.optDeclarer(3)), c.west);
        EXPECT_EQ(Text(d.cancelButton()), c.cancel);
        EXPECT_EQ(Text(d.helpButton()), c.help);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.optDealer(i)->isChecked(), i == East);
            EXPECT_EQ(d.optDeclarer(i)->isChecked(), i == West);
        }
        // Only Italian has its own help key; French opens its page under the English key SET
        // DEALER.
        d.cmdHelp_Click();
        EXPECT_EQ(t.view.helpPages.back(),
                  HelpPage(t.s.paths.programDir, c.lang,
                           c.lang == Language::Italian ? "IMPOSTA IL MAZZIERE" : "SET DEALER"));
        EXPECT_EQ(t.s.game.helpKey, "MAIN WINDOW");
    }
}

// The declarer is moved off the first caller and the deal commands are disabled beforehand, so
// that an unchanged OK can be seen to put the declarer back, clear both pending values (-1 for
// none) and re-enable Deal, Conditioned, ReDeal and Change constraints, all without replaying the
// auction.
TEST(DealerDialog, UnchangedOkReplaysNothingAndEnablesTheDealCommands) {
    DialogApp app;
    app.start();
    app.w->runMenu("mnuDealRandom");
    Game& g = app.s.game;
    const int run = app.s.run.auctionRun;
    const Seat caller = g.firstCaller;
    g.declarerSeat = NextSeat(caller);
    DisableDealCommand(app.s.commands);
    DisableConditionedCommands(app.s.commands);
    DisableReDealCommand(app.s.commands);
    WhenShown<frmSetDealer>([&](frmSetDealer& d) { Click(d.okButton()); });
    app.w->button("SetDealer")->trigger();
    EXPECT_EQ(app.s.run.auctionRun, run) << "nothing replayed";
    EXPECT_EQ(g.pendingDealer, -1);
    EXPECT_EQ(g.pendingFirstCaller, -1);
    EXPECT_EQ(g.declarerSeat, caller);
    for (const char* key : {"Deal", "Conditioned", "ReDeal"})
        EXPECT_TRUE(app.w->button(key)->isEnabled()) << key;
    EXPECT_TRUE(app.w->menuItem("mnuChangeConstraints")->isEnabled());
}

TEST(DealerDialog, NewFirstCallerAloneReplaysWithTheSameDealer) {
    DialogApp app;
    app.start();
    app.w->runMenu("mnuDealRandom");
    Game& g = app.s.game;
    const auto deck = g.deck;
    const Seat dealer = g.dealer;
    // Two seats on from the current first caller, so the new caller always differs from it.
    const Seat caller = NextSeat(NextSeat(g.firstCaller));
    const int run = app.s.run.auctionRun;
    WhenShown<frmSetDealer>([&](frmSetDealer& d) {
        Click(d.optDeclarer(caller));
        Click(d.okButton());
    });
    app.w->runMenu("mnuSetDealer");
    // A larger auctionRun means the auction was replayed. The deck and the dealer stay the same,
    // and only the first caller changes.
    EXPECT_GT(app.s.run.auctionRun, run) << "the deal laid out again";
    EXPECT_EQ(g.dealer, dealer);
    EXPECT_EQ(g.firstCaller, caller);
    EXPECT_EQ(g.pendingFirstCaller, -1);
    EXPECT_EQ(g.deck, deck);
    EXPECT_TRUE(app.w->button("Bid")->isEnabled());
}

// While the play waits for South's card, Set dealer opens from the toolbar.
TEST(DealerDialog, DuringAWaitingPlay) {
    // The first round opens the dialog and presses OK without a change, and the running play keeps
    // going until ReDeal ends it. The second round changes the dealer, which stops the play by
    // itself.
    for (const bool change : {false, true}) {
        DialogApp app;
        app.start();
        Session& s = app.s;
        Game& g = s.game;
        app.w->runMenu("mnuDealRandom");
        const auto deck = g.deck;
        ASSERT_NE(g.firstCaller, West) << "the first caller must differ from the declarer";
        g.contractText = "3NT";
        g.dummySeat = East;  // West declares; North leads, South follows
        EnablePlayCommand(s.commands);
        app.w->syncFromModel();

        int run = -1;
        bool opened = false;
        // Pushes itself back onto the script and presses Step whenever the game waits for it,
        // until South's card is awaited. The 5000-dispatch cap stops the play, so runMenu below
        // cannot loop forever. After the dialog has been opened once, it stops requeueing.
        std::function<void()> pump = [&] {
            if (app.s.run.waitingForUser && s.table.playButtons[BtnStep].visible) {
                app.w->syncFromModel();
                app.w->tableWidget()->playButton(BtnStep)->click();
            }
            if (s.cardInput.awaitedSeat != South || opened) {
                if (app.view.dispatches < 5000)
                    app.view.script.push_back(pump);
                else
                    app.s.run.playStopped = true;
                return;
            }
            opened = true;
            run = app.s.run.playRun;
            WhenShown<frmSetDealer>([&](frmSetDealer& d) {
                // (dealer + 1) % 4 always differs from the current dealer; for example 3 becomes
                // 0.
                if (change) Click(d.optDealer((g.dealer + 1) % 4));
                Click(d.okButton());
            });
            app.w->Toolbar1_ButtonClick("SetDealer");
            // With a change, the checks run after runMenu returns, since the play has already been
            // stopped.
            if (change) return;
            EXPECT_EQ(g.declarerSeat, West) << "the running play keeps its declarer";
            EXPECT_EQ(app.s.run.playRun, run);
            EXPECT_FALSE(app.s.run.playStopped);
            // The test ends the play it started.
            app.w->Toolbar1_ButtonClick("ReDeal");
        };
        app.view.script.push_back(pump);
        app.w->runMenu("mnuStartPlay");
        ASSERT_TRUE(opened) << change;
        EXPECT_TRUE(app.s.run.playStopped);
        EXPECT_EQ(g.deck, deck);
        // South is awaited during the first trick, so no trick has been completed in either round.
        EXPECT_EQ(g.tricksNS + g.tricksEW, 0) << "the play ended early";
        if (change) {
            EXPECT_NE(app.s.run.playRun, run);
            EXPECT_EQ(g.pendingDealer, -1);
            EXPECT_TRUE(app.w->button("Bid")->isEnabled());
            EXPECT_FALSE(app.w->button("Play")->isEnabled());
        }
    }
}

// Checks the six option captions in index order and that each option sits below the one before it.
TEST(HumanSeatDialog, CaptionsByLanguage) {
    struct Case {
        Language lang;
        const char* frame;
        std::array<const char*, 6> options;
        const char* cancel;
        const char* help;
    };
    const Case cases[] = {
        {Language::English,
         "&Human player",
         {"no human", "North", "East", "South", "West", "All"},
         "Cancel",
         "Help"},
        {Language::French,
         "&Humain",
         {"No humain", "Nord", "Est", "Sud", "Ouest", "Tous"},
         "Annuler",
         "Aide"},
        {Language::Italian,
         "&Tu sei",
         {"Nessuno", "Nord", "Est", "Sud", "Ovest", "Tutti"},
         "Annulla",
         "Aiuto"},
    };
    for (const Case& c : cases) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        frmSet d(t.s, nullptr);
        EXPECT_EQ(d.fraHuman()->title().toStdString(), c.frame);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Text(d.optHuman(i)), c.options[i]) << i;
            if (i > 0) {
                EXPECT_GT(d.optHuman(i)->y(), d.optHuman(i - 1)->y()) << i;
            }
        }
        EXPECT_EQ(Text(d.okButton()), "OK");
        EXPECT_EQ(Text(d.cancelButton()), c.cancel);
        EXPECT_EQ(Text(d.helpButton()), c.help);
    }
}
