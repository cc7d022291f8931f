#pragma once

// A season under crazy sim played in a child process that is killed
// (SIGKILL) at a seeded moment of its writes, again and again; after every kill the
// career is loaded as the program would (start-up tidy, then open) and must
// be sound: it opens, the checker finds nothing, no match is stored twice or
// missing, every database passes its full check and nothing staged is left.
// The season then ends with what the same season played through holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>

#include "app/CrashRecovery.h"
#include "app/SeasonCycleFixture.h"
#include "data/SeasonPhase.h"
#include "data/files/Staging.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/SettingsRecord.h"
#include "market/ContractResign.h"
#include "market/ResignPriority.h"
#include "support/CareerInvariants.h"
#include "support/CareerPlace.h"
#include "support/KilledChild.h"

namespace quendara::test {

// The career reaches week `week` of `year`.
inline bool reached(const CareerState& s, int year, int week) {
    return s.seasonYear > year || (s.seasonYear == year && s.weekIndex >= week);
}

// Presses on from a fresh load until the week; throws what stops it.
inline void playInChild(CycleCareer& c, int year, int week) {
    c.open();
    for (int turns = 0; turns < 20000; ++turns) {
        if (reached(*c.state, year, week)) return;
        if (!c.week->turn()) c.week->simulateEntirePhase();
    }
    throw std::runtime_error("the season did not end");
}

// A file's identity, size and times of change, with its journal's for a
// database (a replaced file is a new one).
using FileStamp = std::vector<std::tuple<std::uint64_t, std::int64_t, std::int64_t, std::int64_t>>;

inline FileStamp stampOf(const fs::path& file) {
    FileStamp stamp;
    const bool database = file.extension() == ".mdb";
    for (const char* tail : {"", "-journal", "-wal"}) {
        if (!database && *tail != '\0') break;
        fs::path p = file;
        p += tail;
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) {
            stamp.emplace_back(0, -1, 0, 0);
            continue;
        }
        stamp.emplace_back(st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                           st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec);
    }
    return stamp;
}

// When each database was last found sound: unchanged, it need not be
// checked again.
using DatabaseStamps = std::map<fs::path, FileStamp>;

// Nothing under a staging name in the game folder (nor, the career loaded,
// a staged file of a list), and every database of the career sound; with
// `checked`, only those changed since they were last found sound.
inline void expectSoundFiles(const fs::path& gameRoot, const fs::path& careerRoot, const std::string& when,
                             DatabaseStamps* checked = nullptr) {
    for (const auto& e : fs::recursive_directory_iterator(gameRoot)) {
        const fs::path& p = e.path();
        EXPECT_FALSE(isStagedLeftover(p.filename().string())) << when << ": " << p;
        EXPECT_FALSE(isPendingStageName(p.filename().string())) << when << ": " << p;
        const auto inCareer =
            std::mismatch(careerRoot.begin(), careerRoot.end(), p.begin(), p.end()).first == careerRoot.end();
        if (inCareer && e.is_regular_file() && p.extension() == ".mdb") {
            FileStamp stamp;
            if (checked != nullptr) {
                stamp = stampOf(p);
                const auto was = checked->find(p);
                if (was != checked->end() && was->second == stamp) continue;
            }
            try {
                Database db(p);
                const std::string verdict = db.scalar("PRAGMA integrity_check").toText();
                EXPECT_EQ(verdict, "ok") << when << ": " << p;
                if (checked != nullptr && verdict == "ok") (*checked)[p] = stamp;
            } catch (const std::exception& ex) {
                ADD_FAILURE() << when << ": " << p << ": " << ex.what();
            }
        }
    }
}

inline int fixtureMatches(const FixtureRound* round) {
    int n = 0;
    if (round == nullptr || !round->homeTeams) return 0;
    for (int i = 1; i <= round->slotCount(); ++i)
        if (!(*round->homeTeams)[static_cast<std::size_t>(i)].empty()) ++n;
    return n;
}

