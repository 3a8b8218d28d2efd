#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <fstream>

#include "app/files/frm_games.h"
#include "support/deals.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

constexpr const char* kDeals[] = {
    "N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932",
    "E:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932"};

struct GameListTest : ::testing::Test {
    test::TestSession t;
    Session& s = t.s;
    std::filesystem::path file = t.dir.path() / "many.pbn";

    void Write(int games) {
        std::ofstream out(file, std::ios::binary);
        out << "% PBN 1.0\r\n";
        for (int k = 1; k <= games; ++k)
            out << "[Board \"" << k << "\"]\r\n[West \"W" << k
                << "\"]\r\n[Dealer \"N\"]\r\n[Deal \"" << kDeals[k % 2]
                << "\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n\r\n";
    }
};

// A click on a row of the list as the user gives it.
void ClickRow(frmGames& w, int row) {
    if (!w.isVisible()) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    QTreeView* list = w.list();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

TEST_F(GameListTest, ListsEveryGameAndLoadsTheClickedOne) {
    const int games = 3000;
    Write(games);
    int redeals = 0;
    frmGames w(s);
    w.reDeal = [&] { ++redeals; };
    w.Form_Load(file);
    ASSERT_EQ(w.rowCount(), games);
    EXPECT_EQ(w.windowTitle().toStdString(), "Game List: " + file.string());
    EXPECT_EQ(w.cellText(1, 0), "002");

    // Board as text: 999 comes before 1000 in a descending sort.
    w.ListView1_ColumnClick(2);  // first click: ascending
    EXPECT_EQ(w.cellText(0, 2), "1    ");
    EXPECT_EQ(w.cellText(1, 2), "10   ");
    w.ListView1_ColumnClick(2);
    EXPECT_EQ(w.cellText(0, 2), "999  ");

    w.ListView1_ItemClick(0);
    EXPECT_EQ(s.pbn.selectedGameIndex, 998);
    EXPECT_EQ(s.game.tags.playerNames[West], "W999");
    // Game 999's deal starts with East's hand; its Dealer is North, who calls first.
    EXPECT_EQ(s.game.pendingDealer, North);
    EXPECT_EQ(s.game.pendingFirstCaller, North);
    EXPECT_EQ(test::HandText(s.game, East), "982.JT43.Q65.A87");
    EXPECT_EQ(redeals, 1);
    EXPECT_TRUE(w.list()->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(t.view.messages.empty());
}

TEST_F(GameListTest, MissingFileShowsTheHeadingsOnly) {
    frmGames w(s);
    w.Form_Load(t.dir.path() / "none.pbn");
    EXPECT_EQ(w.rowCount(), 0);
    EXPECT_EQ(w.windowTitle(), "Games");
    s.settings.language = Language::French;
    Write(1);
    w.Form_Load(file);
    EXPECT_EQ(w.windowTitle().toStdString(), "Liste des parties: " + file.string());
}

TEST_F(GameListTest, GameDataWindowCollectsTheLoadedGames) {
    Write(2);
    s.settings.showGameData = true;
    frmGames w(s);
    w.Form_Load(file);
    w.ListView1_ItemClick(0);
    w.ListView1_ItemClick(1);
    QString text = w.gameData()->txtBox()->toPlainText();
    EXPECT_TRUE(text.contains("[Board \"1\"]"));
    EXPECT_TRUE(text.indexOf("[Board \"2\"]") > text.indexOf("[Board \"1\"]"));
    w.gameData()->close();
}

// The number column holds its numbers whole, in the bold of a game already
// loaded too, however many games the file holds.
TEST_F(GameListTest, TheNumberColumnShowsEveryNumberWhole) {
    for (int games : {9, 120, 3000}) {
        SCOPED_TRACE(games);
        Write(games);
        frmGames w(s);
        w.Form_Load(file);
        ASSERT_EQ(w.rowCount(), games);
        QTreeView* list = w.list();
        QFont bold = list->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The item view draws a cell's text inside this margin on each side.
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row : {0, games / 2, games - 1}) {
            const QString text = w.cellText(row, 0);
            EXPECT_LE(metrics.horizontalAdvance(text) + 2 * margin, list->columnWidth(0))
                << text.toStdString();
        }
        // The other columns keep their room inside the window.
        int total = 0;
        for (int c = 0; c < list->model()->columnCount(); ++c) total += list->columnWidth(c);
        EXPECT_LE(total, list->viewport()->width() + list->columnWidth(15));
    }
}

// The blanks that pad the cells for sorting are not drawn: a cell of blanks
// stays empty on the screen (it showed as a cut text, "...").
TEST_F(GameListTest, ACellOfBlanksDrawsNothing) {
    Write(3);
    frmGames w(s);
    w.Form_Load(file);
    w.show();
    QTreeView* list = w.list();
    const QImage shown = list->viewport()->grab().toImage();
    int blanks = 0;
    for (int row = 0; row < w.rowCount(); ++row)
        for (int c = 0; c < list->model()->columnCount(); ++c) {
            const QString text = w.cellText(row, c);
            if (text.isEmpty() || !text.trimmed().isEmpty()) continue;
            ++blanks;
            const QRect cell =
                list->visualRect(list->model()->index(row, c)).adjusted(1, 1, -1, -1);
            const QRgb ground = shown.pixel(cell.topLeft());
            int inked = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    inked += shown.pixel(x, y) != ground;
            EXPECT_EQ(inked, 0) << "row " << row << " column " << c;
        }
    EXPECT_GT(blanks, 0);
}

// A game clicked is read again from the file: a Windows-1252 file with lone
// CR line ends and a comment across lines, whose second game repeats the
// first's deal with "#", loads as the list showed it.
TEST_F(GameListTest, AClickedGameIsReadAgainFromTheFileAsListed) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Board \"1\"]\r[West \"Jos\xE9\"]\r[Dealer \"N\"]\r[Deal \"" << kDeals[1]
            << "\"]\r{a note\r\rover lines}\r[Contract \"4S\"]\r[Declarer \"S\"]\r\r"
            << "[Board \"2\"]\r[West \"Ren\xE9\"]\r[Dealer \"N\"]\r[Deal \"#\"]\r"
            << "[Contract \"3NT\"]\r[Declarer \"N\"]\r";
    }
    s.settings.showGameData = true;
    frmGames w(s);
    w.Form_Load(file);
    ASSERT_EQ(w.rowCount(), 2);
    EXPECT_EQ(w.cellText(1, 4), QString::fromUtf8("Ren\xC3\xA9 "));
    EXPECT_EQ(w.cellText(1, 3), QString(kDeals[1]));
    w.ListView1_ItemClick(1);
    EXPECT_TRUE(t.view.messages.empty());
    EXPECT_EQ(s.game.tags.playerNames[West], "Ren\xC3\xA9");
    EXPECT_EQ(test::HandText(s.game, East), "982.JT43.Q65.A87");
    w.ListView1_ItemClick(0);
    EXPECT_EQ(s.game.tags.playerNames[West], "Jos\xC3\xA9");
    const QString text = w.gameData()->txtBox()->toPlainText();
    EXPECT_TRUE(text.contains("{a note\n\nover lines}")) << text.toStdString();
    w.gameData()->close();
}

