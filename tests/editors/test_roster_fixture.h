#pragma once

// A small roster list built in code: two clubs, seven players covering the
// seven player types, one name with an apostrophe, one of three words and
// one player without a development-points row.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"

namespace quendara::test {

// Column values of one Ratings row, in the order given.
using FixtureRow = std::vector<std::pair<std::string, SqlValue>>;

inline void setColumn(FixtureRow& row, const std::string& column, SqlValue value) {
    for (auto& [c, v] : row) {
        if (c == column) {
            v = std::move(value);
            return;
        }
    }
    row.emplace_back(column, std::move(value));
}

// Values that survive the rating conversions both ways unchanged.
inline FixtureRow fixtureRow(const std::string& team, const std::string& name, int playerType) {
    return {
        {"team", team},
        {"Name", name},
        {"height", 188},
        {"weight", 86},
        {"DOB", "1998-03-14"},
        {"lineupType", "n"},
        {"preferred pos", "Forward"},
        {"secondary pos", "Center"},
        {"third pos", "Back"},
        {"key pos", -1},
        {"crumbs", 60},
        {"Long Kick", 70},
        {"Short Kick", 65},
        {"mark contest", 55},
        {"mark uncontest", 62},
        {"HBall", 58},
        {"tack", 45},
        {"Strength", 50},
        {"Speed", 75},
        {"Agility", 68},
        {"Health", 68},
        {"ho", 30},
        {"goal acc grnd", 52},
        {"goal acc mark", 39},
        {"freeKickTend", 40},
        {"discipline", 66},
        {"clearance", 48},
        {"Def Grnd", 60},
        {"Def Air", 64},
        {"Def One", 72},
        {"kickMax", 52.5},
        {"goalSense", 20},
        {"Inj Tend", 40},
        {"Rep Tend", 35.5},
        {"short kick per", 30},
        {"long kick per", 20},
        {"hball per", 25},
        {"run per", 25},
        {"healthLimit", 1.15},
        {"leadership", 25},
        {"Potential", 78.5},
        {"PlayerType", playerType},
        {"contract", 2},
        {"Salary", 150000.0},
        {"PendingContract", 1},
        {"pendingSalary", 175000.0},
        {"Debut", 2015},
        {"State", "VIC"},
        {"Town", "Geelong"},
        {"pno", 12},
        {"impr_r", 3},
        {"impr_bf", 4},
        {"impr_b", 5},
        {"impr_c", 6},
        {"impr_f", 7},
        {"impr_ff", 8},
        {"impr_k", 9},
        {"impr_nk", 2},
        {"overall", 0},
    };
}

inline void insertRatings(Database& db, const FixtureRow& row) {
    std::string cols;
    std::string marks;
    SqlParams values;
    for (const auto& [c, v] : row) {
        cols += (cols.empty() ? "" : ", ") + quoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(v);
    }
    db.exec("INSERT INTO Ratings (" + cols + ") VALUES (" + marks + ")", values);
}

inline void insertPlim(Database& db, const std::string& name, float base) {
    db.exec("INSERT INTO Plim (Name, r, bf, b, c, f, ff, k, nk) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {name, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8});
}

// The rows in table order: the clubs interleave, so the table's order and
// the order by club differ.
inline std::vector<FixtureRow> fixtureRows() {
    std::vector<FixtureRow> rows = {
        fixtureRow("Swans", "Luke Parker", 2),  fixtureRow("Cats", "Sam O'Brien", 1),
        fixtureRow("Cats", "Jack Van Dyke", 3), fixtureRow("Swans", "Ben Smith", 4),
        fixtureRow("Cats", "Tom Hardy", 5),     fixtureRow("Swans", "Will Hayes", 6),
        fixtureRow("Cats", "Max Gawn", 7),
    };
    setColumn(rows[0], "lineupType", "ret");
    setColumn(rows[3], "key pos", 0);
    setColumn(rows[3], "Health", 54);
    setColumn(rows[5], "preferred pos", "Ruck");
    return rows;
}

// lists/<slot>/seasonStats.mdb with the fixture; Jack Van Dyke has no Plim row.
inline void createFixtureDb(const std::filesystem::path& file) {
    Database db(file, OpenMode::Create);
    schema::createRosterListDb(db);
    float base = 10;
    for (const FixtureRow& row : fixtureRows()) {
        insertRatings(db, row);
        const std::string name = row[1].second.toText();
        if (name != "Jack Van Dyke") {
            insertPlim(db, name, base);
        }
        base += 100;
    }
}

}  // namespace quendara::test
