/*
 * Tests the bidding-box window frmHumanBid, the call-picture strip and the deal and bid commands
 * on the full main window. Each App builds a session in a temporary folder, copies the generated
 * strip into that folder and wires the fake view's table changes to syncFromModel, so model edits
 * reach the widgets as they do in the program. Tests either place an auction directly with
 * AuctionUpTo and PrepareBiddingBox, or drive a whole auction with a pump callback that re-queues
 * itself on the view's script and clicks the box or the table's Step and Takeback buttons. Answers
 * are read back from s.run, and other results from the game record or the settings file.
 */
#include "flow/bidding_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <fstream>
#include <vector>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/call_strip.h"
#include "app/table/table_widget.h"
#include "flow/call_step.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

constexpr Call P = Call::Pass();
constexpr Call X = Call::Double();
constexpr Call XX = Call::Redouble();
constexpr Call B(int level, StrainCode s) { return Call::Bid(level, s); }
// Strain codes for spades to clubs, as the strip's columns 1 to 4 use them.
constexpr StrainCode NT = StrainNotrump, S = 1, H = 2, D = 3, C = 4;

// A scripted view whose table changes reach the window, as the program's do.
struct AppView : test::FakeView {
    // Set by App to resync the window, so that each table change in the model shows up on screen
    // at once.
    std::function<void()> onTable;
    void tableChanged() override {
        if (onTable) onTable();
    }
};

// The main window over a session in a temporary folder holding the call strip.
struct App {
    test::TempDir dir;
    AppView view;
    test::RecordingLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;
    int ended = 0;

    App() {
        // All files, including settings, live in the temporary folder and are removed with it when
        // the test ends.
        s.paths = Paths::At(dir.path());
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        s.game.resetForStartup();
        // The window loads the call strip from the program folder, so the one built into the
        // runtime folder is copied there first.
        std::filesystem::copy_file(CallStrip::File(QUORV_RUNTIME_DIR),
                                   CallStrip::File(s.paths.programDir));
        w = std::make_unique<frmQuorvant>(s);
        // Counts exit requests instead of ending the process, so ExitProgram can be called inside
        // a test.
        w->hooks.endProgram = [this](int) { ++ended; };
        view.onTable = [this] { w->syncFromModel(); };
    }
    template <class F>
    void writeSettings(F change) {
        // Starts from the defaults with speech and music off, applies the test's change, and
        // writes the file before start() loads it.
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        change(o);
        ASSERT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
    }
    // Runs the window's load step, which reads the settings file, so writeSettings must be called
    // before it.
    void start() { w->Form_Load(""); }
    frmHumanBid& box() { return *w->findChild<frmHumanBid*>(); }
};

void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// The game at South's turn after `before`, called from the first caller on.
void AuctionUpTo(Game& g, const std::vector<Call>& before) {
    AuctionCounter a;
    // Makes the calls in before end just before South's turn. With two calls, for example, the
    // first caller is two seats before South, which is partner. Adding 8 keeps the left operand
    // non-negative for these short lists, so % 4 gives a seat from 0 to 3.
    g.firstCaller = (South - static_cast<int>(before.size()) + 8) % 4;
    g.resetAuction();
    BeginAuction(g, a);
    for (Call call : before) {
        // Each call is stored as the current seat's last call and booked before the turn passes
        // on, which is the same order a real auction uses.
        g.lastCallBySeat[g.currentSeat] = call;
        BookCall(g, a);
        g.setSeatRing(NextSeat(g.currentSeat));
    }
}

}  // namespace

