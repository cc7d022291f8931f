/*
 * Keeps two tables in the career's season statistics database: the marks of steps done and the
 * list of files still to be written. Inside its own transaction a step calls markWeekStep and
 * listWeekFiles, so the mark, the list and its other writes stand or fall together. After the
 * commit writeWeekFiles works through the list; finishWeekFiles does the same for a list that an
 * earlier run left behind.
 */
#include "career/week/WeekCommit.h"

#include "career/records/SeasonRecord.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilesTable = "WeekFiles";
constexpr std::string_view kStepsTable = "WeekSteps";

void ensureTables(Database& db) {
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kFilesTable) + " (Seq INTEGER, Path TEXT, Bytes BLOB)");
    // NOCASE lets weekStepDone match a step's name whatever its letter case.
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kStepsTable) +
            " (Year INTEGER, Week INTEGER, Step TEXT COLLATE NOCASE)");
}

}  // namespace

fs::path weekCommitDb(const fs::path& careerRoot) {
    return pathNoCase(careerRoot / kCurrentFolder / kDataFolder, kSeasonStatsDb);
}

bool weekStepDone(Database& stats, const WeekStepKey& key) {
    // Before the first mark there is no table, and the query would fail on it.
    if (!stats.hasTable(kStepsTable)) return false;
    return stats
               .scalar(
                   "SELECT COUNT(*) FROM " + quoteIdentifier(kStepsTable) + " WHERE Year = ? AND Week = ? AND Step = ?",
                   {key.year, key.week, key.step})
               .toInt() > 0;
}

std::optional<int> lastSteppedWeek(Database& stats, int year) {
    if (!stats.hasTable(kStepsTable)) return std::nullopt;
    const SqlValue week =
        stats.scalar("SELECT max(Week) FROM " + quoteIdentifier(kStepsTable) + " WHERE Year = ?", {year});
    // max over no rows still yields one row holding NULL, so a year without marks must be caught
    // before toInt.
    if (week.isNull()) return std::nullopt;
    return week.toInt();
}

void markWeekStep(Database& stats, const WeekStepKey& key) {
    ensureTables(stats);
    // This year's marks stay, as weekStepDone and lastSteppedWeek read them.
    stats.exec("DELETE FROM " + quoteIdentifier(kStepsTable) + " WHERE Year < ?", {key.year});
    stats.exec("INSERT INTO " + quoteIdentifier(kStepsTable) + " (Year, Week, Step) VALUES (?, ?, ?)",
               {key.year, key.week, key.step});
}

StepCount::StepCount(fs::path recordFile, std::function<void(SeasonRecord&)> count)
    : recordFile_(std::move(recordFile)), count_(std::move(count)) {}

// Reads the record afresh on each call and counts on that copy, so calling this alone moves
// nothing on disk.
FileToWrite StepCount::file() const {
    SeasonRecord record = readSeasonRecord(recordFile_);
    count_(record);
    return {recordFile_, encodeSeasonRecord(record)};
}

void listWeekFiles(Database& stats, const fs::path& careerRoot, const std::vector<FileToWrite>& files,
                   StepCount* count) {
    ensureTables(stats);
    if (!count) {
        listPendingFiles(stats, {kFilesTable}, careerRoot, files);
        return;
    }
    // The counter's file is appended to the list, so the caller's const list is copied first.
    listWeekFiles(stats, careerRoot, std::vector<FileToWrite>(files), count);
}

void listWeekFiles(Database& stats, const fs::path& careerRoot, std::vector<FileToWrite>&& files, StepCount* count) {
    ensureTables(stats);
    // Renamed last: a stop among the renames leaves the count as it was.
    if (count) files.push_back(count->file());
    listPendingFiles(stats, {kFilesTable}, careerRoot, files);
    // Reached only when the listing did not throw; otherwise taken() stays false.
    if (count) count->take();
}

void writeWeekFiles(Database& stats, const fs::path& careerRoot) {
    writePendingFiles(stats, {kFilesTable}, careerRoot);
}

std::vector<PendingRow> checkWeekFiles(const fs::path& careerRoot, const PendingBytesCheck& sound) {
    const fs::path file = weekCommitDb(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    Database db(file);
    return readPendingFiles(db, {kFilesTable}, careerRoot, {}, {.sound = sound});
}

bool finishWeekFiles(const fs::path& careerRoot) {
    const fs::path file = weekCommitDb(careerRoot);
    std::error_code ec;
    // With the error_code form a failed look-up does not throw and counts as no file.
    if (!fs::exists(file, ec)) return false;
    Database db(file);
    return writePendingFiles(db, {kFilesTable}, careerRoot);
}

}  // namespace quendara
