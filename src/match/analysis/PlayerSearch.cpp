/*
 * Turns one entry of a fixed item list into a ranked grid of players, read straight from the card
 * databases. Both public searches pass through searchClub, which picks file, table and columns
 * from the item's position, runs one ordered query and converts its rows to text; the match search
 * then strikes out the players who are not in the line-up. A database failure or a missing table
 * comes back as a note in an empty grid, not as an exception. The list and the two heading
 * constants have to stay in step, because the position alone tells a rating from a statistic.
 */
#include "match/analysis/PlayerSearch.h"

#include <algorithm>
#include <optional>

#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "match/analysis/AnalysisRatings.h"

namespace quendara {

// Order is part of the contract: position 0 and position 32 are the headings, and whatever follows
// 32 is read as a statistic. "HO" stands at 20 and 39 and "Tack" at 15 and 40, so an item can be
// identified by its position but not by its text.
const std::vector<std::string>& searchItems() {
    static const std::vector<std::string> items = {"<---Ratings--->",
                                                   "Overall",
                                                   "Height",
                                                   "Weight",
                                                   "DOB",
                                                   "Preferred Pos",
                                                   "Key Pos",
                                                   "Crumbs",
                                                   "Clearance",
                                                   "Long Kick",
                                                   "Short Kick",
                                                   "KickMax",
                                                   "Mark Contest",
                                                   "Mark Uncontest",
                                                   "HBall",
                                                   "Tack",
                                                   "Strength",
                                                   "Speed",
                                                   "Agility",
                                                   "Health",
                                                   "HO",
                                                   "GoalSense",
                                                   "Goal Acc Grnd",
                                                   "Goal Acc Mark",
                                                   "FreeKickTend",
                                                   "Discipline",
                                                   "Inj Tend",
                                                   "Rep Tend",
                                                   "Def Grnd",
                                                   "Def Air",
                                                   "Def One",
                                                   "Leadership",
                                                   "<---Season Stats--->",
                                                   "Kicks",
                                                   "HBalls",
                                                   "Marks",
                                                   "Disp",
                                                   "Goals",
                                                   "Pts",
                                                   "HO",
                                                   "Tack",
                                                   "Rebnd",
                                                   "Ins50",
                                                   "Clear",
                                                   "Clng"};
    return items;
}

namespace {

// Null gives an empty cell and the name column is passed on as stored. The two tests on column 2
// concern ratings, where the item itself comes third after Name and Overall; in a statistics
// listing the third column is the average, and no statistic bears either of those names.
std::string cellText(const SqlValue& v, const std::string& item, int column) {
    if (column == 0 || v.isNull()) return v.isNull() ? std::string() : v.toText();
    if (column == 2 && item == "Key Pos") return v.toInt() != 0 ? "Yes" : "No";
    if (column == 2 && item == "DOB") return v.toText();  // stored as YYYY-MM-DD
    if (v.type() == SqlValue::Type::Text) return v.toText();
    return vbFormat(v.toDouble(), "###0");
}

// Sets ran even though there is nothing to list, so that the caller can tell a search that failed,
// with its reason in the note, from a heading that was merely clicked.
SearchResult nothing(std::string note) {
    SearchResult r;
    r.ran = true;
    r.table.note = std::move(note);
    return r;
}

}  // namespace

namespace {

// The listing of `club` (every club's rows when none: the previous season
// of a practice match), before any line-up is kept.
SearchResult searchClub(const CardSources& sources, const std::optional<std::string>& club, int item) {
    const auto& items = searchItems();
    // This check has to come before the list is indexed below; a heading or an item outside 0 to
    // 44 leaves with ran still false and no file opened.
    if (item < 0 || item >= static_cast<int>(items.size()) || item == kSearchRatingsHeading ||
        item == kSearchStatsHeading) {
        return {};
    }
    const std::string& text = items[static_cast<std::size_t>(item)];
    // A column name cannot be bound as a parameter, so it goes into the statement quoted; names
    // such as "Goal Acc Grnd" contain spaces and would break the SQL otherwise.
    const std::string column = quoteIdentifier(text);
    const bool rating = item < kSearchStatsHeading;
    // Item 20 reads the ratings table in either mode. Item 39 reads AllPlayerStats from cardDb in
    // a career, and otherwise the table named after previousYear, say "1999", from careerStatsDb.
    const bool history = !rating && !sources.career;
    const std::string table = rating    ? std::string(ratings::kTable)
                              : history ? std::to_string(sources.previousYear)
                                        : "AllPlayerStats";
    const auto& file = history ? sources.careerStatsDb : sources.cardDb;

    // The statistics' averages divide as reals; the alias names the item as the grid's header.
    const std::string statsColumns = "Name, " + column + ", CAST(" + column + " AS REAL) / Games AS " +
                                     quoteIdentifier(history ? "Avg" : text + "avg");
    // Item 1 is Overall itself, so it is asked for once; other ratings show Overall beside them.
    const std::vector<std::string> ratingColumns =
        item == 1 ? std::vector<std::string>{"Name", text} : std::vector<std::string>{"Name", "Overall", text};
    // Players without a game are left out, which also keeps the average's division away from zero.
    const std::string statsWhere = club ? " WHERE team = ? AND Games > 0" : " WHERE Games > 0";

    try {
        Database db(file, OpenMode::ReadOnly);
        if (!db.hasTable(table)) return nothing("No table " + table + " in " + file.filename().string());
        // Statistics rank by the stored total, not by the average beside it: 200 kicks in 20 games
        // stand above 150 in 10, although the averages are 10 and 15.
        RecordSet rs = rating ? analysisratings::columnsOfClubOrdered(db, ratingColumns, club, {text, false})
                              : db.query("SELECT " + statsColumns + " FROM " + quoteIdentifier(table) + statsWhere +
                                             " ORDER BY " + column + " DESC",
                                         club ? SqlParams{*club} : SqlParams{});
        SearchResult result;
        result.ran = true;
        for (int c = 0; c < rs.columnCount(); ++c) result.table.headings.push_back(rs.columnName(c));
        for (; rs.hasCurrent(); rs.moveNext()) {
            GridRow row;
            for (int c = 0; c < rs.columnCount(); ++c) row.push_back(cellText(rs.value(c), text, c));
            result.table.rows.push_back(std::move(row));
        }
        // Set here, before any line-up filter, so a match search that later drops its last row
        // does not claim that the query found nobody.
        if (result.table.rows.empty()) result.table.note = std::string(kNoSearchData);
        return result;
    } catch (const DatabaseError& e) {
        return nothing(e.what());
    }
}

}  // namespace

SearchResult runSearch(const CardSources& sources, const std::string& club, int item) {
    return searchClub(sources, club, item);
}

SearchResult runMatchSearch(const CardSources& sources, const MatchSearchSides& sides, Side side, int item) {
    const auto at = static_cast<std::size_t>(sideIndex(side));
    // A practice match ranks by the season before, whatever club its rows name.
    const bool history = item > kSearchStatsHeading && !sources.career;
    // With nullopt the team condition falls away and the whole table is read; the line-up below
    // then does the selecting, so a player who has changed clubs since is still found.
    SearchResult r = searchClub(sources, history ? std::nullopt : std::optional(sides.clubs[at]), item);
    const auto& names = sides.lineups[at];
    // Names must match exactly. Removing rows keeps the ranking of those left, and a result that
    // holds only a note passes through untouched.
    std::erase_if(r.table.rows, [&](const GridRow& row) {
        return row.empty() || std::find(names.begin(), names.end(), row[0].text) == names.end();
    });
    return r;
}

}  // namespace quendara
