/*
 * Answers a statistics grid's questions from a career's season databases, which it opens read-only
 * and afresh in each query, so no connection or state outlives a call. A year entry is first
 * turned into two database paths and a year number, and the other queries take that value. Types,
 * then the rounds of a type, then the matches of a round come from the match list. The last step
 * reads one club's players for a round from the player statistics and adds them up.
 */
#include "match/analysis/GameStats.h"

#include "data/FileNames.h"
#include "data/db/Database.h"

namespace quendara {

namespace fs = std::filesystem;

const std::array<const char*, kGameStatsColumns> kGameStatsHeaders = {
    "Name", "Kicks", "Marks", "HBalls", "Disp",  "Goals", "Pts",  "HO",  "Tack",
    "Rbnd", "Ins50", "Clear", "Clng",   "FreeF", "FreeA", "Time", "Fant"};

namespace {

// The stored columns behind grid columns 1..15.
constexpr std::array<const char*, 15> kColumns = {"Kicks", "Marks", "HBalls", "Disp",  "Goals",
                                                  "Pts",   "HO",    "Tack",   "Rbnd",  "Ins50",
                                                  "Clear", "Clng",  "FreeF",  "FreeA", "GameTime"};

// The check comes first so that a missing file is reported by name as a GameError. With the
// error_code form exists() does not throw: a path that cannot be examined counts as missing too.
Database open(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) throw GameError("The season's results \"" + file.string() + "\" are missing.");
    return Database(file, OpenMode::ReadOnly);
}

// Reads v by the order of kColumns, so the two must change together. Disposals, rebounds, inside
// 50s, clearances, clangers and time earn nothing. 10 kicks, 5 marks, 8 handballs, 2 goals, 1
// point, 3 tackles, 1 free for and 2 against give 30 + 15 + 16 + 12 + 1 + 12 + 1 - 6 = 81.
int fantasy(const std::array<int, kGameStatsColumns - 1>& v) {
    // Kicks, Marks, HBalls, Disp, Goals, Pts, HO, Tack, Rbnd, Ins50, Clear, Clng, FreeF, FreeA
    return 3 * v[0] + 2 * v[2] + 3 * v[1] + 4 * v[7] + 6 * v[4] + v[5] + v[12] - 3 * v[13] + v[6];
}

}  // namespace

// From 2020 to a season of 2022 this gives 2020, 2021 and CURRENT, or just 2020 and 2021 in the
// two idle phases. A start year after the season gives an empty list.
std::vector<std::string> gameStatsYears(const GameStatsCareer& career) {
    std::vector<std::string> years;
    for (int y = career.startYear; y <= career.seasonYear; ++y) {
        if (y < career.seasonYear) {
            years.push_back(std::to_string(y));
        } else if (career.seasonPhase != SeasonPhase::Off && career.seasonPhase != SeasonPhase::Break) {
            years.emplace_back(kCurrentYear);
        }
    }
    return years;
}

GameStatsYear gameStatsYear(const GameStatsCareer& career, const std::string& entry) {
    if (entry == kCurrentYear) {
        const fs::path data = career.careerRoot / kCurrentFolder / kDataFolder;
        return {data / kSeasonDataDb, data / kSeasonStatsDb, career.seasonYear};
    }
    // Entries are expected to come from gameStatsYears: std::stoi throws a standard exception, not
    // a GameError, on text that does not start with a number.
    const int year = std::stoi(entry);
    const fs::path history = career.careerRoot / kHistoryFolder;
    return {history / yearDataDb(year), history / yearDb(year), year};
}

std::vector<std::string> gameStatsTypes(const GameStatsYear& year) {
    Database db = open(year.matchList);
    std::vector<std::string> types;
    for (RecordSet rs = db.query("SELECT DISTINCT Type FROM TeamResults"); !rs.eof(); rs.moveNext()) {
        types.push_back(rs.getText("Type"));
    }
    return types;
}

std::vector<int> gameStatsRounds(const GameStatsYear& year, const std::string& type) {
    Database db = open(year.matchList);
    std::vector<int> rounds;
    for (RecordSet rs = db.query("SELECT DISTINCT Rnd FROM TeamResults WHERE Type = ?1 ORDER BY Rnd", {type});
         !rs.eof(); rs.moveNext()) {
        rounds.push_back(rs.getInt("Rnd"));
    }
    return rounds;
}

std::vector<std::pair<std::string, std::string>> gameStatsMatches(const GameStatsYear& year, const std::string& type,
                                                                  int round) {
    Database db = open(year.matchList);
    std::vector<std::pair<std::string, std::string>> matches;
    for (RecordSet rs = db.query(
             "SELECT HomeTeam, AwayTeam FROM TeamResults WHERE Type = ?1 AND Rnd = ?2 ORDER BY rowid", {type, round});
         !rs.eof(); rs.moveNext()) {
        matches.emplace_back(rs.getText("HomeTeam"), rs.getText("AwayTeam"));
    }
    return matches;
}

GameStatsTable gameStatsTable(const GameStatsYear& year, const std::string& club, const std::string& type, int round,
                              int quarterLength) {
    Database db = open(year.playerStats);
    GameStatsTable table;
    table.totals.name = "TOTALS";
    const std::string players = type == "Pre"
                                    ? "SELECT Name FROM AllPlayerStats WHERE team = ?1 ORDER BY Name"
                                    : "SELECT Name FROM AllPlayerStats WHERE team = ?1 AND Games > 0 ORDER BY Name";
    for (RecordSet names = db.query(players, {club}); !names.eof(); names.moveNext()) {
        const std::string name = names.getText("Name");
        // Each player's games lie in a table named after him. A table name cannot be bound as a
        // parameter, so it is checked here and quoted in the query below.
        if (!db.hasTable(name)) continue;
        RecordSet game =
            db.query("SELECT * FROM " + quoteIdentifier(name) + " WHERE Type = ?1 AND Rnd = ?2 AND Year = ?3 LIMIT 1",
                     {type, round, year.year});
        if (game.eof()) continue;
        GameStatsRow row;
        row.name = name;
        // A column that the table lacks, or a null in it, counts as 0, so a player still gets his
        // row. Column c of the list fills values[c], which leaves values[15] for the fantasy
        // score.
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            row.values[c] = game.hasColumn(kColumns[c]) && !game.isNull(kColumns[c]) ? game.getInt(kColumns[c]) : 0;
        }
        // Has to follow the loop that fills the figures and come before the totals are added, so
        // that the totals also hold the sum of the players' scores.
        row.values[15] = fantasy(row.values);
        for (std::size_t c = 0; c < row.values.size(); ++c) table.totals.values[c] += row.values[c];
        table.rows.push_back(std::move(row));
    }
    // The match's own length, not every player's minutes added up.
    table.totals.values[14] = 4 * quarterLength;
    return table;
}

}  // namespace quendara
