#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "data/GameError.h"

namespace quendara {

// A backup, restore or delete that did not complete. The message says what
// failed; the career and its old backup are left as they were.
class CareerBackupError : public GameError {
public:
    using GameError::GameError;
};

// Copies one database file to a new file with a consistent snapshot; throws
// on failure.
using DatabaseCopier = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

// The copy for real careers: SQLite's backup of the open database.
void copyDatabaseSnapshot(const std::filesystem::path& from, const std::filesystem::path& to);

// Keeps one backup per career: season/backup/<career> mirrors season/<career>.
// Copies are built beside their target and swapped in only when complete, so
// a failure part way leaves the old folder whole.
class CareerBackup {
public:
    explicit CareerBackup(std::filesystem::path seasonFolder, DatabaseCopier copyDatabase = copyDatabaseSnapshot);

    std::filesystem::path careerFolder(const std::string& career) const;
    std::filesystem::path backupFolder(const std::string& career) const;
    bool hasBackup(const std::string& career) const;

    // Replaces the career's backup with a copy of the career as it is now.
    void backupCareer(const std::string& career);

    // Makes the career equal to its backup: files the backup lacks go.
    // Throws when there is no backup.
    void restoreCareer(const std::string& career);

    struct DeleteOutcome {
        bool backupFailed = false;
        bool careerFailed = false;
        std::string detail;  // the system's reason when something failed
        bool ok() const { return !backupFailed && !careerFailed; }
    };
    // Removes the career and then its backup (when there is one). A career
    // that cannot be removed keeps its backup.
    DeleteOutcome deleteCareer(const std::string& career);

private:
    void checkCareerName(const std::string& career) const;
    // Copies the tree `from` beside `target` and swaps it in; a failure's
    // message begins with `failed`, which names the career.
    void replaceWithCopy(const std::filesystem::path& from, const std::filesystem::path& target,
                         const std::string& failed);

    std::filesystem::path seasonFolder_;
    DatabaseCopier copyDatabase_;
};

// True when the file starts with the SQLite header.
bool isSqliteDatabase(const std::filesystem::path& file);

}  // namespace quendara
