/*
 * Builds a small career on disk, with two databases, a roster file and a name list for each club,
 * and runs the upkeep functions on it. The fixture's helpers write the inputs, the function under
 * test opens the same folders itself, and the results are read back from the files and tables.
 * Syncing joins three sources: the name list says who stays, the Ratings table says on what terms,
 * and the roster file is rewritten from both. The other tests cover player counts, veteran names,
 * the order for re-signing and counting files by pattern.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "market/ResignPriority.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;
namespace fs = std::filesystem;

namespace {

// A roster record filled with stale values on purpose. The votes 12, number 44, mood 1, injured -1
// and available 0 differ from what a sync is expected to write, so a field that was skipped still
// shows its old value, and one that should be left alone can be recognised.
PlayerRecord player(const std::string& name, const std::string& type, std::int16_t contract = 2) {
    PlayerRecord p;
    p.name = name;
    p.firstName = name.substr(0, name.find(' '));
    p.surname = name.substr(name.find(' ') + 1);
    p.lineupType = type;
    p.contract = contract;
    p.salary = 100000;
    p.clubVotes = 12;
    p.onInjuredList = -1;
    p.available = 0;
    p.mood = 1;
    p.pno = 44;
    return p;
}

// Rows are written as positional lists, so the order of the fields matters: team, name, type,
// number, contract, pending contract, then the two salaries, debut and birth date. Trailing fields
// may be left out and take their defaults.
struct RatingsRow {
    std::string team, name, type;
    int pno = 0, contract = 0, pending = 0;
    double salary = 0, pendingSalary = 0;
    int debut = 0;
    std::string dob = "1995-06-01";
};

// A career with two clubs: its databases, roster files and name lists.
class UpkeepTest : public ::testing::Test {
protected:
    // Creates both databases with their tables and closes them again, so each helper and the code
    // under test can open them afresh. The roster folder is not made here but by writeClub.
    UpkeepTest() : career(tmp.path() / "current"), roster(career / "lists") {
        fs::create_directories(career / "data");
        Database stats(career / "data" / "seasonStats.mdb", OpenMode::Create);
        schema::createSeasonStatsDb(stats);
        Database data(career / "data" / "seasonData.mdb", OpenMode::Create);
        schema::createSeasonDataDb(data);
    }

    // Opens its own connection and closes it on return, leaving none open when the sync starts.
    // Values are bound as parameters, so the apostrophe in O'Brien needs no care.
    void addRatings(const RatingsRow& r) {
        Database db(career / "data" / "seasonStats.mdb");
        db.exec(
            "INSERT INTO Ratings (team, Name, lineupType, pno, contract, PendingContract, Salary, pendingSalary, "
            "Debut, DOB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {r.team, r.name, r.type, r.pno, r.contract, r.pending, r.salary, r.pendingSalary, r.debut, r.dob});
    }
    void addInjury(const std::string& name, const std::string& team) {
        Database db(career / "data" / "seasonData.mdb");
        db.exec("INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType) VALUES ('Season', 3, ?, ?, 'knee')",
                {name, team});
    }
    int injuriesOf(const std::string& name) {
        Database db(career / "data" / "seasonData.mdb");
        return db.scalar("SELECT COUNT(*) FROM Injury WHERE PlayerName = ?", {name}).toInt();
    }
    // Players and names are given apart because their difference is what the sync acts on: someone
    // in the players but not in the names has left the club. A new team list already holds a blank
    // record at index 0, so the players start at 1. The folder must exist before either file is
    // written.
    void writeClub(const std::string& club, std::vector<PlayerRecord> players, const std::vector<std::string>& names) {
        fs::create_directories(roster / club);
        TeamListFile list = newTeamList();
        for (auto& p : players) {
            p.team = club;
            list.players.push_back(std::move(p));
        }
        writeTeamList(nullptr, roster, club, list);
        writeNames(club, names);
    }
    // One name to a line with CR LF endings, in binary mode so they are stored as written. Called
    // alone, it replaces only the name list and leaves the roster file.
    void writeNames(const std::string& club, const std::vector<std::string>& names) {
        std::ofstream out(roster / club / (club + ".txt"), std::ios::binary);
        for (const auto& n : names) out << n << "\r\n";
    }
    std::vector<std::string> namesIn(const std::string& club) {
        std::vector<std::string> names;
        const TeamListFile list = readTeamList(nullptr, roster, club);
        // Starts at 1 to pass over the blank record.
        for (std::size_t i = 1; i < list.players.size(); ++i) names.push_back(list.players[i].name);
        return names;
    }

    // Must stay the first member: career and roster are built from its path, and members are
    // initialised in the order they are declared.
    TempDir tmp;
    fs::path career;
    fs::path roster;
    // The blank names at both ends have no folder or files, so the sync has to pass over them to
    // succeed.
    const std::vector<std::string> clubs{"", "Cats", "Swans", ""};
};

TEST_F(UpkeepTest, SyncKeepsListedPlayersAndTakesTheirRatings) {
    addRatings({"Cats", "Tom Hardy", "n", 9, 3, 0, 300000});
    addRatings({"Cats", "Sam O'Brien", "n", 7, 1, 0, 220000});
    addRatings({"Cats", "Ivan Vale", "r", 12, 2, 0, 90000});
    addRatings({"Swans", "Pat Jones", "v", 3, 1, 2, 150000, 180000});
    // Gone Away is in the roster but not in the names, so he is the leaver. The name list has
    // another order than the roster, which shows whose order the result keeps.
    writeClub("Cats",
              {player("Tom Hardy", "in", 2), player("Gone Away", "n"), player("Sam O'Brien", "n", 4),
               player("Ivan Vale", "iv")},
              {"Sam O'Brien", "Tom Hardy", "Ivan Vale"});
    // No Row is listed but has no Ratings row, while Left Swan is a leaver.
    writeClub("Swans", {player("Pat Jones", "n"), player("No Row", "n"), player("Left Swan", "v")},
              {"Pat Jones", "No Row"});
    addInjury("Gone Away", "Cats");
    addInjury("Left Swan", "Swans");
    // The counterpart to the two leavers: a player who stays keeps his injury row.
    addInjury("Sam O'Brien", "Cats");

    syncTeamLists(career, roster, clubs);

    // Leavers are gone from the file and from the Injury table; order kept.
    EXPECT_EQ(namesIn("Cats"), (std::vector<std::string>{"Tom Hardy", "Sam O'Brien", "Ivan Vale"}));
    EXPECT_EQ(namesIn("Swans"), (std::vector<std::string>{"Pat Jones", "No Row"}));
    EXPECT_EQ(injuriesOf("Gone Away"), 0);
    EXPECT_EQ(injuriesOf("Left Swan"), 0);
    EXPECT_EQ(injuriesOf("Sam O'Brien"), 1);

    const TeamListFile cats = readTeamList(nullptr, roster, "Cats");
    // The blank record at index 0 must survive the rewrite, since every reader counts on players
    // starting at 1.
    EXPECT_TRUE(cats.players[0].name.empty());

    // "in": list type and contract from Ratings, back on the list.
    const PlayerRecord& tom = cats.players[1];
    EXPECT_EQ(tom.lineupType, "n");
    EXPECT_EQ(tom.available, -1);
    EXPECT_EQ(tom.onInjuredList, 0);
    EXPECT_EQ(tom.contract, 3);
    EXPECT_DOUBLE_EQ(tom.salary, 300000);
    EXPECT_EQ(tom.pno, 9);
    // Club votes go from 12 back to 0.
    EXPECT_EQ(tom.clubVotes, 0);
    EXPECT_EQ(tom.mood, 4);

    // Any other type: the contract comes over and sets the mood.
    const PlayerRecord& sam = cats.players[2];
    EXPECT_EQ(sam.contract, 1);
    EXPECT_DOUBLE_EQ(sam.salary, 220000);
    // One year left and nothing pending gives mood 3, where Tom's three years gave 4.
    EXPECT_EQ(sam.mood, 3);
    EXPECT_EQ(sam.pno, 7);
    EXPECT_EQ(sam.available, -1);

    // "iv" with a rookie-list row becomes "r".
    EXPECT_EQ(cats.players[3].lineupType, "r");

    const TeamListFile swans = readTeamList(nullptr, roster, "Swans");
    const PlayerRecord& pat = swans.players[1];
    EXPECT_EQ(pat.lineupType, "v");
    EXPECT_EQ(pat.pendingContract, 2);
    EXPECT_DOUBLE_EQ(pat.pendingSalary, 180000);
    // A pending contract gives mood 6, although only one year is left on the current one.
    EXPECT_EQ(pat.mood, 6);
    // Without a Ratings row only the club votes change.
    const PlayerRecord& noRow = swans.players[2];
    EXPECT_EQ(noRow.clubVotes, 0);
    // These are the values from player(), so without a row to take them from the sync kept the old
    // ones.
    EXPECT_EQ(noRow.available, 0);
    EXPECT_EQ(noRow.onInjuredList, -1);
    EXPECT_EQ(noRow.pno, 44);
}

// Whatever his roster type, injured or a promoted rookie among them, a
// listed player's contract is the database's: a stale one would show the
// contract screens a deal that is not there, and lose him at the next
// roll-over.
TEST_F(UpkeepTest, EveryRosterTypeTakesItsContractFromRatings) {
    const std::vector<std::string> types = {"n", "v", "r", "in", "iv", "pr"};
    std::vector<PlayerRecord> players;
    std::vector<std::string> names;
    for (const std::string& type : types) {
        const std::string name = "Player " + type;
        addRatings({"Cats", name, "r", 5, 1, 1, 104000, 110000});
        // Every contract field starts out different from the database's 1, 104000, 1 and 110000,
        // so a field that was not copied cannot pass by chance.
        PlayerRecord stale = player(name, type, 2);
        stale.salary = 0;
        stale.pendingContract = 0;
        stale.pendingSalary = 0;
        players.push_back(stale);
        names.push_back(name);
    }
    writeClub("Cats", players, names);
    // Swans has no players but still needs its files, because a club without a name list makes the
    // whole sync throw.
    writeClub("Swans", {}, {});
    syncTeamLists(career, roster, clubs);
    const TeamListFile cats = readTeamList(nullptr, roster, "Cats");
    // One more than the types because of the blank record. It is an ASSERT since the loop below
    // indexes by this size.
    ASSERT_EQ(cats.players.size(), types.size() + 1);
    for (std::size_t i = 0; i < types.size(); ++i) {
        const PlayerRecord& p = cats.players[i + 1];
        EXPECT_EQ(p.contract, 1) << types[i];
        EXPECT_DOUBLE_EQ(p.salary, 104000) << types[i];
        EXPECT_EQ(p.pendingContract, 1) << types[i];
        EXPECT_DOUBLE_EQ(p.pendingSalary, 110000) << types[i];
        EXPECT_EQ(p.mood, 6) << types[i];
        // Whatever type the file had, the type in the Ratings row wins.
        EXPECT_EQ(p.lineupType, "r") << types[i];
    }
}

TEST_F(UpkeepTest, MoodFollowsTheContractLeft) {
    struct Case {
        int contract, pending, mood;
    };
    // Contract, pending and the mood expected: one year left gives 3, more gives 4, and a pending
    // deal or no contract at all gives 6.
    const std::vector<Case> cases = {{1, 0, 3}, {3, 0, 4}, {1, 2, 6}, {0, 0, 6}};
    std::vector<PlayerRecord> players;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Player N" + std::to_string(i);
        addRatings({"Cats", name, "n", 1, cases[i].contract, cases[i].pending});
        players.push_back(player(name, "n"));
        names.push_back(name);
    }
    writeClub("Cats", players, names);
    writeClub("Swans", {}, {});
    syncTeamLists(career, roster, clubs);
    const TeamListFile cats = readTeamList(nullptr, roster, "Cats");
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cats.players[i + 1].mood, cases[i].mood) << "contract " << cases[i].contract;
}

// Cats comes first and would lose a player, while the fault lies in Swans. Nothing may be written
// or deleted until every club has been read, or Cats would already be changed when the exception
// comes.
TEST_F(UpkeepTest, AFailingClubLeavesEveryRosterAsItWas) {
    writeClub("Cats", {player("Tom Hardy", "n"), player("Gone Away", "n")}, {"Tom Hardy"});
    addInjury("Gone Away", "Cats");
    fs::create_directories(roster / "Swans");
    writeTeamList(nullptr, roster, "Swans", newTeamList());  // but no name list

    const auto before = readFileBytes(roster / "Cats" / "Cats_List.qzp");
    EXPECT_THROW(syncTeamLists(career, roster, clubs), RecordFileError);
    EXPECT_EQ(readFileBytes(roster / "Cats" / "Cats_List.qzp"), before);
    // The leaver's injury row stays too, so the database change waits for the same point as the
    // files.
    EXPECT_EQ(injuriesOf("Gone Away"), 1);

    // More than 200 names is refused the same way.
    writeNames("Swans", std::vector<std::string>(201, "Some One"));
    // Swans has a name list by now, so this time the refusal comes from the 201st name.
    EXPECT_THROW(syncTeamLists(career, roster, clubs), RecordFileError);
    EXPECT_EQ(readFileBytes(roster / "Cats" / "Cats_List.qzp"), before);
}

// This season counts those with a contract of at least 1, which leaves out H, and takes neither
// "cr" nor "ret". Next season needs two years or a pending deal: A drops out with one year and E
// stays through his pending one. D, a "cr" with two years, counts only for next season.
TEST_F(UpkeepTest, CountsByListAndSeason) {
    addRatings({"Cats", "A One", "n", 1, 1, 0});
    addRatings({"Cats", "B Two", "n", 2, 3, 0});
    addRatings({"Cats", "C Three", "cr", 3, 1, 0});
    addRatings({"Cats", "D Four", "cr", 4, 2, 0});
    addRatings({"Cats", "E Five", "r", 5, 1, 1});
    addRatings({"Cats", "F Six", "v", 6, 2, 0});
    addRatings({"Cats", "G Seven", "ret", 7, 2, 0});
    addRatings({"Cats", "H Eight", "n", 8, 0, 0});
    addRatings({"Swans", "I Nine", "n", 9, 4, 0});

    struct Case {
        const char* what;
        // The three functions share one signature, so a single table can drive them all.
        int (*count)(const fs::path&, std::string_view, bool);
        bool thisSeason;
        int expected;
    };
    const std::vector<Case> cases = {
        {"list, this season", countListPlayers, true, 4},    // A B E F
        {"list, next season", countListPlayers, false, 4},   // B D E F
        {"rookies, this season", countRookies, true, 1},     // E
        {"rookies, next season", countRookies, false, 1},    // E (pending)
        {"veterans, this season", countVeterans, true, 1},   // F
        {"veterans, next season", countVeterans, false, 1},  // F
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count(career, "Cats", c.thisSeason), c.expected) << c.what;
        // A club without any row counts as 0 and is not an error.
        EXPECT_EQ(c.count(career, "Lions", c.thisSeason), 0) << c.what;
    }
}

// Each rejected player fails on a single point: birth year, debut year, the "ret" type, no debut,
// or another club. For 2020 a debut in 2011 passes and one in 2012 does not.
TEST_F(UpkeepTest, VeteranNamesInQueryOrder) {
    addRatings({"Cats", "Old O'Hara", "n", 1, 1, 0, 0, 0, 2011, "1989-05-01"});
    addRatings({"Cats", "Too Young", "n", 2, 1, 0, 0, 0, 2008, "1991-01-03"});
    addRatings({"Cats", "Too Recent", "n", 3, 1, 0, 0, 0, 2012, "1980-01-01"});
    addRatings({"Cats", "Retired Man", "ret", 4, 1, 0, 0, 0, 2000, "1980-01-01"});
    addRatings({"Cats", "No Debut", "n", 5, 1, 0, 0, 0, 0, "1980-01-01"});
    addRatings({"Cats", "Grey Beard", "v", 6, 1, 0, 0, 0, 2005, "1985-02-02"});
    addRatings({"Swans", "Other Club", "n", 7, 1, 0, 0, 0, 2005, "1980-01-01"});

    // Every name is followed by a bar, the last one too, and an unknown club gives an empty
    // string.
    EXPECT_EQ(getVeteranNames(career, "Cats", 2020), "Old O'Hara|Grey Beard|");
    EXPECT_EQ(getVeteranNames(career, "Lions", 2020), "");
}

// An ending contract adds 100 to a player's score. That is a bonus and not a separate group: Star
// Long has 150 with years to run and stays ahead of Mid Ending's 145.
TEST_F(UpkeepTest, ResignPriorityPutsEndingContractsFirst) {
    auto withRatings = [](const std::string& name, float overall, double potential, const std::string& type) {
        PlayerRecord p = player(name, type);
        p.overall = overall;
        p.potential = potential;
        return p;
    };
    writeClub("Cats",
              {withRatings("Star Long", 9.6f, 96, "n"), withRatings("Mid Ending", 6.0f, 50, "n"),
               withRatings("Low Ending", 2.0f, 5, "r"), withRatings("Mid Long", 6.0f, 50, "n"),
               withRatings("Same Ending", 6.0f, 50, "n")},
              {});
    addRatings({"Cats", "Star Long", "n", 1, 3, 0});    // 150
    addRatings({"Cats", "Mid Ending", "n", 2, 1, 0});   // 45 + 100
    addRatings({"Cats", "Low Ending", "r", 3, 1, 0});   // 3.5 -> 4, + 100
    addRatings({"Cats", "Mid Long", "n", 4, 2, 0});     // 45
    addRatings({"Cats", "Same Ending", "n", 5, 1, 0});  // 145, after Mid Ending
    addRatings({"Cats", "Pending Man", "n", 6, 1, 2});  // left out
    addRatings({"Swans", "Other Club", "n", 7, 1, 0});  // left out

    // The list opens with an empty entry, so the players count from 1. The two scores of 145 keep
    // their order.
    EXPECT_EQ(resignPriority(career, roster, "Cats"),
              (std::vector<std::string>{"", "Star Long", "Mid Ending", "Same Ending", "Low Ending", "Mid Long"}));
    writeClub("Swans", {}, {});
    EXPECT_EQ(resignPriority(career, roster, "Lions"), std::vector<std::string>{""});
}

TEST(CountFiles, MatchesNormalFilesByPattern) {
    TempDir tmp;
    for (const char* f : {"a_List.qzp", "B_LIST.QZP", "notes.txt", ".hidden.qzp", "x.qzpx"})
        std::ofstream(tmp.path() / f) << "x";
    fs::create_directories(tmp.path() / "folder.qzp");
    // Letter case does not matter, so B_LIST.QZP counts. The hidden file, the longer extension
    // x.qzpx and the folder do not.
    EXPECT_EQ(countFiles(tmp.path(), "*.qzp"), 2);
    // The question mark stands for one character, a in one name and B in the other.
    EXPECT_EQ(countFiles(tmp.path(), "?_list.qzp"), 2);
    // Even a bare star passes over the hidden file and the folder, leaving four.
    EXPECT_EQ(countFiles(tmp.path(), "*"), 4);
    EXPECT_EQ(countFiles(tmp.path(), "*.dat"), 0);
    // A missing folder counts as empty instead of throwing.
    EXPECT_EQ(countFiles(tmp.path() / "missing", "*.qzp"), 0);
}

}  // namespace
