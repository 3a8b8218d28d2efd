/*
 * Tests the language dialog frmSetLanguage and the About box, each built directly with no main
 * window. The language tests run over a test session. Each LanguageDialogCase row pairs a language
 * in force with the captions and the checked option the dialog should open with. The click
 * handlers are called directly rather than through exec, and the tests read back the session's
 * language, the dialog's result and the help pages the fake view records.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/language_dialog.h"
#include "model/help_page.h"
#include "model/helpers.h"
#include "support/fake_view.h"

using namespace quorv;

// Option indices, as the cases bear out: 0 English, 1 Italian, 2 French, with 3 the Spanish
// option.
struct LanguageDialogCase {
    Language lang;
    const char* title;
    const char* frame;
    int selected;
    const char* selectedText;
    const char* cancel;
    const char* help;
};

TEST(LanguageDialog, OpensInTheLanguageInForce) {
    const LanguageDialogCase cases[] = {
        {Language::French, "Choisir la langue", "Langue", 2, "Francais", "Annuler", "Aide"},
        {Language::Italian, "Imposta la lingua", "Lingua", 1, "Italiano", "Annulla", "Aiuto"},
        {Language::English, "Set language", "Language", 0, "English", "Cancel", "Help"},
    };
    for (const auto& c : cases) {
        test::TestSession t;
        t.s.settings.language = c.lang;
        frmSetLanguage dlg(t.s);
        EXPECT_EQ(dlg.windowTitle().toStdString(), c.title);
        EXPECT_EQ(dlg.frame()->title().toStdString(), c.frame);
        // Exactly one of the four options is checked, the one for the language in force.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dlg.option(i)->isChecked(), i == c.selected);
        EXPECT_EQ(dlg.option(c.selected)->text().toStdString(), c.selectedText);
        EXPECT_EQ(dlg.okButton()->text().toStdString(), "OK");
        EXPECT_EQ(dlg.cancelButton()->text().toStdString(), c.cancel);
        EXPECT_EQ(dlg.helpButton()->text().toStdString(), c.help);
        // Spanish is shown and cannot be chosen.
        EXPECT_TRUE(dlg.option(3)->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.option(3)->isEnabled());
    }
}

TEST(LanguageDialog, OkStoresTheChoiceCancelChangesNothing) {
    const std::pair<int, Language> choices[] = {
        {0, Language::English}, {1, Language::Italian}, {2, Language::French}};
    for (const auto& [option, lang] : choices) {
        test::TestSession t;
        t.s.settings.language = Language::English;
        frmSetLanguage dlg(t.s);
        dlg.option(option)->setChecked(true);
        // Called without exec, OK still stores the checked language and sets the result to
        // Accepted.
        dlg.cmdOK_Click();
        EXPECT_EQ(t.s.settings.language, lang);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    test::TestSession t;
    t.s.settings.language = Language::French;
    frmSetLanguage dlg(t.s);
    dlg.option(1)->setChecked(true);
    // Italian is checked first, so a language left at French shows that Cancel ignores the checked
    // option.
    dlg.cmdCancel_Click();
    EXPECT_EQ(t.s.settings.language, Language::French);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(LanguageDialog, HelpOpensTheTopicInForceThenMainWindow) {
    test::TestSession t;
    // Given in mixed case; the page opened is the English one for that key, and helpKey is "MAIN
    // WINDOW" afterwards.
    t.s.game.helpKey = "Main window";
    frmSetLanguage dlg(t.s);
    dlg.cmdHelp_Click();
    ASSERT_EQ(t.view.helpPages.size(), 1u);
    EXPECT_EQ(t.view.helpPages[0],
              HelpPage(t.s.paths.programDir, Language::English, "Main window"));
    EXPECT_EQ(t.s.game.helpKey, "MAIN WINDOW");
}

TEST(AboutBox, ShowsTheProductLine) {
    // Needs no session; the product line, title and OK caption are fixed.
    frmAbout about;
    EXPECT_EQ(about.productLine()->text().toStdString(), "Quorvantile V5.0");
    EXPECT_EQ(about.windowTitle().toStdString(), "About Quorvantile");
    EXPECT_EQ(about.okButton()->text().toStdString(), "OK");
}
