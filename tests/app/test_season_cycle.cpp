// A career played under crazy sim with the whole game's plug-ins through the
// year end and the new season's lists, stopped at every part of both and
// reloaded each time: it stays loadable and nothing is counted twice.
#include <gtest/gtest.h>

#include <memory>

#include "app/GamePlugins.h"
#include "career/ClubRecord.h"
#include "career/CareerWeek.h"
#include "career/CoachRecord.h"
#include "career/FullTimeFixtures.h"
#include "career/NewSeasonLists.h"
#include "career/PortalFixtures.h"
#include "career/SeasonCalendar.h"
#include "career/YearEnd.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

int weekOf(const SeasonCalendar& calendar, std::string_view phase, int round) {
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (calendar.weekPhases[i] == phase && calendar.weekRounds[i] == round) return w;
    }
    return 0;
}

struct Stop : std::runtime_error {
    Stop() : std::runtime_error("stopped") {}
};

// A new career of eighteen clubs of 24 players, with short quarters.
struct CycleCareer {
    test::TempDir tmp;
    Random random{5};
    Settings settings;
    WeekObserver silent;
    std::unique_ptr<CareerState> state;
    std::unique_ptr<CareerWeek> week;
    fs::path root;
    int firstYear = 0;
    // The part of the year end and of the roll-over to stop after next; each
    // stop is followed by a reload, so every part is stopped after once.
    int yearEndStop = 1;
    int listsStop = 1;
    int reloads = 0;

    CycleCareer() {
        const fs::path list = tmp.path() / kListsFolder / "league";
        int seed = 0;
        for (const std::string& club : leagueClubs()) test::writeCareerClub(list, club, seed += 40);
        NewCareer career;
        career.teamListName = "league";
        career.controlledTeam = "Cats";
        career.quarterLength = 5;
        Settings build;
        build.startYear = 2020;
        SilentCareerBuild quiet;
        root = buildCareer(tmp.path(), career, build, random, quiet, standardSeasonMakers()).careerRoot;
        SeasonRecord r = readSeasonRecord(seasonRecordPath(root));
        r.quarterLength = 1;  // the matches are played, only shorter
        writeSeasonRecord(seasonRecordPath(root), r);
        firstYear = r.year;
        open();
    }

    WeekPlugins plugins() {
        WeekPlugins p = gamePlugins();
        const WeekPlugins whole = p;
        p.yearEnd = [this, whole](WeekContext& ctx) {
            closeYear(ctx, whole, [this](int part) {
                if (part == yearEndStop) {
                    ++yearEndStop;
                    throw Stop();
                }
            });
        };
        p.jobs[Job::ProcessNewLists] = [this](WeekContext& ctx) {
            processNewLists(ctx, [this](int part) {
                if (part == listsStop) {
                    ++listsStop;
                    throw Stop();
                }
            });
        };
        return p;
    }

    // A fresh load, as after the program was killed.
    void open() {
        state = std::make_unique<CareerState>();
        state->careerName = "Career01";
        week = std::make_unique<CareerWeek>(*state, tmp.path(), settings, random, silent, plugins());
        for (;;) {
            try {
                week->open();
                break;
            } catch (const Stop&) {
                ++reloads;  // stopped again while finishing on load
            }
        }
        week->setCrazySim(true);
        week->simulateEntirePhase();
    }

    // Presses on under crazy sim until the week `until` of year `year`.
    void playUntil(int year, int until) {
        for (int turns = 0; turns < 20000; ++turns) {
            if (state->seasonYear > year || (state->seasonYear == year && state->weekIndex >= until)) return;
            try {
                if (!week->turn()) week->simulateEntirePhase();
            } catch (const Stop&) {
                ++reloads;
                open();
            }
        }
        FAIL() << "the career did not reach week " << until << " of " << year;
    }

    Database stats() const { return Database(root / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly); }
};

void expectNothingDoubled(CycleCareer& c, int seasonsClosed) {
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    EXPECT_EQ(r.year, c.firstYear + seasonsClosed);
    EXPECT_EQ(r.seasonNumber, 1 + seasonsClosed);
    for (int year = c.firstYear; year < c.firstYear + seasonsClosed; ++year) {
        Database archive(c.root / kHistoryFolder / yearDb(year), OpenMode::ReadOnly);
        EXPECT_EQ(archive.scalar("SELECT Sum(Flags) FROM AllCoachStats").toInt(), 1) << year;
        EXPECT_TRUE(fs::exists(c.root / kHistoryFolder / yearDataDb(year))) << year;
    }
    // One champion a club and season, at the season's place.
    for (const std::string& club : leagueClubs()) {
        const ClubRecord record = readClubRecord(clubRecordPath(c.root / kCurrentFolder / kListsFolder, club));
        ASSERT_TRUE(record.championHistory) << club;
        EXPECT_EQ(record.championHistory->size(), static_cast<std::size_t>(seasonsClosed + 1)) << club;
        for (int s = 1; s <= seasonsClosed; ++s) EXPECT_FALSE((*record.championHistory)[static_cast<std::size_t>(s)].empty());
    }
    // A club history never names one club twice in a row.
    Database history(c.root / kHistoryFolder / kPlayerHistoryDb, OpenMode::ReadOnly);
    for (RecordSet h = history.query("SELECT Name, team FROM AllPlayerStats"); !h.eof(); h.moveNext()) {
        const std::string team = h.getText("team");
        std::string last;
        for (std::size_t at = 0; at < team.size();) {
            const std::size_t bar = team.find('|', at);
            const std::string club = team.substr(at, bar - at);
            EXPECT_NE(club, last) << h.getText("Name") << ": " << team;
            last = club;
            at = bar == std::string::npos ? team.size() : bar + 1;
        }
    }
    // The roll-over ran once: no player twice, stats begin from nothing.
    Database stats = c.stats();
    EXPECT_EQ(stats.scalar("SELECT count(*) FROM (SELECT Name FROM Ratings GROUP BY Name HAVING count(*) > 1)").toInt(), 0);
    EXPECT_EQ(stats.scalar("SELECT count(*) FROM AllPlayerStats").toInt(), stats.scalar("SELECT count(*) FROM Ratings").toInt());
    EXPECT_EQ(readCoachRecord(coachRecordPath(c.root, r.userName)).seasons(), 1 + seasonsClosed);
}

// The finished season's last weeks, its year end and the new season's
// lists, stopped after every part; then the new season's first round.
TEST(SeasonCycle, AYearEndAndRollOverStoppedAtEveryPartFinishOnce) {
    CycleCareer c;
    // From the last home-and-away round, so the finals are drawn.
    test::setStoredWeek(c.root, weekOf(readSeasonRecord(seasonRecordPath(c.root)).calendar, "Season", 23));
    c.open();
    const int seasonRound1 = weekOf(buildCalendar(c.firstYear + 1), "Season", 1);
    c.playUntil(c.firstYear + 1, seasonRound1 + 1);
    EXPECT_EQ(c.yearEndStop, kCloseYearJobs + kNewYearParts + 1);
    EXPECT_EQ(c.listsStop, kNewListsParts + 1);
    expectNothingDoubled(c, 1);
    // The first round of the new season was played and scored.
    Database data(c.root / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
    EXPECT_GT(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Season'").toInt(), 0);
}

// Three whole seasons from the start of the pre-season.
TEST(SeasonCycleSoak, ThreeSeasonsUnderCrazySim) {
    CycleCareer c;
    c.playUntil(c.firstYear + 3, 1);
    expectNothingDoubled(c, 3);
}

}  // namespace
