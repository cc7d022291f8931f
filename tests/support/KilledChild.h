#pragma once

// Work run in a child process that kills itself (SIGKILL, nothing cleaned
// up) at a moment the code names, as a power cut would: the n-th database
// commit, file write or rename (QUENDARA_KILL_AT, data/files/WriteMoments.h). The
// same run dies at the same moment on any machine at any load.

#include <functional>
#include <string>
#include <vector>

namespace quendara::test {

struct ChildRun {
    bool killed = false;  // died at its moment
    bool failed = false;  // ended on an exception or a non-zero exit
};

// "any:12", "commit:3": what QUENDARA_KILL_AT is given.
std::string killAt(const std::string& kind, long n);

// Runs `work` in a forked child that dies at `at` unless it ends first. An
// exception out of `work` ends the child with a failure, its message on
// stderr.
ChildRun runKilledAt(const std::function<void()>& work, const std::string& at);

// The same for a program started afresh (`args`: its path, then its
// arguments): a big test process's fork copies all its memory as it runs.
ChildRun runProgramKilledAt(const std::vector<std::string>& args, const std::string& at);

// The moments of a kind (all with "any") that `work` passes, run here.
long countMoments(const std::function<void()>& work, const std::string& kind = "any");

}  // namespace quendara::test
