// The developer's season tracking: one row of averages per career year in
// the rookie tester's database, made when missing.
#include <gtest/gtest.h>

#include "career/RoundFixtures.h"
#include "career/season/SeasonTracking.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/db/Database.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

TEST(SeasonTracking, OneRowOfAveragesPerYear) {
    test::RoundCareer c;
    // The state stands one year past the season record and in season 2, so there is one finished
    // year to read from the history and one live year.
    c.state.seasonYear = c.season().year + 1;
    c.state.seasonNumber = 2;
    fs::create_directories(c.root / kHistoryFolder);
    {
        Database live = c.stats();
        // Three rows are marked with -1 and copied to the history as last year. The live table is
        // changed only afterwards, so the two years must give different rows, and mixing up their
        // sources would fail the test.
        live.exec("UPDATE Ratings_Start SET \"key pos\" = CASE WHEN rowid <= 3 THEN -1 ELSE 0 END");
        live.backupTo(c.root / kHistoryFolder / yearDb(c.state.seasonYear - 1));
        live.exec("UPDATE Ratings_Start SET overall = 80, \"key pos\" = 0");
    }
    const fs::path file = seasonTrackingDb(c.gameRoot);
    ASSERT_FALSE(fs::exists(file));
    generateSeasonTracking(c.gameRoot, c.state);

    Database tracking(file, OpenMode::ReadOnly);
    Database archived(c.root / kHistoryFolder / yearDb(c.state.seasonYear - 1), OpenMode::ReadOnly);
    RecordSet rows = tracking.query("SELECT year, \"key pos\" AS kp, overall FROM Ratings ORDER BY rowid");
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows.getInt("year"), c.state.seasonYear - 1);
    // The marks are stored as -1 but tracked as a count, so three marked rows give 3 and not -3.
    EXPECT_EQ(rows.getInt("kp"), 3);
    EXPECT_DOUBLE_EQ(rows.getDouble("overall"), archived.scalar("SELECT avg(overall) FROM Ratings_Start").toDouble());
    rows.moveNext();
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows.getInt("year"), c.state.seasonYear);
    EXPECT_EQ(rows.getInt("kp"), 0);
    EXPECT_DOUBLE_EQ(rows.getDouble("overall"), 80);
    rows.moveNext();
    EXPECT_TRUE(rows.eof());
}

// No archive is made for the earlier year here. The error must carry that file's name, so that the
// reader knows which year is lacking.
TEST(SeasonTracking, AMissingYearIsNamed) {
    test::RoundCareer c;
    c.state.seasonYear = c.season().year + 1;
    c.state.seasonNumber = 2;
    try {
        generateSeasonTracking(c.gameRoot, c.state);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find(yearDb(c.state.seasonYear - 1)), std::string::npos) << e.what();
    }
}

}  // namespace
