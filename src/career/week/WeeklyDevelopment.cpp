/*
 * Joins the development code to the career's week, in two directions. For reading, clubLevelUps
 * turns a club record's three parallel lists into rows, readClubLevelUps loads that record from
 * the roster folder first, and readWeekLevelUps strings the clubs together; developmentSource
 * wraps both reads as callables. For running, clubDevelopmentHook returns a callable that develops
 * one club, collects its level-ups and reports the skipped names.
 */
#include "career/week/WeeklyDevelopment.h"

#include <strings.h>
#include <algorithm>

#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "development/ClubDevelopment.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Case is ignored, so "alpha" sorts before "Beta"; names that differ only in case keep the order
// they came in.
std::vector<std::string> byName(std::vector<std::string> clubs) {
    // As the league's rows come ordered by club.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) < 0; });
    return clubs;
}

// The player is told who was left out, unless the computer plays on alone.
void tellSkipped(WeekContext& ctx, const std::vector<std::string>& skipped) {
    if (skipped.empty() || ctx.state.crazySim) return;
    std::string text;
    for (const std::string& s : skipped) text += (text.empty() ? "" : "\n") + s;
    ctx.observer.message("Cycle Ratings Error", text);
}

}  // namespace

std::vector<LevelUp> clubLevelUps(const ClubRecord& record) {
    const LevelUpLog& log = record.levelUps;
    std::vector<LevelUp> rows;
    if (!log.names || !log.teams || !log.levels) return rows;
    // The shortest list sets the limit, so uneven lists are not read past their end. Index 0 is
    // passed over: sizes 4, 4 and 3 give rows 1 and 2, and an empty list gives none.
    const std::size_t n = std::min({log.names->size(), log.teams->size(), log.levels->size()});
    for (std::size_t i = 1; i < n; ++i) rows.push_back({(*log.names)[i], (*log.teams)[i], (*log.levels)[i]});
    return rows;
}

std::vector<LevelUp> readClubLevelUps(const fs::path& rosterFolder, const std::string& club) {
    try {
        return clubLevelUps(readClubRecord(clubRecordPath(rosterFolder, club)));
    } catch (const GameError&) {
        // The screens still draw: a club without a readable record shows no level-ups.
        return {};
    }
}

std::vector<LevelUp> readWeekLevelUps(const fs::path& rosterFolder, const std::vector<std::string>& clubs) {
    std::vector<LevelUp> rows;
    for (const std::string& club : clubs) {
        std::vector<LevelUp> more = readClubLevelUps(rosterFolder, club);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

DevelopmentSource developmentSource(const CareerState& st) {
    DevelopmentSource s;
    s.league = pathNoCase(st.careerFolder / kDataFolder, kSeasonStatsDb);
    s.clubs = careerClubs(st);
    s.controlledTeam = st.controlledTeam;
    s.clubLevelUps = [roster = st.rosterPath](const std::string& club) { return readClubLevelUps(roster, club); };
    // The roster path and the clubs are copied into the callables, which therefore outlive st but
    // do not see later changes to it.
    s.weekLevelUps = [roster = st.rosterPath, clubs = byName(s.clubs)] { return readWeekLevelUps(roster, clubs); };
    return s;
}

ClubDevelopment clubDevelopmentHook(WeekContext& context) {
    // The context is captured by reference, so the hook must not be called once that context is
    // gone.
    return [&context](Database& stats, const std::string& club, TeamListFile& list, std::vector<LevelUp>& levelUps) {
        std::vector<std::string> skipped;
        std::vector<LevelUp> rows = developClub(stats, club, list, context.settings, context.random, skipped);
        levelUps.insert(levelUps.end(), rows.begin(), rows.end());
        tellSkipped(context, skipped);
    };
}

}  // namespace quendara
