/*
 * Rolls a career over to a new season in seven parts, run in a fixed order by processNewLists.
 * Parts carries the week's context through them and keeps a mark for each finished part in the
 * season's stats database, so a second run passes over what is done. Part 2 rebuilds that database
 * and has to come before the history, line-up and club record parts, which read from it who has
 * stayed. Parts that replace files hand the new contents to commitFiles, which stores the mark and
 * the list of files together before any file is written.
 */
#include "career/lists/NewSeasonLists.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "career/fixture/LadderOrder.h"
#include "career/lists/ListRatings.h"
#include "career/records/CareerClubRecords.h"
#include "career/round/RoundRatings.h"
#include "career/start/StartRatings.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "market/ResignPriority.h"
#include "matchday/LineupFiles.h"

namespace quendara {

namespace fs = std::filesystem;

void clearLeagueTables(Database& seasonData, const std::vector<std::string>& clubs) {
    // One transaction covers the emptying and the new ladder rows, so a stop between them cannot
    // leave a ladder without its clubs.
    Transaction t = seasonData.transaction();
    for (const char* table : {"best", "Crowds", "LadderNormal", "ladderPreseason", "TeamResults", "Votes", "Resign_log",
                              "Retire_log", "Report"})
        seasonData.exec("DELETE FROM " + quoteIdentifier(table));
    // An effect above 0 carries over into the new season. A row whose InjuryEffect is NULL stays
    // too, since NULL <= 0 is not true in SQL.
    seasonData.exec("DELETE FROM Injury WHERE InjuryEffect <= 0");
    // The rows go in after the deletes above, which would otherwise take them out again. A blank
    // club name gets no row.
    for (const std::string& club : clubs)
        if (!club.empty()) addLadderClub(seasonData, club);
    t.commit();
}

void sizeCoachRecord(CoachRecord& record, int seasons) {
    while (record.seasons() < seasons) record.addSeason();
}

// Numbers {1, 2, 4} in use give 3, and an empty set gives 1. 0 is never handed out, which matters
// because rebuildSeasonStats reads 0 as "no number yet".
int nextGuernsey(const std::set<int>& inUse) {
    int n = 1;
    while (inUse.count(n) != 0) ++n;
    return n;
}

// Bands of five points from 39 up, with the fraction dropped first: 72.6 becomes 72, (72 - 39) / 5
// is 6 in whole numbers, and the odds are 100. A higher overall gives shorter odds.
int seasonStartOdds(double overall) {
    static constexpr int kBands[] = {430, 350, 250, 200, 165, 130, 100, 70, 50, 35, 25, 17};
    const double whole = std::floor(overall);
    if (whole < 39) return 500;
    // Together with the test above this keeps the index inside the table: 98 gives 59 / 5 = 11,
    // the last band, while 99 would give 12, one past the end.
    if (whole >= 99) return 10;
    return kBands[static_cast<int>(whole - 39) / 5];
}

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// "Blues|" with Cats gives "Blues|Cats|", and adding Cats again changes nothing, whatever the
// letter case. Only the last club counts: adding Blues to "Blues|Cats|" gives "Blues|Cats|Blues|",
// so a return to an old club is recorded.
std::string withClubAppended(const std::string& history, const std::string& club) {
    // The last club is the last entry before the closing "|".
    std::string last;
    std::size_t start = 0;
    while (start < history.size()) {
        const std::size_t bar = history.find('|', start);
        const std::size_t end = bar == std::string::npos ? history.size() : bar;
        // Empty entries are passed over, so a doubled bar at the end does not hide the last real
        // club.
        if (end > start) last = history.substr(start, end - start);
        start = end + 1;
    }
    if (lower(last) == lower(club)) return history;
    // A history that lacks its closing bar gets one first, otherwise the new club would run into
    // the last name.
    const bool closed = history.empty() || history.back() == '|';
    return history + (closed ? "" : "|") + club + "|";
}

// "A B C" gives "A" and "B C": further spaces stay in the surname. A name without a space is all
// first name, with an empty surname.
std::pair<std::string, std::string> splitFullName(const std::string& name) {
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) return {name, ""};
    return {name.substr(0, space), name.substr(space + 1)};
}

