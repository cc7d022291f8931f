// Pieces of the new season's roll-over.
#include <gtest/gtest.h>

#include "career/NewSeasonLists.h"
#include "data/Database.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

TEST(NewSeasonLists, LeagueTablesEmptyButInjuriesInEffectStay) {
    test::TempDir dir;
    Database db(dir.path() / "seasonData.mdb", OpenMode::Create);
    schema::createSeasonDataDb(db);
    db.exec("INSERT INTO LadderNormal (TeamName, Points) VALUES ('Cats', 40), ('Swans', 8)");
    db.exec("INSERT INTO TeamResults (Type, Rnd) VALUES ('season', 3)");
    // Only an effect above 0 is still running, so the rows with 0 and -5 go and the one with 40
    // stays.
    db.exec("INSERT INTO Injury (PlayerName, InjuryEffect) VALUES ('Healed', 0), ('Gone', -5), ('Still Out', 40)");
    for (int run = 0; run < 2; ++run) {  // a rerun gives the same tables
        // Empty names get no ladder row, while Bears, new to the league, gets one. That makes
        // three rows, and the 48 points held before fall to 0.
        clearLeagueTables(db, {"", "Cats", "Swans", "Bears", ""});
        EXPECT_EQ(db.scalar("SELECT count(*) FROM LadderNormal").toInt(), 3);
        EXPECT_EQ(db.scalar("SELECT Sum(Points) FROM LadderNormal").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM TeamResults").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT group_concat(PlayerName) FROM Injury").toText(), "Still Out");
    }
}

TEST(NewSeasonLists, NumbersAndTheCoachRecord) {
    std::set<int> used = {1, 2, 4};
    const int first = nextGuernsey(used);
    // nextGuernsey gives the lowest free number from 1 up but does not reserve it. The caller has
    // to insert it, or the next call would return 3 again.
    used.insert(first);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(nextGuernsey(used), 5);
    EXPECT_EQ(nextGuernsey({}), 1);

    CoachRecord record = newCoachRecord();
    record.seasonItems[2][0] = 9;
    sizeCoachRecord(record, 3);
    // Sizing sets a length rather than adding to it, so a second call changes nothing: the stored
    // 9 stays first and zeros fill up to three seasons.
    sizeCoachRecord(record, 3);
    EXPECT_EQ(record.seasons(), 3);
    EXPECT_EQ(record.seasonItems[2], (std::vector<std::int16_t>{9, 0, 0}));
    EXPECT_EQ(record.seasonItems[57].size(), 3u);
}

}  // namespace
