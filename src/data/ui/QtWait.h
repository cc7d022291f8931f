#pragma once

#include "data/Wait.h"

namespace quendara {

// Lets queued window events run until the time has passed or the flag is -1.
class QtWait final : public Wait {
public:
    using Wait::waitSeconds;
    void waitSeconds(double seconds, const std::int16_t& abortFlag) override;
};

}  // namespace quendara
