#include "match/analysis/PlayerSearch.h"

#include <algorithm>
#include <cstdlib>

#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "match/analysis/AnalysisRatings.h"

namespace quendara {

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

std::string cellText(const SqlValue& v, const std::string& item, int column) {
    if (column == 0 || v.isNull()) return v.isNull() ? std::string() : v.toText();
    if (column == 2 && item == "Key Pos") return v.toInt() != 0 ? "Yes" : "No";
    if (column == 2 && item == "DOB") return v.toText();  // stored as YYYY-MM-DD
    if (v.type() == SqlValue::Type::Text) return v.toText();
    return vbFormat(v.toDouble(), "###0");
}

SearchResult nothing(std::string note) {
    SearchResult r;
    r.ran = true;
    r.table.note = std::move(note);
    return r;
}

}  // namespace

SearchResult runSearch(const CardSources& sources, const std::string& club, int item) {
    const auto& items = searchItems();
    if (item < 0 || item >= static_cast<int>(items.size()) || item == kSearchRatingsHeading ||
        item == kSearchStatsHeading) {
        return {};
    }
    const std::string& text = items[static_cast<std::size_t>(item)];
    const std::string column = quoteIdentifier(text);
    const bool rating = item < kSearchStatsHeading;
    const bool history = !rating && !sources.career;
    const std::string table = rating    ? std::string(ratings::kTable)
                              : history ? std::to_string(sources.previousYear)
                                        : "AllPlayerStats";
    const auto& file = history ? sources.careerStatsDb : sources.cardDb;

    // The statistics' averages divide as reals; the alias names the item as the grid's header.
    const std::string statsColumns = "Name, " + column + ", CAST(" + column + " AS REAL) / Games AS " +
                                     quoteIdentifier(history ? "Avg" : text + "avg");
    const std::vector<std::string> ratingColumns =
        item == 1 ? std::vector<std::string>{"Name", text} : std::vector<std::string>{"Name", "Overall", text};

    try {
        Database db(file, OpenMode::ReadOnly);
        if (!db.hasTable(table)) return nothing("No table " + table + " in " + file.filename().string());
        RecordSet rs = rating ? analysisratings::columnsOfClubOrdered(db, ratingColumns, club, {text, false})
                              : db.query("SELECT " + statsColumns + " FROM " + quoteIdentifier(table) +
                                             " WHERE team = ? AND Games > 0 ORDER BY " + column + " DESC",
                                         {club});
        SearchResult result;
        result.ran = true;
        for (int c = 0; c < rs.columnCount(); ++c) result.table.headings.push_back(rs.columnName(c));
        for (; rs.hasCurrent(); rs.moveNext()) {
            GridRow row;
            for (int c = 0; c < rs.columnCount(); ++c) row.push_back(cellText(rs.value(c), text, c));
            result.table.rows.push_back(std::move(row));
        }
        return result;
    } catch (const DatabaseError& e) {
        return nothing(e.what());
    }
}

SearchResult runMatchSearch(const CardSources& sources, const std::array<std::string, 2>& clubs,
                            const std::array<std::vector<std::string>, 2>& lineups, int item) {
    SearchResult merged;
    // The column each listing is ranked by: the item's own.
    const std::size_t key = item > 1 && item < kSearchStatsHeading ? 2 : 1;
    for (std::size_t t = 0; t < 2; ++t) {
        SearchResult r = runSearch(sources, clubs[t], item);
        if (!r.ran) return r;
        if (merged.table.headings.empty()) merged.table = Grid{r.table.headings, {}, {}, r.table.note};
        merged.ran = true;
        for (auto& row : r.table.rows) {
            if (row.empty()) continue;
            const auto& names = lineups[t];
            if (std::find(names.begin(), names.end(), row[0].text) != names.end())
                merged.table.rows.push_back(std::move(row));
        }
    }
    auto value = [key](const GridRow& row) {
        if (row.size() <= key) return 0.0;
        const std::string& text = row[key].text;
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        return end == text.c_str() ? 0.0 : v;
    };
    std::stable_sort(merged.table.rows.begin(), merged.table.rows.end(),
                     [&](const auto& a, const auto& b) { return value(a) > value(b); });
    return merged;
}

}  // namespace quendara
