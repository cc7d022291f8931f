/*
 * Drives the commentary functions with scripted draws and checks the exact lines and waits that
 * reach a recording observer. Each test loads the script before every call, sets the ball's
 * position in the shared match state where it matters, then reads the observer's last line, its
 * event list or its wait count. A draw can also name no text, so several checks pin what still
 * happens without a line.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "match/engine/Commentary.h"

namespace quendara {
namespace {

using test::pick;

class CommentaryTest : public ::testing::Test {
protected:
    Settings settings;
    OvalOutline outline{};
    MatchState state;
    Random random = Random::scripted({});
    test::RecordingObserver observer;
    MatchContext ctx{state, random, observer, settings, outline, {}};

    void SetUp() override {
        state.club(Side::Team1) = "Blues";
        state.club(Side::Team2) = "Cats";
        state.groundLength = 160;
        state.matchDelay = 1;
    }
};

TEST_F(CommentaryTest, ChosenLinesAndDrawsBeyondTheTexts) {
    // One draw per call: 2 of 3 gives "two", 4 of 4 lies past the three texts and only scrolls,
    // and 1 of 2 takes the first ending.
    random.script({pick(2, 3), pick(4, 4), pick(1, 2)});
    sayOneOf(ctx, LineColours::Neutral, {"one", "two", "three"});
    sayOneOf(ctx, LineColours::Team1, {"one", "two", "three"}, 4);
    sayNamed(ctx, LineColours::Team2, "Cats Player1", {" gets a clear tap", " palms it down"});
    EXPECT_EQ(observer.events, (std::vector<std::string>{"line 2 two", "wait 1.000000", "scroll", "wait 1.000000",
                                                         "line 1 Cats Player1 gets a clear tap", "wait 1.000000"}));
}

TEST_F(CommentaryTest, BallPositionLines) {
    struct Case {
        double x;
        int zone;
        int draw;
        std::string line;
    };
    // The ground is 160 long, so 120 is past 110 and beats zone 3, which at 80 gives the center
    // line.
    const Case cases[] = {
        {120, 3, 7, "the balls in the Cats danger zone"},  // beyond L - 50 whatever the zone
        {50, 2, 1, "the balls in the Blues forward line"},
        {80, 3, 6, "it's at the center of the field "},
        {100, 4, 8, "it's at the Cats center half forward"},
    };
    for (const Case& c : cases) {
        state.ballX = c.x;
        state.ballZone = c.zone;
        random.script({pick(c.draw, 8)});
        commentaryPos(ctx);
        EXPECT_EQ(observer.lines.back(), c.line);
    }
    const std::size_t before = observer.lines.size();
    state.ballX = 20;
    state.ballZone = 1;
    commentaryPos(ctx);  // no line, no draw, still the wait
    EXPECT_EQ(observer.lines.size(), before);
    EXPECT_TRUE(random.scriptEmpty());
}

TEST_F(CommentaryTest, SetShotDistanceRoundsHalvesToEven) {
    state.ballX = 37.6;
    random.script({pick(2, 12)});
    commentaryShot(ctx, Side::Team1);
    EXPECT_EQ(observer.lines.back(), "he's 38 out from goal");
    // Rounding halves up would give 37 here and 43 for the 42.5 below.
    state.ballX = 36.5;
    random.script({pick(7, 12)});
    commentaryShot(ctx, Side::Team1);
    EXPECT_EQ(observer.lines.back(), "it's 36 out");
    // Team 2's distance runs from the far end: 160 - 117.5 = 42.5.
    state.ballX = 160 - 42.5;
    random.script({pick(6, 12)});
    commentaryShot(ctx, Side::Team2);
    EXPECT_EQ(observer.lines.back(), "he'll kick from 42");
    const int waits = observer.waits;
    // Draw 8 adds no new text, yet the wait still happens.
    random.script({pick(8, 12)});
    commentaryShot(ctx, Side::Team2);
    EXPECT_EQ(observer.lines.back(), "he'll kick from 42");
    EXPECT_EQ(observer.waits, waits + 1);
}

}  // namespace
}  // namespace quendara
