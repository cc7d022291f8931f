#pragma once

#include <stdexcept>
#include <string>

#include "data/GameError.h"

namespace quendara {

// A database that cannot be opened or a statement that fails. The message
// names the file; sql() holds the statement when one was running (values are
// always bound, so it never carries the user's data).
class DatabaseError : public GameError {
public:
    DatabaseError(const std::string& file, const std::string& what, std::string sql = {})
        : GameError(file.empty() ? what : file + ": " + what), file_(file), sql_(std::move(sql)) {}
    const std::string& file() const { return file_; }
    const std::string& sql() const { return sql_; }

private:
    std::string file_;
    std::string sql_;
};

}  // namespace quendara
