#include "career/records/ArchiveChecks.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/db/DatabaseCheck.h"
#include "data/files/FileStamp.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "Quendara archive checks";
constexpr std::int16_t kVersion = 1;
// A name's length, five 64-bit figures.
constexpr std::size_t kLeastStampBytes = 2 + 5 * 8;

std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ULL;
    }
    return h;
}

}  // namespace

std::vector<std::uint8_t> encodeArchiveStamps(const ArchiveStamps& stamps) {
    RecordWriter w;
    w.str(std::string(kTag));
    w.i16(kVersion);
    w.i32(static_cast<std::int32_t>(stamps.size()));
    for (const ArchiveStamp& s : stamps) {
        w.str(s.name);
        w.u64(s.size);
        w.u64(s.inode);
        w.u64(static_cast<std::uint64_t>(s.changedSeconds));
        w.u64(static_cast<std::uint64_t>(s.changedNanoseconds));
        w.u64(s.headerHash);
    }
    return w.take();
}

ArchiveStamps decodeArchiveStamps(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    if (r.str() != kTag) r.fail("not a list of archive checks");
    if (const std::int16_t version = r.i16(); version != kVersion) r.fail("version " + std::to_string(version));
    const std::int32_t count = r.i32();
    if (count < 0 || static_cast<std::size_t>(count) > r.remaining() / kLeastStampBytes)
        r.fail("archive count " + std::to_string(count));
    ArchiveStamps stamps;
    stamps.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        ArchiveStamp s;
        s.name = r.str();
        s.size = r.u64();
        s.inode = r.u64();
        s.changedSeconds = static_cast<std::int64_t>(r.u64());
        s.changedNanoseconds = static_cast<std::int64_t>(r.u64());
        s.headerHash = r.u64();
        stamps.push_back(std::move(s));
    }
    if (r.remaining() != 0) r.fail("bytes after the last archive");
    return stamps;
}

std::vector<ArchiveKind> archivesOfYear(int year) {
    return {{yearDb(year), {"AllPlayerStats", std::string(ratings::kTable)}},
            {yearDataDb(year), {"TeamResults", "LadderNormal"}}};
}

std::optional<ArchiveStamp> stampArchive(const fs::path& archive) {
    const std::optional<DatabaseStamp> now = databaseStamp(archive);
    if (!now) return std::nullopt;
    ArchiveStamp s;
    s.name = archive.filename().string();
    s.size = static_cast<std::uint64_t>(now->file.size);
    s.inode = static_cast<std::uint64_t>(now->file.id.inode);
    s.changedSeconds = static_cast<std::int64_t>(now->file.changed.tv_sec);
    s.changedNanoseconds = static_cast<std::int64_t>(now->file.changed.tv_nsec);
    s.headerHash = fnv1a(now->header);
    return s;
}

ArchiveStamps readArchiveStamps(const fs::path& historyFolder) {
    const std::optional<fs::path> file = resolveNoCase(historyFolder, kArchiveChecksFile);
    if (!file) return {};
    try {
        return decodeArchiveStamps(readFileBytes(*file), file->string());
    } catch (const RecordFileError&) {
        return {};
    }
}

bool stampKept(const ArchiveStamps& stamps, const ArchiveStamp& stamp) {
    return std::find(stamps.begin(), stamps.end(), stamp) != stamps.end();
}

void keepArchiveStamps(const fs::path& historyFolder, const ArchiveStamps& checked) {
    if (checked.empty()) return;
    ArchiveStamps stamps = readArchiveStamps(historyFolder);
    for (const ArchiveStamp& s : checked) {
        std::erase_if(stamps, [&](const ArchiveStamp& k) { return equalsNoCase(k.name, s.name); });
        stamps.push_back(s);
    }
    try {
        writeFileAtomic(pathNoCase(historyFolder, kArchiveChecksFile), encodeArchiveStamps(stamps));
    } catch (const RecordFileError&) {
        // Without the stamps the next load checks every archive in full.
    }
}

std::optional<std::string> checkArchive(const fs::path& archive, const std::vector<std::string>& tables,
                                        const ArchiveStamps& kept, ArchiveStamps& fresh) {
    // Taken before the check: a change during it shows next time.
    const std::optional<ArchiveStamp> before = stampArchive(archive);
    if (before && stampKept(kept, *before)) return std::nullopt;
    // Read once here: a long career's archives would otherwise stay open
    // through the load, each with its hundreds of tables and a full cache.
    if (auto problem = checkDatabaseFile(archive, tables, true)) return problem;
    if (before && stampArchive(archive) == before) fresh.push_back(*before);
    return std::nullopt;
}

}  // namespace quendara
