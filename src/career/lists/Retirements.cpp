/*
 * Decides at the year's end which players retire, stores the result and reads it back later.
 * retirePlayers drives it: runRetire draws for the active players of each club through hasRetired,
 * the screen shows the outcome, and saveRetire writes it together with a mark for the year and
 * week. That mark stops a second run from drawing again. loggedRetirees works from the stored log
 * alone, and turns to last year's archives when the current databases have been rolled over.
 */
#include "career/lists/Retirements.h"

#include <optional>

#include "career/lists/ListRatings.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// This and kAlways lie outside 0 to 100, so neither can be mistaken for a chance from the table.
constexpr int kNever = -1;
constexpr int kAlways = 101;

// Chance out of 100 by overall band: 90 and up, 80, 70, 50, below 50.
int chanceFor(double potential, float overall) {
    static constexpr int table[5][5] = {
        {10, 25, 60, 85, 90},            // above 10, up to 15
        {2, 8, 40, 70, 80},              // above 15, up to 20
        {kNever, 4, 20, 60, 70},         // above 20, up to 25
        {kNever, kNever, 8, 20, 40},     // above 25, up to 30
        {kNever, kNever, kNever, 3, 7},  // above 30, up to 35 (then a second draw)
    };
    if (potential <= 10) return kAlways;
    const int row = potential <= 15 ? 0 : potential <= 20 ? 1 : potential <= 25 ? 2 : potential <= 30 ? 3 : 4;
    const int col = overall >= 90.0f ? 0 : overall >= 80.0f ? 1 : overall >= 70.0f ? 2 : overall >= 50.0f ? 3 : 4;
    return table[row][col];
}

WeekStepKey retireKey(const CareerState& st) { return {st.seasonYear, st.weekIndex, "Retirements"}; }

}  // namespace

bool hasRetired(double potential, float overall, Random& random) {
    if (potential > 35) return false;
    const int chance = chanceFor(potential, overall);
    if (chance == kAlways) return true;
    // The test for kNever comes first so that no random number is used up. Adding or dropping a
    // draw here would shift the results of the players after him.
    bool retires = chance != kNever && random.random(100, 1) <= chance;
    // Every player of the last band takes a second draw as well.
    if (potential > 30 && random.random(100, 1) <= 2) retires = true;
    return retires;
}

std::vector<Retiree> runRetire(const CareerState& state, Random& random, CareerStore* store) {
    std::vector<Retiree> out;
    Database stats(store, weekCommitDb(state.careerRoot), OpenMode::ReadOnly);
    for (const std::string& club : careerClubs(state)) {
        // The shared pointer keeps the list alive while the loop below reads it through a plain
        // reference.
        const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(store, state.rosterPath, club);
        const TeamListFile& list = *shared;
        for (const std::string& name : listratings::activeNamesDescending(stats, club)) {
            const PlayerRecord p = getPlayerFromList(list, name);
            // An empty name means the roster has no such player. He is passed over before any
            // draw, so he does not use up a random number.
            if (p.name.empty()) continue;
            // Roster files hold the overall at a tenth of the table's scale: 7.4 is tested as 74.
            if (!hasRetired(p.potential, p.overall * 10.0f, random)) continue;
            // The age is counted in months to the week's date: 415 months / 12 is 34.58, which is
            // then written without decimals.
            out.push_back({p.team, p.name, vbFormat(dateDiffMonths(p.dob, state.weekDate) / 12.0, "###0")});
        }
    }
    return out;
}

bool retirementsStored(const CareerState& state) {
    Database stats(weekCommitDb(state.careerRoot), OpenMode::ReadOnly);
    return weekStepDone(stats, retireKey(state));
}

