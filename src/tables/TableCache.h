#pragma once

// A game table kept between matches and read again only when its file
// changes: a simulated season plays thousands of matches, and each would
// otherwise read, parse and check the same table.

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "data/FileNames.h"
#include "data/files/FileStamp.h"

namespace quendara {

template <class Table>
class TableCache {
public:
    using Loader = Table (*)(const std::filesystem::path& dataFolder);

    TableCache(std::string_view fileName, Loader load) : fileName_(fileName), load_(load) {}

    // The table of `dataFolder`'s file, as `load` reads it; its errors pass through.
    const Table& get(const std::filesystem::path& dataFolder) {
        if (cached_ && folder_ == dataFolder && fileStamp(file_) == stamp_) return *cached_;
        cached_.reset();
        // Stamped before the read: a file replaced during it is read again next time.
        file_ = pathNoCase(dataFolder, fileName_);
        stamp_ = fileStamp(file_);
        Table table = load_(dataFolder);
        folder_ = dataFolder;
        cached_ = std::move(table);
        return *cached_;
    }

private:
    std::string_view fileName_;
    Loader load_;
    std::filesystem::path folder_, file_;
    std::optional<FileStamp> stamp_;
    std::optional<Table> cached_;
};

}  // namespace quendara
