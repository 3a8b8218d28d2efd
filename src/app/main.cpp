/*
 * Starts the program. It builds the session with its paths, sound player, view and PBN log, then
 * the main window. Next it wires music, media and program commands, loads the window with the
 * command line, reports missing resources and runs the event loop.
 */
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <string>

#include "app/mainwindow/frm_quorvant.h"
#include "app/mainwindow/program_commands.h"
#include "app/qt_view.h"
#include "app/sound/sound_player.h"
#include "flow/pbn_log_writer.h"
#include "flow/session.h"
#include "flow/speech.h"
#include "flow/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quorvantile");
    QApplication::setApplicationName("Quorvantile");

    // The whole command line is one path, blanks included.
    std::string commandLine;
    // Arguments are joined with single blanks, so a path the shell split at its spaces comes back
    // whole. With no arguments, the text stays empty.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }

    quorv::Session session;
    session.paths = quorv::Paths::Choose(
        QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());

    // The sound player, view and log are declared before the window. The session is declared
    // before all of them, so all of these are destroyed after the window.
    quorv::SoundPlayer sound(session.paths.programDir);
    quorv::QtView view;
    view.setSound(&sound);
    session.view = &view;
    quorv::PbnLog pbnLog;  // finished deals go to pbn/quorv.pbn in the data folder
    session.log = &pbnLog;
    quorv::frmQuorvant window(session);
    // The view and the window each need the other, so they are joined only after both exist.
    view.setOwner(&window);
    window.attachView(view);
    window.hooks.startMusic = [&session] { quorv::StartMusic(session); };
    window.hooks.stopMusic = [&session] { quorv::StopMusic(session); };
    window.hooks.closeMedia = [&sound] { sound.stopMusic(); };
    quorv::AttachProgramCommands(window, std::make_unique<QSettings>("Quorvantile", "Quorvantile"));
    window.Form_Load(commandLine);
    quorv::ReportMissingResources(session);
    return app.exec();
}
