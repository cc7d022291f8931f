#include "data/db/DatabaseCheck.h"

#include <array>
#include <fstream>
#include <system_error>

#include "data/db/Database.h"

namespace quendara {

std::optional<std::string> checkDatabaseFile(const std::filesystem::path& file, std::string_view requiredTable) {
    return checkDatabaseFile(file, std::vector<std::string>{std::string(requiredTable)});
}

std::optional<std::string> checkDatabaseFile(const std::filesystem::path& file,
                                             const std::vector<std::string>& requiredTables, bool readOnce) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        return "a folder is where the database should be";
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        return "the file cannot be read: " + ec.message();
    }
    if (size == 0) {
        return "the file is empty";
    }
    static constexpr std::array<char, 16> kMagic{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::array<char, 16> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(head.data(), head.size()) || head != kMagic) {
        return "the file is not a database";
    }
    try {
        // Opened for writing so that a hot journal is rolled back.
        Database db(file, OpenMode::Existing);
        if (readOnce) db.readOnce();
        const SqlValue check = db.scalar("PRAGMA quick_check");
        if (check.type() != SqlValue::Type::Text || check.toText() != "ok") {
            return "the database is damaged";
        }
        for (const std::string& table : requiredTables) {
            const SqlValue found =
                db.scalar("SELECT count(*) FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table});
            if (found.toInt64() == 0) {
                return "the database lacks its table " + table;
            }
        }
    } catch (const std::exception& e) {
        return std::string("the database cannot be read: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace quendara
