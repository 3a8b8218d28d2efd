// The program's windows open where the player can reach them: at their places
// when those fit on the screen, else moved inside the screen's free area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <set>

#include "app/dialogs/human_seat_dialog.h"
#include "app/dialogs/set_contract_dialog.h"
#include "app/files/frm_games.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/table/side_windows_qt.h"
#include "app/table/table_widget.h"
#include "dialog_app.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "table/side_windows.h"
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

// The window and its frame on the screen, the frame as the window system tells
// it now (a widget's own idea of its frame can stay unframed when the window
// manager frames it late).
QRect OuterFrame(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle ? w->geometry().marginsAdded(handle->frameMargins()) : w->frameGeometry();
}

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
// with its game data, and returns where each window stood. Without
// `mainWindowInView` the main window is hidden: no hand and no bar to keep
// clear of.
std::vector<Opened> OpenWindows(const std::function<void(Settings&)>& change, const char* before,
                                bool mainWindowInView = true) {
    test::WindowApp<PlacesView> app([&change](Settings& o) {
        o.showGameData = true;
        change(o);
    });
    frmQuorvant& w = *app.w;
    FileCommands& files = *app.files;
    const auto& dir = app.dir;
    app.start();
    if (!mainWindowInView) w.hide();
    if (before) w.menuItem(before)->trigger();

    std::vector<Opened> opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            opened.push_back({"summary", OuterFrame(d)});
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
    opened.push_back({"game list", OuterFrame(list)});
    list->ListView1_ItemClick(0);
    opened.push_back({"game data", OuterFrame(list->gameData())});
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
            covered.push_back(OuterFrame(w->sideWindows().playedCards()).intersects(dummy));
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

// Where the X server has the inside of the window, as xwininfo tells it: the
// window system's own word, which Qt hears a moment later. Nothing where
// xwininfo is missing.
std::optional<QRect> ServerGeometry(QWidget* w) {
    static const bool asked = !QStandardPaths::findExecutable("xwininfo").isEmpty();
    if (!asked) return std::nullopt;
    QProcess p;
    p.start("xwininfo", {"-id", QString::number(w->winId())});
    if (!p.waitForFinished(5000) || p.exitCode() != 0) return std::nullopt;
    std::map<QString, int> value;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        bool number = false;
        const int n = colon > 0 ? line.mid(colon + 1).trimmed().toInt(&number) : 0;
        if (number) value[line.left(colon).trimmed()] = n;
    }
    for (const char* key : {"Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"})
        if (!value.count(key)) return std::nullopt;
    return QRect(value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                 value["Height"]);
}

