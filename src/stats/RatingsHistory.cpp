/*
 * Collects a player's ratings season by season, ranks each one against the other players and words
 * his particulars. loadRatingsHistory puts archived seasons first, then the current season's
 * start, then the ratings as they stand now, from which the details also come. columnOf does the
 * work for a single table, and scoutRatings drives it: its order fixes which rating each index of
 * values and ranks means.
 */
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

// Null and text both give 0.
int roundedOf(const SqlValue& v) {
    if (v.type() == SqlValue::Type::Integer) return static_cast<int>(v.toInt64());
    if (v.type() == SqlValue::Type::Real) return cint(v.toDouble());
    return 0;
}

// The player's row of the table with his rank for every rating, all from
// one statement: each rank counts the players strictly better.
std::optional<RatingsColumn> columnOf(Database& db, std::string_view table, const std::string& player, int year,
                                      std::optional<StoredRatings>* rowOut = nullptr) {
    if (!db.hasTable(table)) return std::nullopt;
    std::optional<StoredRatings> row = statsratings::firstRowNamed(db, table, player);
    if (!row) return std::nullopt;
    RatingsColumn col;
    col.year = year;
    std::vector<statsratings::RankedValue> ranked;
    for (std::size_t i = 0; i < scoutRatings().size(); ++i) {
        const ScoutRating& r = scoutRatings()[i];
        const SqlValue& v = (*row).*r.field;
        col.values[i] = roundedOf(v);
        // Null ranks as 0, in line with the 0 displayed for it. The ranking gets the stored value,
        // not the rounded one, so 70.2 and 70.4 both display as 70 yet can rank apart.
        ranked.push_back({r.column, v.isNull() ? SqlValue(0) : v, r.lowIsBest});
    }
    const std::vector<std::int64_t> ranks = statsratings::rowsBetter(db, table, ranked);
    // Ranks count from 0: values of 80, 75, 75 and 70 get 0, 1, 1 and 3 when high is best.
    for (std::size_t i = 0; i < scoutRatings().size(); ++i) col.ranks[i] = static_cast<int>(ranks[i]);
    // The move must stay last, since the first loop reads its values out of this row.
    if (rowOut) *rowOut = std::move(row);
    return col;
}

double number(const SqlValue& v) {
    if (v.isNull() || v.type() == SqlValue::Type::Text) return 0;
    return v.toDouble();
}

std::string text(const SqlValue& v) { return v.isNull() ? std::string() : cellOf(v).text; }

PlayerDetails detailsOf(const StoredRatings& rs, int year) {
    PlayerDetails d;
    d.name = text(rs.name);
    d.heightText = text(rs.height) + " cm";
    d.weightText = text(rs.weight) + " kg";
    if (const auto dob = oleFromIso(text(rs.dob))) {
        const CivilDate born = civilFromOle(*dob);
        // Months to 1 January of the following year, as whole months.
        const int months = (year + 1 - born.y) * 12 + (1 - born.m);
        // The age is rounded, not counted in completed years, and the day of birth plays no part.
        // Born in June 1980 with year 2004: 25 * 12 - 5 = 295 months, or 24.58 years, shown as "25
        // yr".
        d.ageText = vbFormat(months / 12.0, "###0") + " yr";
        d.dobText = shortDateText(*dob);
    }
    d.positions = {text(rs.preferredPos), text(rs.secondaryPos), text(rs.thirdPos)};
    d.keyPosText = number(rs.keyPos) != 0 ? "Key Position: Yes" : "Key Position: No";
    static const char* const types[] = {
        "Goal Sneak", "Defensive", "Full Forward", "Full Back", "Normal", "Runs Hard", "Doen't cover much ground"};
    const int type = static_cast<int>(number(rs.playerType));
    // Types run from 1 while the array starts at 0. A number outside 1 to 7, including the 0 that
    // null or text gives, leaves the text unset.
    if (type >= 1 && type <= 7) d.playerTypeText = std::string("Player Type: ") + types[type - 1];
    d.contractText = "Contract Yrs: " + text(rs.contract);
    d.salaryText = "Contract Salary: " + moneyText(number(rs.salary));
    // Adds as doubles and rounds once at the end, so fractions in single ratings are not lost on
    // the way.
    auto sum = [&](std::initializer_list<SqlValue StoredRatings::*> fields) {
        double s = 0;
        for (const auto field : fields) s += number(rs.*field);
        return cint(s);
    };
    using R = StoredRatings;
    d.blocks = {blocksFor(0, sum({&R::overall})),
                blocksFor(1, sum({&R::crumbs, &R::clearance, &R::goalSense, &R::hBall, &R::tack, &R::ho})),
                blocksFor(2, sum({&R::strength, &R::speed, &R::agility, &R::health})),
                blocksFor(3, sum({&R::longKick, &R::shortKick, &R::goalAccMark, &R::goalAccGrnd})),
                blocksFor(4, sum({&R::markContest, &R::markUncontest})),
                blocksFor(5, sum({&R::defGrnd, &R::defAir, &R::defOne}))};
    return d;
}

}  // namespace

