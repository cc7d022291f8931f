#include "stats/RatingsHistory.h"

#include <cmath>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "stats/ArchivedPlayers.h"
#include "stats/StatsQuery.h"
#include "stats/StatsRatings.h"

namespace quendara::stats {

namespace {

int roundedOf(const SqlValue& v) {
    if (v.type() == SqlValue::Type::Integer) return static_cast<int>(v.toInt64());
    if (v.type() == SqlValue::Type::Real) return cint(v.toDouble());
    return 0;
}

// The player's row of the table with his rank for every rating, all from
// one statement: each rank counts the players strictly better.
std::optional<RatingsColumn> columnOf(Database& db, std::string_view table, const std::string& player, int year,
                                      std::optional<RecordSet>* rowOut = nullptr) {
    if (!db.hasTable(table)) return std::nullopt;
    RecordSet row = statsratings::firstRowNamed(db, table, player);
    if (row.eof()) return std::nullopt;
    RatingsColumn col;
    col.year = year;
    std::vector<statsratings::RankedValue> ranked;
    for (std::size_t i = 0; i < scoutRatings().size(); ++i) {
        const ScoutRating& r = scoutRatings()[i];
        const SqlValue& v = row.value(r.column);
        col.values[i] = roundedOf(v);
        ranked.push_back({r.column, v.isNull() ? SqlValue(0) : v, r.lowIsBest});
    }
    const std::vector<std::int64_t> ranks = statsratings::rowsBetter(db, table, ranked);
    for (std::size_t i = 0; i < scoutRatings().size(); ++i) col.ranks[i] = static_cast<int>(ranks[i]);
    if (rowOut) rowOut->emplace(std::move(row));
    return col;
}

double number(const RecordSet& rs, std::string_view column) {
    const int i = rs.columnIndex(column);
    if (i < 0 || rs.value(i).isNull() || rs.value(i).type() == SqlValue::Type::Text) return 0;
    return rs.value(i).toDouble();
}

std::string text(const RecordSet& rs, std::string_view column) {
    const int i = rs.columnIndex(column);
    if (i < 0 || rs.value(i).isNull()) return {};
    return cellOf(rs.value(i)).text;
}

PlayerDetails detailsOf(const RecordSet& rs, int year) {
    PlayerDetails d;
    d.name = text(rs, "Name");
    d.heightText = text(rs, "height") + " cm";
    d.weightText = text(rs, "weight") + " kg";
    if (const auto dob = oleFromIso(text(rs, "DOB"))) {
        const CivilDate born = civilFromOle(*dob);
        // Months to 1 January of the following year, as whole months.
        const int months = (year + 1 - born.y) * 12 + (1 - born.m);
        d.ageText = vbFormat(months / 12.0, "###0") + " yr";
        d.dobText = shortDateText(*dob);
    }
    d.positions = {text(rs, "preferred pos"), text(rs, "secondary pos"), text(rs, "third pos")};
    d.keyPosText = number(rs, "key pos") != 0 ? "Key Position: Yes" : "Key Position: No";
    static const char* const types[] = {
        "Goal Sneak", "Defensive", "Full Forward", "Full Back", "Normal", "Runs Hard", "Doen't cover much ground"};
    const int type = static_cast<int>(number(rs, "PlayerType"));
    if (type >= 1 && type <= 7) d.playerTypeText = std::string("Player Type: ") + types[type - 1];
    d.contractText = "Contract Yrs: " + text(rs, "contract");
    d.salaryText = "Contract Salary: " + moneyText(number(rs, "Salary"));
    auto sum = [&](std::initializer_list<const char*> cols) {
        double s = 0;
        for (const char* c : cols) s += number(rs, c);
        return cint(s);
    };
    d.blocks = {blocksFor(0, sum({"overall"})),
                blocksFor(1, sum({"crumbs", "clearance", "goalSense", "HBall", "tack", "ho"})),
                blocksFor(2, sum({"Strength", "Speed", "Agility", "Health"})),
                blocksFor(3, sum({"Long Kick", "Short Kick", "goal acc mark", "goal acc grnd"})),
                blocksFor(4, sum({"mark contest", "mark uncontest"})),
                blocksFor(5, sum({"Def Grnd", "Def Air", "Def One"}))};
    return d;
}

}  // namespace

std::optional<RatingsColumn> ratingsColumnOf(Database& db, std::string_view table, const std::string& player) {
    return columnOf(db, table, player, 0);
}

const std::array<ScoutRating, kScoutRatings>& scoutRatings() {
    static const std::array<ScoutRating, kScoutRatings> r = {{
        {"Ov", "overall", false},          {"Crumb", "crumbs", false},         {"Clear", "clearance", false},
        {"LKick", "Long Kick", false},     {"SKick", "Short Kick", false},     {"KMax", "kickMax", false},
        {"MarkC", "mark contest", false},  {"MarkU", "mark uncontest", false}, {"HBall", "HBall", false},
        {"Tack", "tack", false},           {"Strgth", "Strength", false},      {"Speed", "Speed", false},
        {"Ag", "Agility", false},          {"Hlth", "Health", false},          {"HO", "ho", false},
        {"GGrnd", "goal acc grnd", false}, {"GMrk", "goal acc mark", false},   {"GSens", "goalSense", false},
        {"FKTnd", "freeKickTend", false},  {"Disc", "discipline", true},       {"InjTnd", "Inj Tend", true},
        {"RepTn", "Rep Tend", true},       {"LShip", "leadership", false},     {"DefG", "Def Grnd", false},
        {"DefA", "Def Air", false},        {"Def1/1", "Def One", false},
    }};
    return r;
}

int blocksFor(int row, int value) {
    // First bound and step of each row: a value up to the first bound shows
    // one block, each step more one more, above the ninth bound all ten.
    static const int first[6] = {10, 265, 197, 197, 89, 133};
    static const int step[6] = {10, 25, 17, 17, 9, 11};
    if (row < 0 || row > 5) return 0;
    for (int b = 1; b <= 9; ++b) {
        if (value <= first[row] + (b - 1) * step[row]) return b;
    }
    return 10;
}

RatingsHistory loadRatingsHistory(const BrowserData& data, const BrowserOptions& options, const std::string& player,
                                  bool past, bool current) {
    RatingsHistory h;
    if (past) {
        const std::vector<int> years = data.pastSeasons(options.yearsBack);
        const std::vector<ArchivedPlayer> seasons = archivedSeasons(data, years, player);
        for (std::size_t i = 0; i < years.size(); ++i) {
            if (!seasons[i].startRatings) continue;
            h.columns.push_back(*seasons[i].startRatings);
            h.columns.back().year = years[i];
        }
    }
    Database& db = data.database(data.currentDb);
    const int year = data.effectiveYear();
    if (current) {
        if (auto col = columnOf(db, ratings::kStartTable, player, year)) h.columns.push_back(*col);
    }
    std::optional<RecordSet> row;
    if (auto col = columnOf(db, ratings::kTable, player, year, &row)) {
        h.columns.push_back(*col);
        h.details = detailsOf(*row, year);
    }
    if (h.columns.empty()) h.columns.emplace_back();
    return h;
}

}  // namespace quendara::stats
