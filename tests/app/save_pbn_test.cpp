#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolBar>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "app/dialogs/hand_editor_dialog.h"
#include "app/dialogs/set_contract_dialog.h"
#include "app/files/frm_games.h"
#include "app/files/frm_savepbn.h"
#include "app/files/recent_files.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/menu_table.h"
#include "dialog_app.h"
#include "files/pbn_fixture.h"
#include "files/pbn_log.h"
#include "files/pbn_text.h"
#include "flow/play_flow.h"
#include "model/version.h"
#include "scoring/contract_score.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "support/file_size_limit.h"

using namespace quorv;

namespace {

std::string Read(const std::filesystem::path& p) { return test::ReadAll(p); }

struct SavePbnTest : ::testing::Test {
    test::TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    std::filesystem::path storePath = t.dir.path() / "store.ini";
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;
    std::deque<std::optional<std::string>> choices;
    std::vector<OpenFileRequest> asked;

    SavePbnTest() {
        s.paths = Paths::At(t.dir.path());
        s.saveTags.saveTagDate = "2026.12.14";
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        files = &AttachFileCommands(
            *w, std::make_unique<QSettings>(QString::fromStdString(storePath.string()),
                                            QSettings::IniFormat));
        files->chooseFile = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            auto c = choices.front();
            choices.pop_front();
            return c;
        };
        w->Form_Load("");
        s.settings.speechOn = s.settings.musicOn = false;
        s.settings.pbnFolder = "/start";
    }
    ~SavePbnTest() override {
        if (frmSavepbn* d = files->saveDialog()) d->cmdCancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A whole deal played by the computer at every seat, from the Deal button.
    void PlayADeal(int number) {
        s.settings.stepByStep = false;
        s.settings.hideMessages = true;
        g.humanSeatPlusOne = 0;
        t.view.textAnswers = {std::to_string(number)};
        w->Toolbar1_ButtonClick("Deal");
        t.view.messages.clear();
        t.view.questions.clear();
    }
    // Load PBN of `file`, then a click on its first game in the list.
    bool LoadFirstGame(const std::filesystem::path& file) {
        choices.push_back(file.string());
        w->menuItem("mnuLoadPBN")->trigger();
        if (!files->gameList()) return false;
        files->gameList()->ListView1_ItemClick(0);
        return true;
    }
    frmSavepbn* OpenSave(const std::filesystem::path& file) {
        choices.push_back(file.string());
        w->menuItem("mnuSavePBN")->trigger();
        frmSavepbn* d = files->saveDialog();
        EXPECT_NE(d, nullptr);
        return d;
    }
    void Edit(frmSavepbn* d, const std::string& tag, const std::string& text) {
        QWidget* f = d->field(tag);
        ASSERT_NE(f, nullptr) << tag;
        if (auto* box = qobject_cast<QLineEdit*>(f))
            box->setText(QString::fromStdString(text));
        else
            qobject_cast<QComboBox*>(f)->setEditText(QString::fromStdString(text));
    }
    bool Closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return files->saveDialog() == nullptr;
    }
    std::map<std::string, bool> Buttons() {
        std::map<std::string, bool> b;
        for (const char* key : {"Deal", "ReDeal", "Conditioned", "Bid", "Play", "Edit", "Human",
                                "LoadPBN", "SavePBN", "Claim", "Show"})
            b[key] = s.commands.button(key);
        return b;
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (auto& [text, title] : t.view.messages) m.push_back(text);
        t.view.messages.clear();
        return m;
    }
};

TEST_F(SavePbnTest, PlayedDealSavedWithItsEventLoadsBack) {
    PlayADeal(7);
    ASSERT_EQ(t.log.appended, 1) << "the deal was played out";
    const Game played = g;
    const auto file = t.dir.path() / "club.pbn";
    const std::string folder = s.settings.pbnFolder;

    choices.push_back(file.string());
    QAction* saveButton = nullptr;
    for (QAction* a : w->toolbar()->actions())
        if (a->objectName() == "SavePBN") saveButton = a;
    ASSERT_NE(saveButton, nullptr);
    saveButton->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, "Save PBN");
    EXPECT_EQ(asked[0].folder, s.paths.pbnLog().parent_path().string());
    EXPECT_TRUE(std::filesystem::is_directory(asked[0].folder));
    EXPECT_EQ(asked[0].filter, "all files|*.*|hand files|*.hnd|pbn files|*.pbn");
    EXPECT_EQ(asked[0].filterIndex, 3);
    EXPECT_EQ(asked[0].defaultExtension, "pbn");
    EXPECT_EQ(g.helpKey, "SAVE");

    frmSavepbn* d = files->saveDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle().toStdString(), "Save PBN:" + file.string());
    EXPECT_EQ(d->fieldText("Event"), "Computer");
    EXPECT_EQ(d->fieldText("Contract"), played.contractText);
    EXPECT_EQ(d->fieldText("Board"), "7");
    EXPECT_EQ(d->fieldText("North"), "Qvnt5.0");
    const auto* dealer = qobject_cast<QComboBox*>(d->field("Dealer"));
    ASSERT_NE(dealer, nullptr);
    EXPECT_TRUE(dealer->isEditable());
    EXPECT_EQ(dealer->count(), 4);
    const std::map<std::string, bool> commands = Buttons();

    Edit(d, "Event", "Club night");
    d->okButton()->click();
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(s.saveTags.saveTagEvent, "Club night");
    EXPECT_EQ(Buttons(), commands) << "a save changes no command";
    EXPECT_EQ(s.settings.pbnFolder, folder);
    EXPECT_EQ(files->recentFiles()[0], "");
    const std::string text = Read(file);
    EXPECT_EQ(text.find("% PBN 1.0\r\n"), 0u);
    EXPECT_NE(text.find("[Event \"Club night\"]\r\n"), std::string::npos);

    // The game list of that file loads the deal back.
    ASSERT_TRUE(LoadFirstGame(file));
    EXPECT_TRUE(g.dealFromPbn);
    EXPECT_NE(s.pbn.gameText.find("[Event \"Club night\"]"), std::string::npos);
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (int k = 0; k < 13; ++k)
                EXPECT_TRUE(g.hands[seat][suit][k].same(played.hands[seat][suit][k]));
    EXPECT_NE(s.pbn.gameText.find("[Contract \"" + played.contractText + "\"]"), std::string::npos);
    EXPECT_EQ(s.pbn.gameText.find("[Play ") != std::string::npos, played.contractText != "Pass");
}

// Board 1 of a championship file: its deal written from West, its Dealer North.
constexpr const char* kChampionship =
    "% PBN 2.1\r\n"
    "[Event \"Bermuda Bowl\"]\r\n[Site \"Sanya\"]\r\n[Date \"2024.03.30\"]\r\n"
    "[Round \"3\"]\r\n[Board \"1\"]\r\n"
    "[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n[South \"Sam\"]\r\n"
    "[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"W:T43.Q65.AK87.932 982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"9\"]\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\n"
    "DA D5 D4 D2\r\nST S2 S6 S5\r\nHQ H3 H2 H7\r\nDK D6 DT D3\r\nC9 C7 C6 C4\r\n"
    "S4 S8 S7 SJ\r\nC2 C8 CQ CJ\r\nS3 S9 SA SQ\r\nH5 H4 H9 HK\r\nC3 CA CK CT\r\n"
    "H6 HJ H8 HA\r\nD7 DQ DJ D9\r\nD8 HT SK C5\r\n*\r\n\r\n";

