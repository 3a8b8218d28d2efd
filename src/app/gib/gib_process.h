// The console GIB runs in, on QProcess: the program started directly with an
// empty argument list (never through a shell), in its working folder, standard
// output and error merged. It leads a process group of its own: a stop, or its
// own end, ends whatever it started too.
#pragma once

#include <QObject>
#include <QProcess>

#include "flow/gib_console.h"

namespace quorv {

class GibProcess : public QObject, public GibConsole {
    Q_OBJECT
  public:
    explicit GibProcess(QObject* parent = nullptr);
    ~GibProcess() override;

    void setProgram(const std::filesystem::path& program,
                    const std::filesystem::path& workingFolder) override;
    int start() override;
    void stop() override;
    void sendLine(const std::string& line) override;
    int lastError() const override { return lastError_; }

    bool running() const { return process_->state() != QProcess::NotRunning; }
    qint64 processId() const { return process_->processId(); }

    // How long a stop waits for the killed program to be reaped.
    int stopMilliseconds = 1000;

  private:
    void readOutput();
    void processEnded();
    void killGroup();

    QProcess* process_;
    QString program_;
    QString folder_;
    int lastError_ = 0;
    qint64 group_ = 0;  // the process group of the program started last
    bool starting_ = false;
    bool stopping_ = false;
};

}  // namespace quorv
