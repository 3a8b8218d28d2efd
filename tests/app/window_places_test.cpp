// The program's windows open where the player can reach them: at their places
// when those fit on the screen, else moved inside the screen's free area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <climits>
#include <fstream>
#include <set>

#include "app/files/frm_games.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "table/table_geometry.h"
#include "table/table_model.h"

using namespace quorv;

void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace quorv {
void PrintTo(const WindowPos& p, std::ostream* os) {
    *os << "(top " << p.top << ", left " << p.left << ")";
}
}  // namespace quorv

namespace {

// Dialogs answered at once; the summary is the window's own, as in the program.
struct PlacesView : test::FakeView {
    frmQuorvant* w = nullptr;
    void tableChanged() override {
        if (w) w->syncFromModel();
    }
    void showModal(ModalWindow which, const std::string& text) override {
        test::FakeView::showModal(which, text);
        if (w && which == ModalWindow::RubberSummary) w->sideWindows().showSummary(text);
    }
};

QRect Free() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Inside the free area; a window larger than it starts at its edge.
bool Reachable(const QRect& frame) {
    const QRect free = Free();
    auto along = [](int start, int size, int freeStart, int freeSize) {
        return size <= freeSize ? start >= freeStart && start + size <= freeStart + freeSize
                                : start == freeStart;
    };
    return along(frame.x(), frame.width(), free.x(), free.width()) &&
           along(frame.y(), frame.height(), free.y(), free.height());
}

struct Opened {
    std::string name;
    QRect frame;
};

// Starts the program with `change` applied to its settings file, runs `before`
// (a menu command), then opens the summary, a PBN file's game list and a game
// with its game data, and returns where each window stood.
std::vector<Opened> OpenWindows(const std::function<void(Settings&)>& change, const char* before,
                                bool tableInView = true) {
    test::WindowApp<PlacesView> app([&change](Settings& o) {
        o.showGameData = true;
        change(o);
    });
    frmQuorvant& w = *app.w;
    FileCommands& files = *app.files;
    const auto& dir = app.dir;
    app.start();
    // Without the table there is no hand to keep clear of.
    if (!tableInView) w.tableWidget()->hide();
    if (before) w.menuItem(before)->trigger();

    std::vector<Opened> opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            opened.push_back({"summary", d->frameGeometry()});
            d->close();
        }
    });
    w.menuItem("mnuShowScores")->trigger();

    const auto file = dir.path() / "two.pbn";
    {
        std::ofstream out(file, std::ios::binary);
        out << "% PBN 2.1\r\n";
        for (int k = 1; k <= 2; ++k)
            out << "[Board \"" << k << "\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
                << "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 "
                   "T43.Q65.AK87.932\"]\r\n\r\n";
    }
    files.chooseFile = [&](const OpenFileRequest&) { return std::optional(file.string()); };
    w.menuItem("mnuLoadPBN")->trigger();
    frmGames* list = files.gameList();
    if (!list) {
        ADD_FAILURE() << "no game list";
        return opened;
    }
    opened.push_back({"game list", list->frameGeometry()});
    list->ListView1_ItemClick(0);
    opened.push_back({"game data", list->gameData()->frameGeometry()});
    list->gameData()->close();
    list->close();
    return opened;
}

}  // namespace

TEST(WindowPlaces, EveryWindowOpensOnTheScreen) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> change;
        const char* command;
    };
    const Case cases[] = {
        {"default positions", [](Settings&) {}, "mnuDefaultPositions"},
        {"places far past the screen",
         [](Settings& o) {
             for (WindowPos* p : {&o.scoreWindow, &o.gamesWindow, &o.gameDataWindow})
                 *p = {INT_MAX, INT_MAX};
         },
         nullptr},
        {"places before the screen",
         [](Settings& o) {
             for (WindowPos* p : {&o.scoreWindow, &o.gamesWindow, &o.gameDataWindow})
                 *p = {-30000, -30000};
         },
         nullptr},
    };
    for (const Case& c : cases) {
        const auto opened = OpenWindows(c.change, c.command);
        ASSERT_EQ(opened.size(), 3u) << c.name;
        for (const Opened& o : opened)
            EXPECT_TRUE(Reachable(o.frame))
                << c.name << ": " << o.name << " at " << o.frame.x() << "," << o.frame.y() << " "
                << o.frame.width() << "x" << o.frame.height();
    }
}

