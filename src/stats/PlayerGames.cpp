/*
 * Collects a player's games from the current season, the archived career seasons and the real
 * seasons before the career, and lays them out as one grid. loadPlayerGames fills the three groups
 * in the requested order and sets flags that tell being listed from having played; gameTable then
 * strings the groups together in that same order without sorting. Games sit in a table named after
 * the player, while season tables tell whether he belongs to a season. A separate function lists a
 * club's players for a season.
 */
#include "stats/PlayerGames.h"

#include <algorithm>

#include "career/round/RoundRatings.h"
#include "data/FinalsWeeks.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "stats/ArchivedPlayers.h"
#include "stats/ClubRegistry.h"
#include "stats/StatsQuery.h"
#include "stats/StatsRatings.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

namespace {

// The order fixes the meaning of each slot in a game's stats. fantasyScore reads the slots by
// number and gameTable takes its headings from here, so moving a name changes both.
constexpr const char* kStatColumns[kMatchStats] = {"Kicks", "Marks", "HBalls", "Disp",  "Goals", "Pts",   "HO",
                                                   "Tack",  "Rbnd",  "Ins50",  "Clear", "Clng",  "FreeF", "FreeA"};

// A column the table lacks has a negative index and gives an empty text, as a null does.
std::string textOf(const RecordSet& rs, int index) {
    if (index < 0 || rs.value(index).isNull()) return {};
    const SqlValue& v = rs.value(index);
    return v.type() == SqlValue::Type::Text ? v.toText() : cellOf(v).text;
}

// A missing column counts as 0, so tables that lack some statistics still load.
int intOf(const RecordSet& rs, int index) { return index < 0 ? 0 : static_cast<int>(wholeOf(rs.value(index))); }

bool lists(Database& db, const std::string& table, const std::string& player) {
    if (!db.hasTable(table)) return false;
    // Selecting the constant 1 makes a null result mean that no row matched, whatever the row's
    // own columns hold.
    return !db.scalar("SELECT 1 FROM " + quoteIdentifier(table) + " WHERE Name = ? LIMIT 1", {player}).isNull();
}

}  // namespace

std::vector<PlayerGame> careerSeasonGames(Database& db, const std::string& player, bool earlyFirst) {
    std::vector<PlayerGame> games;
    if (!db.hasTable(player)) return games;
    // The two orders mirror each other in all four keys, rowid included, so one list is the exact
    // reverse of the other. Change them as a pair.
    const std::string order =
        earlyFirst ? " ORDER BY Year, Type DESC, Rnd, rowid" : " ORDER BY Year DESC, Type, Rnd DESC, rowid DESC";
    // Rows marked 'Pre' are left out, and so are rows with a null Type, since SQL doesn't treat
    // that comparison as true.
    RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(player) + " WHERE Type <> 'Pre'" + order);
    const int type = rs.columnIndex("Type"), team = rs.columnIndex("Team"), opp = rs.columnIndex("Opp");
    const int year = rs.columnIndex("Year"), rnd = rs.columnIndex("Rnd"), time = rs.columnIndex("GameTime");
    std::array<int, kMatchStats> cols{};
    // Column positions are looked up once here rather than by name for each row.
    for (int i = 0; i < kMatchStats; ++i) cols[static_cast<std::size_t>(i)] = rs.columnIndex(kStatColumns[i]);
    for (; !rs.eof(); rs.moveNext()) {
        PlayerGame g;
        g.type = textOf(rs, type);
        g.team = textOf(rs, team);
        g.opp = textOf(rs, opp);
        g.year = intOf(rs, year);
        g.rnd = intOf(rs, rnd);
        g.minutes = intOf(rs, time);
        for (int i = 0; i < kMatchStats; ++i)
            g.stats[static_cast<std::size_t>(i)] = intOf(rs, cols[static_cast<std::size_t>(i)]);
        games.push_back(std::move(g));
    }
    return games;
}

