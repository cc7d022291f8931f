#pragma once

// Files a step replaces only once its database work has committed. Their
// new bytes are listed in a table of that same transaction (Seq, Path,
// Bytes, paths relative to a root folder); after the commit they are
// written as one batch and the list is cleared. A crash after the commit
// leaves the list, and the files are written from it on the next load.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

class Database;

struct FileToWrite {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
};

// A list's table: `schema` is "main" or an attached database's name.
struct PendingTable {
    std::string_view table;
    std::string_view schema = "main";
};

// `name` (relative, as listed) under `root`; a name leading outside it is
// refused as a damaged list of `db`.
std::filesystem::path pendingFilePath(const std::filesystem::path& root, const std::string& name, const Database& db);

// Bytes as a list stores them: packed with zstd behind a mark. A list read
// back takes a row deflated by an older build, or without a mark (older
// still), as well.
std::string packPendingBytes(std::span<const std::uint8_t> bytes);

// Inside the step's transaction: the list made when missing and replaced
// by `files`, in order.
void listPendingFiles(Database& db, PendingTable table, const std::filesystem::path& root,
                      const std::vector<FileToWrite>& files);

// A listed file as read back; `point` is the extra column's value when one
// was asked for (0 otherwise).
struct PendingRow {
    std::filesystem::path file;
    std::string bytes;
    int point = 0;
    bool changed = false;  // see FileBytes
};
std::vector<PendingRow> readPendingFiles(Database& db, PendingTable table, const std::filesystem::path& root,
                                         std::string_view pointColumn = {});

// The rows replaced as one batch, renamed in their order (writeFilesAtomic;
// `renamed` is called with each row's index once it is in place).
void writePendingRows(const std::vector<PendingRow>& rows, const std::function<void(std::size_t)>& renamed = {});

void clearPendingFiles(Database& db, PendingTable table);

// Writes the listed files as one batch, calls `written`, then clears the
// list; true when there were any.
bool writePendingFiles(Database& db, PendingTable table, const std::filesystem::path& root,
                       const std::function<void()>& written = {});

}  // namespace quendara
