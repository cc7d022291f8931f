// The week's training over a built career: which clubs train and which
// only heal, what lands in Plim and Injury, and a kill at any point of a
// club's step never counting it down or training it twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/PortalFixtures.h"
#include "career/portal/PortalViews.h"
#include "career/week/TrainingTasks.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "development/TrainingWeek.h"
#include "market/ContractRollOver.h"
#include "support/Draws.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

class TrainingWeekTest : public ::testing::Test {
protected:
    TrainingWeekTest() {
        built = test::copyPortalCareer(tmp.path());
        installGameTableFiles(tmp.path() / kDataFolder);
        const SeasonRecord r = readSeasonRecord(seasonRecordPath(built.careerRoot));
        week.rosterFolder = built.rosterPath;
        week.seasonDataDb = built.careerFolder / kDataFolder / kSeasonDataDb;
        week.seasonStatsDb = built.careerFolder / kDataFolder / kSeasonStatsDb;
        week.dataFolder = tmp.path() / kDataFolder;
        // Four of the career's clubs keep each pass short; each club's step
        // commits and syncs on its own.
        week.teamNames = {"", "Cats", "Lions", "Swans", "Tigers", ""};
        EXPECT_NE(std::find(r.teamNames->begin(), r.teamNames->end(), "Tigers"), r.teamNames->end());
        week.controlledTeam = "Cats";
        week.phase = SeasonPhase::Season;
        week.round = 3;
        week.weekDate = 44000;
        week.year = r.year;
        week.weekIndex = 30;
    }
    int clubCount() const {
        return static_cast<int>(std::count_if(week.teamNames.begin(), week.teamNames.end(),
                                              [](const std::string& c) { return !c.empty(); }));
    }
    // Gives the club's first player an injury of 100 days that heals.
    void injureFirst(const std::string& club) {
        TeamListFile list = readTeamList(nullptr, built.rosterPath, club);
        InjuryEntry e;
        e.injuryType = "Knee";
        e.injuryDate = week.weekDate - 30;
        e.injuryLength = 100;
        e.injuryLengthStart = 100;
        e.injuryEffect = 100;
        e.injuryIndex = 1;
        list.players[1].injuries = {InjuryEntry{}, e};
        list.players[1].injured = -1;
        writeTeamList(nullptr, built.rosterPath, club, list);
    }
    int firstLength(const std::string& club) const {
        return readTeamList(nullptr, built.rosterPath, club).players[1].injuries[1].injuryLength;
    }
    static std::vector<std::string> clubsWhere(const std::vector<ClubTrainingReport>& r, bool trained) {
        std::vector<std::string> out;
        for (const ClubTrainingReport& c : r) {
            if ((trained ? c.trained : c.countedDown)) out.push_back(c.club);
        }
        return out;
    }
    double plimSum() const {
        Database db(week.seasonStatsDb, OpenMode::ReadOnly);
        return db.scalar("SELECT SUM(r + bf + b + c + f + ff + k + nk) FROM Plim").toDouble();
    }

    test::TempDir tmp;
    BuiltCareer built;
    TrainingWeek week;
};

TEST_F(TrainingWeekTest, WeeksWithoutTrainingHealEveryClubOnceAndTrainNone) {
    const std::pair<SeasonPhase, const char*> weeks[] = {{SeasonPhase::Break, "Start of Break"},
                                                         {SeasonPhase::Off, "Christmas Break Week 1"},
                                                         {SeasonPhase::Off, "Christmas Break Week 2"}};
    injureFirst("Cats");
    const double plim = plimSum();
    int length = 100;
    for (const auto& [phase, event] : weeks) {
        week.phase = phase;
        week.weekEvent = event;
        ++week.weekIndex;
        Random r = Random::scripted({test::pct(1)});  // the user's knee heals 14 days
        const auto reports = ai_train(week, r);
        EXPECT_EQ(clubsWhere(reports, false).size(), static_cast<std::size_t>(clubCount())) << event;
        EXPECT_TRUE(clubsWhere(reports, true).empty()) << event;
        length -= 14;
        EXPECT_EQ(firstLength("Cats"), length) << event;
        // The week's second call (the Christmas weeks' training task after
        // their injury job) finds every club done and draws nothing.
        Random none = Random::scripted({});
        EXPECT_TRUE(ai_train(week, none).empty()) << event;
        EXPECT_EQ(firstLength("Cats"), length) << event;
    }
    EXPECT_DOUBLE_EQ(plimSum(), plim);
}

