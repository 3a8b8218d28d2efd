// A log whose last game a killed copy left cut short, then deals played
// through the program's own window and view: the player is told once, in a
// message box, and the log keeps every byte and lists no torn game. A last
// game a user's editor left without its empty line stays a game, untold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>

#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "files/pbn_fixture.h"
#include "files/pbn_loader.h"
#include "files/pbn_log_note.h"
#include "files/pbn_reader.h"
#include "flow/pbn_log_writer.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"
#include "table/table_model.h"

using namespace quorv;

namespace {

// The program's view with a clock that jumps over the pauses of the play.
struct QuickView : QtView {
    // Simulated time in seconds; it starts at zero and moves only when dispatchPending runs.
    double clock = 0;
    // Runs every Qt event already pending, then moves the clock past the whole wait asked for,
    // never by less than 0.05 s. A wait of 2 passes at once, and a wait of 0 or -1 still adds
    // 0.05, so a loop that polls with no wait keeps seeing time move.
    void dispatchPending(double maxWaitSeconds) override {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        clock += std::max(maxWaitSeconds, 0.05);
    }
    double now() override { return clock; }
};

// The program as main() wires it, in a temporary data folder.
struct Program {
    // Members are destroyed in reverse order, so the temporary folder goes last, after the window,
    // log and session that use its paths.
    test::TempDir dir;
    Session s;
    QuickView view;
    PbnLog log;
    // Declared after s, view and log, so the window is destroyed before the objects it was given.
    std::unique_ptr<frmQuorvant> w;
    // The texts of the message boxes shown, each closed as a player would.
    std::vector<std::string> boxes;
    // Class names of the modal dialogs that were not message boxes, each accepted by the timer.
    std::vector<std::string> dialogs;
    // Polls for a modal window every 10 ms while events are processed, for example inside a
    // dialog's own loop or dispatchPending.
    QTimer closer;

    // The settings file is written before the window is built, so the language and the switches
    // below are already on disk when the window is made.
    explicit Program(Language language = Language::English) {
        s.paths = Paths::At(dir.path());
        s.view = &view;
        s.log = &log;
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.stepByStep = false;
        o.hideMessages = true;
        o.delaySeconds = 0;
        o.language = language;
        // A failed save is recorded as a test failure, but the program is still built.
        EXPECT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        // Ending the program calls this hook, which here does nothing.
        w->hooks.endProgram = [](int) {};
        view.setOwner(w.get());
        w->attachView(view);
        AttachFileCommands(*w, std::make_unique<QSettings>(
                                   QString::fromStdString((dir.path() / "store.ini").string()),
                                   QSettings::IniFormat));
        // A message box is also a QDialog, so it must be tested for first or its text would never
        // be recorded. It is closed with Ok; any other modal dialog is accepted with what it
        // offers.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                // The deal number asked, or a score window: as offered.
                dialogs.push_back(dialog->metaObject()->className());
                dialog->accept();
            }
        });
        closer.start(10);
    }
    // Form_Load gets an empty string; the seat is cleared after it, so the value in force for the
    // deals is this one and not one set while loading.
    void start() {
        w->Form_Load("");
        s.game.humanSeatPlusOne = 0;  // the computer plays every seat
        w->show();
    }
    // A deal from the Deal button, bid, played and scored to its end; its
    // board number is noted.
    std::vector<std::string> boards;
    // The ASSERTs return from this function on failure, so no board is noted for a deal that was
    // not offered. trigger() runs the whole deal before returning; substr(2) keeps the name
    // without its first two characters and throws if the name is shorter than two.
    void playDeal() {
        QAction* deal = w->button("Deal");
        ASSERT_NE(deal, nullptr);
        ASSERT_TRUE(deal->isEnabled());
        deal->trigger();
        boards.push_back(s.game.dealShortName.substr(2));
    }
    // The boxes that hold `words`.
    std::vector<std::string> told(const std::string& words) const {
        // Boxes are kept in the order shown, each matched by plain substring.
        std::vector<std::string> out;
        for (const std::string& b : boxes)
            if (b.find(words) != std::string::npos) out.push_back(b);
        return out;
    }
    // The boards the game list reads in the log.
    std::vector<std::string> listed() const { return test::BoardsInList(s.paths.pbnLog()); }
    // Each box adds one if it holds the sentence, so two boxes about the torn game count 2.
    int toldOfTheTornGame() const {
        int n = 0;
        for (const std::string& b : boxes)
            n += b.find("was cut short when the program stopped") != std::string::npos;
        return n;
    }
};

