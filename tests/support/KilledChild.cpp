/*
 * Runs work in a child process that is told through QUENDARA_KILL_AT when to die, then sorts how
 * it ended into a ChildRun. The child is either a fork of this process or a program started
 * afresh, and both end in waitFor. countMoments runs the same work in this process to learn how
 * many moments there are to aim at.
 */
#include "support/KilledChild.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "data/files/WriteMoments.h"

namespace quendara::test {

namespace {

ChildRun waitFor(pid_t pid) {
    int status = 0;
    // A signal may interrupt the wait while the child still runs, so only other errors end it.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost the child");
    }
    ChildRun run;
    // Only SIGKILL counts as killed; a crash by another signal is a failure. A child that finishes
    // before its moment and exits with 0 sets neither flag.
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.failed = !run.killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
    return run;
}

}  // namespace

std::string killAt(const std::string& kind, long n) { return kind + ":" + std::to_string(n); }

ChildRun runKilledAt(const std::function<void()>& work, const std::string& at) {
    // Otherwise the child would inherit unwritten output and could print it a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit: the parent's buffers and exit handlers are not the child's.
        ::setenv("QUENDARA_KILL_AT", at.c_str(), 1);
        try {
            work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    if (pid < 0) throw std::runtime_error("fork failed");
    return waitFor(pid);
}

ChildRun runProgramKilledAt(const std::vector<std::string>& args, const std::string& at) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = {"QUENDARA_KILL_AT=" + at};
    // Drops an inherited setting, so the child sees only the one given here.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).rfind("QUENDARA_KILL_AT=", 0) != 0) env.emplace_back(*e);
    // Pointers are taken once env is complete, as growing it could move the strings.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    return waitFor(pid);
}

long countMoments(const std::function<void()>& work, const std::string& kind) {
    setKillGate([] { return true; });
    struct Closed {
        // Removes the gate even if work throws, and only after the count below has been read.
        ~Closed() { setKillGate({}); }
    } closed;
    work();
    return writeMomentsCounted(writeMomentFromName(kind));
}

}  // namespace quendara::test