// A window whose place fits keeps it to the pixel; one that sticks out moves
// only as far as it must.
TEST(WindowPlaces, APlaceThatFitsIsKept) {
    const QRect free = Free();
    const auto opened = OpenWindows(
        [&](Settings& o) {
            o.gamesWindow = {PixelsToTwips(free.top() + 30), PixelsToTwips(free.right())};
            o.gameDataWindow = {PixelsToTwips(free.bottom()), PixelsToTwips(free.left() + 5)};
        },
        nullptr, false);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(Reachable(opened[0].frame)) << "the summary at the bottom centre";
    EXPECT_EQ(opened[1].frame.top(), free.top() + 30);
    const int width = opened[1].frame.width();
    EXPECT_EQ(opened[1].frame.left(),
              width <= free.width() ? free.right() + 1 - width : free.left());
    EXPECT_EQ(opened[2].frame.left(), free.left() + 5);
    EXPECT_EQ(opened[2].frame.bottom(), free.bottom());
}

// The played-cards window opens at a place that would cover dummy: it moves
// beside dummy's cards, which stay in view through the play.
TEST(WindowPlaces, PlaySummaryLeavesDummyInView) {
    struct DummyView : PlacesView {
        std::function<void(SideWindow)> before;
        std::vector<bool> covered;  // after each show of the played cards
        void showModal(ModalWindow which, const std::string& text) override {
            FakeView::showModal(which, text);  // the summary answered at once
        }
        void showSideWindow(SideWindow which, int count) override {
            FakeView::showSideWindow(which, count);
            if (!w) return;
            if (before) before(which);
            w->sideWindows().show(which, count);
            if (which != SideWindow::PlayedCards) return;
            const Game& g = w->session().game;
            QRect dummy;
            for (SuitIndex suit = 0; suit < 4; ++suit)
                for (MaybeRank rank : g.handsInPlay[g.dummySeat][suit])
                    if (rank.has()) {
                        const CardPicture& c =
                            w->session().table.cards[ImageOf(suit, rank.value())];
                        if (c.visible) dummy |= w->tableWidget()->toPixels(c.rect);
                    }
            if (dummy.isEmpty()) return;
            dummy.moveTopLeft(w->tableWidget()->mapToGlobal(dummy.topLeft()));
            covered.push_back(w->sideWindows().playedCards()->frameGeometry().intersects(dummy));
        }
    };
    test::WindowApp<DummyView> app([](Settings& o) {
        o.stepByStep = false;
        o.allowTakeback = false;
        o.delaySeconds = 0;
        o.showPlayedCards = true;
    });
    frmQuorvant& w = *app.w;
    Session& s = app.s;
    DummyView& view = app.view;
    app.start();
    w.setGeometry(Free());
    QApplication::processEvents();
    s.game.humanSeatPlusOne = 0;
    // The window's remembered place lies on dummy's first card.
    view.before = [&](SideWindow which) {
        if (which != SideWindow::PlayedCards || w.sideWindows().playedCards()) return;
        const Game& g = s.game;
        for (SuitIndex suit = 0; suit < 4; ++suit)
            if (g.handsInPlay[g.dummySeat][suit][0].has()) {
                const CardPicture& c =
                    s.table.cards[ImageOf(suit, g.handsInPlay[g.dummySeat][suit][0].value())];
                const QPoint at =
                    w.tableWidget()->mapToGlobal(w.tableWidget()->toPixels(c.rect).topLeft());
                s.settings.handsWindow = {PixelsToTwips(at.y()), PixelsToTwips(at.x())};
                return;
            }
    };
    w.menuItem("mnuDealRandom")->trigger();
    ASSERT_FALSE(view.covered.empty());
    EXPECT_FALSE(view.covered.front()) << "dummy covered when the window opened";
    for (size_t i = 0; i < view.covered.size(); ++i)
        EXPECT_FALSE(view.covered[i]) << "trick " << i + 1;
}

