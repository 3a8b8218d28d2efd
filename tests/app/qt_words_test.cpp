// Qt's own dialogs (the Yes/No question, the number prompt, the file chooser)
// speak the player's language, and follow it when the player changes it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/language_dialog.h"
#include "app/mainwindow/file_commands.h"
#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "settings/settings_file.h"
#include "support/fake_view.h"

using namespace quorv;

namespace {

// The program's window over the Qt view, with its file commands, started from
// a settings file in `lang`; `translations` replaces where Qt's words are read.
struct QtWordsApp {
    test::TestSession t;
    QtView view;
    // Held by pointer so the window is built only once the settings file exists and the view is in
    // place.
    std::unique_ptr<frmQuorvant> w;

    // The settings file is written before the window is created and before Form_Load runs, so
    // startup finds lang in it. Any translations folder is set before Form_Load.
    explicit QtWordsApp(Language lang, const std::filesystem::path* translations = nullptr) {
        Session& s = t.s;
        s.paths = Paths{QUORV_RUNTIME_DIR, t.dir.path()};
        s.view = &view;
        Settings o = DefaultSettings(s.paths.programDir.string());
        o.speechOn = o.musicOn = false;
        o.language = lang;
        // A failed write fails the test, rather than letting it run on default settings.
        EXPECT_TRUE(SaveSettings(s.paths.settingsFile(), o, o.windowState).ok());
        w = std::make_unique<frmQuorvant>(s);
        if (translations) w->qtTranslations = *translations;
        w->hooks.endProgram = [](int) {};
        view.setOwner(w.get());
        w->attachView(view);
        // The recent-files store is an ini file in the temporary folder.
        AttachFileCommands(*w, std::make_unique<QSettings>(
                                   QString::fromStdString((t.dir.path() / "store.ini").string()),
                                   QSettings::IniFormat));
        w->Form_Load("");
    }
};

// The captions of a dialog's buttons, shortcut marks kept, in their order on
// the screen.
std::vector<std::string> ButtonTexts(QWidget* dialog) {
    // Collects the visible buttons of every button box in the dialog and sorts them by global x,
    // so the order is the one on screen whatever the platform's button layout.
    std::vector<QAbstractButton*> buttons;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible()) buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    std::vector<std::string> texts;
    for (QAbstractButton* b : buttons) texts.push_back(b->text().toStdString());
    return texts;
}

// Runs `command` and, once the modal dialog it opens is up, `look` at it, then
// closes the dialog as Escape does.
void WithModal(const std::function<void()>& command, const std::function<void(QWidget*)>& look) {
    // The zero-delay timer runs from the event loop of the modal dialog that command opens, so
    // look sees that dialog while it is up. When no modal widget is active at that moment, seen
    // stays false and the check fails.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        seen = true;
        look(dialog);
        // Rejecting returns from the dialog's loop as a cancel, so command goes on as if Escape
        // had been pressed.
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    });
    command();
    EXPECT_TRUE(seen) << "no dialog came up";
}

// Rejecting the Exit question must leave the program running, as w.exiting() confirms.
std::vector<std::string> ExitQuestionButtons(frmQuorvant& w) {
    std::vector<std::string> texts;
    WithModal([&] { w.menuItem("mnuExit")->trigger(); },
              [&](QWidget* box) {
                  EXPECT_TRUE(qobject_cast<QMessageBox*>(box));
                  texts = ButtonTexts(box);
              });
    EXPECT_FALSE(w.exiting());
    return texts;
}

// Expected captions for one language; & marks the shortcut letter, as it does in Qt captions.
struct QtWordsCase {
    Language lang;
    std::vector<std::string> yesNo;
    std::vector<std::string> okCancel;
    // The Open chooser: its labels, its buttons and its list's headings.
    std::string lookIn, fileName, fileType;
    std::vector<std::string> openCancel;
    std::vector<std::string> headings;
    std::vector<std::string> saveCancel;  // the Save chooser's buttons
};

// The order French, Italian, English matters: the language-change test and the
// missing-translations test pick entries by index.
const QtWordsCase kWords[] = {
    {Language::French,
     {"&Oui", "&Non"},
     {"OK", "Annuler"},
     "Voir dans :",
     "&Nom de fichier :",
     "Fichiers de type :",
     {"&Ouvrir", "Annuler"},
     {"Nom", "Taille", "Type", "Dernière modification"},
     {"&Enregistrer", "Annuler"}},
    {Language::Italian,
     {"&Sì", "&No"},
     {"OK", "Annulla"},
     "Cerca in:",
     "&Nome del file:",
     "File di tipo:",
     {"&Apri", "Annulla"},
     {"Nome", "Dimensione", "Tipo", "Data di modifica"},
     {"&Salva", "Annulla"}},
    {Language::English,
     {"&Yes", "&No"},
     {"OK", "Cancel"},
     "Look in:",
     "File &name:",
     "Files of type:",
     {"&Open", "Cancel"},
     {"Name", "Size", "Type", "Date Modified"},
     {"&Save", "Cancel"}},
};

}  // namespace

