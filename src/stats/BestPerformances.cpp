/*
 * Lists the best performances of a season for one category, read from the league database's `best`
 * table. A category's stem picks a pair of columns, one with the players and one with the value,
 * and the rows become a four-column grid. A stem outside the fixed list throws, while fantasy
 * scores missing from an older career come back as a refusal to show.
 */
#include "stats/BestPerformances.h"

#include <array>
#include <utility>

#include "data/FinalsWeeks.h"
#include "data/db/Database.h"
#include "stats/SeasonList.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

namespace {

// The label shown and the stem of the column names: "Hit Outs" has "HO", which loadBest() turns
// into mostHO and mostHOVal.
constexpr std::array<std::pair<const char*, const char*>, 10> kCategories = {{
    {"Goals", "Goals"},
    {"Disposals", "Disp"},
    {"Marks", "Marks"},
    {"Tackles", "Tack"},
    {"Hit Outs", "HO"},
    {"Inside Fifties", "Ins50"},
    {"Rebound Fifties", "Reb"},
    {"Clearances", "Clear"},
    {"Clangers", "Clng"},
    {"Fantasy", "Fant"},
}};

// COLLATE NOCASE because SQLite matches column names without regard to ASCII case, while a plain =
// on text would not.
bool hasColumn(Database& db, const std::string& table, const std::string& column) {
    RecordSet rs = db.query("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column});
    return !rs.eof();
}

}  // namespace

const std::vector<std::string>& bestCategories() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        for (const auto& [category, stem] : kCategories) l.emplace_back(category);
        return l;
    }();
    return list;
}

// A category outside the list gives an empty stem, which loadBest() then refuses.
std::string bestStem(const std::string& category) {
    for (const auto& [cat, stem] : kCategories)
        if (category == cat) return stem;
    return {};
}

// Turns "A|B" into "A, B". Empty parts are kept, so "A|" becomes "A, ".
std::string trimTeams(const std::string& list) {
    if (list.find('|') == std::string::npos) return list;
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = list.find('|', start);
        out += list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        out += ", ";
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Each part added a separator after it, so the last one is cut off.
    out.resize(out.size() - 2);
    return out;
}

BestResult loadBest(const BrowserData& data, int season, const std::string& stem) {
    BestResult out;
    bool known = false;
    // The stem becomes part of the column names in the SQL below, so only those of the list may
    // pass.
    for (const auto& [cat, s] : kCategories) known = known || stem == s;
    if (!known) throw BrowserDataError("Unknown best performance: " + stem);
    Database db(leagueDbOf(data, season), OpenMode::ReadOnly);
    const std::string players = "most" + stem;
    const std::string value = players + "Val";
    // Found by the columns themselves: a quoted name that is no column would
    // read as text. Careers begun before the fantasy score have none for it.
    if (db.hasTable("best") && (!hasColumn(db, "best", players) || !hasColumn(db, "best", value))) {
        // Only the fantasy columns may be absent; for any other category a missing column is an
        // error.
        if (stem == "Fant") {
            out.refusal = kFantasyTooNew;
            return out;
        }
        throw BrowserDataError("The best performances of " + db.file().string() + " have no column " + players);
    }
    RecordSet rs = db.query("SELECT Type, Rnd, " + quoteIdentifier(players) + " AS Players, " + quoteIdentifier(value) +
                            " AS Val FROM best ORDER BY rowid");
    Grid& t = out.table;
    t.addColumn("Type", 1000);
    t.addColumn("Rnd", 750);
    t.addColumn("Players", 4800);
    t.addColumn("Val", 750);
    for (; !rs.eof(); rs.moveNext()) {
        GridCell names = cellOf(rs.value(2));
        names.text = trimTeams(names.text);
        GridCell type = cellOf(rs.value(0));
        GridCell round = cellOf(rs.value(1));
        // A round without a number keeps its cell as read. Otherwise the number is replaced by
        // what shownRound() gives for the row's type, in both value and text.
        if (round.number) {
            const int shown = shownRound(type.text, static_cast<int>(*round.number));
            round = GridCell::ofNumber(shown, std::to_string(shown));
        }
        t.rows.push_back({std::move(type), std::move(round), std::move(names), cellOf(rs.value(3))});
    }
    return out;
}

}  // namespace quendara::stats
