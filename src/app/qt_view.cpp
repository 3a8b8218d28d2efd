/*
 * Implements the game flow's View on Qt. Dialogs and message boxes open over the owner widget, and
 * words, effects and music go to an optional SoundPlayer. Table, side-window, score, game-list and
 * modal requests go to callbacks the main window sets; tableChanged and showModal have fallbacks
 * when none is set. A clock started at construction gives now(), and dispatchPending lets
 * long-running flows keep the event loop turning.
 */
#include "app/qt_view.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/dialogs/dialog_boxes.h"
#include "app/sound/sound_player.h"
#include "model/version.h"

namespace quorv {

QtView::QtView(QWidget* owner) : owner_(owner) { clock_.start(); }

void QtView::dispatchPending(double maxWaitSeconds) {
    if (maxWaitSeconds <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Wait for events without spinning; a timer wakes the loop at the deadline.
    int ms = static_cast<int>(std::min(maxWaitSeconds, 0.1) * 1000) + 1;
    // The timer's expiry is itself an event, so WaitForMoreEvents cannot block past it; any
    // earlier event returns sooner.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Seconds since construction, taken from the monotonic elapsed timer started in the constructor.
double QtView::now() { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

// Without a callback, only the owner is repainted; with neither a callback nor a living owner,
// nothing happens.
void QtView::tableChanged() {
    if (onTableChanged)
        onTableChanged();
    else if (owner_)
        owner_->update();
}

void QtView::message(const std::string& text, const std::string& title) {
    // A box given no title of its own shows the program's.
    RunMessageBox(owner_, QMessageBox::Information,
                  QString::fromStdString(title.empty() ? ProductTitle() : title),
                  QString::fromStdString(text));
}

// Only an explicit Yes returns true; No, or closing the box, gives false.
bool QtView::askYesNo(const std::string& text, const std::string& title) {
    return RunMessageBox(owner_, QMessageBox::Question, QString::fromStdString(title),
                         QString::fromStdString(text),
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtView::askText(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) {
    QInputDialog dialog(owner_);
    SetDialogBoxes(dialog, true);
    // The prompt is narrower than its title in French and Italian.
    KeepTitleWhole(dialog);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    // Cancelling gives nullopt, which tells a refused entry apart from an accepted empty one.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

void QtView::showModal(ModalWindow which, const std::string& text) {
    if (onModal) {
        onModal(which, text);
        return;
    }
    // Fallback when no onModal is set: a read-only monospace text box that stays modal until
    // closed. The layout and text edit are children of dlg and are destroyed with it.
    QDialog dlg(owner_);
    SetDialogBoxes(dlg, true);
    auto* layout = new QVBoxLayout(&dlg);
    auto* body = new QPlainTextEdit(QString::fromStdString(text));
    body->setReadOnly(true);
    body->setFont(QFont("monospace"));
    layout->addWidget(body);
    dlg.resize(520, 360);
    dlg.exec();
}

bool QtView::hasWaveOut() { return sound_ && sound_->hasWaveOut(); }

void QtView::say(const std::string& word, Language lang) {
    if (sound_) sound_->say(word, lang);
}

void QtView::effect(const std::string& name) {
    if (sound_) sound_->effect(name);
}

void QtView::startMusic() {
    if (sound_) sound_->startMusic();
}

void QtView::stopMusic() {
    if (sound_) sound_->stopMusic();
}

void QtView::setWaitPointer(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtView::showHelp(const std::filesystem::path& page) {
    // One help window is shared across calls. It is deleted when closed and the QPointer then
    // becomes null, so the next call makes a new window.
    static QPointer<QTextBrowser> help;
    if (!help) {
        help = new QTextBrowser;
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setOpenLinks(true);
        help->resize(640, 480);
    }
    help->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    help->setWindowTitle(QObject::tr("Help"));
    help->show();
    help->raise();
}

}  // namespace quorv