namespace {

constexpr const char* kClubPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n"
    "[South \"Sam\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "{A quiet auction}\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\n"
    "DA D5 D4 D2\r\nST S2 S6 S5\r\nHQ H3 H2 H7\r\nDK D6 DT D3\r\nC9 C7 C6 C4\r\n"
    "S4 S8 S7 SJ\r\nC2 C8 CQ CJ\r\nS3 S9 SA SQ\r\nH5 H4 H9 HK\r\nC3 CA CK CT\r\n"
    "H6 HJ H8 HA\r\nD7 DQ DJ D9\r\nD8 HT SK C5\r\n*\r\n\r\n";

// Under a window manager the frame comes a moment after the window shows: the
// player sees the window framed. Without one, at once.
void WaitForFrame(QPointer<QWidget> w) {
    QApplication::processEvents();
    if (QGuiApplication::platformName() != "xcb") return;
    auto framed = [&w] {
        if (!w) return true;
        const QRect inner = w->geometry(), outer = w->frameGeometry();
        return outer.contains(inner) && outer.top() < inner.top();
    };
    // Framed, and still so a moment later, after any move the frame brings.
    for (int i = 0, steady = 0; i < 500 && steady < 3; ++i) {
        QTest::qWait(20);
        steady = framed() ? steady + 1 : 0;
    }
    if (w && !framed()) ADD_FAILURE() << "the window manager framed no window";
}

// Every window of the program's own, the rubber summary while `summary` is set
// (else it is answered at once).
struct EveryWindowView : test::WindowView {
    bool summary = false;
    // The estimates window as it first came up since the last reset.
    std::optional<QPoint> estimatesOpened;
    void showSideWindow(SideWindow which, int count) override {
        test::WindowView::showSideWindow(which, count);
        if (w && which == SideWindow::Estimates && !estimatesOpened) {
            QPointer<QWidget> window = w->sideWindows().estimates();
            WaitForFrame(window);
            if (window && window->isVisible()) estimatesOpened = window->frameGeometry().topLeft();
        }
    }
    void showModal(ModalWindow which, const std::string& text) override {
        if (w && summary && which == ModalWindow::RubberSummary) {
            FakeView::showModal(which, text);
            w->sideWindows().showSummary(text);
            return;
        }
        test::WindowView::showModal(which, text);
    }
};

// The program over a PBN file of one annotated game, maximised on the screen;
// the deals run without a human seat.
struct Program : test::WindowApp<EveryWindowView> {
    std::filesystem::path pbn = dir.path() / "club.pbn";
    Program()
        : WindowApp([](Settings& o) {
              o.stepByStep = false;
              o.delaySeconds = 0;
              o.showAuctionWindow = o.showEstimates = o.showPlayedCards = true;
              o.showPlaySummary = o.showScoreSummary = true;
              o.showGameData = o.showPbnComments = true;
          }) {
        std::ofstream(pbn, std::ios::binary) << kClubPbn;
        files->chooseFile = [this](const OpenFileRequest&) { return std::optional(pbn.string()); };
        start();
        w->setGeometry(Free());
        w->showMaximized();
        QApplication::processEvents();
        s.game.humanSeatPlusOne = 0;
    }
    frmGames& list() {
        if (!files->gameList() || !files->gameList()->isVisible())
            w->menuItem("mnuLoadPBN")->trigger();
        return *files->gameList();
    }
    // The file's game, loaded from its row.
    void loadGame() {
        list().ListView1_ItemClick(0);
        QApplication::processEvents();
    }
    void viewer(bool on) {
        if (s.run.pbnViewerOn != on) w->menuItem("mnuViewerON")->trigger();
    }
    // The modal summary as it stood when it came up, closed with its OK.
    QRect rubberSummary() {
        QRect at;
        QTimer::singleShot(0, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                WaitForFrame(d);
                at = d->frameGeometry();
                for (auto* b : d->findChildren<QPushButton*>())
                    if (b->text() == "OK") b->click();
            }
        });
        view.summary = true;
        w->menuItem("mnuShowScores")->trigger();
        view.summary = false;
        return at;
    }
};

// Where the shown window stands, then closed by the player.
std::optional<QPoint> SeenAndClosed(QWidget* w) {
    if (!w || !w->isVisible()) return std::nullopt;
    WaitForFrame(w);
    const QPoint at = w->frameGeometry().topLeft();
    w->close();
    QApplication::processEvents();
    return at;
}

}  // namespace

