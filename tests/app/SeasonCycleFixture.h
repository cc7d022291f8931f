#pragma once

// A career played under crazy sim with the whole game's week tasks, stopped
// at every part of its first year end and new season's lists and reloaded
// each time, and the checks that nothing was counted twice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "career/FullTimeFixtures.h"
#include "career/PortalFixtures.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/lists/NewSeasonLists.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/round/MatchRound.h"
#include "career/season/YearEnd.h"
#include "career/tasks/CareerWeek.h"
#include "career/tasks/GameTasks.h"
#include "career/week/WeekTasks.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/db/Database.h"
#include "editors/factory/DefaultLeague.h"
#include "support/MatchFixtures.h"
#include "support/OvalRounds.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

namespace quendara::test {

namespace fs = std::filesystem;

inline int weekOf(const SeasonCalendar& calendar, std::string_view phase, int round) {
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (seasonPhaseName(calendar.weekPhases[i]) == phase && calendar.weekRounds[i] == round) return w;
    }
    return 0;
}

inline int weekWithEvent(const SeasonCalendar& calendar, std::string_view event) {
    for (int w = 1; w <= kCalendarWeeks; ++w)
        if (calendar.weekEvents[static_cast<std::size_t>(w)] == event) return w;
    return 0;
}

// Changes a career's season record in place.
inline void editSeasonRecord(const fs::path& careerRoot, const std::function<void(SeasonRecord&)>& edit) {
    SeasonRecord r = readSeasonRecord(seasonRecordPath(careerRoot));
    edit(r);
    writeSeasonRecord(seasonRecordPath(careerRoot), r);
}

// A grand final stored for a season skipped to its last week, as a full
// time stores one, so that the career's files agree on it: the result
// (the Cats beat the Blues 100 to 50), its votes, crowd and leaders, a game
// for 22 of each club in the season's and the career's totals, the
// fixture's grand final and the coach's win.
inline void storeStandInGrandFinal(const fs::path& careerRoot) {
    const fs::path data = careerRoot / kCurrentFolder / kDataFolder;
    {
        Database results(data / kSeasonDataDb);
        results.exec(
            "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal) "
            "VALUES ('Finals', 5, 'Cats', 'Blues', 100, 50)");
        results.exec("INSERT INTO Votes (Type, Rnd, HomeTeam, AwayTeam) VALUES ('GF', 5, 'Cats', 'Blues')");
        results.exec("INSERT INTO Crowds (Type, Rnd, HomeTeam, AwayTeam) VALUES ('Finals', 5, 'Cats', 'Blues')");
        results.exec("INSERT INTO best (Type, Rnd) VALUES ('Finals', 5)");
    }
    Database stats(data / kSeasonStatsDb);
    Database history(careerRoot / kHistoryFolder / kPlayerHistoryDb);
    for (const char* club : {"Cats", "Blues"}) {
        std::vector<std::string> played;
        for (RecordSet r =
                 stats.query("SELECT Name FROM AllPlayerStats WHERE team = ? ORDER BY rowid LIMIT 22", {club});
             !r.eof(); r.moveNext())
            played.push_back(r.getText("Name"));
        for (const std::string& name : played)
            for (Database* db : {&stats, &history})
                db->exec("UPDATE AllPlayerStats SET Games = Games + 1 WHERE Name = ?", {name});
    }
    // The fixture draws it.
    const fs::path fixtureFile = careerRoot / kCurrentFolder / "schedule" / kScheduleDataFile;
    FixtureFile fixture = readFixtureFile(fixtureFile);
    FixtureRound* final = findRound(fixture.finalsRounds, 5);
    ASSERT_TRUE(final != nullptr && final->slotCount() >= 1) << "no grand final in the fixture";
    (*final->homeTeams)[1] = "Cats";
    (*final->awayTeams)[1] = "Blues";
    writeFixtureFile(fixtureFile, fixture);
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(careerRoot));
    CoachRecord coach = readCoachRecord(coachRecordPath(careerRoot, r.userName));
    auto& wins = coach.seasonItems[2][static_cast<std::size_t>(r.seasonNumber - 1)];
    wins = static_cast<std::int16_t>(wins + 1);
    writeCoachRecord(coachRecordPath(careerRoot, r.userName), coach);
}

struct CycleStop : std::runtime_error {
    CycleStop() : std::runtime_error("stopped") {}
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

