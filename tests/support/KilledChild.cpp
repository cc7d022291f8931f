#include "support/KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <thread>

namespace quendara::test {

ChildRun runKilled(const std::function<void()>& work, KillClock::duration delay) {
    const auto start = KillClock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit: the parent's buffers and exit handlers are not the child's.
        try {
            work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child: %s\n", e.what());
            _exit(1);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    if (pid < 0) throw std::runtime_error("fork failed");
    ChildRun run;
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            break;
        }
        if (KillClock::now() - start >= delay) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    run.ran = KillClock::now() - start;
    return run;
}

}  // namespace quendara::test
