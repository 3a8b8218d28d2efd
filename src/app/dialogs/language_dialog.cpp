/*
 * The language picker: four radio buttons, the fourth disabled. The button for the current
 * language starts checked. OK maps the checked index back to a Language and stores it in the
 * settings.
 */
#include "app/dialogs/language_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/dialogs/dialog_frame.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "model/helpers.h"
#include "model/words.h"

namespace quorv {

namespace {

struct Texts {
    const char* window;
    const char* frame;
    std::array<const char*, 4> options;
    const char* cancel;
    const char* help;
};

const Texts& TextsFor(Language lang) {
    static const Texts it{"Imposta la lingua",
                          "Lingua",
                          {"Inglese", "Italiano", "Francese", "Spagnolo"},
                          "Annulla",
                          "Aiuto"};
    static const Texts fr{"Choisir la langue",
                          "Langue",
                          {"Anglais", "Italien", "Francais", "Espagnol"},
                          "Annuler",
                          "Aide"};
    static const Texts en{
        "Set language", "Language", {"English", "Italian", "French", "Spanish"}, "Cancel", "Help"};
    return InLanguage(lang, it, fr, en);
}

}  // namespace

frmSetLanguage::frmSetLanguage(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    SetUpFixedDialog(*this, 3705, 2610, true);

    const Texts& t = TextsFor(s.language());
    setWindowTitle(Utf8(t.window));
    frame_ = AddFrame(this, t.frame, nullptr, TwipsRect(120, 0, 3495, 1935));
    AddOptionColumn(frame_, options_, t.options, nullptr, {960, 480, 360, 2400, 300});
    // The fourth option can never be picked.
    options_[3]->setEnabled(false);
    // Italian checks option 1 and French option 2; any other language checks option 0.
    options_[InLanguage(s.language(), 1, 2, 0)]->setChecked(true);
    buttons_ = AddDialogButtons(*this, "OK", Utf8(t.cancel), Utf8(t.help),
                                {120, 2040, 1095, 495, 1200, 0});
}

void frmSetLanguage::cmdOK_Click() {
    static const Language byOption[4] = {Language::English, Language::Italian, Language::French,
                                         Language::English};
    // With nothing checked, index 0 is used, so the language becomes English.
    s_.settings.language = byOption[CheckedIndex(options_, 0)];
    accept();
}

void frmSetLanguage::cmdCancel_Click() { reject(); }

void frmSetLanguage::cmdHelp_Click() {
    // Help opens at whatever help key is current at that moment, then the key is reset for the
    // main window.
    ShowHelp(s_);
    s_.game.helpKey = "MAIN WINDOW";
}

}  // namespace quorv