TEST_F(SavePbnTest, AfterALoadedGameTheDealerCallsFirst) {
    const auto file = t.dir.path() / "championship.pbn";
    std::ofstream(file, std::ios::binary) << kChampionship;
    ASSERT_TRUE(LoadFirstGame(file));
    // The deal's first hand is West's; the dealer is the Dealer tag's.
    EXPECT_EQ(test::HandText(g, West), "T43.Q65.AK87.932");
    EXPECT_EQ(g.dealer, North);
    EXPECT_EQ(g.firstCaller, North);

    // Three random deals move the dealer on from North, and he calls first.
    Seat dealer = North;
    for (int k = 1; k <= 3; ++k) {
        PlayADeal(k);
        dealer = NextSeat(dealer);
        const std::string letter = SeatLetter(dealer);
        EXPECT_EQ(g.dealer, dealer) << k;
        EXPECT_EQ(g.firstCaller, dealer) << k;
        EXPECT_EQ(g.auction[0].seat, dealer) << k;
        Game logged = g;
        const std::string text = PbnGameText(logged, "2026.12.14");
        EXPECT_NE(text.find("[Dealer \"" + letter + "\"]"), std::string::npos) << text;
        EXPECT_NE(text.find("[Auction \"" + letter + "\"]"), std::string::npos) << text;
    }
    // Save PBN writes the same pair.
    const auto saved = t.dir.path() / "saved.pbn";
    frmSavepbn* d = OpenSave(saved);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fieldText("Dealer"), "W");
    d->okButton()->click();
    ASSERT_TRUE(Closed());
    const std::string text = Read(saved);
    EXPECT_NE(text.find("[Dealer \"W\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("[Auction \"W\"]"), std::string::npos) << text;
}

TEST_F(SavePbnTest, AViewedGameIsSavedUnderItsOwnNameAndPlayers) {
    const auto file = t.dir.path() / "championship.pbn";
    std::ofstream(file, std::ios::binary) << kChampionship;
    s.settings.stepByStep = false;
    s.settings.hideMessages = true;
    g.humanSeatPlusOne = 0;
    w->menuItem("mnuViewerON")->trigger();
    ASSERT_TRUE(s.run.pbnViewerOn);
    ASSERT_TRUE(LoadFirstGame(file));
    w->button("Bid")->trigger();
    w->button("Play")->trigger();
    ASSERT_EQ(g.tricksNS + g.tricksEW, 13);

    const auto saved = t.dir.path() / "saved.pbn";
    frmSavepbn* d = OpenSave(saved);
    ASSERT_NE(d, nullptr);
    const std::pair<const char*, const char*> identity[] = {
        {"Event", "Bermuda Bowl"},
        {"Site", "Sanya"},
        {"Date", "2024.03.30"},
        {"Round", "3"},
        {"Board", "1"},
        {"West", "Wendy"},
        {"North", "Nora"},
        {"East", "Ed"},
        {"South", "Sam"},
    };
    for (const auto& [tag, value] : identity) EXPECT_EQ(d->fieldText(tag), value) << tag;
    d->okButton()->click();
    ASSERT_TRUE(Closed());
    const std::string text = Read(saved);
    for (const auto& [tag, value] : identity)
        EXPECT_NE(text.find(std::string("[") + tag + " \"" + value + "\"]"), std::string::npos)
            << tag << "\n"
            << text;

    // The program's own deals keep the program's names.
    EXPECT_EQ(s.saveTags.saveTagEvent, "Computer");
    EXPECT_EQ(s.saveTags.saveTagNorth, "Qvnt5.0");
    w->menuItem("mnuViewerON")->trigger();
    PlayADeal(7);
    frmSavepbn* own = OpenSave(saved);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->fieldText("Event"), "Computer");
    EXPECT_EQ(own->fieldText("Site"), "Home");
    EXPECT_EQ(own->fieldText("Date"), "2026.12.14");
    EXPECT_EQ(own->fieldText("Board"), "7");
    EXPECT_EQ(own->fieldText("North"), "Qvnt5.0");
    own->cmdCancel_Click();
}

// A closed-room board of a teams file: its teams, section, table and room, a
// result without its side beside the score, and a play that stops at a claim.
constexpr const char* kClosedRoom =
    "[Event \"Bermuda Bowl\"]\r\n[Site \"Sanya\"]\r\n[Date \"2024.03.30\"]\r\n"
    "[Section \"A\"]\r\n[Table \"2\"]\r\n[Room \"Closed\"]\r\n"
    "[HomeTeam \"Italy\"]\r\n[VisitTeam \"France\"]\r\n[Round \"3\"]\r\n[Board \"1\"]\r\n"
    "[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n[South \"Sam\"]\r\n"
    "[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Scoring \"IMP\"]\r\n"
    "[Deal \"W:T43.Q65.AK87.932 982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n"
    "[Auction \"N\"]\r\nPass Pass 1S Pass\r\n2S Pass 4S Pass\r\nPass Pass\r\n"
    "[Play \"W\"]\r\nDA D5 D4 D2\r\nST S2 S6 S5\r\nHQ H3 H2 H7\r\n*\r\n"
    "[Score \"NS 420\"]\r\n\r\n";

