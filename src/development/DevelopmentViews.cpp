/*
 * Turns club points, ratings and level-ups into Grids for display. The club views get their rows
 * from developmentratings, the level-up views from lists the caller passes in. A cell carries its
 * text and, where it has one, a number; sortDescending goes by the number first, so a column only
 * sorts by value if its cells were built with one. DevelopmentFigures holds one read-only database
 * and passes its calls on to the two club views, which return a Grid without headings when the
 * club has no players to show.
 */
#include "development/DevelopmentViews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "data/NumberRules.h"
#include "data/SortKey.h"
#include "data/db/Database.h"
#include "data/db/DevelopmentTables.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"

namespace quendara {

namespace {

GridCell numberCell(double v, std::string text, CellShade look = CellShade::Plain) {
    return {std::move(text), v, look};
}

GridCell textCell(std::string text, CellShade look = CellShade::Plain) { return {std::move(text), std::nullopt, look}; }

// Points are Singles: they read with a Single's seven digits ("12789.5",
// "3.4E+38"), never a Double's fifteen, so no column grows past a few
// figures. A sum past a Single's range keeps as many digits.
std::string plimText(double points) {
    if (std::fabs(points) <= std::numeric_limits<float>::max()) return vbStr(static_cast<float>(points));
    // Leaves seven digits: for 6.8E+38 the logarithm is 38.8, its floor 38, and the scale 1E+32,
    // to which the sum is rounded. Zero has already returned above, so its logarithm is not taken.
    const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(points))) - 6);
    return vbStr(std::round(points / scale) * scale);
}

struct RatingShort {
    std::string_view column;
    std::string_view heading;
};
// The order here fixes both the select and the headings in ratingsView, which matches them by
// position alone. Each column has to exist in Ratings and in Ratings_Start, because both are read.
constexpr std::array<RatingShort, 26> kRatingShorts = {{
    {"Overall", "Ov"},         {"Crumbs", "Crmb"},          {"Clearance", "Clr"},
    {"Long Kick", "LKick"},    {"Short Kick", "SKick"},     {"KickMax", "KMax"},
    {"Mark Contest", "MCon"},  {"Mark Uncontest", "MUCon"}, {"HBall", "HBall"},
    {"Tack", "Tack"},          {"Strength", "Str"},         {"Speed", "Spd"},
    {"Agility", "Ag"},         {"Health", "Hlth"},          {"HO", "HO"},
    {"Goal Acc Grnd", "GAcG"}, {"Goal Acc Mark", "GAcM"},   {"GoalSense", "GSen"},
    {"FreeKickTend", "FTend"}, {"Discipline", "Disc"},      {"Inj Tend", "Inj"},
    {"Rep Tend", "Rep"},       {"Def Grnd", "DGrnd"},       {"Def Air", "DAir"},
    {"Def One", "D1/1"},       {"leadership", "Lead"},
}};

// The headings of the zones with levels, in PlimPoints' order; k and nk
// follow without levels.
constexpr std::array<std::string_view, 6> kPlimZones = {"BF", "B", "C", "F", "FF", "R"};

}  // namespace

Grid levelTargetTable() {
    Grid g;
    g.headings = {"Level", "Points"};
    g.widths = {800, 1200};
    // Stops one short of the last threshold, which belongs to Master and is added below as text
    // with a plus sign.
    for (std::size_t level = 0; level + 1 < levelThresholds.size(); ++level) {
        g.rows.push_back({numberCell(static_cast<double>(level), std::to_string(level)),
                          numberCell(levelThresholds[level], std::to_string(levelThresholds[level]))});
    }
    g.rows.push_back({textCell("Master"), textCell(std::to_string(levelThresholds.back()) + "+")});
    return g;
}

Grid plimView(Database& league, const std::string& club) {
    const std::vector<developmentratings::PlimPoints> players = developmentratings::plimOfClub(league, club);
    Grid g;
    if (players.empty()) return g;
    g.headings = {"Name"};
    for (std::string_view z : kPlimZones) {
        g.headings.emplace_back(z);
        g.headings.push_back(std::string(z) + "Lvl");
    }
    for (const char* h : {"K", "NK", "T"}) g.headings.emplace_back(h);
    g.widths.assign(g.headings.size(), 600);
    g.widths[0] = 1800;
    for (const developmentratings::PlimPoints& p : players) {
        std::vector<GridCell> row = {textCell(p.name)};
        double total = 0;
        // Index z names the same zone in kPlimZones and in `points`; the loop after this one picks
        // up at 6 with k and nk, which stay out of the total.
        for (std::size_t z = 0; z < kPlimZones.size(); ++z) {
            const double points = p.points[z];
            total += points;
            row.push_back(numberCell(points, plimText(points)));
            const std::string level = plimLevelName(points);
            // "Mast" gets the number 10 so that it sorts above level 9. Other level names are
            // converted by the next line, where std::stod throws on text that does not begin with
            // a number; an empty name stays without one.
            row.push_back({level, level == "Mast" ? std::optional<double>(10) : std::nullopt, CellShade::Caution});
            if (level != "Mast" && !level.empty()) row.back().number = std::stod(level);
        }
        for (std::size_t z = kPlimZones.size(); z < p.points.size(); ++z)
            row.push_back(numberCell(p.points[z], plimText(p.points[z])));
        row.push_back(numberCell(total, plimText(total)));
        g.rows.push_back(std::move(row));
    }
    return g;
}