namespace {

// Who leaves at the roll-over: the retired, players without a contract,
// free agents and rookies whose contract ran out.

struct Parts {
    // This and afterPart refer to the arguments of processNewLists, so a Parts must not outlive
    // that call.
    WeekContext& ctx;
    const std::function<void(int)>& afterPart;
    fs::path stats;

    // The year and week are in the key, so marks from an earlier season do not stop this one's
    // parts. Part 2 is kept as "NewLists2".
    WeekStepKey key(int part) const {
        return {ctx.state.seasonYear, ctx.state.weekIndex, "NewLists" + std::to_string(part)};
    }
    // Opens its own connection for each question and closes it on return. None may be held across
    // part 2, which puts another file in the place of this one.
    bool done(int part) const {
        Database db(stats, OpenMode::ReadOnly);
        return weekStepDone(db, key(part));
    }
    // For parts whose work is already stored elsewhere. A stop between the work and this mark
    // makes the part run again, so that work must give the same result twice.
    void mark(int part) const {
        Database db(stats);
        Transaction t = db.transaction();
        markWeekStep(db, key(part));
        t.commit();
        finished(part);
    }
    // Files and mark in one unit; the files are replaced after the commit.
    void commitFiles(int part, const std::vector<FileToWrite>& files) const {
        // The list of files is committed along with the mark, so the mark never stands without a
        // record of the files still to be replaced. An empty list is allowed and leaves just the
        // mark.
        Database db(stats);
        Transaction t = db.transaction();
        markWeekStep(db, key(part));
        listWeekFiles(db, ctx.state.careerRoot, files);
        t.commit();
        writeWeekFiles(db, ctx.state.careerRoot);
        finished(part);
    }
    void finished(int part) const {
        // An empty std::function throws when called, and the default argument of processNewLists
        // is an empty one.
        if (afterPart) afterPart(part);
    }
};

// Player tables are named after players, so they are known by their columns instead: the names
// must match the schema's exactly and in the same order. The old database must be attached as
// "old" when this is called.
bool isPlayerGameTable(Database& db, const std::string& table) {
    RecordSet cols = db.query("SELECT name FROM pragma_table_info(?, 'old')", {table});
    std::vector<std::string> names;
    for (; !cols.eof(); cols.moveNext()) names.push_back(cols.getText("name"));
    return names == schema::playerGameColumns();
}

// The players who stay, in a database made afresh beside the live one; the
// live one is left as it was until the new one is complete and renamed
// over it. The new database carries the step marks and pending lists of the
// week's other steps.
void rebuildSeasonStats(const Parts& parts) {
    const fs::path folder = parts.stats.parent_path();
    const fs::path built = folder / kNewSeasonStatsDb;
    std::error_code ec;
    // A half-built copy from an earlier stop would otherwise be opened with its tables and rows
    // already in it.
    fs::remove(built, ec);
    {
        Database db(built, OpenMode::Create);
        schema::createSeasonStatsDb(db);
        db.exec("ATTACH DATABASE ? AS old", {parts.stats.string()});
        Transaction t = db.transaction();
        listratings::copyStayingPlayers(db, "old");

        // New players take the lowest free number of their club.
        std::map<std::string, std::set<int>> used;
        // Every number already worn is gathered before any is given out. Numbering in the same
        // pass could hand a new player a number that a later row holds.
        std::vector<std::pair<std::int64_t, std::string>> unnumbered;
        for (const listratings::NumberedRow& r : listratings::idsClubsAndNumbers(db)) {
            const std::string club = lower(r.club);
            if (r.pno != 0) {
                used[club].insert(r.pno);
            } else {
                unnumbered.emplace_back(r.rowid, club);
            }
        }
        for (const auto& [id, club] : unnumbered) {
            // With 1, 2 and 4 worn, two new players of a club get 3 and then 5, because each
            // number given joins the set before the next is sought. A club with no entry starts
            // from an empty set.
            const int n = nextGuernsey(used[club]);
            used[club].insert(n);
            listratings::setNumber(db, id, n);
        }
        startratings::copyToStart(db);

        SqlStatement stat = db.prepare(
            "INSERT INTO AllPlayerStats (team, Name, FirstName, Surname, \"Vorlane Odds\") VALUES (?, ?, ?, ?, ?)");
        // Each player of the new list gets a season row with his starting odds and an empty game
        // table of his own, so last season's games do not carry over.
        for (const listratings::ClubPlayerOverall& r : listratings::clubsNamesAndOveralls(db)) {
            const std::string& name = r.name;
            const auto [first, surname] = splitFullName(name);
            stat.run({r.club, name, first, surname, seasonStartOdds(r.overall)});
            schema::ensurePlayerGameTable(db, name);
        }
        listratings::copyPlim(db, "old");
        // The season's wins, losses and flags start again.
        db.exec("INSERT INTO AllCoachStats (team, Name) SELECT team, Name FROM old.AllCoachStats ORDER BY team, rowid");

        // The bookkeeping tables of the week's steps go across as they are.
        const std::vector<std::string> own = schema::seasonStatsTables();
        std::vector<std::string> carried;
        for (RecordSet r = db.query("SELECT name, sql FROM old.sqlite_master WHERE type = 'table' AND sql IS NOT NULL");
             !r.eof(); r.moveNext()) {
            const std::string name = r.getText("name");
            const bool schemaTable =
                std::any_of(own.begin(), own.end(), [&](const std::string& o) { return lower(o) == lower(name); });
            // Three kinds stay behind: tables the schema has already created here, SQLite's
            // internal ones, which cannot be created by hand, and last season's player game
            // tables. A game table let through for a staying player would also clash with the new
            // one made above.
            if (schemaTable || lower(name).rfind("sqlite_", 0) == 0 || isPlayerGameTable(db, name)) continue;
            // The stored CREATE text names no database, so the table is made in the new one and
            // not in "old".
            db.exec(r.getText("sql"));
            carried.push_back(name);
        }
        // SELECT * pairs columns by position, which holds because each of these tables was just
        // created from the old table's own definition.
        for (const std::string& name : carried)
            db.exec("INSERT INTO " + quoteIdentifier(name) + " SELECT * FROM old." + quoteIdentifier(name));
        // The mark is written into the new database, so it becomes visible with the rename itself.
        // A stop before the rename leaves the live database unmarked, and the part starts over.
        markWeekStep(db, parts.key(2));
        t.commit();
        // SQLite does not detach a database that a transaction is using, so this waits for the
        // commit.
        db.exec("DETACH DATABASE old");
    }
    // Done after the block has closed the new database, so that no open connection is left on the
    // file being moved.
    commitStaged(built, parts.stats);
    // The mark went in with the data, so just the callback is left to do.
    parts.finished(2);
}

// Club histories of every player: a new club appended once, the leavers'
// last season set, and a row for each new player.
void updatePlayerHistory(const Parts& parts) {
    const CareerState& st = parts.ctx.state;
    // Keyed in lower case because the two databases may spell a name in different case. When a
    // name occurs twice the first row wins, and its club is the one used.
    std::map<std::string, std::pair<std::string, std::string>> listed;  // lower name -> club, name
    // Keeps the order of the Ratings rows for the inserts below; the map alone would add new
    // players alphabetically.
    std::vector<std::string> order;
    {
        Database stats(parts.stats, OpenMode::ReadOnly);
        for (const roundratings::ClubAndName& r : roundratings::clubsAndNames(stats)) {
            const std::string key = lower(r.name);
            if (listed.emplace(key, std::make_pair(r.club, r.name)).second) order.push_back(key);
        }
    }
    Database history(CareerPaths(st.careerRoot).playerHistoryDb());
    Transaction t = history.transaction();
    std::set<std::string> known;
    SqlStatement setTeam = history.prepare("UPDATE AllPlayerStats SET team = ? WHERE rowid = ?");
    SqlStatement setRetire = history.prepare("UPDATE AllPlayerStats SET retire = ? WHERE rowid = ?");
    for (RecordSet r = history.query("SELECT rowid AS id, Name, IFNULL(team, '') AS team, "
                                     "CAST(IFNULL(retire, 0) AS INTEGER) AS retire FROM AllPlayerStats");
         !r.eof(); r.moveNext()) {
        const std::string key = lower(r.getText("Name"));
        known.insert(key);
        const auto it = listed.find(key);
        if (it != listed.end()) {
            const std::string team = withClubAppended(r.getText("team"), it->second.first);
            // Unchanged histories are not written. On a rerun the club is already last in the
            // text, so no row changes here.
            if (team != r.getText("team")) setTeam.run({team, r.getInt64("id")});
        } else if (r.getInt("retire") == 0) {
            // A player no longer listed played his last season in the year before: a roll-over
            // into 2025 stores 2024. A year already there is kept, so players who left earlier are
            // not dated again.
            setRetire.run({st.seasonYear - 1, r.getInt64("id")});
        }
    }
    SqlStatement add =
        history.prepare("INSERT INTO AllPlayerStats (team, Name, Surname, FirstName) VALUES (?, ?, ?, ?)");
    for (const std::string& key : order) {
        // Names found in the history had their club handled above. On a rerun the players added
        // the first time are among them, so none is added twice.
        if (known.count(key) != 0) continue;
        const auto& [club, name] = listed.at(key);
        const auto [first, surname] = splitFullName(name);
        // Stored with its closing bar, the form withClubAppended expects next season.
        add.run({club + "|", name, surname, first});
    }
    t.commit();
}

fs::path clubFolder(const CareerState& st, const std::string& club) { return pathNoCase(st.rosterPath, club); }

// Only the twins in another letter case go: the files themselves are
// written whole over the old ones.
void removeTwins(const fs::path& folder, const std::string& fileName) {
    std::error_code ec;
    const std::string wanted = lower(fileName);
    // The error code forms do not throw, so a club folder that is missing or cannot be read simply
    // ends the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = nameFromPath(it->path());
        if (name != fileName && lower(name) == wanted) {
            // A separate code, so that one file that cannot be removed does not end the walk
            // through the rest.
            std::error_code ignore;
            fs::remove(it->path(), ignore);
        }
    }
}

