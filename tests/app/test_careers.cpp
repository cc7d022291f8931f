/*
 * Checks which names getCurrentCareers returns for a season folder. Each case is laid out on disk
 * in a fresh temporary folder and the whole returned list is compared, so a wrong order fails as
 * much as a wrong name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Careers.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using quendara::getCurrentCareers;
using Names = std::vector<std::string>;

namespace {

// A directory is made for each entry of folders and a one-byte file for each entry of files;
// expected is the exact result, in order.
struct CareersCase {
    const char* label;
    Names folders;
    Names files;
    Names expected;
};

class CareersListing : public ::testing::TestWithParam<CareersCase> {};

TEST_P(CareersListing, ListsCareerFoldersExceptTheBackupFolder) {
    const CareersCase& c = GetParam();
    quendara::test::TempDir tmp;
    const fs::path season = tmp.path() / "season";
    fs::create_directories(season);
    for (const auto& f : c.folders) {
        fs::create_directories(season / f);
    }
    for (const auto& f : c.files) {
        std::ofstream(season / f) << "x";
    }
    EXPECT_EQ(getCurrentCareers(season), c.expected) << c.label;
}

// The backup folder's name is matched with regard to case: "backup" is left out, while "Backup" is
// listed like a career.
INSTANTIATE_TEST_SUITE_P(
    Cases, CareersListing,
    ::testing::Values(CareersCase{"none", {}, {}, {}}, CareersCase{"only the backup folder", {"backup"}, {}, {}},
                      CareersCase{"backup hidden, Backup shown", {"backup", "Backup", "mine"}, {}, {"Backup", "mine"}},
                      CareersCase{"files are not careers", {"Blues 2020"}, {"notes.txt"}, {"Blues 2020"}},
                      CareersCase{
                          "name order regardless of case", {"zeta", "Alpha", "beta"}, {}, {"Alpha", "beta", "zeta"}},
                      CareersCase{"a career being built is hidden", {".mine.building", "yours"}, {}, {"yours"}},
                      CareersCase{"careers being built, replaced or deleted are hidden",
                                  {"~mine.tmp123456", "~mine.old123456", "~theirs.del000042", "yours"},
                                  {},
                                  {"yours"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The season folder is not created here, so a missing directory must give an empty list rather
// than an error.
TEST(CareersListing, MissingSeasonFolderHasNoCareers) {
    quendara::test::TempDir tmp;
    EXPECT_TRUE(getCurrentCareers(tmp.path() / "season").empty());
}

}  // namespace
