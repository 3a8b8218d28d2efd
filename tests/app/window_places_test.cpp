// The program's windows open where the player can reach them: at their places
// when those fit on the screen, else moved inside the screen's free area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <climits>
#include <fstream>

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
std::vector<Opened> OpenWindows(const std::function<void(Settings&)>& change, const char* before) {
    test::WindowApp<PlacesView> app([&change](Settings& o) {
        o.showGameData = true;
        change(o);
    });
    frmQuorvant& w = *app.w;
    FileCommands& files = *app.files;
    const auto& dir = app.dir;
    app.start();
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
        nullptr);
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
