// An archive checked in full once keeps a stamp; while the file stays as it
// was checked the stamp stands for the check, and any change sends it back
// to a full check that names the damage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "career/records/ArchiveChecks.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kTables = {"AllPlayerStats"};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside and renamed over, as another program might replace it:
// always another file, whatever the clock.
void replaceWith(const fs::path& file, const std::string& bytes) {
    const fs::path beside = file.string() + ".new";
    std::ofstream(beside, std::ios::binary) << bytes;
    fs::rename(beside, file);
}

struct Archive {
    test::TempDir dir;
    fs::path file = dir.path() / yearDb(2020);
    Archive() {
        Database db(file, OpenMode::Create);
        db.exec("CREATE TABLE AllPlayerStats (Name TEXT, Games INTEGER)");
        // A second change of the schema: a backup's schema cookie then differs.
        db.exec("CREATE INDEX ByGames ON AllPlayerStats (Games)");
        Transaction t = db.transaction();
        for (int i = 0; i < 400; ++i)
            db.exec("INSERT INTO AllPlayerStats VALUES (?, ?)", {std::string(200, 'a') + std::to_string(i), i});
        t.commit();
    }
};

}  // namespace

TEST(ArchiveChecks, AStampStandsForTheCheckUntilTheFileChanges) {
    Archive a;
    ArchiveStamps kept;
    ASSERT_EQ(checkArchive(a.file, kTables, {}, kept).problem, std::nullopt);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(stampKept(kept, *stampArchive(a.file)));

    // Unchanged: the stamp stands, nothing is checked again.
    ArchiveStamps again;
    EXPECT_EQ(checkArchive(a.file, kTables, kept, again).problem, std::nullopt);
    EXPECT_TRUE(again.empty());

    // Pages past the header scrambled, size and header kept: named.
    std::string b = bytesOf(a.file);
    ASSERT_GT(b.size(), 3 * 2048u);
    for (std::size_t i = 2048; i < b.size(); ++i) b[i] = static_cast<char>(b[i] ^ 0x5A);
    replaceWith(a.file, b);
    ArchiveStamps none;
    EXPECT_NE(checkArchive(a.file, kTables, kept, none).problem, std::nullopt);
    EXPECT_TRUE(none.empty());
}

TEST(ArchiveChecks, AChangeByAnotherCommitOrAJournalBesideIsCheckedInFull) {
    Archive a;
    ArchiveStamps kept;
    ASSERT_EQ(checkArchive(a.file, kTables, {}, kept).problem, std::nullopt);
    // A commit that drops the table the archive must hold.
    Database(a.file).exec("DROP TABLE AllPlayerStats");
    ArchiveStamps fresh;
    const auto problem = checkArchive(a.file, kTables, kept, fresh).problem;
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("AllPlayerStats"), std::string::npos) << *problem;

    // A journal beside: no stamp tells what SQLite will read; checked, not stamped.
    Archive b;
    ArchiveStamps stamped;
    ASSERT_EQ(checkArchive(b.file, kTables, {}, stamped).problem, std::nullopt);
    std::ofstream(b.file.string() + "-journal", std::ios::binary) << std::string(512, '\0');
    EXPECT_EQ(stampArchive(b.file), std::nullopt);
    ArchiveStamps beside;
    EXPECT_EQ(checkArchive(b.file, kTables, stamped, beside).problem, std::nullopt);
    EXPECT_TRUE(beside.empty());
}

TEST(ArchiveChecks, StampsAreKeptByNameAndADamagedFileHoldsNone) {
    test::TempDir dir;
    const ArchiveStamp a{"2020.mdb", 1, 2, 3, 4, 5}, b{"2020Data.mdb", 6, 7, 8, 9, 10};
    keepArchiveStamps(dir.path(), {a, b});
    EXPECT_EQ(readArchiveStamps(dir.path()), (ArchiveStamps{a, b}));
    // A new check of one replaces its stamp, spelt in any case.
    ArchiveStamp a2 = a;
    a2.name = "2020.MDB";
    a2.size = 11;
    keepArchiveStamps(dir.path(), {a2});
    EXPECT_EQ(readArchiveStamps(dir.path()), (ArchiveStamps{b, a2}));

    const std::vector<std::uint8_t> bytes = encodeArchiveStamps({a, b});
    EXPECT_EQ(decodeArchiveStamps(bytes, "x"), (ArchiveStamps{a, b}));
    for (const std::size_t cut : {std::size_t{0}, std::size_t{10}, bytes.size() - 1}) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(decodeArchiveStamps(part, "x"), RecordFileError) << cut;
        writeFileAtomic(dir.path() / kArchiveChecksFile, part);
        EXPECT_TRUE(readArchiveStamps(dir.path()).empty()) << cut;
    }
}

