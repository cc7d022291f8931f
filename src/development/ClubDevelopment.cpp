/*
 * Takes one club's players through a week of development and writes the outcome to the league
 * database and to the team list in memory. The stored rows are read first; each is then matched to
 * a list player by name, developed, saved by rowid and copied back into the list. Column names and
 * bound values come from two parallel functions, which the single-row write and insert use too. A
 * player who cannot be developed is reported and passed over, while a failed read or write ends
 * the run.
 */
#include "development/ClubDevelopment.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"

namespace quendara {

namespace {

constexpr std::array<const char*, 8> kImprColumns = {"impr_r", "impr_bf", "impr_b", "impr_c",
                                                     "impr_f", "impr_ff", "impr_k", "impr_nk"};

// Names pair with writtenValues by position alone, so both functions must list the same fields in
// the same order under the same flags.
std::vector<std::string> writtenColumns(bool usePotential, bool testMode) {
    std::vector<std::string> cols = {"Team",          "Name",          "Height",    "Weight", "DOB",
                                     "preferred pos", "secondary pos", "third pos", "key pos"};
    for (const RatingWeights& w : ratingWeightTables) cols.emplace_back(w.rating);
    for (const char* c : {"Leadership", "Overall", "HealthLimit", "playerType"}) cols.emplace_back(c);
    if (usePotential) {
        cols.emplace_back("Potential");
        for (const char* c : kImprColumns) cols.emplace_back(c);
    }
    if (testMode) {
        cols.emplace_back("Debut");
        cols.emplace_back("pno");
    }
    return cols;
}

SqlParams writtenValues(const DevelopmentRow& r, bool usePotential, bool testMode) {
    SqlParams v = {r.team,         r.name,         r.height,   r.weight, isoFromOle(r.dob),
                   r.preferredPos, r.secondaryPos, r.thirdPos, r.keyPos};
    for (double x : r.ratings) v.emplace_back(x);
    v.emplace_back(r.leadership);
    v.emplace_back(r.overall);
    v.emplace_back(r.healthLimit);
    v.emplace_back(r.playerType);
    if (usePotential) {
        v.emplace_back(r.potential);
        for (std::int16_t code : r.impr) v.emplace_back(code);
    }
    if (testMode) {
        v.emplace_back(r.debut);
        v.emplace_back(r.pno);
    }
    return v;
}

// Team and Name head the written columns and values.
constexpr std::size_t kKeyColumns = 2;

// Debut and pno are never updated, as test mode is fixed to false here. Without `keys` the
// statement starts at Height, and the caller must drop the same two values before binding.
std::string updateSql(bool usePotential, bool keys = true) {
    std::vector<std::string> cols = writtenColumns(usePotential, false);
    if (!keys) cols.erase(cols.begin(), cols.begin() + kKeyColumns);
    return developmentratings::updateRowSql(cols);
}

}  // namespace

DevelopmentRow readDevelopmentRow(Database& league, std::int64_t rowid) {
    std::optional<developmentratings::DevelopedRow> read = developmentratings::developedRowAt(league, rowid);
    if (!read)
        throw DatabaseError(league.file().string(),
                            std::string(ratings::kTable) + " has no row " + std::to_string(rowid));
    return std::move(read->row);
}

void writeDevelopmentRow(Database& league, std::int64_t rowid, const DevelopmentRow& row, bool usePotential) {
    SqlParams v = writtenValues(row, usePotential, false);
    // The rowid is bound last, after the column values; a count other than one changed row is
    // taken to mean the row is not there.
    v.emplace_back(rowid);
    if (league.exec(updateSql(usePotential), v) != 1) {
        throw DatabaseError(league.file().string(),
                            std::string(ratings::kTable) + " has no row " + std::to_string(rowid));
    }
}

// An insert writes Debut and pno as well, which updates leave as they are.
void insertDevelopmentRow(Database& league, const DevelopmentRow& row, bool usePotential) {
    league.exec(ratings::insertSql(ratings::kTable, writtenColumns(usePotential, true)),
                writtenValues(row, usePotential, true));
}

// Messages are appended to `skipped`, which is not cleared first. No transaction is opened here,
// so after a throw the rows already updated are the caller's to keep or undo.
std::vector<LevelUp> developClub(Database& league, const std::string& club, TeamListFile& list,
                                 const DevelopmentSettings& settings, Random& random,
                                 std::vector<std::string>& skipped) {
    std::vector<LevelUp> levelUps;
    std::vector<developmentratings::DevelopedRow> rows;
    try {
        rows = developmentratings::developedRowsOfClub(league, club);
    } catch (const std::exception& e) {
        throw DevelopmentError("The week's development stopped at a player of " + club + ": " + e.what());
    }
    if (rows.empty()) return levelUps;
    SqlStatement update = league.prepare(updateSql(settings.usePotential));
    // Setting an indexed column rewrites its index entry even to the same
    // value: a row whose club and name stand as written leaves both alone.
    SqlStatement updateRatings = league.prepare(updateSql(settings.usePotential, false));
    for (const developmentratings::DevelopedRow& stored : rows) {
        const std::string& name = stored.row.name;
        try {
            const int index = findPlayerIndex(list, name);
            // Zero means the list has no player of that name; the row is left alone without a
            // message.
            if (index == 0) continue;
            PlayerRecord& player = list.players[static_cast<std::size_t>(index)];
            std::optional<DevelopResult> developed;
            if (!stored.unreadable.empty()) {
                skipped.push_back(name + " of " + club + " was not developed this week: " + stored.unreadable);
                continue;
            }
            try {
                // Only developPlayer is inside this try: its GameError costs one player the week,
                // while any other exception reaches the outer handler and ends the run.
                developed.emplace(developPlayer(stored.row, player, settings, random));
            } catch (const GameError& e) {
                skipped.push_back(name + " of " + club + " was not developed this week: " + e.what());
                continue;
            }
            DevelopResult& result = *developed;
            SqlParams values = writtenValues(result.row, settings.usePotential, false);
            values.emplace_back(stored.rowid);
            if (stored.team == result.row.team && name == result.row.name) {
                // The values run Team, Name, Height and so on to the rowid; dropping the first two
                // leaves Height first, matching the shorter statement.
                values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(kKeyColumns));
                updateRatings.run(values);
            } else {
                update.run(values);
            }
            // The list player is replaced only once the row is written, so a failed update never
            // puts the new record in the list.
            player = std::move(result.player);
            levelUps.insert(levelUps.end(), result.levelUps.begin(), result.levelUps.end());
        } catch (const std::exception& e) {
            throw DevelopmentError("The week's development stopped at " + (name.empty() ? "a player" : name) + " of " +
                                   club + ": " + e.what());
        }
    }
    return levelUps;
}

}  // namespace quendara
