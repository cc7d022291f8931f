/*
 * Plays one hidden match with injuries and reports switched on and checks the match state it
 * leaves, then checks that both incident hooks take their tables from files. The engine gets the
 * hooks as pointers, and the test reads their results afterwards from the player records and
 * slots. The table test drives the hooks directly: it writes the files, calls onSetup and compares
 * the loaded tables with the written ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "ResultsFixture.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "match/analysis/MatchEventLog.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/ZoneLists.h"
#include "match/results/MatchInjuries.h"
#include "match/results/MatchReports.h"
#include "support/TempDir.h"
#include "tables/GameTableError.h"

namespace quendara {
namespace {

TEST(HiddenMatchIncidents, InjuriesAndReportsHappenAndTheSidesStayWhole) {
    Settings config = test::factoryConfig();
    // The counts at the end must all be above zero, so these chances and the tendencies of the
    // line-up entries are set here instead of being left to the factory settings and the fixture.
    config.injuryChance = 40;
    config.reportTendency = 40;
    const OvalOutline outline = test::ovalOutline();
    InjuryTable injuryTable;
    injuryTable.kinds.push_back({90, true, "hamstring strain", 2, 17});
    injuryTable.kinds.push_back({60, true, "corked thigh", 1, 5});
    ReportTable reportTable;
    reportTable.kinds.push_back({50, "striking", 1.5f, 2});
    reportTable.kinds.push_back({20, "melee involvement", 0.3f, 4});
    reportTable.kinds.push_back({8, "abusive language towards an umpire", 1, 1});

    MatchState s;
    test::loadFixtureMatch(s, config, MatchStage::Season, 20);
    s.injuriesOn = true;
    s.reportsOn = true;
    s.matchDate = oleFromYmd(2021, 5, 1);
    for (TeamState& t : s.teams) {
        for (int e = 0; e < kLineupSlots; ++e) {
            t.player(e).injTend = 60;
            t.player(e).repTend = 50;
        }
    }
    MatchInjuries injuries(injuryTable);
    MatchReports reports(reportTable);
    MatchEventLog log;
    Random random(11);
    NullObserver observer;
    MatchEngine engine(s, random, observer, config, outline, MatchHooks{nullptr, &injuries, &reports, &log},
                       test::standin::table());
    engine.setupGame();
    ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime);

    int injured = 0;
    int benched = 0;
    int charged = 0;
    for (Side side : {Side::Team1, Side::Team2}) {
        const TeamState& t = s.team(side);
        // The set drops duplicates, so its size equals the number of field slots only if no entry
        // stands in two slots at once.
        std::set<int> onField;
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            ASSERT_GE(t.slotEntry(slot), 0);
            onField.insert(*t.slotEntry(slot));
        }
        EXPECT_EQ(onField.size(), static_cast<std::size_t>(kFieldSlots));
        for (int k = 0; k < 4; ++k) {
            if (t.benchInjuryMarked[static_cast<std::size_t>(k)]) {
                EXPECT_EQ(t.player(*t.slotEntry(kFirstInterSlot + k)).available, 0);
            }
        }
        for (int e = 0; e < kLineupSlots; ++e) {
            const PlayerRecord& p = t.player(e);
            // Element 0 is in the list before anything happens, so real injuries start at index 1.
            // The date keeps out entries from before this match.
            for (std::size_t i = 1; i < p.injuries.size(); ++i) injured += p.injuries[i].injuryDate == s.matchDate;
            // Only a positive length counts here: a blood rule (-2) or a minor knock (-1) may send
            // a player off without making him benched in this sense.
            if (p.injuries.size() > 1 && p.injuries.back().injuryLength > 0 && !onGround(s, side, e)) ++benched;
            charged += static_cast<int>(p.reports.size()) - 1;
        }
    }
    EXPECT_GT(injured, 0);
    EXPECT_GT(benched, 0);
    EXPECT_GT(charged, 0);
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

// Read at every set-up, or kept in the career's store and read again only
// when the file changes: either way a table changed in the editor counts
// from the next match.
TEST(IncidentTables, ReadAtEveryMatchSetUp) {
    CareerStore career;
    for (CareerStore* store : {static_cast<CareerStore*>(nullptr), &career}) {
        SCOPED_TRACE(store != nullptr ? "kept in the store" : "read each match");
        // Each pass starts with an empty folder, so the first set-up of both hooks has no table
        // file to read and must throw.
        test::TempDir data;
        test::ResultsMatch m;
        MatchInjuries injuries(data.path(), store);
        MatchReports reports(data.path(), store);
        EXPECT_THROW(injuries.onSetup(m.ctx), GameTableError);
        EXPECT_THROW(reports.onSetup(m.ctx), GameTableError);

        InjuryTable it;
        it.kinds.push_back({50, true, "calf strain", 2, 14});
        ReportTable rt;
        rt.kinds.push_back({50, "striking", 1.5f, 2});
        writeInjuryFile(data.path() / kInjuriesFile, it);
        writeReportFile(data.path() / kReportsFile, rt);
        // These are the same hook objects that just threw, so a failed set-up must leave them able
        // to load once the files exist.
        injuries.onSetup(m.ctx);
        reports.onSetup(m.ctx);
        EXPECT_EQ(injuries.table(), it);
        EXPECT_EQ(reports.table(), rt);

        // changed in the editor: the next match plays with the new table
        it.kinds.push_back({20, false, "concussion", 1, 12});
        writeInjuryFile(data.path() / kInjuriesFile, it);
        injuries.onSetup(m.ctx);
        EXPECT_EQ(injuries.table(), it);
    }
}

}  // namespace
}  // namespace quendara
