#include "data/PendingFiles.h"

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include <zlib.h>
#include <zstd.h>

#include "data/Database.h"
#include "data/FileHolds.h"
#include "data/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

std::string qualified(PendingTable t) { return quoteIdentifier(t.schema) + "." + quoteIdentifier(t.table); }

bool exists(Database& db, PendingTable t) { return db.hasTable(t.table, t.schema); }

bool listedOnce(const std::vector<FileToWrite>& files, std::size_t i) {
    for (std::size_t k = 0; k < files.size(); ++k)
        if (k != i && files[k].file == files[i].file) return false;
    return true;
}

// Packed bytes begin with a mark, then their unpacked size (32-bit,
// little-endian), then the packed stream. No file the game stages begins
// with a mark (as a 16-bit count or string length it is -1, as a date a
// huge negative number), so a row without one is a file's bytes as they are.
// The mark's seventh byte names the packing: lists are packed with zstd
// (its frame checksummed); deflated lists, staged by an older build, are
// still read.
using PackMark = std::array<unsigned char, 8>;
constexpr PackMark kDeflatedMark = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x01, 0xFF};
constexpr PackMark kZstdMark = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x02, 0xFF};
constexpr std::size_t kPackedHead = kZstdMark.size() + 4;
// Deflate never packs more than this into one byte of its stream.
constexpr std::uint64_t kMostPerByte = 1032;
// Several times faster than deflate's fastest level, and as small: a list
// lives from one commit to the next write, and every week stages the whole
// league's rosters.
constexpr int kZstdLevel = 1;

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

// Lists this thread packed lately, with their bytes: a step lands the files
// it lists right after its commit, and finds each here instead of unpacking
// it. Equal packed bytes unpack to the very same bytes.
struct RecentPack {
    std::string packed;
    std::string bytes;
};
constexpr std::size_t kRecentPacks = 64;
constexpr std::size_t kLargestRemembered = std::size_t{1} << 20;

std::deque<RecentPack>& recentPacks() {
    thread_local std::deque<RecentPack> recent;
    return recent;
}

void rememberPack(const std::string& packed, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kLargestRemembered) return;
    std::deque<RecentPack>& recent = recentPacks();
    if (recent.size() >= kRecentPacks) recent.pop_front();
    recent.push_back({packed, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())});
}

const std::string* rememberedBytes(const std::string& packed) {
    for (const RecentPack& r : recentPacks())
        if (r.packed == packed) return &r.bytes;
    return nullptr;
}

std::string unpackPendingBytes(std::string stored, const Database& db, const std::string& name) {
    const bool deflated = marked(stored, kDeflatedMark);
    if (!deflated && !marked(stored, kZstdMark)) return stored;
    if (const std::string* bytes = rememberedBytes(stored)) return *bytes;
    const std::function<RecordFileError()> damaged = [&] {
        return RecordFileError(db.file().string(), "the listed bytes of " + name + " are damaged");
    };
    if (stored.size() < kPackedHead) throw damaged();
    std::uint32_t size = 0;
    for (std::size_t k = 0; k < 4; ++k)
        size |= static_cast<std::uint32_t>(static_cast<unsigned char>(stored[kZstdMark.size() + k])) << (8 * k);
    return deflated ? inflated(stored, size, damaged) : unzstd(stored, size, damaged);
}

struct ZstdContext {
    ZSTD_CCtx* cctx = ZSTD_createCCtx();
    ZstdContext() {
        if (cctx == nullptr) return;
        ZSTD_CCtx_setParameter(cctx, ZSTD_c_compressionLevel, kZstdLevel);
        ZSTD_CCtx_setParameter(cctx, ZSTD_c_checksumFlag, 1);
    }
    ~ZstdContext() { ZSTD_freeCCtx(cctx); }
    ZstdContext(const ZstdContext&) = delete;
    ZstdContext& operator=(const ZstdContext&) = delete;
};

}  // namespace

std::string packPendingBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw GameError("a file of " + std::to_string(bytes.size()) + " bytes is too large to list");
    // One context a thread, kept: making one costs more than packing a roster.
    // The room to pack into is kept too: made afresh, it was cleared for the
    // whole unpacked size at every list staged.
    thread_local ZstdContext zstd;
    thread_local std::vector<char> room;
    if (zstd.cctx == nullptr) throw GameError("a file's bytes could not be packed to list");
    const std::size_t bound = ZSTD_compressBound(bytes.size());
    if (room.size() < bound) room.resize(bound);
    const std::size_t packed = ZSTD_compress2(zstd.cctx, room.data(), bound, bytes.data(), bytes.size());
    if (ZSTD_isError(packed)) throw GameError("a file's bytes could not be packed to list");
    std::string out;
    out.reserve(kPackedHead + packed);
    out.append(reinterpret_cast<const char*>(kZstdMark.data()), kZstdMark.size());
    const auto size = static_cast<std::uint32_t>(bytes.size());
    for (std::size_t k = 0; k < 4; ++k) out.push_back(static_cast<char>((size >> (8 * k)) & 0xFF));
    out.append(room.data(), packed);
    rememberPack(out, bytes);
    return out;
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
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string rel = files[i].file.lexically_relative(root).generic_string();
        pendingFilePath(root, rel, db);
        // A file that already holds its new bytes would be left alone by the
        // write: listing it only costs its bytes twice more in the database
        // and its journal. Not when the list names it again: the order of
        // its versions then counts.
        if (listedOnce(files, i) && fileHolds(files[i].file, files[i].bytes)) continue;
        insert.run({static_cast<std::int64_t>(i), rel, packPendingBytes(files[i].bytes)});
    }
}

std::vector<PendingRow> readPendingFiles(Database& db, PendingTable table, const fs::path& root,
                                         std::string_view pointColumn) {
    std::vector<PendingRow> out;
    if (!exists(db, table)) return out;
    std::string sql = "SELECT Path, CAST(Bytes AS BLOB) AS Bytes";
    if (!pointColumn.empty()) sql += ", " + quoteIdentifier(pointColumn);
    RecordSet rows = db.query(sql + " FROM " + qualified(table) + " ORDER BY Seq");
    for (; !rows.eof(); rows.moveNext()) {
        PendingRow row;
        const std::string name = rows.getText("Path");
        row.file = pendingFilePath(root, name, db);
        if (!rows.isNull("Bytes")) row.bytes = unpackPendingBytes(rows.getText("Bytes"), db, name);
        if (!pointColumn.empty()) row.point = rows.value(2).toInt();
        out.push_back(std::move(row));
    }
    return out;
}

void writePendingRows(const std::vector<PendingRow>& rows, const std::function<void(std::size_t)>& renamed) {
    std::vector<FileBytes> batch;
    batch.reserve(rows.size());
    for (const PendingRow& row : rows) {
        const std::string& b = row.bytes;
        batch.push_back({row.file, std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), row.changed});
    }
    writeFilesAtomic(batch, renamed);
}

void clearPendingFiles(Database& db, PendingTable table) { db.exec("DELETE FROM " + qualified(table)); }

bool writePendingFiles(Database& db, PendingTable table, const fs::path& root, const std::function<void()>& written) {
    const std::vector<PendingRow> rows = readPendingFiles(db, table, root);
    if (rows.empty()) return false;
    writePendingRows(rows);
    if (written) written();
    clearPendingFiles(db, table);
    return true;
}

}  // namespace quendara