// No match stored twice; this week's stored matches are those the season
// record counts, and each earlier round of the phase has all its matches.
inline void expectMatchesOnce(const CycleCareer& c, const std::string& when) {
    Database data(c.root / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
    for (RecordSet rs = data.query("SELECT Type, Rnd, HomeTeam, AwayTeam, count(*) AS n FROM TeamResults "
                                   "GROUP BY Type, Rnd, HomeTeam, AwayTeam HAVING count(*) > 1");
         !rs.eof(); rs.moveNext())
        ADD_FAILURE() << when << ": " << rs.getText("Type") << " round " << rs.getInt("Rnd") << " "
                      << rs.getText("HomeTeam") << " v " << rs.getText("AwayTeam") << " stored " << rs.getInt("n")
                      << " times";
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    const auto w = static_cast<std::size_t>(r.weekIndex);
    const std::string phase(seasonPhaseName(r.calendar.weekPhases[w]));
    const int round = r.calendar.weekRounds[w];
    if (phase != "Pre" && phase != "Season" && phase != "Finals") return;
    const FixtureFile fixture = readFixtureFile(c.root / kCurrentFolder / "schedule" / kScheduleDataFile);
    const auto& rounds = phase == "Pre"      ? fixture.preseasonRounds
                         : phase == "Season" ? fixture.seasonRounds
                                             : fixture.finalsRounds;
    const auto stored = [&](int rnd) {
        return data.scalar("SELECT count(*) FROM TeamResults WHERE Type = ? AND Rnd = ?", {phase, rnd}).toInt();
    };
    EXPECT_EQ(stored(round), r.matchesPlayed) << when << ": " << phase << " round " << round;
    for (int earlier = phase == "Finals" ? 2 : 1; earlier < round; ++earlier) {
        if (phase == "Pre" && earlier > 4) break;
        EXPECT_EQ(stored(earlier), fixtureMatches(findRound(rounds, earlier)))
            << when << ": " << phase << " round " << earlier;
    }
}

// A career made with the same seed for each run.
inline std::unique_ptr<CycleCareer> killCareer(bool defaultLeague) {
    auto c = std::make_unique<CycleCareer>(defaultLeague, 14);
    c->yearEndStop = INT_MAX;  // only the kills stop this one
    c->listsStop = INT_MAX;
    return c;
}

// A season cut short for a quick run: from the grand final's week, its
// result stored, through the year end, the off-season's trades, drafts and
// new lists and the pre-season cup to the home-and-away round `toRound`.
struct SeasonSpan {
    int year = 0;  // the span ends at week `week` of `year`
    int week = 0;
    bool fromGrandFinal = false;
};

inline SeasonSpan shortSeason(CycleCareer& c, int toRound = 4) {
    c.makeRookieCrop();
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    const auto last = static_cast<std::size_t>(kCalendarWeeks);
    const WeekKind grandFinal{SeasonPhase::Finals, r.calendar.weekEvents[last], r.calendar.weekRounds[last]};
    setStoredWeek(c.root, kCalendarWeeks, static_cast<int>(weekTasks(grandFinal).size()) - 1);
    storeStandInGrandFinal(c.root);
    // The skipped season's re-signings: without them the contract roll-over
    // would leave clubs too few players to field a side. As the computer
    // clubs sign, in their priority order and no more than the re-signing
    // limit under contract for next season; the drafts fill the rest.
    {
        const fs::path current = c.root / kCurrentFolder;
        const fs::path lists = current / kListsFolder;
        Database stats(current / kDataFolder / kSeasonStatsDb);
        for (const std::string& club : leagueClubs()) {
            int signedNext = countListPlayers(stats, club, false);
            std::set<std::string> resigned;
            for (const std::string& name : resignPriority(current, lists, club, Settings{}.rookieListFactor)) {
                if (signedNext >= kResignLimit) break;
                if (name.empty()) continue;
                if (stats.scalar("SELECT Contract FROM Ratings WHERE Name = ?", {name}).toInt() != 1) continue;
                stats.exec("UPDATE Ratings SET Contract = 2 WHERE Name = ?", {name});
                resigned.insert(name);
                ++signedNext;
            }
            TeamListFile list = readTeamList(nullptr, lists, club);
            for (std::size_t i = 1; i < list.players.size(); ++i)
                if (resigned.contains(list.players[i].name)) list.players[i].contract = 2;
            writeTeamList(nullptr, lists, club, list);
        }
    }
    SeasonRecord played = readSeasonRecord(seasonRecordPath(c.root));
    played.matchesPlayed = 1;
    writeSeasonRecord(seasonRecordPath(c.root), played);
    c.open();
    return {c.firstYear + 1, weekOf(buildCalendar(c.firstYear + 1), "Season", toRound), true};
}

// A whole season from the new career's first week to the next year's.
inline SeasonSpan wholeSeason(const CycleCareer& c) { return {c.firstYear + 1, c.state->weekIndex, false}; }

// Through the off-season's trades, new lists and drafts the lists may run
// over, a line-up name a player traded away and a roster file still hold
// players whose contracts ended until the new lists: played through, the
// same.
// The lists are checked whole again from the pre-season on.
inline bool listsUnsettled(const fs::path& root) {
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(root));
    return r.calendar.weekPhases[static_cast<std::size_t>(r.weekIndex)] == SeasonPhase::Off;
}