std::optional<RatingsColumn> ratingsColumnOf(Database& db, std::string_view table, const std::string& player) {
    return columnOf(db, table, player, 0);
}

// column and field must name the same rating: the value is read through field, while the rank is
// counted over column. The list needs exactly kScoutRatings entries; with fewer, the rest would be
// filled with null pointers.
const std::array<ScoutRating, kScoutRatings>& scoutRatings() {
    using R = StoredRatings;
    static const std::array<ScoutRating, kScoutRatings> r = {{
        {"Ov", "overall", false, &R::overall},
        {"Crumb", "crumbs", false, &R::crumbs},
        {"Clear", "clearance", false, &R::clearance},
        {"LKick", "Long Kick", false, &R::longKick},
        {"SKick", "Short Kick", false, &R::shortKick},
        {"KMax", "kickMax", false, &R::kickMax},
        {"MarkC", "mark contest", false, &R::markContest},
        {"MarkU", "mark uncontest", false, &R::markUncontest},
        {"HBall", "HBall", false, &R::hBall},
        {"Tack", "tack", false, &R::tack},
        {"Strgth", "Strength", false, &R::strength},
        {"Speed", "Speed", false, &R::speed},
        {"Ag", "Agility", false, &R::agility},
        {"Hlth", "Health", false, &R::health},
        {"HO", "ho", false, &R::ho},
        {"GGrnd", "goal acc grnd", false, &R::goalAccGrnd},
        {"GMrk", "goal acc mark", false, &R::goalAccMark},
        {"GSens", "goalSense", false, &R::goalSense},
        {"FKTnd", "freeKickTend", false, &R::freeKickTend},
        {"Disc", "discipline", true, &R::discipline},
        {"InjTnd", "Inj Tend", true, &R::injTend},
        {"RepTn", "Rep Tend", true, &R::repTend},
        {"LShip", "leadership", false, &R::leadership},
        {"DefG", "Def Grnd", false, &R::defGrnd},
        {"DefA", "Def Air", false, &R::defAir},
        {"Def1/1", "Def One", false, &R::defOne},
    }};
    return r;
}

int blocksFor(int row, int value) {
    // First bound and step of each row: a value up to the first bound shows
    // one block, each step more one more, above the ninth bound all ten.
    static const int first[6] = {10, 265, 197, 197, 89, 133};
    static const int step[6] = {10, 25, 17, 17, 9, 11};
    if (row < 0 || row > 5) return 0;
    // Row 1 has bounds 265, 290, 315 and so on to 465, so 300 gives 3 blocks and 466 gives 10.
    // Zero or less still gives 1; only an unknown row gives 0.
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
        // Read in step with years: entry i must belong to years[i]. A season without start ratings
        // for him adds no column.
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
    std::optional<StoredRatings> row;
    // The row comes back with the column, so the details need no second read and agree with the
    // ratings shown.
    if (auto col = columnOf(db, ratings::kTable, player, year, &row)) {
        h.columns.push_back(*col);
        h.details = detailsOf(*row, year);
    }
    // Keeps columns from being empty: an unknown player gets one column of zeros with year 0.
    if (h.columns.empty()) h.columns.emplace_back();
    return h;
}

}  // namespace quendara::stats