TEST(BiddingBoxWindow, MirrorsTheModel) {
    struct Case {
        const char* name;
        std::vector<Call> before;
        bool doubleOn, redoubleOn;
        // Index of the highest bid button that must be hidden, or -1 if none is. Buttons run five
        // per level from clubs to notrump, so 2H is 5 + 2 = 7, 1NT is 4, 1H is 2 and 7NT is 34.
        int lastHidden;
    };
    const Case cases[] = {
        {"opening", {}, false, false, -1},
        {"after an opponent's 2H", {P, B(2, H)}, true, false, 7},
        {"partner's 1NT doubled", {B(1, NT), X}, false, true, 4},
        {"partner doubled", {B(1, H), X, P}, false, false, 2},
        {"redoubled", {B(1, C), X, XX, P}, false, false, 0},
        {"after 7NT", {B(7, NT)}, true, false, 34},
    };
    for (const Case& c : cases) {
        App app;
        app.start();
        Session& s = app.s;
        Game& g = s.game;
        frmHumanBid& box = app.box();
        AuctionUpTo(g, c.before);
        PrepareBiddingBox(s.biddingBox, s.game, s.language());
        s.biddingBox.visible = true;
        s.run.waitingForUser = true;
        app.w->syncFromModel();

        ASSERT_TRUE(box.isVisible()) << c.name;
        EXPECT_EQ(box.windowTitle().toStdString(), "Your bid - South") << c.name;
        EXPECT_EQ(box.cmdDouble()->isEnabled(), c.doubleOn) << c.name;
        EXPECT_EQ(box.cmdReDouble()->isEnabled(), c.redoubleOn) << c.name;
        // All Pass stays disabled here because these games are not all-human; see
        // CommandButtonsAnswer.
        EXPECT_FALSE(box.cmdAllpass()->isEnabled()) << c.name;
        EXPECT_TRUE(box.cmdPass()->isEnabled()) << c.name;
        EXPECT_TRUE(box.cmdHint()->isEnabled()) << c.name;
        for (int k = 0; k < kBidButtons; ++k) {
            const bool shown = k > c.lastHidden;
            EXPECT_EQ(box.bidButton(k)->isVisible(), shown) << c.name << " button " << k;
            EXPECT_EQ(box.bidButton(k)->isEnabled(), shown) << c.name << " button " << k;
        }

        // Clicks on the hidden bids and on a disabled Redouble change nothing.
        if (c.lastHidden >= 0) Click(box.bidButton(c.lastHidden));
        if (!c.redoubleOn) Click(box.cmdReDouble());
        EXPECT_TRUE(s.run.waitingForUser) << c.name;
        EXPECT_TRUE(box.isVisible()) << c.name;

        // The lowest bid shown answers and the box goes.
        if (c.lastHidden < 34) {
            Click(box.bidButton(c.lastHidden + 1));
            EXPECT_EQ(s.run.humanCall, BidOfButton(c.lastHidden + 1)) << c.name;
            EXPECT_TRUE(s.run.humanCallIsBid) << c.name;
        } else {
            Click(box.cmdDouble());
            EXPECT_EQ(s.run.humanCall, X) << c.name;
        }
        EXPECT_FALSE(s.run.waitingForUser) << c.name;
        EXPECT_FALSE(box.isVisible()) << c.name;
    }
}

TEST(BiddingBoxWindow, CommandButtonsAnswer) {
    App app;
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    frmHumanBid& box = app.box();
    struct Case {
        QPushButton* button;
        bool allHuman;
        Call answer;
    };
    // South is given a pass already, so the Pass button answers with the repeated-pass code rather
    // than a plain pass.
    g.lastCallBySeat[South] = P;  // a second pass is coded apart
    const Case cases[] = {
        {box.cmdPass(), false, Call::RepeatedPass()},
        {box.cmdHint(), false, Call::HintRequest()},
        {box.cmdAllpass(), true, Call::RepeatedPass()},
        {box.cmdDouble(), false, X},
    };
    for (const Case& c : cases) {
        AuctionUpTo(g, {P, B(1, S)});
        // Set again after AuctionUpTo, so each case starts from the same state, with South having
        // already passed.
        g.lastCallBySeat[South] = P;
        // All Pass is enabled only when every seat is human, so only its own case turns allHuman
        // on.
        g.allHuman = c.allHuman;
        PrepareBiddingBox(s.biddingBox, s.game, s.language());
        s.biddingBox.visible = true;
        s.run.waitingForUser = true;
        app.w->syncFromModel();
        Click(c.button);
        EXPECT_EQ(s.run.humanCall, c.answer) << c.button->objectName().toStdString();
        EXPECT_FALSE(s.run.waitingForUser);
        EXPECT_FALSE(box.isVisible());
    }
    // Pressing All Pass also raises allPassRequested, which stays set after the loop.
    EXPECT_TRUE(s.run.allPassRequested);
}

