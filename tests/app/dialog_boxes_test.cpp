// Every dialog of the program, opened the way the player opens it: a title bar
// with no minimise or maximise box (minimising a dialog takes the whole program
// with it), and a close box only on the message boxes.
#include "app/dialogs/dialog_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTimer>

#include "app/dialogs/hand_editor_dialog.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "app/table/side_windows_qt.h"
#include "dialog_app.h"
#include "model/version.h"
#include "table/table_texts.h"

using namespace quorv;
using namespace quorv::test;

namespace {

struct Seen {
    std::string className;
    Qt::WindowFlags flags;
    QString title;
    int width = 0;
};

// The title shows whole in the window manager's title bar: beside it the bar
// holds the window's icon and up to three boxes.
void ExpectTitleWhole(const QString& title, int width) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int room = 128;
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(title) + room, width) << title.toStdString();
}

// The dialog open now: the modal one, else a visible window of the class.
QWidget* OpenDialog(const char* className) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits(className)) return top;
    return nullptr;
}

void CloseDialog(QWidget* d) {
    if (auto* dialog = qobject_cast<QDialog*>(d))
        dialog->done(QDialog::Rejected);
    else
        d->close();
}

// Runs `open` and notes the dialog of `className` it opened, modal or not.
std::optional<Seen> Opened(const char* className, const std::function<void()>& open,
                           const std::function<void(QWidget*)>& inspect = {}) {
    std::optional<Seen> seen;
    auto look = [&] {
        QWidget* d = OpenDialog(className);
        if (!d || !d->inherits(className)) return;
        seen = Seen{d->metaObject()->className(), d->windowFlags(), d->windowTitle(), d->width()};
        if (inspect) inspect(d);
        CloseDialog(d);
    };
    QTimer::singleShot(0, qApp, look);
    open();
    if (!seen) look();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

struct DialogApps : DialogApp {
    FileCommands* files = nullptr;
    explicit DialogApps(Language lang = Language::English) {
        files = &AttachFileCommands(
            *w,
            std::make_unique<QSettings>(QString::fromStdString((dir.path() / "store.ini").string()),
                                        QSettings::IniFormat));
        files->chooseFile = [this](const OpenFileRequest&) -> std::optional<std::string> {
            return (dir.path() / "saved.pbn").string();
        };
        start([lang](Settings& o) { o.language = lang; });
        w->show();
    }
};

struct Row {
    const char* what;
    const char* className;
    std::function<void()> open;
    bool closeBox;
};

// Every dialog, each opened by the command the player uses, or as the flow opens it.
std::vector<Row> DialogRows(DialogApps& app, QtView& qt) {
    auto command = [&app](const char* item) {
        return [&app, item] {
            QAction* a = app.w->menuItem(item);
            ASSERT_NE(a, nullptr) << item;
            ASSERT_TRUE(a->isEnabled()) << item;
            a->trigger();
        };
    };
    return {
        {"Set language", "quorv::frmSetLanguage", command("mnuSetLanguage"), false},
        {"About", "quorv::frmAbout", command("mnuAbout"), false},
        {"Bid options", "quorv::frmOptions2", command("mnuBidOptions"), false},
        {"Play options", "quorv::frmOptions3", command("mnuPlayOptions"), false},
        {"Card decks", "quorv::frmOptions", command("mnuDecks"), false},
        {"Human player", "quorv::frmSet", command("mnuHuman"), false},
        {"Change dealer constraints", "quorv::frmDealer", command("mnuChangeConstraints"), false},
        {"Set dealer", "quorv::frmSetDealer", command("mnuSetDealer"), false},
        {"Set contract", "quorv::frmSetContract", command("mnuSetContract"), false},
        {"Convert LIN files", "quorv::frmLinConverter", command("mnuConvert"), false},
        {"Edit hand", "quorv::frmEdit", command("mnuEdit"), false},
        {"Save PBN", "quorv::frmSavepbn", command("mnuSavePBN"), false},
        {"rubber summary", "quorv::PlacedWindow",
         [&app] { app.w->sideWindows().showSummary("North-South 0"); }, false},
        {"a message", "QMessageBox", [&qt] { qt.message("A message", ""); }, true},
        {"a question", "QMessageBox", [&qt] { qt.askYesNo("A question ?", "Quorvantile"); }, true},
        {"a deal number", "QInputDialog",
         [&qt, lang = app.s.language()] {
             qt.askText(DealNumberPrompt(lang), DealNumberTitle(lang), "1");
         },
         true},
    };
}

}  // namespace

TEST(DialogBoxes, NoDialogCanBeMinimisedOrMaximisedAndOnlyMessageBoxesHaveAClose) {
    DialogApps app;
    QtView qt;
    qt.setOwner(app.w.get());
    const std::vector<Row> rows = DialogRows(app, qt);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::optional<Seen> seen = Opened(r.className, r.open);
        ASSERT_TRUE(seen.has_value()) << "nothing opened";
        EXPECT_EQ(seen->className, r.className);
        const Qt::WindowFlags f = seen->flags;
        // The window manager is told the boxes by the flags only when they are
        // customised; otherwise it draws its own choice.
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), r.closeBox);
        if (!r.closeBox) {
            EXPECT_FALSE(f & Qt::WindowSystemMenuHint);
        }
    }
    // The bidding box waits hidden from the start for the player's calls.
    auto* box = app.w->findChild<QDialog*>("frmHumanBid");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowType(), Qt::Tool);
    EXPECT_TRUE(box->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
}

