/*
 * Puts the season data, season statistics and player history behind one SQLite connection and
 * hands out table names qualified for whichever of the three holds the table. The constructor
 * opens the season data as main and attaches the others under the fixed schema names below.
 * Prepared statements are cached by their SQL text, and the names of the existing player tables in
 * a set. Both caches outlive a single match, so trimStatements() and forgetTables() exist to bring
 * them back in line between batches.
 */
#include "match/results/ResultDatabases.h"

#include "data/TextCodec.h"
#include "data/schema/CareerSchemas.h"

namespace quendara {

namespace {

constexpr std::string_view kStatsSchema = "stats";
constexpr std::string_view kHistorySchema = "hist";

void attach(Database& db, const std::filesystem::path& file, std::string_view schema) {
    // A missing file would be created empty by ATTACH; refuse it first.
    std::error_code ec;
    // With an error code passed in, exists() does not throw; a path that cannot be examined counts
    // as missing and ends in the same DatabaseError.
    if (!std::filesystem::exists(file, ec)) throw DatabaseError(file.string(), "database file not found");
    // The path is bound, so quotes or spaces in it need no escaping; the schema name is joined in
    // as text and has to be a plain identifier.
    db.exec("ATTACH DATABASE ?1 AS " + std::string(schema), {file.string()});
}

std::string qualified(std::string_view schema, std::string_view table) {
    return std::string(schema) + "." + quoteIdentifier(table);
}

}  // namespace

ResultDatabases::ResultDatabases(const std::filesystem::path& seasonData, const std::filesystem::path& seasonStats,
                                 const std::filesystem::path& playerHistory)
    : db_(seasonData, OpenMode::Existing) {
    attach(db_, seasonStats, kStatsSchema);
    attach(db_, playerHistory, kHistorySchema);
}

std::string ResultDatabases::data(std::string_view table) const { return qualified("main", table); }
std::string ResultDatabases::stats(std::string_view table) const { return qualified(kStatsSchema, table); }
std::string ResultDatabases::history(std::string_view table) const { return qualified(kHistorySchema, table); }

void ResultDatabases::ensurePlayerTable(std::string_view fullName) {
    if (!playerTables_) {
        playerTables_.emplace();
        RecordSet rows =
            db_.query("SELECT name FROM " + std::string(kStatsSchema) + ".sqlite_master WHERE type = 'table'");
        for (; !rows.eof(); rows.moveNext()) playerTables_->insert(lowerAscii(rows.getText("name")));
    }
    // SQLite compares table names without regard to ASCII case, so both the listing and the lookup
    // use lower-case keys.
    std::string key = lowerAscii(std::string(fullName));
    if (playerTables_->count(key) > 0) return;
    schema::ensurePlayerGameTable(db_, fullName, kStatsSchema);
    // Recorded after the table is made: if making it throws, the name stays unknown and the next
    // call tries again.
    playerTables_->insert(std::move(key));
}

// The reference stays valid while other statements are added, since unordered_map does not move
// its elements, but trimStatements() can end it.
SqlStatement& ResultDatabases::statement(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.emplace(sql, db_.prepare(sql)).first;
    return it->second;
}

void ResultDatabases::trimStatements() {
    // A game row statement per player of the league, with room to spare.
    constexpr std::size_t kMostStatements = 4096;
    if (statements_.size() > kMostStatements) statements_.clear();
}

// An empty optional, unlike an empty set, makes the next ensurePlayerTable() read the list again.
void ResultDatabases::forgetTables() { playerTables_.reset(); }

}  // namespace quendara
