#include "support/ReadOnlyRun.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <system_error>

namespace quendara::test {

namespace fs = std::filesystem;

namespace {

void setWritable(const fs::path& folder, bool writable) {
    constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perm_options how = writable ? fs::perm_options::add : fs::perm_options::remove;
    // The folder last when taking, first when giving: its entries stay
    // reachable either way.
    if (writable) fs::permissions(folder, fs::perms::owner_write, how);
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_symlink()) fs::permissions(e.path(), writable ? fs::perms::owner_write : kWrite, how);
    }
    if (!writable) fs::permissions(folder, kWrite, how);
}

// Root writes anything: without the right to override the bits it is held
// to them as any owner is.
void giveUpOverride() {
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (::syscall(SYS_capget, &head, caps) != 0) return;
    // Out of the permitted set too: access() answers for root by that set.
    caps[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    caps[0].permitted &= ~(1U << CAP_DAC_OVERRIDE);
    (void)::syscall(SYS_capset, &head, caps);
}

std::string childResult(const std::function<std::string()>& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        return std::string("threw: ") + e.what();
    }
}

}  // namespace

std::string runWithFolderReadOnly(const fs::path& folder, const std::function<std::string()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    setWritable(folder, false);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        giveUpOverride();
        const std::string said = childResult(work);
        for (std::size_t at = 0; at < said.size();) {
            const ssize_t n = ::write(pipeEnds[1], said.data() + at, said.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        // _exit: the parent's buffers and exit handlers are not the child's.
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (pid > 0) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    setWritable(folder, true);
    if (pid < 0) throw std::runtime_error("fork failed");
    if (!WIFEXITED(status)) throw std::runtime_error("the read-only run died: " + said);
    return said;
}

}  // namespace quendara::test
