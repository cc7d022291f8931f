#pragma once

// A game table kept between matches and read again only when its file
// changes: a simulated season plays thousands of matches, and each would
// otherwise read, parse and check the same table.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "data/FileNames.h"

namespace quendara {

template <class Table>
class TableCache {
public:
    using Loader = Table (*)(const std::filesystem::path& dataFolder);

    TableCache(std::string_view fileName, Loader load) : fileName_(fileName), load_(load) {}

    // The table of `dataFolder`'s file, as `load` reads it; its errors pass through.
    const Table& get(const std::filesystem::path& dataFolder) {
        if (cached_ && folder_ == dataFolder && stampOf(file_) == stamp_) return *cached_;
        cached_.reset();
        // Stamped before the read: a file replaced during it is read again next time.
        file_ = pathNoCase(dataFolder, fileName_);
        stamp_ = stampOf(file_);
        Table table = load_(dataFolder);
        folder_ = dataFolder;
        cached_ = std::move(table);
        return *cached_;
    }

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec changed{};
        bool operator==(const Stamp& o) const {
            return device == o.device && inode == o.inode && size == o.size && changed.tv_sec == o.changed.tv_sec &&
                   changed.tv_nsec == o.changed.tv_nsec;
        }
    };
    static Stamp stampOf(const std::filesystem::path& file) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) return {};
        return {st.st_dev, st.st_ino, st.st_size, st.st_ctim};
    }

    std::string_view fileName_;
    Loader load_;
    std::filesystem::path folder_, file_;
    Stamp stamp_;
    std::optional<Table> cached_;
};

}  // namespace quendara
