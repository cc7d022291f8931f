// The tribunal: which round is heard, the verdicts from the draws, the
// player's pending reports, and a round heard once as one step.
#include <gtest/gtest.h>

#include "career/TribunalFixtures.h"
#include "career/tasks/HonourTasks.h"
#include "career/week/Tribunal.h"
#include "data/GameError.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "tables/ReportTable.h"

using namespace quendara;
using test::drawOf;
using test::TribunalCareer;
using test::twoKinds;

namespace {

TribunalCharge charge(const std::string& name, int kind) {
    TribunalCharge c;
    c.playerName = name;
    c.team = "Cats";
    c.reportType = kind == 1 ? "striking" : "abusive language";
    c.reportIndex = kind;
    return c;
}

TEST(Tribunal, TheRoundHeardIsTheOneJustPlayed) {
    struct Case {
        SeasonPhase phase;
        int round;
        std::string type;
        int heard;
    };
    const std::vector<Case> cases = {
        {SeasonPhase::Finals, 1, "Season", 22},  // the last home-and-away round
        {SeasonPhase::Season, 1, "Pre", 4},      // the cup final
        {SeasonPhase::Season, 5, "Season", 4},  {SeasonPhase::Pre, 3, "Pre", 2},
        {SeasonPhase::Finals, 6, "Finals", 5},  // the grand final, at the year end
    };
    for (const Case& c : cases) {
        CareerState st;
        st.seasonPhase = c.phase;
        st.currentRound = c.round;
        st.seasonLength = 22;
        const HearingRound h = hearingRound(st);
        EXPECT_EQ(h.type, c.type) << c.round;
        EXPECT_EQ(h.round, c.heard) << c.round;
    }
}

TEST(Tribunal, VerdictsFollowTheChanceAndTheKindsAverage) {
    struct Case {
        const char* what;
        int chance;
        int kind;
        std::vector<int> draws;  // the verdict's draw, then the weeks' draw when guilty
        bool guilty;
        int weeks;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"chance 10 upholds a draw of 10", 10, 1, {10, 10}, true, 4, "Al A - GUILTY, out 4 weeks"},
        {"chance 0 clears a draw of 1", 0, 1, {1}, false, 0, "Al A - Cleared"},
        {"a draw above the chance clears", 7, 1, {8}, false, 0, "Al A - Cleared"},
        {"a draw at the chance upholds", 7, 1, {7, 5}, true, 3, "Al A - GUILTY, out 3 weeks"},  // 2.75
        {"2.5 weeks, d 1: 1.75", 7, 1, {1, 1}, true, 2, "Al A - GUILTY, out 2 weeks"},
        {"2.5 weeks, d 3: 2.25", 7, 1, {1, 3}, true, 2, "Al A - GUILTY, out 2 weeks"},
        {"2.5 weeks, d 10: 4", 7, 1, {1, 10}, true, 4, "Al A - GUILTY, out 4 weeks"},
        {"an average of 0 is a fine", 10, 2, {1, 10}, true, 0, "Al A - GUILTY (fine only)"},
    };
    for (const Case& c : cases) {
        Random random = Random::scripted({});
        for (int d : c.draws) random.script({drawOf(d)});
        const auto verdicts = decideCharges({charge("Al A", c.kind)}, twoKinds(), c.chance, random);
        ASSERT_EQ(verdicts.size(), 1u) << c.what;
        EXPECT_EQ(verdicts[0].guilty, c.guilty) << c.what;
        EXPECT_EQ(verdicts[0].weeks, c.weeks) << c.what;
        EXPECT_EQ(verdicts[0].line, c.line) << c.what;
        EXPECT_TRUE(random.scriptEmpty()) << c.what << ": draws left over";
    }
    // Halves go to the even number: 5 x 0.9 = 4.5 gives 4, 5 x 1.5 = 7.5 gives 8.
    EXPECT_EQ(suspensionWeeks(5.0f, 3), 4);
    EXPECT_EQ(suspensionWeeks(5.0f, 9), 8);
    // One week reads as one.
    EXPECT_EQ(verdictLine("Al A", true, 1), "Al A - GUILTY, out 1 week");
}

