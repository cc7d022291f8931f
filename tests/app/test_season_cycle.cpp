// The year end and the new season's lists stopped at every part under
// crazy sim: the career stays loadable and nothing is counted twice.
#include "app/CheckedWalk.h"
#include "app/SeasonCycleFixture.h"
#include "app/SeasonKills.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// The grand final's week with its result stored, the year end, the new
// year's weeks with the new season's lists, each stopped after every part,
// and the first round of the new pre-season.
TEST(SeasonCycle, AYearEndAndRollOverStoppedAtEveryPartFinishOnce) {
    CycleCareer c;
    c.makeRookieCrop();
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    const auto last = static_cast<std::size_t>(kCalendarWeeks);
    const WeekKind grandFinal{SeasonPhase::Finals, r.calendar.weekEvents[last], r.calendar.weekRounds[last]};
    test::setStoredWeek(c.root, kCalendarWeeks, static_cast<int>(weekTasks(grandFinal).size()) - 1);
    {
        Database data(c.root / kCurrentFolder / kDataFolder / kSeasonDataDb);
        data.exec(
            "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal) "
            "VALUES ('Finals', 5, 'Cats', 'Blues', 100, 50)");
    }
    c.open();
    c.playUntil(c.firstYear + 1, weekOf(buildCalendar(c.firstYear + 1), "Pre", 2) + 1);
    EXPECT_EQ(c.yearEndStop, kCloseYearJobs + kNewYearParts + 1);
    EXPECT_EQ(c.listsStop, kNewListsParts + 1);
    expectNothingDoubled(c, 1);
    // The new pre-season's first round was played.
    Database data(c.root / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
    EXPECT_GT(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Pre'").toInt(), 0);
}

// The default league from its grand final through the year end, the
// trades, the roll-over, the drafts and the new lists to the pre-season:
// the checker finds nothing at any step (but in the stand-in grand final's
// year).
TEST(SeasonCycle, EveryStepOfTheOffSeasonKeepsTheCareerSound) {
    auto c = killCareer(true);
    shortSeason(*c);
    const std::string standIn = std::to_string(c->firstYear) + ": ";
    const int pre = weekOf(buildCalendar(c->firstYear + 1), "Pre", 1);
    EXPECT_GT(playChecked(*c, c->firstYear + 1, pre, [&](const std::string& f) { return f.rfind(standIn, 0) == 0; }),
              pre);
}

}  // namespace