TEST(BiddingBoxWindow, LoadedHiddenWithCaptionsAndPictures) {
    App app;
    app.writeSettings([](Settings& o) { o.language = Language::French; });
    app.start();
    frmHumanBid& box = app.box();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.windowTitle().toStdString(),
              "Vos enchères - " + WordsFor(Language::French).seatNames[app.s.game.currentSeat]);
    EXPECT_EQ(box.cmdHint()->text().toStdString(), "&Avis");
    EXPECT_EQ(box.cmdDouble()->text().toStdString(), "C&ontre");
    EXPECT_EQ(box.cmdPass()->text().toStdString(), "&Passe");
    // This caption is not translated, unlike the other three.
    EXPECT_EQ(box.cmdAllpass()->text().toStdString(), "&All Pass");
    // The size is given in twips and divided by 15 twips per pixel, giving 246 by 200 pixels.
    EXPECT_EQ(box.width(), 3700 / 15);
    EXPECT_EQ(box.height(), 3000 / 15);

    // Each bid button carries its own cell of the strip, laid out 5 by 7 with
    // the one-level bids from clubs to notrump on the top row.
    QImage strip(QString::fromStdString(CallStrip::File(app.s.paths.programDir).string()));
    ASSERT_FALSE(strip.isNull());
    for (int k : {0, 4, 7, 34}) {
        const Call bid = BidOfButton(k);
        // Each cell of the strip is 36 by 19 pixels, and the cell's column and row come from the
        // bid's strain and level, matching the layout the button shows.
        const QImage cell = strip.copy(36 * bid.strain, 19 * bid.level, 36, 19);
        const QImage shown = box.bidButton(k)->icon().pixmap(36, 19).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  cell.convertToFormat(QImage::Format_RGB32))
            << k;
        EXPECT_TRUE(box.bidButton(k)->text().isEmpty()) << k;
    }
    const QRect first = box.bidButton(0)->geometry(), notrump = box.bidButton(4)->geometry();
    EXPECT_EQ(first.top(), notrump.top());
    EXPECT_LT(first.left(), notrump.left());
    EXPECT_LT(notrump.right(), box.cmdHint()->geometry().left());
    EXPECT_GT(box.bidButton(34)->geometry().top(), notrump.top());
}

TEST(BiddingBoxWindow, PlaceSurvivesExitAndStart) {
    test::TempDir keep;
    {
        App app;
        // The position is stored in twips as {top, left}, so it opens at x = 3000 / 15 = 200 and y
        // = 1500 / 15 = 100.
        app.writeSettings([](Settings& o) { o.biddingBox = {1500, 3000}; });
        app.start();
        EXPECT_EQ(app.box().pos(), QPoint(200, 100));
        app.box().move(310, 170);
        app.w->ExitProgram();
        ASSERT_EQ(app.ended, 1);
        const Settings saved =
            LoadSettings(app.s.paths.settingsFile(), app.s.paths.programDir.string()).settings;
        // The move to x 310, y 170 is saved on exit as top 170 * 15 = 2550 and left 310 * 15 =
        // 4650 twips.
        EXPECT_EQ(saved.biddingBox, (WindowPos{170 * 15, 310 * 15}));
        // The file is copied out before app's temporary folder is removed, so a second, fresh App
        // can start from it.
        std::filesystem::copy_file(app.s.paths.settingsFile(), keep.path() / "quorv.ini");
    }
    App again;
    std::filesystem::copy_file(keep.path() / "quorv.ini", again.s.paths.settingsFile());
    again.start();
    EXPECT_EQ(again.box().pos(), QPoint(310, 170));
}

TEST(CallStrip, GeneratedStripShowsEachCall) {
    const auto file = CallStrip::File(QUORV_RUNTIME_DIR);
    // A 24-bit picture of 216 x 133 pixels.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    unsigned char header[30] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[1], 'M');
    // Bytes 0 and 1 are the BMP signature, and byte 28 is the header's bits-per-pixel field.
    EXPECT_EQ(header[28], 24);
    QImage strip(QString::fromStdString(file.string()));
    // The picture is 6 columns of 36 pixels by 7 rows of 19 pixels: five strain columns and one
    // column of other calls.
    ASSERT_EQ(strip.size(), QSize(216, 133));

    enum Ink { None, Green, Red, Black };
    // Sorts a cell by its non-white pixels. A cell counts as one colour only when that colour
    // alone appears; a blank cell or one with mixed colours gives None.
    auto inkOf = [&](int column, int row) {
        bool green = false, red = false, black = false, any = false;
        for (int y = 19 * row; y < 19 * row + 19; ++y)
            for (int x = 36 * column; x < 36 * column + 36; ++x) {
                const QColor c = strip.pixelColor(x, y);
                if (c == Qt::white) continue;
                any = true;
                if (c.green() > 90 && c.red() < 60 && c.blue() < 60) green = true;
                if (c.red() > 150 && c.green() < 60) red = true;
                if (c.red() < 40 && c.green() < 40 && c.blue() < 40) black = true;
            }
        if (!any) return None;
        if (green && !red && !black) return Green;
        if (red && !green && !black) return Red;
        if (black && !green && !red) return Black;
        return None;
    };
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(inkOf(NT, row), Green) << row;
        EXPECT_EQ(inkOf(S, row), Black) << row;
        EXPECT_EQ(inkOf(H, row), Red) << row;
        EXPECT_EQ(inkOf(D, row), Red) << row;
        EXPECT_EQ(inkOf(C, row), Black) << row;
    }
    // Expected ink of column 5, row by row: pictures in rows 0, 1, 2 and 5, and nothing elsewhere.
    const Ink calls[7] = {Green, Green, Green, None, None, Red, None};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(inkOf(5, row), calls[row]) << "column 5 row " << row;
    // Unused cells are plain white.
    for (int row : {3, 4, 6})
        for (int y = 19 * row; y < 19 * row + 19; ++y)
            for (int x = 180; x < 216; ++x) ASSERT_EQ(strip.pixelColor(x, y), QColor(Qt::white));
}