FileToWrite textFile(const fs::path& file, const std::vector<std::string>& lines) {
    const std::string text = lineupText(lines);
    return {file, std::vector<std::uint8_t>(text.begin(), text.end())};
}

std::vector<FileToWrite> lineupFiles(const Parts& parts) {
    const CareerState& st = parts.ctx.state;
    std::map<std::string, std::vector<std::string>> names;
    {
        Database stats(parts.stats, OpenMode::ReadOnly);
        for (const roundratings::ClubAndName& r : roundratings::clubsAndNames(stats))
            names[lower(r.club)].push_back(r.name);
    }
    std::vector<FileToWrite> files;
    for (const std::string& club : careerClubs(st)) {
        const fs::path folder = clubFolder(st, club);
        // A club without players gets an empty list here, and its files are still written, with
        // just their headings.
        const std::vector<std::string>& players = names[lower(club)];
        for (const std::string& f :
             {clubTextFile(club), clubChangesFile(club), clubDefaultFile(club), clubCurrent22File(club)})
            removeTwins(folder, f);
        // The default and current files open with a heading line above the names. The club's plain
        // text file has the names alone, and the changes file has its heading and the two section
        // words with no names.
        std::vector<std::string> withDefault{club + " Default Team"};
        std::vector<std::string> withCurrent{club + " Current Team"};
        withDefault.insert(withDefault.end(), players.begin(), players.end());
        withCurrent.insert(withCurrent.end(), players.begin(), players.end());
        files.push_back(textFile(folder / pathFromName(clubTextFile(club)), players));
        files.push_back(textFile(
            folder / pathFromName(clubChangesFile(club)),
            {club + " Changes to Team for current round", std::string(kChangesInWord), std::string(kChangesOutWord)}));
        files.push_back(textFile(folder / pathFromName(clubDefaultFile(club)), withDefault));
        files.push_back(textFile(folder / pathFromName(clubCurrent22File(club)), withCurrent));
    }
    return files;
}

