#include "data/db/PendingFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <vector>

#include <zlib.h>
#include <zstd.h>

#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"

#include <sys/stat.h>

namespace quendara {

namespace fs = std::filesystem;

namespace {

std::string qualified(PendingTable t) { return quoteIdentifier(t.schema) + "." + quoteIdentifier(t.table); }

bool exists(Database& db, PendingTable t) { return db.hasTable(t.table, t.schema); }

// A row's Bytes begin with a mark, then a 32-bit size (little-endian),
// then what the mark's seventh byte names: the CRC-32 of the staged bytes
// (little-endian) and the name of the file staged beside the listed one
// (`04`; the size is the staged file's), or that name alone (`03`, older
// builds: the size is all there is to compare). Older builds still
// listed the bytes themselves: deflated (`01`) or packed with zstd, its
// frame checksummed (`02`), the size the unpacked one; or, older still,
// without a mark. No file the game stages begins with a mark (as a 16-bit
// count or string length it is -1, as a date a huge negative number), so a
// row without one is a file's bytes as they are, to be read as its kind of
// file before it is trusted (PendingListRules::sound).
using PackMark = std::array<unsigned char, 8>;
constexpr PackMark kDeflatedMark = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x01, 0xFF};
constexpr PackMark kZstdMark = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x02, 0xFF};
constexpr PackMark kStagedMark = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x03, 0xFF};
constexpr PackMark kHashedMark = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x04, 0xFF};
constexpr std::size_t kPackedHead = kZstdMark.size() + 4;
constexpr std::size_t kHashedHead = kPackedHead + 4;
// Deflate never packs more than this into one byte of its stream.
constexpr std::uint64_t kMostPerByte = 1032;

bool marked(const std::string& stored, const PackMark& mark) {
    return stored.size() >= mark.size() && std::memcmp(stored.data(), mark.data(), mark.size()) == 0;
}

std::string inflated(const std::string& stored, std::uint32_t size, const std::function<RecordFileError()>& damaged) {
    const uLong packed = static_cast<uLong>(stored.size() - kPackedHead);
    if (size > (static_cast<std::uint64_t>(packed) + 1) * kMostPerByte) throw damaged();
    std::string out(size, '\0');
    uLongf got = size;
    uLong used = packed;
    const int rc = uncompress2(reinterpret_cast<Bytef*>(out.data()), &got,
                               reinterpret_cast<const Bytef*>(stored.data() + kPackedHead), &used);
    if (rc != Z_OK || got != size || used != packed) throw damaged();
    return out;
}

std::string unzstd(const std::string& stored, std::uint32_t size, const std::function<RecordFileError()>& damaged) {
    const char* frame = stored.data() + kPackedHead;
    const std::size_t packed = stored.size() - kPackedHead;
    // The frame states its size too: a damaged head asks for no huge room.
    if (ZSTD_getFrameContentSize(frame, packed) != size) throw damaged();
    std::string out(size, '\0');
    const std::size_t got = ZSTD_decompress(out.data(), out.size(), frame, packed);
    if (ZSTD_isError(got) || got != size) throw damaged();
    return out;
}

std::uint32_t word(const std::string& stored, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(stored[at + k])) << (8 * k);
    return v;
}

std::uint32_t statedSize(const std::string& stored) { return word(stored, kZstdMark.size()); }

void putWord(std::string& out, std::uint32_t v) {
    for (std::size_t b = 0; b < 4; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
}

std::uint32_t crcOf(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    constexpr std::size_t kChunk = 1u << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - at);
        crc = crc32(crc, bytes.data() + at, static_cast<uInt>(n));
    }
    return static_cast<std::uint32_t>(crc);
}

std::string unpackPendingBytes(std::string stored, const Database& db, const std::string& name) {
    const std::function<RecordFileError()> damaged = [&] {
        return RecordFileError(db.file().string(), "the listed bytes of " + name + " are damaged");
    };
    const bool deflated = marked(stored, kDeflatedMark);
    if (!deflated && !marked(stored, kZstdMark)) return stored;
    if (stored.size() < kPackedHead) throw damaged();
    const std::uint32_t size = statedSize(stored);
    return deflated ? inflated(stored, size, damaged) : unzstd(stored, size, damaged);
}

// Whether `file` holds what the row staged: its size, and its CRC when the
// row keeps one. Throws `damaged` when the file cannot be read.
bool holdsStaged(const fs::path& file, const std::string& stored, bool hashed,
                 const std::function<RecordFileError(const std::string&)>& damaged) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return false;
        throw damaged(std::string("cannot be read: ") + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) != statedSize(stored)) return false;
    if (!hashed) return true;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readFileBytes(file);
    } catch (const RecordFileError& e) {
        throw damaged(std::string("cannot be read: ") + e.what());
    }
    return crcOf(bytes) == word(stored, kPackedHead);
}

