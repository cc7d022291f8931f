/*
 * Checks how a rookie's quality tier, kicking range, player type and disposal shares are settled.
 * The tier is drawn first and handed to applyRookieProfile, which fills a record that so far holds
 * only a name, positions and the key flag. Tables of edge cases pin the bands, many seeded rookies
 * show which types a position may take, and a full script of draws proves the redraw of a bad
 * share mix.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/Random.h"
#include "data/records/PlayerTypeCode.h"
#include "development/generation/RookieProfile.h"
#include "support/Draws.h"

using namespace quendara;
using quendara::test::drawFor;
using quendara::test::pick;

TEST(RookieProfile, TierEdgesFollowTheDrawOf400) {
    const struct {
        int draw, tier;
    } cases[] = {{1, 0}, {2, 1}, {30, 1}, {31, 2}, {70, 2}, {71, 3}, {300, 6}, {301, 7}, {400, 7}};
    // The cases sit on both sides of an edge: draw 1 alone gives tier 0, 2 to 30 give tier 1, and
    // 301 to 400, a quarter of all draws, give tier 7.
    for (const auto& c : cases) {
        Random r = Random::scripted({drawFor(c.draw, 400, 1)});
        EXPECT_EQ(drawQualityTier(r), c.tier) << "draw " << c.draw;
    }
}

TEST(RookieProfile, KickMaxBandFollowsTheKickingTotal) {
    const struct {
        int total, middle, spread;
    } cases[] = {{260, 58, 2}, {259, 57, 2}, {250, 57, 2}, {249, 56, 3}, {200, 48, 4}, {199, 47, 3}, {179, 44, 4}};
    // The lower limit belongs to the band: a total of 260 still gets a middle of 58, while 259
    // drops to 57.
    for (const auto& c : cases) {
        const KickMaxBand b = kickMaxBand(c.total);
        EXPECT_EQ(b.middle, c.middle) << c.total;
        EXPECT_EQ(b.spread, c.spread) << c.total;
    }
}

TEST(RookieProfile, EveryTypesPresetsDecodeBackToTheType) {
    for (int type = 1; type <= 7; ++type) {
        const AreaPresets& a = areaPresetsOfType(type);
        // Two cells of the ff presets are enough to recover the type, so changing either in a
        // preset table could turn one type into another.
        EXPECT_EQ(checktype(a.ff[4], a.ff[2]), type);
    }
}

namespace {

PlayerRecord rookieAt(const char* preferred, bool key, const char* second = "Back", const char* third = "Back") {
    PlayerRecord p;
    p.name = "Test Rookie";
    p.preferredPos = StoredPosition::fromText(preferred);
    p.secondaryPos = StoredPosition::fromText(second);
    p.thirdPos = StoredPosition::fromText(third);
    p.keyPos = key;
    return p;
}

}  // namespace

// Over many seeded rookies of each group: the types each group may take,
// a positive run share, presets that decode back to the type, and ratings
// on the scales the record keeps.
TEST(RookieProfile, TypesByPositionAndAPositiveRunShare) {
    const struct {
        const char* pos;
        bool key;
        std::set<int> allowed;
    } groups[] = {{"Back", false, {2, 4, 5, 6, 7}},    {"Back Fifty", true, {2, 4, 5, 6, 7}},
                  {"Forward", false, {1, 3, 5, 6, 7}}, {"Forward Fifty", true, {1, 3, 5, 6, 7}},
                  {"Center", false, {1, 2, 5, 6, 7}},  {"Ruck", true, {2, 5, 7}}};
    // One generator serves all groups in turn, so adding or reordering groups changes the rookies
    // of those that follow.
    Random random(1234);
    for (const auto& g : groups) {
        std::set<int> seen;
        for (int i = 0; i < 600; ++i) {
            PlayerRecord p = rookieAt(g.pos, g.key);
            const int tier = drawQualityTier(random);
            applyRookieProfile(p, tier, random);
            seen.insert(p.playerType);
            ASSERT_TRUE(g.allowed.count(p.playerType)) << g.pos << " type " << p.playerType;
            // The four shares add up to 100, so a positive run share means that the other three
            // stay at 99 or below.
            ASSERT_GT(p.runPer, 0) << g.pos;
            ASSERT_EQ(p.longKickPer + p.shortKickPer + p.hballPer + p.runPer, 100);
            ASSERT_EQ(checktype(p.defaultAreaFF[4], p.defaultAreaFF[2]), p.playerType);
            ASSERT_EQ(p.storedAreaR, p.defaultAreaR);
            ASSERT_GE(p.potential, 40);
            ASSERT_GE(p.healthLimit, 0.82);
            ASSERT_LE(p.healthLimit, 0.95);
            ASSERT_GE(p.overall, 1.0f);
            ASSERT_LT(p.overall, 9.9f);
        }
        // The check against the allowed set would also pass if a group got the same type each
        // time, so at least two have to appear.
        EXPECT_GE(seen.size(), 2u) << g.pos;
    }
}

// A ruck whose first mix reaches 104 draws a second one.
TEST(RookieProfile, AMixWithoutRunShareIsDrawnAgain) {
    // Draws are appended in the order the profile uses them; a draw added or moved inside it
    // shifts all later ones.
    Random r = Random::scripted({});
    r.script({0.5, 0.5});                          // budget
    for (int i = 0; i < 21; ++i) r.script({0.5});  // the ratings
    // Variant 1 at its highest: 52 + 16 + 36 = 104; then variant 5 at its lowest: 24 + 12 + 53.
    r.script({pick(1, 5), 0.9999, 0.9999, 0.9999, pick(5, 5), 0.0, 0.0, 0.0});
    for (int i = 0; i < 11; ++i) r.script({0.5});
    PlayerRecord p = rookieAt("Ruck", true, "Ruck", "Ruck");
    const RookieProfileResult res = applyRookieProfile(p, 7, r);
    // The first mix leaves 100 - 104 = -4 for running and is thrown away. The second adds up to 89
    // and leaves 11.
    EXPECT_EQ(res.variantDraws, 2);
    EXPECT_EQ(p.longKickPer, 24);
    EXPECT_EQ(p.shortKickPer, 12);
    EXPECT_EQ(p.hballPer, 53);
    EXPECT_EQ(p.runPer, 11);
    // All 42 draws are used: 2 for the budget, 21 for ratings, 4 for each of the two mixes and 11
    // for the rest.
    EXPECT_TRUE(r.scriptEmpty());
}
