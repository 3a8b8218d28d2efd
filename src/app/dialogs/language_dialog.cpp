#include "app/dialogs/language_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "flow/pacing.h"
#include "flow/session.h"
#include "model/helpers.h"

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
    switch (lang) {
        case Language::Italian:
            return it;
        case Language::French:
            return fr;
        default:
            return en;
    }
}

QRect Twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

}  // namespace

frmSetLanguage::frmSetLanguage(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(3705 / 15, 2610 / 15);
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        QSize scr = sc->size();
        move((scr.width() - width()) / 2, (scr.height() - height()) / 2);
    }
    QFont f = font();
    f.setBold(true);
    setFont(f);

    const Texts& t = TextsFor(s.language());
    setWindowTitle(QString::fromUtf8(t.window));
    frame_ = new QGroupBox(QString::fromUtf8(t.frame), this);
    frame_->setGeometry(Twips(120, 0, 3495, 1935));
    const int tops[4] = {480, 840, 1200, 1560};
    for (int i = 0; i < 4; ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(t.options[i]), frame_);
        options_[i]->setGeometry(Twips(960, tops[i], 2400, 300));
    }
    options_[3]->setEnabled(false);
    switch (s.language()) {
        case Language::Italian:
            options_[1]->setChecked(true);
            break;
        case Language::French:
            options_[2]->setChecked(true);
            break;
        default:
            options_[0]->setChecked(true);
            break;
    }
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(Twips(120, 2040, 1095, 495));
    cancel_ = new QPushButton(QString::fromUtf8(t.cancel), this);
    cancel_->setGeometry(Twips(1320, 2040, 1095, 495));
    help_ = new QPushButton(QString::fromUtf8(t.help), this);
    help_->setGeometry(Twips(2520, 2040, 1095, 495));
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(help_, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmSetLanguage::cmdOK_Click() {
    static const Language byOption[4] = {Language::English, Language::Italian, Language::French,
                                         Language::English};
    int chosen = 0;
    for (int i = 0; i < 4; ++i)
        if (options_[i]->isChecked()) chosen = i;
    s_.settings.language = byOption[chosen];
    accept();
}

void frmSetLanguage::cmdCancel_Click() { reject(); }

void frmSetLanguage::cmdHelp_Click() {
    ShowHelp(s_);
    s_.game.helpKey = "MAIN WINDOW";
}

}  // namespace quorv