// A staged row: the staged file's name must be the pending name of the
// listed file, in its folder; the file, when there, what the row staged.
// Staged files are flushed before their list commits, and only a rename
// takes one away: a missing one is taken as in place, which
// checkInPlace then holds to.
void readStaged(const std::string& stored, const Database& db, const std::string& name, PendingRow& row) {
    const auto damaged = [&](const std::string& what) {
        return RecordFileError(db.file().string(), "the listed file " + name + " " + what);
    };
    const bool hashed = marked(stored, kHashedMark);
    const std::size_t head = hashed ? kHashedHead : kPackedHead;
    const std::string_view staged = std::string_view(stored).substr(std::min(stored.size(), head));
    if (stored.size() <= head || !isPendingStageName(staged, row.file.filename().string()))
        throw damaged("names no file staged beside it");
    row.staged = row.file.parent_path() / std::string(staged);
    std::error_code ec;
    if (fs::symlink_status(row.staged, ec).type() == fs::file_type::not_found) {
        row.staged.clear();
        row.inPlace = true;
        return;
    }
    if (!holdsStaged(row.staged, stored, hashed, damaged))
        throw damaged("has a staged file that is not what was staged (another size or other bytes): " +
                      row.staged.string());
}

// A row taken as in place must find its file holding what it staged, or
// what a later row of the same file staged (renamed over it since): else
// the step's file was lost after its commit and the career is damaged.
void checkInPlace(const std::vector<PendingRow>& rows, const std::vector<std::string>& stored,
                  const std::vector<std::string>& names, const Database& db) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k].inPlace) continue;
        const auto damaged = [&](const std::string& what) {
            return RecordFileError(db.file().string(), "the listed file " + names[k] + " " + what);
        };
        bool found = false;
        for (std::size_t j = k; j < rows.size() && !found; ++j)
            found = rows[j].inPlace && rows[j].file == rows[k].file &&
                    holdsStaged(rows[j].file, stored[j], marked(stored[j], kHashedMark), damaged);
        if (!found)
            throw damaged(
                "has lost its staged file, and the file in place is not the one staged: the career is "
                "damaged");
    }
}

}  // namespace

std::vector<PendingStage> stagePendingFiles(Database& db, const std::vector<FileBytes>& files) {
    std::vector<PendingStage> out(files.size());
    const std::vector<bool> left = filesInPlace(files);
    std::vector<FileBytes> batch;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].bytes.size() > std::numeric_limits<std::uint32_t>::max())
            throw GameError("a file of " + std::to_string(files[i].bytes.size()) + " bytes is too large to list");
        if (!left[i]) batch.push_back(files[i]);
    }
    const std::vector<fs::path> staged = writeFilesBeside(batch, pendingStagePath);
    db.removeOnRollback(staged);
    for (std::size_t i = 0, k = 0; i < files.size(); ++i) {
        if (left[i]) continue;
        PendingStage& s = out[i];
        s.staged = staged[k++];
        s.stored.assign(reinterpret_cast<const char*>(kHashedMark.data()), kHashedMark.size());
        putWord(s.stored, static_cast<std::uint32_t>(files[i].bytes.size()));
        putWord(s.stored, crcOf(files[i].bytes));
        s.stored += s.staged.filename().string();
    }
    return out;
}

std::vector<PendingStage> stagePendingFiles(Database& db, const std::vector<FileToWrite>& files) {
    std::vector<FileBytes> batch;
    batch.reserve(files.size());
    for (const FileToWrite& f : files) batch.push_back({f.file, f.bytes});
    return stagePendingFiles(db, batch);
}

fs::path pendingFilePath(const fs::path& root, const std::string& name, const Database& db) {
    const fs::path rel(name);
    bool inside = !rel.empty() && rel.is_relative();
    for (const fs::path& part : rel) inside = inside && part != "..";
    if (!inside) throw RecordFileError(db.file().string(), "a file to write lies outside the career: " + name);
    return root / rel;
}

void listPendingFiles(Database& db, PendingTable table, const fs::path& root, const std::vector<FileToWrite>& files) {
    const std::string name = qualified(table);
    db.exec("CREATE TABLE IF NOT EXISTS " + name + " (Seq INTEGER, Path TEXT, Bytes BLOB)");
    db.exec("DELETE FROM " + name);
    SqlStatement insert = db.prepare("INSERT INTO " + name + " (Seq, Path, Bytes) VALUES (?, ?, CAST(? AS BLOB))");
    std::vector<std::string> rel(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        rel[i] = files[i].file.lexically_relative(root).generic_string();
        pendingFilePath(root, rel[i], db);  // before anything is written
    }
    // A file that already holds its new bytes is not listed: the write
    // would leave it alone.
    const std::vector<PendingStage> staged = stagePendingFiles(db, files);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!staged[i].stored.empty()) insert.run({static_cast<std::int64_t>(i), rel[i], staged[i].stored});
}