TEST(CallStrip, TableShowsTheCallPicture) {
    App app;
    app.start();
    Session& s = app.s;
    TableWidget* table = app.w->tableWidget();
    auto inkAt = [&](Seat seat) {
        const QImage shot = table->grab().toImage();
        const Rect& r = s.table.callPictures[seat].rect;
        // The model's origin lies up to a toolbar's height above the widget.
        const int shift = app.w->toolbar()->height();
        int white = 0, red = 0;
        for (int y = TwipsToPixels(r.top) - shift; y < TwipsToPixels(r.top + r.height); ++y)
            for (int x = TwipsToPixels(r.left); x < TwipsToPixels(r.left + r.width); ++x) {
                const QPoint p(x, y);
                if (!shot.rect().contains(p)) continue;
                const QColor c = shot.pixelColor(p);
                if (c == Qt::white) ++white;
                if (c.red() > 150 && c.green() < 60) ++red;
            }
        return std::pair{white, red};
    };
    // Shows 1H at South and 1S at North, keeping each seat's rectangle: both pictures have a white
    // ground, but only the heart is drawn in red.
    s.table.callPictures[South] = {s.table.callPictures[South].rect, true, B(1, H)};
    s.table.callPictures[North] = {s.table.callPictures[North].rect, true, B(1, S)};
    app.w->syncFromModel();
    const auto [southWhite, southRed] = inkAt(South);
    const auto [northWhite, northRed] = inkAt(North);
    EXPECT_GT(southWhite, 0);
    EXPECT_GT(southRed, 0);
    EXPECT_GT(northWhite, 0);
    EXPECT_EQ(northRed, 0);
    // East's area has no white pixels at all, so the background there is not white and any white
    // found at the other seats comes from a picture.
    EXPECT_EQ(inkAt(East).first, 0) << "no picture where no call is shown";
}

