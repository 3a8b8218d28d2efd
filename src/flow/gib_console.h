// The console GIB runs in: a program with redirected input and output. The
// application implements it on a process; tests script it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace quorv {

class GibConsole {
  public:
    virtual ~GibConsole() = default;

    // The program to run and the folder it runs in.
    virtual void setProgram(const std::filesystem::path& program,
                            const std::filesystem::path& workingFolder) = 0;
    // 0 started, 1 the program is already running, 2 error (see lastError).
    virtual int start() = 0;
    // Ends the program, if it runs, and reaps it.
    virtual void stop() = 0;
    // Types a line on the program's input; CR LF is added.
    virtual void sendLine(const std::string& line) = 0;
    // A number for the last start error.
    virtual int lastError() const = 0;

    // Events, delivered while the flow dispatches pending events: a piece of
    // the program's output (standard output and error merged), and its end.
    std::function<void(const std::string&)> onOutput;
    std::function<void()> onEnded;
};

}  // namespace quorv
