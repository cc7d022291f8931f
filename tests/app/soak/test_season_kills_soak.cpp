// A whole season of the default league from a new career, killed at random
// moments.
#include "app/SeasonKills.h"

using namespace quendara::test;

namespace {

TEST(SeasonKillsSoak, AWholeSeasonKilledAtRandomMomentsAlwaysLoadsSound) {
    auto c = killCareer(true);
    EXPECT_GE(playKilled(*c, wholeSeason(*c), 7), 50);
}

}  // namespace
