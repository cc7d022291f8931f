/*
 * Puts players into a temporary career in the two places that hold them, the Ratings table and the
 * club's roster file, with an optional Plim row. The constructor fills a CareerState in memory and
 * writes an empty record for each club; tests then add players, run code on the state or a
 * WeekContext, and read either place back. The two can be made to differ on purpose, player by
 * player.
 */
#pragma once

// A small career for the lists, retirements and leaders: the two season
// databases, a roster file and club record per club, and a CareerState
// pointing at them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "career/CareerState.h"
#include "career/week/WeekTaskTable.h"
#include "data/Random.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/SettingsRecord.h"
#include "market/ContractFixtures.h"
#include "support/TempDir.h"

namespace quendara::test {

// The defaults describe a complete Cats player, so a test names just the fields it is about.
struct ListPlayer {
    std::string name;
    std::string team = "Cats";
    std::string ratingsType = "n";
    std::string rosterType;  // empty: as in Ratings
    int contract = 2;
    double salary = 100000;
    int pending = 0;
    float overall = 6.0f;  // roster scale; Ratings holds x 10
    double potential = 50;
    int debut = 0;
    double dob = oleFromYmd(1998, 3, 1);
    double leadership = 50;
    // False leaves him out of the roster file; his Ratings row is written all the same.
    bool inRoster = true;
    bool plimRow = true;
};

class ListCareer {
public:
    explicit ListCareer(const std::vector<std::string>& clubs = {"Cats", "Swans"}, std::string user = "Cats")
        : career(tmp.path(), clubs) {
        state.careerRoot = tmp.path();
        state.careerFolder = career.folder;
        state.rosterPath = career.lists;
        state.controlledTeam = std::move(user);
        // Empty names at both ends put the clubs at 1 to n: the default gives "", "Cats", "Swans",
        // "".
        state.teamNames.push_back("");
        for (const std::string& c : clubs) {
            state.teamNames.push_back(c);
            writeClubRecord(clubRecordPath(career.lists, c), ClubRecord{});
        }
        state.teamNames.push_back("");
        state.seasonYear = 2024;
        state.weekIndex = 1;
        state.weekDate = oleFromYmd(2024, 10, 1);
        state.seasonPhase = SeasonPhase::Break;
    }

    void add(const ListPlayer& p) { addAll({p}); }

    // One roster write per club and one transaction: a full list is quick.
    void addAll(const std::vector<ListPlayer>& players) {
        std::map<std::string, TeamListFile> lists;
        Database db = career.stats();
        Transaction t = db.transaction();
        for (const ListPlayer& p : players) {
            // With ratingsType "r" and no rosterType both places say "r"; giving both makes them
            // disagree.
            const std::string rosterType = p.rosterType.empty() ? p.ratingsType : p.rosterType;
            if (p.inRoster) {
                // A club's file is read once, at its first player, and later ones join the copy in
                // memory. Reading it again would drop those added so far, as nothing is written
                // until the end.
                if (!lists.contains(p.team)) lists[p.team] = readTeamList(nullptr, career.lists, p.team);
                PlayerRecord r;
                r.name = p.name;
                r.team = p.team;
                r.overall = p.overall;
                r.potential = p.potential;
                r.dob = p.dob;
                r.contract = static_cast<std::int16_t>(p.contract);
                r.salary = p.salary;
                r.pendingContract = static_cast<std::int16_t>(p.pending);
                r.lineupType = rosterType;
                lists[p.team].players.push_back(r);
            }
            // Ratings has its own forms of the same values: an overall of 6.0 is stored as 60.0,
            // and the date of birth as ISO text instead of a number.
            db.exec(
                "INSERT INTO Ratings (Name, team, contract, Salary, PendingContract, lineupType, overall, "
                "Potential, DOB, Debut, leadership) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {p.name, p.team, p.contract, p.salary, p.pending, p.ratingsType, static_cast<double>(p.overall) * 10.0,
                 p.potential, isoFromOle(p.dob), p.debut, p.leadership});
            // Only the name is given, so the other columns take the table's defaults.
            if (p.plimRow) db.exec("INSERT INTO Plim (Name) VALUES (?)", {p.name});
        }
        t.commit();
        // The files come after the commit, so a failing insert leaves them untouched. Clubs whose
        // new players all have inRoster false are not rewritten.
        for (const auto& [club, list] : lists) writeTeamList(nullptr, career.lists, club, list);
    }

    Database stats() const { return career.stats(); }
    Database data() const { return Database(career.folder / kDataFolder / kSeasonDataDb); }
    // Reads the type from the database, while roster() below reads the club's file, so a test can
    // check each place by itself.
    std::string ratingsType(const std::string& name) const {
        return stats().scalar("SELECT lineupType FROM Ratings WHERE Name = ?", {name}).toText();
    }
    PlayerRecord roster(const std::string& club, const std::string& name) const {
        return getPlayerFromList(readTeamList(nullptr, career.lists, club), name);
    }
    // The caller brings the generator, and with it the seed; the rest comes from this fixture.
    WeekContext context(Random& random) { return WeekContext{state, tmp.path(), settings, random, observer}; }

    // Must stay ahead of career, whose constructor uses its path: members are built in the order
    // they are declared.
    TempDir tmp;
    ContractCareer career;
    CareerState state;
    Settings settings;
    WeekObserver observer;
};

}  // namespace quendara::test