// The whole path of the program: Deal and Bid from the toolbar, a human at South
// answering through the bidding box, three seats bid by the engine.
TEST(BiddingBoxWindow, HumanSouthBidsAgainstThreeComputerSeats) {
    App app;
    app.writeSettings([](Settings& o) {
        // Step-by-step makes the table show Step between calls, and allowTakeback adds a Takeback
        // button after South's call.
        o.stepByStep = true;  // the play does not start by itself
        o.allowTakeback = true;
    });
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    frmHumanBid& box = app.box();
    TableWidget* table = app.w->tableWidget();
    // The human seat is South.
    ASSERT_EQ(g.humanSeatPlusOne, 3);

    app.w->Toolbar1_ButtonClick("Deal");
    ASSERT_TRUE(app.w->button("Bid")->isEnabled());

    std::vector<Call> southCalls;  // in order; the first is taken back
    std::vector<std::string> captions;
    int boxTurns = 0, takebacks = 0;
    bool commandsOff = true, pictureShown = true;
    // Re-queues itself at each dispatch and acts only when the program waits for the user. South
    // bids the lowest bid shown on its first two turns and passes after that. When Takeback is
    // offered, it is clicked once, right after South's first call, and ignored afterwards.
    std::function<void()> pump = [&] {
        app.view.script.push_back(pump);
        if (app.view.dispatches > 20000) {
            ADD_FAILURE() << "the auction does not end";
            s.run.auctionStopped = true;
            return;
        }
        if (!s.run.waitingForUser) return;
        commandsOff = commandsOff && !app.w->button("Deal")->isEnabled() &&
                      !app.w->button("Bid")->isEnabled();
        if (box.isVisible()) {
            captions.push_back(box.windowTitle().toStdString());
            ++boxTurns;
            int lowest = 0;
            while (lowest < kBidButtons && !box.bidButton(lowest)->isVisible()) ++lowest;
            if (southCalls.size() < 2 && lowest < kBidButtons)
                Click(box.bidButton(lowest));
            else
                Click(box.cmdPass());
            southCalls.push_back(s.run.humanCall);
        } else if (table->playButton(BtnStep)->isVisible()) {
            if (table->playButton(BtnTakeback)->isVisible()) {
                // Offered right after South's call, which the table shows.
                const CallPicture& p = s.table.callPictures[South];
                // Takeback appears only after South's own call, so South's picture must show the
                // last call in southCalls.
                pictureShown = pictureShown && p.visible && p.call == southCalls.back();
                if (takebacks++ == 0) {
                    Click(table->playButton(BtnTakeback));
                    return;
                }
            }
            Click(table->playButton(BtnStep));
        }
    };
    app.view.script.push_back(pump);
    app.w->Toolbar1_ButtonClick("Bid");

    EXPECT_TRUE(s.run.auctionStopped);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(commandsOff) << "no new deal or auction while one waits";
    EXPECT_TRUE(pictureShown);
    EXPECT_GE(takebacks, 1);
    ASSERT_GE(boxTurns, 2);
    for (const std::string& c : captions) EXPECT_EQ(c, "Your bid - South");

    // The record holds South's calls after the takeback, each seat in turn,
    // and ends with the passes that close the auction.
    std::vector<AuctionEntry> record;
    // The auction record has vacant slots, and only the filled ones are compared with callCount.
    for (const AuctionEntry& e : g.auction)
        if (!e.vacant()) record.push_back(e);
    ASSERT_EQ(static_cast<int>(record.size()), g.callCount);
    ASSERT_GE(record.size(), 4u);
    std::vector<Call> south;
    for (size_t i = 0; i < record.size(); ++i) {
        // Entries follow seat order from the first caller with no gaps, so entry i belongs to seat
        // (firstCaller + i) % 4.
        EXPECT_EQ(record[i].seat, (g.firstCaller + static_cast<int>(i)) % 4) << i;
        if (record[i].seat == South) south.push_back(record[i].call());
    }
    // The call that was taken back is missing from the record, so it matches southCalls from the
    // second entry on.
    EXPECT_EQ(south, std::vector<Call>(southCalls.begin() + 1, southCalls.end()));
    // An auction that has ended closes with three passes in a row.
    for (size_t i = record.size() - 3; i < record.size(); ++i)
        EXPECT_TRUE(record[i].call().isPass()) << i;
    EXPECT_TRUE(app.w->button("Deal")->isEnabled());
    // Play is enabled only when the auction produced a contract, not after a pass-out.
    EXPECT_EQ(app.w->button("Play")->isEnabled(), g.contract.isBid());
}

TEST(GameCommands, DealForgetsConstraintsAndReDealStopsTheAuction) {
    App app;
    app.writeSettings([](Settings& o) { o.stepByStep = true; });
    app.start();
    Session& s = app.s;
    Game& g = s.game;
    // Constraints are turned on by hand, so the random deal can be seen to clear them.
    g.noConstraints = false;
    app.w->runMenu("mnuDealRandom");
    EXPECT_TRUE(g.noConstraints);
    EXPECT_EQ(g.randomDealNumber, 1);
    // Kept so the deal laid out again by ReDeal can be compared with it.
    const auto deck = g.deck;

    // ReDeal at the first pause of the auction that allows it stops the auction.
    int redeals = 0;
    std::function<void()> pump = [&] {
        // Until ReDeal is enabled, the pump keeps pressing Step whenever the program waits; it
        // gives up waiting after 1000 dispatches and clicks ReDeal anyway, which the checks below
        // would then catch.
        const bool allowed = !s.run.auctionStopped && app.w->button("ReDeal")->isEnabled();
        if (!allowed && app.view.dispatches < 1000) {
            if (s.run.waitingForUser) PressStep(s);
            app.view.script.push_back(pump);
            return;
        }
        ++redeals;
        app.w->Toolbar1_ButtonClick("ReDeal");
    };
    app.view.script.push_back(pump);
    app.w->runMenu("mnuStartBid");
    EXPECT_EQ(redeals, 1);
    EXPECT_TRUE(s.run.auctionStopped);
    // ReDeal stops the auction and clears its calls, but keeps the same deck.
    EXPECT_EQ(g.callCount, 0);
    EXPECT_EQ(g.deck, deck) << "the same deal laid out again";
    EXPECT_FALSE(app.box().isVisible());
    EXPECT_TRUE(app.w->button("Bid")->isEnabled());
}