// Each club's rating from its players who stay, its prospect board and its
// club votes' nominations emptied, and its new re-signing order; all the
// records written as one batch.
std::vector<FileToWrite> clubRecords(const Parts& parts) {
    const CareerState& st = parts.ctx.state;
    Database stats(parts.stats, OpenMode::ReadOnly);
    std::vector<FileToWrite> files;
    for (const std::string& club : careerClubs(st)) {
        std::vector<double> overalls = listratings::overallsOfClub(stats, club);
        // Ratings hold overalls on a scale ten times that of the club rating: 74 goes in as 7.4.
        for (double& overall : overalls) overall /= 10;
        const fs::path file = clubRecordPath(st.rosterPath, club);
        ClubRecord record = readClubRecord(file);
        record.clubRating = clubRating(std::move(overalls));
        // Entry 0 is left as it is. The scores and visits are indexed by the length of the names,
        // so the three lists must be equally long.
        for (std::size_t i = 1; i < record.prospectNames.size(); ++i) {
            record.prospectNames[i].clear();
            record.prospectScores[i] = 0;
            record.prospectVisits[i] = 0;
        }
        for (auto& slot : record.bfVotes)
            for (std::string& name : slot) name.clear();
        record.resignPriority =
            resignPriority(st.careerFolder, st.rosterPath, club, parts.ctx.settings.rookieListFactor, parts.ctx.store);
        // The record was read whole and is encoded whole, so what is not changed above goes back
        // as it was read.
        files.push_back({file, encodeClubRecord(record)});
    }
    return files;
}

}  // namespace

