// Two whole deals through the real window: Deal from the menu, the human's
// calls through the bidding box buttons, every card of the human clicked on the
// table, a trick taken back; after each layout the table is rendered and every
// index corner of the human's hand and of dummy must show.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "app/table/card_pictures.h"
#include "app/table/table_widget.h"
#include "flow/bidding_box.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// A scripted view whose table changes reach the window, as the program's do.
struct AppView : test::FakeView {
    std::function<void()> onTable;
    void tableChanged() override {
        if (onTable) onTable();
    }
};

// The top-left part of a face that holds its index, in twips from the picture's corner.
Rect IndexCorner(const Rect& r) { return {r.left + 45, r.top + 45, 120, 60}; }
constexpr int kCornerX = 3, kCornerY = 3, kCornerW = 8, kCornerH = 4;  // the same in pixels

bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The program's main window over a session that reads the built card pictures
// and writes into a temporary folder.
struct Program {
    test::TempDir dir;
    AppView view;
    test::RecordingLog log;
    Session s;
    std::unique_ptr<frmQuorvant> w;
    CardPictures pictures{std::filesystem::path(QUORV_RUNTIME_DIR) / "cards"};

    Program() {
        s.paths = Paths{QUORV_RUNTIME_DIR, dir.path()};
        s.view = &view;
        s.log = &log;
        s.randomTable.fill();
        s.game.resetForStartup();
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.stepByStep = false;
        o.allowTakeback = true;
        o.delaySeconds = 0;
        EXPECT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        view.onTable = [this] { w->syncFromModel(); };
        w->Form_Load("");
        w->show();
    }
    TableWidget* table() const { return w->tableWidget(); }
    frmHumanBid& box() { return *w->findChild<frmHumanBid*>(); }

    // Every face of the human's hand and of dummy with its index corner uncovered,
    // in the model's stacking and on the rendered table. Returns the faces checked.
    int expectCornersShown(const std::string& when) {
        const Game& g = s.game;
        const TableModel& t = s.table;
        std::vector<int> order;
        for (int i = 0; i < kCardPictures; ++i)
            if (t.cards[i].visible) order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return t.cards[a].z < t.cards[b].z; });
        const QImage shot = table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<Seat> seats = {static_cast<Seat>(g.humanSeat())};
        if (!s.run.playStopped && g.dummyVisible && g.dummySeat != seats[0])
            seats.push_back(g.dummySeat);
        const HandTable& hands = s.run.playStopped ? g.hands : g.handsInPlay;
        int checked = 0;
        for (Seat seat : seats) {
            for (SuitIndex x = 0; x < 4; ++x) {
                for (const MaybeRank& c : hands[seat][x]) {
                    if (!c.has()) break;
                    const int face = ImageOf(x, c.value());
                    ++checked;
                    const CardPicture& pic = t.cards[face];
                    if (!pic.visible) {
                        ADD_FAILURE()
                            << when << ": face " << face << " of seat " << seat << " not shown";
                        continue;
                    }
                    const auto at = std::find(order.begin(), order.end(), face);
                    for (auto later = at + 1; later != order.end(); ++later)
                        if (Intersects(t.cards[*later].rect, IndexCorner(pic.rect)))
                            ADD_FAILURE() << when << ": the index of face " << face << " of seat "
                                          << seat << " lies under picture " << *later;
                    // On the image: the corner as the picture alone draws it.
                    const QRect r = table()->toPixels(pic.rect);
                    QImage alone(r.size(), QImage::Format_RGB32);
                    {
                        QPainter p(&alone);
                        p.setRenderHint(QPainter::SmoothPixmapTransform);
                        p.drawPixmap(alone.rect(), pictures.face(face, s.settings.largeCards));
                    }
                    int differ = 0;
                    for (int y = kCornerY; y < kCornerY + kCornerH; ++y)
                        for (int dx = kCornerX; dx < kCornerX + kCornerW; ++dx) {
                            const QPoint on = r.topLeft() + QPoint(dx, y);
                            if (!shot.rect().contains(on) || shot.pixel(on) != alone.pixel(dx, y))
                                ++differ;
                        }
                    if (differ > 0)
                        ADD_FAILURE() << when << ": face " << face << " of seat " << seat << ": "
                                      << differ << " corner pixels not its own";
                }
            }
        }
        return checked;
    }

    // A point of the table widget where the picture is the topmost one.
    QPoint visiblePointOf(int picture) const {
        const QRect r = table()->toPixels(s.table.cards[picture].rect);
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (table()->pictureAt({x, y}) == picture) return {x, y};
        ADD_FAILURE() << "picture " << picture << " is covered";
        return r.center();
    }

    // A card the awaited seat may play: the led suit when it holds one.
    int legalCard() const {
        const Game& g = s.game;
        const Seat seat = s.cardInput.awaitedSeat;
        const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        const bool follow = t.position > 0 && g.lengthInPlay(seat, t.suitLed) > 0;
        for (SuitIndex x = 0; x < 4; ++x) {
            if (follow && x != t.suitLed) continue;
            for (const MaybeRank& c : g.handsInPlay[seat][x])
                if (c.has()) return ImageOf(x, c.value());
        }
        return -1;
    }
};

