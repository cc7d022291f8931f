// A short season killed in each kind of step it takes: a load, the year
// end, the new year's first week, the trade, re-signing and draft weeks,
// the new lists and a round of matches of each phase, several times over
// in most. The steps are fixed and the write moments in them seeded, so
// each run kills at the same moments on any machine;
// after every kill the career loads sound, and the season ends as one
// played through. The same checks as the random kills of the soaks, at a
// price CI can pay.
#include "app/SeasonKills.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// The kills aimed at each kind of step of the short season from `year`'s
// grand final.
std::vector<KillAim> shortSeasonAims(int year) {
    const int next = year + 1;
    const SeasonCalendar calendar = buildCalendar(next);
    const auto event = [&](std::string_view e) { return weekWithEvent(calendar, e); };
    const int preRound = weekOf(calendar, "Pre", 1);
    const int round = weekOf(calendar, "Season", 1);
    // A year end once begun is finished by the next load: one kill in it.
    return {
        {.what = "a load in the grand final's week", .at = {.year = year, .week = kCalendarWeeks}, .upTo = 20},
        {.what = "the year end's archive", .at = {.year = year, .week = kCalendarWeeks, .yearEndParts = 5},
         .upTo = 30},
        {.what = "the new year's first week", .times = 3, .at = {.year = next, .week = 1, .step = 1}, .upTo = 50},
        {.what = "the trades", .times = 5, .at = {.year = next, .week = event("Start of Off-Season/Trade Week"), .step = 2},
         .upTo = 90},
        {.what = "the re-signings", .times = 4, .at = {.year = next, .week = event("Last Week to Sign Players Coming Out of Contract"),
         .step = 1}, .upTo = 53},
        {.what = "the national draft", .times = 4, .at = {.year = next, .week = event("National Draft"), .step = 1},
         .upTo = 10},
        {.what = "the pre-season draft", .times = 4, .at = {.year = next, .week = event("Preseason and Rookie Drafts"), .step = 1},
         .upTo = 50},
        {.what = "the new lists", .times = 5, .at = {.year = next, .week = event(kChristmasWeek1)}, .upTo = 30},
        {.what = "a pre-season cup round", .times = 8, .at = {.year = next, .week = preRound, .step = 2}, .upTo = 55},
        {.what = "a home-and-away round", .times = 10, .at = {.year = next, .week = round, .step = 2}, .upTo = 55},
        {.what = "the reserves' round", .times = 5, .at = {.year = next, .week = round, .step = 3}, .upTo = 40},
    };
}

TEST(SeasonKills, AShortSeasonKilledInEveryKindOfStepAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c, 3);
    const std::vector<KillAim> aims = shortSeasonAims(c->firstYear);
    int kills = 0;
    for (const KillAim& aim : aims) kills += aim.times;
    EXPECT_GE(kills, 50);
    EXPECT_EQ(playKilledAt(*c, span, aims, 39, QUENDARA_SEASON_PLAYER), kills);
}

// One kill in each kind of step: each lands early in its step, where the
// steps before it have left the most undone.
// The child of the trades' kill trades the Kangaroos to 39 signed players
// for the new season, unkilled too: picks given for players.
TEST(SeasonKills, AShortSeasonKilledOnceInEveryKindOfStepLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c, 3);
    std::vector<KillAim> aims = shortSeasonAims(c->firstYear);
    for (KillAim& aim : aims) aim.times = 1;
    EXPECT_EQ(playKilledAt(*c, span, aims, 39, QUENDARA_SEASON_PLAYER), static_cast<int>(aims.size()));
}

}  // namespace
