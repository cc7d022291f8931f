/*
 * Checks that a cached table is loaded again only after its file changes. The cache loads through
 * countedLoad, so the counter tells which calls were answered from memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "support/TempDir.h"
#include "tables/GameTableError.h"
#include "tables/InjuryTable.h"
#include "tables/TableCache.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

int reads = 0;
InjuryTable countedLoad(const fs::path& folder) {
    ++reads;
    return loadInjuryTable(folder);
}

// Only the chance varies, and a float takes four bytes whatever its value, so all these tables
// encode to the same size and size alone cannot reveal a change.
InjuryTable tableOf(float chance) { return InjuryTable{{{chance, true, "calf", 1, 10}}}; }

void writeInPlace(const fs::path& file, const InjuryTable& t) {
    const auto bytes = encodeInjuryTable(t);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every way the file can change between matches is seen: replaced by a
// rename, rewritten in place at the same size, removed, another folder.
TEST(TableCache, ReadsAgainOnlyWhenTheFileChanges) {
    test::TempDir a, b;
    const fs::path fileA = a.path() / kInjuriesFile;
    writeFileAtomic(fileA, encodeInjuryTable(tableOf(50.0f)));
    writeFileAtomic(b.path() / kInjuriesFile, encodeInjuryTable(tableOf(70.0f)));
    TableCache<InjuryTable> cache(kInjuriesFile, countedLoad);
    reads = 0;

    EXPECT_EQ(cache.get(a.path()), tableOf(50.0f));
    EXPECT_EQ(cache.get(a.path()), tableOf(50.0f));
    EXPECT_EQ(reads, 1);

    writeFileAtomic(fileA, encodeInjuryTable(tableOf(55.0f)));
    EXPECT_EQ(cache.get(a.path()), tableOf(55.0f));

    writeInPlace(fileA, tableOf(60.0f));
    EXPECT_EQ(cache.get(a.path()), tableOf(60.0f));

    EXPECT_EQ(cache.get(b.path()), tableOf(70.0f));
    // One load each for 50, 55, 60 and 70; the repeated first call added none.
    EXPECT_EQ(reads, 4);

    fs::remove(fileA);
    // A removed file has to throw, not return the remembered table, and the failure must not stop
    // the next load.
    EXPECT_THROW(cache.get(a.path()), GameTableError);
    writeFileAtomic(fileA, encodeInjuryTable(tableOf(65.0f)));
    EXPECT_EQ(cache.get(a.path()), tableOf(65.0f));
}

}  // namespace