namespace {

// Reads a real player's table, which is used whole and without a Type filter. Type and minutes
// aren't filled in; the preCareer mark tells gameTable to show a dash for the minutes.
std::vector<PlayerGame> realGames(Database& db, const std::string& player, bool earlyFirst) {
    std::vector<PlayerGame> games;
    if (!db.hasTable(player)) return games;
    const std::string order = earlyFirst ? " ORDER BY Year, Rnd, rowid" : " ORDER BY Year DESC, Rnd DESC, rowid DESC";
    RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(player) + order);
    const int team = rs.columnIndex("Team"), opp = rs.columnIndex("Opp");
    const int year = rs.columnIndex("Year"), rnd = rs.columnIndex("Rnd");
    std::array<int, kMatchStats> cols{};
    for (int i = 0; i < kMatchStats; ++i) cols[static_cast<std::size_t>(i)] = rs.columnIndex(kStatColumns[i]);
    for (; !rs.eof(); rs.moveNext()) {
        PlayerGame g;
        g.preCareer = true;
        g.team = textOf(rs, team);
        g.opp = textOf(rs, opp);
        g.year = intOf(rs, year);
        g.rnd = intOf(rs, rnd);
        for (int i = 0; i < kMatchStats; ++i)
            g.stats[static_cast<std::size_t>(i)] = intOf(rs, cols[static_cast<std::size_t>(i)]);
        games.push_back(std::move(g));
    }
    return games;
}

}  // namespace

// With 20 kicks, 6 marks, 10 handballs, 2 goals, 1 in Pts, 4 tackles, 1 free for and 2 against,
// the score is 60 + 18 + 20 + 12 + 1 + 16 + 1 - 6 = 122. Frees against can make it negative.
int fantasyScore(const MatchStats& s) {
    return 3 * s[0] + 2 * s[2] + 3 * s[1] + 4 * s[7] + 6 * s[4] + s[5] + s[12] - 3 * s[13] + s[6];
}

PlayerGames loadPlayerGames(const BrowserData& data, const BrowserOptions& options, const std::string& player,
                            bool earlyFirst) {
    PlayerGames out;
    out.player = player;
    out.earlyFirst = earlyFirst;
    out.seasonLength = data.seasonLength;

    if (data.mode != BrowserMode::RosterList) {
        Database& db = data.database(data.currentDb);
        if (lists(db, "AllPlayerStats", player)) {
            out.flags.currentListed = true;
            // He still counts as listed when the database is already archived, but its games
            // aren't loaded here, so they don't appear both as current and as past.
            if (!data.currentIsArchived()) {
                out.current = careerSeasonGames(db, player, earlyFirst);
                out.flags.currentPlayed = !out.current.empty();
            }
        }
    } else {
        // A roster list has no season of its own: he counts as listed when
        // its Ratings hold him, for the scouting view.
        Database& db = data.database(data.currentDb);
        out.flags.currentListed = db.hasTable(ratings::kTable) && statsratings::hasPlayer(db, player);
    }

    const std::vector<int> years = data.pastSeasons(options.yearsBack);
    const std::vector<ArchivedPlayer> seasons = archivedSeasons(data, years, player);
    for (std::size_t i = 0; i < years.size(); ++i) {
        // The seasons run parallel to the years, so entry i of one belongs to entry i of the
        // other. Listed without games sets the first flag but makes no entry in past.
        if (!seasons[i].listed) continue;
        out.flags.pastListed = true;
        if (seasons[i].games.empty()) continue;
        out.flags.pastPlayed = true;
        // The games are copied into the result first, so the reversal below works on the copy and
        // not on what archivedSeasons returned.
        std::vector<PlayerGame>& games = out.past[years[i]] = seasons[i].games;
        // Kept earliest first; the other order is its exact reverse.
        if (!earlyFirst) std::reverse(games.begin(), games.end());
    }

    if (options.showPreCareer) {
        Database& db = data.database(data.careerStatsDb);
        // Down to the first real season offered, which the old search missed.
        for (int y = data.startYear - 1; y >= data.browserFirstYear; --y) {
            // The year tables serve to find out whether he played before the career. The first hit
            // loads all his real games at once from his own table, so the search must stop there
            // or it would repeat the load.
            if (lists(db, std::to_string(y), player)) {
                out.flags.preCareerFound = true;
                out.preCareer = realGames(db, player, earlyFirst);
                break;
            }
        }
    }
    return out;
}

