/*
 * Walks each club's rated players, updates their roster entries in memory and stores rosters, club
 * records and odds as one week step. updateTeamManagement lets the develop hook work on a club's
 * list, then, outside the Off phase, passes each rated player found on it to manageListedPlayer,
 * which calls applyInjuredList where the club's list is managed here. The encoded files are
 * gathered, listed in the transaction beside the step's mark, and written to disk after the
 * commit. One mood state is handed from player to player across the clubs.
 */
#include "career/week/TeamManagement.h"

#include "career/fixture/LadderOrder.h"

#include <algorithm>
#include <optional>

#include "career/records/CareerClubRecords.h"
#include "career/week/WeekRatings.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Part of the key that marks the week's pass as done; with another text, marks already stored
// would no longer match and a finished week would run again.
constexpr const char* kStep = "TeamManagement";

// An empty club name never matches, even if the list holds an empty entry.
bool has(const std::vector<std::string>& clubs, const std::string& club) {
    return !club.empty() && std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

// Searches from slot 1, as slot 0 is not counted as a player. The pointer leads into the list's
// own vector and holds only until that vector is resized; nullptr means nobody has the type.
PlayerRecord* firstOfType(TeamListFile& list, std::string_view type) {
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        if (list.players[i].lineupType == type) return &list.players[i];
    }
    return nullptr;
}

// Leaves one empty entry in each column, so level-ups appended later start at index 1 and the
// three columns stay level.
void clearLog(LevelUpLog& log) {
    log.names = std::vector<std::string>(1);
    log.teams = std::vector<std::string>(1);
    log.levels = std::vector<std::string>(1);
}

}  // namespace

// Works in two directions. A player goes on the list when an injury is longer than 60 (61 counts,
// 60 does not) and a rookie "r" can become "pr" in his place; a listed one comes off when his
// weeks are 0 and no injury still has an effect. The weeks are only set and tested here, not
// counted down.
void applyInjuredList(TeamListFile& list, std::size_t index) {
    PlayerRecord& p = list.players[index];
    const auto longInjury =
        std::any_of(p.injuries.begin(), p.injuries.end(), [](const InjuryEntry& e) { return e.injuryLength > 60; });
    if (p.onInjuredList == 0 && p.lineupType != "r" && longInjury) {
        // His place on the list goes to the first rookie; with none he stays.
        PlayerRecord* rookie = firstOfType(list, "r");
        if (rookie == nullptr) return;
        rookie->lineupType = "pr";
        PlayerRecord& q = list.players[index];
        q.onInjuredList = -1;
        q.injuredListWeeks = 8;
        // The new type keeps where he came from: "n" becomes "in" and "v" becomes "iv", and the
        // way back below reverses it. Other types stay as they are.
        if (q.lineupType == "n")
            q.lineupType = "in";
        else if (q.lineupType == "v")
            q.lineupType = "iv";
        return;
    }
    const auto effect =
        std::any_of(p.injuries.begin(), p.injuries.end(), [](const InjuryEntry& e) { return e.injuryEffect > 0; });
    if (p.onInjuredList != 0 && p.injuredListWeeks == 0 && !effect) {
        p.onInjuredList = 0;
        if (p.lineupType == "iv")
            p.lineupType = "v";
        else if (p.lineupType == "in")
            p.lineupType = "n";
        // The extra place is given up again: the first "pr" in list order turns back into "r", and
        // he need not be the rookie promoted for this player.
        if (PlayerRecord* promoted = firstOfType(list, "pr")) promoted->lineupType = "r";
    }
}