void processNewLists(WeekContext& ctx, const std::function<void(int part)>& afterPart) {
    CareerState& st = ctx.state;
    const Parts parts{ctx, afterPart, weekCommitDb(st.careerRoot)};
    // A copy left by a stop before the rename is not the live database.
    std::error_code ec;
    if (!parts.done(2)) fs::remove(parts.stats.parent_path() / kNewSeasonStatsDb, ec);

    if (!parts.done(1)) {
        Database data(ctx.store, ctx.seasonDataDb());
        // The tables are in another database than the marks, so the two commits are separate. A
        // stop between them empties the tables once more, with the same result.
        clearLeagueTables(data, careerClubs(st));
        parts.mark(1);
    }
    ctx.observer.status("Processing Finalised Lists", 10);
    // Everything below depends on this: leavers are recognised later by their absence from the
    // rebuilt database.
    if (!parts.done(2)) rebuildSeasonStats(parts);
    ctx.observer.status("Processing Finalised Lists", 65);
    if (!parts.done(3)) {
        updatePlayerHistory(parts);
        parts.mark(3);
    }
    if (!parts.done(4)) parts.commitFiles(4, lineupFiles(parts));
    ctx.observer.status("Processing Finalised Lists", 80);
    if (!parts.done(5)) {
        syncTeamLists(st.careerFolder, st.rosterPath, st.teamNames, parts.ctx.store);
        parts.mark(5);
    }
    ctx.observer.status("Processing Finalised Lists", 90);
    if (!parts.done(6)) parts.commitFiles(6, clubRecords(parts));
    if (!parts.done(7)) {
        const fs::path file = coachRecordPath(st.careerRoot, st.userName);
        std::vector<FileToWrite> files;
        // Without a user name or a record file there is nothing to size, but the part is still
        // marked so that the roll-over counts as complete.
        if (!st.userName.empty() && fs::exists(file)) {
            CoachRecord record = readCoachRecord(file);
            // In season 3 a record holding 2 seasons gains one entry, and a record already at 3 is
            // left alone.
            sizeCoachRecord(record, st.seasonNumber);
            files.push_back({file, encodeCoachRecord(record)});
        }
        parts.commitFiles(7, files);
    }
    ctx.observer.status("Processing Finalised Lists", 95);
}

}  // namespace quendara