// A copy, a backup or a restore is another file with the archive's content:
// it passes without a full check and is stamped as it is; a file of the same
// size whose content differs, even one changed in place with its time set
// back, is checked in full and its damage named.
TEST(ArchiveChecks, ACopyWithTheSameContentPassesAndAnyOtherIsCheckedInFull) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& from, const fs::path& to)> make;
        bool passes;
    };
    const auto scramble = [](std::string& b) {
        for (std::size_t i = 2048; i < b.size(); ++i) b[i] = static_cast<char>(b[i] ^ 0x5A);
    };
    const std::vector<Case> cases = {
        {"copied", [](const fs::path& from, const fs::path& to) { fs::copy_file(from, to); }, true},
        {"backed up through SQLite",
         [](const fs::path& from, const fs::path& to) { Database(from, OpenMode::Existing).backupTo(to); }, true},
        {"copied, then damaged",
         [&](const fs::path& from, const fs::path& to) {
             std::string b = bytesOf(from);
             scramble(b);
             std::ofstream(to, std::ios::binary) << b;
         },
         false},
        {"damaged in place, its time set back",
         [&](const fs::path& from, const fs::path& to) {
             fs::copy_file(from, to);
             struct stat st {};
             ASSERT_EQ(::stat(to.c_str(), &st), 0);
             std::string b = bytesOf(to);
             scramble(b);
             std::fstream(to, std::ios::binary | std::ios::in | std::ios::out) << b;
             const timespec times[2] = {st.st_atim, st.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, to.c_str(), times, 0), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        Archive a;
        ArchiveStamps kept;
        ASSERT_EQ(checkArchive(a.file, kTables, {}, kept).problem, std::nullopt);
        ASSERT_NE(kept.at(0).contentHash, 0u);
        test::TempDir other;
        const fs::path copy = other.path() / a.file.filename();
        c.make(a.file, copy);
        ASSERT_EQ(fs::file_size(copy), fs::file_size(a.file)) << c.what;

        ArchiveStamps fresh;
        const ArchiveCheck check = checkArchive(copy, kTables, kept, fresh);
        if (c.passes) {
            EXPECT_EQ(check.problem, std::nullopt) << c.what;
            EXPECT_FALSE(check.readInFull) << c.what;
            ASSERT_EQ(fresh.size(), 1u) << c.what;
            EXPECT_EQ(fresh[0].contentHash, kept[0].contentHash) << c.what;
            // Stamped as it is: the next check is by the stamp alone.
            ArchiveStamps again;
            EXPECT_EQ(checkArchive(copy, kTables, fresh, again).problem, std::nullopt) << c.what;
            EXPECT_TRUE(again.empty()) << c.what;
        } else {
            EXPECT_NE(check.problem, std::nullopt) << c.what;
            EXPECT_TRUE(check.readInFull) << c.what;
            EXPECT_TRUE(fresh.empty()) << c.what;
        }
    }
}

// Stamps an older game kept hold no content hash: an archive they still
// match passes as before and gains its hash without a full check.
TEST(ArchiveChecks, StampsKeptWithoutContentStandAndGainIt) {
    Archive a;
    ArchiveStamps kept;
    ASSERT_EQ(checkArchive(a.file, kTables, {}, kept).problem, std::nullopt);
    ArchiveStamp old = kept.at(0);
    old.contentHash = 0;
    // As the older game wrote them.
    RecordWriter w;
    w.str("Quendara archive checks");
    w.i16(1);
    w.i32(1);
    w.str(old.name);
    for (const std::uint64_t v : {old.size, old.inode, static_cast<std::uint64_t>(old.changedSeconds),
                                  static_cast<std::uint64_t>(old.changedNanoseconds), old.headerHash})
        w.u64(v);
    EXPECT_EQ(decodeArchiveStamps(w.take(), "x"), ArchiveStamps{old});

    ArchiveStamps fresh;
    const ArchiveCheck check = checkArchive(a.file, kTables, {old}, fresh);
    EXPECT_EQ(check.problem, std::nullopt);
    EXPECT_FALSE(check.readInFull);
    EXPECT_EQ(fresh, kept);
}
