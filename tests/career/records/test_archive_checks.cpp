// An archive checked in full once keeps a stamp; while the file stays as it
// was checked the stamp stands for the check, and any change sends it back
// to a full check that names the damage.
#include <gtest/gtest.h>

#include <fstream>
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
    ASSERT_EQ(checkArchive(a.file, kTables, {}, kept), std::nullopt);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], stampArchive(a.file));

    // Unchanged: the stamp stands, nothing is checked again.
    ArchiveStamps again;
    EXPECT_EQ(checkArchive(a.file, kTables, kept, again), std::nullopt);
    EXPECT_TRUE(again.empty());

    // Pages past the header scrambled, size and header kept: named.
    std::string b = bytesOf(a.file);
    ASSERT_GT(b.size(), 3 * 2048u);
    for (std::size_t i = 2048; i < b.size(); ++i) b[i] = static_cast<char>(b[i] ^ 0x5A);
    replaceWith(a.file, b);
    ArchiveStamps none;
    EXPECT_NE(checkArchive(a.file, kTables, kept, none), std::nullopt);
    EXPECT_TRUE(none.empty());
}

TEST(ArchiveChecks, AChangeByAnotherCommitOrAJournalBesideIsCheckedInFull) {
    Archive a;
    ArchiveStamps kept;
    ASSERT_EQ(checkArchive(a.file, kTables, {}, kept), std::nullopt);
    // A commit that drops the table the archive must hold.
    Database(a.file).exec("DROP TABLE AllPlayerStats");
    ArchiveStamps fresh;
    const auto problem = checkArchive(a.file, kTables, kept, fresh);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("AllPlayerStats"), std::string::npos) << *problem;

    // A journal beside: no stamp tells what SQLite will read; checked, not stamped.
    Archive b;
    ArchiveStamps stamped;
    ASSERT_EQ(checkArchive(b.file, kTables, {}, stamped), std::nullopt);
    std::ofstream(b.file.string() + "-journal", std::ios::binary) << std::string(512, '\0');
    EXPECT_EQ(stampArchive(b.file), std::nullopt);
    ArchiveStamps beside;
    EXPECT_EQ(checkArchive(b.file, kTables, stamped, beside), std::nullopt);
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
