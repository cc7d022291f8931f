#include "app/CareerBackup.h"

#include "data/files/WriteMoments.h"

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "app/Careers.h"
#include "career/tasks/CareerWeek.h"
#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/files/Staging.h"

namespace fs = std::filesystem;

namespace quendara {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A database's journal or write-ahead file: the snapshot of the database
// already holds what counts in it.
bool isDatabaseSideFile(const fs::path& file) {
    const std::string name = file.filename().string();
    for (const char* tail : {"-journal", "-wal", "-shm"}) {
        if (endsWith(name, tail)) {
            const fs::path main = file.parent_path() / name.substr(0, name.size() - std::strlen(tail));
            return isSqliteDatabase(main);
        }
    }
    return false;
}

// Messages are text of the logic, so Windows-1252 like the rest.
std::string describe(const fs::path& p) { return utf8ToCp1252(p.string()); }

void copyTree(const fs::path& from, const fs::path& to, const DatabaseCopier& copyDatabase) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) {
        throw CareerBackupError("Cannot create the folder " + describe(to) + ": " + ec.message());
    }
    fs::recursive_directory_iterator it(from, ec);
    if (ec) {
        throw CareerBackupError("Cannot read the folder " + describe(from) + ": " + ec.message());
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        const fs::path source = it->path();
        const fs::path target = to / fs::relative(source, from);
        std::error_code typeEc;
        if (it->is_directory(typeEc)) {
            fs::create_directories(target, ec);
            if (ec) {
                throw CareerBackupError("Cannot create the folder " + describe(target) + ": " + ec.message());
            }
        } else if (it->is_regular_file(typeEc)) {
            if (isDatabaseSideFile(source)) {
                continue;
            }
            if (isSqliteDatabase(source)) {
                try {
                    copyDatabase(source, target);
                } catch (const std::exception& e) {
                    throw CareerBackupError("Cannot copy the database " + describe(source) + ": " + e.what());
                }
            } else if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) || ec) {
                throw CareerBackupError("Cannot copy " + describe(source) + ": " +
                                        (ec ? ec.message() : std::string("copy refused")));
            }
        }
    }
    if (ec) {
        throw CareerBackupError("Cannot read the folder " + describe(from) + ": " + ec.message());
    }
}

}  // namespace

