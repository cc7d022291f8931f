/*
 * Develops the league's players once per week and reads back the level-ups this leaves in the club
 * records. developWeek writes files left pending, then stops if the week is marked; otherwise it
 * changes rosters in memory and rows in one transaction, which also takes the week mark and the
 * list of new files, and replaces the files after the commit. Mark and list are committed
 * together, so a later run can tell work to redo from files to write. The per-club hook shares
 * developClub with the weekly job but leaves transaction, mark and files to its caller.
 */
#include "career/WeeklyDevelopment.h"

#include <algorithm>
#include <strings.h>

#include "career/week/WeekCommit.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "data/RecordIO.h"
#include "data/TeamList.h"
#include "development/ClubDevelopment.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Kept apart from WeekFiles because listing files empties the table first: a shared one would lose
// the other unit's pending files. Paths here are relative to the career folder, not the career
// root.
constexpr std::string_view kFilesTable = "DevelopmentFiles";
constexpr std::string_view kWeekTable = "DevelopmentWeek";

fs::path seasonStatsFile(const fs::path& careerFolder) {
    return pathNoCase(careerFolder / kDataFolder, kSeasonStatsDb);
}

bool writePending(Database& db, const fs::path& careerFolder) {
    return writeFilesIn(db, kFilesTable, careerFolder);
}

// The table holds just the last week developed, so this recognises a repeat of that week, not of
// an older one.
bool alreadyDeveloped(Database& db, int year, int week) {
    if (!db.hasTable(kWeekTable)) return false;
    return db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kWeekTable) + " WHERE Year = ? AND Week = ?",
                     {year, week})
               .toInt() > 0;
}

void call(const std::function<void(DevelopmentPoint)>& hook, DevelopmentPoint p) {
    if (hook) hook(p);
}

std::vector<std::string> byName(std::vector<std::string> clubs) {
    // As the league's rows come ordered by club.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) < 0; });
    return clubs;
}

}  // namespace

std::vector<LevelUp> clubLevelUps(const ClubRecord& record) {
    const LevelUpLog& log = record.levelUps;
    std::vector<LevelUp> rows;
    if (!log.names || !log.teams || !log.levels) return rows;
    // The shortest column sets the limit: with 4 names, 4 teams and 3 levels, rows 1 and 2 are
    // returned.
    const std::size_t n = std::min({log.names->size(), log.teams->size(), log.levels->size()});
    for (std::size_t i = 1; i < n; ++i) rows.push_back({(*log.names)[i], (*log.teams)[i], (*log.levels)[i]});
    return rows;
}

// Without rows only the blank row 0 remains, so the level-ups of an earlier week do not linger.
void setClubLevelUps(ClubRecord& record, const std::vector<LevelUp>& rows) {
    LevelUpLog log{std::vector<std::string>{""}, std::vector<std::string>{""}, std::vector<std::string>{""}};
    for (const LevelUp& r : rows) {
        log.names->push_back(r.name);
        log.teams->push_back(r.team);
        log.levels->push_back(r.level);
    }
    record.levelUps = std::move(log);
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

bool finishPendingDevelopment(const fs::path& careerFolder) {
    const fs::path file = seasonStatsFile(careerFolder);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file);
    return writePending(db, careerFolder);
}