TEST_F(SavePbnTest, AViewedGameReplayedPartWayKeepsTheFilesResultAndTags) {
    const auto file = t.dir.path() / "teams.pbn";
    std::ofstream(file, std::ios::binary) << kClosedRoom;
    s.settings.stepByStep = false;
    s.settings.hideMessages = true;
    g.humanSeatPlusOne = 0;
    w->menuItem("mnuViewerON")->trigger();
    ASSERT_TRUE(LoadFirstGame(file));
    // Right after the load, then after the replay of the three tricks the file holds.
    for (const bool replayed : {false, true}) {
        if (replayed) {
            w->button("Bid")->trigger();
            w->button("Play")->trigger();
            ASSERT_EQ(g.tricksNS + g.tricksEW, 3);
        }
        const auto saved = t.dir.path() / (replayed ? "replayed.pbn" : "loaded.pbn");
        frmSavepbn* d = OpenSave(saved);
        ASSERT_NE(d, nullptr);
        const std::pair<const char*, const char*> kept[] = {
            {"Result", "10"},        {"Score", "NS 420"}, {"Section", "A"},
            {"Table", "2"},          {"Room", "Closed"},  {"HomeTeam", "Italy"},
            {"VisitTeam", "France"}, {"Contract", "4S"},  {"Declarer", "S"},
        };
        for (const auto& [tag, value] : kept)
            EXPECT_EQ(d->fieldText(tag), value) << tag << " replayed " << replayed;
        d->okButton()->click();
        ASSERT_TRUE(Closed());
        const std::string text = Read(saved);
        for (const auto& [tag, value] : kept)
            EXPECT_NE(text.find(std::string("[") + tag + " \"" + value + "\"]\r\n"),
                      std::string::npos)
                << tag << "\n"
                << text;
        // The tag the dialog has no field for goes with the game.
        EXPECT_NE(text.find("[Scoring \"IMP\"]\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("[Result \"\"]"), std::string::npos) << text;
    }
    // The program's own deals do not take the file's teams, room or table.
    w->menuItem("mnuViewerON")->trigger();
    PlayADeal(3);
    frmSavepbn* own = OpenSave(t.dir.path() / "own.pbn");
    ASSERT_NE(own, nullptr);
    for (const char* tag : {"Section", "Table", "Room", "HomeTeam", "VisitTeam"})
        EXPECT_EQ(own->fieldText(tag), "") << tag;
    own->okButton()->click();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(Read(t.dir.path() / "own.pbn").find("Scoring"), std::string::npos);
}

// A board of a championship file: five hearts doubled by South, two down,
// with its score, its IMPs and a percentage the dialog has no field for.
constexpr const char* kDoubledGame =
    "[Event \"European Championship\"]\r\n[Site \"Madeira\"]\r\n[Date \"2025.06.20\"]\r\n"
    "[Round \"9\"]\r\n[Board \"12\"]\r\n"
    "[West \"Wendy\"]\r\n[North \"Nora\"]\r\n[East \"Ed\"]\r\n[South \"Sam\"]\r\n"
    "[Dealer \"N\"]\r\n[Vulnerable \"All\"]\r\n"
    "[Deal \"N:862.Q765.KQ4.J54 JT97.T4.JT98.AQ6 AKQ.AKJ98.A2.K32 543.32.7653.T987\"]\r\n"
    "[Scoring \"IMP\"]\r\n[Declarer \"S\"]\r\n[Contract \"5HX\"]\r\n[Result \"9\"]\r\n"
    "[Auction \"N\"]\r\nPass 1S 2H 4S\r\n5H X Pass Pass\r\nPass\r\n"
    "[Score \"NS -500\"]\r\n[ScoreIMP \"NS -10\"]\r\n[ScorePercentage \"20\"]\r\n\r\n";

// A game loaded from a file and bid again (teams, step by step, the computer
// at every seat): the dialog offers the file's result and score only while
// the game is the file's; from the new auction on, a result only once its
// contract has been played out, and a score only from this deal's own
// scoring. Each stage is reached through the window, the dialog opened from
// the menu while the loops wait.
TEST_F(SavePbnTest, AGameBidAgainOffersNoResultOfTheFile) {
    const auto file = t.dir.path() / "championship.pbn";
    std::ofstream(file, std::ios::binary) << kDoubledGame;
    s.settings.stepByStep = true;
    s.settings.hideMessages = true;
    s.settings.rubberMode = s.settings.mitchellMode = false;
    s.settings.duplicateMode = true;
    g.humanSeatPlusOne = 0;
    ASSERT_TRUE(LoadFirstGame(file));
    ASSERT_EQ(g.contractText, "5HX");

    struct Offered {
        std::string contract, declarer, result, score, scoreImp, written;
    };
    std::map<std::string, Offered> offered;
    const std::vector<std::string> stages = {"as loaded", "mid-auction of a new auction",
                                             "the new auction over", "the new contract part played",
                                             "played out and scored"};
    // Opens the dialog from the menu, reads it and saves what it offers.
    auto look = [&](const std::string& stage) {
        const auto saved = t.dir.path() / ("stage" + std::to_string(offered.size()) + ".pbn");
        frmSavepbn* d = OpenSave(saved);
        ASSERT_NE(d, nullptr) << stage;
        Offered o{d->fieldText("Contract"), d->fieldText("Declarer"), d->fieldText("Result"),
                  d->fieldText("Score"),    d->fieldText("ScoreIMP"), ""};
        d->okButton()->click();
        ASSERT_TRUE(Closed()) << stage;
        o.written = Read(saved);
        offered[stage] = o;
    };
    auto hasBid = [&] {
        for (const AuctionEntry& e : g.auction)
            if (!e.vacant() && e.call().isBid()) return true;
        return false;
    };

    look(stages[0]);
    {
        test::Pump pump(t.view, s, *w);
        pump.when = [&] { return !s.run.auctionStopped && s.run.waitingForUser && hasBid(); };
        pump.act = [&] { look(stages[1]); };
        w->button("Bid")->trigger();
        ASSERT_TRUE(pump.done) << "no bid in the new auction";
        EXPECT_FALSE(pump.hung);
    }
    ASSERT_TRUE(s.run.playStopped) << "step by step, the play waits for Play";
    ASSERT_NE(g.contractText, "Pass");
    look(stages[2]);
    {
        test::Pump pump(t.view, s, *w);
        pump.when = [&] {
            return !s.run.playStopped && s.run.waitingForUser && g.trickNumber == 4;
        };
        pump.act = [&] { look(stages[3]); };
        w->button("Play")->trigger();
        ASSERT_TRUE(pump.done) << "the play never reached its fourth trick";
        EXPECT_FALSE(pump.hung);
    }
    ASSERT_GT(g.trickNumber, 13);
    ASSERT_EQ(t.log.contracts.size(), 1u) << "the deal played and scored, logged";
    look(stages[4]);

    const std::string contract = t.log.contracts.front();
    const Seat declarer = g.declarerSeat;
    const std::string side = IsNorthSouth(declarer) ? "NS " : "EW ";
    int won = 0;
    for (const TrickRecord& trick : g.trickRecords)
        won += IsNorthSouth(trick.winningSeat) == IsNorthSouth(declarer);
    const std::string score =
        side + std::to_string(ScoreFromContract(contract, std::to_string(won), declarer,
                                                SideVulnerability{true, true}));
    const std::map<std::string, Offered> expected = {
        {stages[0], {"5HX", "S", "9", "NS -500", "NS -10", ""}},
        {stages[2], {contract, SeatLetter(declarer), "", "", "", ""}},
        {stages[3], {contract, SeatLetter(declarer), "", "", "", ""}},
        {stages[4], {contract, SeatLetter(declarer), side + std::to_string(won), score, "", ""}},
    };
    for (const std::string& stage : stages) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(offered.count(stage));
        const Offered& got = offered[stage];
        if (stage == stages[1]) {
            // The contract so far, never the file's; nothing of a result.
            EXPECT_NE(got.contract, "5HX");
            EXPECT_NE(got.contract, "");
            for (const std::string* field : {&got.result, &got.score, &got.scoreImp})
                EXPECT_EQ(*field, "");
        } else {
            const Offered& want = expected.at(stage);
            EXPECT_EQ(got.contract, want.contract);
            EXPECT_EQ(got.declarer, want.declarer);
            EXPECT_EQ(got.result, want.result);
            EXPECT_EQ(got.score, want.score);
            EXPECT_EQ(got.scoreImp, want.scoreImp);
        }
        // What is written is what was offered; the file's percentage goes
        // with the file's game only.
        EXPECT_NE(got.written.find("[Result \"" + got.result + "\"]\r\n"), std::string::npos)
            << got.written;
        EXPECT_EQ(got.written.find("[Score \"NS -500\"]") != std::string::npos, stage == stages[0])
            << got.written;
        EXPECT_EQ(got.written.find("[ScorePercentage \"20\"]") != std::string::npos,
                  stage == stages[0])
            << got.written;
    }
}