// The grid has twenty columns: five for the game, fourteen statistics and the fantasy score. Each
// row must push its cells in the same order as the headings are added.
Grid PlayerGames::gameTable() const {
    Grid t;
    for (const char* h : {"Team", "Year", "Rnd", "Opp", "Min"})
        t.addColumn(h, std::string(h) == "Team" ? 1000 : (std::string(h) == "Year" ? 600 : 570));
    for (const char* h : kStatColumns) t.addColumn(std::string_view(h) == "Pts" ? kBehindsHeading : h, 570);
    t.addColumn("Fant", 570);

    auto add = [&](const PlayerGame& g) {
        std::vector<GridCell> row;
        // Needs the seasonLength that loadPlayerGames copied from the data.
        const int rnd = roundOfSeason(g.type, g.rnd, seasonLength);
        // The club as the game names it everywhere ("Blues"), beside the
        // opponents' codes.
        row.push_back(GridCell::ofText(g.team));
        row.push_back(GridCell::ofNumber(g.year, std::to_string(g.year)));
        row.push_back(GridCell::ofNumber(rnd, std::to_string(rnd)));
        // Career games store the opponent in a form that is converted for display; real games show
        // it as stored.
        row.push_back(GridCell::ofText(g.preCareer ? g.opp : convertNameOpp(g.opp)));
        if (g.preCareer)
            row.push_back(GridCell::ofText("-"));
        else
            row.push_back(GridCell::ofNumber(g.minutes, std::to_string(g.minutes)));
        for (int v : g.stats) row.push_back(GridCell::ofNumber(v, std::to_string(v)));
        const int f = fantasyScore(g.stats);
        row.push_back(GridCell::ofNumber(f, std::to_string(f)));
        t.rows.push_back(std::move(row));
    };
    // Turns the order of the years alone, because the games within a year were already put in the
    // requested order when loaded.
    auto addPast = [&] {
        if (earlyFirst) {
            for (const auto& [year, games] : past)
                for (const auto& g : games) add(g);
        } else {
            for (auto it = past.rbegin(); it != past.rend(); ++it)
                for (const auto& g : it->second) add(g);
        }
    };
    // The groups follow each other in time, real seasons, past seasons, then the current one, so
    // placing them whole keeps the grid in order.
    if (earlyFirst) {
        for (const auto& g : preCareer) add(g);
        addPast();
        for (const auto& g : current) add(g);
    } else {
        for (const auto& g : current) add(g);
        addPast();
        for (const auto& g : preCareer) add(g);
    }
    return t;
}

// Names come back in stored order, and a table that doesn't exist gives an empty list rather than
// an error.
std::vector<std::string> playersOfClub(const BrowserData& data, int season, const std::string& club) {
    const SeasonSource src = data.source(season);
    Database& db = data.database(src.file);
    const std::string& table = src.playerTable;
    // A roster list has no statistics table: its players are its roster's.
    if (src.kind == SeasonKind::Current && !db.hasTable(table)) {
        if (!db.hasTable(src.ratingsTable)) return {};
        std::vector<std::string> names = roundratings::namesInTableOrder(db, club);
        std::erase(names, std::string());  // a row with no name lists no one
        return names;
    }
    std::vector<std::string> names;
    if (!db.hasTable(table)) return names;
    for (RecordSet rs =
             db.query("SELECT Name FROM " + quoteIdentifier(table) + " WHERE team = ? ORDER BY rowid", {club});
         !rs.eof(); rs.moveNext()) {
        // A null name is skipped, since it would offer a player who can't be looked up.
        if (!rs.value(0).isNull()) names.push_back(rs.value(0).toText());
    }
    return names;
}

}  // namespace quendara::stats
