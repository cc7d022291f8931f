#pragma once

// A disk that fills up: while a FullDisk lives, no file this process writes
// grows past `bytes`; the write fails as on a full disk (the signal such a
// write raises is ignored meanwhile). Works for any user, root included,
// where a read-only folder would not.

#include <sys/resource.h>

#include <csignal>

namespace quendara::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit now = old_;
        now.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace quendara::test
