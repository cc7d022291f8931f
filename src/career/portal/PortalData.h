#pragma once

// What the career portal reads to show: the running season's injury,
// report and ladder panels, the cup and finals trees, the calendar and a
// round's fixture. The portal form puts them on screen; the files and the
// league database are opened here, at the career's own paths.

#include <map>
#include <string>
#include <vector>

#include "career/CareerState.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/portal/PortalViews.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"

namespace quendara {

// The trees' labels (label name to club) and the winners, each empty until
// the phase has decided it.
struct PortalTrees {
    std::map<std::string, std::string> clubs;
    std::string preWinner;
    std::string grannyWinner;
};

// The league database of the running season, open to read while the
// portal fills its panels.
class PortalData {
public:
    // Opens the season's data in the career's store when given it.
    explicit PortalData(const CareerState& state, CareerStore* store = nullptr);

    Grid injuries();
    Grid reports();
    // The ladder, or its advanced columns.
    Grid ladder(bool advanced);
    // The season that ladder is of.
    int ladderSeason();
    PortalTrees trees();

private:
    const CareerState& state_;
    CareerPaths paths_;
    Database seasonData_;
};

// The career's calendar, from its season record.
SeasonCalendar careerCalendar(const CareerState& state);
// The lines of a round of the career's fixture.
std::vector<FixtureLine> careerFixtureLines(const CareerState& state, const FixtureShown& shown);

}  // namespace quendara
