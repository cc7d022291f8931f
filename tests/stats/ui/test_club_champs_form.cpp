// The club champions list. The application object comes from the
// environment of test_stats_forms.cpp, linked into the same program.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "data/records/ClubRecordFile.h"
#include "stats/ClubChampionsList.h"
#include "stats/ui/ClubChampsForm.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::stats;

namespace {

TEST(ClubChampsForm, EveryClubInLeagueOrderWithItsChampion) {
    test::TempDir dir;
    std::vector<std::string> clubs;
    for (int i = 1; i <= 18; ++i) clubs.push_back("Club" + std::to_string(i));
    for (int i = 0; i < 16; ++i) {
        ClubRecord record;
        // Club 2 holds no champion; clubs 17 and 18 have no record at all.
        if (i != 1) record.championTop5[0] = "Champ " + std::to_string(i + 1);
        record.championTop5[1] = "Runner Up";
        std::filesystem::create_directories(dir.path() / clubs[static_cast<std::size_t>(i)]);
        writeClubRecord(clubRecordPath(dir.path(), clubs[static_cast<std::size_t>(i)]), record);
    }
    // A damaged record shows no champion rather than stopping the year end.
    writeFileAtomic(clubRecordPath(dir.path(), "Club3"), std::string("bad"));

    ClubChampsForm form(clubChampionsList(dir.path(), clubs));
    EXPECT_EQ(form.objectName(), "frmClubChamps");
    EXPECT_EQ(form.windowTitle(), "Club Champions");
    QTableWidget* grid = form.grid();
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Team");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Club Champion");
    ASSERT_EQ(grid->rowCount(), 18);  // with the heading row, 19
    EXPECT_EQ(grid->item(0, 0)->text(), "Club1");
    EXPECT_EQ(grid->item(0, 1)->text(), "Champ 1");
    EXPECT_EQ(grid->item(1, 1)->text(), "");
    EXPECT_EQ(grid->item(2, 1)->text(), "");
    EXPECT_EQ(grid->item(15, 1)->text(), "Champ 16");
    EXPECT_EQ(grid->item(17, 0)->text(), "Club18");
    EXPECT_EQ(grid->item(17, 1)->text(), "");
}

}  // namespace