void saveRetire(const CareerState& state, const std::vector<Retiree>& retirees) {
    Database stats(weekCommitDb(state.careerRoot));
    // Asked again here because a second save would log each retiree twice.
    if (weekStepDone(stats, retireKey(state))) return;
    const fs::path data = pathNoCase(state.careerFolder / kDataFolder, kSeasonDataDb);
    // Checked before attaching, since SQLite can create a missing file as an empty database, and
    // the log would then fail or go astray.
    if (!fs::exists(data)) throw DatabaseError(data.string(), "the season's data is missing");
    stats.exec("ATTACH DATABASE ?1 AS sd", {data.string()});
    {
        Transaction t = stats.transaction();
        for (const Retiree& r : retirees) {
            const auto row = listratings::activePlayerNamed(stats, r.name);
            // The search covers active players, so someone no longer active in Ratings is neither
            // marked nor logged.
            if (!row) continue;
            const std::string name = row->name;
            const std::string team = row->club;
            listratings::setLineupType(stats, name, ratings::list::kRetired);
            stats.exec("INSERT INTO sd.Retire_log (playerName, team) VALUES (?, ?)", {name, team});
        }
        // Written even when nobody retires. Without it the next run would draw again and might
        // retire someone after all.
        markWeekStep(stats, retireKey(state));
        t.commit();
    }
    stats.exec("DETACH DATABASE sd");
}

std::vector<Retiree> loggedRetirees(const CareerState& state) {
    const CareerPaths paths(state.careerRoot);
    std::vector<std::pair<std::string, std::string>> logged;  // name, club
    // This season's log comes first. The archive is read when that one is missing or empty, as it
    // is after the new season's clearing; the two are never mixed.
    for (const fs::path& file : {paths.seasonDataDb(), paths.dataArchive(state.seasonYear - 1)}) {
        if (!fs::exists(file)) continue;
        Database data(file, OpenMode::ReadOnly);
        for (RecordSet rs = data.query("SELECT IFNULL(playerName, '') AS playerName, IFNULL(team, '') AS team "
                                       "FROM Retire_log ORDER BY rowid");
             !rs.eof(); rs.moveNext())
            logged.emplace_back(rs.getText("playerName"), rs.getText("team"));
        if (!logged.empty()) break;
    }
    std::vector<Retiree> out;
    if (logged.empty()) return out;
    Database stats(weekCommitDb(state.careerRoot), OpenMode::ReadOnly);
    // Once the new lists are made a retired player is gone from the current
    // Ratings: his last year's archive still has his birthday.
    std::optional<Database> archived;
    if (const fs::path last = paths.archive(state.seasonYear - 1); fs::exists(last))
        archived.emplace(last, OpenMode::ReadOnly);
    for (const auto& [name, club] : logged) {
        std::optional<std::string> text = listratings::dobOf(stats, name);
        // The archive is asked when the current Ratings have no row for the name, and only if it
        // has a Ratings table at all.
        if (!text && archived && archived->hasTable(ratings::kTable)) text = listratings::dobOf(*archived, name);
        std::string age;
        if (text) {
            // A birthday that cannot be read leaves the age empty, and the retiree is still
            // listed.
            if (const auto dob = oleFromIso(*text)) age = vbFormat(dateDiffMonths(*dob, state.weekDate) / 12.0, "###0");
        }
        out.push_back({club, name, age});
    }
    return out;
}

void retirePlayers(WeekContext& context, const RetireScreen& show) {
    if (retirementsStored(context.state)) return;
    // Said in the progress frame: a box here would only wait for an OK.
    if (!context.state.crazySim && show)
        context.observer.status("Please wait while Retiring players are calculated", 0);
    // Nothing is stored until saveRetire at the end. A stop while the screen is open leaves the
    // year unmarked, and the next run draws afresh, perhaps with other names.
    const std::vector<Retiree> retirees = runRetire(context.state, context.random, context.store);
    if (!context.state.crazySim && show) context.observer.hideStatus();
    if (!context.state.crazySim && show) show(context, retirees);
    saveRetire(context.state, retirees);
}

}  // namespace quendara