    // The default league's full lists when `defaultLeague`, else a small
    // list of 24 players and `reserves` more a club.
    explicit CycleCareer(bool defaultLeague = false, int reserves = 16) {
        installGameTableFiles(tmp.path() / kDataFolder);
        // A game folder holds its settings file, as start-up installs it.
        installFactorySettings(tmp.path());
        if (defaultLeague) installDefaultLeague(GameFolder(tmp.path()));
        const fs::path list = tmp.path() / kListsFolder / "league";
        int seed = 0;
        // Fit players of every line, so the computer can pick each club.
        static const std::array<const char*, 24> kLines = {
            "Forward Fifty", "Forward Fifty", "Forward",    "Forward", "Forward", "Forward", "Center",  "Center",
            "Center",        "Center",        "Center",     "Center",  "Center",  "Back",    "Back",    "Back",
            "Back",          "Back Fifty",    "Back Fifty", "Ruck",    "Ruck",    "Center",  "Forward", "Back"};
        for (const std::string& club : leagueClubs()) {
            if (defaultLeague) break;
            test::writeCareerClub(list, club, seed += 40);
            TeamListFile roster = readTeamList(nullptr, list, club);
            // Enough players to field a side through injuries and suspensions.
            for (int n = 1; n <= reserves; ++n) {
                PlayerRecord extra = roster.players[static_cast<std::size_t>(n)];
                extra.firstName = club;
                extra.surname = "Reserve" + std::to_string(n);
                extra.name = extra.firstName + " " + extra.surname;
                extra.pno = static_cast<std::int16_t>(60 + n);
                roster.players.push_back(extra);
            }
            for (std::size_t i = 0; i < roster.players.size(); ++i) {
                PlayerRecord& p = roster.players[i];
                p.available = -1;
                p.preferredPos = StoredPosition::fromText(kLines[i % kLines.size()]);
                p.contract = 9;  // no drafts refill the lists yet: nobody leaves
                if (p.injuries.empty()) p.injuries = {InjuryEntry{}};
                if (p.reports.empty()) p.reports = {ReportEntry{}};
            }
            writeTeamList(nullptr, list, club, roster);
            writeClubTexts(list / club, club, club, roster);
        }
        NewCareer career;
        career.teamListName = defaultLeague ? std::string(kDefaultRosterList) : "league";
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

    WeekTaskTable taskTable() {
        WeekTaskTable p = gameTasksWithOvalRounds();
        const WeekTaskTable whole = p;
        p.yearEnd = [this, whole](WeekContext& ctx) {
            closeYear(ctx, whole, [this](int part) {
                if (part == yearEndStop) {
                    ++yearEndStop;
                    throw CycleStop();
                }
            });
        };
        p.jobs[Job::ProcessNewLists] = [this](WeekContext& ctx) {
            processNewLists(ctx, [this](int part) {
                if (part == listsStop) {
                    ++listsStop;
                    throw CycleStop();
                }
            });
        };
        return p;
    }

    // The rookie crop a season's first round makes, for a run that skips
    // to its end: the drafts refuse to start without one.
    void makeRookieCrop() {
        WeekContext ctx{*state, tmp.path(), settings, random, silent};
        gameTasks().jobs.at(Job::GenerateRooks)(ctx);
    }

    // A fresh load, as after the program was killed.
    void open() {
        state = std::make_unique<CareerState>();
        state->careerName = "Career01";
        week = std::make_unique<CareerWeek>(*state, tmp.path(), settings, random, silent, taskTable());
        for (;;) {
            try {
                week->open();
                break;
            } catch (const CycleStop&) {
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
            } catch (const CycleStop&) {
                ++reloads;
                open();
            } catch (const std::exception& e) {
                FAIL() << "week " << state->weekIndex << " of " << state->seasonYear << ": " << e.what();
            }
        }
        FAIL() << "the career did not reach week " << until << " of " << year;
    }

    Database stats() const {
        return Database(root / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    }
};

inline void expectNothingDoubled(CycleCareer& c, int seasonsClosed) {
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
        for (int s = 1; s <= seasonsClosed; ++s)
            EXPECT_FALSE((*record.championHistory)[static_cast<std::size_t>(s)].empty());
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
    EXPECT_EQ(stats.scalar("SELECT count(*) FROM (SELECT Name FROM Ratings GROUP BY Name HAVING count(*) > 1)").toInt(),
              0);
    EXPECT_EQ(stats.scalar("SELECT count(*) FROM AllPlayerStats").toInt(),
              stats.scalar("SELECT count(*) FROM Ratings").toInt());
    // The new season's lists give the coach record its new season: until
    // they run in the year's Christmas week it holds the closed seasons only.
    const int listsWeek = weekWithEvent(r.calendar, kChristmasWeek1);
    const int coachSeasons = r.weekIndex > listsWeek ? 1 + seasonsClosed : seasonsClosed;
    EXPECT_EQ(readCoachRecord(coachRecordPath(c.root, r.userName)).seasons(), coachSeasons)
        << "week " << r.weekIndex << ", the new lists in week " << listsWeek;
}

}  // namespace quendara::test
