#pragma once

// The yearly archives are written once, at their year end, and a long
// career holds dozens: SQLite's own check of each at every load would cost
// more than the rest of the load. An archive is checked in full when it is
// written (or first found without a stamp) and its stamp kept in the
// career's history; a load checks in full only an archive whose stamp no
// longer matches the file.
//
// A stamp is the file's identity, size and last change (which no tool can
// set back) and a hash of its SQLite header, whose change counter and
// schema cookie move with every commit. A copy, backup or restore is a new
// file, so the stamp also keeps a hash of the content: an archive that is
// another file of the same size and content passes without a full check,
// and its stamp is taken again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendara {

struct ArchiveStamp {
    std::string name;  // the archive's file name in the history folder
    std::uint64_t size = 0;
    std::uint64_t inode = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::uint64_t headerHash = 0;
    // Of the bytes, the header's counters left out (databaseContent); 0 in
    // stamps kept before content was hashed.
    std::uint64_t contentHash = 0;
    bool operator==(const ArchiveStamp&) const = default;
};

using ArchiveStamps = std::vector<ArchiveStamp>;

std::vector<std::uint8_t> encodeArchiveStamps(const ArchiveStamps& stamps);
// Throws RecordFileError naming `fileName` when the bytes are damaged.
ArchiveStamps decodeArchiveStamps(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The archives of a finished year and the tables each must hold.
struct ArchiveKind {
    std::string name;
    std::vector<std::string> tables;
};
std::vector<ArchiveKind> archivesOfYear(int year);

// The stamp of an archive as it is now, its content not hashed; none when
// it is missing, or while a journal lies beside it (its bytes are then not
// what SQLite reads).
std::optional<ArchiveStamp> stampArchive(const std::filesystem::path& archive);

// The stamps kept in the history folder: none when the file is missing or
// damaged, which only costs every archive a full check.
ArchiveStamps readArchiveStamps(const std::filesystem::path& historyFolder);

// Whether `stamps` holds `stamp` as it is (the same file, unchanged).
bool stampKept(const ArchiveStamps& stamps, const ArchiveStamp& stamp);

// Adds stamps of archives just found sound, replacing those of the same
// names, and writes the file whole (atomically). A folder that takes no
// file costs the next load a full check, not this step.
void keepArchiveStamps(const std::filesystem::path& historyFolder, const ArchiveStamps& checked);

struct ArchiveCheck {
    std::optional<std::string> problem;  // what is wrong, if anything
    bool readInFull = false;             // checked in full now, not by its stamp
    bool noAccess = false;               // the problem is a file or folder the game may not use
};

// Checks an archive in full unless `kept` holds its stamp as it is now, or
// the stamp of a file of its name with the same size and content. A stamp
// taken anew (after a full check that finds the archive sound, or of a
// copy) is added to `fresh` for the caller to keep once it writes.
ArchiveCheck checkArchive(const std::filesystem::path& archive, const std::vector<std::string>& tables,
                          const ArchiveStamps& kept, ArchiveStamps& fresh);

}  // namespace quendara