// A file rewritten in place after it was listed, another deal now at the
// listed game's bytes: the click refuses it instead of laying that deal out.
TEST_F(GameListTest, AGameRewrittenInPlaceIsNotLaidOutAsTheListedOne) {
    Write(2);
    frmGames w(s);
    w.Form_Load(file);
    ASSERT_EQ(w.rowCount(), 2);
    w.ListView1_ItemClick(0);
    ASSERT_TRUE(t.view.messages.empty());
    const std::string shown = test::HandText(s.game, North);
    {
        // Same length, so every offset still falls on a game.
        std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
        std::string bytes((std::istreambuf_iterator<char>(io)), {});
        const size_t at = bytes.find(kDeals[0]);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 2, "W:");
        io.clear();
        io.seekp(0);
        io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(io.good());
    }
    w.ListView1_ItemClick(1);
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "the file changed since it was listed: open it again");
    EXPECT_EQ(test::HandText(s.game, North), shown);
}

// A file saved after it was listed by writing a new file and renaming it over
// the old one, and a file removed: a click says the file changed rather than
// laying out the old copy's game, however alike the bytes.
TEST_F(GameListTest, AFileReplacedOrRemovedAfterListingSaysItChanged) {
    Write(2);
    frmGames w(s);
    w.reDeal = [] {};
    w.Form_Load(file);
    ASSERT_EQ(w.rowCount(), 2);
    ClickRow(w, 0);
    ASSERT_TRUE(t.view.messages.empty()) << t.view.messages[0].first;
    const std::string shown = test::HandText(s.game, North);
    ASSERT_EQ(s.game.tags.playerNames[West], "W1");

    const auto saved = t.dir.path() / "many.pbn.new";
    std::filesystem::copy_file(file, saved);
    std::filesystem::rename(saved, file);
    ClickRow(w, 1);
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "the file changed since it was listed: open it again");
    EXPECT_EQ(s.game.tags.playerNames[West], "W1");
    EXPECT_EQ(test::HandText(s.game, North), shown);

    t.view.messages.clear();
    w.Form_Load(file);
    ClickRow(w, 1);
    ASSERT_TRUE(t.view.messages.empty()) << t.view.messages[0].first;
    EXPECT_EQ(s.game.tags.playerNames[West], "W2");
    std::filesystem::remove(file);
    ClickRow(w, 0);
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, "the file changed since it was listed: open it again");
    EXPECT_EQ(s.game.tags.playerNames[West], "W2");
}

