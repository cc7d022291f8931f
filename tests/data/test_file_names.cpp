/*
 * Checks how file names are built and then found on disk. Names are composed in a fixed spelling,
 * looked up in a folder without regard to case, and converted between the Windows-1252 text the
 * program holds and the UTF-8 used on disk. The lookup tests work on real files in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/FileNames.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

void touch(const std::filesystem::path& p) { std::ofstream(p) << "x"; }

TEST(FileNames, CanonicalSpellings) {
    EXPECT_EQ(clubListFile("Cats"), "Cats_List.qzp");
    EXPECT_EQ(clubTextFile("Cats"), "Cats.txt");
    EXPECT_EQ(clubCurrent22File("Cats"), "Catscurrent22.txt");
    EXPECT_EQ(clubChangesFile("Cats"), "Catschanges.txt");
    EXPECT_EQ(clubDefaultFile("Cats"), "Catsdefault.txt");
    EXPECT_EQ(clubTemp22File("Cats"), "Catstemp22.txt");
    EXPECT_EQ(yearDb(2021), "2021.mdb");
    EXPECT_EQ(yearDataDb(2021), "2021Data.mdb");
    EXPECT_EQ(settingsFile(kOriginalSettings), "original.qzx");
}

TEST(FileNames, ResolveIgnoresCaseButPrefersTheExactName) {
    TempDir dir;
    touch(dir.path() / "SEASONSTATS.MDB");
    touch(dir.path() / "SeasonData.MDB");
    // Differs from the file above only in case, so this test needs a case-sensitive file system.
    touch(dir.path() / "seasonData.mdb");

    EXPECT_EQ(resolveNoCase(dir.path(), kSeasonStatsDb), dir.path() / "SEASONSTATS.MDB");
    EXPECT_EQ(resolveNoCase(dir.path(), kSeasonDataDb), dir.path() / "seasonData.mdb");
    // Neither file matches exactly; "S" sorts before "s", so SeasonData.MDB wins.
    EXPECT_EQ(resolveNoCase(dir.path(), "SeasondatA.mdb"), dir.path() / "SeasonData.MDB");  // first by name
    EXPECT_FALSE(resolveNoCase(dir.path(), kCareerStatsDb).has_value());
    EXPECT_FALSE(resolveNoCase(dir.path() / "missing", kSeasonStatsDb).has_value());
    // An empty name finds nothing, rather than the folder itself.
    EXPECT_FALSE(resolveNoCase(dir.path(), "").has_value());

    EXPECT_EQ(pathNoCase(dir.path(), kSeasonStatsDb), dir.path() / "SEASONSTATS.MDB");
    // With no match, pathNoCase returns the name as asked for, giving a path even for a file not
    // there yet.
    EXPECT_EQ(pathNoCase(dir.path(), kCareerStatsDb), dir.path() / "careerStats.mdb");
}

TEST(FileNames, ResolveFindsFolders) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "Lists");
    EXPECT_EQ(resolveNoCase(dir.path(), kListsFolder), dir.path() / "Lists");
}

TEST(FileNames, NamesAreSpelledInUtf8OnDisk) {
    TempDir dir;
    const std::string name = "Caf\xE9 \x80";  // as the logic keeps it
    EXPECT_EQ(pathFromName(name).string(), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(nameFromPath(dir.path() / pathFromName(name)), name);

    touch(dir.path() / "CAF\xC3\xA9 \xE2\x82\xAC");
    // The name must be converted before it is compared: byte E9 would never match C3 A9.
    EXPECT_EQ(resolveNoCase(dir.path(), name), dir.path() / "CAF\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(pathNoCase(dir.path(), "\xE9t\xE9"), dir.path() / "\xC3\xA9t\xC3\xA9");
}

}  // namespace