// Under a window manager the frame comes a moment after the window shows, and
// a move reaches the screen once the window manager has made it: the player
// sees the window framed, where the window system has it. Without one, at once.
void WaitForFrame(QPointer<QWidget> w) {
    QApplication::processEvents();
    if (QGuiApplication::platformName() != "xcb") return;
    auto framed = [&w] {
        if (!w || !w->isVisible()) return true;
        const QRect inner = w->geometry(), outer = OuterFrame(w);
        return outer.contains(inner) && outer.top() < inner.top();
    };
    auto there = [&w] {
        if (!w || !w->isVisible()) return true;
        const std::optional<QRect> server = ServerGeometry(w);
        return !server || *server == w->geometry();
    };
    // Framed where the window system has it, and still so a moment later.
    for (int i = 0, steady = 0; i < 500 && steady < 3; ++i) {
        QTest::qWait(20);
        steady = framed() && there() ? steady + 1 : 0;
    }
    if (!framed()) ADD_FAILURE() << "the window manager framed no window";
    if (!there())
        if (const std::optional<QRect> server = ServerGeometry(w))
            ADD_FAILURE() << "the window stands elsewhere than the program thinks: at "
                          << server->x() << "," << server->y() << ", not " << w->geometry().x()
                          << "," << w->geometry().y();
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
            if (window && window->isVisible()) estimatesOpened = OuterFrame(window).topLeft();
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
// the deals run without a human seat. `change` changes the settings further.
struct Program : test::WindowApp<EveryWindowView> {
    std::filesystem::path pbn = dir.path() / "club.pbn";
    int dealt = 0;  // for the test's own count
    explicit Program(const std::function<void(Settings&)>& change = {})
        : WindowApp([&change](Settings& o) {
              o.stepByStep = false;
              o.delaySeconds = 0;
              o.showAuctionWindow = o.showEstimates = o.showPlayedCards = true;
              o.showPlaySummary = o.showScoreSummary = true;
              o.showGameData = o.showPbnComments = true;
              if (change) change(o);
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
                at = OuterFrame(d);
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
    const QPoint at = OuterFrame(w).topLeft();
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
             // The last deal's score summary, which the window would keep
             // clear of where it lay over its place, closed by the player.
             if (QWidget* score = p.w->sideWindows().score()) score->close();
             p.w->menuItem("mnuDealRandom")->trigger();
             // The contract closes it; it stood where it opened.
             return p.view.estimatesOpened ? std::optional(*p.view.estimatesOpened) : std::nullopt;
         },
         &Settings::estimatesWindow},
        {"score summary",
         [](Program& p) {
             p.viewer(false);
             // The same deal again: the auction and play windows that come up
             // before it, and that it keeps clear of, are those of the first time.
             if (p.dealt++ == 0) {
                 p.w->menuItem("mnuDealRandom")->trigger();
             } else {
                 p.w->menuItem("mnuReDeal")->trigger();
                 p.w->menuItem("mnuStartBid")->trigger();
             }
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

QRect OnScreen(frmQuorvant& w, const Rect& r) {
    const QRect px = w.tableWidget()->toPixels(r);
    return {w.tableWidget()->mapToGlobal(px.topLeft()), px.size()};
}

// The face-up cards still in a seat's hand, on the screen; with `corners`
// only where each is read, its corner.
std::vector<QRect> CardsOnScreen(frmQuorvant& w, Seat seat, bool corners = false) {
    const Session& s = w.session();
    std::vector<QRect> cards;
    bool inPlay = false;
    for (SuitIndex suit = 0; suit < 4; ++suit) inPlay = inPlay || s.game.handsInPlay[seat][suit][0];
    // A deal laid out and not played yet shows the hands as dealt.
    const HandTable& hands = inPlay ? s.game.handsInPlay : s.game.hands;
    const QRect centre = OnScreen(w, s.table.tableArea);
    for (SuitIndex suit = 0; suit < 4; ++suit)
        for (MaybeRank rank : hands[seat][suit]) {
            if (!rank.has()) continue;
            const CardPicture& c = s.table.cards[ImageOf(suit, rank.value())];
            // A card on its way to the trick lies in the centre already.
            if (!c.visible || OnScreen(w, c.rect).intersects(centre)) continue;
            cards.push_back(OnScreen(w, corners ? CardCorner(c.rect) : c.rect));
        }
    return cards;
}

// Where the corners a seat's cards are read by can lie, on the screen.
QRegion CornersOnScreen(frmQuorvant& w, Seat seat) {
    const Session& s = w.session();
    QRegion corners;
    for (const Rect& r : HandCorners(s.table, s.geometry, seat, s.settings.cardsTopDown))
        corners += OnScreen(w, r);
    return corners;
}

// The corners of the cards on the four places of the trick.
QRegion TrickCorners(frmQuorvant& w) {
    const Session& s = w.session();
    QRegion corners;
    for (const TablePoint& spot : s.geometry.trickSpot)
        corners += OnScreen(w, CardCorner({spot.left, spot.top, s.table.cards[0].rect.width,
                                           s.table.cards[0].rect.height}));
    return corners;
}

// Each window that covers one of what it must leave in view, said once.
struct Overlaps {
    std::set<std::string> seen;
    void check(const char* window, QWidget* w, const char* what, const std::vector<QRect>& rects) {
        if (!w || !w->isVisible()) return;
        const QRect frame = OuterFrame(w);
        for (const QRect& r : rects)
            if (frame.intersects(r) && seen.insert(std::string(window) + what).second)
                ADD_FAILURE() << window << " at " << frame.x() << "," << frame.y() << " "
                              << frame.width() << "x" << frame.height() << " covers " << what
                              << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                              << r.height();
    }
};

// The part of the screen a seat's cards can take, whichever they are.
QRect ReachOnScreen(frmQuorvant& w, Seat seat) {
    const Session& s = w.session();
    return OnScreen(w, HandReach(s.table, s.geometry, seat, s.settings.cardsTopDown));
}

// The main window's title bar, menu bar and toolbar on the screen.
std::vector<std::pair<std::string, QRect>> Bars(frmQuorvant& w) {
    auto global = [](QWidget* bar) { return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()); };
    const QRect frame = OuterFrame(&w);
    return {
        {"the title bar", QRect(frame.topLeft(), QPoint(frame.right(), w.geometry().top() - 1))},
        {"the menu bar", global(w.menuBar())},
        {"the toolbar", global(w.toolbar())}};
}

// True when a window of the size fits somewhere on the screen's free area
// without covering any of `clear`.
bool Room(QSize size, const std::vector<QRect>& clear) {
    const QRect free = Free();
    for (int y = free.top(); y + size.height() <= free.bottom() + 1; y += 2)
        for (int x = free.left(); x + size.width() <= free.right() + 1; x += 2) {
            const QRect at(QPoint(x, y), size);
            if (std::none_of(clear.begin(), clear.end(),
                             [&at](const QRect& r) { return r.intersects(at); }))
                return true;
        }
    return false;
}

// What a window leaves in view, most needed first: `rects` on the screen, which
// may take up to `reach` (a hand's cards, whichever remain).
struct InView {
    std::string what;
    std::vector<QRect> rects;
    std::vector<QRect> reach;
};

// Each window that covers one of what it must leave in view while the screen
// has room to leave the reach of that and of all listed before it in view,
// said once.
struct Clearance {
    std::set<std::string> seen;
    int looks = 0;
    void check(const std::string& when, const std::string& name, QWidget* window,
               const std::vector<InView>& keep) {
        if (!window || !window->isVisible()) return;
        ++looks;
        const QRect frame = OuterFrame(window);
        std::vector<QRect> before;
        for (const InView& k : keep) {
            before.insert(before.end(), k.reach.begin(), k.reach.end());
            const auto covered = std::find_if(k.rects.begin(), k.rects.end(),
                                              [&](const QRect& r) { return r.intersects(frame); });
            if (covered == k.rects.end()) continue;
            if (seen.count(when + name + k.what) || !Room(frame.size(), before)) return;
            if (seen.insert(when + name + k.what).second)
                ADD_FAILURE() << when << ": " << name << " at " << frame.x() << "," << frame.y()
                              << " " << frame.width() << "x" << frame.height() << " covers "
                              << k.what << " at " << covered->x() << "," << covered->y() << " "
                              << covered->width() << "x" << covered->height();
        }
    }
};

}  // namespace

// On the screens of the ctest entries that run it (1600x1200 to 1280x800):
// through two deals with the human South (the score summary of the first left
// open), then a file's game list and game data, no window covers the player's
// cards, dummy's or the bidding box, and the game windows leave the centre of
// the table in view where the screen has room for it beside the hands the
// player plays next.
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
            box.push_back(OuterFrame(bid));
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
    // The file's contract makes South declarer: North's cards come next.
    ASSERT_EQ(s.game.declarerSeat, South);
    const std::vector<QRect> centre = {OnScreen(w, s.table.tableArea)};
    Clearance clearance;
    for (const auto& [name, window] :
         {std::pair<const char*, QWidget*>{"game list", list}, {"game data", list->gameData()}}) {
        ASSERT_TRUE(window->isVisible()) << name;
        overlaps.check(name, window, "South's cards", hand);
        clearance.check("the file's game laid out", name, window,
                        {{"South's cards", hand, {ReachOnScreen(w, South)}},
                         {"North's hand", {ReachOnScreen(w, North)}, {ReachOnScreen(w, North)}},
                         {"the centre of the table", centre, centre}});
    }
    look();
}

namespace {

// The windows the player may have open beside the table.
std::vector<std::pair<std::string, QWidget*>> SideWindowsOf(frmQuorvant& w, FileCommands& files) {
    SideWindows& side = w.sideWindows();
    return {{"the auction window", side.auction()},
            {"the estimates window", side.estimates()},
            {"the play summary", side.playedCards()},
            {"the score summary", side.score()},
            {"the game list", files.gameList()},
            {"the game data", w.findChild<frmGamedata*>()},
            {"the annotations", w.findChild<frmComment*>()}};
}

// The player's click on a row of the game list.
void ClickRow(frmGames& games, int row) {
    QTreeView* list = games.list();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
}

// The player drags the window by its title bar until its middle lies over the
// middle of `target` (as far as the screen lets it); true when it then covers
// the target.
bool DragOnto(QWidget* window, const QRect& target) {
    WaitForFrame(window);
    const QRect frame = OuterFrame(window), free = Free();
    QPoint at = target.center() - QPoint(frame.width() / 2, frame.height() / 2);
    at.setX(
        std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
    at.setY(
        std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
    window->move(at);
    WaitForFrame(window);
    return OuterFrame(window).intersects(target);
}

const char* const kSeatNames[4] = {"North's", "East's", "South's", "West's"};

}  // namespace

// On the screens of the ctest entries that run it (1600x1200 to 1280x800):
// every side window, opened by its command and then dragged by the player
// over a hand, leaves the main window's title bar, menu bar and toolbar in
// view, and moves off the hands the player plays as soon as they are the
// ones played: the own hand at a new deal, dummy when the human declares,
// declarer's hand when the human is dummy, the four hands in Modify and dummy
// in the viewer's replay.
TEST(WindowPlaces, SideWindowsLeaveTheBarsAndTheHandsThePlayerPlaysInView) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    Program p;
    frmQuorvant& w = *p.w;
    Session& s = p.s;
    s.game.humanSeatPlusOne = South + 1;

    Clearance clearance;
    std::string phase = "opening the windows";
    auto look = [&] {
        std::vector<InView> keep;
        for (const auto& [what, bar] : Bars(w)) keep.push_back({what, {bar}, {bar}});
        const Game& g = s.game;
        auto cards = [&](const std::string& what, Seat seat) {
            keep.push_back({what, CardsOnScreen(w, seat), {ReachOnScreen(w, seat)}});
        };
        const Seat human = g.humanSeatPlusOne > 0 ? g.humanSeat() : NoSeat;
        if (s.editor.modifyMode) {
            // Every hand laid out; where the screen is short of room, the
            // player's own (South's without a human seat) comes first.
            const Seat own = human != NoSeat ? human : South;
            cards(std::string(kSeatNames[own]) + " cards", own);
            InView others{"the other hands", {}, {}};
            for (Seat seat = 0; seat < 4; ++seat)
                if (seat != own) {
                    for (const QRect& r : CardsOnScreen(w, seat)) others.rects.push_back(r);
                    others.reach.push_back(ReachOnScreen(w, seat));
                }
            keep.push_back(others);
        } else if (s.run.pbnViewerOn) {
            // The viewer replays the file's play: dummy's cards first, the
            // player's next, and before both the corners they are read by
            // (where the screen has room to leave in view all the places
            // where those corners can lie).
            InView corners{"where dummy's, the player's and the trick's cards are read", {}, {}};
            for (const Seat seat : {s.run.playStopped ? NoSeat : g.dummySeat, human})
                if (seat != NoSeat) {
                    for (const QRect& r : CardsOnScreen(w, seat, true)) corners.rects.push_back(r);
                    for (const QRect& r : CornersOnScreen(w, seat)) corners.reach.push_back(r);
                }
            if (!s.run.playStopped)
                for (const QRect& r : TrickCorners(w)) {
                    corners.rects.push_back(r);
                    corners.reach.push_back(r);
                }
            keep.push_back(corners);
            if (!s.run.playStopped) cards("dummy's cards", g.dummySeat);
            if (human != NoSeat) cards(std::string(kSeatNames[human]) + " cards", human);
        } else {
            // The own hand; from the moment the contract is known the partner's
            // when the human's side declares; the bidding box where it stands
            // or, while the auction runs, will come up; through the play
            // dummy's cards when the human defends.
            const bool play = !s.run.playStopped;
            const bool contract = play || (s.run.auctionStopped && g.contract.strain >= 0);
            if (human != NoSeat) {
                cards(std::string(kSeatNames[human]) + " cards", human);
                if (contract && g.declarerSeat == human) cards("dummy's cards", PartnerOf(human));
                if (contract && g.declarerSeat == PartnerOf(human))
                    cards("declarer's cards", PartnerOf(human));
            }
            QWidget* box = w.findChild<frmHumanBid*>();
            if (box && box->isVisible())
                keep.push_back({"the bidding box", {OuterFrame(box)}, {OuterFrame(box)}});
            const bool defending = human == NoSeat || (g.declarerSeat - human) % 2 != 0;
            if (play && defending && g.dummySeat >= 0 && g.dummySeat <= 3)
                cards("dummy's cards", g.dummySeat);
        }
        for (const auto& [name, window] : SideWindowsOf(w, *p.files))
            clearance.check(phase, name, window, keep);
    };
    // Runs the command through the program's loops, looking at every turn.
    auto run = [&](const std::function<void()>& command) {
        test::Pump pump(p.view, s, w);
        pump.passing = pump.hinting = true;
        pump.when = [&] {
            w.syncFromModel();
            look();
            return false;
        };
        command();
        QApplication::processEvents();
        w.syncFromModel();
        // Where the window manager has put them.
        for (const auto& [name, window] : SideWindowsOf(w, *p.files)) WaitForFrame(window);
        look();
    };
    // The player drags every shown side window over `target`.
    auto dragAllOnto = [&](const std::vector<QRect>& targets) {
        int dragged = 0, k = 0;
        for (const auto& [name, window] : SideWindowsOf(w, *p.files))
            if (window && window->isVisible()) {
                const QRect& target = targets[k++ % targets.size()];
                EXPECT_TRUE(DragOnto(window, target)) << phase << ": " << name;
                ++dragged;
            }
        EXPECT_GE(dragged, 4) << phase;
    };
    auto setContract = [&](Seat declarer) {
        test::WhenShown<frmSetContract>([declarer](frmSetContract& d) {
            d.optDeclarer(declarer)->click();
            d.okButton()->click();
        });
        w.button("SetContract")->trigger();
    };

    // The file's game with its list, data and annotations; then a deal played
    // to its end, which leaves the auction, the play and the score summaries.
    run([&] {
        w.button("LoadPBN")->trigger();
        ASSERT_NE(p.files->gameList(), nullptr);
        p.viewer(true);
        ClickRow(*p.files->gameList(), 0);
        p.viewer(false);
        setContract(East);
        w.button("Play")->trigger();
    });
    // The estimates window closes with the contract.
    for (const auto& [name, window] : SideWindowsOf(w, *p.files)) {
        if (name == "the estimates window") continue;
        ASSERT_TRUE(window && window->isVisible()) << name << " did not open";
    }

    phase = "a new deal";
    dragAllOnto({ReachOnScreen(w, South)});
    run([&] { w.button("Deal")->trigger(); });

    phase = "the human declaring";
    dragAllOnto({ReachOnScreen(w, North)});
    run([&] {
        setContract(South);
        w.button("Play")->trigger();
    });

    phase = "the human as dummy";
    dragAllOnto({ReachOnScreen(w, North)});
    run([&] {
        setContract(North);
        w.button("Play")->trigger();
    });

    phase = "the viewer's replay";
    p.viewer(true);
    ClickRow(p.list(), 0);
    dragAllOnto({ReachOnScreen(w, North)});
    run([&] { w.button("Play")->trigger(); });
    p.viewer(false);

    // Modify is offered with no human seat.
    phase = "Modify";
    test::WhenShown<frmSet>([](frmSet& d) {
        d.optHuman(0)->click();
        d.okButton()->click();
    });
    w.button("Human")->trigger();
    run([&] { w.button("ReDeal")->trigger(); });
    ASSERT_TRUE(w.button("Modify")->isEnabled());
    dragAllOnto({ReachOnScreen(w, West), ReachOnScreen(w, East), ReachOnScreen(w, North),
                 ReachOnScreen(w, South)});
    run([&] { w.button("Modify")->trigger(); });
    ASSERT_TRUE(s.editor.modifyMode);
    w.button("Modify")->trigger();
    ASSERT_FALSE(s.editor.modifyMode);
    EXPECT_GT(clearance.looks, 500);
}

// A program started again (a new main window in the same process) places the
// bidding box by its own windows' frames, not by those its last run saw.
TEST(WindowPlaces, AProgramStartedAgainPlacesTheBiddingBoxAtItsPlace) {
    {
        test::WindowApp<> first([](Settings& o) {
            o.stepByStep = false;
            o.delaySeconds = 0;
        });
        first.start();
        first.s.game.humanSeatPlusOne = South + 1;
        test::Pump pump(first.view, first.s, *first.w);
        pump.passing = pump.hinting = true;
        bool framed = false;
        pump.when = [&] {
            auto* box = first.w->findChild<frmHumanBid*>();
            return box && box->isVisible();
        };
        pump.act = [&] {
            QPointer<QWidget> box = first.w->findChild<frmHumanBid*>();
            WaitForFrame(box);
            framed = box && OuterFrame(box) != box->geometry();
        };
        first.w->button("Deal")->trigger();
        ASSERT_TRUE(pump.done) << "the bidding box never came up";
        if (!framed) GTEST_SKIP() << "no frame round the windows on this platform";
    }
    test::DialogApp again;
    again.start([](Settings& o) { o.biddingBox = {1500, 3000}; });
    const auto* box = again.w->findChild<frmHumanBid*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry().topLeft(), QPoint(200, 100));
}

// The auction window opens beside the game list where the screen has room for
// it, not over the list's first columns.
TEST(WindowPlaces, TheAuctionWindowOpensBesideTheGameList) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    Program p;
    frmQuorvant& w = *p.w;
    w.button("LoadPBN")->trigger();
    frmGames* list = p.files->gameList();
    ASSERT_TRUE(list && list->isVisible());
    WaitForFrame(list);
    bool seen = false;
    {
        test::Pump pump(p.view, p.s, w);
        pump.when = [&] {
            const QWidget* auction = w.sideWindows().auction();
            return auction && auction->isVisible();
        };
        pump.act = [&] {
            QPointer<QWidget> auction = w.sideWindows().auction();
            WaitForFrame(auction);
            if (!auction) return;
            seen = true;
            const QRect at = OuterFrame(auction);
            std::vector<QRect> clear;
            for (const auto& [what, bar] : Bars(w)) clear.push_back(bar);
            for (const auto& [name, window] : SideWindowsOf(w, *p.files))
                if (window && window != auction && window->isVisible())
                    clear.push_back(OuterFrame(window));
            ASSERT_TRUE(Room(at.size(), clear)) << "no room for the auction window";
            EXPECT_FALSE(at.intersects(OuterFrame(list)))
                << "the auction window at " << at.x() << "," << at.y() << " " << at.width() << "x"
                << at.height() << " covers the game list at " << OuterFrame(list).x() << ","
                << OuterFrame(list).y();
        };
        // A game of the file chosen, then its auction bid.
        ClickRow(*list, 0);
        w.button("Bid")->trigger();
    }
    EXPECT_TRUE(seen) << "the auction window never came up";
}

