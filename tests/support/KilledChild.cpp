#include "support/KilledChild.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

namespace quendara::test {

ChildRun runKilled(const std::function<void()>& work, KillClock::duration delay) {
    return runKilledAfter(work, [] { return true; }, delay);
}

namespace {

// Waits for the child, killing it `delay` after `ready` first holds.
ChildRun watch(pid_t pid, KillClock::time_point start, const std::function<bool()>& ready,
               KillClock::duration delay) {
    ChildRun run;
    int status = 0;
    // Woken every millisecond, or at the kill if sooner: a finer poll takes
    // the child's core on a small machine. `ready` reads files, so less often.
    constexpr auto tick = std::chrono::milliseconds(1);
    constexpr auto askEvery = std::chrono::milliseconds(10);
    std::optional<KillClock::time_point> killAt;
    auto nextAsk = start;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            break;
        }
        const auto now = KillClock::now();
        if (!killAt && now >= nextAsk) {
            nextAsk = now + askEvery;
            if (ready()) killAt = now + delay;
        }
        if (killAt && now >= *killAt) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_until(killAt ? std::min(now + tick, *killAt) : now + tick);
    }
    run.ran = KillClock::now() - start;
    return run;
}

}  // namespace

ChildRun runKilledAfter(const std::function<void()>& work, const std::function<bool()>& ready,
                        KillClock::duration delay) {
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
    return watch(pid, start, ready, delay);
}

ChildRun runProgramKilledAfter(const std::vector<std::string>& args, const std::function<bool()>& ready,
                               KillClock::duration delay) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = KillClock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    return watch(pid, start, ready, delay);
}

}  // namespace quendara::test
