/*
 * Builds a trade-week career on disk under the given game folder and describes it to the code
 * under test. The constructor creates the folders, the database and the rosters, then fills the
 * clubs through add, which writes a player to both his roster file and Ratings. A test may add
 * special players afterwards, then take the folders, club names and season figures from setup.
 * teamOf reads back which club a player has in Ratings.
 */
#pragma once

// A small career for trade week: a few clubs, each with its roster file and
// its players' Ratings rows, every player from his club's home state (so no
// homesick draw is made unless a test asks for one).

#include <filesystem>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "market/TradeWeek.h"

namespace quendara::test {

// A player as a side of a trade holds him.
inline TradeItem P(std::string name) { return TradeItem::player(std::move(name)); }

struct TradePlayer {
    std::string name;
    float overall = 6.0f;  // 0 to 10
    double salary = 200000;
    int contract = 3;
    std::string flag;  // roster flag before the week
    std::string lineupType = "n";
    std::int16_t clubVotes = 0;
    std::string state;  // empty: the club's own state
    double potential = 60;
};

class TradeCareer {
public:
    explicit TradeCareer(const std::filesystem::path& gameRoot, std::vector<std::string> clubs, int playersPerClub = 6)
        : root(gameRoot / kSeasonFolder / "Trade"),
          folder(root / kCurrentFolder),
          lists(folder / kListsFolder),
          clubs_(std::move(clubs)) {
        std::filesystem::create_directories(folder / kDataFolder);
        Database db(folder / kDataFolder / kSeasonStatsDb, OpenMode::Create);
        schema::createSeasonStatsDb(db);
        for (const std::string& club : clubs_) {
            std::filesystem::create_directories(lists / club);
            writeTeamList(nullptr, lists, club, newTeamList());
            for (int i = 1; i <= playersPerClub; ++i) {
                TradePlayer p;
                p.name = club + " Player" + std::to_string(i);
                // Overall and salary rise with i, so a club's players differ in a known order:
                // Player1 has 4.5 and 120,000, Player6 has 7.0 and 220,000.
                p.overall = 4.0f + static_cast<float>(i) * 0.5f;
                p.salary = 100000.0 + 20000.0 * i;
                add(club, p);
            }
        }
    }

    void add(const std::string& club, const TradePlayer& t) {
        TeamListFile list = readTeamList(nullptr, lists, club);
        PlayerRecord p;
        p.name = t.name;
        p.firstName = t.name.substr(0, t.name.find(' '));
        // The name is divided at its first space: "Cats Player3" gives "Cats" and "Player3".
        // Without a space, npos + 1 wraps to 0, so both parts are the full name.
        p.surname = t.name.substr(t.name.find(' ') + 1);
        p.team = club;
        p.overall = t.overall;
        p.potential = t.potential;
        p.salary = t.salary;
        p.contract = static_cast<std::int16_t>(t.contract);
        p.lineupType = t.lineupType;
        p.tradeStatus = t.flag;
        p.clubVotes = t.clubVotes;
        p.state = t.state.empty() ? getClubState(club) : t.state;
        list.players.push_back(p);
        writeTeamList(nullptr, lists, club, list);
        Database db(folder / kDataFolder / kSeasonStatsDb);
        // Overall is stored as ten times the roster's value, 6.0 as 60. The state comes from p and
        // not t, so that the club's state is stored when the test left it empty.
        db.exec(
            "INSERT INTO Ratings (team, Name, State, contract, Salary, overall, lineupType, pno, DOB) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 7, '1996-03-01')",
            {club, t.name, p.state, t.contract, t.salary, static_cast<double>(t.overall) * 10.0, t.lineupType});
    }

    TradeWeekSetup setup(const std::string& userClub = {}) const {
        TradeWeekSetup s;
        s.careerRoot = root;
        s.careerFolder = folder;
        s.rosterFolder = lists;
        // An empty name before and after the clubs puts them at indexes 1 to n; two clubs make
        // four entries.
        s.teamNames.push_back("");
        for (const std::string& c : clubs_) s.teamNames.push_back(c);
        s.teamNames.push_back("");
        s.userClub = userClub;
        s.seasonYear = 2021;
        s.seasonLength = 22;
        s.salaryCap = 6000000;
        return s;
    }

    // Asks the database and not the roster files, so it does not show whether the two agree.
    std::string teamOf(const std::string& name) const {
        Database db(folder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
        return db.scalar("SELECT team FROM Ratings WHERE Name = ?", {name}).toText();
    }

    // Keep this order: the constructor derives folder from root and lists from folder, and members
    // are initialised as declared.
    std::filesystem::path root, folder, lists;

private:
    std::vector<std::string> clubs_;
};

// The uniform that makes random(high, low) give `value`.
inline double drawFor(int value, int low, int high) {
    // Aims at the middle of the value's slot, so rounding cannot tip the draw into a neighbour.
    // For value 3 from 1 to 6 this is 2.5 / 6, about 0.417; times 6, cut to 2, plus 1 gives 3
    // again. The value must lie between low and high for the result to stay between 0 and 1.
    return (value - low + 0.5) / static_cast<double>(high - low + 1);
}

}  // namespace quendara::test
