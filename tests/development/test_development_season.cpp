/*
 * Plays forty weeks of test-mode development for a promising player and a fading one, and checks
 * the direction each takes rather than exact ratings. Each week's resulting row and player are the
 * input of the next week, so changes build up, and each week also leaves a new row in Ratings.
 * Both runs draw from one Random, so the second depends on how many draws the first has taken.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "DevelopmentFixtures.h"
#include "data/Random.h"
#include "development/ClubDevelopment.h"

namespace quendara {
namespace {

struct SeasonRun {
    int startOverall = 0;
    int endOverall = 0;
    double startPotential = 0;
    double endPotential = 0;
    double endTendency = 0;
    int levelUps = 0;
};

// Test mode as the developer's rating test runs it: a new row a week, the
// player earning Plim points in the centre between weeks.
SeasonRun fortyWeeks(test::DevLeague& league, PlayerRecord player, double ratings, Random& random) {
    // ?1 is reused for every rating, which gives the player a flat profile. Overall is set to 0,
    // so the stored value cannot serve as a starting point.
    league.db.exec(
        "UPDATE Ratings SET Crumbs = ?1, Clearance = ?1, \"Long Kick\" = ?1, \"Short Kick\" = ?1, "
        "\"Mark Contest\" = ?1, \"Mark Uncontest\" = ?1, HBall = ?1, Tack = ?1, Strength = ?1, Speed = ?1, "
        "Agility = ?1, Health = ?1, HO = ?1, \"Goal Acc Grnd\" = ?1, \"Goal Acc Mark\" = ?1, GoalSense = ?1, "
        "FreeKickTend = ?1, Discipline = ?1, \"Def Grnd\" = ?1, \"Def Air\" = ?1, \"Def One\" = ?1, "
        "Leadership = ?1, Overall = ?2 WHERE Name = ?3",
        {ratings, 0, player.name});
    DevelopmentSettings settings;
    // The rowid has to be looked up before the loop, while the name still has a single row; the
    // loop inserts more under the same name.
    const std::int64_t first = league.db.scalar("SELECT rowid FROM Ratings WHERE Name = ?", {player.name}).toInt64();
    DevelopmentRow row = readDevelopmentRow(league.db, first);
    SeasonRun run;
    run.startPotential = player.potential;
    for (int week = 1; week <= 40; ++week) {
        player.plimC += 120;
        DevelopResult r = developPlayer(row, player, settings, random, DevelopOptions{true, week});
        insertDevelopmentRow(league.db, r.row, settings.usePotential);
        // Read after the first week's development, because the row held an Overall of 0 until
        // then.
        if (week == 1) run.startOverall = r.row.overall;
        run.levelUps += static_cast<int>(r.levelUps.size());
        row = r.row;
        player = r.player;
    }
    run.endOverall = row.overall;
    run.endPotential = player.potential;
    run.endTendency = player.imprC;
    return run;
}

TEST(DevelopmentSeason, YoungTalentRisesWhileAnOldHandFades) {
    test::DevLeague league;
    const PlayerRecord young = test::devPlayer("Cats", "Young Talent", 95, 0.3);
    const PlayerRecord old = test::devPlayer("Cats", "Old Hand", 20, -0.2);
    league.add("Cats", young);
    league.add("Cats", old);
    Random random(40);
    const SeasonRun up = fortyWeeks(league, young, 50, random);
    const SeasonRun down = fortyWeeks(league, old, 70, random);
    for (const auto& [name, r] : {std::pair{"young, potential 95, tendencies +0.3", up},
                                  std::pair{"old, potential 20, tendencies -0.2", down}}) {
        std::cout << name << ": overall " << r.startOverall << " -> " << r.endOverall << ", potential "
                  << r.startPotential << " -> " << r.endPotential << ", centre tendency -> " << r.endTendency
                  << ", level-ups " << r.levelUps << "\n";
    }
    EXPECT_GT(up.endOverall, up.startOverall);
    EXPECT_LT(down.endOverall, down.startOverall);
    EXPECT_LT(up.endPotential, 95);
    EXPECT_GE(down.endPotential, 5);
    // 4800 centre points pass levels 1 to 4 (500, 1000, 2000, 3500).
    EXPECT_EQ(up.levelUps, 4);
    // Two runs of 40 weeks give 80 inserted rows; the two original rows are not among those with
    // Debut 1.
    EXPECT_EQ(league.db.scalar("SELECT COUNT(*) FROM Ratings WHERE Debut = 1").toInt(), 80);
}

}  // namespace
}  // namespace quendara