namespace {

// The table's Go on and Takeback where the player sees them shown, on the screen.
std::vector<std::pair<std::string, QRect>> StepButtonsShown(frmQuorvant& w) {
    std::vector<std::pair<std::string, QRect>> shown;
    for (const auto& [name, which] :
         {std::pair<const char*, PlayButton>{"Go on", BtnStep}, {"Takeback", BtnTakeback}}) {
        const QPushButton* b = w.tableWidget()->playButton(which);
        if (b->isVisible())
            shown.emplace_back(name, QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    }
    return shown;
}

// The file of one game with a commentary, an auction with a note and the
// whole play.
std::string AnnotatedGame() {
    return test::ReadFile(std::filesystem::path(QUORV_FIXTURES) / "pbn" / "game_with_notes.pbn");
}

// Every place each side window takes while the program runs, sampled at
// every change of the table and at every move of a window: a window that
// moves and comes back between two looks is seen too.
class PlaceLog : public QObject {
  public:
    struct Place {
        QRect frame;
        bool inPlay = false;  // taken while a play (or its replay) ran
        int sample = 0;
    };
    // Each window's places in turn; a window closed and opened again goes on.
    std::map<std::string, std::vector<Place>> places;
    // Called at each sample, after the windows were looked at.
    std::function<void()> onSample;
    int samples = 0;

    PlaceLog(frmQuorvant& w, FileCommands& files) : w_(w), files_(files) {
        qApp->installEventFilter(this);
        hook_ = w.hooks.afterSync.size();
        w.hooks.afterSync.push_back([this] { sample(); });
    }
    ~PlaceLog() override {
        qApp->removeEventFilter(this);
        w_.hooks.afterSync[hook_] = nullptr;
    }
    // The player moves windows: where the program took them before does not
    // count against where they go from there.
    void byThePlayer(const std::function<void()>& move) {
        move();
        sample();
        for (auto& [name, seen] : places)
            if (seen.size() > 1) seen.erase(seen.begin(), seen.end() - 1);
    }
    void sample() {
        if (sampling_) return;
        sampling_ = true;
        ++samples;
        const bool inPlay = !w_.session().run.playStopped;
        // Under a window manager a window is seen once it is framed.
        const bool framed = QGuiApplication::platformName() == "xcb";
        for (const auto& [name, window] : SideWindowsOf(w_, files_)) {
            if (!window || !window->isVisible()) continue;
            if (framed && window->windowHandle() && window->windowHandle()->frameMargins().isNull())
                continue;
            const QRect frame = OuterFrame(window);
            std::vector<Place>& seen = places[name];
            if (seen.empty() || seen.back().frame != frame)
                seen.push_back({frame, inPlay, samples});
        }
        if (onSample) onSample();
        sampling_ = false;
    }
    // Fails where a window came back to a place it had left, or moved more
    // than once once the play had started.
    void expectSteady(const std::string& when) const {
        for (const auto& [name, seen] : places) {
            int movesInPlay = 0;
            for (size_t k = 1; k < seen.size(); ++k) {
                if (seen[k].inPlay && seen[k - 1].inPlay) ++movesInPlay;
                const auto left = seen.begin() + static_cast<std::ptrdiff_t>(k) - 1;
                const auto back = std::find_if(
                    seen.begin(), left, [&](const Place& p) { return p.frame == seen[k].frame; });
                if (back != left)
                    ADD_FAILURE() << when << ": " << name << " came back to " << seen[k].frame.x()
                                  << "," << seen[k].frame.y() << " at sample " << seen[k].sample
                                  << ", left at sample " << (back + 1)->sample << Trail(seen);
            }
            if (movesInPlay > 1)
                ADD_FAILURE() << when << ": " << name << " moved " << movesInPlay
                              << " times in the play" << Trail(seen);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Move && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            sample();
        return false;
    }

  private:
    static std::string Trail(const std::vector<Place>& seen) {
        std::string t = " (places:";
        for (const Place& p : seen)
            t += " " + std::to_string(p.frame.x()) + "," + std::to_string(p.frame.y()) + "@" +
                 std::to_string(p.sample) + (p.inPlay ? "p" : "");
        return t + ")";
    }
    frmQuorvant& w_;
    FileCommands& files_;
    size_t hook_ = 0;
    bool sampling_ = false;
};

}  // namespace

// On the screens of the ctest entries that run it (1600x1200 to 1280x800):
// whenever the table shows Go on, and Takeback with it, no side window lies
// over either, so the player can always step on. In the viewer's replay of a
// file game with an annotated auction, a play and a commentary (the game
// list, game data and annotations open beside the auction window and the play
// summary), stepped through from the menu: the windows at their places, and
// the auction window dragged by the player where Go on comes up before the
// play starts. In a deal's Step waits, South human, with the auction,
// estimates and play summary remembered where Go on comes up (each opens
// while the button is away): step by step, with takeback, and both. Every
// window's place is taken at every change of the table and at every move of a
// window, not only at the waits: no window comes back to a place it left
// (but where the player put it), none moves more than once in the play, and
// in the replay, once Go on has come up, no window lies where it comes up
// until the replay ends, so no click meant for it reaches another window.
TEST(WindowPlaces, NoSideWindowCoversGoOnOrTakeback) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    auto replay = [](bool drag, Seat human = NoSeat) {
        return [drag, human](Program& p, PlaceLog& log) {
            p.s.game.humanSeatPlusOne = human + 1;
            std::ofstream(p.pbn, std::ios::binary | std::ios::trunc) << AnnotatedGame();
            p.viewer(true);
            p.w->menuItem("mnuLoadPBN")->trigger();
            frmGames* list = p.files->gameList();
            ASSERT_NE(list, nullptr);
            ClickRow(*list, 0);
            for (QWidget* window :
                 {static_cast<QWidget*>(list), static_cast<QWidget*>(list->gameData()),
                  static_cast<QWidget*>(list->comment())})
                ASSERT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
            p.w->menuItem("mnuStartBid")->trigger();
            ASSERT_EQ(p.s.game.declarerSeat, South);
            if (drag) {
                const QRect goOn = OnScreen(*p.w, p.s.table.playButtons[BtnStep].rect);
                log.byThePlayer([&] { ASSERT_TRUE(DragOnto(p.w->sideWindows().auction(), goOn)); });
            }
            p.w->menuItem("mnuStartPlay")->trigger();
        };
    };
    auto deal = [](Program& p, PlaceLog&) {
        Session& s = p.s;
        s.game.humanSeatPlusOne = South + 1;
        // The windows remembered where Go on comes up.
        const QPoint goOn = OnScreen(*p.w, s.table.playButtons[BtnStep].rect).topLeft();
        for (WindowPos* place :
             {&s.settings.historyWindow, &s.settings.estimatesWindow, &s.settings.handsWindow})
            *place = {PixelsToTwips(goOn.y() - 20), PixelsToTwips(goOn.x() - 20)};
        p.w->menuItem("mnuDealRandom")->trigger();
        // Step by step the player starts the auction and the play.
        if (s.settings.stepByStep) {
            p.w->menuItem("mnuStartBid")->trigger();
            p.w->menuItem("mnuStartPlay")->trigger();
        }
        ASSERT_GT(s.game.trickNumber, 13) << "the play did not end";
    };
    struct Case {
        const char* name;
        std::function<void(Settings&)> change;
        std::function<void(Program&, PlaceLog&)> run;  // the Step waits answered meanwhile
        std::set<std::string> buttons;                 // the buttons that must come up, and when
    };
    const std::set<std::string> stepping = {"Go on in the auction", "Go on in the play"};
    const std::set<std::string> both = {"Go on in the auction", "Takeback in the auction",
                                        "Go on in the play", "Takeback in the play"};
    const Case cases[] = {
        {"the viewer's replay", [](Settings& o) { o.stepByStep = true; }, replay(false), stepping},
        {"the viewer's replay, South human",
         [](Settings&) {},
         replay(false, South),
         {"Go on in the play"}},
        {"the viewer's replay, the auction window dragged onto Go on",
         [](Settings& o) { o.stepByStep = true; }, replay(true), stepping},
        {"a deal step by step", [](Settings& o) { o.stepByStep = true; }, deal, stepping},
        {"a deal with takeback", [](Settings& o) { o.allowTakeback = true; }, deal, both},
        {"a deal step by step with takeback",
         [](Settings& o) { o.stepByStep = o.allowTakeback = true; }, deal, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(c.change);
        frmQuorvant& w = *p.w;
        std::set<std::string> seen, failed;
        std::map<std::string, QRect> looked;  // each window where it stood at the last look
        // Each window at the first Step wait of the play's second trick (dummy
        // down): nothing it keeps clear of changes from there on but the buttons.
        std::map<std::string, QRect> settled;
        int waits = 0;
        PlaceLog log(w, *p.files);
        // In the viewer's replay, once Go on has come up its place stays free
        // to the end: a click a moment early reaches no window either.
        std::optional<QRect> goOnPlace;
        bool goOnShown = false, clickEarly = false;
        log.onSample = [&] {
            const Session& s = p.s;
            const bool replaying = s.run.pbnViewerOn && !s.run.playStopped;
            if (!replaying) {
                goOnPlace.reset();
                return;
            }
            const QPushButton* goOn = w.tableWidget()->playButton(BtnStep);
            if (goOn->isVisible()) goOnPlace = QRect(goOn->mapToGlobal(QPoint(0, 0)), goOn->size());
            // Gone after the player's click: the next click comes a moment early.
            clickEarly = clickEarly || (goOnShown && !goOn->isVisible());
            goOnShown = goOn->isVisible();
            if (!goOnPlace) return;
            for (const auto& [name, window] : SideWindowsOf(w, *p.files))
                if (window && window->isVisible() && OuterFrame(window).intersects(*goOnPlace) &&
                    failed.insert(name + " over Go on's place").second)
                    ADD_FAILURE() << "sample " << log.samples << ": " << name << " at "
                                  << OuterFrame(window).x() << "," << OuterFrame(window).y()
                                  << " lies where Go on comes up, at " << goOnPlace->x() << ","
                                  << goOnPlace->y();
        };
        test::Pump pump(p.view, p.s, w);
        pump.passing = pump.hinting = true;
        // The player clicks where Go on is, not the button itself: the click
        // reaches whatever window lies there.
        pump.stepping = false;
        auto clickAt = [&](QPoint at, const std::string& when) {
            QWidget* target = QApplication::widgetAt(at);
            if (!target) return;
            if (target->window() != &w && failed.insert("click " + when).second)
                ADD_FAILURE() << "a click " << when << " reaches "
                              << target->window()->windowTitle().toStdString();
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(at));
        };
        // At each Step wait, before the player answers it.
        bool mainFramed = false;
        pump.when = [&] {
            if (clickEarly && goOnPlace) {
                clickEarly = false;
                clickAt(goOnPlace->center(), "a moment before Go on comes up");
            }
            if (!p.s.run.waitingForUser) return false;
            // The main window where the window manager has put it, before
            // anything on it is looked for on the screen.
            if (!mainFramed) {
                WaitForFrame(p.w.get());
                mainFramed = true;
            }
            const auto buttons = StepButtonsShown(w);
            if (buttons.empty()) return false;
            ++waits;
            for (const auto& [button, at] : buttons)
                seen.insert(button + (p.s.run.playStopped ? " in the auction" : " in the play"));
            // Where the window manager has put them, for those shown or moved
            // since the last look (a window may close meanwhile).
            std::vector<std::pair<std::string, QPointer<QWidget>>> windows;
            for (const auto& [name, window] : SideWindowsOf(w, *p.files))
                windows.emplace_back(name, window);
            for (const auto& [name, window] : windows) {
                if (!window || !window->isVisible()) {
                    looked.erase(name);
                } else if (!looked.count(name) || looked[name] != window->geometry()) {
                    WaitForFrame(window);
                    if (window) looked[name] = window->geometry();
                }
            }
            for (const auto& [name, window] : windows) {
                if (!window || !window->isVisible()) continue;
                const QRect frame = OuterFrame(window);
                if (!p.s.run.playStopped && p.s.game.trickNumber >= 2 &&
                    p.s.game.trickNumber <= 13) {
                    if (!settled.count(name)) settled[name] = frame;
                    if (settled[name] != frame && failed.insert(name + " moved").second)
                        ADD_FAILURE()
                            << "Step wait " << waits << ": " << name << " moved in the play, from "
                            << settled[name].x() << "," << settled[name].y() << " to " << frame.x()
                            << "," << frame.y();
                }
                for (const auto& [button, at] : buttons)
                    if (frame.intersects(at) && failed.insert(name + button).second)
                        ADD_FAILURE()
                            << "Step wait " << waits << ": " << name << " at " << frame.x() << ","
                            << frame.y() << " " << frame.width() << "x" << frame.height()
                            << " covers " << button << " at " << at.x() << "," << at.y() << " "
                            << at.width() << "x" << at.height();
            }
            const QPushButton* goOn = w.tableWidget()->playButton(BtnStep);
            if (goOn->isVisible()) {
                const QPoint centre = goOn->mapToGlobal(goOn->rect().center());
                const QWidget* there = QApplication::widgetAt(centre);
                if (there != goOn && failed.insert("Go on hidden").second)
                    ADD_FAILURE() << "Step wait " << waits << ": a click on Go on reaches "
                                  << (there ? there->metaObject()->className() : "nothing") << " "
                                  << (there ? there->window()->windowTitle().toStdString() : "");
                clickAt(centre, "on Go on");
            }
            return false;
        };
        c.run(p, log);
        EXPECT_FALSE(pump.hung);
        for (const std::string& button : c.buttons)
            EXPECT_TRUE(seen.count(button)) << button << " never came up";
        log.expectSteady(c.name);
        EXPECT_GT(log.samples, 100);
    }
}

// The viewer's replay of a club's file of several games (the tags another
// program writes), South human, with the game list, the game data, the
// auction window and the play summary open. At South's waits from the second
// on the player un-maximises the main window, makes it smaller, drags it until
// Go on lies under the middle of the game list, and maximises it again. Every
// window's place is taken at every change of the table and every move: once
// the program has answered a change no side window lies where Go on comes up,
// and at each wait a click where Go on shows on the screen reaches it and
// steps the replay on, to the last trick of the game.
TEST(WindowPlaces, GoOnStaysFreeAsTheMainWindowIsResizedAndMovedInTheReplay) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    Program p([](Settings& o) { o.showEstimates = o.showPlayedCards = false; });
    frmQuorvant& w = *p.w;
    Session& s = p.s;
    s.game.humanSeatPlusOne = South + 1;
    std::filesystem::copy_file(std::filesystem::path(QUORV_FIXTURES) / "pbn" / "club_pairs.pbn",
                               p.pbn, std::filesystem::copy_options::overwrite_existing);
    p.viewer(true);
    w.menuItem("mnuLoadPBN")->trigger();
    frmGames* list = p.files->gameList();
    ASSERT_NE(list, nullptr);
    ClickRow(*list, 0);
    ASSERT_TRUE(list->gameData()->isVisible());
    test::Pump pump(p.view, s, w);
    w.menuItem("mnuStartBid")->trigger();
    ASSERT_EQ(s.game.declarerSeat, South);