// Titles show whole in the title bar in every language: the dialogs and the
// windows beside the table after a deal.
TEST(DialogBoxes, EveryTitleShowsWholeInItsTitleBar) {
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        SCOPED_TRACE(static_cast<int>(lang));
        DialogApps app(lang);
        QtView qt;
        qt.setOwner(app.w.get());
        // A deal played by the computer at every seat, its windows opened from the menu.
        app.view.onSideWindow = [&app](SideWindow which, int count) {
            app.w->sideWindows().show(which, count);
        };
        app.s.settings.stepByStep = false;
        app.s.settings.hideMessages = true;
        app.s.game.humanSeatPlusOne = 0;
        app.view.textAnswers = {"1"};
        app.w->Toolbar1_ButtonClick("Deal");
        ASSERT_EQ(app.log.contracts.size(), 1u);
        for (const char* item : {"mnuShowAuction", "mnuShowEstimate", "mnuPlayedCards",
                                 "mnuPlaySummary", "mnuScoreSummary"}) {
            QAction* a = app.w->menuItem(item);
            if (a && a->isEnabled()) a->trigger();
        }
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !top->inherits("quorv::PlacedWindow")) continue;
            SCOPED_TRACE(top->objectName().toStdString());
            ExpectTitleWhole(top->windowTitle(), top->width());
            ++windows;
        }
        EXPECT_GE(windows, 3);
        DialogApps fresh(lang);
        for (const Row& r : DialogRows(fresh, qt)) {
            if (r.className == std::string("QMessageBox")) continue;  // they size themselves
            SCOPED_TRACE(r.what);
            const std::optional<Seen> seen = Opened(r.className, r.open);
            ASSERT_TRUE(seen.has_value()) << "nothing opened";
            ExpectTitleWhole(seen->title, seen->width);
        }
    }
}

// A message given no title of its own shows the program's in its title bar.
TEST(DialogBoxes, AMessageWithoutATitleShowsTheProgramsTitle) {
    DialogApps app;
    QtView qt;
    qt.setOwner(app.w.get());
    const std::optional<Seen> seen =
        Opened("QMessageBox", [&qt] { qt.message("File not found\n/p/gone.pbn", ""); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title.toStdString(), ProductTitle());
}

// Every caption of every dialog shows whole, in each language: a check box,
// option button, button or one-line label is as wide as its text.
TEST(DialogBoxes, EveryCaptionShowsWhole) {
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        SCOPED_TRACE(static_cast<int>(lang));
        DialogApps app(lang);
        QtView qt;
        qt.setOwner(app.w.get());
        for (const Row& r : DialogRows(app, qt)) {
            if (r.closeBox) continue;
            SCOPED_TRACE(r.what);
            std::vector<std::string> cut;
            auto look = [&](QWidget* d) {
                for (QWidget* w : d->findChildren<QWidget*>()) {
                    if (!w->isVisibleTo(d)) continue;
                    const QString text = Caption(w);
                    if (text.isEmpty()) continue;
                    if (w->fontMetrics().horizontalAdvance(text) > CaptionRoom(w))
                        cut.push_back(text.toStdString() + " " +
                                      std::to_string(w->fontMetrics().horizontalAdvance(text)) +
                                      ">" + std::to_string(CaptionRoom(w)) + " " +
                                      w->metaObject()->className());
                }
            };
            const std::optional<Seen> seen = Opened(r.className, r.open, look);
            ASSERT_TRUE(seen.has_value());
            EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
        }
    }
}

// A dialog that already holds other objects when its boxes are set (as it
// does under a window manager that needs the window made at once) still
// fits its captions and its title.
TEST(DialogBoxes, ADialogHoldingObjectsStillFitsItsCaptionsAndTitle) {
    QDialog d;
    new QObject(&d);
    auto* box = new QCheckBox("High: encouraging", &d);
    box->setGeometry(10, 10, 100, 20);
    SetDialogBoxes(d);
    d.setWindowTitle("A title somewhat longer than the dialog");
    d.setFixedSize(120, 60);
    d.show();
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), CaptionRoom(box) + 1);
    ExpectTitleWhole(d.windowTitle(), d.width());
    d.hide();
}

// A short message of the program, as the hand editor gives it for a fourteenth
// card, keeps its title whole in the title bar in every language.
TEST(DialogBoxes, AShortMessageKeepsItsTitleWhole) {
    struct Case {
        Language lang;
        const char* text;
    };
    const Case cases[] = {{Language::English, "West has already 13 cards !"},
                          {Language::French, "Ouest a déjà 13 cartes !"},
                          {Language::Italian, "Ovest ha già 13 carte !"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestSession t;
        QtView view;
        frmQuorvant w{t.s};
        t.s.paths = Paths::At(t.dir.path());
        t.s.view = &view;
        view.setOwner(&w);
        w.attachView(view);
        w.hooks.endProgram = [](int) {};
        w.Form_Load("");
        t.s.settings.language = c.lang;
        w.show();
        w.menuItem("mnuEdit")->trigger();
        auto* editor = w.findChild<frmEdit*>("frmEdit");
        ASSERT_NE(editor, nullptr);
        editor->cmdRandom()->click();  // West, the seat chosen first, takes 13 cards
        int free = 0;
        while (free < 52 && !editor->cmdCard(free)->isEnabled()) ++free;
        ASSERT_LT(free, 52);
        QString text;
        const std::optional<Seen> seen = Opened(
            "QMessageBox", [&] { editor->cmdCard(free)->click(); },
            [&text](QWidget* d) { text = static_cast<QMessageBox*>(d)->text(); });
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(seen->title.toStdString(), ProductTitle());
        ExpectTitleWhole(seen->title, seen->width);
        editor->cmdExit()->click();
    }
}
