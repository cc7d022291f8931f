/*
 * Turns LadderNormal into a grid of text: one query picks the columns in the shared ladder order,
 * each column name becomes a short heading, and places are counted from the row order. The
 * standard ladder past round 1 also needs each club's earlier place, which is worked out by taking
 * the latest home-and-away round's matches off the stored totals. Those places are held by club
 * name and read once, before the rows are written.
 */
#include "career/season/SeasonLadder.h"

#include <map>

#include "data/NumberRules.h"
#include "data/db/Database.h"

namespace quendara {

namespace {

// A field missing from the table is headed by its first letter, so Wins becomes W. A new column
// whose first letter is already in use needs an entry, as Points has beside Played.
std::string heading(const std::string& field) {
    static const std::map<std::string, std::string> names = {
        {"TeamName", "Team"}, {"Points", "Pts"},   {"For", "F"},       {"Against", "A"},
        {"Percentage", "%"},  {"LastRound", "LR"}, {"Top8W", "8W"},    {"Top8L", "8L"},
        {"Under12W", "12W"},  {"Under12L", "12L"}, {"Over60W", "60W"}, {"Over60L", "60L"},
        {"HomeW", "HW"},      {"HomeL", "HL"},     {"AwayW", "AW"},    {"AwayL", "AL"}};
    const auto it = names.find(field);
    return it != names.end() ? it->second : field.substr(0, 1);
}

// Each club's place before the latest home-and-away round with results:
// the ladder with that round's matches taken off, in the ladder's order.
// Nothing when that round is the first, which no place comes before.
std::map<std::string, std::string> placesBeforeLastRound(Database& seasonData) {
    std::map<std::string, std::string> places;
    // Each match is listed twice, once from each club's side, so one lookup finds a club's scores
    // whether it played home or away. A club without a match in the round has a null sum, which
    // Coalesce makes 0. A club on 20 points, 500 for and 450 against that won 90 to 80 goes back
    // to 16 points, 410 and 370, or 110.8 percent. With no results, last.R is null and no row
    // comes back.
    RecordSet rows = seasonData.query(R"sql(
WITH last AS (SELECT Max(Rnd) AS R FROM TeamResults WHERE Type = 'Season'),
played AS (
    SELECT HomeTeam AS Club, HTeamTotalFinal AS F, ATeamTotalFinal AS A
        FROM TeamResults, last WHERE Type = 'Season' AND Rnd = last.R
    UNION ALL
    SELECT AwayTeam, ATeamTotalFinal, HTeamTotalFinal
        FROM TeamResults, last WHERE Type = 'Season' AND Rnd = last.R),
before AS (
    SELECT TeamName,
        Points - Coalesce((SELECT Sum(CASE WHEN F > A THEN 4 WHEN F = A THEN 2 ELSE 0 END)
                           FROM played WHERE Club = TeamName), 0) AS P,
        "For" - Coalesce((SELECT Sum(F) FROM played WHERE Club = TeamName), 0) AS F,
        Against - Coalesce((SELECT Sum(A) FROM played WHERE Club = TeamName), 0) AS A
    FROM LadderNormal)
SELECT TeamName FROM before, last WHERE last.R > 1
ORDER BY P DESC, CASE WHEN A > 0 THEN CAST(F AS REAL) / A * 100 ELSE 0 END DESC, TeamName)sql");
    for (int pos = 1; !rows.eof(); rows.moveNext(), ++pos) places[rows.getText("TeamName")] = std::to_string(pos);
    return places;
}

}  // namespace

Grid ladderPanel(Database& seasonData, bool advanced, bool firstRound) {
    // The names serve both as SQL and as the keys of heading(). In round 1 a constant dash takes
    // the name LastRound, so the LR heading is still found.
    const std::string fields =
        advanced ? "TeamName, Top8W, Top8L, Under12W, Under12L, Over60W, Over60L, HomeW, HomeL, AwayW, AwayL"
                 : std::string("TeamName, Played, Wins, Losses, Draws, \"For\", Against, Percentage, Points, ") +
                       (firstRound ? "'-' AS LastRound" : "LastRound");
    RecordSet rows =
        seasonData.query("SELECT " + fields + " FROM LadderNormal ORDER BY " + std::string(kLadderOrderBy));
    Grid table;
    if (rows.eof()) {
        table.headings = {""};
        table.rows = {{"No data for this round"}};
        return table;
    }
    // The place is no column of the query, so it is put first here and in each row below to keep
    // headings and cells aligned.
    table.headings.push_back("Pos");
    for (int c = 0; c < rows.columnCount(); ++c) table.headings.push_back(heading(rows.columnName(c)));
    // "LR": where the club stood before the last round played; LastRound
    // itself is renumbered at the start of each week and so equals "Pos".
    const std::map<std::string, std::string> before =
        advanced || firstRound ? std::map<std::string, std::string>{} : placesBeforeLastRound(seasonData);
    for (int pos = 1; !rows.eof(); rows.moveNext(), ++pos) {
        GridRow row{std::to_string(pos)};
        for (int c = 0; c < rows.columnCount(); ++c) {
            const SqlValue& v = rows.value(c);
            const std::string field = rows.columnName(c);
            // A null percentage falls through to the last branch and shows as an empty cell.
            if (field == "Percentage" && !v.isNull()) {
                row.push_back(vbFormat(v.toDouble(), "###0.0"));
            } else if (field == "LastRound" && !advanced && !firstRound) {
                // After only one round the map is empty, so every club shows a dash.
                const auto it = before.find(rows.getText("TeamName"));
                row.push_back(it != before.end() ? it->second : "-");
            } else {
                row.push_back(v.isNull() ? std::string() : v.toText());
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace quendara