TEST_F(SavePbnTest, ChecksKeepTheDialogOpenAndWriteNothing) {
    PlayADeal(3);
    const auto file = t.dir.path() / "checks.pbn";
    frmSavepbn* d = OpenSave(file);
    ASSERT_NE(d, nullptr);
    Edit(d, "Room", "open");
    Edit(d, "Dealer", "");
    Edit(d, "Event", "typed");
    d->okButton()->click();
    for (const auto& [text, title] : t.view.messages) EXPECT_EQ(title, ProductTitle()) << text;
    EXPECT_EQ(Messages(), (std::vector<std::string>{"error in Room", "error in Dealer"}));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->fieldText("Room"), "open") << "the entries stay";

    // Corrected, the same dialog saves; "#" is a declarer it accepts.
    Edit(d, "Room", "Closed");
    Edit(d, "Dealer", "S");
    Edit(d, "Declarer", "#");
    d->okButton()->click();
    EXPECT_TRUE(Closed());
    const std::string text = Read(file);
    EXPECT_NE(text.find("[Room \"Closed\"]"), std::string::npos);
    EXPECT_NE(text.find("[Declarer \"#\"]"), std::string::npos);
    EXPECT_NE(text.find("[Dealer \"S\"]"), std::string::npos);
}

TEST_F(SavePbnTest, CancelStoresNothingAndWritesNothing) {
    PlayADeal(3);
    const PbnSaveTags kept = s.saveTags;
    const auto file = t.dir.path() / "cancel.pbn";
    frmSavepbn* d = OpenSave(file);
    ASSERT_NE(d, nullptr);
    Edit(d, "Event", "not kept");
    d->close();  // the title bar offers no way out
    EXPECT_TRUE(d->isVisible());
    d->cancelButton()->click();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(s.saveTags, kept);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Cancel in the file chooser: nothing at all.
    const std::string helpKey = g.helpKey;
    choices.push_back(std::nullopt);
    w->runMenu("mnuSavePBN");
    EXPECT_EQ(files->saveDialog(), nullptr);
    EXPECT_EQ(g.helpKey, helpKey);
}

TEST_F(SavePbnTest, FailedWriteKeepsTheDialogOpen) {
    PlayADeal(3);
    // What cannot be appended to: the file named, and why, all in the
    // player's language.
    const struct {
        const char* name;
        Language language;
        std::function<void(const std::filesystem::path&)> make;
        std::string cannot, why;  // around the file's name
        bool fullDisk = false;    // room for a few bytes more, not for the game
    } cases[] = {
        {"folder.pbn", Language::French,
         [](const auto& f) { std::filesystem::create_directories(f); },
         "impossible d'écrire le fichier ", " : c'est un dossier, pas un fichier"},
        {"fifo.pbn", Language::Italian,
         [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "impossibile scrivere il file ", ": non è un file regolare"},
        {"folder 2.pbn", Language::English,
         [](const auto& f) { std::filesystem::create_directories(f); }, "cannot write the file ",
         ": it is a folder, not a file"},
        {"no folder/games.pbn", Language::English, [](const auto&) {}, "cannot write the file ",
         ": its folder is missing"},
        {"club.pbn", Language::Italian,
         [](const auto& f) { std::ofstream(f, std::ios::binary) << kChampionship; },
         "impossibile scrivere il file ", ": spazio esaurito sul disco", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.settings.language = c.language;
        const auto file = t.dir.path() / c.name;
        c.make(file);
        const std::string kept = c.fullDisk ? Read(file) : "";
        frmSavepbn* d = OpenSave(file);
        ASSERT_NE(d, nullptr);
        {
            std::optional<test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(kept.size() + 10);
            d->okButton()->click();
        }
        EXPECT_EQ(Messages(), std::vector<std::string>{c.cannot + file.string() + c.why});
        if (c.fullDisk) {
            EXPECT_EQ(Read(file), kept) << "the user's games as they were";
        }
        EXPECT_FALSE(Closed());
        EXPECT_NE(d->windowTitle(), "Game saved");
        EXPECT_TRUE(d->okButton()->isEnabled());
        d->cmdCancel_Click();
        EXPECT_TRUE(Closed());
    }
    s.settings.language = Language::English;
}

TEST_F(SavePbnTest, AGameSavedAfterAGameEndingInARemarkIsListedAsAGameOfItsOwn) {
    PlayADeal(3);
    // A file whose last game ends in a remark, with no empty line after it.
    const auto file = t.dir.path() / "club.pbn";
    const std::string kept = std::string(kChampionship).substr(0, std::strlen(kChampionship) - 2) +
                             "% scored by hand\r\n";
    std::ofstream(file, std::ios::binary) << kept;
    frmSavepbn* d = OpenSave(file);
    ASSERT_NE(d, nullptr);
    d->okButton()->click();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Read(file).find(kept), 0u);
    choices.push_back(file.string());
    w->menuItem("mnuLoadPBN")->trigger();
    ASSERT_NE(files->gameList(), nullptr);
    ASSERT_EQ(files->gameList()->rowCount(), 2);
    files->gameList()->ListView1_ItemClick(1);
    EXPECT_NE(s.pbn.gameText.find("[Board \"3\"]"), std::string::npos);
    EXPECT_EQ(s.pbn.gameText.find("Bermuda"), std::string::npos);
}

TEST_F(SavePbnTest, TheDialogSavesTheGameAsItWasWhenOpened) {
    PlayADeal(5);
    const Game first = g;
    const auto a = t.dir.path() / "a.pbn";
    frmSavepbn* da = OpenSave(a);
    ASSERT_NE(da, nullptr);
    // Another deal, and a second save to another file, while it is open.
    PlayADeal(9);
    const auto b = t.dir.path() / "b.pbn";
    frmSavepbn* db = OpenSave(b);
    ASSERT_NE(db, da);
    EXPECT_EQ(s.pbn.fileName, b);
    da->okButton()->click();
    const std::string text = Read(a);
    EXPECT_NE(text.find("[Deal \"" + PbnDealString(first) + "\"]"), std::string::npos);
    EXPECT_NE(text.find("[Board \"5\"]"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(b));
    db->cancelButton()->click();
}

TEST_F(SavePbnTest, OtherNamesReceiveTheLastDealFile) {
    PlayADeal(4);
    const std::string hand = Read(s.paths.lastDealFile());
    ASSERT_FALSE(hand.empty());
    const auto x = t.dir.path() / "x.hnd";
    choices.push_back(x.string());
    w->runMenu("mnuSavePBN");
    EXPECT_EQ(files->saveDialog(), nullptr);
    EXPECT_EQ(Read(x), hand);
    EXPECT_TRUE(t.view.questions.empty()) << "a new file needs no question";
    EXPECT_EQ(s.settings.pbnFolder, "/start");
    EXPECT_EQ(files->recentFiles()[0], "");

    // An existing file: asked first; No keeps it.
    std::ofstream(x, std::ios::binary | std::ios::trunc) << "mine";
    t.view.yesNoAnswers = {false, true};
    choices.push_back(x.string());
    w->runMenu("mnuSavePBN");
    ASSERT_EQ(t.view.questions.size(), 1u);
    EXPECT_EQ(t.view.questions[0], x.string() + " already exists.\nReplace it ?");
    EXPECT_EQ(Read(x), "mine");
    choices.push_back(x.string());
    w->runMenu("mnuSavePBN");
    EXPECT_EQ(Read(x), hand);

    // The last-deal file onto itself: nothing asked, nothing changed.
    choices.push_back(s.paths.lastDealFile().string());
    w->runMenu("mnuSavePBN");
    EXPECT_EQ(t.view.questions.size(), 2u);
    EXPECT_EQ(Read(s.paths.lastDealFile()), hand);

    // A name ending in pbn without a dot is a PBN file.
    choices.push_back((t.dir.path() / "mypbn").string());
    w->runMenu("mnuSavePBN");
    ASSERT_NE(files->saveDialog(), nullptr);
    EXPECT_EQ(files->saveDialog()->fileName(), t.dir.path() / "mypbn");
}

// A copy of the last-deal file, or a deal file loaded into hand.hnd, that a
// folder's name keeps out: the player is told so after the file's name.
TEST_F(SavePbnTest, ADealFileKeptOutByAFolderSaysSo) {
    PlayADeal(4);
    const auto hand = s.paths.lastDealFile();
    const std::string deal = Read(hand);
    const auto folder = t.dir.path() / "x.hnd";
    std::filesystem::create_directories(folder / "inside");
    s.settings.language = Language::French;
    t.view.yesNoAnswers = {true};
    choices.push_back(folder.string());
    w->runMenu("mnuSavePBN");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"impossible d'écrire le fichier " + folder.string() +
                                       " : c'est un dossier, pas un fichier"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));

    const auto chosen = t.dir.path() / "chosen.hnd";
    std::ofstream(chosen, std::ios::binary) << deal;
    std::filesystem::remove(hand);
    std::filesystem::create_directories(hand);
    s.settings.language = Language::Italian;
    choices.push_back(chosen.string());
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(Messages(), std::vector<std::string>{"impossibile scrivere il file " + hand.string() +
                                                   ": è una cartella, non un file"});
    EXPECT_TRUE(std::filesystem::is_directory(hand));
}