int manageListedPlayer(TeamListFile& list, std::size_t index, ManagedWeek& week, Random& random) {
    const SeasonPhase phase = week.mood.phase;
    int penalty = 0;
    {
        PlayerRecord& p = list.players[index];
        const bool moodWeek =
            phase == SeasonPhase::Season || phase == SeasonPhase::Finals || phase == SeasonPhase::Break;
        if (moodWeek && p.mood != kMoodWaiting) {
            // The overall goes in times ten as a whole number, so 7.8 becomes 78.
            p.mood = static_cast<std::int16_t>(updateMood(p.mood, cint(p.overall * 10.0), p.contract, p.salary,
                                                          p.pendingContract, week.ladderPosition, p.lineupType,
                                                          week.mood, random));
        }
        if (phase != SeasonPhase::Break) {
            // The flag is rebuilt from the reports on each pass, so it falls away once no report
            // has weeks left.
            p.suspended = 0;
            int weeksLeft = 0;
            for (ReportEntry& r : p.reports) {
                // Reports at 0 are served or closed and those at -1 still wait for their hearing,
                // so neither counts.
                if (r.reportWeeks <= 0) continue;
                // Weeks are served only when the club plays, and running reports are served side
                // by side. Reports of 3 and 1 drop to 2 and 0 in a playing week: he stays
                // suspended and the penalty is 7 * 2 = 14. In a week without a match they stay,
                // and it is 7 * 3 = 21.
                if (week.clubPlays) r.reportWeeks = static_cast<std::int16_t>(r.reportWeeks - 1);
                if (r.reportWeeks > 0) {
                    p.available = 0;
                    p.suspended = -1;
                    weeksLeft = std::max<int>(weeksLeft, r.reportWeeks);
                }
            }
            penalty = 7 * weeksLeft;
            if (p.suspended == 0 && p.injured == 0) p.available = -1;
        }
    }
    if (week.manageInjuredList) applyInjuredList(list, index);
    return penalty;
}

std::vector<std::string> ladderOrder(Database& seasonData) { return ladderClubs(seasonData); }

std::vector<FileToWrite> savePlim(const fs::path& rosterFolder, const std::vector<std::string>& clubs,
                                  const std::vector<LevelUp>& levelUps) {
    std::vector<LevelUp> rows = levelUps;
    // Byte order of the club's text, as the log has always been sorted.
    std::stable_sort(rows.begin(), rows.end(), [](const LevelUp& a, const LevelUp& b) { return a.team < b.team; });
    std::vector<FileToWrite> files;
    for (const std::string& club : clubs) {
        const fs::path file = clubRecordPath(rosterFolder, club);
        ClubRecord record = readClubRecord(file);
        // Emptied even for a club without level-ups, or last week's rows would stay in its record.
        clearLog(record.levelUps);
        for (const LevelUp& row : rows) {
            if (row.team != club) continue;
            record.levelUps.names->push_back(row.name);
            record.levelUps.teams->push_back(row.team);
            record.levelUps.levels->push_back(row.level);
        }
        files.push_back({file, encodeClubRecord(record)});
    }
    return files;
}

