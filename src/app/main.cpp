#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/mainwindow/frm_quorvant.h"
#include "app/qt_view.h"
#include "app/sound/sound_player.h"
#include "flow/speech.h"
#include "flow/session.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quorvantile");
    QApplication::setApplicationName("Quorvantile");

    quorv::Session session;
    session.paths = quorv::Paths::Choose(
        QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    session.randomTable.fill();
    session.game.resetForStartup();

    quorv::SoundPlayer sound(session.paths.programDir);
    quorv::QtView view;
    view.setSound(&sound);
    session.view = &view;
    quorv::frmQuorvant window(session);
    view.setOwner(&window);
    quorv::StartMusic(session);
    window.show();
    return app.exec();
}
