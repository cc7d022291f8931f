// The crop and scouting as the career's weeks run them: the first Season
// week brings the crop and every club's board; each Season week's "Scout
// Players" sends the computer clubs' scouts, and then the user's form.
#include <gtest/gtest.h>

#include "career/PortalFixtures.h"
#include "career/tasks/RookieTasks.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/records/ClubRecordFile.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Reads the club's record from disk each time, so it reports what has been written, not what a
// running week holds in memory. Slot 0 is left out of the sum because prospects are counted from
// 1.
int visitsOf(const fs::path& rosterPath, const std::string& club) {
    const ClubRecord b = readClubRecord(clubRecordPath(rosterPath, club));
    int n = 0;
    for (std::size_t k = 1; k < kProspectEntries; ++k) n += b.prospectVisits[k];
    return n;
}

}  // namespace

TEST(RookieWeeks, TheFirstSeasonWeekBringsTheCropAndEachWeekItsScouts) {
    test::TempDir tmp;
    const BuiltCareer built = test::copyPortalCareer(tmp.path());
    installGameTableFiles(tmp.path() / "data");
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(built.careerRoot)).calendar;
    int firstSeason = 0;
    // Stops at the first Season week. With none in the calendar firstSeason stays 0 and the
    // assertion below fails; week 1 fails too, since the career has to be put in the week before
    // it.
    for (int w = 1; w <= kCalendarWeeks && firstSeason == 0; ++w) {
        if (calendar.weekPhases[static_cast<std::size_t>(w)] == SeasonPhase::Season) firstSeason = w;
    }
    ASSERT_GT(firstSeason, 1);
    // One week short of the season, so that a single Advance crosses into it and brings the crop.
    test::setStoredWeek(built.careerRoot, firstSeason - 1);

    WeekTaskTable taskTable = coreTasks();
    addRookieTasks(taskTable);
    int formsShown = 0;
    // Set after addRookieTasks so that this counter is the form in force. It counts the times the
    // user's half runs and sends no scouts of its own.
    taskTable.tasks[Task::ScoutPlayers].user = [&formsShown](WeekContext&) {
        ++formsShown;
        return true;
    };
    CareerState state;
    state.careerName = built.careerName;
    Settings settings;
    Random random(17);
    test::RecordingObserver observer;
    CareerWeek week(state, tmp.path(), settings, random, observer, taskTable);
    week.open();
    week.runTask(Task::Advance);
    ASSERT_EQ(state.seasonPhase, SeasonPhase::Season);

    const TeamListFile crop = loadRookieList(nullptr, state.rosterPath);
    // Slot 0 plus prospects 1 to 200, which is why a filled prospectNames[200] below shows a board
    // complete to its last place.
    ASSERT_EQ(crop.players.size(), 201u);
    std::vector<std::string> clubs;
    for (std::size_t i = 1; i + 1 < state.teamNames.size(); ++i) clubs.push_back(state.teamNames[i]);
    for (const std::string& club : clubs) {
        const ClubRecord b = readClubRecord(clubRecordPath(state.rosterPath, club));
        EXPECT_FALSE(b.prospectNames[200].empty()) << club;
        EXPECT_EQ(visitsOf(state.rosterPath, club), 0);
    }

    week.runTask(Task::ScoutPlayers);
    EXPECT_EQ(formsShown, 1);
    // The three visits are one week's scouting by a computer club. Cats is the user's club, whose
    // visits would come from the form, and the counter in its place makes none.
    for (const std::string& club : clubs) EXPECT_EQ(visitsOf(state.rosterPath, club), club == "Cats" ? 0 : 3) << club;

    // The next week's scouts go out again.
    week.runTask(Task::Advance);
    week.runTask(Task::ScoutPlayers);
    const std::string other = clubs[0] == "Cats" ? clubs[1] : clubs[0];
    // Visits add up in the club's record: 3 from the first week and 3 from this one.
    EXPECT_EQ(visitsOf(state.rosterPath, other), 6);
    EXPECT_EQ(visitsOf(state.rosterPath, "Cats"), 0);

    // A week whose visits committed but whose club records were not all
    // written when the program stopped: the next load writes them.
    ClubRecord committed = readClubRecord(clubRecordPath(state.rosterPath, other));
    committed.prospectVisits[1] = 3;
    const fs::path seasonData = state.careerFolder / kDataFolder / kSeasonDataDb;
    {
        Database db(seasonData);
        const std::vector<std::uint8_t> bytes = encodeClubRecord(committed);
        // The row holds a record that differs from the club's file in one entry, so the file can
        // only match it later if the load wrote it out. The enclosing block closes this connection
        // before the career is opened again.
        db.exec("INSERT INTO ScoutingFiles (Club, Bytes) VALUES (?1, CAST(?2 AS BLOB))",
                {other, std::string(bytes.begin(), bytes.end())});
    }
    CareerState reloadedState;
    reloadedState.careerName = built.careerName;
    CareerWeek reloaded(reloadedState, tmp.path(), settings, random, observer, taskTable);
    reloaded.open();
    EXPECT_EQ(readClubRecord(clubRecordPath(state.rosterPath, other)), committed);
    // The row goes once its file is written, leaving the next load nothing to repeat.
    EXPECT_EQ(Database(seasonData).scalar("SELECT COUNT(*) FROM ScoutingFiles").toInt(), 0);
}