    const QPushButton* goOn = w.tableWidget()->playButton(BtnStep);
    auto goOnAt = [&] { return QRect(goOn->mapToGlobal(QPoint(0, 0)), goOn->size()); };
    // The player's changes to the main window, one at each of South's waits
    // from the second on.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"un-maximised",
         [&] {
             for (QWidget* window :
                  {static_cast<QWidget*>(list), static_cast<QWidget*>(list->gameData()),
                   static_cast<QWidget*>(w.sideWindows().auction()),
                   static_cast<QWidget*>(w.sideWindows().playedCards())})
                 EXPECT_TRUE(window && window->isVisible()) << "a side window is not open";
             w.showNormal();
         }},
        {"made smaller",
         [&] { w.setGeometry(QRect(free.topLeft() + QPoint(40, 60), free.size() * 7 / 8)); }},
        {"dragged until Go on lies under the game list",
         [&] {
             ASSERT_TRUE(list->isVisible());
             w.move(w.pos() + OuterFrame(list).center() - goOnAt().center());
         }},
        {"maximised again", [&] { w.showMaximized(); }},
    };
    std::string when = "before any change";
    std::set<std::string> failed;
    // Each sample looked at once the program has answered what it saw: a
    // sample is taken as a window moves and as the table changes, before the
    // side windows follow.
    auto look = [&](int sample) {
        if (!s.run.pbnViewerOn || s.run.playStopped) return;
        // Nor while the window system has a new place for the main window that
        // it has not told the window yet: the table has not followed it.
        if (w.windowHandle() && w.windowHandle()->geometry() != w.geometry()) return;
        // Where Go on comes up, shown or not: a click a moment early lands there.
        const QRect at = OnScreen(w, s.table.playButtons[BtnStep].rect);
        for (const auto& [name, window] : SideWindowsOf(w, *p.files))
            if (window && window->isVisible() && OuterFrame(window).intersects(at) &&
                failed.insert(when + name).second)
                ADD_FAILURE() << when << ", sample " << sample << ": " << name << " at "
                              << OuterFrame(window).x() << "," << OuterFrame(window).y()
                              << " lies where Go on comes up, at " << at.x() << "," << at.y();
    };
    PlaceLog log(w, *p.files);
    log.onSample = [&] {
        QTimer::singleShot(0, &log, [&look, sample = log.samples] { look(sample); });
    };
    // The player clicks where Go on shows: the click reaches whatever lies there.
    pump.stepping = false;
    int waits = 0, clicks = 0;
    pump.when = [&] {
        if (!s.run.waitingForUser || s.run.playStopped || !goOn->isVisible()) return false;
        ++waits;
        if (waits >= 2 && waits - 2 < static_cast<int>(changes.size())) {
            const auto& [what, change] = changes[static_cast<size_t>(waits - 2)];
            when = what;
            change();
        }
        // The player sees the windows where the window manager has put them.
        WaitForFrame(&w);
        for (const auto& [name, window] : SideWindowsOf(w, *p.files))
            if (window && window->isVisible()) WaitForFrame(window);
        log.sample();
        QApplication::processEvents();
        const QPoint centre = goOnAt().center();
        QWidget* there = QApplication::widgetAt(centre);
        if (there != goOn) {
            if (failed.insert(when + " click").second)
                ADD_FAILURE() << when << ", wait " << waits << ": a click on Go on at "
                              << centre.x() << "," << centre.y() << " reaches "
                              << (there ? there->window()->windowTitle().toStdString() : "nothing");
            // Stepped on from the button itself, so the replay goes on.
            w.tableWidget()->playButton(BtnStep)->click();
            return false;
        }
        QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFromGlobal(centre));
        ++clicks;
        return false;
    };
    w.menuItem("mnuStartPlay")->trigger();
    EXPECT_FALSE(pump.hung);
    EXPECT_GT(waits, static_cast<int>(changes.size()) + 1) << "South's waits";
    EXPECT_EQ(clicks, waits) << "clicks that reached Go on";
    EXPECT_GT(s.game.trickNumber, 13) << "the replay did not reach its end";
    EXPECT_EQ(s.game.declarerSeat, South) << "another game of the file loaded";
}

