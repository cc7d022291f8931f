#pragma once

// Files a step replaces only once its database work has committed. Each
// file's new bytes are written beside it under a pending name and flushed
// before the step commits; a table of that same transaction lists them
// (Seq, Path, Bytes: paths relative to a root folder, and where the bytes
// wait). After the commit they are renamed into place as one batch and the
// list is cleared. A crash after the commit leaves the list and the staged
// files, which land on the next load; one before it leaves staged files no
// committed list names, removed when the career is next loaded.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/RecordIO.h"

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

// A file staged for a list: where its bytes wait, and what its row stores
// in the Bytes column. Both empty for a file left as it is.
struct PendingStage {
    std::filesystem::path staged;
    std::string stored;
};

// Inside the step's open transaction, before the rows that name them: each
// file's bytes written beside it under a pending name, all flushed with
// their folders. A file that already holds its bytes is left as it is (see
// filesInPlace). The staged files are removed if the transaction rolls back.
std::vector<PendingStage> stagePendingFiles(Database& db, const std::vector<FileBytes>& files);
// The same for files none of which is known to differ from its file.
std::vector<PendingStage> stagePendingFiles(Database& db, const std::vector<FileToWrite>& files);

// Inside the step's transaction: the list made when missing and replaced
// by `files`, in order.
void listPendingFiles(Database& db, PendingTable table, const std::filesystem::path& root,
                      const std::vector<FileToWrite>& files);

// A listed file as read back; `point` is the extra column's value when one
// was asked for (0 otherwise). Its bytes wait in `staged`, or, listed by an
// older build, are held in `bytes`; `inPlace` when its staged file was
// renamed in before the program stopped. Each row keeps the size and CRC
// of what it staged (older rows the size alone): a staged file listed
// twice, a list that breaks its rules, a staged file that is not what was
// staged, or a missing one whose file in place is not, is a damaged list
// (RecordFileError naming the file), and nothing is written.
// Reads a row's bytes listed as they are (older builds) as the file it
// names, throwing RecordFileError when they are not one.
using PendingBytesCheck = std::function<void(const std::filesystem::path& file, const std::string& bytes)>;

struct PendingListRules {
    // Files every non-empty list of its kind of commit holds.
    std::vector<std::filesystem::path> mustHold;
    PendingBytesCheck sound;
};

struct PendingRow {
    std::filesystem::path file;
    std::filesystem::path staged;
    std::string bytes;
    bool inPlace = false;
    int point = 0;
};
std::vector<PendingRow> readPendingFiles(Database& db, PendingTable table, const std::filesystem::path& root,
                                         std::string_view pointColumn = {}, const PendingListRules& rules = {});

// The rows replaced as one batch, renamed in their order (writeFilesAtomic;
// `renamed` is called with each row's index once it is in place).
void writePendingRows(const std::vector<PendingRow>& rows, const std::function<void(std::size_t)>& renamed = {});

void clearPendingFiles(Database& db, PendingTable table);

// Writes the listed files as one batch, calls `written`, then clears the
// list; true when there were any.
bool writePendingFiles(Database& db, PendingTable table, const std::filesystem::path& root,
                       const std::function<void()>& written = {}, const PendingListRules& rules = {});

// Once every list of a career has landed (its load): removes the staged
// files under `root` that a step left before its commit.
void removeUnlistedPendingFiles(const std::filesystem::path& root);

}  // namespace quendara
