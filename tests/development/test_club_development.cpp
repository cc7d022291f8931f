/*
 * Runs the development pass over one club and checks that the Ratings table and the roster in
 * memory stay in agreement. The first cases call developClub on a league built by the fixture,
 * then compare rows read back by name with the elements of league.cats.players. A player who
 * cannot be developed is reported through a vector the caller passes in. The last case goes one
 * step lower and chains developPlayer and insertDevelopmentRow itself, because test mode adds rows
 * where the club pass updates them.
 */
#include <gtest/gtest.h>

#include "DevelopmentFixtures.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "development/ClubDevelopment.h"

namespace quendara {
namespace {

// The order of the add calls fixes the roster positions: Sam O'Brien is element 1 and Cat Two
// element 2, as the tests count from 1. Ghost Player has a row but no place on the list, and Blue
// One belongs to another club, so both must come through unchanged. Cat Two's ruck points go from
// 400 to 1200 to cross two levels in one pass, and his potential starts just above the floor of 5.
struct ClubPass : ::testing::Test {
    ClubPass() {
        PlayerRecord sam = test::devPlayer("Cats", "Sam O'Brien");
        PlayerRecord two = test::devPlayer("Cats", "Cat Two", 5.01, -0.3);
        two.prevPlimR = 400;
        two.plimR = 1200;
        league.add("Cats", sam);
        league.add("Blues", test::devPlayer("Blues", "Blue One"));
        league.add("Cats", two);
        league.add("Cats", test::devPlayer("Cats", "Ghost Player"), false);
    }
    test::DevLeague league;
    DevelopmentSettings settings;
    Random random{11};
    std::vector<std::string> skipped;
};

TEST_F(ClubPass, DevelopsTheListedPlayersOfTheClubOnly) {
    const std::vector<LevelUp> ups = developClub(league.db, "Cats", league.cats, settings, random, skipped);
    EXPECT_TRUE(skipped.empty());
    // Going from 400 to 1200 passes both 500 and 1000, so a single pass reports two levels, the
    // lower first.
    EXPECT_EQ(ups, (std::vector<LevelUp>{{"Cat Two", "Cats", "Level 1 Ruck"}, {"Cat Two", "Cats", "Level 2 Ruck"}}));

    // Not on the list, or of another club: untouched.
    for (const char* name : {"Ghost Player", "Blue One"}) {
        EXPECT_DOUBLE_EQ(league.value(name, "Crumbs"), 50) << name;
        EXPECT_DOUBLE_EQ(league.value(name, "Potential"), 70) << name;
        EXPECT_DOUBLE_EQ(league.value(name, "Leadership"), 50) << name;
    }
    // Each listed player's row and roster element move together.
    for (std::size_t i = 1; i < league.cats.players.size(); ++i) {
        const PlayerRecord& p = league.cats.players[i];
        EXPECT_NE(league.value(p.name, "Crumbs"), 50) << p.name;
        // The roster keeps ratings on another scale than the column, so the stored value is
        // converted and narrowed to float before the two are compared.
        EXPECT_FLOAT_EQ(p.crumbs,
                        static_cast<float>(convertRatingIn(league.value(p.name, "Crumbs"), ratingKindGeneral)));
        EXPECT_FLOAT_EQ(p.overall,
                        static_cast<float>(convertRatingIn(league.value(p.name, "Overall"), ratingKindOverall)));
        EXPECT_DOUBLE_EQ(p.healthLimit, league.value(p.name, "HealthLimit"));
        // Level-ups come from the gap between previous and present points; closing it keeps the
        // next pass from reporting the same level again.
        EXPECT_EQ(p.prevPlimR, p.plimR);
        EXPECT_EQ(p.prevPlimC, p.plimC);
    }
    const PlayerRecord& sam = league.cats.players[1];
    EXPECT_DOUBLE_EQ(sam.potential, league.value("Sam O'Brien", "Potential"));
    EXPECT_DOUBLE_EQ(league.value("Sam O'Brien", "key pos"), -1);
    EXPECT_DOUBLE_EQ(league.value("Sam O'Brien", "Height"), 190);

    // Potential stops at 5 in the record; the column goes below it.
    const PlayerRecord& two = league.cats.players[2];
    EXPECT_DOUBLE_EQ(two.potential, 5);
    EXPECT_LT(league.value("Cat Two", "Potential"), 5);
    // The untouched players show that the column starts at 50, so the pass has added 1.5 here.
    EXPECT_DOUBLE_EQ(league.value("Cat Two", "Leadership"), 51.5);
}

// A row whose club is spelt otherwise takes the list's spelling as it
// develops; one spelt as listed develops the same without rewriting it.
TEST_F(ClubPass, ARowTakesTheListsSpellingOfItsClub) {
    league.db.exec("UPDATE Ratings SET Team = 'cATS' WHERE Name = 'Sam O''Brien'");
    developClub(league.db, "Cats", league.cats, settings, random, skipped);
    for (const char* name : {"Sam O'Brien", "Cat Two"}) {
        RecordSet row = league.db.query("SELECT Team, Name, Crumbs FROM Ratings WHERE Name = ?", {name});
        ASSERT_FALSE(row.eof()) << name;
        EXPECT_EQ(row.getText("Team"), "Cats") << name;
        EXPECT_EQ(row.getText("Name"), name);
        EXPECT_NE(row.getDouble("Crumbs"), 50) << name;
    }
}

TEST_F(ClubPass, WithoutPotentialItsColumnsStay) {
    // The 9 is a marker: if the pass wrote this column, the check below would see another value.
    league.db.exec("UPDATE Ratings SET impr_c = 9");
    settings.usePotential = false;
    developClub(league.db, "Cats", league.cats, settings, random, skipped);
    EXPECT_DOUBLE_EQ(league.value("Sam O'Brien", "Potential"), 70);
    EXPECT_DOUBLE_EQ(league.value("Sam O'Brien", "impr_c"), 9);
    // The record's potential still falls in memory; the setting only keeps it out of the row, and
    // the other ratings are written as usual.
    EXPECT_LT(league.cats.players[1].potential, 70);
    EXPECT_NE(league.value("Sam O'Brien", "Crumbs"), 50);
}

// One damaged row leaves its player as he was and the rest develop; the
// line names the player, the club and the column.
TEST_F(ClubPass, ADamagedRowSkipsItsPlayerOnly) {
    for (const char* column : {"Tack", "Run Per"}) {
        SCOPED_TRACE(column);
        // Each column gets its own league, so the NULL of the first round cannot be what skips the
        // player in the second.
        test::DevLeague fresh;
        fresh.add("Cats", test::devPlayer("Cats", "Sam O'Brien"));
        fresh.add("Cats", test::devPlayer("Cats", "Cat Two"));
        fresh.db.exec("UPDATE Ratings SET " + quoteIdentifier(column) + " = NULL WHERE Name = 'Cat Two'");
        const PlayerRecord before = fresh.cats.players[2];
        std::vector<std::string> left;
        developClub(fresh.db, "Cats", fresh.cats, settings, random, left);
        ASSERT_EQ(left.size(), 1u);
        for (const std::string& part : {std::string("Cat Two"), std::string("Cats"), std::string(column)})
            EXPECT_NE(left[0].find(part), std::string::npos) << left[0];
        EXPECT_DOUBLE_EQ(fresh.value("Cat Two", "Crumbs"), 50);
        EXPECT_EQ(fresh.cats.players[2].potential, before.potential);
        EXPECT_NE(fresh.value("Sam O'Brien", "Crumbs"), 50) << "the rest of the club develops";
    }
}

TEST_F(ClubPass, TestModeAddsARowPerWeek) {
    // Row 1 is Sam O'Brien's, the first one added. Every week develops from this same row, while
    // the player record carries on from week to week.
    const DevelopmentRow start = readDevelopmentRow(league.db, 1);
    PlayerRecord p = league.cats.players[1];
    for (int week = 1; week <= 3; ++week) {
        DevelopResult r = developPlayer(start, p, settings, random, DevelopOptions{true, week});
        insertDevelopmentRow(league.db, r.row, settings.usePotential);
        p = r.player;
    }
    RecordSet rows = league.db.query("SELECT pno, Debut FROM Ratings WHERE Name = ? ORDER BY rowid", {"Sam O'Brien"});
    ASSERT_EQ(rows.count(), 4u);
    // Steps over the original row, which leaves the three inserted ones in week order.
    rows.moveNext();
    for (int week = 1; week <= 3; ++week, rows.moveNext()) {
        EXPECT_EQ(rows.getInt("pno"), week);
        EXPECT_EQ(rows.getInt("Debut"), 1);
    }
}

}  // namespace
}  // namespace quendara
