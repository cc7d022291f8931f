/*
 * Checks the rules that fill in a player's unset details, from positions and birth date to salary
 * and ratings. Exact results use a scripted Random, whose queued numbers steer each ladder or
 * range to a chosen answer; bounds are checked by repeating calls on an unscripted one. The
 * scripts depend on the order of draws inside the rules, so adding, dropping or moving a draw
 * there changes what later numbers decide. In many arguments -1 marks a value still to be filled
 * in, but as autoHeight's flag it selects the key player's range.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/Random.h"
#include "development/generation/AutoFillRules.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

using test::drawFor;
using test::pct;

// One call of autoPositions: the four values passed in, with "-1" for unset, the random numbers it
// should use up in order, and the four answers it should return.
struct PositionCase {
    const char* what;
    const char* preferred;
    const char* secondary;
    const char* third;
    const char* key;
    std::vector<double> draws;
    autofill::PositionAnswer expected;
};

TEST(AutoFillRules, PositionsFollowTheLadders) {
    // Key draws of 3 and 4 straddle the limit: drawFor(3, 10, 1) makes the draw from 1 to 10 come
    // out as 3 and gives "Yes", while 4 gives "No". The rows without draws have a centre or ruck
    // already set, which settles the flag alone.
    const std::vector<PositionCase> cases = {
        {"a low roll of a non-key player is a centre",
         "-1",
         "-1",
         "-1",
         "No",
         {pct(5), pct(20)},
         {"Center", "Center", "Center", "No"}},
        {"a key player's centre roll moves to the back; ruck or centre is a ruck",
         "-1",
         "-1",
         "-1",
         "Yes",
         {pct(50), pct(60), pct(80), pct(65), pct(90)},
         {"Back", "Ruck", "Back Fifty", "Yes"}},
        {"forward fifty draws its key position, then a ruck and a forward",
         "-1",
         "-1",
         "-1",
         "-1",
         {pct(12), pct(39), pct(72), pct(95)},
         {"Forward Fifty", "Ruck", "Forward", "Yes"}},
        {"a ruck roll makes a key player whose second position may be the back",
         "-1",
         "-1",
         "-1",
         "-1",
         {pct(3), pct(40), pct(75)},
         {"Ruck", "Back", "Forward", "Yes"}},
        {"a set preferred position is kept and fills the others; key drawn 1..10",
         "Back",
         "-1",
         "-1",
         "-1",
         {drawFor(3, 10, 1)},
         {"Back", "Back", "Back", "Yes"}},
        {"the key draw above 3 gives no key position",
         "Back",
         "-1",
         "-1",
         "-1",
         {drawFor(4, 10, 1)},
         {"Back", "Back", "Back", "No"}},
        {"a centre among the positions decides the key position without a draw",
         "Forward",
         "Center",
         "-1",
         "-1",
         {},
         {"Forward", "Center", "Forward", "No"}},
        {"a ruck among them makes a key player", "Back", "Ruck", "-1", "-1", {}, {"Back", "Ruck", "Back", "Yes"}},
    };
    for (const PositionCase& c : cases) {
        Random random = Random::scripted({});
        for (double u : c.draws) {
            random.script({u});
        }
        const autofill::PositionAnswer a = autofill::autoPositions(random, c.preferred, c.secondary, c.third, c.key);
        EXPECT_EQ(a.preferred, c.expected.preferred) << c.what;
        EXPECT_EQ(a.secondary, c.expected.secondary) << c.what;
        EXPECT_EQ(a.third, c.expected.third) << c.what;
        EXPECT_EQ(a.key, c.expected.key) << c.what;
        // A number left over would mean that a draw was skipped, even if the answers happened to
        // match.
        EXPECT_TRUE(random.scriptEmpty()) << c.what;
    }
}

TEST(AutoFillRules, PositionsNeverContradictTheKeyFlag) {
    Random random(11);
    // A ruck is a key player and a centre is not, so with the flag fixed the first pick must keep
    // away from the clashing position.
    for (int i = 0; i < 3000; ++i) {
        EXPECT_NE(autofill::autoPositions(random, "-1", "-1", "-1", "No").preferred, "Ruck");
        EXPECT_NE(autofill::autoPositions(random, "-1", "-1", "-1", "Yes").preferred, "Center");
    }
}

TEST(AutoFillRules, BirthDateDrawsOnlyWhatIsUnset) {
    // The year is given, so only month and day are drawn, month first because it sets the day's
    // upper limit: 28 for February 1995.
    Random random = Random::scripted({drawFor(2, 12, 1), drawFor(28, 28, 1)});
    const autofill::BirthDate b = autofill::autoDOB(random, 2020, -1, -1, 1995);
    EXPECT_EQ(b.year, 1995);
    EXPECT_EQ(b.month, 2);
    EXPECT_EQ(b.day, 28);

    // The roll of 97 leads to the age range 33 to 38, and age 35 gives 2020 - 35 = 1985. Month 4
    // then limits the day to 30.
    Random old = Random::scripted({pct(97), drawFor(35, 38, 33), drawFor(4, 12, 1), drawFor(30, 30, 1)});
    const autofill::BirthDate c = autofill::autoDOB(old, 2020, -1, -1, -1);
    EXPECT_EQ(c.year, 1985);
    EXPECT_EQ(c.day, 30);

    Random none = Random::scripted({});
    const autofill::BirthDate d = autofill::autoDOB(none, 2020, 5, 6, 1990);
    EXPECT_EQ(d.day, 5);
    EXPECT_EQ(d.month, 6);
}

TEST(AutoFillRules, PotentialAndGamesStayInTheirBounds) {
    Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const int old = autofill::autoPotential(random, 40);
        EXPECT_GE(old, 1);
        EXPECT_LE(old, 20);
        const int young = autofill::autoPotential(random, 16);
        EXPECT_GE(young, 60);
        EXPECT_LE(young, 99);
        // At 17 and 18 the answer is exactly 0; at 40 only the range up to the 350 passed in is
        // fixed.
        EXPECT_EQ(autofill::autoGames(random, 18, 350), 0);
        EXPECT_EQ(autofill::autoGames(random, 17, 350), 0);
        const int veteran = autofill::autoGames(random, 40, 350);
        EXPECT_GE(veteran, 0);
        EXPECT_LE(veteran, 350);
    }
}

TEST(AutoFillRules, ImprovementValuesAreOneToTenOrAllUnset) {
    Random random(5);
    EXPECT_EQ(autofill::autoImpr(random, 0, "Center", "Back", "Forward", -1, 10), autofill::ZoneValues{});
    for (int i = 0; i < 500; ++i) {
        const double potential = random.random(100, 1);
        const autofill::ZoneValues z =
            autofill::autoImpr(random, i % 2 ? -1 : 0, "Ruck", "Forward", "Back", potential, random.random(300, 0));
        for (int v : z.field) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 10);
        }
        EXPECT_GE(z.k, 1);
        EXPECT_LE(z.nk, 10);
    }
}

TEST(AutoFillRules, SmoothOutCapsAndRounds) {
    struct Case {
        double value;
        std::vector<double> draws;
        int expected;
    };
    // Results are a tenth of the value, held to 1 to 10. Beyond 100 either way, a draw near the
    // limit replaces the value: 150 becomes 97, then 9.7, then 10. Halves go to the even number,
    // so 55 gives 6 and 45 gives 4, while 4 rounds to 0 and is raised to 1.
    const std::vector<Case> cases = {
        {150, {drawFor(97, 100, 95)}, 10},
        {-150, {drawFor(-100, -95, -100)}, 1},
        {55, {}, 6},
        {45, {}, 4},
        {4, {}, 1},
        {-30, {}, 1},
    };
    for (const Case& c : cases) {
        Random random = Random::scripted({});
        for (double u : c.draws) {
            random.script({u});
        }
        EXPECT_EQ(autofill::smoothOut(random, c.value), c.expected) << c.value;
    }
}

TEST(AutoFillRules, PlimPointsFollowThePositions) {
    Random random(9);
    EXPECT_EQ(autofill::autoPlim(random, 0, "-1", "-1", "-1", -1), autofill::ZoneValues{});
    for (int i = 0; i < 300; ++i) {
        // Unset positions count as centre, back and forward.
        const autofill::ZoneValues z = autofill::autoPlim(random, 0, "-1", "-1", "-1", 0);
        // Every check below relies on this order of zones in the field array.
        const int r = z.field[0], bf = z.field[1], b = z.field[2], c = z.field[3], f = z.field[4], ff = z.field[5];
        EXPECT_GE(c, 500);
        EXPECT_LE(c, 700);
        EXPECT_GE(b, 200);
        EXPECT_LE(b, 300);
        EXPECT_GE(f, 100);
        EXPECT_LE(f, 200);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 10);
        for (int other : {bf, ff}) {
            EXPECT_GE(other, 10);
            EXPECT_LE(other, 100);
        }
        // The totals k and nk split the same points as the six zones; the tolerance of 1 leaves
        // room for rounding.
        EXPECT_NEAR(z.k + z.nk, r + bf + b + c + f + ff, 1);
    }
    const autofill::ZoneValues played = autofill::autoPlim(random, -1, "Ruck", "Ruck", "Ruck", 100);
    EXPECT_GT(played.field[0], 4500 * 0.7);  // all three shares in the ruck zone
    EXPECT_GT(played.k, played.nk);
}

TEST(AutoFillRules, BodyTypeAndListDetails) {
    Random random(13);
    for (int i = 0; i < 500; ++i) {
        const int keyHeight = autofill::autoHeight(random, -1);
        EXPECT_GE(keyHeight, 185);
        EXPECT_LE(keyHeight, 215);
        const int height = autofill::autoHeight(random, 0);
        EXPECT_GE(height, 162);
        EXPECT_LE(height, 195);
        // The bounds 63 and 77 lie ten percent either side of 70, which is the height of 170 less
        // 100.
        const int weight = autofill::autoWeight(random, 170);
        EXPECT_GE(weight, 63);
        EXPECT_LE(weight, 77);
        EXPECT_GE(autofill::autoNumber(random), 1);
        EXPECT_LE(autofill::autoContractYears(random, "n"), 3);
        EXPECT_EQ(autofill::autoContractYears(random, "r"), 1);
    }
    // The script stays empty because an unset position should give "Normal" without a draw; the
    // autoDebut calls below share it for the same reason.
    Random none = Random::scripted({});
    EXPECT_EQ(autofill::autoPlayerType(none, "-1"), "Normal");
    Random one = Random::scripted({pct(10)});
    EXPECT_EQ(autofill::autoPlayerType(one, "Back"), "Full back");
    EXPECT_EQ(autofill::autoSalary("r", 90), 0);
    // The pay steps up between 30 and 31, and 101 is past the end of the scale.
    EXPECT_EQ(autofill::autoSalary("n", 30), 50000);
    EXPECT_EQ(autofill::autoSalary("n", 31), 55000);
    EXPECT_EQ(autofill::autoSalary("n", 101), 0);
    EXPECT_EQ(autofill::autoDebut(none, -1, 2020), 0);
    EXPECT_EQ(autofill::autoDebut(none, 0, 2020), 0);
    EXPECT_EQ(autofill::autoLineupType(), "n");
    // Height decides here: a back of 193 passes at 80, while one of 192 fails even at 93.
    EXPECT_TRUE(autofill::isKeyPos(193, 80, "Back"));
    EXPECT_FALSE(autofill::isKeyPos(192, 93, "Back"));
}

TEST(AutoFillRules, TemplateRatingsScaleAndCap) {
    // 60 x 1.2 = 72, x 0.9 = 64.8, rounded 65; variation 0 still draws twice.
    Random exact = Random::scripted({0.0, 0.0});
    // Both factors fit 0.5 plus a hundredth of the argument: 70 gives 1.2 and 40 gives 0.9.
    EXPECT_EQ(autofill::scaleTemplateRating(exact, 60, 70, 0, 40), 65);
    EXPECT_TRUE(exact.scriptEmpty());
    Random random(17);
    for (int i = 0; i < 300; ++i) {
        // Unlimited, this would be 95 x 1.5 x 1.5, about 214, so the cap has to bring it back to
        // 95 to 99.
        const int high = autofill::scaleTemplateRating(random, 95, 100, 0, 100);
        EXPECT_GE(high, 95);
        EXPECT_LE(high, 99);
        const int low = autofill::scaleTemplateRating(random, 0, random.random(100, 1), 0, random.random(100, 1));
        EXPECT_GE(low, 1);
        EXPECT_LE(low, 5);
        const int unset = autofill::scaleTemplateRating(random, -1, 50, 0, 50);
        EXPECT_GE(unset, 1);
        EXPECT_LE(unset, 100);
    }
}

TEST(AutoFillRules, RatingsFromATemplateByKind) {
    // Declared before the database, so it is destroyed only after the database has closed.
    test::FactoryFolder folder;
    Database db(folder.lists / "templates" / "templates.mdb", OpenMode::ReadOnly);
    const TemplateRecord model = readTemplate(db, "Ruck");
    Random random(1);
    EXPECT_EQ(autofill::autoRating(random, model, "HO", 50, 50, 0), 95);
    EXPECT_EQ(autofill::autoRating(random, model, "Run Per", 80, 80, 20), 8);
    EXPECT_EQ(autofill::autoRating(random, model, "PlayerType", 50, 50, 0), 5);
    EXPECT_EQ(autofill::autoRating(random, model, "Something Else", 80, 80, 20), 50);
    for (int i = 0; i < 200; ++i) {
        const int leader = autofill::autoRating(random, model, "Leadership", 50, 50, 0);
        EXPECT_GE(leader, 27);  // 50 varied by up to 45 percent
        EXPECT_LE(leader, 91);
    }
}

}  // namespace
}  // namespace quendara
