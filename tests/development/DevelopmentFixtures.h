#pragma once

// A small league database for the weekly development: two clubs, Blues and
// Cats, with Ratings (and Ratings_Start) rows and roster lists in memory.

#include <filesystem>
#include <string>

#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

namespace quendara::test {

inline PlayerRecord devPlayer(const std::string& club, const std::string& name, double potential = 70,
                              double tendency = 0.25) {
    PlayerRecord p;
    p.name = name;
    p.team = club;
    p.potential = potential;
    for (double* t : {&p.imprR, &p.imprBF, &p.imprB, &p.imprC, &p.imprF, &p.imprFF, &p.imprK, &p.imprNK}) *t = tendency;
    p.plimC = p.prevPlimC = 300;
    p.playerType = 2;
    p.height = 190;
    p.keyPos = true;
    return p;
}

struct DevLeague {
    DevLeague() : db(tmp.path() / "seasonStats.mdb", OpenMode::Create) {
        schema::createSeasonStatsDb(db);
        cats = newTeamList();
        blues = newTeamList();
    }

    // A row of the club at the table's defaults (every rating 50), and the
    // player on the club's roster list unless `listed` is false.
    void add(const std::string& club, const PlayerRecord& p, bool listed = true, const std::string& lineup = "n") {
        db.exec("INSERT INTO Ratings (team, Name, lineupType, Potential) VALUES (?, ?, ?, ?)",
                {club, p.name, lineup, p.potential});
        db.exec("INSERT INTO Ratings_Start SELECT * FROM Ratings WHERE Name = ?", {p.name});
        db.exec("INSERT INTO Plim (Name) VALUES (?)", {p.name});
        if (listed) list(club).players.push_back(p);
    }
    TeamListFile& list(const std::string& club) { return club == "Cats" ? cats : blues; }
    double value(const std::string& name, const std::string& column) {
        return db.scalar("SELECT " + quoteIdentifier(column) + " FROM Ratings WHERE Name = ?", {name}).toDouble();
    }

    TempDir tmp;
    Database db;
    TeamListFile cats;
    TeamListFile blues;
};

}  // namespace quendara::test
