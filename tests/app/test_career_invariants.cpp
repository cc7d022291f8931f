// The career checker finds each kind of fault it is there for, and nothing
// in a career just made.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/SeasonCycleFixture.h"
#include "market/Draft.h"
#include "market/DraftFile.h"
#include "matchday/LineupFiles.h"
#include "support/CareerInvariants.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// The Cats' players by name, as the career's ratings hold them.
std::vector<std::string> catsOf(const fs::path& root) {
    std::vector<std::string> cats;
    Database stats(root / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    for (RecordSet rs = stats.query("SELECT Name FROM Ratings WHERE Team = 'Cats' ORDER BY Name"); !rs.eof();
         rs.moveNext())
        cats.push_back(rs.getText("Name"));
    return cats;
}

bool mentions(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(CareerInvariants, FindsEachFaultInACareer) {
    CycleCareer c(true);
    const std::vector<std::string> clean = checkCareerInvariants(c.root);
    EXPECT_TRUE(clean.empty()) << clean.front();

    const fs::path lists = c.root / kCurrentFolder / kListsFolder;
    const std::string cat = readTeamList(nullptr, lists, "Cats").players[1].name;
    // Closes the season on paper: the live season becomes an archive.
    const auto archived = [&](const fs::path& root) {
        SeasonRecord r = readSeasonRecord(seasonRecordPath(root));
        fs::create_directories(root / kHistoryFolder);
        fs::copy_file(root / kCurrentFolder / kDataFolder / kSeasonDataDb, root / kHistoryFolder / yearDataDb(r.year));
        fs::copy_file(root / kCurrentFolder / kDataFolder / kSeasonStatsDb, root / kHistoryFolder / yearDb(r.year));
        ++r.year;
        ++r.seasonNumber;
        writeSeasonRecord(seasonRecordPath(root), r);
        return root / kHistoryFolder;
    };
    struct Case {
        const char* fault;
        std::function<void(const fs::path& root)> harm;
    };
    const std::vector<Case> cases = {
        {"2 times",
         [&](const fs::path& root) {
             Database(root / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                 .exec("INSERT INTO Ratings SELECT * FROM Ratings WHERE Name = ?", {cat});
         }},
        {"not the club's in Ratings",
         [&](const fs::path& root) {
             Database(root / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                 .exec("UPDATE Ratings SET Team = 'Swans' WHERE Name = ?", {cat});
         }},
        {"not a whole number in impr_k",
         [&](const fs::path& root) {
             Database(root / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                 .exec("UPDATE Ratings SET impr_k = 0.3 WHERE Name = ?", {cat});
         }},
        {"twice in the line-up",
         [&](const fs::path& root) {
             const fs::path l = root / kCurrentFolder / kListsFolder;
             LineupFile lineup = readCurrentLineup(l, "Cats");
             lineup.names[5] = lineup.names[4];
             std::vector<std::string> lines = {lineup.title};
             lines.insert(lines.end(), lineup.names.begin(), lineup.names.end());
             std::ofstream(clubFilePath(l, "Cats", clubCurrent22File("Cats")), std::ios::binary) << lineupText(lines);
         }},
        {"do not add up",
         [&](const fs::path& root) {
             Database(archived(root) / yearDataDb(c.firstYear))
                 .exec("UPDATE LadderNormal SET Wins = Wins + 1 WHERE TeamName = 'Cats'");
         }},
        {"goals, the results hold",
         [&](const fs::path& root) {
             Database(archived(root) / yearDb(c.firstYear))
                 .exec("UPDATE AllPlayerStats SET goals = 3 WHERE Name = ?", {cat});
         }},
    };
    for (const Case& k : cases) {
        const fs::path copy = c.tmp.path() / "harmed";
        fs::remove_all(copy);
        fs::copy(c.root, copy, fs::copy_options::recursive);
        k.harm(copy);
        const std::vector<std::string> faults = checkCareerInvariants(copy);
        EXPECT_GT(faults.size(), clean.size()) << k.fault;
        EXPECT_TRUE(mentions(faults, k.fault))
            << k.fault << "; found " << (faults.empty() ? "nothing" : faults.front());
    }
}

// The contracts a club chose that end with this season may pass the cap by
// the re-signing margin and one more salary, and by the drafts' fixed
// salaries on top, but no further.
TEST(CareerInvariants, APayrollPassesTheCapOnlyAsFarAsTheRulesLet) {
    CycleCareer c(true);
    const int year = readSeasonRecord(seasonRecordPath(c.root)).year;
    const std::vector<std::string> cats = catsOf(c.root);
    ASSERT_GE(cats.size(), 20u);

    struct Case {
        const char* what;
        double last;            // the 18th salary; 17 more at 400,000 each
        const char* draftClub;  // the club the draft file names for two on 50,000
        bool over;
    };
    // 17 x 400,000 + 100,000 is the cap, the margin and the highest salary.
    const Case cases[] = {
        {"just inside what re-signing allows", 99999, nullptr, false},
        {"at what re-signing allows", 100000, nullptr, true},
        {"draftees on top", 99999, "Cats", false},
        {"draftees of another club count", 99999, "Swans", true},
    };
    for (const Case& k : cases) {
        const fs::path copy = c.tmp.path() / "payroll";
        fs::remove_all(copy);
        fs::copy(c.root, copy, fs::copy_options::recursive);
        {
            Database stats(copy / kCurrentFolder / kDataFolder / kSeasonStatsDb);
            stats.exec("UPDATE Ratings SET Salary = 0 WHERE Team = 'Cats'");
            for (std::size_t i = 0; i < 20; ++i) {
                const double salary = i < 17 ? 400000 : i == 17 ? k.last : k.draftClub ? 50000 : 0;
                stats.exec("UPDATE Ratings SET Salary = ?, Contract = 1, LineupType = 'n' WHERE Name = ?",
                           {salary, cats[i]});
            }
        }
        if (k.draftClub) {
            DraftFile d = resetDraftFile(static_cast<int>(leagueClubs().size()) + 1);
            (*d.pickedNames)[1] = cats[18];
            (*d.pickedTeams)[1] = k.draftClub;
            (*d.pickedNames)[2] = cats[19];
            (*d.pickedTeams)[2] = k.draftClub;
            fs::create_directories(copy / kHistoryFolder);
            writeDraftFile(draftHistoryPath(copy, year, DraftKind::National), d);
        }
        const std::vector<std::string> faults = checkCareerInvariants(copy);
        EXPECT_EQ(mentions(faults, "Cats: payroll"), k.over) << k.what;
        EXPECT_FALSE(mentions(faults, "Swans: payroll")) << k.what;
    }
}

// A re-signing is tested against the last season of its contract only, so
// contracts that end in different seasons may together take a payroll well
// past the cap (a club of a ten-season run stood at 7,260,000 so, each
// season's contracts within the rule); those that end in one season,
// running or still pending, may not.
TEST(CareerInvariants, APayrollIsHeldSeasonBySeasonWhereItsContractsEnd) {
    CycleCareer c(true);
    const std::vector<std::string> cats = catsOf(c.root);
    ASSERT_GE(cats.size(), 20u);

    struct Contract {
        int players;
        int seasons;  // left, this one counted
        double salary;
        int pending = 0;  // seasons signed on after it
        double pendingSalary = 0;
    };
    struct Case {
        const char* what;
        std::vector<Contract> contracts;
        bool over;
    };
    const Case cases[] = {
        // 3,510,000 ends with this season, 2,310,000 with the next, and so
        // on: 7,200,000 in all.
        {"spread over five seasons",
         {{9, 1, 390000}, {6, 2, 385000}, {2, 3, 375000}, {1, 4, 360000}, {1, 5, 260000}},
         false},
        {"just inside what re-signing allows next season", {{17, 2, 400000}, {1, 2, 99999}}, false},
        {"at what re-signing allows next season", {{17, 2, 400000}, {1, 2, 100000}}, true},
        // This season's payroll is 4,400,000; next season's 6,900,000 all
        // ends with it.
        {"pending contracts ending with running ones",
         {{9, 2, 400000}, {8, 1, 100000, 1, 400000}, {1, 1, 0, 1, 100000}},
         true},
        {"pending contracts ending later than running ones",
         {{9, 2, 400000}, {8, 1, 100000, 2, 400000}, {1, 1, 0, 2, 100000}},
         false},
    };
    for (const Case& k : cases) {
        const fs::path copy = c.tmp.path() / "payroll";
        fs::remove_all(copy);
        fs::copy(c.root, copy, fs::copy_options::recursive);
        {
            Database stats(copy / kCurrentFolder / kDataFolder / kSeasonStatsDb);
            stats.exec("UPDATE Ratings SET Salary = 0, PendingContract = 0, PendingSalary = 0 WHERE Team = 'Cats'");
            std::size_t i = 0;
            for (const Contract& con : k.contracts) {
                for (int n = 0; n < con.players; ++n, ++i) {
                    ASSERT_LT(i, cats.size());
                    stats.exec(
                        "UPDATE Ratings SET Contract = ?, Salary = ?, PendingContract = ?, PendingSalary = ?, "
                        "LineupType = 'n' WHERE Name = ?",
                        {con.seasons, con.salary, con.pending, con.pendingSalary, cats[i]});
                }
            }
        }
        const std::vector<std::string> faults = checkCareerInvariants(copy);
        EXPECT_EQ(mentions(faults, "Cats: payroll"), k.over) << k.what;
    }
}

// The year end makes every veteran a normal player again: through the
// Break and Off weeks a club may carry them on its current list, from the
// pre-season on it holds 38 at most. After the drafts the league holds
// rookies.
TEST(CareerInvariants, TheListRulesFollowTheWeek) {
    CycleCareer c(true);
    const SeasonRecord start = readSeasonRecord(seasonRecordPath(c.root));
    const auto weekOfPhase = [&](SeasonPhase phase) {
        for (int w = 1; w <= kCalendarWeeks; ++w)
            if (start.calendar.weekPhases[static_cast<std::size_t>(w)] == phase) return w;
        return 0;
    };
    struct Case {
        const char* what;
        int current;  // the Cats' current list, veterans and rookies aside
        SeasonPhase phase;
        int seasonNumber;
        bool rookies;          // the league keeps its rookies
        const char* fault;     // nullptr: none of the list's
        bool drafted = false;  // one of the current list from this year's pre-season draft
    };
    const Case cases[] = {
        {"38 in the season", 38, SeasonPhase::Season, 1, true, nullptr},
        {"39 in the pre-season", 39, SeasonPhase::Pre, 1, true, "39 on the current list"},
        {"39 traded for, none drafted", 39, SeasonPhase::Pre, 2, true, nullptr},
        {"39 with one drafted onto it", 39, SeasonPhase::Pre, 2, true, "39 on the current list", true},
        {"39 in the Break", 39, SeasonPhase::Break, 2, true, nullptr},
        {"40 in the Off weeks", 40, SeasonPhase::Off, 2, true, nullptr},
        {"41 in the Break", 41, SeasonPhase::Break, 2, true, "41 on the current list"},
        {"no rookies after the drafts", 38, SeasonPhase::Season, 2, false, "no rookies"},
        {"no rookies in a first season", 38, SeasonPhase::Season, 1, false, nullptr},
    };
    for (const Case& k : cases) {
        const fs::path copy = c.tmp.path() / "lists";
        fs::remove_all(copy);
        fs::copy(c.root, copy, fs::copy_options::recursive);
        {
            Database stats(copy / kCurrentFolder / kDataFolder / kSeasonStatsDb);
            stats.exec("UPDATE Ratings SET LineupType = 'n', Contract = 2 WHERE Team = 'Cats'");
            stats.exec(
                "UPDATE Ratings SET LineupType = 'r' WHERE Team = 'Cats' AND Name NOT IN "
                "(SELECT Name FROM Ratings WHERE Team = 'Cats' ORDER BY Name LIMIT ?)",
                {k.current});
            if (!k.rookies) stats.exec("UPDATE Ratings SET Contract = 0 WHERE LineupType = 'r'");
            if (k.drafted) {
                DraftFile draft;
                draft.pickedNames = std::vector<std::string>{
                    stats.scalar("SELECT Name FROM Ratings WHERE Team = 'Cats' AND LineupType = 'n' LIMIT 1").toText()};
                draft.pickedTeams = std::vector<std::string>{"Cats"};
                writeDraftFile(draftHistoryPath(copy, start.year, DraftKind::Preseason), draft);
            }
        }
        editSeasonRecord(copy, [&](SeasonRecord& r) {
            r.weekIndex = static_cast<std::int16_t>(weekOfPhase(k.phase));
            r.seasonNumber = static_cast<std::int16_t>(k.seasonNumber);
        });
        const std::vector<std::string> faults = checkCareerInvariants(copy);
        if (k.fault) {
            EXPECT_TRUE(mentions(faults, k.fault))
                << k.what << "; found " << (faults.empty() ? "nothing" : faults.front());
        } else {
            EXPECT_FALSE(mentions(faults, "on the current list") || mentions(faults, "no rookies"))
                << k.what << ": " << faults.front();
        }
    }
}

}  // namespace
