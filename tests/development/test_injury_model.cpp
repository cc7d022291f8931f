/*
 * Checks how an injury is drawn: which kind, how severe, how many days and which side of the body.
 * Scripted draws feed the model in the exact order it asks for them, so a script records the order
 * of the steps as well as their results, and an added or dropped draw would shift all that follow.
 * Seeded randoms appear only where the outcome does not depend on the values drawn.
 */
#include <gtest/gtest.h>

#include "data/Random.h"
#include "development/InjuryModel.h"
#include "support/Draws.h"
#include "tables/GameTableError.h"

namespace quendara {
namespace {

using test::drawFor;
using test::kHighest;
using test::kLowest;
using test::pick;

// The first kind is accepted on a draw of up to 50, has levels from -2 to 2 and averages 20 days.
// The second is always accepted, has level 0 only, averages 14 days and needs a side.
InjuryTable twoKinds() {
    InjuryTable t;
    t.kinds.push_back({50, false, "hamstring strain", 2, 20});
    t.kinds.push_back({100, true, "ankle sprain", 0, 14});
    return t;
}

TEST(InjuryModel, NewInjuryDaysByLevel) {
    const InjuryKind kind{100, false, "strain", 2, 20};
    struct Case {
        int level;
        int lowest;
        int highest;
    };
    // Each level moves the range by a fifth of the average.
    for (const Case c : {Case{-2, 12, 16}, Case{-1, 16, 20}, Case{0, 20, 20}, Case{1, 20, 24}, Case{2, 24, 28}}) {
        Random low = Random::scripted({kLowest});
        Random high = Random::scripted({kHighest});
        EXPECT_EQ(injuryDays(kind, c.level, low), c.lowest) << c.level;
        EXPECT_EQ(injuryDays(kind, c.level, high), c.highest) << c.level;
    }
}

TEST(InjuryModel, ReInjuryDaysMirrorTheLevels) {
    const InjuryKind kind{100, false, "strain", 2, 20};
    struct Case {
        int level;
        int lowest;
        int highest;
    };
    // Low bound above high: the draw gives high + 1 .. low.
    for (const Case c : {Case{-2, 25, 28}, Case{-1, 21, 24}, Case{0, 20, 20}, Case{1, 17, 20}, Case{2, 13, 16}}) {
        Random low = Random::scripted({kHighest});
        Random high = Random::scripted({kLowest});
        EXPECT_EQ(reInjuryDays(kind, c.level, low), c.lowest) << c.level;
        EXPECT_EQ(reInjuryDays(kind, c.level, high), c.highest) << c.level;
    }
}

TEST(InjuryModel, DrawsKindSeverityDaysAndSide) {
    const InjuryTable table = twoKinds();
    // kind 1 refused (51 > 50), kind 1 accepted (50), level -1, lowest days
    Random r = Random::scripted({pick(1, 2), pick(51, 100), pick(1, 2), pick(50, 100), drawFor(-1, 2, -2), kLowest});
    // The refused kind costs two draws and sends the model back to choosing a kind. Level -1
    // covers 16 to 20 days, so the lowest draw gives 16.
    InjuryDraw d = getInjury(table, r, 1000);
    EXPECT_EQ(d.kind, 1);
    EXPECT_EQ(d.severity, -1);
    EXPECT_EQ(d.days, 16);
    EXPECT_EQ(d.name, "hamstring strain");
    EXPECT_TRUE(r.scriptEmpty());

    // a sided kind: level 0 (levels 0 draws random(0, 0)), then the side
    for (const auto& [side, prefix] : {std::pair{1, "left "}, std::pair{2, "right "}}) {
        // Four draws are enough, because level 0 takes the average of 14 days without drawing for
        // it.
        Random s = Random::scripted({pick(2, 2), pick(100, 100), kLowest, pick(side, 2)});
        d = getInjury(table, s, 1000);
        EXPECT_EQ(d.kind, 2);
        EXPECT_EQ(d.days, 14);
        EXPECT_EQ(d.name, std::string(prefix) + "ankle sprain");
    }
}

TEST(InjuryModel, KindLongerThanTheLimitIsDrawnAgain) {
    InjuryTable table;
    table.kinds.push_back({100, false, "knee reconstruction", 0, 320});
    table.kinds.push_back({100, false, "corked thigh", 0, 5});
    // 320 days exceed the limit of 21, so the first three draws are thrown away and the model
    // starts again from the kind.
    Random r = Random::scripted({pick(1, 2), pick(1, 100), kLowest, pick(2, 2), pick(1, 100), kLowest});
    const InjuryDraw d = getInjury(table, r, 21);
    EXPECT_EQ(d.kind, 2);
    EXPECT_EQ(d.days, 5);
}

TEST(InjuryModel, TableThatCannotServeTheDrawIsAnError) {
    InjuryTable never;
    never.kinds.push_back({0, false, "nothing", 1, 10});
    // The lowest percentage draw is 1, so a chance of 0.5 can no more be met than one of 0. Such a
    // table must end in an error, as drawing again would never finish.
    never.kinds.push_back({0.5f, false, "almost", 1, 10});
    Random r(1);
    EXPECT_THROW(getInjury(never, r, 1000), GameTableError);
    EXPECT_THROW(getInjury(InjuryTable{}, r, 1000), GameTableError);

    InjuryTable onlyLong;
    onlyLong.kinds.push_back({100, false, "knee reconstruction", 1, 320});
    EXPECT_THROW(getInjury(onlyLong, r, 21), GameTableError);
    EXPECT_NO_THROW(getInjury(onlyLong, r, 1000));
}

TEST(InjuryModel, ReInjuryOfAKindOutsideTheTableHasNoDays) {
    const InjuryTable table = twoKinds();
    Random r(1);
    // Kinds are numbered from 1, so with two in the table 0, -2 and 3 all fall outside and give an
    // empty result, not an error.
    EXPECT_FALSE(getReInjury(table, 0, r));
    EXPECT_FALSE(getReInjury(table, -2, r));
    EXPECT_FALSE(getReInjury(table, 3, r));
}

TEST(InjuryModel, TrainingStretchesAReInjuryShorterThanBefore) {
    const InjuryTable table = twoKinds();
    // level 1 at its shortest, 17 days
    Random match = Random::scripted({drawFor(1, 2, -2), kHighest});
    auto d = getReInjury(table, 1, match);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->severity, 1);
    EXPECT_EQ(d->days, 17);

    // below 18 previous days: 17 / 0.6 = 28.3 -> 28
    Random training = Random::scripted({drawFor(1, 2, -2), kHighest, drawFor(6, 9, 6)});
    d = getReInjury(table, 1, training, 18);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->days, 28);

    // not below: unchanged, no further draw
    Random same = Random::scripted({drawFor(1, 2, -2), kHighest});
    d = getReInjury(table, 1, same, 17);
    EXPECT_EQ(d->days, 17);
    EXPECT_TRUE(same.scriptEmpty());
}

}  // namespace
}  // namespace quendara