// Run twice: once with the second game cut where a killed append stops, once with it whole but
// missing the last empty line.
TEST(TornLogApp, OnlyAGameAKilledAppendLeftCutIsSetAsideAndThePlayerToldOnce) {
    const std::string first =
        "% PBN 1.0\r\n% Quorvantile output\r\n%\r\n[Event \"Computer\"]\r\n[Board \"1\"]\r\n"
        "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
        "[Declarer \"N\"]\r\n[Contract \"7S\"]\r\n[Result \"13\"]\r\n[Score \"NS 1510\"]\r\n\r\n";
    const std::string second =
        "[Event \"Computer\"]\r\n[Board \"2\"]\r\n[Declarer \"E\"]\r\n[Contract \"3NT\"]\r\n"
        "[Result \"8\"]\r\n[Play \"S\"]\r\nSA H2 D2 C2 \r\n[Score \"EW 400\"]\r\n\r\n";
    // Offset of the play section in the second game, where the killed append is made to stop.
    const size_t cut = second.find("[Play");
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "cut by a killed append of the program"
                            : "the last game's empty line left out by a user's editor");
        Program p;
        const auto log = p.s.paths.pbnLog();
        std::filesystem::create_directories(log.parent_path());
        if (killed)
            test::LeaveKilledAppend(log, first, second, cut);
        else
            std::ofstream(log, std::ios::binary) << first << second.substr(0, second.size() - 2);
        // The log as the program finds it, before any deal is played.
        const std::string before = test::ReadAll(log);
        p.start();
        p.playDeal();
        EXPECT_EQ(p.log.written(), 1);
        // The player is told only when the second game was cut.
        EXPECT_EQ(p.toldOfTheTornGame(), killed ? 1 : 0);
        p.playDeal();
        EXPECT_EQ(p.log.written(), 2);
        EXPECT_EQ(p.toldOfTheTornGame(), killed ? 1 : 0) << "told once in a run";

        const std::string now = test::ReadAll(log);
        size_t at = 0;
        // Every byte of the old log must appear in the new one in the same order, though bytes may
        // stand between them: "ab" inside "aXb" passes, inside "ba" fails.
        for (const char c : before) {
            at = now.find(c, at);
            ASSERT_NE(at, std::string::npos) << "a byte of the log is lost";
            ++at;
        }
        if (!killed) {
            // An untold log is only appended to: the old text stays at its start.
            EXPECT_EQ(now.find(before), 0u);
        }
        PbnLineStore store;
        ASSERT_TRUE(store.readFile(log, true).ok());
        const GameList list = ScanGames(store);
        // Old games still listed: the cut game is left out, so 1 when killed and 2 otherwise, plus
        // the two deals played.
        const size_t kept = killed ? 1 : 2;
        ASSERT_EQ(list.rows.size(), kept + 2);
        EXPECT_EQ(test::GamesSkippingRemarks(now), static_cast<int>(list.rows.size()));
        // The board column is padded with blanks to five characters.
        EXPECT_EQ(list.rows[0][ColBoard], "1    ");
        if (!killed) {
            EXPECT_EQ(list.rows[1][ColBoard], "2    ");
        }
        // The deals played, each whole.
        for (size_t i = kept; i < kept + 2; ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_EQ(std::string(TrimBlanks(list.rows[i][ColBoard])), p.boards[i - kept]);
            const ParsedGame g = ParseGame(store, list.entries[i].startLine, Language::English);
            EXPECT_TRUE(g.dealOk);
            // A passed deal has no play; any other deal must hold all 13 tricks.
            if (g.contract.value_or("Pass") != "Pass") {
                EXPECT_EQ(g.playLines.size(), 13u);
            }
        }
    }
}

