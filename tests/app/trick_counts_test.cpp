// The trick counts in the status bar through a play, read from the window's
// own panels: each side's panel shows its count from the opening lead to the
// last trick, "0" included.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/set_contract_dialog.h"
#include "app/files/frm_games.h"
#include "app/mainwindow/file_commands.h"
#include "dialog_app.h"

using namespace quorv;

namespace {

// Each seat holds one whole suit: East, declaring 7S, takes every trick.
constexpr const char* kOneSidedPbn =
    "% PBN 2.1\r\n"
    "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:.AKQJT98765432.. AKQJT98765432... ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
    "[Declarer \"E\"]\r\n[Contract \"7S\"]\r\n[Result \"13\"]\r\n\r\n";

struct Panels {
    std::string ns, ew;
};

Panels Read(const frmQuorvant& w) {
    return {w.statusPanel(PanelTricksNS + 1)->text().toStdString(),
            w.statusPanel(PanelTricksEW + 1)->text().toStdString()};
}

}  // namespace

// The file's deal laid out from the game list, 7S by East set, then Play:
// both panels read "0" at South's opening lead, and after the deal North-South,
// who took no trick, read "0" beside East-West's "13".
TEST(TrickCounts, EachSideShowsItsCountFromTheOpeningLeadToTheEnd) {
    test::WindowApp<> app([](Settings& o) {
        o.showScoreSummary = false;
        o.delaySeconds = 0;
    });
    app.start();
    const auto pbn = app.dir.path() / "one_sided.pbn";
    std::ofstream(pbn, std::ios::binary) << kOneSidedPbn;
    app.files->chooseFile = [&pbn](const OpenFileRequest&) { return pbn.string(); };
    app.w->menuItem("mnuLoadPBN")->trigger();
    frmGames* games = app.files->gameList();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->rowCount(), 1);
    QTreeView* list = games->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    test::WhenShown<frmSetContract>([](frmSetContract& d) {
        d.optLevel(0)->click();  // seven
        d.optSuit(1)->click();   // spades
        d.optRisk(0)->click();
        d.optDeclarer(East)->click();
        d.okButton()->click();
    });
    app.w->button("SetContract")->trigger();
    ASSERT_EQ(app.s.game.contractText, "7S");

    // Read at each of South's turns: the opening lead, and each trick after.
    std::vector<Panels> read;
    std::vector<Panels> counted;
    test::Pump pump(app.view, app.s, *app.w);
    pump.hinting = true;
    pump.when = [&] {
        const Session& s = app.s;
        const bool southToPlay =
            !s.run.playStopped && s.cardInput.awaitedSeat == South && !s.cardInput.cardChosen;
        if (southToPlay && static_cast<int>(read.size()) < s.game.trickNumber) {
            read.push_back(Read(*app.w));
            counted.push_back({std::to_string(s.game.tricksNS), std::to_string(s.game.tricksEW)});
        }
        return false;
    };
    ASSERT_TRUE(app.w->button("Play")->isEnabled());
    app.w->button("Play")->trigger();

    ASSERT_FALSE(read.empty()) << "South's opening lead was never awaited";
    EXPECT_EQ(read[0].ns, "0");
    EXPECT_EQ(read[0].ew, "0");
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].ns, counted[i].ns) << "trick " << i + 1;
        EXPECT_EQ(read[i].ew, counted[i].ew) << "trick " << i + 1;
    }
    EXPECT_EQ(read.size(), 12u) << "South chooses at every trick but the last";
    ASSERT_EQ(app.s.game.tricksEW, 13);
    const Panels atEnd = Read(*app.w);
    EXPECT_EQ(atEnd.ns, "0");
    EXPECT_EQ(atEnd.ew, "13");
}
