/*
 * Lets database changes and file replacements survive a stop as one unit. The new files' bytes
 * have to be listed in a table inside the caller's transaction; after the commit the files are
 * written from that table and the list is cleared. A list found on a later run therefore belongs
 * to a committed unit, and writing it again does no harm, as the same bytes go to the same paths.
 * Step marks in a second table tell a rerun which work was already committed.
 */
#include "career/WeekCommit.h"

#include "data/Database.h"
#include "data/FileNames.h"
#include "data/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilesTable = "WeekFiles";
constexpr std::string_view kStepsTable = "WeekSteps";

void ensureTables(Database& db) {
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kFilesTable) +
            " (Seq INTEGER, Path TEXT, Bytes BLOB)");
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kStepsTable) +
            " (Year INTEGER, Week INTEGER, Step TEXT COLLATE NOCASE)");
}

// Refuses an empty or absolute path and one with a .. part: lists/a.dat passes, ../a.dat throws.
fs::path inside(const fs::path& root, const std::string& name, const fs::path& db) {
    const fs::path rel(name);
    bool ok = !rel.empty() && rel.is_relative();
    for (const fs::path& part : rel) ok = ok && part != "..";
    if (!ok) throw RecordFileError(db.string(), "a file to write lies outside the career: " + name);
    return root / rel;
}

}  // namespace

fs::path weekCommitDb(const fs::path& careerRoot) {
    return pathNoCase(careerRoot / kCurrentFolder / kDataFolder, kSeasonStatsDb);
}

bool weekStepDone(Database& stats, const WeekStepKey& key) {
    if (!stats.hasTable(kStepsTable)) return false;
    return stats
               .scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kStepsTable) + " WHERE Year = ? AND Week = ? AND Step = ?",
                       {key.year, key.week, key.step})
               .toInt() > 0;
}

// Opens no transaction, so the caller has to commit the mark together with the work it stands for.
// Marks of earlier years go: marking in 2025 drops 2024 and keeps 2025.
void markWeekStep(Database& stats, const WeekStepKey& key) {
    ensureTables(stats);
    stats.exec("DELETE FROM " + quoteIdentifier(kStepsTable) + " WHERE Year < ?", {key.year});
    stats.exec("INSERT INTO " + quoteIdentifier(kStepsTable) + " (Year, Week, Step) VALUES (?, ?, ?)",
               {key.year, key.week, key.step});
}

void listFilesIn(Database& db, std::string_view table, const fs::path& root, const std::vector<FileToWrite>& files) {
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + " (Seq INTEGER, Path TEXT, Bytes BLOB)");
    // The new list replaces the old one, so files still pending from an earlier unit must be
    // written before this call.
    db.exec("DELETE FROM " + quoteIdentifier(table));
    SqlStatement insert =
        db.prepare("INSERT INTO " + quoteIdentifier(table) + " (Seq, Path, Bytes) VALUES (?, ?, CAST(? AS BLOB))");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string rel = files[i].file.lexically_relative(root).generic_string();
        // Called for its throw alone: a bad path stops here, before the caller can commit it.
        inside(root, rel, db.file());
        insert.run({static_cast<std::int64_t>(i), rel, std::string(files[i].bytes.begin(), files[i].bytes.end())});
    }
}

bool writeFilesIn(Database& db, std::string_view table, const fs::path& root) {
    if (!db.hasTable(table)) return false;
    RecordSet rows = db.query("SELECT Path, CAST(Bytes AS BLOB) AS Bytes FROM " + quoteIdentifier(table) + " ORDER BY Seq");
    if (rows.eof()) return false;
    // Every file is written beside its old one first, then all are flushed,
    // renamed in and their folders flushed: a club's week is many files.
    std::vector<std::string> bytes;
    std::vector<fs::path> paths;
    for (; !rows.eof(); rows.moveNext()) {
        paths.push_back(inside(root, rows.getText("Path"), db.file()));
        bytes.push_back(rows.isNull("Bytes") ? std::string() : rows.getText("Bytes"));
    }
    std::vector<FileBytes> batch;
    // The spans point into the strings, so they are taken only once the vector has stopped
    // growing; a reallocation could leave them dangling.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        batch.push_back({paths[i], std::span(reinterpret_cast<const std::uint8_t*>(bytes[i].data()), bytes[i].size())});
    }
    writeFilesAtomic(batch);
    // Cleared only after the write has returned; if that throws, the list stays for the next run.
    db.exec("DELETE FROM " + quoteIdentifier(table));
    return true;
}

void listWeekFiles(Database& stats, const fs::path& careerRoot, const std::vector<FileToWrite>& files) {
    ensureTables(stats);
    listFilesIn(stats, kFilesTable, careerRoot, files);
}

void writeWeekFiles(Database& stats, const fs::path& careerRoot) { writeFilesIn(stats, kFilesTable, careerRoot); }

bool finishWeekFiles(const fs::path& careerRoot) {
    const fs::path file = weekCommitDb(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file);
    return writeFilesIn(db, kFilesTable, careerRoot);
}

}  // namespace quendara