TEST(Tribunal, AKindMissingFromTheTableIsAClearMessageBeforeAnyDraw) {
    Random random = Random::scripted({});
    try {
        decideCharges({charge("Al A", 1), charge("Sam O'Brien", 7)}, twoKinds(), 7, random);
        FAIL() << "no error";
    } catch (const GameError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Sam O'Brien"), std::string::npos) << what;
        EXPECT_NE(what.find("report table"), std::string::npos) << what;
    }
}

TEST(Tribunal, EachChargeFillsTheNextPendingReportOfItsKind) {
    TeamListFile list = newTeamList();
    PlayerRecord p;
    p.name = "Sam O'Brien";
    p.available = -1;
    auto report = [](int weeks, int kind) {
        ReportEntry r;
        r.reportWeeks = static_cast<std::int16_t>(weeks);
        r.reportIndex = static_cast<std::int16_t>(kind);
        return r;
    };
    p.reports = {ReportEntry{}, report(2, 1), report(-1, 1), report(-1, 2), report(-1, 1)};
    list.players.push_back(p);

    Verdict cleared;
    ASSERT_TRUE(applyVerdict(list, charge("Sam O'Brien", 1), cleared));
    const PlayerRecord& after = list.players[1];
    EXPECT_EQ(after.reports[2].reportWeeks, 0);  // an old, served report is passed over
    EXPECT_EQ(after.available, -1);              // a cleared charge leaves him available
    Verdict fine{true, 0, ""};
    applyVerdict(list, charge("Sam O'Brien", 2), fine);
    EXPECT_EQ(after.reports[3].reportWeeks, 0);
    EXPECT_EQ(after.available, -1);
    Verdict out{true, 3, ""};
    applyVerdict(list, charge("Sam O'Brien", 1), out);
    EXPECT_EQ(after.reports[4].reportWeeks, 3);  // the second pending one of the kind
    EXPECT_EQ(after.available, 0);
    EXPECT_EQ(after.reports[1].reportWeeks, 2);
    EXPECT_FALSE(applyVerdict(list, charge("Nobody Here", 1), out));
}

TEST(TribunalHearing, ARoundIsHeardOnceWithItsRowsAndRosterTogether) {
    TribunalCareer c;
    c.settings.tribunalGuiltyChance = 10;
    c.state.simRestOfWeek = true;
    int shown = 0;
    HonourScreens screens;
    screens.tribunal = [&](WeekContext&, TribunalHearing&) { ++shown; };
    // Guilty both: 2.5 weeks with d 10 and d 1.
    c.random = Random::scripted({drawOf(1), drawOf(10), drawOf(1), drawOf(1)});
    checkTribunal(c.ctx, screens);
    EXPECT_EQ(shown, 0);  // heard without a window under a simulation
    EXPECT_EQ(c.results(), (std::vector<std::string>{"2 Guilty 4", "2 Guilty 2", "1 NA 0"}));
    TeamListFile list = readTeamList(nullptr, c.lists(), "Cats");
    EXPECT_EQ(list.players[1].reports.back().reportWeeks, 4);
    EXPECT_EQ(list.players[1].available, 0);
    EXPECT_EQ(list.players[2].reports.back().reportWeeks, 2);

    // Run again (the week's job resumed after a stop): nothing is drawn or changed.
    const auto bytes = c.cats();
    c.state.simRestOfWeek = false;
    checkTribunal(c.ctx, screens);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(c.results(), (std::vector<std::string>{"2 Guilty 4", "2 Guilty 2", "1 NA 0"}));
    EXPECT_EQ(c.cats(), bytes);
}

