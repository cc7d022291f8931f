/*
 * Checks that the season's stored results agree with the tables, fixture and player games that go
 * with them. checkResultTables compares row counts inside one database, checkResultsAgainstFixture
 * looks each result up in the fixture and then looks for results a drawn round needs, and
 * checkPlayerGames sets the games of the statistics database against the results. The three do not
 * call each other; each opens its databases read-only and returns the first problem as a message,
 * or nullopt. The last two use the season record's phase to decide which comparisons apply.
 */
#include "career/week/SeasonResultsCheck.h"

#include <algorithm>
#include <map>

#include "career/fixture/FixtureFile.h"
#include "career/records/SeasonRecord.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// A match stores a game for each of the 22 a side.
constexpr int kGamesPerMatch = 2 * kLineupSlots;
// Player game tables counted in one statement, below SQLite's limit of
// terms in a compound select.
constexpr std::size_t kTablesPerCount = 400;

std::string text(long long v) { return std::to_string(v); }

fs::path dataFolder(const fs::path& careerRoot) { return careerRoot / kCurrentFolder / kDataFolder; }

// Adds the closing full stop, so `what` has to come without one.
std::string damagedDatabase(const fs::path& file, const std::string& what) {
    return "The career's database " + file.string() + " is damaged: " + what + ".";
}

// A negative weekIndex turns into a huge number in the cast, so it fails the size test like one
// past the end and gives None.
SeasonPhase phaseOf(const SeasonRecord& record) {
    const auto w = static_cast<std::size_t>(record.weekIndex);
    return w < record.calendar.weekPhases.size() ? record.calendar.weekPhases[w] : SeasonPhase::None;
}

// The fixture's rounds of a kind of stored match.
const DynamicList<FixtureRound>* roundsOfKind(const FixtureFile& fixture, std::string_view type) {
    // The kinds are matched by exact spelling; the null returned for another kind makes the caller
    // report the match as not in the fixture.
    if (type == "Pre") return &fixture.preseasonRounds;
    if (type == "Season") return &fixture.seasonRounds;
    if (type == "Finals") return &fixture.finalsRounds;
    return nullptr;
}

// A side that is not set, or too short for the slot, reads as an empty name, so callers can walk
// all of slotCount without checking each side.
std::string slotClub(const DynamicList<std::string>& side, int slot) {
    const auto at = static_cast<std::size_t>(slot);
    return side && at < side->size() ? side->at(at) : std::string();
}

// Accepts the two clubs in either order and in any letter case. Slots count from 1.
bool roundHolds(const FixtureRound& round, const std::string& home, const std::string& away) {
    const std::string a = lowerAscii(home);
    const std::string b = lowerAscii(away);
    for (int m = 1; m <= round.slotCount(); ++m) {
        const std::string h = lowerAscii(slotClub(round.homeTeams, m));
        const std::string v = lowerAscii(slotClub(round.awayTeams, m));
        if ((h == a && v == b) || (h == b && v == a)) return true;
    }
    return false;
}

// A slot counts as drawn once its home club is named; a round that does not exist has none.
int drawnMatches(const FixtureRound* round) {
    int n = 0;
    if (round == nullptr) return 0;
    for (int m = 1; m <= round->slotCount(); ++m)
        if (!slotClub(round->homeTeams, m).empty()) ++n;
    return n;
}

// Any kind other than "Pre" and "Finals" is worded as a season round.
std::string kindName(std::string_view type) {
    if (type == "Pre") return "pre-season round ";
    if (type == "Finals") return "finals round ";
    return "season round ";
}

}  // namespace