bool isSqliteDatabase(const fs::path& file) {
    static constexpr std::array<char, 16> kMagic{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(file, std::ios::binary);
    std::array<char, 16> head{};
    if (!in.read(head.data(), head.size())) {
        return false;
    }
    return head == kMagic;
}

void copyDatabaseSnapshot(const fs::path& from, const fs::path& to) {
    // Opened for writing so that a journal left by a crash is rolled back
    // before the copy.
    Database(from, OpenMode::Existing).backupTo(to);
}

std::optional<std::string> loadCheck(const fs::path& careerRoot) { return careerLoadRefusal(careerRoot); }

CareerBackup::CareerBackup(fs::path seasonFolder, DatabaseCopier copyDatabase, CareerCheck checkCareer)
    : seasonFolder_(std::move(seasonFolder)),
      copyDatabase_(std::move(copyDatabase)),
      checkCareer_(std::move(checkCareer)) {}

fs::path CareerBackup::careerFolder(const std::string& career) const {
    checkCareerName(career);
    return seasonFolder_ / pathFromName(career);
}

fs::path CareerBackup::backupFolder(const std::string& career) const {
    checkCareerName(career);
    return seasonFolder_ / std::string(kBackupFolder) / pathFromName(career);
}

bool CareerBackup::hasBackup(const std::string& career) const {
    std::error_code ec;
    return fs::is_directory(backupFolder(career), ec);
}

void CareerBackup::checkCareerName(const std::string& career) const {
    // Career names come from the folder listing, but a wrong one here would
    // copy over or delete the wrong tree.
    if (const auto problem = checkPathComponent(career)) {
        throw CareerBackupError("\"" + career + "\" is not a career name. " + *problem);
    }
    if (career == std::string(kBackupFolder)) {
        throw CareerBackupError("The backup folder is not a career.");
    }
}

namespace {

// A failure's words with the working folder's name turned into the name of
// the folder it was building, which is what the player knows.
std::string namingTarget(std::string what, const fs::path& staging, const fs::path& target) {
    for (const auto& [from, to] :
         {std::pair{staging.string(), target.string()}, std::pair{describe(staging), describe(target)}}) {
        for (std::size_t at = what.find(from); at != std::string::npos; at = what.find(from, at + to.size())) {
            what.replace(at, from.size(), to);
        }
    }
    return what;
}

}  // namespace

std::function<void(const fs::path&)> CareerBackup::wholeCareerCheck(const std::string& failed, const std::string& whose,
                                                                    const fs::path& source) const {
    return [this, failed, whose, source](const fs::path& copy) {
        std::optional<std::string> problem;
        try {
            if (checkCareer_) problem = checkCareer_(copy);
        } catch (const std::exception& e) {
            problem = e.what();
        }
        if (!problem) return;
        std::string why = namingTarget(*problem, copy, source);
        if (!why.empty() && why.back() != '.') why += '.';
        throw CareerBackupError(failed + " " + whose + " " + describe(source) + " is not a whole career: " + why);
    };
}

void CareerBackup::replaceWithCopy(const fs::path& from, const fs::path& target, const std::string& failed,
                                   const std::function<void(const fs::path&)>& check) {
    // Built and set aside beside the target under working names, which
    // start-up removes or puts back after a kill.
    const fs::path staging = stagingPath(target);
    const fs::path old = workingPath(target, WorkTag::SetAside);
    std::error_code ec;
    try {
        copyTree(from, staging, copyDatabase_);
        flushStaged(staging, target);
    } catch (const std::exception& e) {
        discardStaged(staging);
        throw CareerBackupError(failed + " " + namingTarget(e.what(), staging, target));
    }
    if (check) {
        try {
            check(staging);
        } catch (const std::exception&) {
            discardStaged(staging);
            throw;
        }
    }
    const bool hadTarget = fs::exists(target, ec);
    if (hadTarget) {
        markWriteMoment(WriteMoment::Rename);
        fs::rename(target, old, ec);
        if (ec) {
            discardStaged(staging);
            throw CareerBackupError(failed + " Cannot replace " + describe(target) + ": " + ec.message());
        }
    }
    markWriteMoment(WriteMoment::Rename);
    fs::rename(staging, target, ec);
    syncFolder(target.parent_path());
    if (ec) {
        const std::string why = ec.message();
        if (hadTarget) {
            std::error_code back;
            fs::rename(old, target, back);
        }
        discardStaged(staging);
        throw CareerBackupError(failed + " Cannot replace " + describe(target) + ": " + why);
    }
    fs::remove_all(old, ec);
}

void CareerBackup::backupCareer(const std::string& career) {
    const fs::path source = careerFolder(career);
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        throw CareerBackupError("The career folder " + describe(source) + " does not exist");
    }
    const std::string failed = "The backup of the career \"" + career + "\" could not be written.";
    // Checked on the copy before it takes the old backup's place: a career a
    // load refuses would otherwise replace the only backup that opens.
    replaceWithCopy(source, backupFolder(career), failed, wholeCareerCheck(failed, "The career", source));
}

void CareerBackup::restoreCareer(const std::string& career) {
    const fs::path source = backupFolder(career);
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        throw CareerBackupError("No backup has been created for this career");
    }
    const std::string failed = "The career \"" + career + "\" could not be restored from its backup.";
    // Checked whole before the career is set aside: a backup a load would
    // refuse would otherwise take the place of a career that opens.
    replaceWithCopy(source, careerFolder(career), failed, wholeCareerCheck(failed, "The backup", source));
}

CareerBackup::DeleteOutcome CareerBackup::deleteCareer(const std::string& career) {
    DeleteOutcome out;
    const fs::path backup = backupFolder(career);
    const fs::path folder = careerFolder(career);
    const auto failed = [&out](const fs::path& tree, const std::error_code& err) {
        if (!out.detail.empty()) out.detail += "\n";
        out.detail += describe(tree) + ": " + err.message();
    };
    std::error_code ec;
    // The career goes first, renamed to a name that says it is being
    // deleted: a kill leaves the career with its backup, or a delete that
    // start-up finishes; never a career without its backup.
    std::optional<fs::path> deleting;
    if (fs::exists(folder, ec)) {
        const fs::path doomed = workingPath(folder, WorkTag::Deleting);
        markWriteMoment(WriteMoment::Rename);
        fs::rename(folder, doomed, ec);
        if (ec) {
            out.careerFailed = true;
            failed(folder, ec);
            return out;
        }
        syncFolder(folder.parent_path());
        deleting = doomed;
    }
    ec.clear();
    if (fs::exists(backup, ec)) {
        // Renamed away before it is removed, so that no half backup stays.
        const fs::path doomed = stagingPath(backup);
        markWriteMoment(WriteMoment::Rename);
        fs::rename(backup, doomed, ec);
        if (!ec) {
            syncFolder(backup.parent_path());
            fs::remove_all(doomed, ec);
        }
        if (ec) {
            out.backupFailed = true;
            failed(backup, ec);
        }
    }
    if (deleting) {
        fs::remove_all(*deleting, ec);
        if (ec) {
            out.careerFailed = true;
            failed(folder, ec);
        }
    }
    return out;
}

}  // namespace quendara
