// A rubber with games from a PBN file in it, and Save PBN after a rubber deal,
// through the window's commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <deque>
#include <fstream>

#include "app/files/frm_games.h"
#include "app/files/frm_savepbn.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "dialog_app.h"
#include "files/pbn_fixture.h"
#include "flow/deal_flow.h"
#include "flow/pbn_log_writer.h"
#include "flow/scripted_engines.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

// North holds the thirteen spades: North-South make every trick in spades.
constexpr const char* kSpadesDeal =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// One game a Vulnerable value: North deals, the players are the file's.
std::string FileGame(int board, const std::string& vulnerable) {
    return "[Event \"club\"]\r\n[Board \"" + std::to_string(board) +
           "\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"" + vulnerable + "\"]\r\n[Deal \"" +
           kSpadesDeal + "\"]\r\n[Declarer \"N\"]\r\n[Contract \"4S\"]\r\n[Result \"13\"]\r\n\r\n";
}

struct RubberWindow : ::testing::Test {
    test::TestSession t;
    test::WindowView view;  // the table's changes reach the window's status bar
    Session& s = t.s;
    Game& g = t.s.game;
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;
    std::deque<std::optional<std::string>> choices;
    test::ScriptedCalls calls;
    std::filesystem::path games = t.dir.path() / "games.pbn";

    RubberWindow() {
        s.paths = Paths::At(t.dir.path());
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        s.view = &view;
        view.w = w.get();
        files = &AttachFileCommands(
            *w, std::make_unique<QSettings>(
                    QString::fromStdString((t.dir.path() / "store.ini").string()),
                    QSettings::IniFormat));
        files->chooseFile = [this](const OpenFileRequest&) {
            auto c = choices.front();
            choices.pop_front();
            return c;
        };
        w->Form_Load("");
        s.settings.speechOn = s.settings.musicOn = false;
        s.settings.stepByStep = false;
        s.settings.hideMessages = true;
        s.settings.showScoreSummary = false;
        g.humanSeatPlusOne = 0;  // the computer plays every seat
        std::ofstream(games, std::ios::binary)
            << "% PBN 2.1\r\n"
            << FileGame(1, "None") << FileGame(2, "All") << FileGame(3, "NS");
    }
    ~RubberWindow() override {
        if (frmSavepbn* d = files->saveDialog()) d->cmdCancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Game `board` of the file from the game list, bid with `auction` (the
    // rest passes) and played out from the Bid button.
    void PlayFileGame(int board, std::deque<Call> auction) {
        if (!files->gameList()) {
            choices.push_back(games.string());
            w->menuItem("mnuLoadPBN")->trigger();
            calls.install(s);
        }
        frmGames* list = files->gameList();
        ASSERT_NE(list, nullptr);
        list->ListView1_ItemClick(board - 1);
        ASSERT_TRUE(g.dealFromPbn);
        fileVulnerability = VulnerabilityPanel();
        calls.calls = std::move(auction);
        view.modals.clear();
        w->button("Bid")->trigger();
    }
    // A new random deal from the Deal button, passed out by every seat.
    void PassedOutRandomDeal() {
        calls.calls.clear();
        view.modals.clear();
        ASSERT_TRUE(w->button("Deal")->isEnabled());
        w->button("Deal")->trigger();
        ASSERT_FALSE(g.dealFromPbn);
    }
    std::string VulnerabilityPanel() const { return w->statusPanel(3)->text().toStdString(); }
    // The top of the rubber summary the last deal showed.
    std::string Summary() const {
        for (const auto& [which, text] : view.modals)
            if (which == ModalWindow::RubberSummary) return text;
        return "no rubber summary";
    }
    bool Says(const std::string& what) const { return Summary().find(what) != std::string::npos; }
    std::string fileVulnerability;
};

}  // namespace

// A game at All from the file is played at All, but gives North-South one
// game, not the rubber; the next random deal is dealt at North-South's game.
TEST_F(RubberWindow, AFileGameAtAllGivesOneGameAndTheRandomDealFollowsTheRubber) {
    PlayFileGame(2, {test::B(4, test::S), test::X});
    EXPECT_EQ(fileVulnerability, "ALL") << "the loaded deal shows the file's vulnerability";
    EXPECT_TRUE(Says("  650\t")) << "doubled overtricks at All: " << Summary();
    EXPECT_TRUE(Says("game !\r\nnext game: vulnerable NS\r\n")) << Summary();
    EXPECT_FALSE(Says("rubber !")) << Summary();

    PassedOutRandomDeal();
    EXPECT_EQ(VulnerabilityPanel(), "N-S");
    EXPECT_EQ(g.seatNotVulnerable, (std::array<bool, 4>{false, true, false, true}));

    // North-South's second game wins the rubber: 700, East-West having none.
    PlayFileGame(3, {test::B(4, test::S)});
    EXPECT_TRUE(Says("rubber !\r\n700 points awarded to NS\r\n")) << Summary();
    PassedOutRandomDeal();
    EXPECT_EQ(VulnerabilityPanel(), " - ");
}

// A game at None from the file mid-rubber takes no game away: the random deal
// after it is dealt with North-South vulnerable, and their next game is the rubber.
TEST_F(RubberWindow, AFileGameAtNoneTakesNoGameAway) {
    PlayFileGame(1, {test::B(4, test::S)});
    EXPECT_TRUE(Says("game !\r\nnext game: vulnerable NS\r\n")) << Summary();

    PlayFileGame(1, {});  // passed out at the file's None
    EXPECT_EQ(fileVulnerability, " - ");
    PassedOutRandomDeal();
    EXPECT_EQ(VulnerabilityPanel(), "N-S");

    PlayFileGame(1, {test::B(4, test::S), test::X});
    EXPECT_TRUE(Says("  350\t")) << "doubled overtricks at None: " << Summary();
    EXPECT_TRUE(Says("rubber !\r\n700 points awarded to NS\r\nnext game: vulnerable None\r\n"))
        << Summary();
}

namespace {

struct SaveAfterGame : RubberWindow {
    PbnLog log{[] { return std::string("2026.12.15"); }};
    SaveAfterGame() { s.log = &log; }