inline bool listFault(const std::string& f) {
    return f.find(" on the current list") != std::string::npos || f.find(" players listed") != std::string::npos ||
           f.find("in the line-up is not on the list") != std::string::npos ||
           f.find("is in the roster file but not the club's in Ratings") != std::string::npos;
}

inline int weeksPlayed(const CareerPlace& p) { return std::get<0>(p) * kCalendarWeeks + std::get<1>(p); }

// What the end of the span holds played through or killed: the checker
// finds nothing (but in the stand-in grand final's year), the year end ran
// once; a whole season archived every home-and-away match of the fixture
// once and the ladder counts each twice.
inline void expectSpanEnded(const CycleCareer& c, const SeasonSpan& span, int seasonMatches) {
    const std::string standIn = std::to_string(c.firstYear) + ": ";
    for (const std::string& f : checkCareerInvariants(c.root))
        if (!span.fromGrandFinal || f.rfind(standIn, 0) != 0) ADD_FAILURE() << "at the end: " << f;
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    EXPECT_EQ(r.year, span.year);
    EXPECT_EQ(r.weekIndex, span.week);
    EXPECT_EQ(r.seasonNumber, 2);
    EXPECT_EQ(readCoachRecord(coachRecordPath(c.root, r.userName)).seasons(), 2);
    expectMatchesOnce(c, "at the end");
    if (span.fromGrandFinal) return;
    Database data(c.root / kHistoryFolder / yearDataDb(c.firstYear), OpenMode::ReadOnly);
    EXPECT_EQ(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Season'").toInt(), seasonMatches);
    EXPECT_GT(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Pre'").toInt(), 0);
    EXPECT_GT(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Finals'").toInt(), 0);
    EXPECT_EQ(data.scalar("SELECT count(*) FROM (SELECT 1 FROM TeamResults GROUP BY Type, Rnd, HomeTeam, AwayTeam "
                          "HAVING count(*) > 1)")
                  .toInt(),
              0);
    EXPECT_EQ(data.scalar("SELECT COALESCE(SUM(Played), 0) FROM LadderNormal").toInt(), 2 * seasonMatches);
}

// What a killed career is checked for once loaded: faults the league starts
// with are its own, not a kill's; so are those of the stand-in grand
// final's year.
struct KillChecks {
    std::vector<std::string> shipped;
    std::string standIn;
    bool fromGrandFinal = false;
    DatabaseStamps* stamps = nullptr;  // check only the databases changed since

    KillChecks(const CycleCareer& c, const SeasonSpan& span)
        : shipped(checkCareerInvariants(c.root)),
          standIn(std::to_string(c.firstYear) + ": "),
          fromGrandFinal(span.fromGrandFinal) {}

    bool excused(const std::string& f) const {
        return std::find(shipped.begin(), shipped.end(), f) != shipped.end() ||
               (fromGrandFinal && f.rfind(standIn, 0) == 0);
    }

    // Loads the career as the program does after a kill and checks it;
    // false when it did not load or a check failed.
    bool loadSound(CycleCareer& c, const std::string& when) {
        using KillClock = std::chrono::steady_clock;
        const auto began = KillClock::now();
        recoverGameFolder(GameFolder(c.tmp.path()));
        try {
            c.open();
        } catch (const std::exception& e) {
            ADD_FAILURE() << when << ": the career did not load: " << e.what();
            return false;
        }
        const auto opened = KillClock::now();
        const bool listsOpen = listsUnsettled(c.root);
        for (const std::string& f : checkCareerInvariants(c.root))
            if (!excused(f) && !(listsOpen && listFault(f))) ADD_FAILURE() << when << ": " << f;
        expectMatchesOnce(c, when);
        const auto checked = KillClock::now();
        expectSoundFiles(c.tmp.path(), c.root, when, stamps);
        const auto seconds = [](auto d) { return std::chrono::duration<double>(d).count(); };
        lastTimes = {seconds(opened - began), seconds(checked - opened), seconds(KillClock::now() - checked)};
        return !::testing::Test::HasFailure();
    }
    std::array<double, 3> lastTimes{};  // seconds to load, check the career and its files
};

inline int seasonMatchesOf(const CycleCareer& c) {
    int n = 0;
    const FixtureFile fixture = readFixtureFile(c.root / kCurrentFolder / "schedule" / kScheduleDataFile);
    for (int r = 1; r <= c.state->seasonLength; ++r) n += fixtureMatches(findRound(fixture.seasonRounds, r));
    return n;
}

// Plays the span in child processes killed at seeded random moments of
// their writes until it ends, the career loaded and checked after every
// kill; returns the kills. The number of moments to a kill follows the pace
// of the weeks so that the kills spread over the span, one or more a week,
// wherever a step writes much.
inline int playKilled(CycleCareer& c, const SeasonSpan& span, std::uint64_t seed) {
    const int seasonMatches = seasonMatchesOf(c);
    KillChecks checks(c, span);
    std::mt19937_64 draws(seed);
    std::uniform_real_distribution<double> spread(0.0, 2.0);
    double meanMoments = 40;
    CareerPlace before = placeOf(c.root);
    std::set<CareerPlace> killedAt;
    int kills = 0;
    for (int runs = 0; runs < 2000; ++runs) {
        const long at = std::max(1L, std::lround(meanMoments * spread(draws)));
        const ChildRun run = runKilledAt([&] { playInChild(c, span.year, span.week); }, killAt("any", at));
        const std::string when = "kill " + std::to_string(kills + 1) + " in week " +
                                 std::to_string(std::get<1>(before)) + " of " + std::to_string(std::get<0>(before));
        EXPECT_FALSE(run.failed) << when;
        if (run.failed) return kills;
        if (run.killed) ++kills;
        if (!checks.loadSound(c, when)) return kills;
        if (!run.killed) break;
        const CareerPlace now = placeOf(c.root);
        killedAt.insert(now);
        // Nothing kept: the step under way writes more than the kills allow.
        // A week or more at once: the kills come too seldom.
        if (now == before) {
            meanMoments *= 1.5;
        } else if (weeksPlayed(now) - weeksPlayed(before) >= 1) {
            meanMoments = std::max(meanMoments * 0.6, 4.0);
        }
        before = now;
    }
    EXPECT_TRUE(reached(*c.state, span.year, span.week)) << "the killed span did not end";
    expectSpanEnded(c, span, seasonMatches);
    std::printf("%d kills at %zu places\n", kills, killedAt.size());
    return kills;
}

// A kill aimed at one kind of step: once the career on the disk has
// reached `at`, the child dies at a seeded one of the next `upTo` moments of
// `kind` (commits, writes, renames: data/files/WriteMoments.h). `times` kills in
// a row: the later ones find the career past the aim and land at new
// moments of the steps after.
struct KillAim {
    std::string what;
    int times = 1;
    StepAim at;
    long upTo = 1;
    std::string kind = "any";
};

// Plays the span in the program `player` (season_player) killed at each aim
// in turn, the career loaded and checked after every kill, and the rest of
// it played through here; returns the kills. The same seed kills at the
// same moments, on any machine.
inline int playKilledAt(CycleCareer& c, const SeasonSpan& span, const std::vector<KillAim>& aims, std::uint64_t seed,
                        const std::string& player) {
    const int seasonMatches = seasonMatchesOf(c);
    DatabaseStamps stamps;
    KillChecks checks(c, span);
    checks.stamps = &stamps;
    std::mt19937_64 draws(seed);
    int kills = 0;
    for (const KillAim& aim : aims)
        for (int time = 0; time < aim.times; ++time) {
            const long at = std::uniform_int_distribution<long>(1, aim.upTo)(draws);
            std::vector<std::string> args = {player,
                                             c.tmp.path().string(),
                                             c.state->careerName,
                                             std::to_string(span.year),
                                             std::to_string(span.week),
                                             std::to_string(seed + static_cast<std::uint64_t>(kills))};
            for (std::string& a : aim.at.args()) args.push_back(std::move(a));
            const ChildRun run = runProgramKilledAt(args, killAt(aim.kind, at));
            const std::string when = "kill " + std::to_string(kills + 1) + " (" + aim.what + ", " + aim.kind +
                                     " moment " + std::to_string(at) + ")";
            EXPECT_TRUE(run.killed) << when << ": the child ended first";
            EXPECT_FALSE(run.failed) << when;
            if (run.failed) return kills;
            if (run.killed) ++kills;
            const auto [y, w, step, matches, jobs] = placeOf(c.root);
            if (!checks.loadSound(c, when)) return kills;
            std::printf(
                "%-60s killed at %d week %2d step %2d matches %d jobs %2d; %4.1f s to load, "
                "%4.1f s to check the career, %4.1f s its files\n",
                when.c_str(), y, w, step, matches, jobs, checks.lastTimes[0], checks.lastTimes[1], checks.lastTimes[2]);
            std::fflush(stdout);
        }
    c.playUntil(span.year, span.week);
    expectSpanEnded(c, span, seasonMatches);
    return kills;
}

// The kills aimed at each kind of step of the short season from `year`'s
// grand final.
inline std::vector<KillAim> shortSeasonAims(int year) {
    const int next = year + 1;
    const SeasonCalendar calendar = buildCalendar(next);
    const auto event = [&](std::string_view e) { return weekWithEvent(calendar, e); };
    const int preRound = weekOf(calendar, "Pre", 1);
    const int round = weekOf(calendar, "Season", 1);
    // A year end once begun is finished by the next load: one kill in it.
    return {
        {.what = "a load in the grand final's week", .at = {.year = year, .week = kCalendarWeeks}, .upTo = 20},
        {.what = "the year end's archive", .at = {.year = year, .week = kCalendarWeeks, .yearEndParts = 5}, .upTo = 30},
        {.what = "the new year's first week", .times = 3, .at = {.year = next, .week = 1, .step = 1}, .upTo = 50},
        {.what = "the trades",
         .times = 5,
         .at = {.year = next, .week = event("Start of Off-Season/Trade Week"), .step = 2},
         .upTo = 90},
        {.what = "the re-signings",
         .times = 4,
         .at = {.year = next, .week = event("Last Week to Sign Players Coming Out of Contract"), .step = 1},
         .upTo = 53},
        {.what = "the national draft",
         .times = 4,
         .at = {.year = next, .week = event("National Draft"), .step = 1},
         .upTo = 10},
        {.what = "the pre-season draft",
         .times = 4,
         .at = {.year = next, .week = event("Preseason and Rookie Drafts"), .step = 1},
         .upTo = 50},
        {.what = "the new lists", .times = 5, .at = {.year = next, .week = event(kChristmasWeek1)}, .upTo = 30},
        {.what = "a pre-season cup round", .times = 8, .at = {.year = next, .week = preRound, .step = 2}, .upTo = 55},
        {.what = "a home-and-away round", .times = 10, .at = {.year = next, .week = round, .step = 2}, .upTo = 55},
        {.what = "the reserves' round", .times = 5, .at = {.year = next, .week = round, .step = 3}, .upTo = 40},
    };
}

}  // namespace quendara::test