namespace {

// The cards a seat holds where they lie on the screen, but for a card on its
// way to the trick: a hand face down lies as it will show.
std::vector<QRect> HandOnScreen(frmQuorvant& w, Seat seat) {
    const Session& s = w.session();
    const HandTable& held = s.run.playStopped ? s.game.hands : s.game.handsInPlay;
    const QRect centre = OnScreen(w, s.table.tableArea);
    std::vector<QRect> cards;
    for (SuitIndex suit = 0; suit < 4; ++suit)
        for (MaybeRank rank : held[seat][suit]) {
            if (!rank.has()) continue;
            const QRect r = OnScreen(w, s.table.cards[ImageOf(suit, rank.value())].rect);
            if (!r.intersects(centre)) cards.push_back(r);
        }
    return cards;
}

// What the player needs in view, most needed first.
struct Need {
    std::string what;
    QRegion region;
};

// How much of each need a window standing at `frame` covers, in order.
std::vector<long long> CoverOf(const QRect& frame, const std::vector<std::vector<QRect>>& needs) {
    std::vector<long long> areas;
    for (const std::vector<QRect>& need : needs) {
        long long area = 0;
        for (const QRect& r : need) {
            const QRect both = r.intersected(frame);
            if (!both.isEmpty()) area += 1LL * both.width() * both.height();
        }
        areas.push_back(area);
    }
    return areas;
}

// The least a window of `size` covers of the needs, the first first, at any
// place on the screen's free area (every second pixel).
std::vector<long long> LeastCover(QSize size, const std::vector<std::vector<QRect>>& needs) {
    const QRect free = Free();
    std::vector<long long> least;
    for (int y = free.top(); y + size.height() <= free.bottom() + 1; y += 2)
        for (int x = free.left(); x + size.width() <= free.right() + 1; x += 2) {
            const std::vector<long long> c = CoverOf(QRect(QPoint(x, y), size), needs);
            if (least.empty() || c < least) least = c;
        }
    return least;
}

// Fails where the window covers more of what the player needs than the screen
// makes it: as little of the first need as any place can, then of the next.
void ExpectCoversLeast(const std::string& when, const std::string& name, QWidget* window,
                       const std::vector<Need>& needs) {
    if (!window || !window->isVisible()) return;
    std::vector<std::vector<QRect>> rects;
    for (const Need& need : needs) rects.emplace_back(need.region.begin(), need.region.end());
    const QRect frame = OuterFrame(window);
    const std::vector<long long> got = CoverOf(frame, rects);
    const std::vector<long long> least = LeastCover(frame.size(), rects);
    if (got <= least) return;
    size_t k = 0;
    while (k + 1 < got.size() && got[k] == least[k]) ++k;
    ADD_FAILURE() << when << ": " << name << " at " << frame.x() << "," << frame.y() << " "
                  << frame.width() << "x" << frame.height() << " covers " << got[k] << " pixels of "
                  << needs[k].what << ", where a place covering " << least[k]
                  << " leaves what comes before as much in view";
}

QRegion BarsTogether(frmQuorvant& w) {
    QRegion bars;
    for (const auto& [what, bar] : Bars(w)) bars += bar;
    return bars;
}

// The file of one game with its deal and no contract.
constexpr const char* kDealOnlyPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n"
    "[South \"Sam\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "\r\n";

}  // namespace

