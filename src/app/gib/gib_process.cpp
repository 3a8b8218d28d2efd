#include "app/gib/gib_process.h"

#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>

namespace quorv {

GibProcess::GibProcess(QObject* parent) : QObject(parent), process_(new QProcess(this)) {
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // In the child before exec: a group of its own, so that a helper the
    // engine starts is stopped with it.
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(process_, &QProcess::readyReadStandardOutput, this, &GibProcess::readOutput);
    connect(process_, &QProcess::finished, this, [this] { processEnded(); });
    // A program that cannot start reports it later and never finishes.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart && !starting_) processEnded();
    });
}

GibProcess::~GibProcess() {
    stop();
    onOutput = nullptr;
    onEnded = nullptr;
}

void GibProcess::setProgram(const std::filesystem::path& program,
                            const std::filesystem::path& workingFolder) {
    program_ = QString::fromStdString(program.string());
    folder_ = QString::fromStdString(workingFolder.string());
}

int GibProcess::start() {
    if (running()) return 1;
    const QFileInfo file(program_);
    if (!file.isFile()) {
        lastError_ = ENOENT;
        return 2;
    }
    if (!file.isExecutable()) {
        lastError_ = EACCES;
        return 2;
    }
    process_->setProgram(program_);
    process_->setArguments({});
    process_->setWorkingDirectory(folder_);
    starting_ = true;
    process_->start(QIODevice::ReadWrite);
    const bool started = process_->waitForStarted(5000);
    starting_ = false;
    if (!started) {
        lastError_ = process_->error() == QProcess::FailedToStart ? ENOEXEC : EIO;
        if (running()) stop();
        return 2;
    }
    group_ = process_->processId();
    return 0;
}

// Kills the program's group. Called while the program runs or right after it
// was reaped, while the group's number cannot have been given to another.
void GibProcess::killGroup() {
    if (group_ > 0) ::kill(-static_cast<pid_t>(group_), SIGKILL);
}

// Killed at once: a stop comes after an answer, or for an engine that hangs
// and may not heed a polite request.
void GibProcess::stop() {
    if (process_->state() == QProcess::NotRunning) return;
    stopping_ = true;
    killGroup();
    if (!process_->waitForFinished(stopMilliseconds)) {
        process_->kill();
        process_->waitForFinished(stopMilliseconds);
    }
    stopping_ = false;
}

void GibProcess::sendLine(const std::string& line) {
    if (process_->state() != QProcess::Running) return;
    const std::string text = line + "\r\n";
    process_->write(text.data(), static_cast<qint64>(text.size()));
}

void GibProcess::readOutput() {
    const QByteArray data = process_->readAllStandardOutput();
    if (stopping_ || data.isEmpty() || !onOutput) return;
    onOutput(std::string(data.constData(), static_cast<size_t>(data.size())));
}

void GibProcess::processEnded() {
    // What the engine left running goes with it.
    killGroup();
    group_ = 0;
    readOutput();
    if (onEnded) onEnded();
}

}  // namespace quorv
