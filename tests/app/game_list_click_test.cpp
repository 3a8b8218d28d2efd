// Clicks on the game list's rows in the window: what a row shows is what its
// click lays out; and while other commands come in, the row's message and the
// pause after it let the user open another file, which replaces the list
// whose click is still being handled.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <array>
#include <deque>
#include <fstream>

#include "app/files/frm_games.h"
#include "app/qt_view.h"
#include "dialog_app.h"
#include "files/pbn_text.h"
#include "support/deals.h"

using namespace quorv;

namespace {

// Messages in real message boxes and pauses on the real clock, as in the
// program: both run window events, so a command can come in during them.
struct RealWaitsView : test::WindowView {
    QtView real;
    void dispatchPending(double maxWaitSeconds) override { real.dispatchPending(maxWaitSeconds); }
    double now() override { return real.now(); }
    void message(const std::string& text, const std::string& title) override {
        FakeView::message(text, title);
        real.message(text, title);
    }
};

constexpr const char* kDeal =
    "N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932";

// Game 1 leads a heart West does not hold: its load says so.
void WriteFiles(const std::filesystem::path& first, const std::filesystem::path& second) {
    {
        std::ofstream out(first, std::ios::binary);
        out << "[Event \"club\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
            << "[Deal \"" << kDeal << "\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n"
            << "[Result \"10\"]\r\n[Play \"W\"]\r\nH2 H3 H4 HA\r\n*\r\n\r\n"
            << "[Event \"club\"]\r\n[Board \"2\"]\r\n[Dealer \"E\"]\r\n[Deal \"" << kDeal
            << "\"]\r\n\r\n";
    }
    std::ofstream out(second, std::ios::binary);
    for (int k = 1; k <= 3; ++k)
        out << "[Event \"second\"]\r\n[Board \"" << k << "\"]\r\n[West \"W" << k
            << "\"]\r\n[Dealer \"N\"]\r\n[Deal \"" << kDeal << "\"]\r\n\r\n";
}

void ClickRow(frmGames& games, int row) {
    QTreeView* list = games.list();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

TEST(GameListClick, OpeningAFileWhileARowsMessageIsAnsweredReplacesTheListAfterTheClick) {
    test::WindowApp<RealWaitsView> app;
    app.start();
    const auto first = app.dir.path() / "first.pbn", second = app.dir.path() / "second.pbn";
    WriteFiles(first, second);
    std::deque<std::string> choices{first.string(), second.string()};
    app.files->chooseFile = [&](const OpenFileRequest&) -> std::optional<std::string> {
        if (choices.empty()) return std::nullopt;
        std::string c = choices.front();
        choices.pop_front();
        return c;
    };
    app.w->menuItem("mnuLoadPBN")->trigger();
    QPointer<frmGames> clicked = app.files->gameList();
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(clicked));
    ASSERT_EQ(clicked->rowCount(), 2);

    // The row's message is answered with OK, and at once File > Open PBN.
    std::string boxText;
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !boxText.empty()) return;
        boxText = box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
        QTimer::singleShot(0, app.w.get(), [&] {
            app.w->menuItem("mnuLoadPBN")->trigger();
            opened = true;
        });
    });
    watch.start();
    ClickRow(*clicked, 0);
    watch.stop();

    EXPECT_EQ(boxText, "card not legal in the play: H2");
    ASSERT_TRUE(opened) << "the file was opened during the click";
    frmGames* now = app.files->gameList();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, clicked.data());
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(now->rowCount(), 3);
    EXPECT_EQ(now->windowTitle().toStdString(), "Game List: " + second.string());
    EXPECT_EQ(app.s.pbn.fileName, second);
    // The list clicked is gone once its click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clicked.isNull());

    // The new list loads the game clicked in it.
    ClickRow(*now, 2);
    EXPECT_EQ(app.s.pbn.selectedGameIndex, 2);
    EXPECT_EQ(app.s.game.tags.playerNames[West], "W3");
}

namespace {

// The hand of each seat in a Deal value: its first seat's, then clockwise;
// none for a text that is no deal.
std::array<std::string, 4> HandsOf(const QString& deal) {
    std::array<std::string, 4> hands;
    const std::string d = deal.toStdString();
    const Seat first = d.size() > 2 && d[1] == ':' ? SeatOfLetter(d[0]) : NoSeat;
    if (first == NoSeat) return hands;
    size_t at = 2;
    for (int k = 0; k < 4; ++k) {
        const size_t end = std::min(d.find(' ', at), d.size());
        hands[(first + k) % 4] = d.substr(at, end - at);
        at = end + 1;
    }
    return hands;
}

}  // namespace

// A file of the shape of the format's own sample files, every row clicked in
// the window: a row that shows a deal lays that deal out, and a row that
// shows none says "no deal!" and leaves the table as it was.
TEST(GameListClick, EveryRowShowsTheDealItsClickLaysOut) {
    test::WindowApp<> app;
    app.start();
    const auto file = std::filesystem::path(QUORV_FIXTURES) / "pbn" / "boards_without_deals.pbn";
    app.files->chooseFile = [&](const OpenFileRequest&) -> std::optional<std::string> {
        return file.string();
    };
    app.w->menuItem("mnuLoadPBN")->trigger();
    frmGames* games = app.files->gameList();
    ASSERT_NE(games, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(games));
    ASSERT_EQ(games->rowCount(), 10);
    int shown = 0;
    for (int row = 0; row < games->rowCount(); ++row) {
        const QString deal = games->cellText(row, 3).trimmed();
        std::array<std::string, 4> before;
        for (Seat seat = 0; seat < 4; ++seat) before[seat] = test::HandText(app.s.game, seat);
        app.view.messages.clear();
        ClickRow(*games, row);
        SCOPED_TRACE("row " + std::to_string(row + 1) + ": " + deal.toStdString());
        std::array<std::string, 4> after;
        for (Seat seat = 0; seat < 4; ++seat) after[seat] = test::HandText(app.s.game, seat);
        if (deal.isEmpty()) {
            ASSERT_EQ(app.view.messages.size(), 1u);
            EXPECT_EQ(app.view.messages[0].first, "no deal!");
            EXPECT_EQ(after, before);
        } else {
            ++shown;
            EXPECT_TRUE(app.view.messages.empty()) << app.view.messages[0].first;
            EXPECT_EQ(after, HandsOf(deal));
        }
    }
    EXPECT_EQ(shown, 6);
}