TEST(QtWords, QtsOwnDialogsSpeakTheLanguageTheProgramStartsIn) {
    for (const QtWordsCase& c : kWords) {
        SCOPED_TRACE(static_cast<int>(c.lang));
        QtWordsApp app(c.lang);
        frmQuorvant& w = *app.w;
        EXPECT_EQ(ExitQuestionButtons(w), c.yesNo);

        // The deal-number prompt of Deal random hand; cancelled, nothing is dealt.
        WithModal([&] { w.menuItem("mnuDealRandom")->trigger(); },
                  [&](QWidget* prompt) {
                      EXPECT_TRUE(qobject_cast<QInputDialog*>(prompt));
                      EXPECT_EQ(ButtonTexts(prompt), c.okCancel);
                  });

        WithModal(
            [&] { w.menuItem("mnuLoadPBN")->trigger(); },
            [&](QWidget* chooser) {
                ASSERT_TRUE(qobject_cast<QFileDialog*>(chooser));
                // Reports "(none)" when a named label is absent, so the mismatch shows up in the
                // failure message instead of dereferencing null.
                auto label = [chooser](const char* name) {
                    auto* l = chooser->findChild<QLabel*>(name);
                    return l ? l->text().toStdString() : std::string("(none)");
                };
                EXPECT_EQ(label("lookInLabel"), c.lookIn);
                EXPECT_EQ(label("fileNameLabel"), c.fileName);
                EXPECT_EQ(label("fileTypeLabel"), c.fileType);
                EXPECT_EQ(ButtonTexts(chooser), c.openCancel);
                auto* list = chooser->findChild<QTreeView*>("treeView");
                ASSERT_TRUE(list);
                std::vector<std::string> headings;
                // Only the list's first four columns are compared.
                for (int i = 0; i < 4; ++i)
                    headings.push_back(
                        list->model()->headerData(i, Qt::Horizontal).toString().toStdString());
                EXPECT_EQ(headings, c.headings);
            });
        WithModal([&] { w.menuItem("mnuSavePBN")->trigger(); },
                  [&](QWidget* chooser) {
                      ASSERT_TRUE(qobject_cast<QFileDialog*>(chooser));
                      EXPECT_EQ(ButtonTexts(chooser), c.saveCancel);
                  });
    }
}

TEST(QtWords, TheNextQuestionAfterALanguageChangeIsInTheNewLanguage) {
    QtWordsApp app(Language::English);
    frmQuorvant& w = *app.w;
    // The language dialog's options: 0 English, 1 Italian, 2 French.
    const std::pair<int, const QtWordsCase*> changes[] = {
        {2, &kWords[0]}, {1, &kWords[1]}, {0, &kWords[2]}, {1, &kWords[1]}};
    for (const auto& [option, words] : changes) {
        SCOPED_TRACE(option);
        bool chosen = false;
        // Queued before the trigger, so it runs inside the language dialog's loop, checks the
        // option and presses OK.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmSetLanguage*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->option(option)->setChecked(true);
            dialog->okButton()->click();
            chosen = true;
        });
        w.menuItem("mnuSetLanguage")->trigger();
        // chosen stays false when the language dialog never came up.
        ASSERT_TRUE(chosen);
        EXPECT_EQ(app.t.s.language(), words->lang);
        EXPECT_EQ(ExitQuestionButtons(w), words->yesNo);
    }
}

TEST(QtWords, WithoutQtsTranslationsTheProgramRunsWithQtsEnglishWords) {
    const test::TempDir empty;
    const std::filesystem::path nowhere = empty.path() / "missing";
    // Covers a translations folder that exists but is empty, and one that does not exist.
    for (const std::filesystem::path& folder : {empty.path(), nowhere}) {
        QtWordsApp app(Language::French, &folder);
        // kWords[2] is the English case.
        EXPECT_EQ(ExitQuestionButtons(*app.w), kWords[2].yesNo);
        // The program's own words are French all the same.
        EXPECT_EQ(app.w->menuItem("mnuExit")->text().toStdString(), "&Quitter");
    }
}