DevelopmentWeekResult developWeek(const DevelopmentWeek& week, const DevelopmentSettings& settings, Random& random,
                                  const std::function<void(DevelopmentPoint)>& hook) {
    DevelopmentWeekResult result;
    const fs::path rosterFolder = week.careerFolder / kListsFolder;
    Database db(seasonStatsFile(week.careerFolder));
    // Must come first: the rosters read below have to be the ones already developed, and
    // listFilesIn would wipe a list still pending.
    writePending(db, week.careerFolder);
    // The result then has developed false and no level-ups; those of the week are to be read from
    // the club records.
    if (alreadyDeveloped(db, week.year, week.week)) return result;

    std::vector<FileToWrite> files;
    Transaction work = db.transaction();
    // One random source serves the clubs in turn, so their order decides which draws each club
    // gets.
    for (const std::string& club : byName(week.clubs)) {
        std::vector<LevelUp> rows;
        try {
            TeamListFile list = readTeamList(rosterFolder, club);
            rows = developClub(db, club, list, settings, random, result.skipped);
            // Only bytes are kept here. No file is replaced before the commit, so a throw at a
            // later club leaves the files of earlier ones alone.
            files.push_back({teamListPath(rosterFolder, club), encodeTeamList(list)});
            const fs::path recordFile = clubRecordPath(rosterFolder, club);
            ClubRecord record = readClubRecord(recordFile);
            setClubLevelUps(record, rows);
            files.push_back({recordFile, encodeClubRecord(record)});
        } catch (const DevelopmentError& e) {
            // Caught ahead of the general handler, so the error's own text is kept without the
            // club prefix.
            throw DevelopmentError(std::string(e.what()) + ". Nothing of this week's development was kept.");
        } catch (const std::exception& e) {
            throw DevelopmentError("The week's development stopped at " + club + ": " + e.what() +
                                   ". Nothing of this week's development was kept.");
        }
        result.levelUps.insert(result.levelUps.end(), rows.begin(), rows.end());
    }
    call(hook, DevelopmentPoint::Developed);

    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kWeekTable) + " (Year INTEGER, Week INTEGER)");
    db.exec("DELETE FROM " + quoteIdentifier(kWeekTable));
    db.exec("INSERT INTO " + quoteIdentifier(kWeekTable) + " (Year, Week) VALUES (?, ?)", {week.year, week.week});
    // Inside the transaction, so the list is committed with the rows and the week mark.
    listFilesIn(db, kFilesTable, week.careerFolder, files);
    work.commit();
    call(hook, DevelopmentPoint::Committed);

    // One batch, flushed together, then the list cleared.
    writePending(db, week.careerFolder);
    call(hook, DevelopmentPoint::FilesWritten);
    call(hook, DevelopmentPoint::Done);
    result.developed = true;
    return result;
}

DevelopmentSource developmentSource(const CareerState& st) {
    DevelopmentSource s;
    s.league = seasonStatsFile(st.careerFolder);
    s.clubs = careerClubs(st);
    s.controlledTeam = st.controlledTeam;
    // The path is captured by value, so the source does not depend on st staying alive.
    s.clubLevelUps = [roster = st.rosterPath](const std::string& club) { return readClubLevelUps(roster, club); };
    // Sorted as developWeek sorts, so the rows come in the order in which the clubs developed.
    s.weekLevelUps = [roster = st.rosterPath, clubs = byName(s.clubs)] { return readWeekLevelUps(roster, clubs); };
    return s;
}

namespace {
// The player is told who was left out, unless the computer plays on alone.
void tellSkipped(WeekContext& ctx, const std::vector<std::string>& skipped) {
    if (skipped.empty() || ctx.state.crazySim) return;
    std::string text;
    for (const std::string& s : skipped) text += (text.empty() ? "" : "\n") + s;
    ctx.observer.message("Cycle Ratings Error", text);
}
}  // namespace

void developEveryClub(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    ctx.observer.status("Updating Team Management", 10);
    if (st.seasonPhase == SeasonPhase::Break) {
        // A break develops nobody, but files a stop left are still written.
        finishPendingDevelopment(st.careerFolder);
        return;
    }
    DevelopmentWeek week;
    week.careerFolder = st.careerFolder;
    week.clubs = careerClubs(st);
    week.year = st.seasonYear;
    week.week = st.weekIndex;
    const DevelopmentWeekResult done = developWeek(week, ctx.settings, ctx.random);
    ctx.observer.status("Updating Team Management", 100);
    // When the week had already developed, skipped is empty and no message appears.
    tellSkipped(ctx, done.skipped);
}

ClubDevelopment clubDevelopmentHook(WeekContext& context) {
    // The context is held by reference and has to outlive the returned callable. Rows are appended
    // to levelUps, so those the caller already had stay.
    return [&context](Database& stats, const std::string& club, TeamListFile& list, std::vector<LevelUp>& levelUps) {
        std::vector<std::string> skipped;
        std::vector<LevelUp> rows = developClub(stats, club, list, context.settings, context.random, skipped);
        levelUps.insert(levelUps.end(), rows.begin(), rows.end());
        tellSkipped(context, skipped);
    };
}

void addDevelopmentPlugins(WeekTaskTable& plugins) {
    WeekCall& job = plugins.jobs[Job::UpdateTeamManagement];
    // An entry set before this call wins, so the order of registration matters.
    if (!job) job = developEveryClub;
}

}  // namespace quendara