// Each rating takes two columns, the start or the change under the plain heading and the present
// value under the starred one. With the name, 26 ratings make 53 columns.
Grid ratingsView(Database& league, const std::string& club, bool showChange) {
    std::vector<std::string> columns;
    for (const RatingShort& r : kRatingShorts) columns.emplace_back(r.column);
    const std::vector<developmentratings::PlayerSinceStart> players =
        developmentratings::againstSeasonStart(league, columns, club);
    Grid g;
    if (players.empty()) return g;
    g.headings.emplace_back(ratings::col::kName);
    for (const RatingShort& r : kRatingShorts) {
        g.headings.emplace_back(r.heading);
        g.headings.push_back(std::string(r.heading) + "*");
    }
    g.widths.assign(g.headings.size(), 550);
    g.widths[0] = 1800;
    const auto cell = [](const SqlValue& value, CellShade shade) {
        // A null reads as 0.0, and so does a change that is null because one side of the
        // subtraction is.
        const double v = value.isNull() ? 0.0 : value.toDouble();
        return numberCell(v, vbFormat(v, "#0.0"), shade);
    };
    for (const developmentratings::PlayerSinceStart& p : players) {
        std::vector<GridCell> row = {textCell(p.name)};
        for (const developmentratings::RatingSinceStart& r : p.ratings) {
            row.push_back(cell(showChange ? r.change : r.start, CellShade::Plain));
            row.push_back(cell(r.now, CellShade::Caution));
        }
        g.rows.push_back(std::move(row));
    }
    return g;
}

// The headings are ordinary rows with a shade, so sorting this grid would scatter the groups.
// Every level goes through the whole list again, which keeps the rows of a group in the order they
// came. A row whose text fits neither form below is not shown.
Grid levelUpView(const std::vector<LevelUp>& rows) {
    Grid g;
    g.widths = {2500, 2500};
    for (int level = 10; level >= 1; --level) {
        const std::string heading = level == 10 ? "MASTER" : "Level " + std::to_string(level);
        g.rows.push_back({textCell(heading, CellShade::Heading), textCell("Position", CellShade::Heading)});
        bool any = false;
        for (const LevelUp& r : rows) {
            std::string zone;
            if (level == 10 && r.level.rfind("MASTER", 0) == 0) {
                zone = r.level.substr(6);
            } else if (level < 10 && r.level.rfind(heading + " ", 0) == 0) {
                // "Level 7 BF" under the heading "Level 7" leaves " BF", with its space. The test
                // above includes the space after the number, so "Level 1" cannot match a text that
                // begins "Level 10".
                zone = r.level.substr(heading.size());
            } else {
                continue;
            }
            g.rows.push_back({textCell(r.name, CellShade::Bad), textCell(zone, CellShade::Bad)});
            any = true;
        }
        if (!any) g.rows.push_back({textCell("No new players"), textCell(" -")});
    }
    return g;
}

Grid levelUpSummary(const std::vector<LevelUp>& rows) {
    Grid g;
    if (rows.empty()) {
        g.headings = {"No Level Ups this Round"};
        g.widths = {4750};
        return g;
    }
    g.headings = {"Team", "Player", "Summary"};
    g.widths = {1200, 1750, 1800};
    std::vector<LevelUp> sorted = rows;
    // By character code, each club's rows kept in their order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const LevelUp& a, const LevelUp& b) { return a.team < b.team; });
    for (const LevelUp& r : sorted) g.rows.push_back({textCell(r.team), textCell(r.name), textCell(r.level)});
    return g;
}

void sortDescending(Grid& grid, int column) {
    if (column < 0) return;
    const auto col = static_cast<std::size_t>(column);
    // A stable sort keeps rows with equal values in their earlier order, such as the order by name
    // the club views start with.
    std::stable_sort(grid.rows.begin(), grid.rows.end(), [col](const auto& a, const auto& b) {
        if (col >= a.size() || col >= b.size()) return false;
        const GridCell& x = a[col];
        const GridCell& y = b[col];
        if (x.number && y.number) return *x.number > *y.number;
        // When only one cell has a number, that row goes first, whatever the other's text says.
        if (x.number.has_value() != y.number.has_value()) return x.number.has_value();
        return compareSortKeys(x.text, y.text) > 0;
    });
}

DevelopmentFigures::DevelopmentFigures(const std::filesystem::path& league)
    : league_(std::make_unique<Database>(league, OpenMode::ReadOnly)) {}

// Defined here, where Database is a complete type. The header only declares it, and the unique_ptr
// needs the full type to delete it.
DevelopmentFigures::~DevelopmentFigures() = default;

Grid DevelopmentFigures::plim(const std::string& club) { return plimView(*league_, club); }

Grid DevelopmentFigures::ratings(const std::string& club, bool showChange) {
    return ratingsView(*league_, club, showChange);
}

// Relies on SQLite's wording for a missing table; any other error gives nullopt, leaving the
// caller to report it in its own way.
std::optional<std::string> missingTableNote(const std::exception& e) {
    const std::string what = e.what();
    const std::string missing = "no such table: ";
    const auto at = what.find(missing);
    if (at == std::string::npos) return std::nullopt;
    const auto colon = what.find(':');
    // "seasonStats.mdb: no such table: Plim" gives the file seasonStats.mdb and the table Plim.
    // Without a file in front, the first colon is the one inside the phrase itself, so the general
    // words are used.
    const std::string file = colon < at ? what.substr(0, colon) : std::string("The roster list's database");
    return "The development figures cannot be shown: " + file + " has no " + what.substr(at + missing.size()) +
           " table. The roster list may be damaged or made by an older version of the game.";
}

}  // namespace quendara
