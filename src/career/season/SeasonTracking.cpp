/*
 * Writes one row of league averages for each career year to the tracking database. For each year
 * it opens the matching season database read-only, lets startAverages do the sums, and inserts the
 * result through one prepared statement. The column list and the row values are built separately,
 * so both must keep the same order.
 */
#include "career/season/SeasonTracking.h"

#include <iterator>

#include "career/season/SeasonRatings.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/records/RatingsTable.h"
#include "data/schema/CareerSchemas.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The rating columns averaged, as the roster table names them.
constexpr const char* kAveraged[] = {
    "height",     "weight",         "crumbs",        "clearance",       "Long Kick",
    "Short Kick", "kickMax",        "mark contest",  "mark uncontest",  "HBall",
    "tack",       "Strength",       "Speed",         "Agility",         "Health",
    "ho",         "goal acc grnd",  "goal acc mark", "goalSense",       "freeKickTend",
    "discipline", "Inj Tend",       "Rep Tend",      "Def Grnd",        "Def Air",
    "Def One",    "short kick per", "long kick per", "hball per",       "run per",
    "leadership", "contract",       "Salary",        "PendingContract", "pendingSalary",
    "Potential",  "impr_r",         "impr_bf",       "impr_b",          "impr_c",
    "impr_f",     "impr_ff",        "impr_nk",       "impr_k",          "overall"};

}  // namespace

fs::path seasonTrackingDb(const fs::path& gameRoot) { return pathNoCase(gameRoot / kRookieTestFolder, kSeasonStatsDb); }

void generateSeasonTracking(const fs::path& gameRoot, const CareerState& st) {
    const fs::path file = seasonTrackingDb(gameRoot);
    // The folder has to exist before the database is created in it; an existing folder is left as
    // it is.
    fs::create_directories(file.parent_path());
    Database tracking(file, OpenMode::Create);
    schema::createSeasonTrackingDb(tracking);

    const std::vector<std::string> averaged(std::begin(kAveraged), std::end(kAveraged));
    // These three columns take the first three values of each row. The key position column
    // therefore holds a count of players and the DOB column an average age, not a position or a
    // date.
    std::vector<std::string> columns{"year", std::string(ratings::col::kKeyPos), std::string(ratings::col::kDob)};
    columns.insert(columns.end(), averaged.begin(), averaged.end());
    SqlStatement insert = tracking.prepare(ratings::insertSql(ratings::kTable, columns));

    // The first season has number 1: season 3 in 2027 gives 2025, and the loop covers 2025, 2026
    // and 2027.
    const int firstYear = st.seasonYear - st.seasonNumber + 1;
    // One transaction spans all years and is committed after the last, so a missing database
    // throws before any row is committed.
    Transaction t = tracking.transaction();
    for (int year = firstYear; year <= st.seasonYear; ++year) {
        const fs::path source = year == st.seasonYear ? pathNoCase(st.careerFolder / kDataFolder, kSeasonStatsDb)
                                                      : CareerPaths(st.careerRoot).archive(year);
        // Tested before opening, so the error can name both the year and the path.
        if (!fs::exists(source))
            throw GameError("The players of " + std::to_string(year) + " are missing: " + source.string());
        Database db(source, OpenMode::ReadOnly);
        const seasonratings::StartAverages r = seasonratings::startAverages(db, year, averaged);
        // Year, count and age come first, then the 45 averages in the order of kAveraged, making
        // 48 values to match the 48 columns of the insert.
        SqlParams row{year, r.keyPositions, r.averageAge};
        row.insert(row.end(), r.averages.begin(), r.averages.end());
        insert.run(row);
    }
    t.commit();
}

}  // namespace quendara