std::optional<std::string> checkResultTables(const fs::path& careerRoot) {
    const fs::path file = pathNoCase(dataFolder(careerRoot), kSeasonDataDb);
    Database data(file, OpenMode::ReadOnly);
    // Taking all the counts in one statement gives one row that describes a single state of the
    // database. COALESCE is needed because a sum over an empty ladder is null.
    RecordSet n = data.query(
        "SELECT (SELECT count(*) FROM TeamResults WHERE Type = 'Season') AS season, "
        "(SELECT count(*) FROM TeamResults WHERE Type <> 'Pre') AS senior, "
        "(SELECT count(*) FROM (SELECT DISTINCT Type, Rnd FROM TeamResults WHERE Type <> 'Pre')) AS rounds, "
        "(SELECT COALESCE(sum(Played), 0) FROM LadderNormal) AS played, "
        "(SELECT count(*) FROM Votes) AS votes, (SELECT count(*) FROM Crowds) AS crowds, "
        "(SELECT count(*) FROM best) AS best");
    const int season = n.getInt("season");
    const int senior = n.getInt("senior");
    // Each match adds one to Played for both its clubs, so 90 season results need 180. Finals are
    // left out of this count.
    if (const int played = n.getInt("played"); played != 2 * season)
        return damagedDatabase(file, "its ladder counts " + text(played) + " matches played by the clubs, and the " +
                                         text(season) + " season results of TeamResults make " + text(2 * season));
    // Votes and Crowds go by the match, best by the distinct pair of Type and Rnd: a round of 9
    // results needs 9, 9 and 1 rows. Too many rows is as much a fault as too few.
    const struct {
        const char* table;
        int rows;
        int wanted;
        const char* each;
    } kept[] = {{"Votes", n.getInt("votes"), senior, "senior result"},
                {"Crowds", n.getInt("crowds"), senior, "senior result"},
                {"best", n.getInt("best"), n.getInt("rounds"), "senior round"}};
    for (const auto& k : kept)
        if (k.rows != k.wanted)
            return damagedDatabase(file, "its table " + std::string(k.table) + " holds " + text(k.rows) +
                                             " rows, where each " + k.each + " of TeamResults (" + text(k.wanted) +
                                             ") has one");
    return std::nullopt;
}

std::optional<std::string> checkResultsAgainstFixture(const FixtureFile& fixture, const SeasonRecord& record,
                                                      const fs::path& careerRoot, const fs::path& fixtureFile) {
    const SeasonPhase phase = phaseOf(record);
    // Through the break and the off-season the fixture is the next year's,
    // and the year end makes it before the record moves on.
    if (phase != SeasonPhase::Pre && phase != SeasonPhase::Season && phase != SeasonPhase::Finals) return std::nullopt;
    // A reservedInteger other than 0 skips the whole comparison; checkPlayerGames stops on it as
    // well, though only after its test for lost tables.
    if (record.reservedInteger != 0) return std::nullopt;
    const fs::path dataFile = pathNoCase(dataFolder(careerRoot), kSeasonDataDb);
    Database data(dataFile, OpenMode::ReadOnly);
    // Filled while the results are matched with the fixture, then used by the second half to see
    // whether a round was complete.
    std::map<std::pair<std::string, int>, int> stored;  // (kind, round) -> results
    for (RecordSet r = data.query("SELECT Type, Rnd, HomeTeam, AwayTeam FROM TeamResults ORDER BY rowid"); !r.eof();
         r.moveNext()) {
        const std::string type = r.getText("Type");
        const int rnd = r.getInt("Rnd");
        ++stored[{type, rnd}];
        const DynamicList<FixtureRound>* rounds = roundsOfKind(fixture, type);
        // Stays null for an unknown kind or a round the fixture lacks, and either is reported like
        // a match that is missing from its round.
        const FixtureRound* round = rounds ? findRound(*rounds, rnd) : nullptr;
        const std::string home = r.getText("HomeTeam");
        const std::string away = r.getText("AwayTeam");
        if (round == nullptr || !roundHolds(*round, home, away))
            return "The fixture " + fixtureFile.string() + " does not hold the match of " + home + " and " + away +
                   " in its " + kindName(type) + text(rnd) + ", whose result " + dataFile.string() +
                   " stores. It is another year's or an older copy.";
    }
    // The cup's and the finals' rounds are drawn from the results of the
    // round before.
    const struct {
        // firstDrawn is the earliest round tested, and the one before it must have its results:
        // pre-season round 2 needs round 1, finals round 3 needs round 2. Finals rounds 1 and 2
        // ask for nothing here.
        const char* type;
        const DynamicList<FixtureRound>& rounds;
        int firstDrawn;
    } drawn[] = {{"Pre", fixture.preseasonRounds, 2}, {"Finals", fixture.finalsRounds, 3}};
    for (const auto& d : drawn) {
        // Entry 0 of the list is no round, hence the size less one; a list that is not set gives 0
        // and the loop never runs.
        const int last = d.rounds ? static_cast<int>(d.rounds->size()) - 1 : 0;
        for (int r = d.firstDrawn; r <= last; ++r) {
            // A round without clubs has not been drawn yet, so it says nothing about the round
            // before.
            if (drawnMatches(findRound(d.rounds, r)) == 0) continue;
            // With 8 matches in round 1 and 5 results stored, a drawn round 2 gives "5 of the 8".
            // Only a shortage is reported.
            const int wanted = drawnMatches(findRound(d.rounds, r - 1));
            const auto held = stored.find({d.type, r - 1});
            const int have = held == stored.end() ? 0 : held->second;
            if (have < wanted)
                return damagedDatabase(dataFile, "it holds " + text(have) + " of the " + text(wanted) + " results of " +
                                                     kindName(d.type) + text(r - 1) +
                                                     ", from which the fixture has drawn round " + text(r) +
                                                     ". It was emptied or replaced by an older copy");
        }
    }
    return std::nullopt;
}

