// The year end and the new season's lists stopped at every part under
// crazy sim: the career stays loadable and nothing is counted twice.
#include <algorithm>

#include "app/CheckedWalk.h"
#include "app/SeasonCycleFixture.h"
#include "support/RecordFileRoundTrip.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// The grand final's week with its result stored, the year end, the new
// year's weeks with the new season's lists, each stopped after every part,
// and the first round of the new pre-season; the career sound at every step.
TEST(SeasonCycle, AYearEndAndRollOverStoppedAtEveryPartFinishOnce) {
    CycleCareer c;
    c.makeRookieCrop();
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    const auto last = static_cast<std::size_t>(kCalendarWeeks);
    const WeekKind grandFinal{SeasonPhase::Finals, r.calendar.weekEvents[last], r.calendar.weekRounds[last]};
    test::setStoredWeek(c.root, kCalendarWeeks, static_cast<int>(weekTasks(grandFinal).size()) - 1);
    storeStandInGrandFinal(c.root);
    // The record counts the grand final it stores.
    editSeasonRecord(c.root, [](SeasonRecord& s) { s.matchesPlayed = 1; });
    c.open();
    // The checker at every step of the off-season, but for what the small
    // league starts with (40 a club, on no veterans' list) and the stand-in
    // grand final's year.
    const std::vector<std::string> shipped = checkCareerInvariants(c.root);
    const std::string standIn = std::to_string(c.firstYear) + ": ";
    playChecked(c, c.firstYear + 1, weekOf(buildCalendar(c.firstYear + 1), "Pre", 2) + 1, [&](const std::string& f) {
        return f.rfind(standIn, 0) == 0 || std::find(shipped.begin(), shipped.end(), f) != shipped.end();
    });
    EXPECT_EQ(c.yearEndStop, kCloseYearJobs + kNewYearParts + 1);
    EXPECT_EQ(c.listsStop, kNewListsParts + 1);
    expectNothingDoubled(c, 1);
    // The new pre-season's first round was played.
    Database data(c.root / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
    EXPECT_GT(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Pre'").toInt(), 0);
    // The closed year's player and games summaries were written by the year end.
    EXPECT_TRUE(fs::exists(c.root / kHistoryFolder / yearPlayersFile(c.firstYear)));
    EXPECT_TRUE(fs::exists(c.root / kHistoryFolder / yearGamesFile(c.firstYear)));
    // Every record file the seasons left comes back byte for byte through
    // its reader and writer.
    const RecordFilesWrittenBack back = writeBackRecordFiles(c.tmp.path());
    for (const std::string& problem : back.problems) ADD_FAILURE() << problem;
    for (const char* kind : {"roster list", "club record", "season record", "coach record", "fixture", "draft",
                             "settings", "injury table", "archive players", "archive games"}) {
        EXPECT_TRUE(back.checked.contains(kind)) << kind;
    }
    // The closed season's archives, read in full as a load without their
    // stamps reads them, hold their own year.
    fs::remove(c.root / kHistoryFolder / kArchiveChecksFile);
    EXPECT_EQ(checkCareerArchives(c.root, readSeasonRecord(seasonRecordPath(c.root))), std::nullopt);
}

}  // namespace
