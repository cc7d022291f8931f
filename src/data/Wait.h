#pragma once

#include <cstdint>

namespace quendara {

// Pauses while the forms stay responsive. The abort flag is read on every
// pass, so a handler that runs during the wait can end it by setting -1.
class Wait {
public:
    virtual ~Wait() = default;
    virtual void waitSeconds(double seconds, const std::int16_t& abortFlag) = 0;
    void waitSeconds(double seconds) {
        const std::int16_t never = 0;
        waitSeconds(seconds, never);
    }
};

// For hidden matches and tests: returns at once.
class NullWait final : public Wait {
public:
    using Wait::waitSeconds;
    void waitSeconds(double, const std::int16_t&) override {}
};

}  // namespace quendara