// Each in another of the three languages: the player reads the whole message
// in the language of the run.
TEST(TornLogApp, WhatStandsInTheNotesWayIsLeftAloneEveryGameIsLoggedAndThePlayerToldOnce) {
    namespace fs = std::filesystem;
    // Text of the user's file, compared afterwards to show it was not overwritten through the
    // link.
    const std::string letter = "Dear club,\r\nthe next session is on Friday.\r\n";
    const struct {
        const char* name;
        Language language;
        std::function<void(const fs::path& note)> make;
        const char* told;  // around the log's name, then the note's name and why
        const char* told2;
        const char* why;
        // True when what was made at the note's name is still there, unchanged.
        std::function<bool(const fs::path& note)> intact;
    } cases[] = {
        {"a link to a user's file", Language::French,
         [&](const fs::path& note) {
             std::ofstream(note.parent_path() / "letter.txt", std::ios::binary) << letter;
             fs::create_symlink(note.parent_path() / "letter.txt", note);
         },
         "la donne a été écrite dans le fichier ",
         " sans la note qui la garde entière si le programme est arrêté pendant l'écriture, car ",
         " est un lien, pas un fichier",
         [&](const fs::path& note) {
             return fs::is_symlink(note) &&
                    test::ReadAll(note.parent_path() / "letter.txt") == letter;
         }},
        {"a second name of a user's file", Language::Italian,
         [&](const fs::path& note) {
             std::ofstream(note.parent_path() / "letter.txt", std::ios::binary) << letter;
             fs::create_hard_link(note.parent_path() / "letter.txt", note);
         },
         "la mano è stata scritta nel file ",
         " senza la nota che la mantiene intera se il programma viene fermato durante la "
         "scrittura, perché ",
         " è un collegamento, non un file",
         [&](const fs::path& note) {
             // Two names for one file show that the hard link was neither removed nor broken.
             return fs::hard_link_count(note) == 2 &&
                    test::ReadAll(note.parent_path() / "letter.txt") == letter;
         }},
        {"a FIFO", Language::Italian,
         [](const fs::path& note) { ASSERT_EQ(::mkfifo(note.c_str(), 0600), 0); },
         "la mano è stata scritta nel file ",
         " senza la nota che la mantiene intera se il programma viene fermato durante la "
         "scrittura, perché ",
         " non è un file regolare", [](const fs::path& note) { return fs::is_fifo(note); }},
        {"a folder", Language::English, [](const fs::path& note) { fs::create_directory(note); },
         "the game was written to the file ",
         " without the note that keeps it whole if the program is stopped while writing it, "
         "because ",
         " is a folder, not a file",
         [](const fs::path& note) { return fs::is_directory(note) && fs::is_empty(note); }},
    };
    // A new program for each case, so the once-a-run message is counted afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(c.language);
        const auto log = p.s.paths.pbnLog();
        const auto note = LogNotePath(log);
        fs::create_directories(log.parent_path());
        // The obstacle is made at the note's name before the program starts.
        c.make(note);
        p.start();
        p.playDeal();
        p.playDeal();
        EXPECT_EQ(p.log.written(), 2);
        // Both deals are logged although the note cannot be used.
        EXPECT_EQ(p.log.failed(), 0);
        // Boxes are picked by the message's middle part, which is in the case's language.
        const std::vector<std::string> told = p.told(c.told2);
        ASSERT_EQ(told.size(), 1u) << "told once in a run";
        // The whole message: the log's path and the note's path between the translated parts.
        EXPECT_EQ(told[0], c.told + log.string() + c.told2 + note.string() + c.why);
        EXPECT_EQ(p.listed(), p.boards);
        EXPECT_TRUE(c.intact(note));
    }
}

// The file named once, and why said in the language of the run.
TEST(TornLogApp, AFifoAtTheLogsNameIsRefusedAndThePlayerToldOnce) {
    const struct {
        Language language;
        const char* cannot;
        const char* why;
    } cases[] = {
        {Language::English, "cannot write the file ", ": it is not a regular file"},
        {Language::French, "impossible d'écrire le fichier ",
         " : ce n'est pas un fichier ordinaire"},
        {Language::Italian, "impossibile scrivere il file ", ": non è un file regolare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cannot);
        Program p(c.language);
        const auto log = p.s.paths.pbnLog();
        std::filesystem::create_directories(log.parent_path());
        // A FIFO stands where the log file would be.
        ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
        p.start();
        p.playDeal();
        p.playDeal();
        EXPECT_EQ(p.log.written(), 0);
        // Both deals fail to log, yet the check below expects only one box.
        EXPECT_EQ(p.log.failed(), 2);
        const std::string why = c.cannot + log.string() + c.why;
        EXPECT_EQ(p.told(c.cannot), std::vector<std::string>{why}) << "told once in a run";
        // The status bar's announcement panel carries the same text as the box.
        EXPECT_EQ(p.s.table.status[PanelAnnouncement], why);
        // The FIFO is left in place and not replaced by a file.
        EXPECT_TRUE(std::filesystem::is_fifo(log));
    }
}

TEST(TornLogApp, ALastGameEndingInARemarkStaysAGameOfItsOwn) {
    Program p;
    const auto log = p.s.paths.pbnLog();
    std::filesystem::create_directories(log.parent_path());
    // The last game ends with a remark line and no empty line after it.
    const std::string before =
        "% PBN 1.0\r\n[Event \"Club night\"]\r\n[Board \"1\"]\r\n"
        "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
        "[Contract \"7S\"]\r\n[Result \"13\"]\r\n% scored by hand\r\n";
    std::ofstream(log, std::ios::binary) << before;
    p.start();
    p.playDeal();
    p.playDeal();
    EXPECT_EQ(p.log.written(), 2);
    // The old board comes first, then the deals played.
    std::vector<std::string> boards{"1"};
    boards.insert(boards.end(), p.boards.begin(), p.boards.end());
    EXPECT_EQ(p.listed(), boards);
    EXPECT_EQ(test::ReadAll(log).find(before), 0u);
    // No message box at all: this log is not treated as torn.
    EXPECT_TRUE(p.boxes.empty());
}

}  // namespace
