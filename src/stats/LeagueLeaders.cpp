/*
 * Answers one leaders request with one SQL query. The category picks a column or the fantasy
 * expression, the type picks one of four SELECTs over AllPlayerStats, and the sorted rows are cut
 * to the requested number and laid out as a grid. Combinations without a meaning come back as a
 * refusal before a database is opened, while an unknown category or type throws. The four SELECTs
 * share one shape, two describing columns and then the figure, and the sorting, cutting and
 * formatting rely on it.
 */
#include "stats/LeagueLeaders.h"

#include <array>
#include <charconv>
#include <utility>

#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "stats/SeasonList.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

namespace {

// Pairs the category as listed with its AllPlayerStats column. The order here is the order of the
// list shown. Two columns contain a space, so the names must be quoted in SQL.
constexpr std::array<std::pair<const char*, const char*>, 16> kCategories = {{
    {"Kicks", "Kicks"},
    {"Handballs", "HBalls"},
    {"Marks", "Marks"},
    {"Disposals", "Disp"},
    {"Goals", "Goals"},
    {"Vorlane Odds", "Vorlane Odds"},
    {"Media Votes", "Media Votes"},
    {"Frees For", "FreeF"},
    {"Frees Against", "FreeA"},
    {"Tackles", "Tack"},
    {"Hit Outs", "HO"},
    {"Inside Fifties", "Ins50"},
    {"Rebound Fifties", "Rebnd"},
    {"Clearances", "Clear"},
    {"Clangers", "Clng"},
    {"Fantasy", "Fantasy"},
}};

// Carries the same weights as fantasyScore in PlayerGames.cpp; change both together or the two
// scores drift apart.
constexpr const char* kFantasy =
    "((Kicks * 3) + (Hballs * 2) + (Marks * 3) + (Tack * 4) + (Goals * 6) + Pts + FreeF - (FreeA * 3) + HO)";

// The whole text must be a number: "50" gives 50, while "ALL" and "50x" give 0.
int amountOf(const std::string& amount) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(amount.data(), amount.data() + amount.size(), n);
    return ec == std::errc() && ptr == amount.data() + amount.size() ? n : 0;
}

}  // namespace

const std::vector<std::string>& leaderTypes() {
    static const std::vector<std::string> list = {kPlayerTotals, kTeamTotals, kPlayerAverages, kTeamAverages};
    return list;
}

const std::vector<std::string>& leaderCategories() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        for (const auto& [category, column] : kCategories) l.emplace_back(category);
        return l;
    }();
    return list;
}

const std::vector<std::string>& leaderAmounts() {
    static const std::vector<std::string> list = {"10", "20", "30", "50", "100", "150", "200", "ALL"};
    return list;
}

std::string leaderColumn(const std::string& category) {
    for (const auto& [cat, column] : kCategories)
        if (category == cat) return column;
    return {};
}

LeadersResult loadLeaders(const BrowserData& data, const LeadersChoice& choice) {
    LeadersResult out;
    const std::string column = leaderColumn(choice.category);
    if (column.empty()) throw BrowserDataError("Unknown leader category: " + choice.category);
    const bool odds = column == "Vorlane Odds";
    const bool media = column == "Media Votes";
    const std::string& type = choice.type;
    // The odds pass for player totals; the other three known types return a refusal and an empty
    // table.
    if (odds && type == kPlayerAverages) {
        out.refusal = "Can't get an average for Vorlane Odds";
        return out;
    }
    if (odds && type == kTeamTotals) {
        out.refusal = "Can't get a total for Team Vorlane Odds";
        return out;
    }
    if (odds && type == kTeamAverages) {
        out.refusal = "Can't get an average for Team Vorlane Odds";
        return out;
    }

    // The fantasy score is an expression, so quoting it like a column name would break the query.
    const std::string total = column == "Fantasy" ? std::string(kFantasy) : quoteIdentifier(column);
    const bool players = type == kPlayerTotals || type == kPlayerAverages;
    std::string valueName = column;
    if (type != kPlayerTotals) valueName = media ? std::string("MediaVotes") : column + "_";

    std::string sql;
    // The casts keep the fraction: 45 goals in 20 games give 2.25, where whole-number division
    // would give 2. Players without games are filtered out before their average is divided.
    if (type == kPlayerTotals)
        sql = "SELECT team AS Team, Name, " + total + " AS " + quoteIdentifier(valueName) + " FROM AllPlayerStats";
    else if (type == kPlayerAverages)
        sql = "SELECT team AS Team, Name, CAST(" + total + " AS REAL) / Games AS " + quoteIdentifier(valueName) +
              " FROM AllPlayerStats WHERE Games > 0";
    else if (type == kTeamTotals)
        sql = "SELECT team AS Team, Max(Games) AS Games, Sum(" + total + ") AS " + quoteIdentifier(valueName) +
              " FROM AllPlayerStats GROUP BY team";
    else if (type == kTeamAverages)
        // A club's games are the most any of its players played.
        sql = "SELECT team AS Team, Max(Games) AS Games, CAST(Sum(" + total + ") AS REAL) / Max(Games) AS " +
              quoteIdentifier(valueName) + " FROM AllPlayerStats GROUP BY team";
    else
        throw BrowserDataError("Unknown leader type: " + type);
    // Sorting by position works for all four SELECTs because the figure is third in each. The cut
    // below needs this order, and equal figures fall back on the first two columns.
    sql += " ORDER BY 3 DESC, 1, 2";

    Database db(playerDbOf(data, choice.season), OpenMode::ReadOnly);
    std::vector<std::vector<SqlValue>> rows;
    RecordSet rs = db.query(sql);
    for (; !rs.eof(); rs.moveNext()) rows.push_back({rs.value(0), rs.value(1), rs.value(2)});
    // Ties are judged on the figure alone: cut to 2, the figures 9, 8, 8, 7 keep three rows.
    keepTopWithTies<std::vector<SqlValue>>(rows, amountOf(choice.amount),
                                           [](const auto& a, const auto& b) { return a[2] == b[2]; });

    Grid& t = out.table;
    t.addColumn(rs.columnName(0), 1400);
    // The second column is a name for players but a games count for clubs, hence the two widths.
    t.addColumn(rs.columnName(1), players ? 2500 : 600);
    // The value's heading names the figure, never the query's field.
    const bool average = type == kPlayerAverages || type == kTeamAverages;
    t.addColumn(column + (average ? " Avg" : ""), 1300);
    // An empty format means the figure is shown as stored, which covers team totals and player
    // totals other than the odds.
    std::string format;
    if (type == kPlayerAverages || (type == kPlayerTotals && odds))
        format = "###0.00";
    else if (type == kTeamAverages)
        format = "###0.0";
    for (const auto& r : rows) {
        std::vector<GridCell> cells{cellOf(r[0]), cellOf(r[1])};
        // Null and text figures must skip the numeric branch, which reads them as a double.
        if (format.empty() || r[2].isNull() || r[2].type() == SqlValue::Type::Text)
            cells.push_back(cellOf(r[2]));
        else
            cells.push_back(GridCell::ofNumber(r[2].toDouble(), vbFormat(r[2].toDouble(), format)));
        t.rows.push_back(std::move(cells));
    }
    if (t.rows.empty()) t.note = "No data found";
    return out;
}

}  // namespace quendara::stats