// The viewer's replay of a file game, South human, with the game list, the
// game data, the annotations and the auction window open, and the play
// summary joining them: on a screen that has a place for each window that
// hides no card's corner (1920x1080; at 1600x1200 the frames of a window
// manager leave none for the game list), every card of South's hand, of
// dummy's and of the trick reads through the play, Go on whole whenever it
// shows.
TEST(WindowPlaces, EveryCardOfTheHandsFollowedReadsInTheCrowdedReplay) {
    const QRect free = Free();
    if (free.width() < 1920)
        GTEST_SKIP() << "run on a screen of 1920x1080 or more (ctest window_places_*)";
    Program p;
    frmQuorvant& w = *p.w;
    Session& s = p.s;
    s.game.humanSeatPlusOne = South + 1;
    std::ofstream(p.pbn, std::ios::binary | std::ios::trunc) << AnnotatedGame();
    p.viewer(true);
    w.menuItem("mnuLoadPBN")->trigger();
    ASSERT_NE(p.files->gameList(), nullptr);
    ClickRow(*p.files->gameList(), 0);
    ASSERT_TRUE(p.files->gameList()->comment()->isVisible());
    test::Pump pump(p.view, s, w);
    w.menuItem("mnuStartBid")->trigger();
    ASSERT_EQ(s.game.declarerSeat, South);

    PlaceLog log(w, *p.files);
    std::set<std::string> failed;
    int looks = 0;
    log.onSample = [&] {
        if (s.run.playStopped || !s.game.dummyVisible) return;
        ++looks;
        const QPushButton* goOn = w.tableWidget()->playButton(BtnStep);
        const QRect goOnAt(goOn->mapToGlobal(QPoint(0, 0)), goOn->size());
        for (const auto& [name, window] : SideWindowsOf(w, *p.files)) {
            if (!window || !window->isVisible()) continue;
            const QRect frame = OuterFrame(window);
            if (goOn->isVisible() && frame.intersects(goOnAt) && failed.insert(name).second)
                ADD_FAILURE() << name << " covers Go on";
            for (const QRect& corner : TrickCorners(w))
                if (frame.intersects(corner) && failed.insert(name + " trick").second)
                    ADD_FAILURE() << "trick " << s.game.trickNumber << ": " << name << " at "
                                  << frame.x() << "," << frame.y()
                                  << " hides a corner of the trick";
            for (const Seat seat : {South, s.game.dummySeat})
                for (const QRect& corner : CardsOnScreen(w, seat, true))
                    if (frame.intersects(corner) && failed.insert(name + kSeatNames[seat]).second)
                        ADD_FAILURE()
                            << "trick " << s.game.trickNumber << ": " << name << " at " << frame.x()
                            << "," << frame.y() << " " << frame.width() << "x" << frame.height()
                            << " hides the corner of one of " << kSeatNames[seat] << " cards at "
                            << corner.x() << "," << corner.y();
        }
    };
    w.menuItem("mnuStartPlay")->trigger();
    EXPECT_FALSE(pump.hung);
    EXPECT_GT(looks, 13);
}

// A deal played to its end with South human and every hand shown, then
// Modify: the score summary, left over a hand, moves off the four hands Modify
// lays out, the player's own first, as far as the screen allows (the corners
// the cards are read by before the rest of them).
TEST(WindowPlaces, ModifyMovesTheScoreSummaryOffTheFourHands) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    for (const Seat onto : {East, West}) {
        SCOPED_TRACE(kSeatNames[onto]);
        test::WindowApp<EveryWindowView> app([](Settings& o) {
            o.stepByStep = false;
            o.delaySeconds = 0;
            o.showScoreSummary = true;
        });
        frmQuorvant& w = *app.w;
        Session& s = app.s;
        app.start();
        w.showMaximized();
        QApplication::processEvents();
        s.game.humanSeatPlusOne = South + 1;
        {
            test::Pump pump(app.view, s, w);
            pump.passing = pump.hinting = true;
            pump.when = [&] { return !s.run.playStopped && w.button("Show")->isEnabled(); };
            pump.act = [&] { w.button("Show")->trigger(); };
            w.button("Deal")->trigger();
            ASSERT_TRUE(pump.done) << "the play never came";
        }
        QWidget* score = w.sideWindows().score();
        ASSERT_TRUE(score && score->isVisible());
        ASSERT_TRUE(w.button("Modify")->isEnabled());
        EXPECT_TRUE(DragOnto(score, ReachOnScreen(w, onto)));

        w.button("Modify")->trigger();
        ASSERT_TRUE(s.editor.modifyMode);
        WaitForFrame(score);
        QRegion corners, others;
        for (Seat seat : {North, East, West}) {
            corners += CornersOnScreen(w, seat);
            others += ReachOnScreen(w, seat);
        }
        ExpectCoversLeast("Modify", "the score summary", score,
                          {{"the bars", BarsTogether(w)},
                           {"where South's cards are read", CornersOnScreen(w, South)},
                           {"South's hand", ReachOnScreen(w, South)},
                           {"where the other hands' cards are read", corners},
                           {"the other hands", others}});
    }
}

