#pragma once

// When the portal's step note paints: a new note at once, the same note's
// progress at most once a screen frame. A bar that moves club by club would
// paint the window many times a frame, of which a screen shows only the last.

#include <string>

namespace quendara {

class NotePacing {
public:
    // A screen shows at most sixty frames a second.
    static constexpr long long kScreenFrameMs = 16;

    // True when `note`, shown at `nowMs`, should paint now (and counts as painted).
    bool paintNow(const std::string& note, long long nowMs);
    // The note is hidden: the next one paints whatever it says.
    void reset() { painted_.clear(); }

private:
    std::string painted_;
    long long paintedAt_ = 0;
};

}  // namespace quendara
