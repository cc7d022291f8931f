/*
 * Sets up a career folder on disk and fills it one player at a time. The constructor creates the
 * folders, both databases and an empty roster per club; add then appends a player to his club's
 * roster by reading and rewriting it, and inserts his database rows. Tests reach further columns
 * through the database that stats opens. The class deletes nothing afterwards, so the folder's
 * cleanup belongs to the caller.
 */
#pragma once

// A small career for contracts: seasonStats.mdb and seasonData.mdb, and a
// roster file per club; players go into Ratings, Ratings_Start and (unless
// asked otherwise) their club's roster file.

#include <filesystem>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"

namespace quendara::test {

// A test names only the fields it cares about. Designated initialisers must follow the order of
// the fields here, so reordering them breaks callers.
struct ContractPlayer {
    std::string name;
    std::string team;
    int contract = 1;
    double salary = 200000;
    int pending = 0;
    double pendingSalary = 0;
    std::string lineupType = "n";
    // On the roster's scale; add stores ten times this in the databases, so 10.0 becomes 100.
    float overall = 10.0f;
    double potential = 100;
    std::int16_t mood = 1;
    double dob = oleFromYmd(2000, 6, 1);
    std::string startTeam;  // Ratings_Start's club; empty: the same
    bool inRoster = true;
};

class ContractCareer {
public:
    explicit ContractCareer(const std::filesystem::path& root, const std::vector<std::string>& clubs)
        : folder(root / kCurrentFolder), lists(folder / kListsFolder) {
        std::filesystem::create_directories(folder / kDataFolder);
        Database stats(folder / kDataFolder / kSeasonStatsDb, OpenMode::Create);
        schema::createSeasonStatsDb(stats);
        Database data(folder / kDataFolder / kSeasonDataDb, OpenMode::Create);
        schema::createSeasonDataDb(data);
        // add begins by reading the club's roster, so the clubs named here get an empty one first.
        for (const std::string& club : clubs) {
            std::filesystem::create_directories(lists / club);
            writeTeamList(nullptr, lists, club, newTeamList());
        }
    }

    void add(const ContractPlayer& c) {
        if (c.inRoster) {
            TeamListFile list = readTeamList(nullptr, lists, c.team);
            PlayerRecord p;
            p.name = c.name;
            p.team = c.team;
            p.overall = c.overall;
            p.potential = c.potential;
            p.mood = c.mood;
            p.dob = c.dob;
            p.contract = static_cast<std::int16_t>(c.contract);
            p.salary = c.salary;
            p.pendingContract = static_cast<std::int16_t>(c.pending);
            p.pendingSalary = c.pendingSalary;
            p.lineupType = c.lineupType;
            list.players.push_back(p);
            writeTeamList(nullptr, lists, c.team, list);
        }
        Database db(folder / kDataFolder / kSeasonStatsDb);
        for (const char* table : {"Ratings", "Ratings_Start"}) {
            // With team "Cats" and startTeam "Crows", the Ratings row says Cats and the
            // Ratings_Start row says Crows.
            const std::string team = std::string(table) == "Ratings" || c.startTeam.empty() ? c.team : c.startTeam;
            // SQL cannot bind a table name as a parameter, so it is joined into the text; it comes
            // only from the two literals above.
            db.exec(std::string("INSERT INTO ") + table +
                        " (Name, team, contract, Salary, PendingContract, pendingSalary, lineupType, overall, "
                        "Potential, DOB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {c.name, team, c.contract, c.salary, c.pending, c.pendingSalary, c.lineupType,
                     static_cast<double>(c.overall) * 10.0, c.potential, isoFromOle(c.dob)});
        }
    }

    Database stats() const { return Database(folder / kDataFolder / kSeasonStatsDb); }

    // folder must stay ahead of lists: members are initialised in declaration order, and lists is
    // built from folder.
    std::filesystem::path folder, lists;
};

// The uniform that makes random(100, 1) give `value`.
inline double draw100(int value) { return (value - 0.5) / 100.0; }

}  // namespace quendara::test
