/*
 * Checks where a player's area comes from: his default set, his stored set or the preset table.
 * The first tests put recognisable values into single records, call one of the area functions and
 * see which records changed, since the slot group, the phase flag and, on the bench, the preferred
 * position decide who is touched. The last one runs the engine's set-up on settings with an
 * all-zero table and checks that the shipped presets take its place.
 */
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/coach/ZonePresence.h"
#include "match/engine/MatchEngine.h"

namespace quendara {
namespace {

using test::CoachMatch;

constexpr AreaSet kZero{};

TEST(ZonePresets, SetAllDefaultAtSetUpAndDuringPlay) {
    CoachMatch m;
    TeamState& t = m.t1();
    PlayerRecord& centreBench = m.at(Side::Team1, 18);
    // A bench slot has no line of its own, so the preferred position decides: this player gets his
    // centre set, while the back on the bench below keeps his zeros.
    centreBench.preferredPos = Position::Center;
    centreBench.playerType = 5;
    // Row group 3 is the centre and 5 is the player type set above, which gives the 50, 70, 80,
    // 70, 65 expected after the call.
    centreBench.defaultAreaC = presetSet(m.settings.areaTable, 3, 5);
    centreBench.area = kZero;
    PlayerRecord& backBench = m.at(Side::Team1, 19);
    backBench.preferredPos = Position::Back;
    backBench.area = kZero;
    PlayerRecord& ruck = m.at(Side::Team1, kRuckSlot);
    ruck.area = {1, 1, 1, 1, 1};
    PlayerRecord& fwd = m.at(Side::Team1, 3);
    fwd.area = kZero;
    PlayerRecord& back = m.at(Side::Team1, 12);
    back.area = {2, 2, 2, 2, 2};

    setAllDefaultAreas(t, false);                                // before the first start of play
    EXPECT_EQ(centreBench.area, (AreaSet{50, 70, 80, 70, 65}));  // "Normal" centre of the shipped table
    EXPECT_EQ(backBench.area, kZero);
    EXPECT_EQ(ruck.area, (AreaSet{1, 1, 1, 1, 1}));
    EXPECT_EQ(fwd.area, fwd.defaultAreaF);
    EXPECT_EQ(back.area, (AreaSet{2, 2, 2, 2, 2}));

    // With the flag true the ruckman is included; the call before left his ones alone.
    setAllDefaultAreas(t, true);
    EXPECT_EQ(ruck.area, ruck.defaultAreaR);
}

TEST(ZonePresets, UserSetsAndInjuryDefaults) {
    CoachMatch m;
    TeamState& t = m.t1();
    PlayerRecord& ff = m.at(Side::Team1, 0);
    ff.storedAreaFF = {10, 20, 30, 40, 50};
    PlayerRecord& ruck = m.at(Side::Team1, kRuckSlot);
    ruck.storedAreaR = {5, 5, 5, 5, 5};
    setAllUserAreas(t, false);
    EXPECT_EQ(ff.area, (AreaSet{10, 20, 30, 40, 50}));
    // The stored fives must not have been loaded yet. The next call, with the flag true, loads
    // them.
    EXPECT_NE(ruck.area, (AreaSet{5, 5, 5, 5, 5}));
    setAllUserAreas(t, true);
    EXPECT_EQ(ruck.area, (AreaSet{5, 5, 5, 5, 5}));

    PlayerRecord& back = m.at(Side::Team1, 13);
    back.area = {3, 3, 3, 3, 3};
    setDefaultArea(t);  // the ruckman too, whatever the phase
    EXPECT_EQ(ff.area, ff.defaultAreaFF);
    EXPECT_EQ(ruck.area, ruck.defaultAreaR);
    EXPECT_EQ(back.area, (AreaSet{3, 3, 3, 3, 3}));
}

TEST(ZonePresets, PresetGroupsAndCells) {
    EXPECT_EQ(presetGroup("Forward Fifty"), 1);
    EXPECT_EQ(presetGroup("Forward"), 2);
    EXPECT_EQ(presetGroup("Center"), 3);
    EXPECT_EQ(presetGroup("Ruck"), 4);
    // Interchange has no preset group of its own and gives 0.
    EXPECT_EQ(presetGroup("Inter"), 0);
    const AreaTable shipped = factorySettings().areaTable;
    EXPECT_EQ(presetSet(shipped, 2, 3), (AreaSet{85, 75, 25, 15, 5}));  // "Full Forward" forward
}

TEST(ZonePresets, AnAllZeroTableNeverReachesTheField) {
    Settings empty;  // no settings file read: the table is all zero
    // Compares addresses, not contents: two separate all-zero tables must lead to the same table
    // object, so neither call can have handed back its own argument.
    ASSERT_EQ(&effectivePresets(empty.areaTable), &effectivePresets(AreaTable{}));
    CoachMatch m;
    m.settings = empty;
    // The match is loaded again because the fixture had already filled it from its own settings.
    // The two asserts below make sure the sets really are zero before the engine starts.
    test::loadFixtureMatch(m.state, m.settings, MatchStage::Season);
    PlayerRecord& fwd = m.at(Side::Team1, 2);
    ASSERT_EQ(fwd.area, kZero);
    ASSERT_EQ(fwd.defaultAreaF, kZero);

    m.random = Random(7);
    ComputerCoach coach;
    MatchEngine engine(m.state, m.random, m.observer, m.settings, m.outline, {&coach, nullptr, nullptr, nullptr});
    // The set-up has to fill the default sets before the areas are taken from them, otherwise the
    // zeros would be copied onto the field.
    engine.setupGame();
    const AreaTable shipped = factorySettings().areaTable;
    EXPECT_EQ(fwd.defaultAreaF, presetSet(shipped, 2, fwd.playerType));
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const SlotGroup g = slotGroup(slot);
            // Back-line areas are left as they are by the default sets, so they may still be zero
            // here.
            if (g == SlotGroup::Back || g == SlotGroup::BackFifty) continue;
            EXPECT_NE(m.at(side, slot).area, kZero) << "slot " << slot;
        }
    }

    // a filled table is used as it stands
    CoachMatch f;
    PlayerRecord& p = f.at(Side::Team2, 4);
    const AreaSet before = p.defaultAreaF;
    // False tells the caller that no default set had to be replaced.
    EXPECT_FALSE(fillEmptyDefaultSets(f.state, f.settings.areaTable));
    EXPECT_EQ(p.defaultAreaF, before);
}

}  // namespace
}  // namespace quendara