// What the script saw in one deal.
struct DealRun {
    int boxTurns = 0, cardsClicked = 0, facesChecked = 0, takebacks = 0;
};

}  // namespace

TEST(WholeDeal, TwoDealsAndATakebackThroughTheWindowKeepEveryIndexInView) {
    Program app;
    Session& s = app.s;
    Game& g = s.game;
    ASSERT_FALSE(app.pictures.face(0, false).isNull()) << "the built card pictures";
    ASSERT_EQ(g.humanSeatPlusOne, 3);

    bool messageChecked = false;
    auto checkMessageInFront = [&] {
        // A message of the program while the bidding box is up.
        QtView real(app.w.get());
        bool active = false, focused = false, inFront = false;
        QTimer::singleShot(0, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            active = QTest::qWaitForWindowActive(m) && QApplication::activeWindow() == m;
            focused = QApplication::focusWidget() && m->isAncestorOf(QApplication::focusWidget());
            // Nothing of the program stays on top of it.
            inFront = true;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != m && top->isVisible() &&
                    top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                    !m->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                    inFront = false;
            m->close();
        });
        real.message("text", "title");
        EXPECT_TRUE(active) << "the message is the active window";
        EXPECT_TRUE(focused) << "the message has the keyboard focus";
        EXPECT_TRUE(inFront) << "no window of the program is kept above the message";
        QWindow* boxWindow = app.box().windowHandle();
        ASSERT_NE(boxWindow, nullptr);
        EXPECT_EQ(boxWindow->transientParent(), app.w->windowHandle())
            << "the bidding box stays over the table";
        messageChecked = true;
    };

    DealRun run;
    std::function<void()> pump = [&] {
        app.view.script.push_back(pump);
        if (app.view.dispatches > 50000) {
            ADD_FAILURE() << "the deal does not end";
            s.run.auctionStopped = s.run.playStopped = true;
            return;
        }
        TableWidget* table = app.table();
        CardInput& in = s.cardInput;
        if (in.awaitedSeat >= 0 && !in.cardChosen) {
            run.facesChecked += app.expectCornersShown("trick " + std::to_string(g.trickNumber));
            const int card = app.legalCard();
            ASSERT_GE(card, 0);
            QTest::mouseClick(table, Qt::LeftButton, {}, app.visiblePointOf(card));
            ++run.cardsClicked;
            return;
        }
        if (!s.run.waitingForUser) return;
        frmHumanBid& box = app.box();
        if (box.isVisible()) {
            if (run.boxTurns == 0) {
                run.facesChecked += app.expectCornersShown("the deal laid out");
                if (!messageChecked) checkMessageInFront();
            }
            int lowest = 0;
            while (lowest < kBidButtons && !box.bidButton(lowest)->isVisible()) ++lowest;
            // One bid, so the deal is played; passes after it.
            QTest::mouseClick(
                run.boxTurns == 0 && lowest < kBidButtons ? box.bidButton(lowest) : box.cmdPass(),
                Qt::LeftButton);
            ++run.boxTurns;
            return;
        }
        if (table->playButton(BtnStep)->isVisible()) {
            const bool inPlay = !s.run.playStopped && g.trickNumber >= 1;
            if (inPlay && run.takebacks == 0 && g.trickNumber == 4 &&
                table->playButton(BtnTakeback)->isVisible()) {
                ++run.takebacks;
                QTest::mouseClick(table->playButton(BtnTakeback), Qt::LeftButton);
                return;
            }
            QTest::mouseClick(table->playButton(BtnStep), Qt::LeftButton);
        }
    };

    for (int deal = 1; deal <= 2; ++deal) {
        run = DealRun{};
        app.view.script.clear();
        app.view.script.push_back(pump);
        app.w->menuItem("mnuDealRandom")->trigger();
        EXPECT_EQ(app.log.appended, deal) << "deal " << deal << " played to its end";
        EXPECT_EQ(g.tricksNS + g.tricksEW, 13) << deal;
        EXPECT_GE(run.boxTurns, 1) << deal;
        EXPECT_GE(run.cardsClicked, 13) << deal;
        EXPECT_GE(run.facesChecked, 13 * 3) << deal;
        if (deal == 1) {
            EXPECT_EQ(run.takebacks, 1);
        }
    }
    EXPECT_TRUE(messageChecked);
}
