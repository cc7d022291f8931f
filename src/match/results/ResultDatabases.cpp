#include "match/results/ResultDatabases.h"

#include "data/schema/CareerSchemas.h"

namespace quendara {

namespace {

constexpr std::string_view kStatsSchema = "stats";
constexpr std::string_view kHistorySchema = "hist";

void attach(Database& db, const std::filesystem::path& file, std::string_view schema) {
    // A missing file would be created empty by ATTACH; refuse it first.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) throw DatabaseError(file.string(), "database file not found");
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
    schema::ensurePlayerGameTable(db_, fullName, kStatsSchema);
}

}  // namespace quendara
