/*
 * Covers the scouting of draft prospects, from the single visit to a whole career on disk. A visit
 * moves the shown rating towards the real one by a drawn share and raises the visit count, which
 * in turn decides how precise the grade is and which details are unlocked. The later tests run
 * whole weeks against a temporary career, where rows in ScoutingWeeks record which clubs have
 * scouted, so that repeating a week changes nothing. Scripted draws pin exact results; seeded ones
 * serve where only counts matter.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "market/Scouting.h"
#include "market/ScoutingView.h"
#include "support/Draws.h"
#include "support/RookieFixtures.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::pct;

// The gap here is 20, so each step of 2 is another 10 %. Draws of 1 to 10 close 10 % of it, up to
// 45 close 20 %, up to 75 close 30 %, up to 85 close 40 %, up to 95 close 50 %, and the rest 60 %.
// For example, a draw of 46 gives 50 + 30 % of 20 = 56. The cases sit on both sides of each band
// edge.
TEST(Scouting, AVisitMovesTheShownRatingByTheDrawnShare) {
    const struct {
        int roll, rating;
    } cases[] = {{1, 52},  {10, 52}, {11, 54}, {45, 54}, {46, 56}, {75, 56},
                 {76, 58}, {85, 58}, {86, 60}, {95, 60}, {96, 62}, {100, 62}};
    for (const auto& c : cases) {
        Random r = Random::scripted({pct(c.roll)});
        EXPECT_EQ(imprRank(50, 70, r), c.rating) << c.roll;
    }
    Random r = Random::scripted({pct(100), pct(50)});
    EXPECT_EQ(imprRank(70, 50, r), 58);  // down by 60 %
    // With no gap to close, the rating stays put whatever share is drawn.
    EXPECT_EQ(imprRank(47, 47, r), 47);
}

TEST(Scouting, GradesByShownRatingAndVisits) {
    // Neighbouring values on either side of a grade boundary, such as 34 and 35, so a boundary
    // moved by one point shows up as a failure.
    const int ratings[] = {26, 27, 34, 35, 40, 41, 47, 48, 58, 59, 79, 80};
    // More visits split the grades more finely: a rating of 41 reads R3-R4 after one visit and R3
    // after two. The star needs both a rating of 80 and three visits. A negative visit count gives
    // the lowest grade whatever the rating.
    const std::map<int, std::vector<const char*>> expected = {
        {0,
         {"R5-R5+", "R5-R5+", "R5-R5+", "R3-R4", "R3-R4", "R3-R4", "R3-R4", "R1-R2", "R1-R2", "R1-R2", "R1-R2",
          "R1-R2"}},
        {1, {"R5-R5+", "R5-R5+", "R5-R5+", "R3-R4", "R3-R4", "R3-R4", "R3-R4", "R2", "R2", "R1", "R1", "R1"}},
        {2, {"R5+", "R5", "R5", "R4", "R4", "R3", "R3", "R2", "R2", "R1", "R1", "R1"}},
        {3, {"R5+", "R5", "R5", "R4", "R4", "R3", "R3", "R2", "R2", "R1", "R1", "*"}},
        {-1, {"R5+", "R5+", "R5+", "R5+", "R5+", "R5+", "R5+", "R5+", "R5+", "R5+", "R5+", "R5+"}},
    };
    for (const auto& [visits, grades] : expected) {
        for (std::size_t i = 0; i < grades.size(); ++i) {
            EXPECT_EQ(getRookieGrade(ratings[i], visits), grades[i]) << ratings[i] << " with " << visits;
        }
    }
    // Counts above three are graded like three.
    EXPECT_EQ(getRookieGrade(85, 4), "*");
}

namespace {

// Builds a board from name, shown score and visits. Filling starts at entry 1 because entry 0 is
// not a prospect; the remaining entries keep their defaults.
ClubRecord boardOf(std::initializer_list<std::tuple<const char*, int, int>> entries) {
    ClubRecord b;
    int k = 1;
    for (const auto& [name, score, visits] : entries) {
        b.prospectNames[static_cast<std::size_t>(k)] = name;
        b.prospectScores[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(score);
        b.prospectVisits[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(visits);
        ++k;
    }
    return b;
}

}  // namespace

TEST(Scouting, VisitsResortAndTiesKeepTheirOrder) {
    ClubRecord b = boardOf({{"A A", 60, 0}, {"B B", 50, 1}, {"C C", 50, 0}, {"D D", 40, 2}});
    // One draw is scripted for three calls. The two refused visits must therefore return before
    // drawing, or the script would be used up before D D is scouted.
    Random r = Random::scripted({pct(100)});
    EXPECT_FALSE(setScout(b, kScoutNotSent, 90, r));
    EXPECT_FALSE(setScout(b, "Nobody Here", 90, r));
    EXPECT_TRUE(setScout(b, "D D", 65, r));  // 40 + 60 % of 25
    EXPECT_EQ(b.prospectScores[4], 55);
    EXPECT_EQ(b.prospectVisits[4], 3);
    // setScout changes the entry in place, so D D is still fourth until this call. With 55 he then
    // moves between A A on 60 and the two tied on 50.
    sortProspects(b);
    EXPECT_EQ(b.prospectNames[1], "A A");
    EXPECT_EQ(b.prospectNames[2], "D D");
    EXPECT_EQ(b.prospectVisits[2], 3);
    EXPECT_EQ(b.prospectNames[3], "B B");
    EXPECT_EQ(b.prospectNames[4], "C C");
    // The visits travel with the name: B B keeps his 1 after sliding from second to third.
    EXPECT_EQ(b.prospectVisits[3], 1);
}

// OppV counts other clubs' visits to the same prospect, wherever he stands
// on their boards.
TEST(Scouting, OtherClubsVisitsCountByProspect) {
    const ClubRecord mine = boardOf({{"A A", 60, 0}, {"B B", 50, 0}, {"C C", 40, 0}});
    const ClubRecord other1 = boardOf({{"C C", 70, 2}, {"A A", 50, 1}, {"B B", 40, 0}});
    const ClubRecord other2 = boardOf({{"B B", 70, 3}, {"C C", 50, 0}, {"A A", 40, 1}});
    // The totals follow the order of the first board. C C stands third there, and gets 2 from the
    // first rival and 0 from the second, although he is first and second on theirs.
    const auto totals = oppVisitTotals(mine, {&other1, &other2});
    EXPECT_EQ(totals[1], 2);  // A A
    EXPECT_EQ(totals[2], 3);  // B B
    EXPECT_EQ(totals[3], 2);  // C C
}

TEST(Scouting, TheUserCannotDoubleUpNorPassThreeVisits) {
    // The arguments are the visits already made, the name chosen, and what the user's two other
    // choices hold. "Available" stands for a choice not yet filled. Two earlier visits still leave
    // room for a third.
    EXPECT_EQ(scoutRefusal(3, "A A", {"Available", "Available"}).value_or(""),
              "Already scouted player maximum amount of times");
    EXPECT_EQ(scoutRefusal(1, "A A", {"Available", "A A"}).value_or(""), "Already scouting this player");
    EXPECT_FALSE(scoutRefusal(2, "A A", {"B B", "Available"}));
}

TEST(Scouting, DetailsShowAsTheClubHasSeenThem) {
    TeamListFile crop = newTeamList();
    PlayerRecord p;
    p.name = "A A";
    p.preferredPos = Position::Back;
    p.secondaryPos = Position::Ruck;
    p.thirdPos = Position::Forward;
    p.state = "SA";
    p.town = "Adelaide";
    p.height = 190;
    p.weight = 88;
    p.keyPos = true;
    p.dob = oleFromYmd(2002, 3, 15);
    // Entry 0 is blank in the stored record, while the details shown count from 0, so "s1" appears
    // as strengths[0].
    p.scoutStrengths = {"", "s1", "s2", "s3"};
    p.scoutWeaknesses = {"", "w1", "w2", "w3"};
    crop.players.push_back(p);
    // The first position is open from the start, the second needs two visits and the third needs
    // three. The first strength opens after one visit and the third weakness after three; until
    // then the text is "Locked".
    for (int visits = 0; visits <= 3; ++visits) {
        const ClubRecord board = boardOf({{"A A", 50, visits}});
        const ProspectDetails d = prospectDetails(board, crop, "A A", oleFromYmd(2020, 9, 20));
        SCOPED_TRACE(visits);
        EXPECT_EQ(d.firstPos, "Back");
        EXPECT_EQ(d.secondPos, visits >= 2 ? "Ruck" : "Locked");
        EXPECT_EQ(d.thirdPos, visits >= 3 ? "Forward" : "Locked");
        EXPECT_EQ(d.strengths[0], visits >= 1 ? "s1" : "Locked");
        EXPECT_EQ(d.weaknesses[2], visits >= 3 ? "w3" : "Locked");
        EXPECT_EQ(d.location, "Adelaide(SA)");
        // From 15 March 2002 to 20 September 2020 is 18 years and six months, shown as 18.5.
        EXPECT_EQ(d.age, "18.5 yr");
        EXPECT_EQ(d.keyPosition, "Key Position Yes");
    }
}

TEST(Scouting, NoPickFromABoardWithoutProspectsToVisit) {
    ClubRecord b;
    // Each prospect already has the maximum of three visits, which leaves the computer club nobody
    // to choose.
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        b.prospectNames[k] = "P " + std::to_string(k);
        b.prospectScores[k] = 50;
        b.prospectVisits[k] = 3;
    }
    Random r(1);
    try {
        // The call has to throw; the error must name the club so that the message can be traced to
        // a board.
        aiScout(b, newTeamList(), "Crows", 30, r);
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Crows"), std::string::npos);
    }
}

// A whole crop: the computer clubs scout once a week, a redone turn adds
// nothing, and the user's choices lock in once.
TEST(Scouting, AWeekOfScoutingIsCountedOnce) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Crows", "Eagles"});
    Random random(42);
    // Before the first crop there is nothing to scout, and the week stays open.
    EXPECT_NO_THROW(ai_scoutAll(career.week("Blues"), random));
    generateRookieCrop(career.request, random);
    const ScoutingWeek week = career.week("Blues");

    // Adds up the visits on the club's stored board, read afresh on each call, so it sees what was
    // saved rather than what is in memory.
    auto visitsOf = [&](const std::string& club) {
        const ClubRecord b = career.record(club);
        int n = 0;
        for (std::size_t k = 1; k < kProspectEntries; ++k) n += b.prospectVisits[k];
        return n;
    };
    // Each computer club makes three visits a week. The user's club is passed over and stays open
    // for its own choices.
    ai_scoutAll(week, random);
    EXPECT_EQ(visitsOf("Crows"), 3);
    EXPECT_EQ(visitsOf("Eagles"), 3);
    EXPECT_EQ(visitsOf("Blues"), 0);
    EXPECT_TRUE(scoutedThisWeek(week, "Crows"));
    EXPECT_FALSE(scoutedThisWeek(week, "Blues"));

    ai_scoutAll(week, random);  // the task redone after a crash
    EXPECT_EQ(visitsOf("Crows"), 3);

    const ClubRecord blues = career.record("Blues");
    // The names are taken before any visit, since the board is sorted again afterwards and
    // positions 10 and 20 may then hold others. The unfilled third choice costs nothing, so two
    // visits are added.
    const std::array<std::string, 3> choices = {blues.prospectNames[10], blues.prospectNames[20], "Available"};
    EXPECT_TRUE(lockInScouting(week, "Blues", choices, random));
    EXPECT_EQ(visitsOf("Blues"), 2);
    // The first lock-in closed the week for this club; the second reports false and leaves the
    // board alone.
    EXPECT_FALSE(lockInScouting(week, "Blues", choices, random));
    EXPECT_EQ(visitsOf("Blues"), 2);
    // The board is sorted again after the visits.
    const ClubRecord after = career.record("Blues");
    for (std::size_t k = 2; k < kProspectEntries; ++k) EXPECT_GE(after.prospectScores[k - 1], after.prospectScores[k]);

    // Next week everyone scouts again; under Sim Rest of Week the user's club too.
    ScoutingWeek next = career.week("Blues", week.weekIndex + 1);
    next.simRestOfWeek = true;
    ai_scoutAll(next, random);
    // Three more visits each: the Crows go from 3 to 6 and the Blues from 2 to 5.
    EXPECT_EQ(visitsOf("Crows"), 6);
    EXPECT_EQ(visitsOf("Blues"), 5);
}

// The question of who scouted is asked every scouting week: it is answered
// from the week's own rows through an index, also in a career whose table
// was made before the index, and the rows of past weeks do not pile up.
TEST(Scouting, TheWeeksVisitsAreFoundByIndexAndPastWeeksGo) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Crows", "Eagles"});
    Random random(42);
    generateRookieCrop(career.request, random);
    ScoutingWeek week = career.week("Blues");
    ai_scoutAll(week, random);

    // Asks SQLite how it would run the lookup and joins the detail rows into one text. The
    // database is opened read-only, so asking cannot itself add the index.
    const auto plan = [&] {
        Database db(week.seasonDataDb, OpenMode::ReadOnly);
        std::string details;
        for (RecordSet rs =
                 db.query("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM ScoutingWeeks WHERE Club = ? AND Week = ?",
                          {std::string("Crows"), 1});
             !rs.eof(); rs.moveNext())
            details += rs.getText("detail") + "\n";
        return details;
    };
    EXPECT_NE(plan().find("INDEX ScoutingWeeks_Week"), std::string::npos) << plan();

    // A career saved before the index: opening it adds the index.
    Database(week.seasonDataDb).exec("DROP INDEX ScoutingWeeks_Week");
    EXPECT_EQ(plan().find("INDEX"), std::string::npos) << plan();
    // This call opens the career again, and that restores the index.
    finishPendingScouting(week);
    EXPECT_NE(plan().find("INDEX ScoutingWeeks_Week"), std::string::npos) << plan();

    const auto rows = [&] {
        return Database(week.seasonDataDb, OpenMode::ReadOnly).scalar("SELECT COUNT(*) FROM ScoutingWeeks").toInt();
    };
    // One row for each computer club, Crows and Eagles; the user's club has not locked in.
    EXPECT_EQ(rows(), 2);
    for (int w = week.weekIndex + 1; w <= week.weekIndex + 3; ++w) {
        ScoutingWeek next = career.week("Blues", w);
        ai_scoutAll(next, random);
        EXPECT_TRUE(scoutedThisWeek(next, "Crows"));
        EXPECT_FALSE(scoutedThisWeek(next, "Blues"));
        // Still two after each new week: the new rows come in and those of the week before go out.
        EXPECT_EQ(rows(), 2);
    }
    // A week of an earlier season is a week of its own.
    ScoutingWeek lastYear = career.week("Blues", week.weekIndex);
    --lastYear.seasonYear;
    EXPECT_FALSE(scoutedThisWeek(lastYear, "Crows"));
}