// South human and North declaring, so South is dummy and plays declarer's
// cards: a window left over North's hand, face down still, moves off it once
// the contract is known, and stays off it through the play.
TEST(WindowPlaces, TheHumanAsDummyKeepsDeclarersHandInView) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    test::WindowApp<EveryWindowView> app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
        o.showScoreSummary = true;
    });
    frmQuorvant& w = *app.w;
    Session& s = app.s;
    app.start();
    w.showMaximized();
    QApplication::processEvents();
    s.game.humanSeatPlusOne = South + 1;
    // A deal played leaves the score summary open; the same deal again.
    {
        test::Pump pump(app.view, s, w);
        pump.passing = pump.hinting = true;
        w.button("Deal")->trigger();
    }
    w.button("ReDeal")->trigger();
    QWidget* score = w.sideWindows().score();
    ASSERT_TRUE(score && score->isVisible());
    ASSERT_FALSE(w.tableWidget()->faceUpCardsInPlay(North).isValid());

    // Dragged over the top of North's hand, below the bars and clear of the
    // bidding box's place.
    QRect north;
    for (const QRect& card : HandOnScreen(w, North)) north |= card;
    ASSERT_FALSE(north.isEmpty());
    const QSize size = OuterFrame(score).size();
    int barsBottom = 0;
    for (const auto& [what, bar] : Bars(w)) barsBottom = std::max(barsBottom, bar.bottom());
    const QPoint at(north.center().x() - size.width() / 2,
                    std::max(barsBottom + 1, north.top() - size.height() / 2));
    EXPECT_TRUE(DragOnto(score, QRect(at, size)));

    int looks = 0;
    auto look = [&](const std::string& when) {
        ++looks;
        WaitForFrame(score);
        const QRect frame = OuterFrame(score);
        for (const QRect& card : HandOnScreen(w, North))
            if (frame.intersects(card)) {
                ADD_FAILURE() << when << ": the score summary at " << frame.x() << "," << frame.y()
                              << " " << frame.width() << "x" << frame.height()
                              << " covers North's card at " << card.x() << "," << card.y();
                return;
            }
    };
    test::WhenShown<frmSetContract>([](frmSetContract& d) {
        d.optDeclarer(North)->click();
        d.okButton()->click();
    });
    w.button("SetContract")->trigger();
    ASSERT_EQ(s.game.declarerSeat, North);
    look("the contract set");
    {
        test::Pump pump(app.view, s, w);
        pump.hinting = true;
        pump.when = [&] {
            if (s.cardInput.awaitedSeat >= 0 && !s.cardInput.cardChosen) {
                w.syncFromModel();
                look("the human's turn");
            }
            return false;
        };
        w.button("Play")->trigger();
    }
    EXPECT_GT(looks, 10);
}

// The game list and its data over a file game on the screens of the ctest
// entries: played with South human as dummy (Set contract's default makes
// North declarer), and replayed by the viewer. At each a window covers as
// little as the screen allows of what the player plays or follows (in the
// replay Go on's place with the bars): the own hand, then
// together the other hands played and the trick, then the other hands face
// up (the corners the cards are read by before the rest of them).
TEST(WindowPlaces, TheGameWindowsCoverAsLittleOfThePlayAsTheScreenAllows) {
    const QRect free = Free();
    if (free.width() < 1280 || free.height() < 760)
        GTEST_SKIP() << "run on a screen of 1280x800 or more (ctest window_places_*)";
    for (const bool replay : {false, true}) {
        const std::string when = replay ? "the viewer's replay" : "a file game played";
        SCOPED_TRACE(when);
        Program p;
        frmQuorvant& w = *p.w;
        Session& s = p.s;
        std::ofstream(p.pbn, std::ios::binary) << (replay ? kClubPbn : kDealOnlyPbn);
        if (!replay) s.game.humanSeatPlusOne = South + 1;
        p.viewer(replay);
        w.button("LoadPBN")->trigger();
        frmGames* list = p.files->gameList();
        ASSERT_NE(list, nullptr);
        ClickRow(*list, 0);
        if (!replay) {
            test::WhenShown<frmSetContract>([](frmSetContract& d) { d.okButton()->click(); });
            w.button("SetContract")->trigger();
            ASSERT_EQ(s.game.declarerSeat, North);
        }
        bool looked = false;
        auto look = [&] {
            looked = true;
            const Game& g = s.game;
            // In the replay, Go on and Takeback where they come up.
            QRegion bars = BarsTogether(w);
            if (replay)
                for (PlayButton b : {BtnStep, BtnTakeback})
                    bars += OnScreen(w, s.table.playButtons[b].rect);
            std::vector<Need> needs = {{"the bars and the buttons", bars}};
            // Dummy's cards are the ones to follow in the replay, then the
            // trick, then the other hands, all of them face up; in the game
            // played, South's own hand, then declarer's with the trick.
            const Seat first = replay ? g.dummySeat : South;
            needs.push_back({"where the first hand's cards are read", CornersOnScreen(w, first)});
            needs.push_back({"the first hand", ReachOnScreen(w, first)});
            QRegion corners = TrickCorners(w), play = OnScreen(w, s.table.tableArea);
            if (!replay) {
                corners += CornersOnScreen(w, North);
                play += ReachOnScreen(w, North);
            }
            needs.push_back({"where the cards played and to play are read", corners});
            needs.push_back({"the cards played and to play", play});
            if (replay) {
                QRegion shownCorners, shown;
                for (Seat seat = 0; seat < 4; ++seat)
                    if (seat != first) {
                        shownCorners += CornersOnScreen(w, seat);
                        shown += ReachOnScreen(w, seat);
                    }
                needs.push_back({"where the other hands' cards are read", shownCorners});
                needs.push_back({"the other hands", shown});
            }
            for (QWidget* window :
                 {static_cast<QWidget*>(list), static_cast<QWidget*>(list->gameData()),
                  static_cast<QWidget*>(list->comment())}) {
                WaitForFrame(window);
                ExpectCoversLeast(when, window->windowTitle().toStdString(), window, needs);
            }
        };
        test::Pump pump(p.view, s, w);
        pump.hinting = true;
        // Where the windows went with the play laid out: at the human's first
        // card, or once dummy lies face up in the replay.
        pump.when = [&] {
            if (replay)
                return !s.run.playStopped && s.game.dummySeat >= 0 && s.game.dummySeat <= 3 &&
                       !w.tableWidget()->faceUpCardsInPlay(s.game.dummySeat).isEmpty();
            return s.cardInput.awaitedSeat >= 0 && !s.cardInput.cardChosen;
        };
        pump.act = [&] {
            w.syncFromModel();
            look();
        };
        w.button("Play")->trigger();
        EXPECT_TRUE(looked) << "the play was never seen";
    }
}

namespace {

// A window that has to move and cannot leave everything in view: what it
// leaves in view, and what it covers instead.
struct MustCover {
    std::string what;
    QSize size;
    QPoint wanted;
    std::vector<Need> clear;
    Need covers;
    std::optional<QPoint> at;  // the nearest of the places as good, where that is one
};

long long Covered(const QRect& frame, const QRegion& region) {
    return CoverOf(frame, {std::vector<QRect>(region.begin(), region.end())}).front();
}

// Each window placed from its wanted place as the side windows over the table
// are, its frame that size.
void ExpectCovers(Session& s, frmQuorvant& w, const std::vector<MustCover>& cases) {
    const KeepInView view = TableToKeepClear(s, &w, false);
    for (const MustCover& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(std::any_of(c.clear.begin(), c.clear.end(), [&c](const Need& need) {
            return Covered(QRect(c.wanted, c.size), need.region) > 0;
        })) << "the wanted place leaves everything in view";
        QWidget window;
        window.setFixedSize(c.size);
        const QPoint at = ClearOf(&window, c.wanted, view);
        const QRect frame(at, c.size);
        for (const Need& need : c.clear)
            EXPECT_EQ(Covered(frame, need.region), 0)
                << "at " << at.x() << "," << at.y() << " it covers " << need.what;
        EXPECT_GT(Covered(frame, c.covers.region), 0)
            << "at " << at.x() << "," << at.y() << " it covers none of " << c.covers.what;
        if (c.at) {
            EXPECT_EQ(std::pair(at.x(), at.y()), std::pair(c.at->x(), c.at->y()))
                << "not the nearest";
        }
    }
}

// The program started maximized, a random deal dealt with no human seat.
void MaximizedAndDealt(test::WindowApp<EveryWindowView>& app) {
    app.start();
    app.w->showMaximized();
    QApplication::processEvents();
    app.s.game.humanSeatPlusOne = 0;
    test::Pump pump(app.view, app.s, *app.w);
    app.w->button("Deal")->trigger();
}

// The deal laid out again for the human seat given (0 none), East declaring
// and West dummy.
void EastDeclares(frmQuorvant& w, Session& s, int humanSeatPlusOne) {
    s.game.humanSeatPlusOne = humanSeatPlusOne;
    w.button("ReDeal")->trigger();
    test::WhenShown<frmSetContract>([](frmSetContract& d) {
        d.optDeclarer(East)->click();
        d.okButton()->click();
    });
    w.button("SetContract")->trigger();
}

}  // namespace