TEST_F(TrainingWeekTest, TheUsersClubIsLeftToTheScreenOnlyWhenNoSimulationRuns) {
    struct Case {
        SeasonPhase phase;
        bool inFinals, crazy, sim, screen;
    };
    const Case cases[] = {
        {SeasonPhase::Season, true, false, false, true}, {SeasonPhase::Season, true, true, false, false},
        {SeasonPhase::Season, true, false, true, false}, {SeasonPhase::Off, true, true, false, false},
        {SeasonPhase::Finals, true, false, false, true}, {SeasonPhase::Finals, false, false, false, false},
        {SeasonPhase::Finals, true, true, false, false},
    };
    Random random(3);
    for (const Case& c : cases) {
        week.phase = c.phase;
        week.crazySim = c.crazy;
        week.simRestOfWeek = c.sim;
        week.finalsTeams = {"", "Lions", c.inFinals ? "Cats" : "Swans"};
        ++week.weekIndex;
        EXPECT_EQ(trainedOnScreen(week, "Cats"), c.screen);
        const auto reports = ai_train(week, random);
        const auto cats =
            std::find_if(reports.begin(), reports.end(), [](const ClubTrainingReport& r) { return r.club == "Cats"; });
        // Left to the screen: not even counted down by the computer.
        EXPECT_EQ(cats == reports.end(), c.screen);
        if (cats != reports.end()) EXPECT_EQ(cats->trained, c.inFinals || c.phase != SeasonPhase::Finals);
        const auto trained = clubsWhere(reports, true);
        if (c.phase == SeasonPhase::Finals) {
            // Only the clubs still in the finals train; every club heals.
            std::vector<std::string> expected{"Lions"};
            if (!c.inFinals) expected.push_back("Swans");
            if (c.inFinals && !c.screen) expected.push_back("Cats");
            std::vector<std::string> got = trained;
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, expected);
            EXPECT_EQ(reports.size(), static_cast<std::size_t>(clubCount() - (c.screen ? 1 : 0)));
        } else {
            EXPECT_EQ(trained.size(), static_cast<std::size_t>(clubCount() - (c.screen ? 1 : 0)));
        }
    }
}

TEST_F(TrainingWeekTest, PlimRowsFollowTheRosterAndANewPlayerGetsARow) {
    TeamListFile lions = readTeamList(nullptr, built.rosterPath, "Lions");
    PlayerRecord newcomer = lions.players[1];
    newcomer.name = "Jo D'Arcy";
    newcomer.plimR = 3;
    lions.players.push_back(newcomer);
    writeTeamList(nullptr, built.rosterPath, "Lions", lions);
    week.simRestOfWeek = true;
    Random random(8);  // a draw that hurts both retired players when they train
    ai_train(week, random);

    Database db(week.seasonStatsDb, OpenMode::ReadOnly);
    for (const auto& [club, name] : {std::pair{"Cats", "Sam O'Brien"}, std::pair{"Lions", "Jo D'Arcy"}}) {
        const PlayerRecord p = readListPlayer(nullptr, built.rosterPath, club, name);
        ASSERT_EQ(p.name, name);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Plim WHERE Name = ?", {name}).toInt(), 1) << name;
        RecordSet row = db.query("SELECT * FROM Plim WHERE Name = ?", {name});
        EXPECT_FLOAT_EQ(static_cast<float>(row.getDouble("r")), p.plimR) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(row.getDouble("c")), p.plimC) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(row.getDouble("nk")), p.plimNK) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(row.getDouble("k")), p.plimK) << name;
    }
    // Sam O'Brien's centre points started at 12.5 and only grew.
    EXPECT_GE(readListPlayer(nullptr, built.rosterPath, "Cats", "Sam O'Brien").plimC, 12.5f);
}

