/*
 * Keeps a trade week's file changes in two tables of the career's statistics database, so that
 * they commit together with the caller's other changes and reach the disk afterwards. The order of
 * calls matters: prepareTradeStore writes out whatever an earlier store left listed and makes the
 * tables, listTradeStore fills them inside the caller's transaction, and writeTradeFiles replaces
 * the files once that has committed. finishPendingTrades runs the last step alone, on a connection
 * it opens itself. The other functions only read: what is still listed, and which picks a stored
 * year left traded.
 */
#include "market/TradeStore.h"

#include <map>
#include <string_view>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"
#include "market/DraftFile.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilesTable = "TradeWeekFiles";
constexpr std::string_view kStoredTable = "TradeWeekStored";

void reach(const std::function<void(TradeStorePoint)>& hook, TradeStorePoint p) {
    if (hook) hook(p);
}

fs::path statsFile(const fs::path& careerRoot) { return CareerPaths(careerRoot).seasonStatsDb(); }

// A new database takes the same way as an old one: the CREATE gives the stored table Year and
// Picks only, and the loop below adds PickList. Running it again changes nothing.
void ensureTables(Database& db) {
    db.execScript("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kFilesTable) +
                  " (Seq INTEGER PRIMARY KEY, Path TEXT, Bytes BLOB);"
                  "CREATE TABLE IF NOT EXISTS " +
                  quoteIdentifier(kStoredTable) + " (Year INTEGER PRIMARY KEY, Picks INTEGER)");
    // Years stored by an older build: their picks not counted, or not kept.
    for (const auto& [column, kind] : {std::pair{"Picks", "INTEGER"}, std::pair{"PickList", "TEXT"}})
        if (db.scalar("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?",
                      {std::string(kStoredTable), std::string(column)})
                .toInt() == 0)
            db.exec("ALTER TABLE " + quoteIdentifier(kStoredTable) + " ADD COLUMN " + column + " " + kind);
}

// Walks the same rounds as tradedPickList, so the number stored for a year equals the lines in its
// list.
int pickCount(const DraftFile& picks) {
    int n = 0;
    for (int round = 1; round <= kDraftRounds; ++round) n += static_cast<int>(tradedPicks(picks, round).size());
    return n;
}

// Paths are kept relative to the career, so a moved career still finds them.
bool writePending(Database& db, const fs::path& careerRoot, const std::function<void(TradeStorePoint)>& hook = {}) {
    return writePendingFiles(db, {kFilesTable}, careerRoot, [&] { reach(hook, TradeStorePoint::FilesWritten); });
}

}  // namespace

bool finishPendingTrades(const fs::path& careerRoot) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    // A career without the database has nothing listed. With the error_code a failed check does
    // not throw; it reads as "no file".
    if (!fs::exists(file, ec)) return false;
    Database db(file);
    return writePending(db, careerRoot);
}

std::vector<PendingRow> checkPendingTrades(const fs::path& careerRoot, const PendingBytesCheck& sound) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    Database db(file);
    return readPendingFiles(db, {kFilesTable}, careerRoot, {}, {.sound = sound});
}

// Asks only whether a value came back, so the -1 of a week without a pick count still means
// stored.
bool tradeWeekStored(const fs::path& careerRoot, int year) { return tradedPicksStored(careerRoot, year).has_value(); }

bool tradeFilesPending(const fs::path& careerRoot) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file, OpenMode::ReadOnly);
    // The table may not exist yet and a read-only connection cannot make it, so hasTable has to be
    // asked before the count.
    return db.hasTable(kFilesTable) && db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kFilesTable)).toInt() > 0;
}

std::string tradedPickList(const DraftFile& picks) {
    std::string list;
    for (int round = 1; round <= kDraftRounds; ++round)
        for (const auto& [from, to] : tradedPicks(picks, round))
            list += std::to_string(round) + "\t" + from + "\t" + to + "\n";
    return list;
}

namespace {

// What `read` takes from the year's stored trade week; nothing where the
// file, its table or the year's row is missing.
template <class T, class Read>
std::optional<T> fromStoredWeek(const fs::path& careerRoot, int year, Read read) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    Database db(file, OpenMode::ReadOnly);
    if (!db.hasTable(kStoredTable)) return std::nullopt;
    // Takes every column instead of the one wanted: an older table may lack Picks or PickList, and
    // naming a missing column would fail the query. The readers ask hasColumn instead.
    RecordSet row = db.query("SELECT * FROM " + quoteIdentifier(kStoredTable) + " WHERE Year = ?", {year});
    if (row.eof()) return std::nullopt;
    return read(row);
}

}  // namespace

std::optional<std::string> tradedPickListStored(const fs::path& careerRoot, int year) {
    return fromStoredWeek<std::string>(careerRoot, year, [](RecordSet& row) -> std::optional<std::string> {
        // The column is missing until ensureTables has run on the database, and null for years
        // stored before it was added.
        if (!row.hasColumn("PickList") || row.isNull("PickList")) return std::nullopt;
        return row.getText("PickList");
    });
}

std::optional<int> tradedPicksStored(const fs::path& careerRoot, int year) {
    return fromStoredWeek<int>(careerRoot, year, [](RecordSet& row) -> std::optional<int> {
        // Stored by a build that did not count them.
        if (!row.hasColumn("Picks") || row.isNull("Picks")) return -1;
        return row.getInt("Picks");
    });
}

void prepareTradeStore(Database& stats, const fs::path& careerRoot) {
    writePending(stats, careerRoot);
    ensureTables(stats);
}

void listTradeStore(Database& stats, const fs::path& careerRoot, int year, const std::vector<FileToWrite>& files,
                    const DraftFile& picks) {
    // One entry for each file, matched by index below. A file whose entry holds no stored bytes
    // gets no row, so nothing is written for it after the commit.
    const std::vector<PendingStage> staged = stagePendingFiles(stats, files);
    // The cast makes SQLite keep the value as a blob whatever type it was bound with.
    SqlStatement file = stats.prepare("INSERT INTO " + std::string(quoteIdentifier(kFilesTable)) +
                                      " (Path, Bytes) VALUES (?, CAST(? AS BLOB))");
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!staged[i].stored.empty())
            file.run({files[i].file.lexically_relative(careerRoot).generic_string(), staged[i].stored});
    // Year is the primary key, so storing a year again replaces its row instead of failing.
    stats.exec("INSERT OR REPLACE INTO " + quoteIdentifier(kStoredTable) + " (Year, Picks, PickList) VALUES (?, ?, ?)",
               {year, pickCount(picks), tradedPickList(picks)});
}

// Must wait for the commit: a rollback undoes the rows but could not bring back a replaced file.
void writeTradeFiles(Database& stats, const fs::path& careerRoot, const std::function<void(TradeStorePoint)>& hook) {
    writePending(stats, careerRoot, hook);
}

}  // namespace quendara
