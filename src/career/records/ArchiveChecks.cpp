/*
 * Spares a load the full check of every yearly archive by comparing each file with a list of
 * stamps kept in the history folder. readArchiveStamps supplies that list, checkArchive weighs one
 * archive against it and appends newly taken stamps to a second list, and keepArchiveStamps merges
 * the second into the file. A stamp is taken before an archive is read and compared again
 * afterwards, so a stamp is only added for a file that stood still meanwhile. Lost or unreadable
 * stamps cost time, not correctness: the archives they covered are checked in full.
 */
#include "career/records/ArchiveChecks.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/db/DatabaseCheck.h"
#include "data/files/ArchiveHash.h"
#include "data/files/FileStamp.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Written first and compared first on reading, so a file of another kind is refused before its
// count is believed.
constexpr std::string_view kTag = "Quendara archive checks";
// Version 1 kept no content hash.
constexpr std::int16_t kVersion = 2;
// A name's length, five or six 64-bit figures.
constexpr std::size_t leastStampBytes(std::int16_t version) { return 2 + (version == 1 ? 5 : 6) * 8; }

// 64-bit FNV-1a. The results are stored, so another formula here would make the kept header hashes
// miss in sameFile.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Leaves contentHash out on purpose: stampArchive doesn't fill it, so operator== would miss a kept
// stamp that has one.
bool sameFile(const ArchiveStamp& a, const ArchiveStamp& b) {
    return a.name == b.name && a.size == b.size && a.inode == b.inode && a.changedSeconds == b.changedSeconds &&
           a.changedNanoseconds == b.changedNanoseconds && a.headerHash == b.headerHash;
}

// Inode and change time are ignored because a copy gets its own. A hash of 0 means unknown and
// must not match another 0.
bool sameContent(const ArchiveStamp& kept, const ArchiveStamp& now) {
    return kept.contentHash != 0 && kept.name == now.name && kept.size == now.size &&
           kept.contentHash == now.contentHash;
}

// 0 when the file cannot be read whole.
std::uint64_t contentHashOf(const fs::path& archive, std::uint64_t size) {
    // A size other than the stamped one means the file changed in between, and the hash would
    // belong to other bytes.
    const std::optional<FileContent> c = databaseContent(archive);
    return c && c->size == size ? c->hash : 0;
}

// Kept when the file is still as it was stamped (a change during the read
// shows next time).
void restamp(const fs::path& archive, const ArchiveStamp& stamp, ArchiveStamps& fresh) {
    // The fresh stamp comes without a content hash, so the known one is copied in and operator==
    // then compares only what the file system and header say.
    std::optional<ArchiveStamp> again = stampArchive(archive);
    if (!again) return;
    again->contentHash = stamp.contentHash;
    if (*again == stamp) fresh.push_back(stamp);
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
        // Signed times travel as their 64-bit pattern: -1 is written as all ones and the cast in
        // decodeArchiveStamps brings back -1.
        w.u64(static_cast<std::uint64_t>(s.changedSeconds));
        w.u64(static_cast<std::uint64_t>(s.changedNanoseconds));
        w.u64(s.headerHash);
        w.u64(s.contentHash);
    }
    return w.take();
}

ArchiveStamps decodeArchiveStamps(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    if (r.str() != kTag) r.fail("not a list of archive checks");
    const std::int16_t version = r.i16();
    if (version != 1 && version != kVersion) r.fail("version " + std::to_string(version));
    const std::int32_t count = r.i32();
    // Bounds the count by the bytes left before reserve uses it, so a damaged count can't ask for
    // huge memory. A version 2 stamp takes at least 2 + 6 * 8 = 50 bytes, so 120 bytes left allow
    // a count of 2 at most.
    if (count < 0 || static_cast<std::size_t>(count) > r.remaining() / leastStampBytes(version))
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
        // A version 1 stamp keeps 0 here, which makes checkArchive hash the file once it meets it.
        if (version != 1) s.contentHash = r.u64();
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
    return std::any_of(stamps.begin(), stamps.end(), [&](const ArchiveStamp& k) { return sameFile(k, stamp); });
}

void keepArchiveStamps(const fs::path& historyFolder, const ArchiveStamps& checked) {
    // Nothing new leaves the file untouched.
    if (checked.empty()) return;
    ArchiveStamps stamps = readArchiveStamps(historyFolder);
    for (const ArchiveStamp& s : checked) {
        // Erasing before adding keeps one stamp a name, letter case aside; if `checked` repeats a
        // name, its last stamp wins.
        std::erase_if(stamps, [&](const ArchiveStamp& k) { return equalsNoCase(k.name, s.name); });
        stamps.push_back(s);
    }
    try {
        writeFileAtomic(pathNoCase(historyFolder, kArchiveChecksFile), encodeArchiveStamps(stamps));
    } catch (const RecordFileError&) {
        // Without the stamps the next load checks every archive in full.
    }
}

ArchiveCheck checkArchive(const fs::path& archive, const std::vector<std::string>& tables, const ArchiveStamps& kept,
                          ArchiveStamps& fresh) {
    // Taken before the check: a change during it shows next time.
    std::optional<ArchiveStamp> now = stampArchive(archive);
    if (now) {
        const auto same =
            std::find_if(kept.begin(), kept.end(), [&](const ArchiveStamp& k) { return sameFile(k, *now); });
        // The cheapest way out: file unchanged and hash known, so the content isn't read.
        if (same != kept.end() && same->contentHash != 0) return {};
        // Hashing spares a full check of a copy of an archive checked before,
        // and gives a stamp kept before content was hashed its hash.
        const bool mayBeCopy = std::any_of(kept.begin(), kept.end(), [&](const ArchiveStamp& k) {
            // Name and size cost nothing to compare, so the file is hashed only if it could match:
            // kept at 4096 bytes and now 8192, it goes straight to the full check.
            return k.contentHash != 0 && k.name == now->name && k.size == now->size;
        });
        if (same != kept.end() || mayBeCopy) {
            now->contentHash = contentHashOf(archive, now->size);
            if (same != kept.end() ||
                std::any_of(kept.begin(), kept.end(), [&](const ArchiveStamp& k) { return sameContent(k, *now); })) {
                restamp(archive, *now, fresh);
                return {};
            }
        }
    }
    // Read once here: a long career's archives would otherwise stay open
    // through the load, each with its hundreds of tables and a full cache.
    if (auto problem = findDatabaseProblem(archive, tables, true))
        return {std::move(problem->what), true, problem->noAccess};
    if (now) {
        // The hash may be known already from a copy test that failed; otherwise it is taken now,
        // so that a later copy can be recognised.
        if (now->contentHash == 0) now->contentHash = contentHashOf(archive, now->size);
        restamp(archive, *now, fresh);
    }
    // Reached without a stamp too: the archive then passes but adds nothing to `fresh`, so the
    // next load checks it in full again.
    return {std::nullopt, true};
}

}  // namespace quendara