TEST_F(TrainingWeekTest, AKillAtAnyPointOfTheStepNeverCountsAClubDownTwice) {
    week.phase = SeasonPhase::Break;
    const std::string victim = week.teamNames[3];
    for (TrainingPoint at : {TrainingPoint::Listed, TrainingPoint::Committed, TrainingPoint::FilesWritten}) {
        ++week.weekIndex;
        injureFirst(victim);
        week.hook = [at](TrainingPoint p) {
            if (p == at) throw Killed();
        };
        // Only the victim's knee draws: 14 days a week.
        Random r = Random::scripted({test::pct(1), test::pct(1)});
        EXPECT_THROW(ai_train(week, r), Killed);
        week.hook = nullptr;
        if (at == TrainingPoint::Committed) {
            // The databases hold the step; the rosters are written on load.
            EXPECT_EQ(firstLength(victim), 100);
            EXPECT_TRUE(finishPendingTraining(week.seasonDataDb, week.rosterFolder));
            EXPECT_EQ(firstLength(victim), 86);
        }
        const auto reports = ai_train(week, r);
        EXPECT_EQ(firstLength(victim), 86) << static_cast<int>(at);
        // Before the commit the step ran again with a fresh draw; after it
        // every club was passed over and nothing was drawn.
        EXPECT_EQ(r.scriptEmpty(), at == TrainingPoint::Listed) << static_cast<int>(at);
        EXPECT_EQ(reports.size(), at == TrainingPoint::Listed ? static_cast<std::size_t>(clubCount()) : 0u);
    }
}

// After the contract roll-over a club's list still holds, until the new
// season's lists, players it no longer has: those retired at the year end,
// seniors gone to the free agents and rookies out of contract.
TEST_F(TrainingWeekTest, PlayersTheClubNoLongerHasNeitherTrainNorGetHurtNorShowOnTheInjuryPanel) {
    // An off-season week where every session injures: of the Lions' and
    // Cats' players every other one is gone, by turns retired, a senior and
    // a rookie in the last year of his contract with nothing signed.
    week.phase = SeasonPhase::Off;
    week.round = 0;
    week.rules = {1, 1};
    std::set<std::string> retired;
    std::set<std::string> playing;
    std::map<std::string, const char*> lapsing;  // name: his list type
    int k = 0;
    for (const std::string club : {"Lions", "Cats"}) {
        TeamListFile list = readTeamList(nullptr, built.rosterPath, club);
        for (std::size_t j = 1; j < list.players.size(); ++j) {
            PlayerRecord& p = list.players[j];
            if (p.name.empty()) continue;
            if (k % 2 == 0) {
                playing.insert(p.name);
            } else if (k % 6 == 1) {
                retired.insert(p.name);
            } else {
                lapsing[p.name] = k % 6 == 3 ? "n" : "r";
            }
            ++k;
            p.injTend = 100;  // prone to every injury the session draws
        }
        writeTeamList(nullptr, built.rosterPath, club, list);
    }
    {
        Database db(week.seasonStatsDb);
        db.exec("UPDATE Ratings SET contract = 3");
        for (const std::string& name : retired) db.exec("UPDATE Ratings SET lineupType = 'ret' WHERE Name = ?", {name});
        for (const auto& [name, type] : lapsing) {
            db.exec("UPDATE Ratings SET lineupType = ?, contract = 1, PendingContract = 0 WHERE Name = ?",
                    {std::string(type), name});
        }
    }
    ASSERT_TRUE(advanceContracts(built.careerFolder, built.rosterPath, week.year));
    {
        Database db(week.seasonStatsDb, OpenMode::ReadOnly);
        for (const auto& [name, type] : lapsing) {
            const bool rookie = std::string(type) == "r";
            EXPECT_EQ(db.scalar("SELECT lineupType FROM Ratings WHERE Name = ?", {name}).toText(), rookie ? "cr" : "n");
            EXPECT_EQ(db.scalar("SELECT team = 'Extras' FROM Ratings WHERE Name = ?", {name}).toInt(), rookie ? 0 : 1)
                << name;
        }
        ASSERT_EQ(lapsing.size(), 2u);
    }
    for (const auto& [name, type] : lapsing) retired.insert(name);
    auto plimOf = [&](const std::string& name) {
        Database db(week.seasonStatsDb, OpenMode::ReadOnly);
        return db.scalar("SELECT r + bf + b + c + f + ff + k + nk FROM Plim WHERE Name = ?", {name}).toDouble();
    };
    auto rosterOf = [&](const std::string& name) {
        for (const std::string club : {"Lions", "Cats"}) {
            for (const PlayerRecord& p : readTeamList(nullptr, built.rosterPath, club).players) {
                if (p.name == name) return p;
            }
        }
        return PlayerRecord{};
    };
    // Entries past the blank one.
    auto injuriesOf = [&](const std::string& name) {
        const std::size_t n = rosterOf(name).injuries.size();
        return n == 0 ? n : n - 1;
    };
    std::map<std::string, double> plim;
    std::map<std::string, std::size_t> entries;
    for (const std::string& name : retired) {
        plim[name] = plimOf(name);
        entries[name] = injuriesOf(name);
    }
    for (const std::string& name : playing) {
        plim[name] = plimOf(name);
        entries[name] = injuriesOf(name);
    }

    // The computer's pass (the Lions), then the user's session (the Cats).
    Random random(8);  // a draw that hurts both retired players when they train
    ai_train(week, random);
    TrainingFile choices;
    choices.resize(readTeamList(nullptr, built.rosterPath, "Cats").players.size());
    trainUserClub(week, "Cats", choices, random);

    for (const std::string& name : retired) {
        EXPECT_DOUBLE_EQ(plimOf(name), plim[name]) << name << " trained";
        EXPECT_EQ(injuriesOf(name), entries[name]) << name << " was hurt";
    }
    for (const std::string& name : playing) EXPECT_GT(plimOf(name), plim[name]) << name << " did not train";
    Database data(week.seasonDataDb, OpenMode::ReadOnly);
    const Grid panel = injuryPanel(data, SeasonPhase::Off, 0);
    std::set<std::string> listed;
    for (const auto& row : panel.rows) listed.insert(row.at(0).text);
    for (const std::string& name : retired) EXPECT_EQ(listed.count(name), 0u) << name << " is on the injury panel";
    // The sessions did injure, and the panel lists whom they hurt.
    int hurt = 0;
    for (const std::string& name : playing) {
        if (injuriesOf(name) == entries[name]) continue;
        ++hurt;
        EXPECT_EQ(listed.count(name), 1u) << name;
    }
    EXPECT_GT(hurt, 0);
}

