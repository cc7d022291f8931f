#include "data/db/DatabaseCheck.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "data/db/Database.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

bool deniedError(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// "the folder ... cannot be written (Permission denied)" for the first of
// the database's folder, file and journal the game may not use as SQLite
// must; nullopt when all can be.
std::optional<std::string> deniedPart(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::path journal = file.string() + "-journal";
    std::error_code ec;
    const struct {
        const char* kind;
        fs::path path;
        int mode;
        bool there;
    } parts[] = {
        {"file", file, R_OK, true},
        {"folder", folder, W_OK, true},
        {"file", file, W_OK, true},
        {"file", journal, R_OK | W_OK, fs::exists(journal, ec)},
    };
    for (const auto& p : parts) {
        if (!p.there || ::access(p.path.c_str(), p.mode) == 0 || !deniedError(errno)) continue;
        const char* how = p.mode == R_OK ? " cannot be read (" : " cannot be written (";
        return std::string("the ") + p.kind + " " + p.path.string() + how + std::strerror(errno) + ")";
    }
    return std::nullopt;
}

// Whether SQLite failed on the file for want of the right to read or write
// it, asked again of a fresh connection: its own code and the system's.
bool failsForAccess(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
    const int err = db != nullptr ? sqlite3_system_errno(db) : 0;
    sqlite3_close(db);
    if (rc == SQLITE_OK) return false;
    switch (code & 0xFF) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return true;
    case SQLITE_IOERR: return deniedError(err);
    default: return false;
    }
}

std::optional<DatabaseProblem> damaged(std::string what) { return DatabaseProblem{std::move(what), false}; }

std::optional<DatabaseProblem> denied(std::string what) { return DatabaseProblem{std::move(what), true}; }

}  // namespace

std::optional<std::string> checkDatabaseFile(const fs::path& file, std::string_view requiredTable) {
    return checkDatabaseFile(file, std::vector<std::string>{std::string(requiredTable)});
}

std::optional<std::string> checkDatabaseFile(const fs::path& file, const std::vector<std::string>& requiredTables,
                                             bool readOnce) {
    auto problem = findDatabaseProblem(file, requiredTables, readOnce);
    if (!problem) return std::nullopt;
    return std::move(problem->what);
}

std::optional<DatabaseProblem> findDatabaseProblem(const fs::path& file, const std::vector<std::string>& requiredTables,
                                                   bool readOnce) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        return damaged("a folder is where the database should be");
    }
    const auto size = fs::file_size(file, ec);
    if (ec) {
        if (deniedError(ec.value()))
            return denied("the file " + file.string() + " cannot be read (" + ec.message() + ")");
        return damaged("the file cannot be read: " + ec.message());
    }
    if (size == 0) {
        return damaged("the file is empty");
    }
    static constexpr std::array<char, 16> kMagic{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::array<char, 16> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (auto part = deniedPart(file)) return denied(std::move(*part));
    }
    if (!in.read(head.data(), head.size()) || head != kMagic) {
        return damaged("the file is not a database");
    }
    try {
        // Opened for writing so that a hot journal is rolled back.
        Database db(file, OpenMode::Existing);
        if (readOnce) db.readOnce();
        const SqlValue check = db.scalar("PRAGMA quick_check");
        if (check.type() != SqlValue::Type::Text || check.toText() != "ok") {
            return damaged("the database is damaged");
        }
        for (const std::string& table : requiredTables) {
            const SqlValue found =
                db.scalar("SELECT count(*) FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table});
            if (found.toInt64() == 0) {
                return damaged("the database lacks its table " + table);
            }
        }
    } catch (const std::exception& e) {
        // A journal left to roll back in a folder made read-only, say: the
        // database is as sound as before, but cannot be opened as it is.
        if (failsForAccess(file)) {
            if (auto part = deniedPart(file)) return denied(std::move(*part));
            return denied("the file " + file.string() + " cannot be written (" + e.what() + ")");
        }
        return damaged(std::string("the database cannot be read: ") + e.what());
    }
    return std::nullopt;
}

}  // namespace quendara