// Each side window opened by its command and closed by the player five times
// comes back to the very place it was left, frame and all.
TEST(WindowPlaces, EverySideWindowReopensWhereItWasLeft) {
    struct Case {
        const char* name;
        // The window's frame corner as it opened, the window then closed by
        // the player where the program left it open.
        std::function<std::optional<QPoint>(Program&)> open;
        WindowPos Settings::*place;
    };
    const Case cases[] = {
        {"auction",
         [](Program& p) {
             p.viewer(true);
             p.loadGame();
             p.w->button("Bid")->trigger();
             return SeenAndClosed(p.w->sideWindows().auction());
         },
         &Settings::historyWindow},
        {"play summary",
         [](Program& p) {
             p.viewer(true);
             p.loadGame();
             p.w->button("Bid")->trigger();
             p.w->button("Play")->trigger();
             return SeenAndClosed(p.w->sideWindows().playedCards());
         },
         &Settings::handsWindow},
        {"estimates",
         [](Program& p) {
             p.viewer(false);
             p.view.estimatesOpened.reset();
             p.w->menuItem("mnuDealRandom")->trigger();
             // The contract closes it; it stood where it opened.
             return p.view.estimatesOpened ? std::optional(*p.view.estimatesOpened) : std::nullopt;
         },
         &Settings::estimatesWindow},
        {"score summary",
         [](Program& p) {
             p.viewer(false);
             p.w->menuItem("mnuDealRandom")->trigger();
             return SeenAndClosed(p.w->sideWindows().score());
         },
         &Settings::scoreWindow},
        {"game list", [](Program& p) { return SeenAndClosed(&p.list()); }, &Settings::gamesWindow},
        {"game data",
         [](Program& p) {
             p.loadGame();
             return SeenAndClosed(p.list().gameData());
         },
         &Settings::gameDataWindow},
        {"annotations",
         [](Program& p) {
             p.viewer(true);
             p.loadGame();
             return SeenAndClosed(p.list().comment());
         },
         &Settings::commentWindow},
    };
    for (const Case& c : cases) {
        Program p;
        std::vector<QPoint> opened;
        std::vector<WindowPos> left;
        for (int k = 0; k < 5; ++k) {
            const std::optional<QPoint> at = c.open(p);
            ASSERT_TRUE(at) << c.name << ", opening " << k + 1;
            opened.push_back(*at);
            left.push_back(p.s.settings.*c.place);
        }
        for (int k = 1; k < 5; ++k) {
            EXPECT_EQ(opened[k], opened[0]) << c.name << ", opening " << k + 1;
            EXPECT_EQ(left[k], left[0]) << c.name << ", closing " << k + 1;
        }
        EXPECT_EQ(left[0].left, PixelsToTwips(opened[0].x())) << c.name;
        EXPECT_EQ(left[0].top, PixelsToTwips(opened[0].y())) << c.name;
    }
    // The rubber summary, closed with its OK.
    Program p;
    std::vector<QRect> summary;
    for (int k = 0; k < 5; ++k) summary.push_back(p.rubberSummary());
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(summary[k].topLeft(), summary[0].topLeft()) << "rubber summary " << k + 1;
}

namespace {

// The face-up cards still in a seat's hand, on the screen.
std::vector<QRect> CardsOnScreen(frmQuorvant& w, Seat seat) {
    const Session& s = w.session();
    std::vector<QRect> cards;
    bool inPlay = false;
    for (SuitIndex suit = 0; suit < 4; ++suit) inPlay = inPlay || s.game.handsInPlay[seat][suit][0];
    // A deal laid out and not played yet shows the hands as dealt.
    const HandTable& hands = inPlay ? s.game.handsInPlay : s.game.hands;
    for (SuitIndex suit = 0; suit < 4; ++suit)
        for (MaybeRank rank : hands[seat][suit]) {
            if (!rank.has()) continue;
            const CardPicture& c = s.table.cards[ImageOf(suit, rank.value())];
            // A card on its way to the trick lies in the centre already.
            if (!c.visible || w.tableWidget()->toPixels(c.rect).intersects(
                                  w.tableWidget()->toPixels(s.table.tableArea)))
                continue;
            const QRect px = w.tableWidget()->toPixels(c.rect);
            cards.emplace_back(w.tableWidget()->mapToGlobal(px.topLeft()), px.size());
        }
    return cards;
}

QRect OnScreen(frmQuorvant& w, const Rect& r) {
    const QRect px = w.tableWidget()->toPixels(r);
    return {w.tableWidget()->mapToGlobal(px.topLeft()), px.size()};
}

// Each window that covers one of what it must leave in view, said once.
struct Overlaps {
    std::set<std::string> seen;
    void check(const char* window, QWidget* w, const char* what, const std::vector<QRect>& rects) {
        if (!w || !w->isVisible()) return;
        const QRect frame = w->frameGeometry();
        for (const QRect& r : rects)
            if (frame.intersects(r) && seen.insert(std::string(window) + what).second)
                ADD_FAILURE() << window << " at " << frame.x() << "," << frame.y() << " "
                              << frame.width() << "x" << frame.height() << " covers " << what
                              << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                              << r.height();
    }
};

}  // namespace

