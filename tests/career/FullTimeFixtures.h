/*
 * Builds one career on disk per test program and gives each test a copy of its own to change. Club
 * rosters are written first, buildCareer makes a career of them, and the fixture copies that and
 * sets the phase and round of its current week. Matches load their teams from the copied lists,
 * with line-ups named by the same rule as the rosters, so both sides of the lookup agree.
 */
#pragma once

// A new career of eighteen clubs of 24 players each (a Sam O'Brien and a
// "Drop Table" among the Blues) and matches between its clubs, with
// figures set by hand or played by the engine.

#include <filesystem>
#include <fstream>
#include <string>

#include "CareerFixtures.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "support/FixtureKind.h"
#include "support/MatchFixtures.h"
#include "support/TempDir.h"

namespace quendara::test {

// Rosters and line-ups both take their names from here, with n counted from 1. Cats 5 is "Cats
// Player5", while Blues 3 and 4 have names without the club in them.
inline std::string careerPlayerName(const std::string& club, int n) {
    if (club == "Blues" && n == 3) return "Sam O'Brien";
    if (club == "Blues" && n == 4) return "Drop Table";
    return club + " Player" + std::to_string(n);
}

// Each player gets seedBase + n as his own seed. The caller steps the base by 40, more than the 24
// players, so the ranges never meet: the first club uses 41 to 64, the second 81 to 104.
inline void writeCareerClub(const std::filesystem::path& listFolder, const std::string& club, int seedBase) {
    std::filesystem::create_directories(listFolder / club);
    TeamListFile list = newTeamList();
    for (int n = 1; n <= 24; ++n) {
        const std::string name = careerPlayerName(club, n);
        // Splits at the first space, which each name from careerPlayerName has: "Sam O'Brien"
        // gives "Sam" and "O'Brien".
        const auto space = name.find(' ');
        PlayerRecord p = rosterPlayer(club, name.substr(0, space), name.substr(space + 1), seedBase + n);
        p.lineupType = "n";
        p.dob = oleFromYmd(2000, 3, 1);
        p.potential = 60;
        list.players.push_back(p);
    }
    writeTeamList(nullptr, listFolder, club, list);
    // Comes after the loop because the text files take their names from the finished list.
    writeClubTexts(listFolder / club, club, club, list);
}

inline LineupNames careerLineup(const std::string& club) {
    LineupNames names;
    // Slot 0 holds player 1. The names match the roster only while kLineupSlots is no more than
    // the 24 players written per club.
    for (int i = 0; i < kLineupSlots; ++i) names[static_cast<std::size_t>(i)] = careerPlayerName(club, i + 1);
    return names;
}

struct FullTimeCareer {
    TempDir tmp;
    std::filesystem::path root;  // season/Career01
    Settings config = factoryConfig();

    // The career is built once per test program and copied for each test.
    static const std::filesystem::path& builtCareer() {
        // Static like the path below, and declared before it, because the built career lives
        // inside this folder and is copied from it for as long as tests run.
        static TempDir folder;
        static const std::filesystem::path built = [] {
            const std::filesystem::path list = folder.path() / kListsFolder / "league";
            int seed = 0;
            for (const std::string& club : leagueClubs()) writeCareerClub(list, club, seed += 40);
            NewCareer career;
            career.teamListName = "league";
            career.controlledTeam = "Cats";
            career.userName = "Sam O'Brien";
            Settings settings;
            settings.startYear = 2020;
            Random random(3);
            SilentCareerBuild silent;
            // The fixture maker keeps a reference to this, so it has to outlive the buildCareer
            // call; the requests it gathers are not used.
            FixtureCalls calls;
            return buildCareer(folder.path(), career, settings, random, silent, stubSeasonMakers(calls)).careerRoot;
        }();
        return built;
    }

    explicit FullTimeCareer(const std::string& phase = "Season", int round = 3) {
        root = tmp.path() / "Career01";
        // The target does not exist yet, so the career's contents land directly in root. The copy
        // must come before setWeek, which reads the season record from there.
        std::filesystem::copy(builtCareer(), root, std::filesystem::copy_options::recursive);
        setWeek(phase, round);
    }

    SeasonRecord season() const { return readSeasonRecord(seasonRecordPath(root)); }
    void setWeek(const std::string& phase, int round) {
        SeasonRecord s = season();
        // Only the calendar entry of the current week is rewritten and weekIndex stays:
        // setWeek("Finals", 5) turns the present week into round 5 of the finals.
        s.calendar.weekPhases[static_cast<std::size_t>(s.weekIndex)] = parseSeasonPhase(phase).value();
        s.calendar.weekRounds[static_cast<std::size_t>(s.weekIndex)] = static_cast<std::int16_t>(round);
        writeSeasonRecord(seasonRecordPath(root), s);
    }
    std::filesystem::path lists() const { return root / kCurrentFolder / kListsFolder; }
    Database stats() const { return Database(root / kCurrentFolder / kDataFolder / kSeasonStatsDb); }
    Database data() const { return Database(root / kCurrentFolder / kDataFolder / kSeasonDataDb); }
    // The history lies directly under the career root, not in the current folder as the two season
    // databases do.
    Database history() const { return Database(root / kHistoryFolder / kPlayerHistoryDb); }

    // Blues at home to Cats, loaded from the career's lists, figures 0.
    MatchState match(Kind kind = MatchStage::Season, const std::string& home = "Blues",
                     const std::string& away = "Cats") const {
        MatchState s;
        s.club(Side::Team1) = home;
        s.club(Side::Team2) = away;
        s.stage = kind.stage;
        s.coaching = kind.coaching;
        // Fixed, whatever phase the constructor stored or stage the kind carries; a test that
        // needs another sets it on the returned state.
        s.seasonPhase = SeasonPhase::Season;
        s.matchQuarterLength = 20;
        s.matchDate = oleFromYmd(2020, 4, 4);
        loadTeam(s, Side::Team1, readTeamList(nullptr, lists(), home), careerLineup(home), config);
        loadTeam(s, Side::Team2, readTeamList(nullptr, lists(), away), careerLineup(away), config);
        return s;
    }
};

// Sets a side's score by quarter: goals and behinds at the end of quarters
// 1..3 and at full time.
inline void setScore(MatchState& s, Side side, std::array<Score, 4> atEnds) {
    TeamState& t = s.team(side);
    // atEnds counts from 0 and the quarters from 1: atEnds[0] goes to quarter 1, and element 0 of
    // scoreAtQuarterEnd is left alone.
    for (int q = 1; q <= 3; ++q)
        t.scoreAtQuarterEnd[static_cast<std::size_t>(q)] = atEnds[static_cast<std::size_t>(q - 1)];
    // Full time is kept twice, as the end of quarter 4 and as the running score, and both must
    // agree.
    t.scoreAtQuarterEnd[4] = atEnds[3];
    t.score = atEnds[3];
}

}  // namespace quendara::test
