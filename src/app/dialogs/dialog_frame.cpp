/*
 * Builds the pieces the option dialogs share: a fixed, modal, centred frame, the help round trip
 * through the session's help key, the OK/Cancel/Help row, and frames holding columns of radio
 * buttons. Every place and size is given in twips and turned into pixels by integer division by
 * 15. CheckedIndex reads back a column that AddOptionColumn filled.
 */
#include "app/dialogs/dialog_frame.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "app/dialogs/dialog_boxes.h"
#include "flow/pacing.h"
#include "flow/session.h"
#include "model/helpers.h"

namespace quorv {

void SetUpFixedDialog(QDialog& d, int widthTwips, int heightTwips, bool bold) {
    SetDialogBoxes(d);
    d.setModal(true);
    // Integer division truncates: a 3630 x 3450 twips dialog becomes 242 x 230 pixels.
    d.setFixedSize(widthTwips / 15, heightTwips / 15);
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        const QSize scr = sc->size();
        // Centred on the whole primary screen, not its work area; with no primary screen the
        // dialog keeps its default place.
        d.move((scr.width() - d.width()) / 2, (scr.height() - d.height()) / 2);
    }
    if (bold) {
        QFont f = d.font();
        f.setBold(true);
        d.setFont(f);
    }
}

void ShowDialogHelp(Session& s, const std::string& keyword) {
    s.game.helpKey = keyword;
    ShowHelp(s);
    // Restored after ShowHelp returns, so a later help request starts from the main window unless
    // another dialog sets the key again.
    s.game.helpKey = "MAIN WINDOW";
}

DialogButtons MakeDialogButtons(QDialog& d, const QString& ok, const QString& cancel,
                                const QString& help, const ButtonPlaces& at) {
    // The i-th button's place, e.g. left 120 and dx 1170 put button 2 at 120 + 2340 = 2460 twips.
    auto place = [&at](int i) {
        return TwipsRect(at.left + at.dx * i, at.top + at.dy * i, at.width, at.height);
    };
    DialogButtons b;
    b.ok = new QPushButton(ok, &d);
    b.ok->setGeometry(place(0));
    b.cancel = new QPushButton(cancel, &d);
    b.cancel->setGeometry(place(1));
    b.help = new QPushButton(help, &d);
    b.help->setGeometry(place(2));
    return b;
}

QGroupBox* AddFrame(QWidget* parent, const char* caption, const char* name, const QRect& place) {
    auto* f = new QGroupBox(Utf8(caption), parent);
    if (name) f->setObjectName(name);
    f->setGeometry(place);
    return f;
}

void AddOptionColumn(QGroupBox* frame, std::span<QRadioButton*> options,
                     std::span<const char* const> captions, const char* name,
                     const OptionColumn& at) {
    // The loop follows `options`; `captions` must hold at least as many entries.
    for (size_t i = 0; i < options.size(); ++i) {
        options[i] = new QRadioButton(Utf8(captions[i]), frame);
        if (name) options[i]->setObjectName(QString("%1%2").arg(name).arg(i));
        options[i]->setGeometry(
            TwipsRect(at.left, at.top + at.pitch * static_cast<int>(i), at.width, at.height));
    }
}

int CheckedIndex(std::span<QRadioButton* const> options, int none) {
    int checked = none;
    // Every button is scanned, so if several were checked the last one wins; an empty span returns
    // `none`.
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) checked = static_cast<int>(i);
    return checked;
}

}  // namespace quorv
