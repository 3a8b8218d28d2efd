/*
 * Exercises the LIN to PBN converter dialog as the Convert menu opens it. The fixture builds a
 * main window on a temporary folder holding one LIN file, attaches the file commands with an INI
 * settings store and replaces the file chooser with a queue of prepared answers that records each
 * request. The converter is modal, and its Load run waits inside a nested event loop, so each test
 * schedules its checks and clicks with zero-delay timers that fire once the dialog or the wait is
 * up. Afterwards it inspects the files written, the chooser requests and the remembered LIN folder
 * and name.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <deque>
#include <fstream>

#include "app/files/frm_lin_converter.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

// One LIN record written as cup.lin; the tests read back from it the event "Spring Cup", the home
// team "Lions" and a result of 13.
const char* kLinText =
    "vg|Spring Cup,Round 1,I,1,1,Lions,0,Tigers,0|rs|7NS=,|qx|o1|pn|Ann,Bob,Cid,Dee|"
    "md|1SAKQJHAKQDAKQCAKQ,ST987HJT9DJT9CJT9,S6543H876D876C876,|sv|0|"
    "mb|7N|mb|p|mb|p|mb|p|pc|ST|pc|S3|pc|S2|pc|SJ|mc|13|";

// Reads a whole file as raw bytes, so CRLF line ends survive for comparison.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LinDialogTest : ::testing::Test {
    test::TestSession t;
    Session& s = t.s;
    std::unique_ptr<frmQuorvant> w;
    FileCommands* files = nullptr;
    std::filesystem::path lins = t.dir.path() / "lin";
    // Answers for the file chooser, used front first; std::nullopt acts as a cancelled chooser.
    std::deque<std::optional<std::string>> choices;
    // Every request the chooser received, in order.
    std::vector<OpenFileRequest> asked;

    LinDialogTest() {
        s.paths = Paths::At(t.dir.path());
        s.settings.hideMessages = true;
        s.settings.speechOn = false;
        w = std::make_unique<frmQuorvant>(s);
        w->hooks.endProgram = [](int) {};
        files = &AttachFileCommands(
            *w, std::make_unique<QSettings>(
                    QString::fromStdString((t.dir.path() / "store.ini").string()),
                    QSettings::IniFormat));
        // Each opening of the chooser records its request and consumes exactly one queued answer,
        // so a test queues one answer per opening.
        files->chooseFile = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            auto c = choices.front();
            choices.pop_front();
            return c;
        };
        std::filesystem::create_directory(lins);
        // The LIN file every test converts, written byte for byte.
        std::ofstream(lins / "cup.lin", std::ios::binary) << kLinText;
    }

    // Runs `step` once the modal converter is up, then triggers the LIN command.
    void convertWith(std::function<void(frmLinConverter&)> step) {
        bool ran = false;
        // The menu trigger below blocks in the modal dialog's loop. This zero-delay timer fires
        // inside that loop, finds the dialog as the active modal widget and runs the step, which
        // must close it for trigger to return.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmLinConverter*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ran = true;
            step(*d);
        });
        w->menuItem("mnuConvert")->trigger();
        // Once trigger returns, the step must have run and no modal widget may remain.
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the dialog is gone
    }

    std::vector<std::string> files_in_folder() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(lins))
            out.push_back(e.path().filename().string());
        // Sorted because directory iteration order is unspecified.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(LinDialogTest, LoadEditConvertWritesTheEditedEvent) {
    choices.push_back((lins / "cup.lin").string());
    bool waited = false;
    convertWith([&](frmLinConverter& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Lin converter");
        // Before loading, the path and name boxes show the chosen file, the file-name option is
        // checked and both Convert buttons are hidden.
        EXPECT_EQ(d.box(LinBox::LinPath)->text().toStdString(), lins.string());
        EXPECT_EQ(d.box(LinBox::LinFileName)->text().toStdString(), "cup.lin");
        EXPECT_TRUE(d.check(LinCheck::FileName)->isChecked());
        EXPECT_FALSE(d.cmdConvert->isVisibleTo(&d));
        EXPECT_FALSE(d.cmdConvertAll->isVisibleTo(&d));
        EXPECT_EQ(d.cmdLoad->geometry(), QRect(8, 424, 113, 41));
        // Queued before Load is pressed, so it fires while the Load run waits. It sees the file's
        // values, edits the event and presses Convert, which ends the wait.
        QTimer::singleShot(0, [&] {
            // The run waits with the file's values in the boxes.
            waited = true;
            EXPECT_EQ(d.box(LinBox::Event)->text().toStdString(), "Spring Cup");
            EXPECT_EQ(d.box(LinBox::HomeTeam)->text().toStdString(), "Lions");
            EXPECT_EQ(d.windowTitle().toStdString(), "Lin converter cup.lin");
            EXPECT_TRUE(d.cmdConvert->isVisibleTo(&d));
            EXPECT_FALSE(d.cmdLoad->isEnabled());
            EXPECT_FALSE(d.cmdConvertAll->isEnabled());
            d.cmdLoad->click();  // refused: nothing starts inside the wait
            d.box(LinBox::Event)->setText("Edited Cup");
            d.cmdConvert->click();
        });
        // Returns only after Convert has ended the wait; the title then reads "Done" and Load is
        // enabled again.
        d.cmdLoad->click();
        EXPECT_TRUE(waited);
        EXPECT_TRUE(d.cmdLoad->isEnabled());
        EXPECT_EQ(d.windowTitle().toStdString(), "Done");
        d.cmdExit->click();
    });
    const std::string pbn = ReadAll(lins / "cup.pbn");
    // The converted file holds the edited event, not the one in the LIN text, with CRLF line ends.
    EXPECT_NE(pbn.find("[Event \"Edited Cup\"]\r\n"), std::string::npos) << pbn;
    EXPECT_NE(pbn.find("[Result \"13\"]\r\n"), std::string::npos) << pbn;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Convert LIN to PBN");
    EXPECT_EQ(asked[0].filter, "all files|*.*|lin files|*.lin|linx files|*.linx");
    // Filter index 2 selects the second pair of the filter string, the lin files.
    EXPECT_EQ(asked[0].filterIndex, 2);
    EXPECT_EQ(asked[0].defaultExtension, "lin");
    EXPECT_EQ(s.game.helpKey, "OPEN");
    // The file commands remember the chosen file's folder, name and full path.
    EXPECT_EQ(files->linFolder, lins.string());
    EXPECT_EQ(files->linFileName, "cup.lin");
    EXPECT_EQ(files->linFilePath, (lins / "cup.lin").string());

    // The next opening starts in the folder of the file chosen last.
    choices.push_back(std::nullopt);
    // Italian is set to show that the chooser's title follows the language. The queued cancel
    // closes the chooser before any dialog opens.
    s.settings.language = Language::Italian;
    w->menuItem("mnuConvert")->trigger();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].folder, lins.string());
    EXPECT_EQ(asked[1].title, "Converti LIN a PBN");
}

TEST_F(LinDialogTest, ExitDuringTheWaitLeavesNoFile) {
    choices.push_back((lins / "cup.lin").string());
    convertWith([&](frmLinConverter& d) {
        // Exit pressed during the wait ends the run before any Convert, so no PBN file appears
        // beside cup.lin.
        QTimer::singleShot(0, [&] { d.cmdExit->click(); });
        d.cmdLoad->click();
    });
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"cup.lin"});
}

TEST_F(LinDialogTest, CancelChangesNothing) {
    // Values set beforehand, to show that a cancelled chooser leaves them untouched.
    files->linFolder = "/before";
    s.game.helpKey = "Main window";
    choices.push_back(std::nullopt);
    w->menuItem("mnuConvert")->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(files->linFolder, "/before");
    EXPECT_EQ(files->linFileName, "");
    EXPECT_EQ(s.game.helpKey, "Main window");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"cup.lin"});
}

TEST_F(LinDialogTest, ConvertAllAsksBeforeReplacingAndReports) {
    // A PBN of the same name already exists, and bad.lin holds a call but no deal.
    std::ofstream(lins / "cup.pbn", std::ios::binary) << "mine";
    std::ofstream(lins / "bad.lin", std::ios::binary) << "mb|p|";
    choices.push_back((lins / "cup.lin").string());
    std::vector<std::string> questions, reports;
    convertWith([&](frmLinConverter& d) {
        // The replace question is recorded and answered No; reports are collected instead of
        // shown.
        d.askUser = [&](const std::string& q) {
            questions.push_back(q);
            return false;
        };
        d.showReport = [&](const std::string& r) { reports.push_back(r); };
        QTimer::singleShot(0, [&] { d.cmdConvert->click(); });
        d.cmdLoad->click();  // asked, No: the file is kept
        d.check(LinCheck::Event)->click();
        // Checking the event option adds the event to the output name: "cup" + "_" + "Spring Cup"
        // + ".pbn".
        EXPECT_EQ(d.box(LinBox::FileName)->text().toStdString(), "cup_Spring Cup.pbn");
        // Convert All goes through every LIN file in the folder. Its report lists them in name
        // order: bad.lin first with no board, then cup.lin under its new name with its one board.
        d.cmdConvertAll->click();
        d.cmdExit->click();
    });
    EXPECT_EQ(questions, std::vector<std::string>{"cup.pbn already exists.\nReplace it ?"});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "cup.lin: cup.pbn already exists, skipped\n");
    EXPECT_EQ(reports[1], "bad.lin: no board\ncup.lin: cup_Spring Cup.pbn, 1 board\n");
    // The existing file keeps its content because the answer was No.
    EXPECT_EQ(ReadAll(lins / "cup.pbn"), "mine");
}

}  // namespace
