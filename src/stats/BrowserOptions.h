#pragma once

namespace quendara::stats {

// The browser's options: they last for one run of the program and are
// never stored. The player screen's configuration frame changes them.
struct BrowserOptions {
    bool showSeasonBySeason = true;
    bool showScouting = true;
    bool showPreCareer = true;
    int yearsBack = 0;  // 0: every season
};

}  // namespace quendara::stats
