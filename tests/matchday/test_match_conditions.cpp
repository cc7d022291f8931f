/*
 * Checks how weather, temperature, wind and home advantage are drawn for a match and passed to the
 * engine, and how wind and crowd are worded. Random is scripted with the draws in the order the
 * code takes them: sky, rain if it falls, temperature, wind band, then sign and size if there is
 * wind. An empty script at the end shows that no planned draw was skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Random.h"
#include "match/engine/MatchState.h"
#include "matchday/ConditionsText.h"
#include "matchday/MatchConditions.h"
#include "support/Draws.h"

namespace quendara {
namespace {

using test::drawFor;
using test::pct;
using test::pick;

TEST(MatchConditions, EverySkyDrawGivesASkyAndRainOnlyWhenItRains) {
    struct Case {
        int r;
        std::vector<double> rain;  // the rain draw, when one follows
        const char* sky;
        int rainAmount;
    };
    // The rows sit on the band edges: 1 pours, 2 to 6 rain, 7 to 19 are overcast, 20 to 39 cloudy,
    // 40 to 65 patchy and 66 up clear. In drawFor the wanted result comes first, then the highest
    // and lowest value: drawFor(5, 15, 5) gives 5 from 5 to 15.
    const Case cases[] = {
        {1, {drawFor(25, 25, 15)}, "Pouring", 25},
        {2, {drawFor(5, 15, 5)}, "Raining", 5},
        {6, {drawFor(15, 15, 5)}, "Raining", 15},
        {7, {}, "Overcast", 0},
        {19, {}, "Overcast", 0},
        {20, {}, "Cloudy", 0},
        {39, {}, "Cloudy", 0},
        {40, {}, "Patchy", 0},
        {64, {}, "Patchy", 0},
        {65, {}, "Patchy", 0},
        {66, {}, "Clear", 0},
        {100, {}, "Clear", 0},
    };
    for (const Case& c : cases) {
        Random random = Random::scripted({pct(c.r)});
        for (double u : c.rain) random.script({u});
        MatchConditions m;
        // Stale values show that drawSky sets both fields, and that a dry sky puts the rain back
        // to 0.
        m.weatherText = "left over";
        m.rainAmount = 9;
        drawSky(random, m);
        EXPECT_EQ(m.weatherText, c.sky) << c.r;
        EXPECT_EQ(m.rainAmount, c.rainAmount) << c.r;
        EXPECT_TRUE(random.scriptEmpty()) << c.r;
    }
}

TEST(MatchConditions, WindBandsSignsAndLabels) {
    struct Case {
        int w;
        std::vector<double> draws;  // sign, then size
        int strength;
        const char* text;
    };
    // The band sets the range of the size, but the label follows the size drawn: 15 is Windy in
    // band 1 and in band 2, 14 and 5 are Breezy, 4 is Light and 0 is None. The second pick of two
    // makes the strength negative. From band 8 up nothing more is drawn.
    const Case cases[] = {
        {1, {pick(1, 2), drawFor(25, 25, 15)}, 25, "Windy"},
        {1, {pick(2, 2), drawFor(15, 25, 15)}, -15, "Windy"},
        {2, {pick(1, 2), drawFor(15, 15, 5)}, 15, "Windy"},
        {3, {pick(2, 2), drawFor(14, 15, 5)}, -14, "Breezy"},
        {4, {pick(1, 2), drawFor(5, 5, 0)}, 5, "Breezy"},
        {7, {pick(2, 2), drawFor(4, 5, 0)}, -4, "Light"},
        {5, {pick(2, 2), drawFor(0, 5, 0)}, 0, "None"},
        {8, {}, 0, "None"},
        {10, {}, 0, "None"},
    };
    for (const Case& c : cases) {
        // 70 gives a clear sky, which takes no rain draw, so the temperature comes next and then
        // the wind band.
        Random random = Random::scripted({pct(70), drawFor(18, 27, 9), pick(c.w, 10)});
        for (double u : c.draws) random.script({u});
        const MatchConditions m = setUpConditions(random, "MCG", "Blues");
        EXPECT_EQ(m.windStrength, c.strength) << c.w;
        EXPECT_EQ(m.windText, c.text) << c.w;
        EXPECT_EQ(m.temperature, 18);
        EXPECT_EQ(m.weatherText, "Clear");
        EXPECT_TRUE(random.scriptEmpty()) << c.w;
    }
}

TEST(MatchConditions, TravellingClubsTakeTheInterstateAdvantage) {
    struct Case {
        const char* venue;
        const char* away;
        bool interstate;
        float advantage;
        int length;
    };
    // A length of -1 means that the length is not checked. The unknown ground falls back to 170
    // and an advantage of 0.1.
    const Case cases[] = {
        {"OPTUS STADIUM", "Dockers", true, 0.15f, -1},
        {"SCG", "Blues", false, 0.2f, -1},
        {"SCG", "giants", false, 0.2f, -1},
        {"Nowhere Oval", "Blues", false, 0.1f, 170},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInterstate(c.away), c.interstate) << c.away;
        Random random = Random::scripted({pct(50), pick(1, 19), pick(9, 10)});
        const MatchConditions m = setUpConditions(random, c.venue, c.away);
        EXPECT_EQ(m.venueCaption, c.venue);
        EXPECT_FLOAT_EQ(m.homeGroundAdvantage, c.advantage) << c.venue << " " << c.away;
        if (c.length > 0) EXPECT_EQ(m.groundLength, c.length);
    }
    // The match depends on letter case: Giants counts as interstate, while giants in the table
    // above does not.
    for (const char* club : {"Eagles", "Dockers", "Crows", "Power", "Swans", "Lions", "Suns", "Giants"}) {
        EXPECT_TRUE(isInterstate(club)) << club;
    }
}

TEST(MatchConditions, TheEngineTakesTheWindTextWithItsStrength) {
    // 3 is rain, with 7 as its amount; then come 22 degrees, wind band 2, the negative sign and
    // size 9, which make -9.
    Random random =
        Random::scripted({pct(3), drawFor(7, 15, 5), drawFor(22, 27, 9), pick(2, 10), pick(2, 2), drawFor(9, 15, 5)});
    const MatchConditions m = setUpConditions(random, "MCG", "Cats");
    MatchState s;
    applyConditions(m, s);
    EXPECT_EQ(s.sky, "Raining");
    EXPECT_EQ(s.rainAmount, 7);
    EXPECT_EQ(s.temperature, 22);
    EXPECT_EQ(s.windStrength, -9);
    EXPECT_EQ(s.windText, "Breezy");
    EXPECT_EQ(s.groundLength, m.groundLength);
}

TEST(ConditionsText, WindNamesTheClubItFavoursAndTheCrowdWaitsForItsDraw) {
    struct Case {
        int strength;
        const char* text;
        const char* caption;
    };
    // A negative strength favours the first club passed and a positive one the second. With no
    // wind, no club is named.
    const Case cases[] = {
        {-7, "Breezy", "Breezy (favouring Cats)"},
        {3, "Light", "Light (favouring Hawks)"},
        {0, "None", "None"},
    };
    for (const Case& c : cases) EXPECT_EQ(windCaption(c.strength, c.text, "Cats", "Hawks"), c.caption);
    // 0 stands for a crowd not yet drawn, not for an empty ground.
    EXPECT_EQ(crowdCaption(0), "TBA");
    EXPECT_EQ(crowdCaption(43210), "43,210");
}

}  // namespace
}  // namespace quendara
