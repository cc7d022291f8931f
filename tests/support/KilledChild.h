#pragma once

// Work run in a forked child process and killed (SIGKILL, nothing cleaned
// up) at a given moment, as a power cut or a task manager would.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quendara::test {

using KillClock = std::chrono::steady_clock;

struct ChildRun {
    bool killed = false;  // still running when the delay was up
    bool failed = false;  // ended on an exception or a non-zero exit
    KillClock::duration ran{};
};

// Runs `work` in a child killed after `delay` unless it ended first. An
// exception out of `work` ends the child with a failure, its message on
// stderr.
ChildRun runKilled(const std::function<void()>& work, KillClock::duration delay);

// The same, the child killed `delay` after `ready` first holds; `ready` is
// asked in the parent every ten milliseconds while the child runs.
ChildRun runKilledAfter(const std::function<void()>& work, const std::function<bool()>& ready,
                        KillClock::duration delay);

// The same for a program started afresh (`args`: its path, then its
// arguments): a big test process's fork copies all its memory as it runs.
ChildRun runProgramKilledAfter(const std::vector<std::string>& args, const std::function<bool()>& ready,
                               KillClock::duration delay);

}  // namespace quendara::test