TEST_F(TrainingWeekTest, TheCareersTaskTableTrainsOnTheTaskAndHealsOnTheInjuryWeek) {
    WeekTaskTable taskTable = coreTasks();
    addTrainingTasks(taskTable);
    CareerState state;
    state.rosterPath = built.rosterPath;
    state.careerFolder = built.careerFolder;
    state.careerRoot = built.careerRoot;
    state.teamNames = week.teamNames;
    state.controlledTeam = "Cats";
    state.seasonPhase = SeasonPhase::Season;
    state.weekIndex = 30;
    state.seasonYear = week.year;
    state.weekDate = week.weekDate;
    state.crazySim = true;
    Settings settings;
    Random random(9);
    test::RecordingObserver observer;
    WeekContext ctx{state, tmp.path(), settings, random, observer};
    const double plim = plimSum();
    taskTable.tasks.at(Task::Training).computer(ctx);
    EXPECT_GT(plimSum(), plim);  // every club trained, the user's too under crazy sim
    injureFirst("Cats");
    state.seasonPhase = SeasonPhase::Break;
    state.weekIndex = 31;
    taskTable.jobs.at(Job::InjuryWeek)(ctx);
    const int healed = firstLength("Cats");
    EXPECT_LE(healed, 100);
    EXPECT_GE(healed, 86);
    // Once a week, however often it is called.
    taskTable.jobs.at(Job::InjuryWeek)(ctx);
    taskTable.tasks.at(Task::Training).computer(ctx);
    EXPECT_EQ(firstLength("Cats"), healed);
}

}  // namespace