    // Save PBN of the deal in hand, OK pressed; the file's text.
    std::string SaveTo(const std::filesystem::path& file) {
        choices.push_back(file.string());
        w->menuItem("mnuSavePBN")->trigger();
        frmSavepbn* d = files->saveDialog();
        EXPECT_NE(d, nullptr);
        if (!d) return "";
        shownVulnerability = d->fieldText("Vulnerable");
        d->okButton()->click();
        return test::ReadAll(file);
    }
    std::string shownVulnerability;
};

}  // namespace

// Save PBN after a random deal that made game writes the vulnerability the
// deal was played at, as the log does, not the one the rubber moved on to.
TEST_F(SaveAfterGame, SavePbnAfterARandomDealThatMadeGame) {
    view.textAnswers = {"9"};  // random deal 9: North makes four spades
    ASSERT_TRUE(w->button("Deal")->isEnabled());
    w->button("Deal")->trigger();
    ASSERT_EQ(g.randomDealNumber, 9);
    ASSERT_TRUE(Says("game !\r\nnext game: vulnerable NS\r\n")) << Summary();
    EXPECT_EQ(VulnerabilityPanel(), " - ") << "the table shows the deal as it was played";

    const std::string saved = SaveTo(t.dir.path() / "rubber.pbn");
    EXPECT_EQ(shownVulnerability, "None");
    EXPECT_NE(saved.find("[Vulnerable \"None\"]"), std::string::npos) << saved;
    EXPECT_NE(test::ReadAll(s.paths.pbnLog()).find("[Vulnerable \"None\"]"), std::string::npos);

    // The next deal is dealt at North-South's game, and saved so.
    view.textAnswers.clear();
    w->button("Deal")->trigger();
    ASSERT_EQ(g.randomDealNumber, 10);
    EXPECT_EQ(VulnerabilityPanel(), "N-S");
    EXPECT_NE(SaveTo(t.dir.path() / "next.pbn").find("[Vulnerable \"NS\"]"), std::string::npos);
}

// The same for games from a file, each at the vulnerability the file gives.
TEST_F(SaveAfterGame, SavePbnAfterAFileGameThatMadeGame) {
    struct Row {
        int board;
        const char* vulnerable;  // as the file gives it, the log and the save write it
    };
    for (Row r : {Row{1, "None"}, Row{3, "NS"}, Row{2, "All"}}) {
        PlayFileGame(r.board, {test::B(4, test::S)});
        ASSERT_TRUE(Says("game !") || Says("rubber !")) << Summary();
        const auto file = t.dir.path() / ("saved" + std::to_string(r.board) + ".pbn");
        const std::string saved = SaveTo(file);
        EXPECT_EQ(shownVulnerability, r.vulnerable);
        EXPECT_NE(saved.find("[Vulnerable \"" + std::string(r.vulnerable) + "\"]"),
                  std::string::npos)
            << saved;
        const std::string logged = test::ReadAll(s.paths.pbnLog());
        const size_t last = logged.rfind("[Vulnerable ");
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(logged.substr(last, logged.find(']', last) - last + 1),
                  "[Vulnerable \"" + std::string(r.vulnerable) + "\"]");
    }
}
