/*
 * Checks which levels a player reaches when his zone points rise, and the name shown for a point
 * total. The level-up tests start from zones that don't move, change one or two, and read the
 * rows, zone multipliers and leadership gain that checkLevelUps returns together. The last two
 * tests cover the step from a player record to zone points and the separate naming by total.
 */
#include <gtest/gtest.h>

#include "development/LevelUps.h"

namespace quendara {
namespace {

// Equal previous and current points cross no threshold, so a test gets rows only from the zones it
// changes afterwards.
FieldZonePoints still() {
    FieldZonePoints p;
    for (ZonePoints& z : p) z = {300, 300};
    return p;
}

std::vector<std::string> levels(const LevelUpCheck& c) {
    std::vector<std::string> out;
    for (const LevelUp& r : c.rows) out.push_back(r.level);
    return out;
}

constexpr auto zone(FieldZone z) { return static_cast<std::size_t>(z); }

TEST(LevelUps, RuckFrom400To1200ReachesTwoLevels) {
    FieldZonePoints p = still();
    p[zone(FieldZone::Ruck)] = {400, 1200};
    const LevelUpCheck c = checkLevelUps("Sam O'Brien", "Cats", p, 25);
    EXPECT_EQ(levels(c), (std::vector<std::string>{"Level 1 Ruck", "Level 2 Ruck"}));
    EXPECT_EQ(c.rows[0].name, "Sam O'Brien");
    EXPECT_EQ(c.rows[0].team, "Cats");
    // The multiplier is set per zone, not per level: two levels in the ruck still give 25, and 1
    // leaves the other zones' terms unscaled.
    EXPECT_EQ(c.multiplier, (std::array<std::int16_t, 6>{25, 1, 1, 1, 1, 1}));
    // The gain fits half of each level number, summed: 0.5 + 1 = 1.5.
    EXPECT_FLOAT_EQ(c.leadershipGain, 1.5f);
}

TEST(LevelUps, NothingOnAThresholdFallingOrStill) {
    struct Case {
        float previous, current;
    };
    // A rise must start below a threshold and end above it: 900 to 1000 only lands on level 2, and
    // 1000 to 1500 starts on it.
    for (const Case& k : {Case{900, 1000}, Case{1000, 1500}, Case{1200, 400}, Case{300, 300}, Case{0, 0}}) {
        FieldZonePoints p = still();
        p[zone(FieldZone::Back)] = {k.previous, k.current};
        const LevelUpCheck c = checkLevelUps("A", "Cats", p, 25);
        EXPECT_FALSE(c.any()) << k.previous << " -> " << k.current;
        EXPECT_TRUE(c.rows.empty());
        EXPECT_EQ(c.leadershipGain, 0.0f);
    }
    // Level 0 only from below 0.
    FieldZonePoints p = still();
    p[zone(FieldZone::Back)] = {-5, 10};
    EXPECT_EQ(levels(checkLevelUps("A", "Cats", p, 25)), std::vector<std::string>{"Level 0 Back"});
}

TEST(LevelUps, TwoZonesInOneWeekByLevelThenZone) {
    FieldZonePoints p = still();
    p[zone(FieldZone::ForwardFifty)] = {400, 600};
    p[zone(FieldZone::BackFifty)] = {900, 1500};
    const LevelUpCheck c = checkLevelUps("A", "Cats", p, 7);
    EXPECT_EQ(levels(c), (std::vector<std::string>{"Level 1 Forward Fifty", "Level 2 Back Fifty"}));
    EXPECT_EQ(c.multiplier, (std::array<std::int16_t, 6>{1, 7, 1, 1, 1, 7}));
    EXPECT_FLOAT_EQ(c.leadershipGain, 1.5f);
}

TEST(LevelUps, NineAndMasterHaveTheirOwnTexts) {
    FieldZonePoints p = still();
    p[zone(FieldZone::Center)] = {15000, 21000};
    const LevelUpCheck c = checkLevelUps("A", "Cats", p, 25);
    EXPECT_EQ(levels(c), (std::vector<std::string>{"Level 9 Center", "MASTER Center"}));
    // MASTER counts like a level 10: 4.5 + 5 = 9.5.
    EXPECT_FLOAT_EQ(c.leadershipGain, 9.5f);
}

TEST(LevelUps, RecordPointsAreReadByZone) {
    // Back and Back Fifty are told apart whatever order a caller lists them in.
    PlayerRecord r;
    r.prevPlimB = 400;
    r.plimB = 600;
    r.prevPlimBF = r.plimBF = 50;
    const LevelUpCheck c = checkLevelUps("A", "Cats", plimPoints(r), 25);
    EXPECT_EQ(levels(c), std::vector<std::string>{"Level 1 Back"});
    EXPECT_EQ(c.multiplier[zone(FieldZone::Back)], 25);
    EXPECT_EQ(c.multiplier[zone(FieldZone::BackFifty)], 1);
}

TEST(LevelUps, ScreenLevelNames) {
    struct Case {
        double points;
        const char* level;
    };
    // Unlike a level-up, the name changes on the threshold itself: 500 is already "1". Below 0 the
    // name is empty.
    for (const Case& c : {Case{0, "0"}, Case{499, "0"}, Case{500, "1"}, Case{15999, "8"}, Case{16000, "9"},
                          Case{19999, "9"}, Case{20000, "Mast"}, Case{-1, ""}}) {
        EXPECT_EQ(plimLevelName(c.points), c.level) << c.points;
    }
}

}  // namespace
}  // namespace quendara