TeamManagementResult updateTeamManagement(const TeamManagementWeek& week, Random& random,
                                          const TeamManagementOptions& options) {
    TeamManagementResult result;
    const CareerPaths paths(week.careerRoot);
    const fs::path rosterFolder = paths.rosters();
    const WeekStepKey key{week.seasonYear, week.weekIndex, kStep};
    auto progress = [&](int percent) {
        if (options.progress) options.progress(percent);
    };

    Database stats(week.store, weekCommitDb(week.careerRoot));
    if (weekStepDone(stats, key)) {
        // Files the pass committed and could not write yet go out first: a
        // later step's list would drop them.
        writeWeekFiles(stats, week.careerRoot);
        return result;
    }

    // The same phases as in manageListedPlayer; if the two tests differed, moods could be worked
    // out with ladder position 0.
    const bool moodWeek =
        week.phase == SeasonPhase::Season || week.phase == SeasonPhase::Finals || week.phase == SeasonPhase::Break;
    std::vector<std::string> ladder;
    if (moodWeek) {
        Database data(week.store, paths.seasonDataDb(), OpenMode::ReadOnly);
        ladder = ladderOrder(data);
    }
    auto ladderPosition = [&ladder](const std::string& club) {
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            if (ladder[i] == club) return static_cast<int>(i) + 1;
        }
        // A club missing from the ladder stands below every listed one.
        return static_cast<int>(ladder.size()) + 1;
    };

    // What follows up to commit() is one transaction, including what the develop hook writes
    // through stats, so a throw on the way keeps none of it.
    Transaction work = stats.transaction();
    const std::vector<std::string> clubs = weekratings::clubsBesideFreeAgents(stats);
    const int total = weekratings::countBesideFreeAgents(stats);
    progress(10);

    SqlStatement totalsOf = stats.prepare(
        "SELECT rowid, Games, disp, marks, goals, ho, clear, win, tack FROM AllPlayerStats WHERE Name = ? LIMIT 1");
    SqlStatement setOdds = stats.prepare("UPDATE AllPlayerStats SET \"Vorlane Odds\" = ? WHERE rowid = ?");

    std::vector<FileToWrite> files;
    MoodWeek mood{week.phase, week.currentRound, week.seasonLength, 0};
    int k = 0;
    for (const std::string& club : clubs) {
        const fs::path listFile = teamListPath(rosterFolder, club);
        std::error_code ec;
        // A club in the ratings without a roster file has no one to manage;
        // nothing is made for it.
        if (!fs::exists(listFile, ec)) continue;
        TeamListFile list = readTeamList(week.store, rosterFolder, club);
        // Runs before the club's ratings are read below, so the odds use the overalls the hook has
        // just stored.
        if (week.phase != SeasonPhase::Break && options.develop) {
            options.develop(stats, club, list, result.levelUps);
        }
        ManagedWeek managed;
        managed.clubPlays = has(week.weekTeams, club);
        managed.ladderPosition = moodWeek ? ladderPosition(club) : 0;
        managed.manageInjuredList = club != week.controlledTeam || week.crazySim;
        for (const weekratings::NameAndOverall& row : weekratings::namesAndOveralls(stats, club)) {
            ++k;
            const std::string& name = row.name;
            // An index of 0 or less means the rated name is not on the roster; he is passed over
            // but still counted in k.
            const int index = findPlayerIndex(list, name);
            if (week.phase != SeasonPhase::Off && index > 0) {
                // managed lasts for one club but mood for the whole pass, so the state is copied
                // in and back out; a change made for one player reaches the next, also in the next
                // club.
                managed.mood = mood;
                const int penalty = manageListedPlayer(list, static_cast<std::size_t>(index), managed, random);
                mood = managed.mood;
                ++result.players;
                if (week.phase == SeasonPhase::Season) {
                    // A player without season totals keeps his odds.
                    RecordSet t = totalsOf.query({name});
                    if (!t.eof()) {
                        const double odds = getVorlaneOdds(
                            row.overall.toInt(), t.getInt("Games"), penalty, t.getInt("disp"), t.getInt("marks"),
                            t.getInt("goals"), t.getInt("ho"), t.getInt("clear"), t.getInt("win"), t.getInt("tack"),
                            week.phase, week.currentRound, week.seasonLength);
                        setOdds.run({odds, t.getInt64("rowid")});
                    }
                }
            }
            if (total > 0) {
                // Whole-number division: player 150 of 600 gives 10 + 22 = 32. The test on total
                // avoids dividing by zero.
                const int percent = 10 + k * 90 / total;
                if (percent <= 100) progress(percent);
            }
        }
        files.push_back({listFile, encodeTeamListFor(week.store, listFile, std::move(list))});
    }

    std::vector<std::string> careerClubs;
    for (const std::string& club : week.teamNames) {
        if (!club.empty()) careerClubs.push_back(club);
    }
    for (FileToWrite& f : savePlim(rosterFolder, careerClubs, result.levelUps)) files.push_back(std::move(f));

    // Mark, file list and odds commit together, and the files follow. After a stop between the
    // commit and the writing, the next call finds the mark and writes the listed files; writing
    // them first could leave rosters changed for a week the database does not know.
    markWeekStep(stats, key);
    listWeekFiles(stats, week.careerRoot, std::move(files), options.count);
    if (options.hook) options.hook(false);
    work.commit();
    if (options.hook) options.hook(true);
    writeWeekFiles(stats, week.careerRoot);
    result.ran = true;
    return result;
}

}  // namespace quendara
