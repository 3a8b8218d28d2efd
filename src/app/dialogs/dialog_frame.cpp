#include "app/dialogs/dialog_frame.h"

#include <QGuiApplication>
#include <QScreen>

#include "flow/pacing.h"
#include "flow/session.h"
#include "model/helpers.h"

namespace quorv {

void SetUpFixedDialog(QDialog& d, int widthTwips, int heightTwips, bool bold) {
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d.setModal(true);
    d.setFixedSize(widthTwips / 15, heightTwips / 15);
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        const QSize scr = sc->size();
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
    s.game.helpKey = "MAIN WINDOW";
}

}  // namespace quorv
