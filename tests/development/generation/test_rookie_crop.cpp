/*
 * Tests the yearly crop of 200 rookies from generation to storage. generateRookieCrop makes the
 * crop and stores it: the list file in the rookies folder, a ranking on each club's board and, for
 * developers, rows in the Ratings and Plim tables. Most tests build a small career in a temporary
 * folder, run a crop and read the stored files back. Rows and files can't be written in one step,
 * so finishPendingRookieCrop, run at load, completes a store that was cut short after its commit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/ImprovementCodes.h"
#include "data/records/RosterRow.h"
#include "data/schema/CareerSchemas.h"
#include "development/generation/RookieCrop.h"
#include "support/KilledChild.h"
#include "support/RookieFixtures.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

int rowCount(const std::filesystem::path& db, const char* table) {
    Database d(db, OpenMode::ReadOnly);
    // A table name can't be bound as a query parameter, so it is joined into the text; callers
    // pass fixed names only.
    return d.scalar(std::string("SELECT COUNT(*) FROM ") + table).toInt();
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& f) { return readFileBytes(f); }

}  // namespace

// One crop of the shipped tables, checked rookie by rookie.
TEST(RookieCrop, BodiesPositionsAgesAndNamesOfAWholeCrop) {
    test::TempDir dir;
    test::RookieCareer career(dir.path());
    Random random(2020);
    const RookieCrop crop = generateRookieCrop(career.request, random);

    const TeamListFile list = loadRookieList(nullptr, career.request.rosterPath);
    // Entry 0 is a blank placeholder and the rookies fill 1 to 200, hence 201 entries.
    ASSERT_EQ(list.players.size(), 201u);
    EXPECT_TRUE(list.players[0].name.empty());
    std::set<std::string> names;
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        const PlayerRecord& p = list.players[i];
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(names.insert(p.name).second);
        EXPECT_EQ(p.team, "Rookie");
        EXPECT_EQ(p.lineupType, "r");
        // The two height ranges overlap: from 185 to 195 a rookie may be a key player or not, and
        // only outside that range does height decide it.
        if (p.keyPos)
            EXPECT_GE(p.height, 185);
        else
            EXPECT_LE(p.height, 195);
        // Height forces the ruck role in two steps: from 204 it is the first position, and from
        // 199 to 203 at least the second.
        if (p.height >= 204)
            EXPECT_EQ(p.preferredPos, Position::Ruck);
        else if (p.height >= 199)
            EXPECT_EQ(p.secondaryPos, Position::Ruck);
        if (p.preferredPos == Position::Center) EXPECT_FALSE(p.keyPos);
        if (p.preferredPos == Position::Ruck) EXPECT_TRUE(p.keyPos);
        const CivilDate born = civilFromOle(p.dob);
        // The extra year makes a birth year of 2003 count as 18 in the 2020 crop.
        const int age = 2020 - born.y + 1;
        EXPECT_GE(age, 17);
        EXPECT_LE(age, 30);
        // The youngest group, born in 2004, is limited to birthdays from January to June.
        if (age == 17) EXPECT_LE(born.m, 6);
        EXPECT_GT(p.runPer, 0);
        // Scouting phrases use places 1 to 3; place 0 stays empty, as checked two lines on.
        EXPECT_FALSE(p.scoutStrengths[1].empty());
        EXPECT_FALSE(p.scoutWeaknesses[3].empty());
        EXPECT_TRUE(p.scoutStrengths[0].empty());
        EXPECT_EQ(p.available, -1);
        EXPECT_EQ(p.mood, 3);
        EXPECT_EQ(p.injuries.size(), 1u);
        EXPECT_EQ(p.lastReserveGames[2], "DNP");
        EXPECT_FALSE(p.state.empty());
        EXPECT_FALSE(p.town.empty());
        // The list counts from 1 and crop.entries from 0, so player i belongs to entry i - 1.
        EXPECT_EQ(crop.entries[i - 1].name, p.name);
        // The value is worked out again from the record read back, so a rating changed by saving
        // and loading would show here.
        EXPECT_EQ(crop.entries[i - 1].trueValue, rookieTrueValue(p));
    }
    // The crop's ages follow the table: 18 the most common.
    std::map<int, int> byYear;
    for (std::size_t i = 1; i < list.players.size(); ++i) ++byYear[civilFromOle(list.players[i].dob).y];
    // 2003 stands for age 18, 2002 for 19 and 2004 for 17.
    EXPECT_GT(byYear[2003], byYear[2002]);
    EXPECT_GT(byYear[2003], byYear[2004]);
}

TEST(RookieCrop, NoNameFromTheHistoryAndNoneTwice) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Cats"});
    std::vector<std::string> first, last;
    for (int i = 0; i < 20; ++i) {
        first.push_back("First" + std::to_string(i));
        last.push_back("Last" + std::to_string(i));
    }
    career.writeNames(first, last);
    // Half of the 400 names are taken, one of them in another letter case.
    std::set<std::string> taken;
    {
        // The inner block closes the database before the crop opens it to look up used names.
        Database db(career.request.historyDb);
        Transaction t = db.transaction();
        for (int i = 0; i < 20; ++i) {
            // 20 x 20 names less the 20 x 10 stored here leaves exactly 200, the size of a crop.
            // Every free name must therefore be found and used once, with none to spare.
            for (int j = 0; j < 10; ++j) {
                const std::string n = "First" + std::to_string(i) + " Last" + std::to_string(j);
                taken.insert(n);
                // The first name is stored in other letter cases, while the set keeps the spelling
                // the crop would produce. A lookup that minds case would let First0 Last0 through.
                db.exec("INSERT INTO AllPlayerStats (Name) VALUES (?)", {i == 0 && j == 0 ? "FIRST0 last0" : n});
            }
        }
        t.commit();
    }
    Random random(7);
    const RookieCrop crop = generateRookieCrop(career.request, random);
    std::set<std::string> names;
    for (const CropEntry& e : crop.entries) {
        EXPECT_FALSE(taken.count(e.name)) << e.name;
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    EXPECT_EQ(names.size(), 200u);
}

// Name lists too small for a crop: a clear error, and last season's crop
// and boards stay as they were.
TEST(RookieCrop, TooFewNamesFailAndKeepTheOldCrop) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Cats"});
    Random random(11);
    // This crop succeeds and supplies the files that the failed one must leave alone.
    generateRookieCrop(career.request, random);
    const auto listFile = teamListPath(career.request.rosterPath, "rookies");
    const auto before = bytesOf(listFile);
    const auto boardBefore = bytesOf(clubRecordPath(career.request.rosterPath, "Cats"));

    // Ten first names and ten surnames make 100 full names, half of what a crop needs.
    career.writeNames({"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"},
                      {"Ash", "Bell", "Cole", "Dunn", "Eyre", "Fox", "Gray", "Hill", "Ives", "Jones"});
    try {
        generateRookieCrop(career.request, random);
        ADD_FAILURE() << "100 names made a crop of 200";
    } catch (const GameError& e) {
        const std::string what = e.what();
        // Either list could be the short one, so the message has to name both files.
        EXPECT_NE(what.find("firstnamesMaster.txt"), std::string::npos) << what;
        EXPECT_NE(what.find("surnamesMaster.txt"), std::string::npos) << what;
    }
    // Equal bytes mean the failure came before anything was written, for the list as well as for
    // the board below.
    EXPECT_EQ(bytesOf(listFile), before);
    EXPECT_EQ(bytesOf(clubRecordPath(career.request.rosterPath, "Cats")), boardBefore);
}

TEST(RookieCrop, FolderMadeOldFilesGoneAndDatabaseRowsOnlyForDevelopers) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues"});
    const auto rookies = career.request.rosterPath / "rookies";
    // The fixture makes no rookies folder; without this check the test couldn't tell whether the
    // crop created it.
    ASSERT_FALSE(std::filesystem::exists(rookies));
    Random random(5);
    generateRookieCrop(career.request, random);
    EXPECT_TRUE(std::filesystem::exists(rookies / "rookies_List.qzp"));
    EXPECT_EQ(rowCount(career.request.seasonStatsDb, "Ratings"), 0);
    EXPECT_EQ(rowCount(career.request.seasonStatsDb, "Plim"), 0);

    // Stands in for a file left over from an earlier season, which the next crop has to clear away
    // while writing its own list.
    std::ofstream(rookies / "Old Rookie.qzp") << "x";
    career.request.addToDatabase = true;
    const RookieCrop crop = generateRookieCrop(career.request, random);
    EXPECT_FALSE(std::filesystem::exists(rookies / "Old Rookie.qzp"));
    EXPECT_TRUE(std::filesystem::exists(rookies / "rookies_List.qzp"));
    // The first crop added no rows, so 200 is the second crop alone.
    EXPECT_EQ(rowCount(career.request.seasonStatsDb, "Ratings"), 200);
    EXPECT_EQ(rowCount(career.request.seasonStatsDb, "Plim"), 200);
    Database db(career.request.seasonStatsDb, OpenMode::ReadOnly);
    RecordSet rs = db.query("SELECT team, lineupType, contract, PlayerType, overall FROM Ratings WHERE Name = ?",
                            {crop.entries[0].name});
    ASSERT_FALSE(rs.eof());
    // The database row carries the crop year and the kind "rd", while the list file holds "Rookie"
    // and "r" for the same player, as checked at the end.
    EXPECT_EQ(rs.getText("team"), "2020");
    EXPECT_EQ(rs.getText("lineupType"), "rd");
    EXPECT_EQ(rs.getInt("contract"), 1);
    EXPECT_GE(rs.getInt("PlayerType"), 1);
    EXPECT_GE(rs.getInt("overall"), 10);
    const PlayerRecord p = loadRookieList(nullptr, career.request.rosterPath).players[1];
    EXPECT_EQ(p.team, "Rookie");
    EXPECT_EQ(p.lineupType, "r");
}

// A developer's rows of a rookie: the crop's own values (the year as his
// team, the crop's list kind, goal sense as a skill, the rules' codes and
// overall) and the record's in every other column, each in its place; the
// start points by their zone.
TEST(RookieCrop, ADevelopersRowsHoldEachValueInItsOwnColumn) {
    test::TempDir dir;
    Database db(dir.path() / "seasonStats.mdb", OpenMode::Create);
    schema::createRosterListDb(db);
    RatingsRow made;
    made.name = "Levi Barnes";
    // The twenty ratings get 40 to 59, each a different number, so two columns swapped on the way
    // to the table can't cancel out.
    std::int16_t rating = 40;
    for (std::int16_t* r :
         {&made.crumbs,     &made.longKick,  &made.shortKick,   &made.markContest, &made.markUncontest,
          &made.hBall,      &made.tack,      &made.strength,    &made.speed,       &made.agility,
          &made.health,     &made.ho,        &made.goalAccGrnd, &made.goalAccMark, &made.freeKickTend,
          &made.discipline, &made.clearance, &made.defGrnd,     &made.defAir,      &made.defOne})
        *r = rating++;
    made.playerType = 3;
    PlayerRecord p = playerFromRatingsRow(made, std::nullopt);
    p.goalSense = 3.5f;
    p.imprR = 0.3;
    p.imprNK = -0.2;
    // The points 11 to 18 also differ from one another, which ties each number to one zone column
    // below.
    addRookieRows(db, cropRookieRules(), p, {11, 12, 13, 14, 15, 16, 17, 18}, 2020);

    RecordSet rs = db.query("SELECT * FROM Ratings");
    ASSERT_FALSE(rs.eof());
    const RatingsRow stored = readRatingsRow(rs);
    EXPECT_EQ(stored.team, "2020");
    EXPECT_EQ(stored.lineupType, "rd");
    EXPECT_EQ(stored.goalSense, convertRatingOut(p.goalSense, ratingKindGeneral));
    EXPECT_EQ(stored.imprR, encodeImpr(p.imprR));
    EXPECT_EQ(stored.imprNK, encodeImpr(p.imprNK));
    RatingsRow expected = ratingsRowFromPlayer(p);
    // Four columns are the crop's own and differ from a plain conversion of the record. They are
    // copied over so that one comparison covers every remaining column.
    expected.team = stored.team;
    expected.lineupType = stored.lineupType;
    expected.goalSense = stored.goalSense;
    expected.overall = stored.overall;
    EXPECT_EQ(stored, expected);

    RecordSet plim = db.query("SELECT * FROM Plim");
    ASSERT_FALSE(plim.eof());
    const std::pair<const char*, int> zones[] = {{"r", 11}, {"bf", 12}, {"b", 13}, {"c", 14},
                                                 {"f", 15}, {"ff", 16}, {"k", 17}, {"nk", 18}};
    for (const auto& [zone, points] : zones) EXPECT_EQ(plim.value(zone).toDouble(), points) << zone;
}

// The boards: each club its own order, entry 0 and every other member of the
// record as it was, visits cleared.
TEST(RookieCrop, EveryClubRanksTheCropOnItsOwnBoard) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Eagles"});
    ClubRecord blues = career.record("Blues");
    // Place 0 is no rookie's place, so its values must survive, whereas the 3 visits at place 5
    // belong to last season's prospect and must go back to 0.
    blues.prospectNames[0] = "kept";
    blues.prospectScores[0] = 7;
    blues.prospectVisits[0] = 9;
    blues.prospectVisits[5] = 3;
    writeClubRecord(clubRecordPath(career.request.rosterPath, "Blues"), blues);
    Random random(99);
    const RookieCrop crop = generateRookieCrop(career.request, random);
    const ClubRecord after = career.record("Blues");
    EXPECT_EQ(after.prospectNames[0], "kept");
    EXPECT_EQ(after.prospectScores[0], 7);
    EXPECT_EQ(after.prospectVisits[0], 9);
    EXPECT_EQ(after.captain, "Blues Captain");
    EXPECT_EQ(after.homeState, "VIC");
    std::set<std::string> onBoard;
    for (int k = 1; k <= 200; ++k) {
        EXPECT_EQ(after.prospectVisits[k], 0);
        onBoard.insert(after.prospectNames[k]);
        // Place 1 has no rookie above it to compare with; from 2 on, no score may exceed the one
        // before.
        if (k > 1) EXPECT_GE(after.prospectScores[k - 1], after.prospectScores[k]);
    }
    EXPECT_EQ(onBoard.size(), 200u);
    // Each club rates the rookies with its own errors, so under this seed two boards come out in
    // different orders.
    EXPECT_NE(career.record("Eagles").prospectNames, after.prospectNames);
}

// The developer's crop killed at each kind of moment of its store: the next
// load finds the rows and the files agreeing, the new crop in both or the
// old in both.
TEST(RookieCrop, AKilledDeveloperCropLoadsWithRowsAndFilesAgreeing) {
    namespace fs = std::filesystem;
    for (const char* at : {"commit:1", "committed:1", "write:1", "rename:1", "rename:3"}) {
        SCOPED_TRACE(at);
        test::TempDir dir;
        test::RookieCareer career(dir.path(), {"Blues", "Eagles", "Swans"});
        Random random(7);
        // The first crop runs without database rows, so after the kill an empty Ratings table
        // means the old crop still stands.
        generateRookieCrop(career.request, random);
        const fs::path listFile = teamListPath(career.request.rosterPath, rookieClub);
        const fs::path board = clubRecordPath(career.request.rosterPath, "Eagles");
        const auto listBefore = bytesOf(listFile), boardBefore = bytesOf(board);
        std::ofstream(listFile.parent_path() / "Old Rookie.qzp") << "x";

        career.request.addToDatabase = true;
        // Making and storing are split so that only the store runs in the child that gets killed,
        // and the parent keeps the finished crop to compare with.
        const RookieCrop crop = makeRookieCrop(career.request, random);
        const test::ChildRun run = test::runKilledAt([&] { storeRookieCrop(career.request, crop); }, at);
        // Without a real kill the checks below would describe an ordinary, complete store.
        ASSERT_TRUE(run.killed);
        // Right after the commit the rows are new and the files still old.
        if (std::string_view(at) == "committed:1") EXPECT_EQ(bytesOf(listFile), listBefore);

        // Does what the next load does: it finishes a committed store from what was left behind
        // and tells whether there was one.
        const bool hadList = finishPendingRookieCrop(career.request.rosterPath, career.request.seasonStatsDb);
        const int rows = rowCount(career.request.seasonStatsDb, "Ratings");
        EXPECT_EQ(rows, rowCount(career.request.seasonStatsDb, "Plim"));
        // No rows means the commit never took place, so there is nothing to finish and the files
        // must match their old bytes.
        if (rows == 0) {
            EXPECT_FALSE(hadList);
            EXPECT_EQ(bytesOf(listFile), listBefore);
            EXPECT_EQ(bytesOf(board), boardBefore);
        } else {
            EXPECT_EQ(rows, kRookieCropSize);
            EXPECT_TRUE(hadList);
            EXPECT_EQ(bytesOf(listFile), encodeTeamList(crop.list));
            // Eagles is the second club of this career, so its ranking has index 1; the ranking
            // counts names from 0 and the board from 1.
            EXPECT_EQ(career.record("Eagles").prospectNames[1], crop.rankings[1].ranking.names[0]);
            EXPECT_FALSE(fs::exists(listFile.parent_path() / "Old Rookie.qzp"));
            // Finished once: a second load finds nothing to write.
            EXPECT_FALSE(finishPendingRookieCrop(career.request.rosterPath, career.request.seasonStatsDb));
        }
    }
}