TEST_F(SavePbnTest, FrenchAndItalianTexts) {
    s.settings.language = Language::Italian;
    frmSavepbn* d = OpenSave(t.dir.path() / "it.pbn");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(asked.back().title, "Salva PBN");
    EXPECT_EQ(d->windowTitle().toStdString(), "Salva PBN: " + (t.dir.path() / "it.pbn").string());
    d->cancelButton()->click();

    s.settings.language = Language::French;
    const auto x = t.dir.path() / "x.hnd";
    std::ofstream(x) << "old";
    std::ofstream(s.paths.lastDealFile()) << "deal";
    t.view.yesNoAnswers = {false};
    choices.push_back(x.string());
    w->runMenu("mnuSavePBN");
    EXPECT_EQ(asked.back().title, "Sauvegarder la donne");
    EXPECT_EQ(t.view.questions.back(), x.string() + " existe déjà.\nLe remplacer ?");
}

TEST_F(SavePbnTest, LoadOfARefusedDealFileChangesNothing) {
    PlayADeal(2);
    const std::string hand = Read(s.paths.lastDealFile());
    const Game before = g;
    auto bad = t.dir.path() / "sub" / "bad.hnd";
    std::filesystem::create_directories(bad.parent_path());
    std::ofstream(bad, std::ios::binary) << "not a deal\n";
    t.view.messages.clear();
    const int redrawn = t.view.dispatches;
    choices.push_back(bad.string());
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(Messages(), std::vector<std::string>{"error in file <" + bad.string() + ">"});
    EXPECT_EQ(Read(s.paths.lastDealFile()), hand);
    EXPECT_EQ(g.deck, before.deck);
    EXPECT_EQ(g.randomDealNumber, before.randomDealNumber);
    EXPECT_EQ(t.view.dispatches, redrawn) << "no redeal";
    EXPECT_EQ(s.settings.pbnFolder, bad.parent_path().string());

    // A missing file is refused the same way.
    choices.push_back((t.dir.path() / "gone.hnd").string());
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Read(s.paths.lastDealFile()), hand);
}

TEST_F(SavePbnTest, RecentFileGoneAndAListWithAGap) {
    // An edited store: a gap between the first and the third entry.
    {
        QSettings q(QString::fromStdString(storePath.string()), QSettings::IniFormat);
        q.setValue("Recent Files/RecentFile1", "/p/gone.pbn");
        q.setValue("Recent Files/RecentFile2", "");
        q.setValue("Recent Files/RecentFile3", "/p/c.pbn");
    }
    files->readRecentFiles();
    const std::map<std::string, bool> commands = Buttons();
    w->runMenu(RecentFileItemName(1));
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].second, ProductTitle());
    EXPECT_EQ(Messages(), std::vector<std::string>{"File not found\n/p/gone.pbn"});
    EXPECT_EQ(files->recentFiles(), (RecentFileList{"/p/gone.pbn", "", "/p/c.pbn"}));
    EXPECT_EQ(files->gameList(), nullptr);
    EXPECT_EQ(Buttons(), commands);

    // Opening a file closes the gap instead of doubling an entry.
    const auto d = t.dir.path() / "d.pbn";
    std::ofstream(d, std::ios::binary) << "[Deal \"N:- - - -\"]\r\n\r\n";
    choices.push_back(d.string());
    w->runMenu("mnuLoadPBN");
    EXPECT_EQ(files->recentFiles(), (RecentFileList{d.string(), "/p/gone.pbn", "/p/c.pbn"}));
    QSettings q(QString::fromStdString(storePath.string()), QSettings::IniFormat);
    EXPECT_EQ(q.value("Recent Files/RecentFile3").toString().toStdString(), "/p/c.pbn");
    EXPECT_EQ(q.value("Recent Files/RecentFile4").toString().toStdString(), "");
}

TEST(RecentFiles, GapsAreClosedBeforeAdding) {
    struct Case {
        RecentFileList before;
        std::string path;
        RecentFileList after;
    } cases[] = {
        {{"A", "", "C"}, "D", {"D", "A", "C"}},
        {{"A", "", "C"}, "C", {"C", "A"}},
        {{"A", "", "C"}, "A", {"A", "C"}},
        {{"", "", "", "", "", "F"}, "G", {"G", "F"}},
        {{"A", "B", "", "D", "E", "F"}, "G", {"G", "A", "B", "D", "E", "F"}},
    };
    for (const Case& c : cases) {
        RecentFileList list = c.before;
        AddRecentFile(list, c.path);
        EXPECT_EQ(list, c.after) << c.path;
    }
}

}  // namespace

TEST_F(SavePbnTest, AnEditLeftHalfDoneIsNeverSaved) {
    w->show();
    ASSERT_TRUE(w->menuItem("mnuEdit")->isEnabled());
    w->menuItem("mnuEdit")->trigger();
    auto* editor = w->findChild<frmEdit*>("frmEdit");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    editor->cmdPlayer(North)->click();
    for (RankIndex r = Ace; r <= Two; ++r) editor->cmdCard(ImageOf(Spades, r))->click();
    const auto during = t.dir.path() / "during.pbn", after = t.dir.path() / "after.pbn";
    std::vector<std::filesystem::path> saves = {after};
    if (w->menuItem("mnuSavePBN")->isEnabled()) saves.insert(saves.begin(), during);
    for (const auto& file : saves) {
        if (file == after) editor->cmdExit()->click();
        frmSavepbn* d = OpenSave(file);
        ASSERT_NE(d, nullptr);
        d->okButton()->click();
        ASSERT_EQ(t.view.messages.size(), 1u) << file;
        EXPECT_EQ(t.view.messages[0].first, SaveTextsFor(Language::English).incompleteDeal);
        t.view.messages.clear();
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
        EXPECT_TRUE(Closed());
    }
}