// East declares, dummy (West) lies face up and the trick is played. A window
// that must move and cannot leave everything in view covers a hand face down
// (South human), or with no human seat another hand face up, before dummy and
// the trick; a hand face down before the empty table; and of the places as
// good it takes the nearest.
TEST(WindowPlaces, AWindowThatMustCoverSomethingCoversWhatThePlayerNeedsLeast) {
    test::WindowApp<EveryWindowView> app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
        o.showAuctionWindow = o.showEstimates = o.showPlayedCards = false;
        o.showPlaySummary = o.showScoreSummary = false;
    });
    frmQuorvant& w = *app.w;
    Session& s = app.s;
    MaximizedAndDealt(app);
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "South human" : "no human seat");
        EastDeclares(w, s, human ? South + 1 : 0);
        ASSERT_EQ(s.game.dummySeat, West);
        test::Pump pump(app.view, s, w);
        pump.hinting = true;
        pump.when = [&] {
            return !s.run.playStopped && !w.tableWidget()->faceUpCardsInPlay(West).isEmpty() &&
                   (!human || (s.cardInput.awaitedSeat == South && !s.cardInput.cardChosen));
        };
        pump.act = [&] {
            w.syncFromModel();
            const QRect free = Free();
            const QRegion bars = BarsTogether(w);
            const int top = bars.boundingRect().bottom() + 1;
            std::array<QRect, 4> reach;
            for (Seat seat = 0; seat < 4; ++seat) reach[seat] = ReachOnScreen(w, seat);
            const QRect centre = OnScreen(w, s.table.tableArea);
            std::vector<Need> clear = {{"the bars", bars}};
            if (human) clear.push_back({"South's hand", reach[South]});
            clear.push_back({"dummy", reach[West]});
            clear.push_back({"the trick", TrickCorners(w) + centre});
            // The hands it may cover: those face down, else those face up
            // but dummy (South's too).
            const Need east{human ? "East's hand face down" : "East's hand", reach[East]};
            const Need north =
                human ? Need{"North's hand face down", reach[North]}
                      : Need{"North's or South's hand", QRegion(reach[North]) + reach[South]};

            // As high as the screen below the bars, as wide as the room beside
            // South's hand: at the left it covers dummy, at the right East.
            const QSize tall(
                std::min(reach[South].left() - free.left(), free.right() - reach[South].right()),
                free.bottom() + 1 - top);
            ASSERT_GT(tall.width(), reach[West].left() - free.left()) << "room left of dummy";
            ASSERT_GT(tall.width(), free.right() - reach[East].right()) << "room right of East";
            // As wide as the screen, as high as the room between the bars and
            // the trick: at the top it covers North's hand, lower the trick.
            const QSize wide(free.width(),
                             std::min({centre.top(), reach[West].top(), reach[East].top()}) - top);
            ASSERT_GT(wide.height(), reach[North].top() - top) << "room above North";
            ASSERT_GT(wide.height(), free.bottom() - reach[South].bottom()) << "room below South";
            std::vector<MustCover> cases = {
                {"dummy or " + east.what, tall, QPoint(free.left(), top), clear, east, {}},
                {"the trick or " + north.what,
                 wide,
                 QPoint(free.left(), centre.top()),
                 clear,
                 north,
                 {}},
            };
            if (human) {
                // A window the size of East's hand, over the bars: it moves onto
                // the hand rather than onto the empty table.
                const QRect eastShown = reach[East] & free;
                QRegion empty(
                    QRect(w.tableWidget()->mapToGlobal(QPoint(0, 0)), w.tableWidget()->size()));
                for (const QRect& r : reach) empty -= r;
                empty -= centre;
                std::vector<Need> clearOfEmpty = clear;
                clearOfEmpty.push_back({"the empty table", empty});
                cases.push_back({"the empty table or " + east.what,
                                 eastShown.size(),
                                 QPoint(eastShown.left(), free.top()),
                                 clearOfEmpty,
                                 east,
                                 {}});
                // A smaller one over the bars above East's hand drops straight
                // onto it: North's hand, as good, lies farther.
                const QSize small = eastShown.size() / 4;
                const QPoint above(eastShown.right() + 1 - small.width(), free.top());
                ASSERT_LT(eastShown.top() - free.top(),
                          above.x() - (reach[North].right() + 1 - small.width()) +
                              reach[North].top() - free.top())
                    << "North's hand nearer";
                cases.push_back({"the nearest of the places as good", small, above, clearOfEmpty,
                                 east, QPoint(above.x(), eastShown.top())});
            }
            ExpectCovers(s, w, cases);
        };
        w.button("Play")->trigger();
        EXPECT_TRUE(pump.done) << "dummy was never laid down";
    }
}

// South human, West deals: the auction and estimates windows open with West's
// call, before the bidding box comes up for South. Opened at the box's own
// place, they keep clear of where it will come up, and it comes up clear of
// them.
TEST(WindowPlaces, SideWindowsOpenedBeforeTheBiddingBoxLeaveItsPlaceFree) {
    struct BeforeTheBox : EveryWindowView {
        // Where each side window first stood, while the box was still hidden.
        std::map<SideWindow, QRect> opened;
        void showSideWindow(SideWindow which, int count) override {
            EveryWindowView::showSideWindow(which, count);
            const auto* box = w ? w->findChild<frmHumanBid*>() : nullptr;
            if (!box || box->isVisible() || opened.count(which)) return;
            QPointer<QWidget> window = which == SideWindow::Auction ? w->sideWindows().auction()
                                                                    : w->sideWindows().estimates();
            WaitForFrame(window);
            if (window && window->isVisible()) opened[which] = OuterFrame(window);
        }
    };
    test::WindowApp<BeforeTheBox> app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
        o.showAuctionWindow = o.showEstimates = true;
        o.showPlayedCards = o.showPlaySummary = o.showScoreSummary = false;
        o.historyWindow = o.estimatesWindow = o.biddingBox;
    });
    frmQuorvant& w = *app.w;
    Session& s = app.s;
    app.start();
    w.showMaximized();
    QApplication::processEvents();
    s.game.humanSeatPlusOne = South + 1;
    s.game.pendingDealer = West;

    test::Pump pump(app.view, s, w);
    pump.passing = true;
    pump.when = [&] {
        const auto* box = w.findChild<frmHumanBid*>();
        return box && box->isVisible();
    };
    pump.act = [&] {
        QPointer<QWidget> box = w.findChild<frmHumanBid*>();
        WaitForFrame(box);
        ASSERT_TRUE(box && box->isVisible());
        const QRect at = OuterFrame(box);
        ASSERT_EQ(app.view.opened.size(), 2u) << "the side windows did not open before the box";
        for (const auto& [which, first] : app.view.opened) {
            const char* name =
                which == SideWindow::Auction ? "the auction window" : "the estimates";
            EXPECT_FALSE(first.intersects(at))
                << name << " opened at " << first.x() << "," << first.y() << " " << first.width()
                << "x" << first.height() << ", over the box's place " << at.x() << "," << at.y();
            QWidget* window = which == SideWindow::Auction ? w.sideWindows().auction()
                                                           : w.sideWindows().estimates();
            WaitForFrame(window);
            EXPECT_FALSE(OuterFrame(window).intersects(at)) << name << " covers the box";
        }
    };
    w.button("Deal")->trigger();
    EXPECT_TRUE(pump.done) << "the bidding box never came up";
}

// Show in the middle of a play lays every hand face up: the side windows keep
// clear of them as of any hand face up, and Hide gives them back.
TEST(WindowPlaces, HandsShownInThePlayAreKeptInView) {
    test::WindowApp<EveryWindowView> app([](Settings& o) {
        o.stepByStep = false;
        o.delaySeconds = 0;
    });
    frmQuorvant& w = *app.w;
    Session& s = app.s;
    MaximizedAndDealt(app);
    EastDeclares(w, s, South + 1);
    test::Pump pump(app.view, s, w);
    pump.hinting = true;
    pump.when = [&] {
        return !s.run.playStopped && s.game.dummyVisible && s.cardInput.awaitedSeat == South &&
               !s.cardInput.cardChosen;
    };
    pump.act = [&] {
        w.syncFromModel();
        // The hands a window that must move covers first: those face down.
        auto faceDown = [&] { return TableToKeepClear(s, &w, false).rather.back(); };
        // North and East (declarer) are face down to South until shown.
        for (const Seat seat : {North, East})
            EXPECT_TRUE(faceDown().contains(ReachOnScreen(w, seat))) << "seat " << seat;
        w.menuItem("mnuShow")->trigger();
        w.syncFromModel();
        EXPECT_TRUE(faceDown().isEmpty()) << "every hand shown";
        w.menuItem("mnuHide")->trigger();
        w.syncFromModel();
        for (const Seat seat : {North, East})
            EXPECT_TRUE(faceDown().contains(ReachOnScreen(w, seat))) << "hidden, seat " << seat;
    };
    w.button("Play")->trigger();
    EXPECT_TRUE(pump.done) << "South's turn with dummy down";
}
