// Runs a piece of a test in a child process that cannot hang the test: it is
// stopped after a few seconds, and outside the sanitizers its memory is
// bounded too, so a read without end fails instead of filling the machine.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace quorv::test {

struct ChildEnd {
    bool exited = false;  // ended by itself, with `code`
    int code = -1;
    int signal = 0;  // else the signal that stopped it (SIGALRM: out of time)
    std::string describe() const {
        if (exited) return "exited with " + std::to_string(code);
        return signal == SIGALRM ? std::string("still running after the time limit")
                                 : "stopped by signal " + std::to_string(signal);
    }
};

// `body` returns the child's exit code: 0 when all it checked held.
inline ChildEnd RunBounded(const std::function<int()>& body, unsigned seconds = 10) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(seconds);
#if !defined(__SANITIZE_ADDRESS__)
        rlimit r{};
        r.rlim_cur = r.rlim_max = rlim_t{4} << 30;
        ::setrlimit(RLIMIT_AS, &r);
#endif
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        ::_exit(code);
    }
    ChildEnd end;
    if (pid < 0) return end;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) {
        end.exited = true;
        end.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}

}  // namespace quorv::test