// A phase simulated whole does not stop at its first week for a round with
// no charges; a week played by hand still shows the quiet round.
TEST(TribunalHearing, AQuietRoundDoesNotStopAPhaseSimulatedWhole) {
    for (const bool whole : {true, false}) {
        TribunalCareer c;
        {
            Database data(c.ctx.seasonDataDb());
            data.exec("DELETE FROM Report");
        }
        c.state.simEntirePhase = whole;
        int shown = 0;
        HonourScreens screens;
        screens.tribunal = [&](WeekContext&, TribunalHearing&) { ++shown; };
        checkTribunal(c.ctx, screens);
        EXPECT_EQ(shown, whole ? 0 : 1) << (whole ? "simulated whole" : "by hand");
    }
}

// The week a whole phase's run opened last (its switches already reset for
// the new phase) hears its charges without the screen; the week "Sim Rest
// of Week" opened shows them.
TEST(TribunalHearing, AWholePhaseRunHearsItsLastRoundWithoutTheScreen) {
    for (const bool whole : {true, false}) {
        TribunalCareer c;
        c.settings.tribunalGuiltyChance = 0;
        c.random = Random::scripted({drawOf(1), drawOf(1)});
        c.state.simAdvanced = true;
        c.state.simAdvancedWhole = whole;
        int shown = 0;
        HonourScreens screens;
        screens.tribunal = [&](WeekContext&, TribunalHearing& h) {
            ++shown;
            h.hear();
        };
        checkTribunal(c.ctx, screens);
        EXPECT_EQ(shown, whole ? 0 : 1) << (whole ? "a whole phase" : "the rest of a week");
        EXPECT_EQ(c.results(), (std::vector<std::string>{"2 Cleared 0", "2 Cleared 0", "1 NA 0"}));
    }
}

// The pre-season's first week follows no round: no screen, nothing heard.
TEST(TribunalHearing, ThePreseasonsFirstWeekHasNoHearing) {
    TribunalCareer c;
    c.state.seasonPhase = SeasonPhase::Pre;
    c.state.currentRound = 1;
    int shown = 0;
    HonourScreens screens;
    screens.tribunal = [&](WeekContext&, TribunalHearing&) { ++shown; };
    const auto bytes = c.cats();
    checkTribunal(c.ctx, screens);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(c.results(), (std::vector<std::string>{"2 NA 0", "2 NA 0", "1 NA 0"}));
    EXPECT_EQ(c.cats(), bytes);
}

TEST(TribunalHearing, AFailedHearingStoresNothingAndIsHeardWholeLater) {
    TribunalCareer c;
    {
        Database data(c.ctx.seasonDataDb());
        c.charge(data, 2, "Tom Gone", 9);  // a kind the table does not hold
    }
    const auto bytes = c.cats();
    EXPECT_THROW(checkTribunal(c.ctx), GameError);
    EXPECT_EQ(c.results(), (std::vector<std::string>{"2 NA 0", "2 NA 0", "1 NA 0", "2 NA 0"}));
    EXPECT_EQ(c.cats(), bytes);

    // Mended, the whole round is heard.
    {
        Database data(c.ctx.seasonDataDb());
        data.exec("UPDATE Report SET reportIndex = 2 WHERE PlayerName = 'Tom Gone'");
    }
    c.settings.tribunalGuiltyChance = 0;
    c.random = Random::scripted({drawOf(1), drawOf(1), drawOf(1)});
    int shown = 0;
    HonourScreens screens;
    // A screen that closes without verdicts leaves none undecided.
    screens.tribunal = [&](WeekContext&, TribunalHearing& h) {
        ++shown;
        EXPECT_EQ(h.charges().size(), 3u);
        EXPECT_EQ(chargeLine(h.charges()[0]), "Cats: Sam O'Brien striking");
    };
    checkTribunal(c.ctx, screens);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(c.results(), (std::vector<std::string>{"2 Cleared 0", "2 Cleared 0", "1 NA 0", "2 Cleared 0"}));
    TeamListFile list = readTeamList(nullptr, c.lists(), "Cats");
    EXPECT_EQ(list.players[1].reports.back().reportWeeks, 0);
    EXPECT_EQ(list.players[1].available, -1);
}

}  // namespace
