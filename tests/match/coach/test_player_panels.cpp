// The rules of the player card's defending and area panels.

#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/coach/PlayerPanels.h"
#include "match/coach/ZonePresence.h"

namespace quendara {
namespace {

TEST(AggressionBox, TextOutOfRangeIsReplacedAndNumbersMoveTheSlider) {
    struct Case {
        const char* text;
        std::optional<std::string> replace;
        std::optional<int> slider;
    };
    // A row either replaces the text, moves the slider or does neither. The range is tested before
    // rounding, so 100.4 is replaced by 100. A negative number becomes 1, while a typed 0 stands
    // and moves the slider to 0. Text without a number, such as a lone minus sign, is left alone
    // so that typing can go on. Halves round to the even number: 62.5 gives 62 and 63.5 gives 64.
    const Case cases[] = {
        {"150", "100", std::nullopt},        {"-7", "1", std::nullopt},
        {"100.4", "100", std::nullopt},      {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt}, {"-", std::nullopt, std::nullopt},
        {"100", std::nullopt, 100},          {"0", std::nullopt, 0},
        {"62.5", std::nullopt, 62},          {"63.5", std::nullopt, 64},
        {" 40 ", std::nullopt, 40},
    };
    for (const Case& c : cases) {
        const AggressionEdit e = aggressionTextChanged(c.text);
        EXPECT_EQ(e.replaceText, c.replace) << c.text;
        EXPECT_EQ(e.slider, c.slider) << c.text;
    }
}

// Accepting is looser than the slider: it keeps fractions and ignores what follows the leading
// number, so "12abc" gives 12. Out-of-range values are pulled in to 100 or 1, and text with no
// number gives no value at all.
TEST(AggressionBox, AcceptTakesTheLeadingNumberInRangeAndRefusesNone) {
    EXPECT_EQ(aggressionToAccept("62.5"), 62.5);
    EXPECT_EQ(aggressionToAccept("12abc"), 12.0);
    EXPECT_EQ(aggressionToAccept("150"), 100.0);
    EXPECT_EQ(aggressionToAccept("-7"), 1.0);
    EXPECT_EQ(aggressionToAccept("abc"), std::nullopt);
    EXPECT_EQ(aggressionToAccept(""), std::nullopt);
    EXPECT_EQ(aggressionText(50), "50");
    EXPECT_EQ(aggressionText(62.5), "62.5");
}

TEST(AggressionAccept, AdjustsByTheCardsGroupOnly) {
    test::CoachMatch m;
    TeamState& t = m.t1();
    PlayerRecord& p = t.player(m.entryAt(Side::Team1, 6));
    p.markContest = 3.6;
    p.crumbs = 3.5;
    p.defOne = 0.9f;

    ASSERT_TRUE(acceptAggression(t, p.name, "Center", 100));
    EXPECT_EQ(p.aggression, 100);
    // At aggression 100 a centre's ratings drop: 3.6 to 3.35, 3.5 to 3.15 and 0.9 to 0.85. The
    // plain ratings stay as they were, and the adjusted copies hold the result.
    EXPECT_NEAR(p.aggMarkContest, 3.35, 1e-6);
    EXPECT_NEAR(p.aggCrumbs, 3.15, 1e-6);
    EXPECT_NEAR(p.aggDefOne, 0.85, 1e-6);

    // The second accept must work from the plain ratings and not from the adjusted ones, so
    // aggMarkContest returns to 3.6 and does not stay at 3.35.
    ASSERT_TRUE(acceptAggression(t, p.name, "Forward", 20));
    EXPECT_EQ(p.aggression, 20);
    EXPECT_EQ(p.aggMarkContest, p.markContest) << "a forward plays with his plain ratings";
    EXPECT_FALSE(acceptAggression(t, "Nobody Here", "Center", 70));
}

TEST(AreaBoxes, AcceptChecksEachBoxInOrder) {
    using Boxes = std::array<std::string, 5>;
    struct Case {
        Boxes texts;
        int bad;
        AreaSet values;
    };
    // The result names the first box that fails, or -1 when all pass. The whole text must be a
    // number here, so "5x" is refused. The test for a player who goes nowhere comes after
    // rounding: 0.4 becomes 0, and the row fails at box 0 like a row of zeros.
    const Case cases[] = {
        {{"101", "0", "0", "0", "0"}, 0, {}},
        {{"10", "-1", "0", "0", "0"}, 1, {}},
        {{"10", "20", "ab", "0", "0"}, 2, {}},
        {{"10", "20", "30", "", "0"}, 3, {}},
        {{"10", "20", "30", "40", "5x"}, 4, {}},
        // A player who goes nowhere cannot be accepted.
        {{"0", "0", "0", "0", "0"}, 0, {}},
        {{"0.4", "0", "0", "0", "0"}, 0, {}},
        {{"0", "100", "0", "0", "0"}, -1, {0, 100, 0, 0, 0}},
        {{"12.5", "13.5", " 7 ", "0", "100"}, -1, {12, 14, 7, 0, 100}},
    };
    for (const Case& c : cases) {
        const AreaCheck r = checkAreaBoxes(c.texts);
        EXPECT_EQ(r.badBox, c.bad) << c.texts[0] << "," << c.texts[1] << "," << c.texts[2];
        if (c.bad < 0) EXPECT_EQ(r.values, c.values);
    }
}

TEST(AreaPresets, DetectsTheGroupsPresetAndNoneOnceChanged) {
    const AreaTable& table = effectivePresets(AreaTable{});
    const AreaSet fullForward = presetSet(table, 2, 3);
    EXPECT_EQ(areaPresetName(matchingPreset(table, 2, fullForward)), "Full Forward");
    AreaSet changed = fullForward;
    // One value off by one is enough to lose the preset's name, so a match has to be exact in
    // every value.
    changed[2] = static_cast<std::int16_t>(changed[2] + 1);
    EXPECT_EQ(areaPresetName(matchingPreset(table, 2, changed)), "None");
    EXPECT_EQ(areaPresetIndex("Rest"), 7);
    EXPECT_EQ(areaPresetIndex("Nonsense"), -1);
}

// The preferred position counts for the "Inter" card alone. With Forward preferred, a "Ruck" card
// still gives group 4 and a "Forward Fifty" card group 1.
TEST(AreaPanelGroup, BenchCardsUseThePreferredPositionsGroup) {
    PlayerRecord p;
    p.preferredPos = Position::Forward;
    EXPECT_EQ(areaPanelGroup(p, "Inter"), 2);
    EXPECT_EQ(areaPanelGroup(p, "Ruck"), 4);
    EXPECT_EQ(areaPanelGroup(p, "Forward Fifty"), 1);
    p.preferredPos = Position::Back;
    EXPECT_EQ(areaPanelGroup(p, "Inter"), 3);
}

TEST(AreaAccept, StoresTheUserSetOfTheCardsGroupOnlyWhenAsked) {
    PlayerRecord p;
    const AreaSet set{10, 20, 30, 40, 50};
    acceptArea(p, "Forward", set, false);
    EXPECT_EQ(p.area, set);
    EXPECT_EQ(p.storedAreaF, AreaSet{});
    acceptArea(p, "Forward", set, true);
    EXPECT_EQ(p.storedAreaF, set);
    PlayerRecord b;
    // Storing is asked for, but a bench card has no group of its own to store under: the area in
    // play changes and the stored sets stay empty.
    acceptArea(b, "Inter", set, true);
    EXPECT_EQ(b.area, set);
    EXPECT_EQ(b.storedAreaFF, AreaSet{});
    EXPECT_EQ(b.storedAreaF, AreaSet{});
    EXPECT_EQ(b.storedAreaC, AreaSet{});
    EXPECT_EQ(b.storedAreaR, AreaSet{});
}

}  // namespace
}  // namespace quendara