TEST_F(SavePbnTest, TheRefusalOfAnIncompleteDealSpeaksTheLanguage) {
    w->show();
    w->menuItem("mnuEdit")->trigger();
    auto* editor = w->findChild<frmEdit*>("frmEdit");
    ASSERT_NE(editor, nullptr);
    editor->cmdPlayer(North)->click();
    for (RankIndex r = Ace; r <= Two; ++r) editor->cmdCard(ImageOf(Spades, r))->click();
    editor->cmdExit()->click();
    const struct {
        Language lang;
        const char* text;
        const char* title;
    } cases[] = {
        {Language::Italian,
         "mano incompleta: ogni mano deve avere 13 carte, non viene salvato nulla", "Salva PBN"},
        {Language::French,
         "donne incomplète: chaque main doit avoir 13 cartes, rien n'est sauvegardé",
         "Sauvegarder la donne"},
        {Language::English, "incomplete deal: each hand needs 13 cards, nothing is saved",
         "Save PBN"},
    };
    for (const auto& c : cases) {
        s.settings.language = c.lang;
        const auto file = t.dir.path() / (std::string(c.title) + ".pbn");
        frmSavepbn* d = OpenSave(file);
        ASSERT_NE(d, nullptr);
        d->okButton()->click();
        ASSERT_EQ(t.view.messages.size(), 1u) << c.title;
        EXPECT_EQ(t.view.messages[0].first, c.text);
        EXPECT_EQ(t.view.messages[0].second, c.title);
        t.view.messages.clear();
        EXPECT_FALSE(std::filesystem::exists(file)) << c.title;
        EXPECT_TRUE(Closed());
    }
}

// Games of a file of bidding practice: one that holds only its deal, one an
// auction dealt by North and no Contract or Declarer tag.
constexpr const char* kPractice =
    "[Event \"Practice\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:AKJ72.K84.A3.Q65 T9.QJ72.KJ94.A83 Q853.A6.Q72.KJ72 64.T953.T865.T94\"]\r\n\r\n"
    "[Event \"Practice\"]\r\n[Board \"2\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"NS\"]\r\n"
    "[Deal \"N:AKJ72.K84.A3.Q65 T9.QJ72.KJ94.A83 Q853.A6.Q72.KJ72 64.T953.T865.T94\"]\r\n"
    "[Auction \"N\"]\r\n1S Pass 4S Pass\r\nPass Pass\r\n\r\n";

// A board of a pairs tournament with its contract and result and no auction.
constexpr const char* kNoAuctionBoard =
    "[Event \"Club Pairs\"]\r\n[Site \"Club\"]\r\n[Date \"2026.11.20\"]\r\n[Board \"43\"]\r\n"
    "[West \"W\"]\r\n[North \"N\"]\r\n[East \"E\"]\r\n[South \"S\"]\r\n"
    "[Dealer \"S\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Scoring \"MP\"]\r\n[Declarer \"N\"]\r\n[Contract \"7S\"]\r\n[Result \"10\"]\r\n"
    "[Score \"NS -150\"]\r\n\r\n";

// Games of a club's file whose contract is not all in its tags: a contract
// above the auction it gives, a "#" Contract over an auction, a contract
// without a declarer, a declarer other than its auction's.
constexpr const char* kClubGames =
    "[Event \"Club\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"N\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n"
    "[Auction \"N\"]\r\n1S Pass 2S Pass\r\nPass Pass\r\n\r\n"
    "[Event \"Club\"]\r\n[Board \"2\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Contract \"#\"]\r\n[Auction \"N\"]\r\n1S Pass 4S Pass\r\nPass Pass\r\n\r\n"
    "[Event \"Club\"]\r\n[Board \"3\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Contract \"3NT\"]\r\n[Result \"9\"]\r\n\r\n"
    "[Event \"Club\"]\r\n[Board \"4\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
    "[Deal \"N:982.JT43.Q65.A87 AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\r\n"
    "[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n"
    "[Auction \"N\"]\r\n1S Pass 4S Pass\r\nPass Pass\r\n\r\n";