// At 1600x1200 and at 1280x800 (the screens of the ctest entries that run it):
// through two deals with the human South (the score summary of the first left
// open), then a file's game list and game data, no window covers the player's
// cards, dummy's or the bidding box, and the game windows leave the centre of
// the table in view.
TEST(WindowPlaces, TheWindowsLeaveTheHandDummyAndBiddingBoxInView) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    test::WindowApp<EveryWindowView> app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
        o.showAuctionWindow = o.showEstimates = o.showPlayedCards = true;
        o.showPlaySummary = o.showScoreSummary = true;
        o.showGameData = true;
    });
    frmQuorvant& w = *app.w;
    Session& s = app.s;
    app.start();
    w.showMaximized();
    QApplication::processEvents();
    s.game.humanSeatPlusOne = South + 1;

    Overlaps overlaps;
    int looks = 0, boxLooks = 0, dummyLooks = 0;
    auto look = [&] {
        ++looks;
        SideWindows& side = w.sideWindows();
        const std::vector<QRect> hand = CardsOnScreen(w, South);
        std::vector<QRect> dummy;
        if (s.game.dummySeat >= 0 && s.game.dummySeat <= 3 && s.game.dummySeat != South)
            dummy = CardsOnScreen(w, s.game.dummySeat);
        if (!dummy.empty()) ++dummyLooks;
        std::vector<QRect> box;
        QWidget* bid = w.findChild<frmHumanBid*>();
        if (bid && bid->isVisible()) {
            box.push_back(bid->frameGeometry());
            ++boxLooks;
        }
        const std::pair<const char*, QWidget*> windows[] = {{"auction", side.auction()},
                                                            {"estimates", side.estimates()},
                                                            {"play summary", side.playedCards()},
                                                            {"score summary", side.score()}};
        for (const auto& [name, window] : windows) {
            overlaps.check(name, window, "South's cards", hand);
            overlaps.check(name, window, "dummy's cards", dummy);
            overlaps.check(name, window, "the bidding box", box);
        }
        overlaps.check("bidding box", bid, "South's cards", hand);
        overlaps.check("bidding box", bid, "dummy's cards", dummy);
    };
    {
        test::Pump pump(app.view, s, w);
        pump.passing = pump.hinting = true;
        pump.when = [&] {
            w.syncFromModel();
            look();
            return false;
        };
        for (int deal = 0; deal < 2; ++deal) w.menuItem("mnuDealRandom")->trigger();
    }
    EXPECT_GT(boxLooks, 0) << "the bidding box never came up";
    ASSERT_TRUE(w.sideWindows().score() && w.sideWindows().score()->isVisible());

    // A file's game laid out, with its list and its text.
    const auto file = app.dir.path() / "club.pbn";
    std::ofstream(file, std::ios::binary) << kClubPbn;
    app.files->chooseFile = [&](const OpenFileRequest&) { return std::optional(file.string()); };
    w.menuItem("mnuLoadPBN")->trigger();
    frmGames* list = app.files->gameList();
    ASSERT_NE(list, nullptr);
    list->ListView1_ItemClick(0);
    QApplication::processEvents();
    w.syncFromModel();
    const std::vector<QRect> hand = CardsOnScreen(w, South);
    ASSERT_FALSE(hand.empty());
    const std::vector<QRect> centre = {OnScreen(w, s.table.tableArea)};
    for (const auto& [name, window] :
         {std::pair<const char*, QWidget*>{"game list", list}, {"game data", list->gameData()}}) {
        ASSERT_TRUE(window->isVisible()) << name;
        overlaps.check(name, window, "South's cards", hand);
        // Where the screen has room for it beside the centre.
        const QSize size = window->frameGeometry().size();
        const QRect c = centre.front();
        if (c.left() - free.left() >= size.width() || free.right() - c.right() >= size.width() ||
            c.top() - free.top() >= size.height() || free.bottom() - c.bottom() >= size.height())
            overlaps.check(name, window, "the centre of the table", centre);
    }
    look();
}