namespace {

// A list that lacks a file its kind of commit always writes was cut.
void checkMustHold(const std::vector<PendingRow>& rows, const std::vector<fs::path>& mustHold, const Database& db) {
    // An empty list is one whose files all landed.
    if (rows.empty()) return;
    for (const fs::path& file : mustHold) {
        const fs::path want = file.lexically_normal();
        const bool held =
            std::any_of(rows.begin(), rows.end(), [&](const PendingRow& r) { return r.file.lexically_normal() == want; });
        if (!held)
            throw RecordFileError(db.file().string(), "the list of files to write lacks " + file.string() +
                                                          ", which every commit of its kind writes");
    }
}

}  // namespace

std::vector<PendingRow> readPendingFiles(Database& db, PendingTable table, const fs::path& root,
                                         std::string_view pointColumn, const PendingListRules& rules) {
    std::vector<PendingRow> out;
    if (!exists(db, table)) return out;
    std::string sql = "SELECT Path, CAST(Bytes AS BLOB) AS Bytes";
    if (!pointColumn.empty()) sql += ", " + quoteIdentifier(pointColumn);
    RecordSet rows = db.query(sql + " FROM " + qualified(table) + " ORDER BY Seq");
    std::vector<std::string> staged, names;
    std::set<fs::path> listed;
    for (; !rows.eof(); rows.moveNext()) {
        PendingRow row;
        const std::string name = rows.getText("Path");
        row.file = pendingFilePath(root, name, db);
        std::string stored = rows.isNull("Bytes") ? std::string() : rows.getText("Bytes");
        if (marked(stored, kStagedMark) || marked(stored, kHashedMark)) {
            readStaged(stored, db, name, row);
            // A staged file is renamed in once: a second row naming it would
            // find it gone after the first had landed.
            const fs::path stage = row.file.parent_path() / std::string_view(stored).substr(
                                                                marked(stored, kHashedMark) ? kHashedHead : kPackedHead);
            if (!listed.insert(stage.lexically_normal()).second)
                throw RecordFileError(db.file().string(), "the listed file " + name + " is listed twice");
        } else {
            row.bytes = unpackPendingBytes(std::move(stored), db, name);
            if (rules.sound) {
                try {
                    rules.sound(row.file, row.bytes);
                } catch (const RecordFileError& e) {
                    throw RecordFileError(db.file().string(), "the listed bytes of " + name +
                                                                  " are not a sound file of their kind: " + e.what());
                }
            }
        }
        if (!pointColumn.empty()) row.point = rows.value(2).toInt();
        staged.push_back(row.inPlace ? stored : std::string());
        names.push_back(name);
        out.push_back(std::move(row));
    }
    checkMustHold(out, rules.mustHold, db);
    checkInPlace(out, staged, names, db);
    return out;
}

void writePendingRows(const std::vector<PendingRow>& rows, const std::function<void(std::size_t)>& renamed) {
    // Rows an older build listed with their bytes are staged now, every file
    // flushed before any is renamed.
    std::vector<FileBytes> older;
    for (const PendingRow& row : rows) {
        if (row.inPlace || !row.staged.empty()) continue;
        const std::string& b = row.bytes;
        older.push_back({row.file, std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), true});
    }
    struct Leftovers {
        std::vector<fs::path> files;
        ~Leftovers() {
            for (const fs::path& f : files) discardStaged(f);
        }
    } written{older.empty() ? std::vector<fs::path>{} : writeFilesBeside(older, stagingPath)};
    std::vector<RenameStep> steps;
    steps.reserve(rows.size());
    std::size_t k = 0;
    for (const PendingRow& row : rows) {
        if (row.inPlace)
            steps.push_back({{}, row.file});
        else
            steps.push_back({row.staged.empty() ? written.files[k++] : row.staged, row.file});
    }
    renameFilesInOrder(steps, renamed);
}

void clearPendingFiles(Database& db, PendingTable table) { db.exec("DELETE FROM " + qualified(table)); }

bool writePendingFiles(Database& db, PendingTable table, const fs::path& root, const std::function<void()>& written,
                       const PendingListRules& rules) {
    const std::vector<PendingRow> rows = readPendingFiles(db, table, root, {}, rules);
    if (rows.empty()) return false;
    writePendingRows(rows);
    if (written) written();
    clearPendingFiles(db, table);
    return true;
}

void removeUnlistedPendingFiles(const fs::path& root) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec))
        if (isPendingStageName(it->path().filename().string())) doomed.push_back(it->path());
    for (const fs::path& p : doomed) discardStaged(p);
}

}  // namespace quendara
