#pragma once

#include <filesystem>
#include <functional>
#include <optional>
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

// What a load would refuse the career in a folder for (the message naming
// the file), or nullopt when it opens; reads only.
using CareerCheck = std::function<std::optional<std::string>(const std::filesystem::path& careerRoot)>;

// The check for real careers: the checks a load makes.
std::optional<std::string> loadCheck(const std::filesystem::path& careerRoot);

// Keeps one backup per career: season/backup/<career> mirrors season/<career>.
// Copies are built beside their target and swapped in only when complete, so
// a failure part way leaves the old folder whole.
class CareerBackup {
public:
    explicit CareerBackup(std::filesystem::path seasonFolder, DatabaseCopier copyDatabase = copyDatabaseSnapshot,
                          CareerCheck checkCareer = loadCheck);

    std::filesystem::path careerFolder(const std::string& career) const;
    std::filesystem::path backupFolder(const std::string& career) const;
    bool hasBackup(const std::string& career) const;

    // Replaces the career's backup with a copy of the career as it is now.
    // Throws when the copy is not a career a load would open: the old
    // backup is then left untouched.
    void backupCareer(const std::string& career);

    // Makes the career equal to its backup: files the backup lacks go.
    // Throws when there is no backup, and when the copy of the backup is
    // not a career a load would open: the career is then left untouched.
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
    // `check`, when given, runs on the whole copy before the target is set
    // aside.
    // Throws, naming `source` as `whose` ("The career", "The backup"), when a
    // copy of it is not a career a load would open.
    std::function<void(const std::filesystem::path&)> wholeCareerCheck(const std::string& failed,
                                                                       const std::string& whose,
                                                                       const std::filesystem::path& source) const;
    void replaceWithCopy(const std::filesystem::path& from, const std::filesystem::path& target,
                         const std::string& failed,
                         const std::function<void(const std::filesystem::path&)>& check = {});

    std::filesystem::path seasonFolder_;
    DatabaseCopier copyDatabase_;
    CareerCheck checkCareer_;
};

// True when the file starts with the SQLite header.
bool isSqliteDatabase(const std::filesystem::path& file);

}  // namespace quendara