// Teams, step by step, the computer at every seat: at each stage of a deal,
// of the deal after it, of its play again, of a contract set by hand, of games
// loaded from files (as loaded, one after the other, bid again or played
// anew) and of the deals after them, the dialog opened from the menu offers
// only what belongs to the deal in hand, and the file gets the same: a Play
// section only with the cards of its own contract.
TEST_F(SavePbnTest, OffersOnlyWhatBelongsToTheDealInHand) {
    s.settings.hideMessages = true;
    s.settings.rubberMode = s.settings.mitchellMode = false;
    s.settings.duplicateMode = true;

    struct Offered {
        std::string contract{}, declarer{}, result{}, score{}, scoreImp{};
        bool play = false;  // a Play section written
        bool operator==(const Offered&) const = default;
    };
    auto print = [](const Offered& o) {
        return "{" + o.contract + " | " + o.declarer + " | " + o.result + " | " + o.score + " | " +
               o.scoreImp + (o.play ? " | Play}" : "}");
    };
    std::vector<std::pair<std::string, Offered>> got;
    std::map<std::string, Offered> want;
    std::string text;  // the file saved last
    // Opens the dialog from the menu, reads it, saves it and checks the file.
    auto look = [&](const std::string& stage) {
        SCOPED_TRACE(stage);
        const auto saved = t.dir.path() / ("stage" + std::to_string(got.size()) + ".pbn");
        frmSavepbn* d = OpenSave(saved);
        ASSERT_NE(d, nullptr);
        Offered o{d->fieldText("Contract"), d->fieldText("Declarer"), d->fieldText("Result"),
                  d->fieldText("Score"), d->fieldText("ScoreIMP")};
        d->okButton()->click();
        ASSERT_TRUE(Closed());
        text = Read(saved);
        o.play = text.find("[Play ") != std::string::npos;
        got.emplace_back(stage, o);
        EXPECT_NE(text.find("[Contract \"" + o.contract + "\"]\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("[Declarer \"" + o.declarer + "\"]\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("[Result \"" + o.result + "\"]\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("[Score "),
                  o.score.empty() ? std::string::npos : text.find("[Score \""))
            << text;
        if (!o.score.empty()) {
            EXPECT_NE(text.find("[Score \"" + o.score + "\"]\r\n"), std::string::npos) << text;
        }
        // The play written leads from the seat after the contract's declarer.
        if (o.play && !o.declarer.empty()) {
            const Seat declarer = SeatOfLetter(o.declarer[0]);
            EXPECT_NE(text.find("[Play \"" + SeatLetter(NextSeat(declarer)) + "\"]"),
                      std::string::npos)
                << text;
        }
    };
    // What the table itself says once the play is over: the contract, its
    // declarer, the tricks of his side counted from the trick records, and
    // that side's duplicate score.
    auto playedOut = [&](const std::string& contract, Seat declarer) {
        int won = 0;
        for (const TrickRecord& trick : g.trickRecords)
            won += IsNorthSouth(trick.winningSeat) == IsNorthSouth(declarer);
        const std::string side = IsNorthSouth(declarer) ? "NS " : "EW ";
        const SideVulnerability vul{!g.seatNotVulnerable[North], !g.seatNotVulnerable[East]};
        return Offered{
            contract,
            SeatLetter(declarer),
            side + std::to_string(won),
            side + std::to_string(ScoreFromContract(contract, std::to_string(won), declarer, vul)),
            "",
            true};
    };
    auto playing = [](const std::string& contract, Seat declarer) {
        return Offered{contract, SeatLetter(declarer), "", "", "", true};
    };
    auto bids = [&] {
        std::vector<const AuctionEntry*> found;
        for (const AuctionEntry& e : g.auction) {
            if (e.vacant()) break;
            if (e.call().isBid()) found.push_back(&e);
        }
        return found;
    };
    // Plays the contract from the Play button, looking in at trick `trick`.
    auto play = [&](const std::string& midStage, int trick = 4) {
        ASSERT_TRUE(w->button("Play")->isEnabled()) << midStage;
        test::Pump pump(t.view, s, *w);
        pump.when = [&] {
            return !s.run.playStopped && s.run.waitingForUser && g.trickNumber == trick;
        };
        pump.act = [&] { look(midStage); };
        w->button("Play")->trigger();
        EXPECT_TRUE(pump.done) << midStage;
        EXPECT_FALSE(pump.hung);
        ASSERT_GT(g.trickNumber, 13) << "played out";
    };
    // Plays the contract out from the Play button, looking in at the fourth
    // trick and once it is over.
    auto playOut = [&](const std::string& midStage, const std::string& endStage,
                       const std::string& contract, Seat declarer) {
        play(midStage);
        want[midStage] = playing(contract, declarer);
        look(endStage);
        want[endStage] = playedOut(contract, declarer);
    };
    // Bids from the Bid button, looking in once the first bid is made; the
    // contract reached and its declarer.
    auto bid = [&](const std::string& midStage) {
        EXPECT_TRUE(w->button("Bid")->isEnabled()) << midStage;
        {
            test::Pump pump(t.view, s, *w);
            pump.when = [&] { return s.run.waitingForUser && bids().size() == 1; };
            pump.act = [&] {
                want[midStage] = {PbnCallToken(bids()[0]->call()), SeatLetter(bids()[0]->seat)};
                look(midStage);
            };
            w->button("Bid")->trigger();
            EXPECT_TRUE(pump.done) << midStage << ": passed out";
            EXPECT_FALSE(pump.hung);
        }
        EXPECT_TRUE(s.run.playStopped) << "step by step, the play waits for Play";
        return std::make_pair(g.contractText, g.declarerSeat);
    };
    // Set contract from its menu item: the options' indexes are the codes.
    auto setContract = [&](int levelCode, StrainCode strain, int risk, Seat declarer) {
        test::WhenShown<frmSetContract>([=](frmSetContract& d) {
            d.optLevel(levelCode)->click();
            d.optSuit(strain)->click();
            d.optRisk(risk)->click();
            d.optDeclarer(declarer)->click();
            d.okButton()->click();
        });
        w->menuItem("mnuSetContract")->trigger();
    };
    auto viewer = [&](bool on) {
        if (s.run.pbnViewerOn != on) w->menuItem("mnuViewerON")->trigger();
        ASSERT_EQ(s.run.pbnViewerOn, on);
    };
    // Load PBN of `file`, then a click on its game `row` in the list.
    auto load = [&](const std::filesystem::path& file, const char* text, int row) {
        if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary) << text;
        choices.push_back(file.string());
        w->menuItem("mnuLoadPBN")->trigger();
        ASSERT_NE(files->gameList(), nullptr);
        files->gameList()->ListView1_ItemClick(row);
    };
    const auto championship = t.dir.path() / "championship.pbn";
    const auto practice = t.dir.path() / "practice.pbn";
    const auto tournament = t.dir.path() / "tournament.pbn";
    const auto teams = t.dir.path() / "teams.pbn";

    // Deal 48 played out, then the next deal, dealt step by step.
    PlayADeal(48);
    ASSERT_NE(g.contractText, "Pass");
    ASSERT_GT(g.trickNumber, 13);
    s.settings.stepByStep = true;
    w->button("Deal")->trigger();
    ASSERT_TRUE(s.run.auctionStopped) << "the new deal waits for Bid";
    look("a new deal waiting for Bid");
    want["a new deal waiting for Bid"] = {};

    std::string firstBid;
    Seat firstBidder = NoSeat;
    {
        test::Pump pump(t.view, s, *w);
        pump.when = [&] { return !s.run.auctionStopped && s.run.waitingForUser; };
        pump.act = [&] {
            look("a new auction before its first bid");
            pump.done = false;
            pump.when = [&] { return s.run.waitingForUser && bids().size() == 1; };
            pump.act = [&] {
                firstBid = PbnCallToken(bids()[0]->call());
                firstBidder = bids()[0]->seat;
                look("in the middle of the auction");
            };
        };
        w->button("Bid")->trigger();
        EXPECT_TRUE(pump.done);
        EXPECT_FALSE(pump.hung);
    }
    want["a new auction before its first bid"] = {};
    ASSERT_NE(firstBidder, NoSeat) << "the deal was passed out";
    want["in the middle of the auction"] = {firstBid, SeatLetter(firstBidder)};
    ASSERT_TRUE(s.run.playStopped) << "step by step, the play waits for Play";
    const std::string contract = g.contractText;
    const Seat declarer = g.declarerSeat;
    look("the auction over");
    want["the auction over"] = {contract, SeatLetter(declarer)};
    playOut("in the middle of the play", "played out", contract, declarer);
    playOut("the Play command again, in the middle", "the Play command again, played out", contract,
            declarer);

    // Three notrump doubled by West, set by hand, then played.
    setContract(4, 0, 1, West);
    ASSERT_EQ(g.contractText, "3NT");
    look("a contract from Set contract");
    want["a contract from Set contract"] = {"3NTX", "W"};
    playOut("a contract from Set contract, in the middle of its play",
            "a contract from Set contract, played out", "3NTX", West);

    // The deal after it and its auction, then a contract set on it and the
    // cards moved.
    w->button("Deal")->trigger();
    look("a new deal after a Set contract played out");
    want["a new deal after a Set contract played out"] = {};
    {
        test::Pump pump(t.view, s, *w);
        pump.when = [&] { return !s.run.auctionStopped && s.run.waitingForUser; };
        pump.act = [&] { look("a new auction after a Set contract played out"); };
        w->button("Bid")->trigger();
        EXPECT_TRUE(pump.done);
        EXPECT_FALSE(pump.hung);
    }
    want["a new auction after a Set contract played out"] = {};
    setContract(3, 1, 0, North);
    ASSERT_TRUE(w->button("Modify")->isEnabled());
    w->button("Modify")->trigger();
    w->button("Modify")->trigger();
    ASSERT_FALSE(s.editor.modifyMode);
    look("Modify after Set contract");
    want["Modify after Set contract"] = {};

    // A game from a file: its auction replayed in the viewer, then played anew.
    viewer(true);
    load(championship, kDoubledGame, 0);
    look("a loaded game as loaded");
    want["a loaded game as loaded"] = {"5HX", "S", "9", "NS -500", "NS -10"};
    {
        test::Pump pump(t.view, s, *w);
        w->button("Bid")->trigger();
        EXPECT_FALSE(pump.hung);
    }
    viewer(false);
    playOut("a loaded game played anew, in the middle", "a loaded game played anew, played out",
            "5HX", South);

    // Games loaded one after the other: only a deal, then an auction with no
    // Contract or Declarer tag. Neither takes the game before's.
    viewer(true);
    load(practice, kPractice, 0);
    look("a game with only a deal, loaded after a game with a contract");
    want["a game with only a deal, loaded after a game with a contract"] = {};
    load(championship, kDoubledGame, 0);
    load(practice, kPractice, 1);
    look("a game with an auction and no Contract or Declarer, loaded after another");
    want["a game with an auction and no Contract or Declarer, loaded after another"] = {"4S", "N"};

    // A board with its contract and no auction, played anew with the viewer off.
    load(tournament, kNoAuctionBoard, 0);
    look("a game without an auction, as loaded");
    want["a game without an auction, as loaded"] = {"7S", "N", "10", "NS -150"};
    viewer(false);
    playOut("a game without an auction played anew, in the middle",
            "a game without an auction played anew, played out", "7S", North);

    // A game loaded with its play, bid again: no card of the file's goes with
    // the new contract, before its play nor once it is over.
    viewer(true);
    load(teams, kClosedRoom, 0);
    viewer(false);
    const auto [again, againBy] = bid("a loaded game bid again, in the middle of its auction");
    look("a loaded game bid again, its auction over");
    want["a loaded game bid again, its auction over"] = {again, SeatLetter(againBy)};
    play("a loaded game bid again, in the middle of its play");
    want["a loaded game bid again, in the middle of its play"] = playing(again, againBy);

    // Right after a deal played out: the same deal laid out again, then a deal
    // from the hand editor, which ReDeal offers.
    ASSERT_GT(g.trickNumber, 13);
    w->button("ReDeal")->trigger();
    look("the same deal laid out again, right after it was played out");
    want["the same deal laid out again, right after it was played out"] = {};
    ASSERT_TRUE(w->menuItem("mnuEdit")->isEnabled());
    w->menuItem("mnuEdit")->trigger();
    auto* editor = w->findChild<frmEdit*>("frmEdit");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    for (Seat seat : {North, East, South, West}) {
        editor->cmdPlayer(seat)->click();
        editor->cmdRandom()->click();
    }
    ASSERT_FALSE(editor->isVisible()) << "the deal is complete";
    look("a deal from the hand editor, after a deal played out");
    want["a deal from the hand editor, after a deal played out"] = {};
    // A game loaded right after a deal played out, and a contract set on it.
    PlayADeal(6);
    ASSERT_GT(g.trickNumber, 13);
    s.settings.stepByStep = true;
    load(championship, kDoubledGame, 0);
    look("a game loaded right after a deal played out");
    want["a game loaded right after a deal played out"] = {"5HX", "S", "9", "NS -500", "NS -10"};
    setContract(5, 2, 2, East);
    look("a contract set on a loaded game");
    want["a contract set on a loaded game"] = {"2HXX", "E"};
    play("a contract set on a loaded game, in the middle of its play");
    want["a contract set on a loaded game, in the middle of its play"] = playing("2HXX", East);

    // A game with its auction and play, loaded with the viewer off and saved
    // at once: as its file gives it.
    viewer(false);
    load(teams, kClosedRoom, 0);
    look("a game with its play, loaded with the viewer off");
    want["a game with its play, loaded with the viewer off"] = {"4S",     "S", "10",
                                                                "NS 420", "",  true};
    EXPECT_NE(text.find("[Auction \"N\"]\r\nPass Pass 1S Pass \r\n2S Pass 4S Pass \r\nPass Pass "
                        "\r\n[Contract \"4S\"]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Play \"W\"]\r\nDA D5 D4 D2 \r\nST S2 S6 S5 \r\nHQ H3 H2 H7 \r\n*\r\n"),
              std::string::npos)
        << text;
    // The same game played anew, its first trick the file's own: the play is
    // the program's, and written with it.
    viewer(true);
    load(teams, kClosedRoom, 0);
    viewer(false);
    {
        const Engines engines = s.engines;
        // North D5, East D4, South D2, West's lead DA.
        const std::array<Card, 4> filesFirstTrick = {Card{Diamonds, 14 - 5}, Card{Diamonds, 14 - 4},
                                                     Card{Diamonds, Two}, Card{Diamonds, Ace}};
        s.engines.chooseCard = [&filesFirstTrick, own = engines.chooseCard](EngineContext& c) {
            return c.game.trickNumber == 1 ? filesFirstTrick[c.game.currentSeat] : own(c);
        };
        play("a file's game played anew, its first trick the file's", 2);
        s.engines = engines;
    }
    want["a file's game played anew, its first trick the file's"] = playing("4S", South);
    EXPECT_NE(text.find("[Play \"W\"]\r\nDA D5 D4 D2 \r\n"), std::string::npos) << text;

    // A contract set over a file's play with the viewer on: the cards stay
    // for the viewer's replay, and no save writes them under the new contract.
    viewer(true);
    load(teams, kClosedRoom, 0);
    setContract(6, 4, 1, East);
    look("a contract set over a file's play, the viewer on");
    want["a contract set over a file's play, the viewer on"] = {"1CX", "E"};
    viewer(false);
    look("a contract set over a file's play, the viewer turned off");
    want["a contract set over a file's play, the viewer turned off"] = {"1CX", "E"};

    // A game whose tags give a contract above its auction's, played anew
    // with the viewer off: saved in the contract it was played in.
    const auto club = t.dir.path() / "club.pbn";
    viewer(true);
    load(club, kClubGames, 0);
    viewer(false);
    playOut("a contract above its auction's, played anew, in the middle",
            "a contract above its auction's, played anew, played out", "4S", North);
    // A "#" Contract: the auction's contract, for the save and the play alike.
    viewer(true);
    load(club, kClubGames, 1);
    look("a \"#\" Contract over an auction, as loaded");
    want["a \"#\" Contract over an auction, as loaded"] = {"4S", "N", "", "", "", false};
    viewer(false);
    playOut("a \"#\" Contract over an auction, played, in the middle",
            "a \"#\" Contract over an auction, played out", "4S", North);
    // A contract with no declarer: Play does not play it, and the save names none.
    viewer(true);
    load(club, kClubGames, 2);
    viewer(false);
    t.view.messages.clear();
    ASSERT_TRUE(w->button("Play")->isEnabled());
    {
        test::Pump pump(t.view, s, *w);  // a play begun would run out
        w->button("Play")->trigger();
        EXPECT_FALSE(pump.hung);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"no declarer"});
    EXPECT_TRUE(s.run.playStopped);
    EXPECT_FALSE(PlayOnTable(s));
    look("a contract without a declarer, Play pressed");
    want["a contract without a declarer, Play pressed"] = {"3NT", "", "9"};
    // A Declarer tag other than its auction's declarer of the same contract:
    // the tag's declarer plays, and the save names him.
    viewer(true);
    load(club, kClubGames, 3);
    viewer(false);
    playOut("a declarer other than its auction's, played, in the middle",
            "a declarer other than its auction's, played out", "4S", South);

    ASSERT_EQ(got.size(), want.size());
    for (const auto& [stage, offered] : got) {
        ASSERT_TRUE(want.count(stage)) << stage;
        EXPECT_TRUE(offered == want.at(stage))
            << stage << ": " << print(offered) << " offered, " << print(want.at(stage)) << " due";
    }
}
