/*
 * Checks how aggression changes a player's ratings and how its default is chosen. calcAgression
 * derives the agg ratings from the plain ones for a position, and getCrumbAgg turns a strength
 * into an aggression. setDefaultAggOpp picks each defender's value from his opponent and applies
 * the adjustment at once, while setAllDefaultAggression only puts the stored values back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoachFixture.h"
#include "match/coach/Aggression.h"

namespace quendara {
namespace {

using test::CoachMatch;

// The six ratings all differ, so an adjusted value taken from the wrong one shows up.
PlayerRecord worked() {
    PlayerRecord p;
    p.name = "A Centre";
    p.markContest = 3.6f;
    p.markUncontest = 3.8f;
    p.crumbs = 3.5f;
    p.defAir = 0.95f;
    p.defGrnd = 1.0f;
    p.defOne = 0.9f;
    return p;
}

struct Adjusted {
    double mc, mu, cr;
    double air, grnd, one;
};

void expectAdjusted(const PlayerRecord& p, const Adjusted& a) {
    // The ratings are floats compared with doubles; this absorbs the rounding and is still far
    // below the smallest step, 0.005.
    constexpr double eps = 1e-5;
    EXPECT_NEAR(p.aggMarkContest, a.mc, eps);
    EXPECT_NEAR(p.aggMarkUncontest, a.mu, eps);
    EXPECT_NEAR(p.aggCrumbs, a.cr, eps);
    EXPECT_NEAR(p.aggDefAir, a.air, eps);
    EXPECT_NEAR(p.aggDefGrnd, a.grnd, eps);
    EXPECT_NEAR(p.aggDefOne, a.one, eps);
}

// At 50 nothing changes. Above it, every 5 points take 0.035 off crumbs, 0.025 off both marks and
// 0.005 off the def ratings: 70 is four steps, so 3.5 becomes 3.36. At 0 the ratings rise instead,
// with Ruck gaining 0.15 on the marks where Center and Back gain 0.10. The Forward and Inter cases
// at 20 stay plain.
TEST(CalcAgression, WorkedValues) {
    struct Case {
        double aggression;
        const char* pos;
        Adjusted expected;
    };
    const Adjusted plain{3.6, 3.8, 3.5, 0.95, 1.0, 0.9};
    const Case cases[] = {
        {100, "Center", {3.35, 3.55, 3.15, 0.90, 0.95, 0.85}},
        {0, "Center", {3.7, 3.9, 3.65, 1.00, 1.05, 0.95}},
        {0, "Back", {3.7, 3.9, 3.65, 1.00, 1.05, 0.95}},
        {0, "Ruck", {3.75, 3.95, 3.65, 1.00, 1.05, 0.95}},
        {100, "Ruck", {3.35, 3.55, 3.15, 0.90, 0.95, 0.85}},
        {70, "Back Fifty", {3.5, 3.7, 3.36, 0.93, 0.98, 0.88}},
        {20, "Forward", plain},
        {20, "Forward Fifty", plain},
        {20, "Inter", plain},
        {50, "Center", plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pos) + " " + std::to_string(c.aggression));
        PlayerRecord p = worked();
        p.aggMarkContest = 99;  // always computed afresh from the ratings
        p.aggression = c.aggression;
        calcAgression(p, c.pos);
        expectAdjusted(p, c.expected);
    }
}

TEST(CalcAgression, ByNameOnTheSide) {
    CoachMatch m;
    PlayerRecord& p = m.at(Side::Team1, 7);
    p.aggression = 100;
    const double before = p.crumbs;
    calcAgression(m.t1(), p.name, "Center");
    EXPECT_NEAR(p.aggCrumbs, before - 0.35, 1e-5);
    calcAgression(m.t1(), "Nobody", "Center");  // nothing to do
}

TEST(GetCrumbAgg, Bands) {
    // Up to 3.0 the answer is 30 and from 4.0 it is 100, climbing by fives between. NaN compares
    // false with any bound and must end at 100.
    const std::pair<float, double> cases[] = {
        {2.5f, 30},  {3.0f, 30},  {3.05f, 35},          {3.15f, 40},  {3.3f, 45},  {3.4f, 50},
        {3.55f, 50}, {3.56f, 55}, {3.62f, 60},          {3.69f, 65},  {3.72f, 70}, {3.78f, 75},
        {3.82f, 80}, {3.87f, 85}, {3.93f, 90},          {3.999f, 95}, {4.0f, 100}, {5.2f, 100},
        {3.1f, 35},  {3.6f, 55},  {std::nanf(""), 100},  // 3.1f and 3.6f are held just below
    };
    for (auto [c, v] : cases) EXPECT_EQ(getCrumbAgg(c), v) << c;
}

TEST(SetDefaultAggOpp, DefendersFromTheirOpponentsAndAdjusted) {
    CoachMatch m;
    for (int slot : {2, 3}) {  // team 2 forwards 1 and 2: strength 3.87 maps to 85
        PlayerRecord& f = m.at(Side::Team2, slot);
        f.crumbs = 3.87f;
        f.markUncontest = 3.87f;
        f.markContest = 1;  // read only for key forwards
        f.fitness = 1;
        f.confidence = 1;
    }
    PlayerRecord& star = m.at(Side::Team1, 11);
    // Both defenders face strength 3.87, which gives 85. An overall of 8.5 brings star down to 80,
    // while 8 leaves good at 85.
    star.overall = 8.5f;
    PlayerRecord& good = m.at(Side::Team1, 12);
    good.overall = 8;
    setDefaultAggOpp(m.state, Side::Team1);
    EXPECT_EQ(star.aggression, 80);
    EXPECT_EQ(good.aggression, 85);
    // applied at once, with the back's group
    EXPECT_NEAR(star.aggDefOne, star.defOne - 0.03, 1e-6);
    // 85 is seven steps of 5 above 50; star's 80 is six, hence his 0.03.
    EXPECT_NEAR(good.aggCrumbs, good.crumbs - 7 * 0.035, 1e-6);
    // the centres face weak opponents: 30, played loose
    PlayerRecord& c = m.at(Side::Team1, 6);
    EXPECT_EQ(c.aggression, 30);
    EXPECT_NEAR(c.aggCrumbs, c.crumbs + 3 * 0.02, 1e-6);
    // key forwards are rated by their contested mark
    m.at(Side::Team2, 2).keyPos = true;
    // The forward in slot 2 is star's opponent. As a key forward he counts with his contested mark
    // of 1 instead of 3.87, so star drops to the lowest value.
    setDefaultAggOpp(m.state, Side::Team1);
    EXPECT_EQ(star.aggression, 30);
}

TEST(SetDefaultAggOpp, EmptyOpponentSlotKeepsThePreviousValue) {
    CoachMatch m;
    PlayerRecord& f = m.at(Side::Team2, 2);
    f.crumbs = 3.87f;
    f.markUncontest = 3.87f;
    f.fitness = 1;
    f.confidence = 1;
    // Slot 3 is opposite slot 12. With it empty, the 85 found from slot 2 carries over.
    m.t2().setSlot(3, -1);
    setDefaultAggOpp(m.state, Side::Team1);
    EXPECT_EQ(m.at(Side::Team1, 12).aggression, 85);
}

TEST(SetAllDefaultAggression, ValuesOnlyNotTheAdjustment) {
    CoachMatch m;
    PlayerRecord& p = m.at(Side::Team1, 7);
    p.defaultAggression = 62.5;
    p.aggression = 90;
    calcAgression(p, "Center");
    const double adjusted = p.aggCrumbs;
    // The ratings adjusted for 90 must stay although the aggression returns to 62.5; only
    // calcAgression works them out again.
    setAllDefaultAggression(m.t1());
    EXPECT_EQ(p.aggression, 62.5);
    EXPECT_EQ(p.aggCrumbs, adjusted);
}

}  // namespace
}  // namespace quendara