namespace {

// The pre-season games of every game table, counted a batch of tables at a
// time.
int preseasonGames(Database& stats) {
    // Each name is also the name of a table, and a statement naming an absent table would fail.
    // checkPlayerGames must therefore have ruled out lost tables before calling this.
    std::vector<std::string> names;
    for (RecordSet r = stats.query("SELECT Name FROM AllPlayerStats ORDER BY rowid"); !r.eof(); r.moveNext())
        names.push_back(r.getText("Name"));
    int games = 0;
    // 900 names take three statements, of 400, 400 and 100 tables.
    for (std::size_t at = 0; at < names.size(); at += kTablesPerCount) {
        std::string sql;
        for (std::size_t i = at; i < std::min(names.size(), at + kTablesPerCount); ++i)
            sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT count(*) AS n FROM " +
                   quoteIdentifier(names[i]) + " WHERE Type = 'Pre'";
        games += stats.scalar("SELECT COALESCE(sum(n), 0) FROM (" + sql + ")").toInt();
    }
    return games;
}

// Games and results of the same matches: the database with fewer is behind.
std::optional<std::string> gamesAgainstResults(int games, int results, const std::string& kind,
                                               const fs::path& statsFile, const fs::path& dataFile) {
    // Ten results need 440 games. With 396 the statistics database is named as behind; with 484 it
    // is the results database.
    if (games == kGamesPerMatch * results) return std::nullopt;
    const std::string counts = statsFile.filename().string() + " holds " + text(games) + " player games of " + kind +
                               " matches, and " + dataFile.filename().string() + " " + text(results) + " results, of " +
                               text(kGamesPerMatch) + " games each";
    const bool statsBehind = games < kGamesPerMatch * results;
    return "The career's database " + (statsBehind ? statsFile : dataFile).string() +
           " is behind the other: " + counts + ". It was emptied or replaced by an older copy.";
}

}  // namespace

// Goes from the cheapest proof to the dearest: lost tables, then the senior totals, and the count
// over every player's table only in the pre-season.
std::optional<std::string> checkPlayerGames(const fs::path& careerRoot, const SeasonRecord& record) {
    const fs::path statsFile = pathNoCase(dataFolder(careerRoot), kSeasonStatsDb);
    const fs::path dataFile = pathNoCase(dataFolder(careerRoot), kSeasonDataDb);
    Database stats(statsFile, OpenMode::ReadOnly);
    // A player's games go into his own table, made with his totals' row.
    RecordSet lost = stats.query(
        "SELECT Name FROM AllPlayerStats WHERE lower(Name) NOT IN "
        "(SELECT lower(name) FROM sqlite_master WHERE type = 'table') LIMIT 1");
    // Tested ahead of the reservedInteger exit, so a lost table is reported in any state of the
    // record.
    if (!lost.eof()) return damagedDatabase(statsFile, "it lacks the table of " + lost.getText("Name") + "'s games");
    if (record.reservedInteger != 0) return std::nullopt;
    Database data(dataFile, OpenMode::ReadOnly);
    const int senior = data.scalar("SELECT count(*) FROM TeamResults WHERE Type <> 'Pre'").toInt();
    // Adds up the totals' rows, which leave out the pre-season, to match the senior results
    // counted above.
    const int games = stats.scalar("SELECT COALESCE(sum(Games), 0) FROM AllPlayerStats").toInt();
    if (auto problem = gamesAgainstResults(games, senior, "senior", statsFile, dataFile)) return problem;
    // The pre-season's games are only in the players' own tables: counted
    // while the pre-season is played.
    if (phaseOf(record) != SeasonPhase::Pre) return std::nullopt;
    const int pre = data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Pre'").toInt();
    // phaseOf has just returned Pre, so w lies within weekPhases; weekRounds must be at least as
    // long.
    const auto w = static_cast<std::size_t>(record.weekIndex);
    // In round 1 or earlier with no result stored there is nothing to compare yet. From round 2
    // on, zero results are compared too, and games found in the players' tables then show the
    // results database to be behind.
    if (pre == 0 && record.calendar.weekRounds[w] <= 1) return std::nullopt;
    return gamesAgainstResults(preseasonGames(stats), pre, "pre-season", statsFile, dataFile);
}

}  // namespace quendara