// A board played at two tables, the second table's game leaving the deal out,
// and a third game giving it as "#": clicked, each lays out the deal listed.
TEST_F(GameListTest, GamesThatInheritTheirDealLoadFromTheList) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Board \"1\"]\r\n[Room \"Open\"]\r\n[Dealer \"E\"]\r\n[Deal \"" << kDeals[1]
            << "\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n\r\n"
            << "[Board \"1\"]\r\n[Room \"Closed\"]\r\n[West \"Ugo\"]\r\n[Declarer \"N\"]\r\n"
            << "[Contract \"3NT\"]\r\n[Result \"9\"]\r\n\r\n"
            << "[Board \"2\"]\r\n[Dealer \"S\"]\r\n[Deal \"#\"]\r\n[Contract \"2H\"]\r\n";
    }
    frmGames w(s);
    w.Form_Load(file);
    ASSERT_EQ(w.rowCount(), 3);
    for (int row : {1, 2}) {
        w.ListView1_ItemClick(row);
        EXPECT_TRUE(t.view.messages.empty()) << row << ": " << t.view.messages[0].first;
        EXPECT_EQ(test::HandText(s.game, East), "982.JT43.Q65.A87") << row;
        EXPECT_EQ(test::HandText(s.game, South), "AK76.982.JT4.KQ6") << row;
    }
    EXPECT_EQ(s.game.contractText, "2H");
    w.ListView1_ItemClick(1);
    EXPECT_EQ(s.game.tags.playerNames[West], "Ugo");
    EXPECT_EQ(s.game.contractText, "3NT");
}

// Numbers of four digits show whole as the list draws them: the width the
// list's own delegate asks for each number, plain and in the bold of a game
// already loaded, is no more than the column's.
TEST_F(GameListTest, FourDigitNumbersAreDrawnWhole) {
    Write(1100);
    frmGames w(s);
    w.reDeal = [] {};
    w.Form_Load(file);
    w.show();
    QTreeView* list = w.list();
    auto needed = [list](int row) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.widget = list;
        return list->itemDelegate()->sizeHint(option, list->model()->index(row, 0)).width();
    };
    for (int row : {0, 999, 1000, 1099}) {
        SCOPED_TRACE(w.cellText(row, 0).toStdString());
        EXPECT_LE(needed(row), list->columnWidth(0));
        w.ListView1_ItemClick(row);  // now bold
        EXPECT_TRUE(list->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_LE(needed(row), list->columnWidth(0));
    }
}
